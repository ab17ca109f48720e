// The designer's item rules as a user works them: initial-value links by two clicks, conditions,
// run statements, select rules and reset values in the expression builder, keys bound to buttons,
// constant lists, and the rows they leave.

#include "dialogs/KeyboardFunctionDlg.h"
#include "dialogs/ListTextDlg.h"
#include "expression/coding/ProgramCodingDlg.h"
#include "common/OrvoApp.h"
#include "designer/DesignerViewTestSupport_test.h"
#include "dialogs/SelectOneDlg.h"
#include "designer/FormItemRules.h"
#include "model/MatterObject.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "resource.h"
#include "testing/DialogScript.h"

namespace {

using F = DesignerFixture;
// A text field of the Orders table on the extension page, and an automatic key of the table.
constexpr long kNote = 60, kAutoNo = 61;

class DesignerItemRulesTest : public DesignerViewTest
{
protected:
    void SetUp() override
    {
        DesignerViewTest::SetUp();
        ExecuteModelSql("INSERT INTO Matter (Matter_ID, Name, Programming_Object_Name, FormShow_Name, Data_Type) "
                        "VALUES (60, 'Note', 'Note', 'Note', 'Text'), (61, 'Auto_No', 'Auto_No', 'Auto No', "
                        "'Database Auto Key')");
        AddDataTypeRow("Database Auto Key", "long");
        AddMemberRow(F::kOrders, kNote);
        AddMemberRow(F::kOrders, kAutoNo);
        model.AddItem(F::kOrderEntry, kNote, "EditBox", 520, -20, 680, -56, "Form_PageNo = 1");
        model.AddItem(F::kOrderEntry, kAutoNo, "EditBox", 520, -80, 680, -116);
    }
    CFormingMatterView* Open()
    {
        CFormingMatterView* pView = OpenDesigner(F::kOrderEntry);
        if (pView)
            pView->UpdateWindow();
        return pView;
    }
    // The selection copy of an item as a click leaves it.
    static void Select(CFormingMatterView* pView, CFormSubMatterObject& copy, long id)
    {
        copy = *Item(pView, id);
    }
    void ClickItem(CFormingMatterView* pView, long id)
    {
        const CFormSubMatterObject* pItem = Item(pView, id);
        ASSERT_NE(pItem, nullptr) << id;
        Click(pView, (pItem->X1 + pItem->X2) / 2, (pItem->Y1 + pItem->Y2) / 2);
    }
    std::string Link(long id) { return Row(F::kOrderEntry, id, "Equal_To_Data, Allow_Change_Value, Filter_Rule"); }
};

TEST_F(DesignerItemRulesTest, TheSameLinkChoosesWhichItemTakesTheLinkByTableMembershipTreeAndPage)
{
    struct Case
    {
        long a, b;
        const char* question; // empty: refused with the message
        long linked, source;
        bool bFilter;
    };
    const Case cases[] = {
        {F::kTree, F::kDefault, "The 'Tree:109'  will send its value to Default_Amount:106'", F::kTree, F::kDefault, false},
        {F::kDefault, F::kTree, "The 'Tree:109'  will send its value to Default_Amount:106'", F::kTree, F::kDefault, false},
        {F::kStatus, F::kCustomer, "The 'Customer:52'  will get its initial value from Status:101'", F::kCustomer,
         F::kStatus, true},
        {F::kCustomer, F::kStatus, "The 'Customer:52'  will get its initial value from Status:101'", F::kCustomer,
         F::kStatus, true},
        {F::kCustomer, kNote, "The 'Note:60'  will get its initial value from Customer:52'", kNote, F::kCustomer, true},
        {kNote, F::kCustomer, "The 'Note:60'  will get its initial value from Customer:52'", kNote, F::kCustomer, true},
        {F::kOrderNo, kAutoNo, "The 'Order_No:51'  will be the same as Auto_No:61'", F::kOrderNo, kAutoNo, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " then " << c.b);
        CFormingMatterView* pView = Open();
        ASSERT_NE(pView, nullptr);
        Select(pView, thePreviousSelectedItem, c.a);
        Select(pView, theSelectedItem, c.b);
        boxes.Answer(IDYES);
        pView->LinkInitialValue();
        EXPECT_EQ(boxes.LastText(), c.question);
        EXPECT_EQ(Item(pView, c.linked)->Equal_To_Data, c.source);
        EXPECT_EQ(Row(F::kOrderEntry, c.linked, "Equal_To_Data, Allow_Change_Value"), std::to_string(c.source) + "|0");
        EXPECT_EQ(!Item(pView, c.linked)->Filter_Rule.IsEmpty(), c.bFilter);
        // The other item's row is left alone.
        const long other = c.linked == c.a ? c.b : c.a;
        EXPECT_NE(Row(F::kOrderEntry, other, "Equal_To_Data"), std::to_string(c.linked));
        frame->CloseAllChildren();
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET Equal_To_Data = -1, Filter_Rule = '', Allow_Change_Value = 1 "
                        "WHERE SubMatter_ID IN (52, 60, 51, 61, 109, 106)");
    }
}

