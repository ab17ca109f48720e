// Html-Definition of the browser view on the Source Form's box "web_name" (web item W): binding
// it to a data item of a table, the type agreement, the return-value list, undoing the binding and
// showing the element's record. The menu keeps these commands greyed; the tests call them.

#include "browser/CaptureFixture_test.h"
#include "dialogs/HtmlInfoDlg.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "common/TextConversions.h"
#include "designer/DesignerGlobals.h"
#include "model/ModelRows.h"
#include "platform/ui/WinThread.h"
#include "testing/DialogScript.h"

#include <gtest/gtest.h>

namespace {

class HtmlDefinitionTest : public BrowserWindowFixture
{
protected:
    void SetUp() override
    {
        CaptureFixture::SetUp();
        web = m_model.AddObject("web_name", "Text", sourceForm);
        stale = m_model.AddObject("Old Data", "Text", sourceForm);
        other = m_model.AddObject("Other", "Text", sourceForm);
        loose = m_model.AddObject("Loose", "Text");
        // The box's row names an older object (B) than the clicked record's (O, on no form: the
        // release guards refuse an object that is still a captured item of the form).
        m_model.AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) {
            s.m_FormingMatter_ID = sourceForm;
            s.m_SubMatter_ID = stale;
            s.m_Web_SubMatter_ID = web;
            s.m_Item_Type = "EditBox";
        });
        m_model.AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) {
            s.m_FormingMatter_ID = sourceForm;
            s.m_SubMatter_ID = other;
            s.m_Web_SubMatter_ID = other;
            s.m_Item_Type = "EditBox";
        });
        m_model.AddRow<CSubmitFormSet>([&](CSubmitFormSet& s) {
            s.m_Web_Page_Matter_ID = page;
            s.m_Submit_Form_Matter_ID = sourceForm;
            s.m_Submit_Sub_Matter_ID = web;
            s.m_Tag = "INPUT";
            s.m_Type = "text";
            s.m_Name = "web_name";
            s.m_ID = "n1";
        });
    }
    static CString Id(long id) { return IntToText((int)id); }
    void Click(long id, const char* itemType = "EditBox", const char* dataType = "Text")
    {
        theSelectedItem.SubMatter_ID = id;
        theSelectedItem.Web_SubMatter_ID = web;
        theSelectedItem.FormingMatter_ID = sourceForm;
        theSelectedItem.Name = "web_name";
        theSelectedItem.Item_Type = itemType;
        theSelectedItem.Data_Type = dataType;
    }
    void SetReturnList(const CString& list)
    {
        m_model.AddRow<CFormAndTransferSet>([&](CFormAndTransferSet& s) {
            s.m_FormingMatter_ID = sourceForm;
            s.m_Dialog_Return_Variables = list;
        });
    }
    CString ReturnList()
    {
        CString list;
        EXPECT_TRUE(ReadFirstModelValue("FormingMatter_ID = " + Id(sourceForm),
                                        &CFormAndTransferSet::m_Dialog_Return_Variables, list));
        return list;
    }
    long RowObject()
    {
        long id = -2;
        ReadFirstModelValue("FormingMatter_ID = " + Id(sourceForm) + " AND Web_SubMatter_ID = " + Id(web),
                            &CFormSubMatterSet::m_SubMatter_ID, id);
        return id;
    }
    CString TypeOf(long id)
    {
        CString type;
        ReadFirstModelValue("Matter_ID = " + Id(id), &CMatterSet::m_Data_Type, type);
        return type;
    }
    void Choose(DialogScript& dialogs, long chosen)
    {
        dialogs.Add<CNewMultiExistedDlg>([=](CNewMultiExistedDlg& dlg) {
            EXPECT_EQ(dlg.m_strTitle, "Choose An Object Data");
            EXPECT_EQ(dlg.m_strExistingRadioText, "Existing Data_Object:");
            EXPECT_EQ(dlg.m_bFixedChoice, 1);
            dlg.m_nResultID = chosen;
            dlg.EndDialog(IDOK);
        });
    }
    CFormSubMatterObject* DocItem(CIEHtmlView* pView)
    {
        CObList& items = pView->GetDocument()->m_listItems;
        for (POSITION pos = items.GetHeadPosition(); pos;) {
            auto* p = static_cast<CFormSubMatterObject*>(items.GetNext(pos));
            if (p->Web_SubMatter_ID == web)
                return p;
        }
        return nullptr;
    }
    long web = -1, stale = -1, other = -1, loose = -1;
};

}  // namespace

