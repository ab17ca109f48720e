// The form function introduction: golden documents of a small form in English and in Chinese
// (browser/testdata/introduction-*.txt; the ids are those the capture fixture's model gives), the
// keyboard lines, an empty form, the single-item description and its storing after the marker.

#include "browser/CaptureFixture_test.h"
#include "dialogs/HelpEditDlg.h"
#include "common/TextConversions.h"
#include "designer/DesignerGlobals.h"
#include "model/ModelRows.h"
#include "platform/ui/WinThread.h"
#include "testing/DialogScript.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <map>

namespace {

class FormIntroductionTest : public CaptureFixture
{
protected:
    void SetUp() override
    {
        CaptureFixture::SetUp();
        pickDialog = m_model.AddObject("Pick Dialog", "Dialog");
        save = m_model.AddObject("Save", "Button Save", sourceForm);
        add = m_model.AddObject("Add", "Button Add", sourceForm);
        frame = m_model.AddObject("Frame", "GroupBox", sourceForm);
        m_model.AddRow<CFormAndTransferSet>([&](CFormAndTransferSet& s) {
            s.m_FormingMatter_ID = sourceForm;
            s.m_Dialog_Return_Variables = "Name:" + Id(customerName);
        });
        ASSERT_EQ(customerName, 4);  // the golden documents name the fixture's ids
    }
    void TearDown() override
    {
        for (POSITION pos = items.GetHeadPosition(); pos;)
            delete static_cast<CFormSubMatterObject*>(items.GetNext(pos));
        items.RemoveAll();
        ClearSelectionCopy(theSelectedItem);
        CaptureFixture::TearDown();
    }
    static CString Id(long id) { return IntToText((int)id); }
    CFormSubMatterObject& Add(long id, const char* name, const char* type, const char* dataType)
    {
        auto* p = new CFormSubMatterObject();
        p->SubMatter_ID = id;
        p->Web_SubMatter_ID = 900 + id;
        p->FormingMatter_ID = sourceForm;
        p->Name = name;
        p->FormShow_Name = CString(name) + "*";
        p->Item_Type = type;
        p->Data_Type = dataType;
        items.AddTail(p);
        return *p;
    }
    // The shop form's items: a box that looks itself up, one that takes its value from it and
    // resets, an unlinked key, a save button with keys, targets and processes, an add button, a
    // transfer button without target row and a group box.
    void AddShopItems()
    {
        CFormSubMatterObject& name = Add(customerName, "Name", "EditBox", "Text");
        name.Equal_To_Data = customerName;
        name.Filter_Rule = "[Name] = 'x'";
        name.Allow_Empty_Value = FALSE;
        CFormSubMatterObject& amountItem = Add(amount, "Amount", "EditBox", "Number");
        amountItem.Equal_To_Data = customerName;
        amountItem.ResetData = "Amount=Name:" + Id(customerName) + " && Amount<9  ";
        amountItem.Condition_Of_Hiding = "Name:" + Id(customerName) + ">0";
        amountItem.Allow_Change_Value = FALSE;
        Add(customerId, "Customer_ID", "EditBox", "Database Key Long");
        CFormSubMatterObject& saveItem = Add(save, "Save", "Button Save", "Button Save");
        saveItem.Button_Attribute = "Save;VK_RETURN;Ctrl;";
        saveItem.Run_A_Dialog_Form = pickDialog;
        saveItem.Same_Database_Data = "Name:" + Id(customerName);
        saveItem.Run_Process_Form_Dialog = "12::Check\r\n13::Store";
        CFormSubMatterObject& addItem = Add(add, "Add", "Button Add", "Button Add");
        addItem.Button_Attribute = "Add;VK_F1;";
        addItem.Run_A_Dialog_Form = pickDialog;
        addItem.Form_Special = ":" + Id(customerName) + ";  ";
        Add(buy, "Buy", "Button Transfer", "Button Transfer");
        Add(frame, "Frame", "GroupBox", "GroupBox");
    }
    CString Golden(const char* file)
    {
        return ReadFileBytes(CString(ORVO_BROWSER_TESTDATA) + "/" + file).c_str();
    }
    CString Build(long clickedId = -1, long clickedWeb = -1)
    {
        CFormSubMatterObject clicked;
        clicked.FormingMatter_ID = sourceForm;
        clicked.SubMatter_ID = clickedId;
        clicked.Web_SubMatter_ID = clickedWeb;
        clicked.Name = clickedId > -1 ? "clicked" : "";
        return BuildFormIntroduction(items, sourceForm, clicked, nullptr);
    }
    // Writes the text where a changed golden file can be compared by eye.
    void Keep(const CString& text, const char* file)
    {
        WriteFileBytes(CString(::testing::TempDir().c_str()) + file, std::string(text.GetString()));
    }
    long pickDialog = -1, save = -1, add = -1, frame = -1;
    CObList items{10};
};

}  // namespace