TEST_F(DesignerItemRulesTest, TheSameLinkRefusesWhatCannotBeLinked)
{
    struct Case
    {
        long a, b;
        const char* message;
    };
    const Case cases[] = {
        {F::kTitle, F::kCustomer, "Caution ! Your previous clicked one box is not a edit text box, or clicked on an empty "
                                  "place.\nBe sure, tere is no initial value (or send to) for non-text box such as Label, "
                                  "GroupBox, Button, Picture."},
        {F::kDefault, F::kStatus, "Caution ! No one of two is a database record data.\nSo, you may define 'Reset New "
                                  "Value' instead of 'Set Initial Value'."},
        {F::kOrderNo, F::kCustomer, "Error! in the form (ID = 100), \nthe item (ID = 51) has a limited from the item (ID "
                                    "= 52).\nA problem is:  their data type are not the same. You must change their "
                                    "data type to be the same.\n"},
    };
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        Select(pView, thePreviousSelectedItem, c.a);
        Select(pView, theSelectedItem, c.b);
        boxes.Answer(IDOK);
        pView->LinkInitialValue();
        EXPECT_EQ(boxes.LastText(), c.message);
        EXPECT_EQ(Row(F::kOrderEntry, c.a, "Equal_To_Data") + Row(F::kOrderEntry, c.b, "Equal_To_Data"), "-1-1");
    }
    // The automatic key warned against: Yes stops the link.
    Select(pView, thePreviousSelectedItem, kAutoNo);
    Select(pView, theSelectedItem, F::kOrderNo);
    boxes.Answer(IDYES).Answer(IDYES);
    pView->LinkInitialValue();
    EXPECT_EQ(boxes.LastText().Left(17), "Severe warning !\n");
    EXPECT_EQ(Row(F::kOrderEntry, kAutoNo, "Equal_To_Data"), "-1");
    // No to the confirmation changes nothing.
    Select(pView, thePreviousSelectedItem, F::kCustomer);
    Select(pView, theSelectedItem, kNote);
    boxes.Answer(IDNO);
    pView->LinkInitialValue();
    EXPECT_EQ(Row(F::kOrderEntry, kNote, "Equal_To_Data"), "-1");
}

