// The item definition of the browser view (Show Setting and command 23122) on the shop page's
// Source Form: Customer_ID, Name (Customer) and Amount (Orders) as boxes, a loader and the Buy
// button. Dialogs are answered by scripts that read and set the dialog's members.

#include "browser/CaptureFixture_test.h"
#include "dialogs/FormItemDefinitionDlg.h"
#include "common/ModelDatabase.h"
#include "common/TextConversions.h"
#include "designer/DesignerGlobals.h"
#include "model/ModelItem.h"
#include "model/ModelRows.h"
#include "platform/ui/WinThread.h"
#include "testing/DialogScript.h"

#include <gtest/gtest.h>

namespace {

std::vector<CString> Labels(CObList* pList)
{
    std::vector<CString> out;
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        out.push_back(static_cast<CModelItem*>(pList->GetNext(pos))->m_strName);
    return out;
}

class ShowSettingTest : public BrowserWindowFixture
{
protected:
    void SetUp() override
    {
        CaptureFixture::SetUp();
        theApp.m_nWorkingPhase = 2;
        pickDialog = m_model.AddObject("Pick Dialog", "Dialog");
        loader = m_model.AddObject("Loader", "Text", sourceForm);
        ForEachModelRow<CMatterSet>("Matter_ID = " + Id(pickDialog), [](CMatterSet& s) {
            s.Edit();
            s.m_FormShow_Name = "Pick Dialog";
            s.Update();
            return false;
        });
        AddItem(customerName, 901, "EditBox", -20);
        AddItem(amount, 902, "EditBox", -65);
        AddItem(customerId, 903, "EditBox", -110);
        AddItem(buy, 904, "Button Open", -200);
        AddItem(loader, 905, "Load Data", -250);
    }
    static CString Id(long id) { return IntToText((int)id); }
    void AddItem(long id, long web, const char* type, int top)
    {
        m_model.AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) {
            s.m_FormingMatter_ID = sourceForm;
            s.m_SubMatter_ID = id;
            s.m_Web_SubMatter_ID = web;
            s.m_Item_Type = type;
            s.m_Y1 = top;
            s.m_Condition_Of_Hiding = "FALSE";
            s.m_Condition_Of_Unable = "";
        });
    }
    void SetRow(long id, const std::function<void(CFormSubMatterSet&)>& change)
    {
        ForEachModelRow<CFormSubMatterSet>(Row(id), [&](CFormSubMatterSet& s) {
            s.Edit();
            change(s);
            s.Update();
            return false;
        });
    }
    CString Row(long id) { return "FormingMatter_ID = " + Id(sourceForm) + " AND SubMatter_ID = " + Id(id); }
    void Click(long id, long web, const char* name)
    {
        theSelectedItem.SubMatter_ID = id;
        theSelectedItem.Web_SubMatter_ID = web;
        theSelectedItem.Name = name;
        theSelectedItem.FormingMatter_ID = sourceForm;
    }
    CFormSubMatterObject* DocItem(CIEHtmlView* pView, long id)
    {
        CObList& items = pView->GetDocument()->m_listItems;
        for (POSITION pos = items.GetHeadPosition(); pos;) {
            auto* p = static_cast<CFormSubMatterObject*>(items.GetNext(pos));
            if (p->SubMatter_ID == id)
                return p;
        }
        return nullptr;
    }
    long pickDialog = -1, loader = -1;
};

}  // namespace