TEST_F(HtmlDefinitionTest, BindingSwitchesRowDocumentAndReturnList)
{
    SetReturnList("12;:" + Id(stale) + ";7");
    CIEHtmlView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Click(loose);
    DialogScript dialogs;
    Choose(dialogs, customerName);
    dialogs.Add<CHtmlInfoDlg>([&](CHtmlInfoDlg& dlg) {
        EXPECT_EQ(dlg.m_strName, "web_name");
        EXPECT_EQ(dlg.m_strTag, "INPUT");
        EXPECT_EQ(dlg.m_strId, "n1");
        EXPECT_EQ(dlg.m_strDataObject, "Name:" + Id(customerName));
        EXPECT_EQ(dlg.m_bDatabaseData, 0);
        dlg.EndDialog(IDOK);
    });
    pView->OnItIsDatabaseData();
    EXPECT_EQ(RowObject(), customerName);
    EXPECT_EQ(ReturnList(), "12;:" + Id(customerName) + ";7");
    ASSERT_NE(DocItem(pView), nullptr);
    EXPECT_EQ(DocItem(pView)->SubMatter_ID, customerName);
    EXPECT_EQ(DocItem(pView)->Name, "Name");
    EXPECT_TRUE(DocItem(pView)->m_bFromDatabaseTable);

    // Undoing it: the row and the item go back to the web item, the list entry too.
    theSelectedItem.SubMatter_ID = customerName;
    theSelectedItem.m_bFromDatabaseTable = TRUE;
    pView->OnItIsNotDatabaseData();
    EXPECT_EQ(RowObject(), web);
    EXPECT_EQ(ReturnList(), "12;:" + Id(web) + ";7");
    EXPECT_EQ(DocItem(pView)->SubMatter_ID, web);
    EXPECT_FALSE(DocItem(pView)->m_bFromDatabaseTable);
    EXPECT_TRUE(m_boxes.Texts().empty());
}

TEST_F(HtmlDefinitionTest, ItsOwnWebItemAndAListWithoutTheEntryIsRebuilt)
{
    SetReturnList("12;:999;7");
    CIEHtmlView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Click(web);
    DialogScript dialogs;
    Choose(dialogs, web);  // S equal to W: no database test, no type question
    dialogs.Add<CHtmlInfoDlg>([](CHtmlInfoDlg& dlg) { dlg.EndDialog(IDOK); });
    pView->OnItIsDatabaseData();
    EXPECT_EQ(RowObject(), web);
    EXPECT_EQ(ReturnList(), Id(web) + ";" + Id(other));
    EXPECT_TRUE(m_boxes.Texts().empty());
}

TEST_F(HtmlDefinitionTest, TypeAgreementByItemKind)
{
    struct Case
    {
        const char* itemType;
        const char* itemDataType;
        const char* objectTypeAfter;  // of the clicked object O
    };
    const Case cases[] = {{"CheckBox", "Integer", "Text"}, {"checkbox", "Text", "Integer"}, {"Radio Button", "Integer", "Integer"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itemType);
        ForEachModelRow<CMatterSet>("Matter_ID = " + Id(loose) + " OR Matter_ID = " + Id(customerName),
                                    [](CMatterSet& s) {
                                        s.Edit();
                                        s.m_Data_Type = "Text";
                                        s.Update();
                                        return true;
                                    });
        CIEHtmlView* pView = Open();
        ASSERT_NE(pView, nullptr);
        Click(loose, c.itemType, c.itemDataType);
        DialogScript dialogs;
        Choose(dialogs, customerName);
        dialogs.Add<CHtmlInfoDlg>([](CHtmlInfoDlg& dlg) { dlg.EndDialog(IDOK); });
        pView->OnItIsDatabaseData();
        EXPECT_EQ(TypeOf(customerName), "Integer");
        EXPECT_EQ(TypeOf(loose), c.objectTypeAfter);
        EXPECT_EQ(theSelectedItem.Data_Type, "Integer");
    }

    // Another kind: two questions; No to the second changes nothing, Yes takes the table's type.
    ForEachModelRow<CMatterSet>("Matter_ID = " + Id(amount) + " OR Matter_ID = " + Id(loose), [&](CMatterSet& s) {
        s.Edit();
        s.m_Data_Type = s.m_Matter_ID == amount ? "Number" : "Text";
        s.Update();
        return true;
    });
    CIEHtmlView* pView = Open();
    ASSERT_NE(pView, nullptr);
    for (int second : {IDNO, IDYES}) {
        Click(loose, "EditBox", "Text");
        const long rowBefore = RowObject();
        DialogScript dialogs;
        Choose(dialogs, amount);
        if (second == IDYES)
            dialogs.Add<CHtmlInfoDlg>([](CHtmlInfoDlg& dlg) { dlg.EndDialog(IDOK); });
        m_boxes.Answer(IDYES).Answer(second);
        pView->OnItIsDatabaseData();
        EXPECT_EQ(m_boxes.Texts()[m_boxes.Texts().size() - 2],
                  "This form data type is 'Text'.\nBut the selected database data's type is 'Number'.\n"
                  "Their type must be similar. So, This form data type will be changed to 'Number'.\n"
                  "Are you sure to change its data type?");
        EXPECT_EQ(TypeOf(loose), second == IDYES ? "Number" : "Text");
        EXPECT_EQ(RowObject(), second == IDYES ? amount : rowBefore);
    }
}