TEST_F(DesignerItemRulesTest, TwoClicksLinkAnItemToItselfAndItIsKeptAfterReopening)
{
    ExecuteModelSql("UPDATE Matter SET Special_Initial_Value = '51' WHERE Matter_ID = 100");
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    ClickItem(pView, F::kOrderNo);
    ASSERT_TRUE(UserCommand(3046));
    EXPECT_EQ(pView->m_nSameLinkStep, 1);
    boxes.Answer(IDYES);
    ClickItem(pView, F::kOrderNo);
    EXPECT_EQ(boxes.LastText(), "The 'Order_No:51'  will be the same as Order_No:51'");
    EXPECT_EQ(pView->m_nSameLinkStep, 0);
    frame->CloseAllChildren();
    EXPECT_EQ(Row(F::kOrderEntry, F::kOrderNo, "Equal_To_Data, Allow_Change_Value, Filter_Rule"),
              "51|1|\"[Order_No:51] = \" + theCnv.Long_To_String(Order_No:51)\r\n\t\t");
    EXPECT_EQ(Rows("SELECT Special_Initial_Value FROM Matter WHERE Matter_ID = 100"), std::vector<std::string>{""});
    pView = Open();
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(Item(pView, F::kOrderNo)->Equal_To_Data, F::kOrderNo);
    // A label takes no link command; a field with a reset value is refused.
    ClickItem(pView, F::kTitle);
    EXPECT_FALSE(UserCommand(3046));
    ClickItem(pView, F::kCustomer);
    boxes.Answer(IDOK);
    EXPECT_TRUE(UserCommand(3046));
    EXPECT_EQ(pView->m_nSameLinkStep, 0);
}

TEST_F(DesignerItemRulesTest, ALinkThatMakesACircleIsTakenBack)
{
    // A second table, Items, whose text field Item_Text feeds Customer of Orders; linking Item_Text
    // to Customer closes the circle between the two tables.
    ExecuteModelSql("INSERT INTO Matter (Matter_ID, Name, Programming_Object_Name, FormShow_Name, Data_Type) "
                    "VALUES (70, 'Items', 'Items', 'Items', 'Database Table'), (71, 'Item_Text', 'Item_Text', "
                    "'Item Text', 'Text')");
    AddMemberRow(70, 71);
    model.AddItem(F::kOrderEntry, 71, "EditBox", 520, -140, 680, -176);
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Equal_To_Data = 71, ResetData = '' WHERE SubMatter_ID = 52");
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Select(pView, thePreviousSelectedItem, 71);
    Select(pView, theSelectedItem, F::kCustomer);
    const size_t shown = boxes.Boxes().size();
    boxes.Answer(IDYES).Answer(IDOK);
    pView->LinkInitialValue();
    ASSERT_EQ(boxes.Boxes().size(), shown + 2);
    EXPECT_EQ(Row(F::kOrderEntry, 71, "Equal_To_Data, Filter_Rule"), "-1|");
    EXPECT_EQ(Item(pView, 71)->Equal_To_Data, -1);
    EXPECT_EQ(Row(F::kOrderEntry, F::kCustomer, "Equal_To_Data"), "71");
}

