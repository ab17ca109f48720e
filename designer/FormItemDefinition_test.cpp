// Defining items and the form by double click, as a user does it: the cautions before the dialog,
// the dialog's filling from the item and the model, the storing after OK, the form's own
// definition and the checks that end every double click.

#include "designer/DesignerViewTestSupport_test.h"

#include "dialogs/FormItemDefinitionDlg.h"
#include "common/Globals.h"
#include "model/ModelItem.h"
#include "testing/DialogScript.h"
#include "testing/Golden.h"

#include <functional>

namespace {

using Dlg = CFormItemDefinitionDlg;

class ItemDefinitionTest : public DesignerViewTest
{
protected:
    // A user's double click at a point in form units: press, release, double click, release.
    void DoubleClick(CFormingMatterView* pView, int x, int y)
    {
        const CPoint p = ClientPoint(pView, x, y);
        UserMouse(pView->m_hWnd, WM_LBUTTONDOWN, p);
        UserMouse(pView->m_hWnd, WM_LBUTTONUP, p);
        UserMouse(pView->m_hWnd, WM_LBUTTONDBLCLK, p);
        UserMouse(pView->m_hWnd, WM_LBUTTONUP, p);
    }
    // Double-clicks with the script acting in the dialog.
    void Define(CFormingMatterView* pView, int x, int y, const std::function<void(Dlg&)>& act)
    {
        DialogScript dialogs;
        dialogs.Add<Dlg>([&](Dlg& dlg) { act(dlg); });
        DoubleClick(pView, x, y);
    }
    // Chooses a kind in the kind box as a user picks it from the list.
    static void SelectKind(Dlg& dlg, LPCTSTR kind)
    {
        const int index = (int)dlg.GetDlgItem(Dlg::IDC_ITEM_TYPE)->SendMessage(CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)kind);
        ASSERT_GE(index, 0) << kind;
        UserSelect(Dlg::IDC_ITEM_TYPE, index);
    }
    static std::vector<CString> Names(CObList* pList, BOOL second = FALSE)
    {
        std::vector<CString> names;
        for (POSITION pos = pList->GetHeadPosition(); pos;) {
            auto* pEntry = static_cast<CModelItem*>(pList->GetNext(pos));
            names.push_back(second ? pEntry->m_strSecondText : pEntry->m_strName);
        }
        return names;
    }
    static std::vector<long> Ids(CObList* pList)
    {
        std::vector<long> ids;
        for (POSITION pos = pList->GetHeadPosition(); pos;)
            ids.push_back(static_cast<CModelItem*>(pList->GetNext(pos))->m_nID);
        return ids;
    }
    // Points on the items of "Order Entry" (form units).
    static constexpr int kAmountX = 100, kAmountY = -130;   // 53, an edit box of the table Orders
    static constexpr int kDefaultX = 100, kDefaultY = -370; // 106, an edit box of the form
    static constexpr int kSaveX = 740, kSaveY = -45;        // 120, Button Save
    SavedValue<int> dynamic{DynamicButtonTestMode};
    SavedValue<int> entry{DialogIdTable[7]};
};

TEST_F(ItemDefinitionTest, TheClickDecidesBetweenNothingTheItemAndTheForm)
{
    // The Managing phase only clears the selection.
    CFormingMatterView* pView = OpenDesigner(DesignerFixture::kOrderEntry);
    ASSERT_NE(pView, nullptr);
    RealFormViewMode = 0;
    theApp.m_nWorkingPhase = 1;
    theSelectedItem.SubMatter_ID = 53;
    thePreviousSelectedItem.SubMatter_ID = 52;
    UserMouse(pView->m_hWnd, WM_LBUTTONDBLCLK, ClientPoint(pView, kAmountX, kAmountY));
    EXPECT_EQ(theSelectedItem.SubMatter_ID, -1);
    EXPECT_EQ(thePreviousSelectedItem.SubMatter_ID, -1);
    theApp.m_nWorkingPhase = 2;

    // An empty place, and a hidden item of the real-form view unless a button test shows it.
    struct Case
    {
        int x, y;
        int realView, dynamicTest, hiddenNow;
        long defined;
    };
    const Case cases[] = {{600, -560, 0, 0, 0, DesignerFixture::kOrderEntry},
                          {kAmountX, kAmountY, 0, 0, 0, 53},
                          {100, -470, 1, 0, 0, DesignerFixture::kOrderEntry},
                          {100, -470, 1, 1, 0, DesignerFixture::kSecret}};
    for (const Case& c : cases) {
        RealFormViewMode = c.realView;
        DynamicButtonTestMode = c.dynamicTest;
        Item(pView, DesignerFixture::kSecret)->m_bHiddenNow = c.hiddenNow;
        long defined = -2;
        DialogScript dialogs;
        dialogs.Add<Dlg>([&](Dlg& dlg) {
            defined = dlg.m_nItemId;
            UserClick(IDCANCEL);
        });
        UserMouse(pView->m_hWnd, WM_LBUTTONDBLCLK, ClientPoint(pView, c.x, c.y));
        EXPECT_EQ(defined, c.defined) << c.x << "," << c.y;
    }
    DynamicButtonTestMode = 0;
}