TEST_F(ShowSettingTest, FillsTheDialogAndWritesTheItemBackFieldByField)
{
    SetRow(customerName, [](CFormSubMatterSet& s) {
        s.m_Filter_Rule = "[Name] = 'x'";
        s.m_Manually_Set_Filter = TRUE;
        s.m_ResetData = "Reset  ";
        s.m_RowCharNo = 20;
    });
    CIEHtmlView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Click(customerName, 901, "Name");
    DialogScript dialogs;
    // The item definition dialog opens filled from the clicked item's row, its form and its table.
    dialogs.Add<CFormItemDefinitionDlg>([&](CFormItemDefinitionDlg& dlg) {
        EXPECT_EQ(dlg.m_strItemName, "Name");
        EXPECT_EQ(dlg.m_nItemId, customerName);
        EXPECT_EQ(dlg.m_nDefinedItemId, customerName);
        EXPECT_EQ(dlg.m_nBoxWidth, 20);
        EXPECT_EQ(dlg.m_strHidingCondition, "FALSE");
        EXPECT_EQ(dlg.m_strUnableCondition, "FALSE");  // empty text
        EXPECT_TRUE(dlg.m_bManualFilter);
        EXPECT_EQ(dlg.m_strFilterRule, "[Name] = 'x'");
        EXPECT_EQ(dlg.m_strDataType, "Text");
        EXPECT_EQ(dlg.m_strResetData, "Reset");
        EXPECT_TRUE(dlg.m_bResetValue);
        EXPECT_FALSE(dlg.m_bLimitedData);
        EXPECT_EQ(dlg.m_nFormId, sourceForm);
        EXPECT_EQ(dlg.m_nItemTop, -20);
        EXPECT_EQ(dlg.m_nOwnerId, customer);
        EXPECT_TRUE(dlg.m_bOwnerIsTable);
        EXPECT_TRUE(dlg.m_bTableMemberItem);
        EXPECT_EQ(dlg.m_strOwnerDataType, "Database Table");
        EXPECT_EQ(dlg.m_strFormName, "Shop Page");
        EXPECT_EQ(dlg.m_pFormObject, pView->GetDocument()->m_pPageObject);
        EXPECT_EQ(dlg.m_pItemList, &pView->GetDocument()->m_listItems);
        // Conditions: TRUE, FALSE and the button; before 23122 the values are the button's and
        // the constants.
        EXPECT_EQ(Labels(dlg.m_pConditionTermList),
                  (std::vector<CString>{"TRUE", "FALSE", "Buy:" + Id(buy), "! (Buy:" + Id(buy) + ")"}));
        EXPECT_EQ(Labels(dlg.m_pDataItemList),
                  (std::vector<CString>{"(Button Open)    ::    Buy :" + Id(buy),
                                        "(Button Open)    ::    ! Buy :" + Id(buy), "TRUE", "FALSE", "0", "1", "-1"}));
        EXPECT_TRUE(dlg.m_pDatabaseTableList->IsEmpty());
        dlg.m_strItemName = "Client";
        dlg.m_strNativeName = "Kunde";
        dlg.m_nBoxWidth = 12;
        dlg.m_nBoxHeight = 2;
        dlg.m_bManualFilter = FALSE;
        dlg.m_strEqualToObject = "Amount:" + Id(amount);
        dlg.m_strResetData = "Fresh  ";
        dlg.m_strHidingCondition = "Buy:" + Id(buy);
        dlg.m_strDialogForm = "Pick Dialog:" + Id(pickDialog);  // an edit box runs no form
        dlg.m_strRunAfterClose = "after";
        dlg.m_bAllowEmptyValue = FALSE;
        dlg.m_nAlignText = 2;
        dlg.EndDialog(IDOK);
    });
    pView->OnShowSetting();
    const CFormSubMatterObject* p = DocItem(pView, customerName);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Edited_Name, "Client");
    EXPECT_EQ(p->Name, "Name");  // the object keeps its name
    EXPECT_EQ(p->FormShow_Name, "Kunde");
    EXPECT_EQ(p->RowCharNo, 12);
    EXPECT_EQ(p->Line_Number, 2);
    EXPECT_FALSE(p->Manually_Set_Filter);
    EXPECT_EQ(p->Equal_To_Data, amount);
    EXPECT_EQ(p->ResetData, "Fresh");
    EXPECT_EQ(p->Condition_Of_Hiding, "Buy:" + Id(buy));
    EXPECT_EQ(p->Run_A_Dialog_Form, -1);
    EXPECT_EQ(p->Run_Process_Form_Dialog, "after");
    EXPECT_FALSE(p->Allow_Empty_Value);
    EXPECT_EQ(p->Align_Text, 2);
    // Nothing is stored in the model.
    CString name;
    ReadFirstModelValue("Matter_ID = " + Id(customerName), &CMatterSet::m_Name, name);
    EXPECT_EQ(name, "Name");
    EXPECT_TRUE(m_boxes.Texts().empty());
}