TEST(LinkFilterRule, TheRuleConvertsTheSourceByItsClass)
{
    struct Case
    {
        const char *source, *field, *rule;
    };
    const Case cases[] = {
        {"CString", "CString", "\"[Note:60] = '\" + Customer:52 +  \"'\"\r\n\t\t"},
        {"CString", "long", "\"[Note:60] = \" + Customer:52\r\n\t\t"},
        {"CString", "int", "\"[Note:60] = \" + Customer:52\r\n\t\t"},
        {"CString", "double", ""},
        {"long", "CString", "\"[Note:60] = \" + theCnv.Long_To_String(Customer:52) +  \r\n\t\t"},
        {"int", "CString", "\"[Note:60] = \" + theCnv.Integer_To_String(Customer:52) +  \r\n\t\t"},
        {"long", "double", "\"[Note:60] = \" + theCnv.Long_To_String(Customer:52)\r\n\t\t"},
        {"int", "long", "\"[Note:60] = \" + theCnv.Integer_To_String(Customer:52)\r\n\t\t"},
        {"double", "CString", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComposeLinkFilterRule(c.source, c.field, "Note:60", "Customer:52"), c.rule)
            << c.source << " " << c.field;
}

TEST_F(DesignerItemRulesTest, ErasingALinkAndEditingAResetValue)
{
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    // A label: the caution; an item without a link: nothing.
    ClickItem(pView, F::kTitle);
    boxes.Answer(IDOK);
    pView->OnEraseInitialValue();
    EXPECT_EQ(boxes.LastText(), "Caution ! Your previous clicked box is not a text box. ");
    ClickItem(pView, F::kCustomer);
    const size_t shown = boxes.Boxes().size();
    ASSERT_TRUE(UserCommand(3047));
    EXPECT_EQ(boxes.Boxes().size(), shown);
    // Amount takes its value from Default Amount: Yes erases it.
    ClickItem(pView, F::kAmount);
    boxes.Answer(IDYES);
    ASSERT_TRUE(UserCommand(3047));
    EXPECT_EQ(boxes.LastText(), "The setting 'Amount:53 its initial selected value is from  Default_Amount:106' will be "
                                "deleted.");
    EXPECT_EQ(Row(F::kOrderEntry, F::kAmount, "Equal_To_Data"), "-1");
    EXPECT_EQ(Item(pView, F::kAmount)->Equal_To_Data, -1);

    // The reset value: a function folds into it, the builder's edit reaches row and item at once.
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Item_Function = 'Trim' WHERE SubMatter_ID = 52");
    ClickItem(pView, F::kCustomer);
    DialogScript dialogs;
    dialogs.Add<CProgramCodingDlg>([](CProgramCodingDlg& dlg) {
        EXPECT_EQ(dlg.m_pParams->m_strGivenText, "Trim(\"none\")");
        EXPECT_EQ(dlg.m_pParams->GetTitle(), "***   Reset Value To The Form Item:   ***   ");
        EXPECT_EQ(dlg.m_pParams->m_strKindText, "Text");
        dlg.m_strText = "Order_Date:54";
        dlg.EndDialog(IDOK);
    });
    ASSERT_TRUE(UserCommand(3048));
    EXPECT_EQ(Row(F::kOrderEntry, F::kCustomer, "ResetData, Item_Function"), ":54|");
    EXPECT_EQ(Item(pView, F::kCustomer)->ResetData, "Order_Date:54");
    EXPECT_EQ(theSelectedItem.SubMatter_ID, -1);
    // A linked item takes no reset value.
    ClickItem(pView, F::kOrderDate);
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Equal_To_Data = 51 WHERE SubMatter_ID = 54");
    boxes.Answer(IDOK);
    ASSERT_TRUE(UserCommand(3048));
    EXPECT_EQ(boxes.LastText(), "Caution!  This item has set 'Equal-To-Value', so can not do 'Reset-Value' !");
}

// ---- Conditions ----

TEST_F(DesignerItemRulesTest, HidingAndUnableCommandsFollowKindFormAndPhase)
{
    struct Case
    {
        const char* formKind;
        int phase;
        const char* itemType;
        const char* dataType;
        bool hiding, unable;
    };
    const Case cases[] = {
        {"Form", 2, "Button Save Existed", "", false, true},
        {"Form", 2, "Button Create", "", false, true},
        {"Form", 2, "Label", "", true, false},
        {"Form", 2, "EditBox", "Text", true, true},
        {"Form", 2, "", "", false, false},
        {"Web Form", 2, "EditBox", "Text", false, false},
        {"Web Form", 32, "EditBox", "Text", true, false},
        {"Web Form", 2, "Button Web", "Submit", false, true},
    };
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.formKind << " " << c.phase << " " << c.itemType);
        pView->GetDocument()->m_pFormObject->m_strDataType = c.formKind;
        theApp.m_nWorkingPhase = c.phase;
        theSelectedItem.Item_Type = c.itemType;
        theSelectedItem.Data_Type = c.dataType;
        for (UINT id : {3078u, 23133u, 23142u})
            EXPECT_EQ(AfxQueryCommandState(id).bEnabled, c.hiding) << id;
        for (UINT id : {3079u, 23134u, 23143u})
            EXPECT_EQ(AfxQueryCommandState(id).bEnabled, c.unable) << id;
    }
}