TEST_F(ItemDefinitionTest, CautionsAndEndingChecksAroundTheDialog)
{
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Item_Type = 'Button Run' WHERE SubMatter_ID = 124");
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Equal_To_Data = 101 WHERE SubMatter_ID = 101");
    CFormingMatterView* pView = OpenDesigner(DesignerFixture::kOrderEntry);
    ASSERT_NE(pView, nullptr);
    RealFormViewMode = 0;
    // The table's fields leave it once the form is open: no table lies near the delete button, so the
    // click before the double click links it to none.
    ExecuteModelSql("DELETE FROM Matter_SubMatter WHERE Matter_ID = 50");
    struct Case
    {
        long item;
        const char* kind;
        int x, y;
        std::vector<CString> before, after;
    };
    const CString remind = "Remind! Table column (id = 101), which is designed presets 'limited value' (point). \n "
                           "Edit box it is not, it can not be the user with the keys to enter any value. \n "
                           "So: button 'Load' (id = 122) may bring trouble! ";
    const Case cases[] = {
        {125, "Button Web", 740, -300,
         {"Caution! your button ( its id = 125 ) did not set a link to a web page for setting data."}, {}},
        {123, "Button Delete", 740, -210, {"Caution! your button 'Delete ' ( its id = 123 ) did not link to a table."}, {}},
        {123, "Button Delete Record", 740, -210,
         {"Caution! your button 'Delete Record' ( its id = 123 ) did not link to a table."}, {}},
        {123, "Button Clean Database", 740, -210, {},
         {"Warning! A 'Button Clean Database' (id = 123) did not set its 'delete all record for the following "
          "table'.\nPlease go to 'Form Item Definition' to set the table name."}},
        {DesignerFixture::kStatus, "ListBox", 300, -60, {}, {remind}},
    };
    for (const Case& c : cases) {
        CFormSubMatterObject* pItem = Item(pView, c.item);
        pItem->Item_Type = c.kind;
        pItem->Run_A_Dialog_Form = -1;
        pItem->Run_Process_Form_Dialog.Empty();
        MessageBoxScript script;
        for (size_t i = 0; i < c.before.size() + c.after.size(); ++i)
            script.Answer(IDOK);
        std::vector<CString> beforeDialog;
        Define(pView, c.x, c.y, [&](Dlg&) {
            beforeDialog = script.Texts();
            UserClick(IDCANCEL);
        });
        EXPECT_EQ(beforeDialog, c.before) << c.kind;
        std::vector<CString> all = c.before;
        all.insert(all.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(script.Texts(), all) << c.kind;
        // Cancel still saves the whole form.
        EXPECT_EQ(Row(100, c.item, "Item_Type"), c.kind);
    }

    // An item of object 0: message 1682, no dialog, the ending runs.
    frame->CloseAllChildren();
    AddObjectRow(0, "Zero", "Text");
    model.AddItem(100, 0, "EditBox", 560, -440, 680, -470);
    pView = OpenDesigner(DesignerFixture::kOrderEntry);
    ASSERT_NE(pView, nullptr);
    RealFormViewMode = 0;
    MessageBoxScript script;
    script.Answer(IDOK);
    DoubleClick(pView, 600, -450);
    EXPECT_EQ(script.Texts(), (std::vector<CString>{"The Process does not exist. It must been deleted."}));
}

TEST_F(ItemDefinitionTest, UnnamedObjectsAreDeletedWithOneMessage)
{
    AddObjectRow(900, "", "Text");
    AddObjectRow(901, "", "Text");
    CFormingMatterView* pView = OpenDesigner(DesignerFixture::kOrderEntry);
    ASSERT_NE(pView, nullptr);
    RealFormViewMode = 0;
    // The activation already dropped them; two more come while the window is open.
    AddObjectRow(902, "", "Text");
    AddObjectRow(903, "", "Text");
    MessageBoxScript script;
    script.Answer(IDOK);
    Define(pView, kAmountX, kAmountY, [](Dlg&) { UserClick(IDCANCEL); });
    EXPECT_EQ(script.Texts(), (std::vector<CString>{"A redundant object. System has deleted it."}));
    EXPECT_TRUE(Rows("SELECT Matter_ID FROM Matter WHERE Name = ''").empty());
}

TEST_F(ItemDefinitionTest, TheDialogIsFilledFromTheItemAndTheModel)
{
    AddObjectRow(500, "Web_Page", "Web Page");
    AddObjectRow(60, "Note_Text", "Text"); // a member of Orders that is not on the form
    AddMemberRow(DesignerFixture::kOrders, 60);
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Run_A_Dialog_Form = 200 WHERE SubMatter_ID = 53");
    CFormingMatterView* pView = OpenDesigner(DesignerFixture::kOrderEntry);
    ASSERT_NE(pView, nullptr);
    RealFormViewMode = 0;
    std::string choices;
    Define(pView, kAmountX, kAmountY, [&](Dlg& dlg) {
        EXPECT_EQ(dlg.m_strItemName, "Amount");
        EXPECT_EQ(dlg.m_nItemId, 53);
        EXPECT_EQ(dlg.m_nDefinedItemId, 53);
        EXPECT_EQ(dlg.m_strClassName, "double");
        EXPECT_EQ(dlg.m_nOwnerId, DesignerFixture::kOrders);
        EXPECT_TRUE(dlg.m_bOwnerIsTable);
        EXPECT_EQ(dlg.m_strEqualToObject, "Default Amount:106");
        EXPECT_TRUE(dlg.m_bLimitedData);
        EXPECT_EQ(dlg.m_strDialogForm, "Order Pick:200");
        EXPECT_EQ(dlg.m_strInitialDialogForm, "Order Pick:200");
        EXPECT_EQ(Names(dlg.m_pConditionTermList),
                  (std::vector<CString>{"TRUE", "FALSE", "Paid:103", "! (Paid:103)", "Urgent:104", "! (Urgent:104)"}));
        EXPECT_EQ(Names(dlg.m_pRadioButtonList), (std::vector<CString>{"Urgent:104", "! (Urgent:104)"}));
        EXPECT_EQ(Names(dlg.m_pDatabaseTableList), (std::vector<CString>{"Orders:50"}));
        EXPECT_EQ(Names(dlg.m_pFormTableList), (std::vector<CString>{"Orders:50"}));
        for (POSITION pos = dlg.m_pDataItemList->GetHeadPosition(); pos;) {
            auto* e = static_cast<CModelItem*>(dlg.m_pDataItemList->GetNext(pos));
            CString line;
            line.Format("%ld|%s|%s|%s|%ld|%ld\n", e->m_nID, e->m_strName.GetString(), e->m_strSecondText.GetString(),
                        e->m_strThirdText.GetString(), e->m_nParentID, e->m_nFlag);
            choices += line.GetString();
        }
        UserClick(IDCANCEL);
    });
    EXPECT_GOLDEN(choices, "ItemDefinitionDataChoices.txt");

    // The initial value must be one of the form's data items.
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Equal_To_Data = 50 WHERE SubMatter_ID = 53");
    Item(pView, 53)->Equal_To_Data = 50;
    Define(pView, kAmountX, kAmountY, [&](Dlg& dlg) {
        EXPECT_EQ(dlg.m_strEqualToObject, "");
        EXPECT_FALSE(dlg.m_bLimitedData);
        UserClick(IDCANCEL);
    });
    EXPECT_EQ(Item(pView, 53)->Equal_To_Data, -1);

    // The link by kind, written before the dialog even when it is cancelled; the target forms.
    struct Case
    {
        const char* kind;
        long link;
        std::vector<long> targets;
    };
    const Case cases[] = {
        {"Button Save New", 100, {100, 200, 300, 500}}, {"Label", -1, {100, 200, 300, 500}},
        {"CheckBox", -1, {100, 200, 300, 500}},         {"Edit Window", 200, {100, 200}},
        {"Button Add", 200, {200, 300, 500}},           {"Button Open", 200, {200, 300, 500}},
    };
    for (const Case& c : cases) {
        frame->CloseAllChildren();
        CString sql;
        sql.Format("UPDATE FORM_SUBMATTER SET Item_Type = '%s', Run_A_Dialog_Form = 200 WHERE SubMatter_ID = 53", c.kind);
        ExecuteModelSql(sql);
        pView = OpenDesigner(DesignerFixture::kOrderEntry);
        ASSERT_NE(pView, nullptr);
        RealFormViewMode = 0;
        std::vector<long> targets;
        DialogScript dialogs;
        dialogs.Add<Dlg>([&](Dlg& dlg) {
            targets = Ids(dlg.m_pTargetFormList);
            // A link is written before the dialog; none is written by the save that ends it.
            if (c.link > -1) {
                EXPECT_EQ(Row(100, 53, "Run_A_Dialog_Form"), std::to_string(c.link)) << c.kind;
            }
            UserClick(IDCANCEL);
        });
        UserMouse(pView->m_hWnd, WM_LBUTTONDBLCLK, ClientPoint(pView, kAmountX, kAmountY));
        EXPECT_EQ(Row(100, 53, "Run_A_Dialog_Form"), std::to_string(c.link)) << c.kind;
        EXPECT_EQ(targets, c.targets) << c.kind;
    }
}

TEST_F(ItemDefinitionTest, AnAutoKeyItemWithoutInitialValueIsNotedBeforeTheDialog)
{
    ExecuteModelSql("UPDATE Matter SET Data_Type = 'Database Auto Key' WHERE Matter_ID = 51");
    AddDataTypeRow("Database Auto Key", "long");
    CFormingMatterView* pView = OpenDesigner(DesignerFixture::kOrderEntry);
    ASSERT_NE(pView, nullptr);
    RealFormViewMode = 0;
    MessageBoxScript script;
    script.Answer(IDOK);
    BOOL noteFirst = FALSE;
    Define(pView, 100, -40, [&](Dlg&) {
        noteFirst = script.Boxes().size() == 1;
        UserClick(IDCANCEL);
    });
    EXPECT_TRUE(noteFirst);
    EXPECT_EQ(script.LastText(), "This EditBox data has data type 'Database Auto Key', and need load unique recored.\n"
                                 "If you do not want to load all record for this database table,\n"
                                 "you need set the 'this item initial value' in the following definition form!");
}

TEST_F(ItemDefinitionTest, OkStoresTheDefinitionIntoTheItem)
{
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Run_A_Dialog_Form = 200 WHERE SubMatter_ID = 53");
    CFormingMatterView* pView = OpenDesigner(DesignerFixture::kOrderEntry);
    ASSERT_NE(pView, nullptr);
    RealFormViewMode = 0;
    // The initial value is the number after the first colon, read quietly.
    struct Case
    {
        const char* typed;
        BOOL manual;
        long equalTo;
    };
    const Case cases[] = {
        {"Amount:53", FALSE, 53}, {"53", FALSE, 53}, {"Amount", FALSE, -1}, {"Amount:5x", FALSE, -1}, {"Amount:53", TRUE, -1}};
    for (const Case& c : cases) {
        Define(pView, kDefaultX, kDefaultY, [&](Dlg& dlg) {
            UserType(Dlg::IDC_EQUAL_TO_OBJECT, c.typed);
            if (c.manual != (BOOL)dlg.IsDlgButtonChecked(Dlg::IDC_MANUAL_FILTER))
                UserClick(Dlg::IDC_MANUAL_FILTER);
            UserClick(IDOK);
        });
        EXPECT_EQ(Item(pView, 106)->Equal_To_Data, c.equalTo) << c.typed;
    }

    // An edit box keeps its link and changes only its kind; a button is named by its new kind.
    Define(pView, kAmountX, kAmountY, [&](Dlg& dlg) {
        UserType(Dlg::IDC_DIALOG_FORM, "Order Entry:100");
        SelectKind(dlg, "ComboBox");
        UserType(Dlg::IDC_ITEM_NAME, "Typed");
        UserClick(IDOK);
    });
    EXPECT_EQ(Item(pView, 53)->Run_A_Dialog_Form, 200);
    EXPECT_EQ(Item(pView, 53)->Item_Type, "ComboBox");
    EXPECT_EQ(Item(pView, 53)->Name, "Amount");
    EXPECT_EQ(Row(100, 53, "Item_Type, Run_A_Dialog_Form"), "ComboBox|200");
    MessageBoxScript loadNote; // the top table's items have no initial value
    loadNote.Answer(IDYES);
    Define(pView, kSaveX, kSaveY, [&](Dlg& dlg) {
        SelectKind(dlg, "Button Cancel");
        UserClick(IDOK);
    });
    const CFormSubMatterObject* pSave = Item(pView, 120);
    EXPECT_EQ(pSave->Item_Type + "|" + pSave->Name + "|" + pSave->Data_Type, "Button Cancel|Button Cancel|Button Cancel");
    EXPECT_EQ(Row(100, 120, "Item_Type"), "Button Cancel");

    // A dialog that names another item than the one clicked applies nothing; the program goes on.
    loadNote.Answer(IDOK);
    Define(pView, kDefaultX, kDefaultY, [&](Dlg& dlg) {
        SelectKind(dlg, "ComboBox");
        dlg.m_nItemId = 999;
        dlg.EndDialog(IDOK);
    });
    EXPECT_EQ(loadNote.LastText(), "Show me this case ZZZ !!!");
    EXPECT_EQ(Item(pView, 106)->Item_Type, "EditBox");
}

// A show name typed in the dialog stays: the item, its object's row and the next double click show
// it; an emptied field gives the item's name back.
TEST_F(ItemDefinitionTest, TheShowNameTypedInTheDialogIsKept)
{
    CFormingMatterView* pView = OpenDesigner(DesignerFixture::kOrderEntry);
    ASSERT_NE(pView, nullptr);
    RealFormViewMode = 0;
    const struct
    {
        const char* typed;
        const char* kept;
    } cases[] = {{"Customer Name", "Customer Name"}, {"The \"best\" amount ", "The 'best' amount"}, {"", "Amount"}};
    for (const auto& c : cases) {
        Define(pView, kAmountX, kAmountY, [&](Dlg&) {
            UserType(Dlg::IDC_NATIVE_NAME, c.typed);
            UserClick(IDOK);
        });
        EXPECT_EQ(Item(pView, 53)->FormShow_Name, c.kept) << c.typed;
        EXPECT_EQ(Item(pView, 53)->Name, "Amount");
        EXPECT_EQ(Rows("SELECT FormShow_Name FROM Matter WHERE Matter_ID = 53"), std::vector<std::string>{c.kept});
        CString shown;
        Define(pView, kAmountX, kAmountY, [&](Dlg& dlg) {
            dlg.GetDlgItemText(Dlg::IDC_NATIVE_NAME, shown);
            UserClick(IDCANCEL);
        });
        EXPECT_EQ(shown, c.kept);
    }
}

TEST_F(ItemDefinitionTest, TheAutoKeyOfASaveNewFormEntersTheReturnListOnce)
{
    ExecuteModelSql("UPDATE Matter SET Data_Type = 'Database Auto Key' WHERE Matter_ID = 51");
    ExecuteModelSql("UPDATE Matter SET Data_Type = 'Button Save New' WHERE Matter_ID = 120");
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Item_Type = 'Button Save New', Same_Database_Data = ':52' "
                    "WHERE SubMatter_ID = 120");
    CFormingMatterView* pView = OpenDesigner(DesignerFixture::kOrderEntry);
    ASSERT_NE(pView, nullptr);
    RealFormViewMode = 0;
    EXPECT_TRUE(Rows("SELECT * FROM Form_And_Transfer WHERE FormingMatter_ID = 100").empty());
    for (int i = 0; i < 2; ++i)
        Define(pView, kAmountX, kAmountY, [](Dlg&) { UserClick(IDOK); });
    EXPECT_EQ(Rows("SELECT Dialog_Return_Variables FROM Form_And_Transfer WHERE FormingMatter_ID = 100"),
              (std::vector<std::string>{":51"}));
    EXPECT_EQ(Row(100, 120, "Same_Database_Data"), "-1");

    // A list that holds the key further on keeps it there; the button's entry at that place is set.
    ExecuteModelSql("UPDATE Form_And_Transfer SET Dialog_Return_Variables = ':52; :51' WHERE FormingMatter_ID = 100");
    Define(pView, kAmountX, kAmountY, [](Dlg&) { UserClick(IDOK); });
    EXPECT_EQ(Rows("SELECT Dialog_Return_Variables FROM Form_And_Transfer WHERE FormingMatter_ID = 100"),
              (std::vector<std::string>{":52; :51"}));
    EXPECT_EQ(Row(100, 120, "Same_Database_Data"), "-1;-1");
}