TEST_F(HtmlDefinitionTest, RefusalsChangeNothing)
{
    SetReturnList("12;:" + Id(other) + ";7");
    CIEHtmlView* pView = Open();
    ASSERT_NE(pView, nullptr);
    const long rowBefore = RowObject();
    DialogScript dialogs;
    // The clicked object is still a captured item of the form, or in its return list: the
    // release guards refuse.
    Click(other);
    Choose(dialogs, customerName);
    m_boxes.Answer(IDOK);
    pView->OnItIsDatabaseData();
    EXPECT_EQ(m_boxes.LastText().Left(56), "Caution! This data item corresponds to a web page data.\n");
    Click(loose);
    SetReturnList("12;:" + Id(loose) + ";7");
    Choose(dialogs, customerName);
    m_boxes.Answer(IDOK);
    pView->OnItIsDatabaseData();
    EXPECT_EQ(m_boxes.LastText().Find("Caution! this object ( id=" + Id(loose) + ")"), 0);
    // A data object of no table.
    Click(orderId);
    Choose(dialogs, stale);
    m_boxes.Answer(IDOK);
    pView->OnItIsDatabaseData();
    EXPECT_EQ(m_boxes.LastText(), "Wrong! you have chose a non-database data.");
    EXPECT_EQ(RowObject(), rowBefore);
    EXPECT_EQ(ReturnList(), "12;:" + Id(other) + ";7");
    EXPECT_EQ(TypeOf(customerName), "Text");
}

TEST_F(HtmlDefinitionTest, NotDatabaseDataOnAListAndShowDefinition)
{
    // 12;:O;7 with W gives 12;:W;7.
    SetReturnList("12;:" + Id(customerName) + ";7");
    ForEachModelRow<CFormSubMatterSet>("Web_SubMatter_ID = " + Id(web), [&](CFormSubMatterSet& s) {
        s.Edit();
        s.m_SubMatter_ID = customerName;
        s.Update();
        return false;
    });
    CIEHtmlView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Click(customerName);
    // Without the table flag the command does nothing.
    theSelectedItem.m_bFromDatabaseTable = FALSE;
    pView->OnItIsNotDatabaseData();
    EXPECT_EQ(RowObject(), customerName);
    theSelectedItem.m_bFromDatabaseTable = TRUE;
    DialogScript dialogs;
    dialogs.Add<CHtmlInfoDlg>([&](CHtmlInfoDlg& dlg) {
        EXPECT_EQ(dlg.m_strName, "web_name:" + Id(web));
        EXPECT_EQ(dlg.m_strType, "text");
        EXPECT_EQ(dlg.m_strDataObject, "Name:" + Id(customerName));
        EXPECT_EQ(dlg.m_bDatabaseData, 1);
        dlg.EndDialog(IDOK);
    });
    pView->OnShowHtmlDefinition();
    pView->OnItIsNotDatabaseData();
    EXPECT_EQ(ReturnList(), "12;:" + Id(web) + ";7");
    EXPECT_EQ(RowObject(), web);
    // An element without a SUBMIT_FORM row shows nothing.
    theSelectedItem.Web_SubMatter_ID = other;
    pView->OnShowHtmlDefinition();
    EXPECT_TRUE(m_boxes.Texts().empty());
}

TEST_F(HtmlDefinitionTest, AFailedWriteRollsTheBindingBack)
{
    CIEHtmlView* pView = Open();
    ASSERT_NE(pView, nullptr);
    const long rowBefore = RowObject();
    m_model.DropTable("Form_And_Transfer");
    // Its own web item: no release guard reads the dropped table before the writes begin.
    Click(web);
    DialogScript dialogs;
    Choose(dialogs, web);
    m_boxes.Answer(IDOK);
    pView->OnItIsDatabaseData();
    EXPECT_EQ(m_boxes.LastText().Find("The item 'web_name:" + Id(web) + "' could not be bound to its database data: "), 0);
    EXPECT_EQ(RowObject(), rowBefore);
    EXPECT_EQ(DocItem(pView)->SubMatter_ID, rowBefore);
    EXPECT_EQ(rowBefore, stale);
}