TEST_F(DesignerItemRulesTest, TheBuildersConditionReachesTheItemAtOnceAndSurvivesADrag)
{
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    ClickItem(pView, F::kPaid);
    DialogScript dialogs;
    dialogs.Add<CProgramCodingDlg>([](CProgramCodingDlg& dlg) {
        EXPECT_EQ(dlg.m_pParams->GetTitle(), "***   Set item hiding condition:   ***   ");
        EXPECT_EQ(dlg.m_pParams->m_nTargetKind, -2);
        EXPECT_EQ(dlg.m_pParams->m_strKindText, "Condition");
        dlg.m_strText = "Urgent:104 = 1";
        dlg.EndDialog(IDOK);
    });
    ASSERT_TRUE(UserCommand(3078));
    EXPECT_EQ(Item(pView, F::kPaid)->Condition_Of_Hiding, "Urgent:104 = 1");
    EXPECT_FALSE(AfxQueryCommandState(3078).bEnabled) << "the selection is cleared";
    // A drag right after it saves the item with the new condition.
    const CFormSubMatterObject* pItem = Item(pView, F::kPaid);
    const CPoint press = ClientPoint(pView, (pItem->X1 + pItem->X2) / 2, (pItem->Y1 + pItem->Y2) / 2);
    UserMouse(pView->m_hWnd, WM_LBUTTONDOWN, press);
    UserMouse(pView->m_hWnd, WM_MOUSEMOVE, press + CPoint(5, 0), MK_LBUTTON);
    UserMouse(pView->m_hWnd, WM_MOUSEMOVE, press + CPoint(20, 0), MK_LBUTTON);
    UserMouse(pView->m_hWnd, WM_LBUTTONUP, press + CPoint(20, 0));
    frame->CloseAllChildren();
    EXPECT_EQ(Row(F::kOrderEntry, F::kPaid, "Condition_Of_Hiding"), ":104 = 1");
}

TEST_F(DesignerItemRulesTest, SetAndNotAskAndChangeRowAndItemOnlyOnYes)
{
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    ClickItem(pView, F::kPaid);
    boxes.Answer(IDNO);
    ASSERT_TRUE(UserCommand(23133));
    EXPECT_EQ(boxes.LastText(), "The original Hiding condition is:  'FALSE',  Do you want change it to be 'TRUE', i.e. "
                                "hiding it without condition ?");
    EXPECT_EQ(Row(F::kOrderEntry, F::kPaid, "Condition_Of_Hiding"), "FALSE");
    boxes.Answer(IDYES).Answer(IDYES);
    ASSERT_TRUE(UserCommand(23133));
    ASSERT_TRUE(UserCommand(23134));
    EXPECT_EQ(Row(F::kOrderEntry, F::kPaid, "Condition_Of_Hiding, Condition_Of_Unable"), "TRUE|TRUE");
    EXPECT_EQ(Item(pView, F::kPaid)->Condition_Of_Unable, "TRUE");
    boxes.Answer(IDYES);
    ASSERT_TRUE(UserCommand(23143));
    EXPECT_EQ(boxes.LastText(), "The original 'unable condition is:  'TRUE',  Do you want change 'unable' to be 'FALSE', "
                                "i.e. the node has activated ?");
    EXPECT_EQ(Item(pView, F::kPaid)->Condition_Of_Unable, "FALSE");
    // Without a row the item in memory is still set, with no question.
    ExecuteModelSql("DELETE FROM FORM_SUBMATTER WHERE SubMatter_ID = 103");
    const size_t shown = boxes.Boxes().size();
    ASSERT_TRUE(UserCommand(23142));
    EXPECT_EQ(Item(pView, F::kPaid)->Condition_Of_Hiding, "FALSE");
    EXPECT_EQ(boxes.Boxes().size(), shown);
}