TEST_F(ShowSettingTest, CancelKeepsTheNormalisationsAndAForeignIdWritesNothing)
{
    SetRow(amount, [&](CFormSubMatterSet& s) {
        s.m_Equal_To_Data = buy;  // a button is no data item
        s.m_ResetData = "Zero   ";
        s.m_Run_A_Dialog_Form = pickDialog;
    });
    CIEHtmlView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Click(amount, 902, "Amount");
    DialogScript dialogs;
    dialogs.Add<CFormItemDefinitionDlg>([&](CFormItemDefinitionDlg& dlg) {
        EXPECT_EQ(dlg.m_strEqualToObject, "");
        EXPECT_EQ(dlg.m_strDialogForm, "Pick Dialog:" + Id(pickDialog));
        dlg.m_strNativeName = "changed";
        dlg.EndDialog(IDCANCEL);
    });
    pView->OnShowSetting();
    CFormSubMatterObject* p = DocItem(pView, amount);
    EXPECT_EQ(p->Equal_To_Data, -1);
    EXPECT_EQ(p->ResetData, "Zero");
    EXPECT_EQ(p->FormShow_Name, "Amount");

    // A dialog that answers for another item: one message naming both, nothing written.
    dialogs.Add<CFormItemDefinitionDlg>([&](CFormItemDefinitionDlg& dlg) {
        dlg.m_nItemId = 999;
        dlg.m_strNativeName = "changed";
        dlg.EndDialog(IDOK);
    });
    m_boxes.Answer(IDOK);
    pView->OnShowSetting();
    EXPECT_EQ(m_boxes.LastText(), "The item definition came back for the item id 999, not for the item id " +
                                      Id(amount) + "; nothing was written.");
    EXPECT_EQ(p->FormShow_Name, "Amount");
    EXPECT_TRUE(IsWindow(pView->m_hWnd));

    // No clicked box, and a box the document does not hold.
    Click(amount, -1, "Amount");
    m_boxes.Answer(IDOK);
    pView->OnShowSetting();
    EXPECT_EQ(m_boxes.LastText(), "Caution! you need click a selected node first.");
    Click(amount, 990, "Amount");
    m_boxes.Answer(IDOK);
    pView->OnShowSetting();
    EXPECT_EQ(m_boxes.LastText(), "Caution! you need check the selected node definition.");
}

TEST_F(ShowSettingTest, GroupingOffersTableItemsAndWebFormsAndWarnsOfIdleButtons)
{
    CIEHtmlView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Click(buy, 904, "Buy");
    DialogScript dialogs;
    // Before 23122: a dialog-opening button is offered dialogs only (web forms count as forms).
    dialogs.Add<CFormItemDefinitionDlg>([&](CFormItemDefinitionDlg& dlg) {
        EXPECT_EQ(Labels(dlg.m_pTargetFormList), (std::vector<CString>{"Pick Dialog:" + Id(pickDialog)}));
        dlg.EndDialog(IDCANCEL);
    });
    pView->OnShowSetting();

    const std::vector<CString> values = {
        "(Database Table) Customer:" + Id(customer) + "::    Customer_ID :" + Id(customerId),
        "(Database Table) Customer:" + Id(customer) + "::    Name :" + Id(customerName),
        "(Database Table) Orders:" + Id(orders) + "::    Amount :" + Id(amount),
        "Loader :" + Id(loader),
        "(Button Open)    ::    Buy :" + Id(buy),
        "(Button Open)    ::    ! Buy :" + Id(buy),
        "TRUE", "FALSE", "0", "1", "-1"};
    // 23122 warns that the button opens nothing, then groups and offers web forms too.
    m_boxes.Answer(IDOK);
    dialogs.Add<CFormItemDefinitionDlg>([&](CFormItemDefinitionDlg& dlg) {
        EXPECT_EQ(Labels(dlg.m_pTargetFormList),
                  (std::vector<CString>{"Source Form:" + Id(sourceForm), "Pick Dialog:" + Id(pickDialog)}));
        EXPECT_EQ(Labels(dlg.m_pDataItemList), values);
        EXPECT_EQ(dlg.m_nOwnerId, sourceForm);
        dlg.m_strItemName = "Buy It";
        dlg.EndDialog(IDOK);
    });
    pView->SendMessage(WM_COMMAND, 23122);
    EXPECT_EQ(m_boxes.Texts(),
              (std::vector<CString>{"Caution! your button ( its id = " + Id(buy) + " ) does nothing (not link to a dialog)."}));
    EXPECT_EQ(DocItem(pView, buy)->Name, "Buy It");  // 23122 renames in memory
    EXPECT_EQ(pView->m_nGroupCount, 2);
    EXPECT_EQ(pView->m_groupItemIds[0], (std::vector<long>{customerId, customerName}));
    EXPECT_EQ(pView->m_freeItemIds, (std::vector<long>{loader}));

    // Show Setting now offers the groups' items.
    dialogs.Add<CFormItemDefinitionDlg>([&](CFormItemDefinitionDlg& dlg) {
        EXPECT_EQ(Labels(dlg.m_pDataItemList), values);
        dlg.EndDialog(IDCANCEL);
    });
    pView->OnShowSetting();

    // The delete button's warning.
    SetRow(buy, [](CFormSubMatterSet& s) { s.m_Item_Type = "Button Select Deleting"; });
    pView->GetDocument()->LoadFormItems();
    for (int mode : {0, 1}) {
        NativeLanguageMode = mode;
        m_boxes.Answer(IDOK);
        dialogs.Add<CFormItemDefinitionDlg>([](CFormItemDefinitionDlg& dlg) { dlg.EndDialog(IDCANCEL); },
                                            mode ? 13004 : 3004);
        pView->OnDefineClickedItem();
        EXPECT_EQ(m_boxes.LastText(),
                  mode ? "注意! 你的 按钮‘删除’ ( its id = " + Id(buy) + " ) 还没有链接一个数据库."
                       : "Caution! your button ' Delete ' ( its id = " + Id(buy) + " ) did not link to a table.");
    }
}