TEST_F(ItemDefinitionTest, TheLoadNoteOffersKeysThatLoadByTheirOwnValue)
{
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Equal_To_Data = -1 WHERE SubMatter_ID = 53");
    const CString note = "Note: This form's top position table items have no initial 'Eualt-To' value. \n"
                         "So, this table items suppose to be loaded full data (not empty).\n"
                         "Please see the Matter definition form (id = 100 ).";
    for (int answer : {IDYES, IDNO}) {
        CFormingMatterView* pView = OpenDesigner(DesignerFixture::kOrderEntry);
        ASSERT_NE(pView, nullptr);
        RealFormViewMode = 0;
        MessageBoxScript script;
        script.Answer(answer);
        Define(pView, kAmountX, kAmountY, [](Dlg&) { UserClick(IDOK); });
        EXPECT_EQ(script.Texts(), (std::vector<CString>{note}));
        const long expected = answer == IDNO ? 51 : -1;
        EXPECT_EQ(Item(pView, 51)->Equal_To_Data, expected);
        EXPECT_EQ(Row(100, 51, "Equal_To_Data"), std::to_string(expected));
        frame->CloseAllChildren();
    }
}

TEST_F(ItemDefinitionTest, TheFormItselfTakesItsNamesAndTypeOnOkOnly)
{
    AddObjectRow(60, "Note_Text", "Text"); // a member of Orders that is not on the form
    AddMemberRow(DesignerFixture::kOrders, 60);
    CFormingMatterView* pView = OpenDesigner(DesignerFixture::kOrderEntry);
    ASSERT_NE(pView, nullptr);
    RealFormViewMode = 0;
    std::vector<CString> choices;
    Define(pView, 600, -560, [&](Dlg& dlg) {
        EXPECT_EQ(dlg.m_strItemType, "Form");
        EXPECT_EQ(dlg.m_nOwnerId, 100);
        choices = Names(dlg.m_pDataItemList);
        UserType(Dlg::IDC_ITEM_NAME, "Ignored");
        UserClick(IDCANCEL);
    });
    EXPECT_EQ(choices.size(), 4u + 7u + 6u) << "table items, other items, buttons";
    for (const CString& choice : choices)
        EXPECT_EQ(choice.Find("Note_Text"), -1) << choice;
    EXPECT_EQ(choices.back(), "(Button Change)    ::   Change125 :125");
    EXPECT_EQ(choices.front(), "(Database Table)  Orders:50 ::    Order_No :51");
    EXPECT_EQ(Rows("SELECT Name, FormShow_Name FROM Matter WHERE Matter_ID = 100"),
              (std::vector<std::string>{"Order_Entry|Order Entry"}));

    Define(pView, 600, -560, [&](Dlg& dlg) {
        UserType(Dlg::IDC_ITEM_NAME, "Order_Form");
        UserType(Dlg::IDC_NATIVE_NAME, "");
        SelectKind(dlg, "Dialog");
        UserClick(IDOK);
    });
    EXPECT_EQ(Rows("SELECT Name, FormShow_Name, Data_Type FROM Matter WHERE Matter_ID = 100"),
              (std::vector<std::string>{"Order_Form|Order_Form|Dialog"}));
    EXPECT_EQ(pView->GetDocument()->m_listItems.GetCount(), 20);
}

} // namespace