// ---- Button processes, select rules, keys and constant lists ----

TEST_F(DesignerItemRulesTest, TheRunProcessAndTheSelectRuleGoThroughTheBuilder)
{
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Run_A_Dialog_Form = 50 WHERE SubMatter_ID = 122");
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Item_Type = 'Button Select' WHERE SubMatter_ID = 122");
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    ClickItem(pView, F::kFirstButton);
    DialogScript dialogs;
    dialogs.Add<CProgramCodingDlg>([](CProgramCodingDlg& dlg) {
        EXPECT_EQ(dlg.m_pParams->GetTitle(), "***   Set a name of 'running a process/opening a form:   ***   ");
        EXPECT_EQ(dlg.m_pParams->m_nTargetKind, -4);
        EXPECT_EQ(dlg.m_pParams->m_strKindText, "Statement");
        dlg.m_strText = "Customer:52 = \"x\"";
        dlg.EndDialog(IDOK);
    });
    ASSERT_TRUE(UserCommand(3077));
    EXPECT_EQ(Row(F::kOrderEntry, F::kFirstButton, "Run_Process_Form_Dialog"), ":52 = \"x\"");
    // The select rule of a Select button with its table.
    ClickItem(pView, 122);
    dialogs.Add<CProgramCodingDlg>([](CProgramCodingDlg& dlg) {
        EXPECT_EQ(dlg.m_pParams->m_nTargetKind, -5);
        EXPECT_EQ(dlg.m_pParams->GetTitle(), "***   Set a loading select rule:   ***   ");
        dlg.m_strText = "Order_No:51 > 10";
        dlg.EndDialog(IDOK);
    });
    dialogs.Add<CSelectOneDlg>([](CSelectOneDlg&) { UserClick(IDC_SELECT_ONE_ACCEPT); });
    ASSERT_TRUE(UserCommand(3098));
    EXPECT_EQ(Row(F::kOrderEntry, 122, "Filter_Rule"), ":51 > 10");
    // Without a table the select rule is greyed in the Designing phase; a label has no run process.
    Item(pView, 122)->Run_A_Dialog_Form = -1;
    ClickItem(pView, 122);
    EXPECT_FALSE(AfxQueryCommandState(3098).bEnabled);
    theApp.m_nWorkingPhase = 32;
    EXPECT_TRUE(AfxQueryCommandState(3098).bEnabled);
    ClickItem(pView, F::kTitle);
    EXPECT_FALSE(AfxQueryCommandState(3077).bEnabled);
    EXPECT_FALSE(AfxQueryCommandState(3094).bEnabled);
    theApp.m_nWorkingPhase = 2; // the closing check of the other phase has more to say
}

