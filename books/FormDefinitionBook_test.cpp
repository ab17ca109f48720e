#include "books/FormDefinitionBook.h"

#include "dialogs/HelpEditDlg.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "model/ModelService.h"
#include "platform/core/Path.h"
#include "testing/DialogScript.h"
#include "testing/Golden.h"
#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class FormBookTest : public OrvoTest
{
protected:
    void SetUp() override
    {
        theApp.m_strProjectFolder = m_model.Folder().Path();
        theModelDatabase.m_projectInfo.m_strProjectName = "Shop";
        NativeLanguageMode = 0;
        m_form = Object("Order Form", "Form On Menu", "Before  ");
    }

    long Object(LPCTSTR name, LPCTSTR dataType, LPCTSTR description = "")
    {
        return m_model.AddRow<CMatterSet>([&](CMatterSet& s) {
            s.m_Name = name;
            s.m_FormShow_Name = name;
            s.m_Data_Type = dataType;
            s.m_Description = description;
        });
    }
    // An item of the form: its object and its row, which fill completes.
    long Item(LPCTSTR name, LPCTSTR dataType, LPCTSTR itemType, const std::function<void(CFormSubMatterSet&)>& fill = {})
    {
        long id = Object(name, dataType);
        m_model.AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) {
            s.m_FormingMatter_ID = m_form;
            s.m_SubMatter_ID = id;
            s.m_Item_Type = itemType;
            if (fill)
                fill(s);
        });
        return id;
    }
    // Runs the book; the text and caption the dialog showed.
    CString Run(long formId, long summarySwitch, CString* pCaption = nullptr)
    {
        CString shown, caption;
        BYTE readOnly = 0;
        DialogScript dialogs;
        dialogs.Add<CHelpEditDlg>([&](CHelpEditDlg& dlg) {
            shown = dlg.m_strText;
            caption = dlg.m_strTitle;
            readOnly = dlg.m_bReadOnly;
            UserClick(IDOK);
        });
        theModelService.WriteFormDialogDefinitionBook(1, "Order Form", formId, summarySwitch);
        EXPECT_EQ(readOnly, 1);
        if (pCaption)
            *pCaption = caption;
        return shown;
    }
    CString Description(long id)
    {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Matter_ID = %ld", id);
        set.Open(-1, 0, 0);
        CString text = set.IsEOF() ? CString("(none)") : set.m_Description;
        set.Close();
        return text;
    }
    CString DocFile() const
    {
        CString path;
        path.Format("%s/Shop/Form_Dialog_Definition_Book/Order Form_%ld.doc", m_model.Folder().Path().GetString(), m_form);
        return path;
    }

    ModelFixture m_model{"Book"};
    long m_form = -1;
    SavedValue<CString> m_savedFolder{theApp.m_strProjectFolder};
    SavedValue<CString> m_savedProject{theModelDatabase.m_projectInfo.m_strProjectName};
    SavedValue<int> m_savedLanguage{NativeLanguageMode};
};

} // namespace

// Switch -1: an empty text under the caption, the description untouched, an empty file; form -1:
// no file at all.
TEST_F(FormBookTest, WithoutSummaryNothingIsComposed)
{
    CString caption;
    EXPECT_EQ(Run(m_form, -1, &caption), "");
    EXPECT_EQ(caption, "Item Description:");
    EXPECT_EQ(Description(m_form), "Before  ");
    EXPECT_TRUE(AfxIsRegularFile(DocFile()));
    EXPECT_EQ(ReadFileBytes(DocFile()), "");

    AfxDeleteFile(DocFile());
    EXPECT_EQ(Run(-1, -1), "");
    EXPECT_FALSE(AfxFileExists(DocFile()));
    EXPECT_FALSE(AfxFileExists(m_model.Folder().File("Shop/Form_Dialog_Definition_Book/Order Form_-1.doc")));
}

// The document goes behind the marker: a description without it keeps all its text; a second run
// replaces the document (trailing white space before the marker dropped) while the file grows.
TEST_F(FormBookTest, TheDescriptionHoldsTheDocumentOnceAndTheFileEveryRun)
{
    const CString doc = Run(m_form, m_form);
    EXPECT_EQ(Description(m_form), "Before  \r\n\r\n//## Document ##//\r\n\r\n" + doc);
    EXPECT_EQ(Run(m_form, m_form), doc);
    EXPECT_EQ(Description(m_form), "Before\r\n\r\n//## Document ##//\r\n\r\n" + doc);
    EXPECT_EQ(ReadFileBytes(DocFile()), std::string(doc.Str()) + std::string(doc.Str()));
}