TEST_F(ShowSettingTest, TheAutoKeyNoticeAndTheTopTableQuestion)
{
    ForEachModelRow<CMatterSet>("Matter_ID = " + Id(customerId), [](CMatterSet& s) {
        s.Edit();
        s.m_Data_Type = "Database Auto Key Long";
        s.Update();
        return false;
    });
    // Amount (Orders) lies below the key: Customer is the top table.
    SetRow(amount, [&](CFormSubMatterSet& s) {
        s.m_Equal_To_Data = customerName;
        s.m_Y1 = -300;
    });
    CIEHtmlView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Click(customerId, 903, "Customer_ID");
    DialogScript dialogs;
    for (int answer : {IDYES, IDNO}) {
        m_boxes.Answer(IDOK).Answer(answer);
        dialogs.Add<CFormItemDefinitionDlg>([](CFormItemDefinitionDlg& dlg) { dlg.EndDialog(IDOK); });
        pView->SendMessage(WM_COMMAND, 23122);
        const auto texts = m_boxes.Texts();
        ASSERT_GE(texts.size(), 2u);
        EXPECT_EQ(texts[texts.size() - 2],
                  "This EditBox data has data type 'Database Auto Key', and need load unique recored.\n"
                  "If you do not want to load all record for this database table,\n"
                  "you need set the 'this item initial value' in the following definition form!");
        EXPECT_EQ(texts.back(), "Note: This form's top position table items have no initial 'Eualt-To' value. \n"
                                "So, this table items suppose to be loaded full data (not empty).\n"
                                "Please see the Matter definition form (id = " +
                                    Id(page) + " ).");
        // Yes keeps the keys; No makes them refer to themselves in memory and in their rows.
        const long expected = answer == IDNO ? customerId : -1;
        EXPECT_EQ(DocItem(pView, customerId)->Equal_To_Data, expected);
        long stored = -2;
        ReadFirstModelValue(Row(customerId), &CFormSubMatterSet::m_Equal_To_Data, stored);
        EXPECT_EQ(stored, expected);
    }
    EXPECT_EQ(pView->m_chainTableIds, (std::vector<long>{customer, orders}));
}

TEST_F(ShowSettingTest, APageWithoutItemsDefinesItsWebForm)
{
    m_model.AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) {
        s.m_FormingMatter_ID = page;
        s.m_SubMatter_ID = buy;
        s.m_Item_Type = "Button Open";
    });
    ForEachModelRow<CFormSubMatterSet>("FormingMatter_ID = " + Id(sourceForm), [](CFormSubMatterSet& s) {
        s.Delete();
        return true;
    });
    CIEHtmlView* pView = Open();
    ASSERT_NE(pView, nullptr);
    ASSERT_TRUE(pView->GetDocument()->m_listItems.IsEmpty());
    Click(customerName, 901, "Name");
    DialogScript dialogs;
    dialogs.Add<CFormItemDefinitionDlg>([&](CFormItemDefinitionDlg& dlg) {
        EXPECT_EQ(dlg.m_nItemId, page);
        EXPECT_EQ(dlg.m_strItemName, "Shop Page");
        EXPECT_EQ(dlg.m_strItemType, "Web Page");
        EXPECT_EQ(dlg.m_strHidingCondition, "FALSE");
        EXPECT_EQ(Labels(dlg.m_pDataItemList), (std::vector<CString>{"(Button Open)    ::   Buy :" + Id(buy)}));
        dlg.m_strItemType = "Web Page Secure";
        dlg.EndDialog(IDOK);
    });
    pView->SendMessage(WM_COMMAND, 23122);
    EXPECT_EQ(pView->GetDocument()->m_pPageObject->m_strDataType, "Web Page Secure");
    CString stored;
    ReadFirstModelValue("Matter_ID = " + Id(page), &CMatterSet::m_Data_Type, stored);
    EXPECT_EQ(stored, "Web Page");
}