TEST_F(FormIntroductionTest, GoldenDocumentsInEnglishAndChinese)
{
    AddShopItems();
    for (int mode : {0, 1}) {
        NativeLanguageMode = mode;
        const char* file = mode ? "introduction-chinese.txt" : "introduction-english.txt";
        const CString text = Build();
        Keep(text, file);
        EXPECT_EQ(text, Golden(file)) << file;
        CString bare = text;
        EXPECT_EQ(bare.Replace("\r\n", ""), CString(text).Replace("\n", "")) << "CR LF throughout";
    }
}

TEST_F(FormIntroductionTest, KeyboardLinesAndAnEmptyForm)
{
    const struct
    {
        const char* attribute;
        const char* line;
    } cases[] = {{"Save;VK_RETURN;Ctrl;", "    the ENTER KEY with Ctrl do: 'Save'\r\n"},
                 {"Save;VK_F1;", "    VK_F1'Save'\r\n"},
                 {"Down;VK_DOWM", "    the DOWN ARROW KEY do: 'Down'\r\n"},
                 {"NoKey", ""}};
    for (const auto& c : cases) {
        for (POSITION pos = items.GetHeadPosition(); pos;)
            delete static_cast<CFormSubMatterObject*>(items.GetNext(pos));
        items.RemoveAll();
        Add(save, "Save", "Button Save", "Button Save").Button_Attribute = c.attribute;
        const CString text = Build();
        const int at = text.Find("(4) Keyboard Functions:\r\n");
        EXPECT_EQ(at >= 0, *c.line != 0) << c.attribute;
        if (at >= 0) {
            EXPECT_EQ(text.Mid(at + 25, (int)strlen(c.line)), c.line) << c.attribute;
        }
    }
    for (POSITION pos = items.GetHeadPosition(); pos;)
        delete static_cast<CFormSubMatterObject*>(items.GetNext(pos));
    items.RemoveAll();
    Keep(Build(), "introduction-empty.txt");
    EXPECT_EQ(Build(), Golden("introduction-empty.txt"));
}

TEST_F(FormIntroductionTest, TheClickedItemsDescriptionIsStoredAfterTheMarker)
{
    AddShopItems();
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        auto* p = static_cast<CFormSubMatterObject*>(items.GetNext(pos));
        p->Description = p->SubMatter_ID == customerName ? "Kept before.  " : "";
    }
    // Single-item text: the item's own lines and where the others use it.
    const CString single = Build(customerName, 900 + customerName);
    Keep(single, "introduction-single.txt");
    EXPECT_EQ(single, Golden("introduction-single.txt"));

    // Through the view: the dialog shows it read-only, and Description keeps its head.
    auto* pDoc = new CIEHtmlDoc();
    long pageId = page;
    pDoc->m_pPageObject = CMatterObject::LoadOrCreate(pageId);
    pDoc->m_listItems.AddTail(&items);
    items.RemoveAll();
    CIEHtmlView view;
    view.m_pDocument = pDoc;
    theSelectedItem.FormingMatter_ID = sourceForm;
    theSelectedItem.SubMatter_ID = customerName;
    theSelectedItem.Web_SubMatter_ID = 900 + customerName;
    theSelectedItem.Name = "Name";
    DialogScript dialogs;
    for (int run = 0; run < 2; ++run) {
        dialogs.Add<CHelpEditDlg>([&](CHelpEditDlg& dlg) {
            EXPECT_EQ(dlg.m_strText, single);
            EXPECT_EQ(dlg.m_bReadOnly, 1);
            EXPECT_EQ(dlg.m_strTitle, "Item Description:");
            dlg.EndDialog(IDCANCEL);
        });
        view.OnSetValueDocument();
        CString stored;
        ReadFirstModelValue("Matter_ID = " + Id(customerName), &CMatterSet::m_Description, stored);
        EXPECT_EQ(stored, "Kept before.\r\n\r\n//## Document ##//\r\n" + single);
        // The second run starts from a Description that holds the marker.
        for (POSITION pos = pDoc->m_listItems.GetHeadPosition(); pos;) {
            auto* p = static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetNext(pos));
            if (p->SubMatter_ID == customerName)
                p->Description = stored + "old tail";
        }
    }
    view.m_pDocument = nullptr;
    delete pDoc;
}