// Every rule of the summary, in English and in Chinese (the tree line English in both).
TEST_F(FormBookTest, TheSummaryListsEveryRule)
{
    long code = Item("Code", "Text", "EditBox", [](CFormSubMatterSet& s) {
        s.m_Button_Attribute = "Code = 'A1'";
        s.m_Button_Attribute1 = "Code;Name";
        s.m_Database_TableID = 50;
    });
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("SubMatter_ID = %ld", code);
        set.Open(-1, 0, 0);
        set.Edit();
        set.m_Equal_To_Data = code;
        set.Update();
        set.Close();
    }
    Item("Amount", "Integer", "EditBox", [&](CFormSubMatterSet& s) {
        s.m_Equal_To_Data = code;
        s.m_Database_TableID = 50;
        s.m_ResetData = "  Amount = 0 && Price = 1  &&  ";
    });
    Item("Key", "Database Key", "EditBox", [](CFormSubMatterSet& s) { s.m_Database_TableID = 60; });
    Item("Other Key", "Database Auto Key", "EditBox", [](CFormSubMatterSet& s) { s.m_Database_TableID = 50; });
    long tree1 = Item("Tree1", "Text", "Directory Tree");
    Item("Tree2", "Text", "Directory Tree", [&](CFormSubMatterSet& s) { s.m_Equal_To_Data = tree1; });
    Item("Find", "Text", "Button Select Deleting", [](CFormSubMatterSet& s) { s.m_Filter_Rule = "Code == 1"; });
    Item("Pick", "Text", "Button Select", [](CFormSubMatterSet& s) { s.m_Run_A_Dialog_Form = 77; });
    Item("Add", "Text", "Button Add", [](CFormSubMatterSet& s) {
        s.m_Button_Attribute = "ignored";
        s.m_Run_A_Dialog_Form = 77;
        s.m_Same_Database_Data = "Code";
        s.m_Form_Special = "Total \r\n";
        s.m_Run_Process_Form_Dialog = "Save Order\nPrint Order";
    });
    Item("OK", "Text", "Button OK", [](CFormSubMatterSet& s) { s.m_Run_A_Dialog_Form = 77; });
    Item("Again", "Text", "Button Run", [&](CFormSubMatterSet& s) { s.m_Run_A_Dialog_Form = m_form; });

    // Ids depend on the rows added before; the golden texts name them as they are made here.
    EXPECT_GOLDEN(std::string(ComposeFormDefinitionSummary(m_form, FALSE).Str()), "FormBook_english.txt");
    EXPECT_GOLDEN(std::string(ComposeFormDefinitionSummary(m_form, TRUE).Str()), "FormBook_chinese.txt");
    NativeLanguageMode = 1;
    CString caption;
    EXPECT_EQ(Run(m_form, m_form, &caption), ComposeFormDefinitionSummary(m_form, TRUE));
    EXPECT_EQ(caption, "各项说明书:");
}

TEST(FormBookParts, ResetValuesAreCutAtEveryAnd)
{
    struct Case { const char* reset; std::vector<CString> parts; };
    const Case cases[] = {
        {"a && b", {"a", "&&b"}},
        {"a&&", {"a"}},
        {"  a  &&  b &&c  && ", {"a", "&&b", "&&c"}},
        {"a && && b", {"a", "&&", "&&b"}},
        {"single", {"single"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitResetParts(c.reset), c.parts) << c.reset;
}

// A description that would pass the column's 32000 bytes keeps the document cut at a whole
// character.
TEST(FormBookParts, ADocumentTooLongForTheDescriptionIsCutAtAWholeCharacter)
{
    BOOL cut = TRUE;
    EXPECT_EQ(ReplaceDocument("Text", "doc", &cut), "Text\r\n\r\n//## Document ##//\r\n\r\ndoc");
    EXPECT_FALSE(cut);
    CString document;
    for (int i = 0; i < 12000; ++i)
        document += "说";
    CString stored = ReplaceDocument(CString('x', 1000), document, &cut);
    EXPECT_TRUE(cut);
    EXPECT_LE(stored.GetLength(), 32000);
    EXPECT_GT(stored.GetLength(), 31996);
    const CString head = CString('x', 1000) + "\r\n\r\n//## Document ##//\r\n\r\n";
    EXPECT_EQ((stored.GetLength() - head.GetLength()) % 3, 0);
}