TEST_F(DesignerItemRulesTest, ASelectButtonsRuleStoresTheTableItLoadsFrom)
{
    // A second table with a data item on the form, and a Select button without a table.
    ExecuteModelSql("INSERT INTO Matter (Matter_ID, Name, Programming_Object_Name, FormShow_Name, Data_Type) "
                    "VALUES (70, 'Clients', 'Clients', 'Clients', 'Database Table'), (71, 'Client_Name', "
                    "'Client_Name', 'Client Name', 'Text')");
    AddMemberRow(70, 71);
    AddMemberRow(F::kOrderEntry, 71);
    model.AddItem(F::kOrderEntry, 71, "EditBox", 20, -520, 220, -556);
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Item_Type = 'Button Select', Run_A_Dialog_Form = -1 WHERE SubMatter_ID = 122");
    theApp.m_nWorkingPhase = 32;
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    struct Case
    {
        const char* rule;
        int pick;       // line of the table list, -1 for Cancel
        long expected;  // the button's table afterwards
    };
    const Case cases[] = {{"Client_Name:71 = \"a\"", 1, 70}, {"Order_No:51 > 1", -1, 70}, {"Order_No:51 > 2", 0, 50}};
    for (const Case& c : cases) {
        ClickItem(pView, 122);
        DialogScript dialogs;
        dialogs.Add<CProgramCodingDlg>([&](CProgramCodingDlg& dlg) {
            dlg.m_strText = c.rule;
            dlg.EndDialog(IDOK);
        });
        dialogs.Add<CSelectOneDlg>([&](CSelectOneDlg& dlg) {
            EXPECT_EQ(dlg.m_strNameList, "Orders:50;Clients:70");
            if (c.pick < 0) {
                UserClick(IDC_SELECT_ONE_CANCEL);
                return;
            }
            UserSelect(IDC_SELECT_ONE_LIST, c.pick);
            UserClick(IDC_SELECT_ONE_ACCEPT);
        });
        ASSERT_TRUE(UserCommand(3098));
        EXPECT_EQ(Item(pView, 122)->Run_A_Dialog_Form, c.expected) << c.rule;
    }
    // The last pick survives a save, the closing of the window and a reopening.
    pView->GetDocument()->m_bModified = TRUE;
    pView->GetDocument()->SaveToDatabase();
    theApp.m_nWorkingPhase = 2; // the closing check of the other phase has more to say
    frame->CloseAllChildren();
    EXPECT_EQ(Row(F::kOrderEntry, 122, "Filter_Rule, Run_A_Dialog_Form"), ":51 > 2|50");
    pView = Open();
    ASSERT_NE(pView, nullptr);
    theApp.m_nWorkingPhase = 32;
    EXPECT_EQ(Item(pView, 122)->Run_A_Dialog_Form, 50);
    // Another kind of item gets no table question.
    ClickItem(pView, F::kCustomer);
    DialogScript dialogs;
    dialogs.Add<CProgramCodingDlg>([](CProgramCodingDlg& dlg) {
        dlg.m_strText = "Customer:52 = \"b\"";
        dlg.EndDialog(IDOK);
    });
    ASSERT_TRUE(UserCommand(3098));
    EXPECT_EQ(Row(F::kOrderEntry, F::kCustomer, "Filter_Rule, Run_A_Dialog_Form"), ":52 = \"b\"|-1");
    theApp.m_nWorkingPhase = 2;
}

TEST_F(DesignerItemRulesTest, KeysBoundInTheKeyboardDialogAreStoredInTheirButtons)
{
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    ClickItem(pView, F::kFirstButton + 4);
    auto pick = [](CKeyboardFunctionDlg& dlg, int id, const char* text) {
        auto* pCombo = static_cast<CComboBox*>(dlg.GetDlgItem(id));
        ASSERT_TRUE(UserSelect(id, pCombo->FindStringExact(-1, text))) << text;
    };
    DialogScript dialogs;
    dialogs.Add<CKeyboardFunctionDlg>([&](CKeyboardFunctionDlg& dlg) {
        EXPECT_EQ(dlg.m_strButtonList, "Button Save:120;Button Cancel:121;Button Load:122;Button Delete:123;Button "
                                       "Add:124;Button Change:125");
        EXPECT_EQ(dlg.m_strTargetList, "VK_RETURN") << "an old binding of one field";
        EXPECT_EQ(dlg.m_nFormKind, 0);
        auto* pTargets = static_cast<CListBox*>(dlg.GetDlgItem(IDC_KEYBOARD_TARGET_LIST));
        ASSERT_EQ(pTargets->GetCount(), 1);
        UserSelect(IDC_KEYBOARD_TARGET_LIST, 0);
        UserClick(IDC_KEYBOARD_REMOVE);
        pick(dlg, IDC_KEYBOARD_TARGET, "Button Add:124");
        pick(dlg, IDC_KEYBOARD_KEY, "VK_RETURN");
        UserClick(IDC_KEYBOARD_ADD);
        pick(dlg, IDC_KEYBOARD_TARGET, "Button Change:125");
        pick(dlg, IDC_KEYBOARD_KEY, "C");
        pick(dlg, IDC_KEYBOARD_MODIFIER, "CONTROL");
        UserClick(IDC_KEYBOARD_ADD);
        UserClick(IDOK);
    });
    ASSERT_TRUE(UserCommand(3094));
    EXPECT_EQ(Row(F::kOrderEntry, 124, "Button_Attribute"), "Button Add:124;VK_RETURN;VIRTKEY;");
    EXPECT_EQ(Row(F::kOrderEntry, 125, "Button_Attribute"), "Button Change:125;C;VIRTKEY;CONTROL");
    EXPECT_EQ(Row(F::kOrderEntry, 120, "Button_Attribute"), "");
    EXPECT_EQ(Item(pView, 125)->Button_Attribute, "Button Change:125;C;VIRTKEY;CONTROL");
    EXPECT_EQ(pView->GetDocument()->m_nEnterButtonId, 124);
    EXPECT_EQ(pView->GetDocument()->m_strEnterButtonType, "Button Add");
    // Removing every row clears every button; the Enter button stays.
    dialogs.Add<CKeyboardFunctionDlg>([&](CKeyboardFunctionDlg& dlg) {
        EXPECT_EQ(dlg.m_strKeyList, "VK_RETURN;C");
        UserSelect(IDC_KEYBOARD_TYPE_LIST, 1);
        EXPECT_EQ(static_cast<CListBox*>(dlg.GetDlgItem(IDC_KEYBOARD_TARGET_LIST))->GetCurSel(), 1);
        UserClick(IDC_KEYBOARD_REMOVE);
        UserClick(IDC_KEYBOARD_REMOVE);
        UserClick(IDOK);
    });
    ASSERT_TRUE(UserCommand(3094));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM FORM_SUBMATTER WHERE FormingMatter_ID = 100 AND Button_Attribute <> ''"),
              std::vector<std::string>{"0"});
    EXPECT_EQ(pView->GetDocument()->m_nEnterButtonId, 124);
}

TEST_F(DesignerItemRulesTest, AConstantListIsOneValueALine)
{
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    ClickItem(pView, F::kStatus);
    DialogScript dialogs;
    dialogs.Add<CListTextDlg>([](CListTextDlg& dlg) {
        EXPECT_EQ(dlg.m_strTitle, "***   Fill constants in list:   ***");
        dlg.m_strText = "a\r\nb\nc";
        dlg.EndDialog(IDOK);
    });
    ASSERT_TRUE(UserCommand(3104));
    EXPECT_EQ(Row(F::kOrderEntry, F::kStatus, "Button_Attribute"), "a;b;c");
    EXPECT_EQ(Item(pView, F::kStatus)->Button_Attribute, "a;b;c");
    ClickItem(pView, F::kStatus);
    dialogs.Add<CListTextDlg>([](CListTextDlg& dlg) {
        EXPECT_EQ(dlg.m_strText, "a\r\nb\r\nc");
        dlg.EndDialog(IDCANCEL);
    });
    ASSERT_TRUE(UserCommand(3104));
    // A list filled from the database refuses; a table's list box is never offered it.
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Button_Attribute1 = 'x' WHERE SubMatter_ID = 101");
    ClickItem(pView, F::kStatus);
    boxes.Answer(IDOK);
    ASSERT_TRUE(UserCommand(3104));
    EXPECT_EQ(boxes.LastText(), "Warning: This box has filled a database data.\nYou must delete the filled database "
                                "data before to fill a constant sequence.");
    ClickItem(pView, F::kOrderDate);
    EXPECT_FALSE(AfxQueryCommandState(3104).bEnabled) << "a table's combo box not linked to itself";
    theSelectedItem.Equal_To_Data = F::kOrderDate;
    EXPECT_TRUE(AfxQueryCommandState(3104).bEnabled);
    theApp.m_nWorkingPhase = 8;
    EXPECT_FALSE(AfxQueryCommandState(3104).bEnabled);
}

} // namespace
