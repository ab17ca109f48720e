// The designer's item commands as a user works them: a list filled from a database field, a
// button's picture, changing an item's object, the reduced height, the grid phalanx, the
// auxiliary setting, the form's combo-box mode and the menus' update handlers; rows read back.

#include "designer/DesignerViewTestSupport_test.h"

#include "dialogs/ComponentListDlg.h"
#include "dialogs/FormItemDefinitionDlg.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "dialogs/PhalanxWideHighDlg.h"
#include "common/Globals.h"
#include "expression/coding/ProgramCodingDlg.h"
#include "model/MatterObject.h"
#include "model/ModelItem.h"
#include "platform/core/Path.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FileDialog.h"
#include "resource.h"
#include "testing/DialogScript.h"

#include <fstream>
#include <utility>

namespace {

using F = DesignerFixture;

class DesignerItemCommandsTest : public DesignerViewTest
{
protected:
    CFormingMatterView* Open()
    {
        CFormingMatterView* pView = OpenDesigner(F::kOrderEntry);
        if (pView)
            pView->UpdateWindow();
        return pView;
    }
    void ClickItem(CFormingMatterView* pView, long id)
    {
        const CFormSubMatterObject* pItem = Item(pView, id);
        ASSERT_NE(pItem, nullptr) << id;
        Click(pView, (pItem->X1 + pItem->X2) / 2, (pItem->Y1 + pItem->Y2) / 2);
    }
    void SetFormAndTransfer(const char* columns, const char* values)
    {
        ExecuteModelSql("DELETE FROM Form_And_Transfer WHERE FormingMatter_ID = 100");
        CString sql;
        sql.Format("INSERT INTO Form_And_Transfer (FormingMatter_ID, %s) VALUES (100, %s)", columns, values);
        ExecuteModelSql(sql);
    }
    std::string FormRow(const char* columns)
    {
        CString sql;
        sql.Format("SELECT %s FROM Form_And_Transfer WHERE FormingMatter_ID = 100", columns);
        auto rows = Rows(sql);
        return rows.empty() ? "none" : rows[0];
    }
};

TEST_F(DesignerItemCommandsTest, ADatabaseFillTakesAFieldOfATableWhoseClassFits)
{
    struct Case
    {
        const char* name;
        long item;
        const char* constants; // Button_Attribute of the item's row
        const char* chosen;    // nullptr: no dialog
        const char* message;   // nullptr: none
        const char* stored;    // Button_Attribute1 afterwards
    };
    const Case cases[] = {
        {"a constant sequence refuses it", F::kStatus, "a;b", nullptr,
         "Warning: This box has filled a constant sequence.\nYou must delete the filled constant sequence before to "
         "fill a database data.",
         ""},
        {"a field of the table", F::kStatus, "", "Customer:52", nullptr, "Customer:52"},
        {"no table owns the item", F::kStatus, "", "Title:107",
         "Error! You must choose a database's data under a database table !", ""},
        {"a money field to a text list", F::kStatus, "", "Amount:53",
         "Wrong! you selected field name 'Amount'\n(data type = double' can not be sent to the data (data type = Text'",
         ""},
        {"no id: stored as chosen", F::kStatus, "", "Customer", nullptr, "Customer"},
        {"not a number after the colon", F::kStatus, "", "Customer:x", nullptr, ""},
    };
    for (const Case& c : cases) {
        CString sql;
        sql.Format("UPDATE FORM_SUBMATTER SET Button_Attribute = '%s', Button_Attribute1 = '' WHERE SubMatter_ID = %ld",
                   c.constants, c.item);
        ExecuteModelSql(sql);
        CFormingMatterView* pView = Open();
        ASSERT_NE(pView, nullptr);
        ClickItem(pView, c.item);
        EXPECT_TRUE(AfxQueryCommandState(23148).bEnabled) << c.name;
        DialogScript dialogs;
        if (c.chosen) {
            dialogs.Add<CComponentListDlg>([&](CComponentListDlg& dlg) {
                EXPECT_EQ(dlg.m_strTitle, "Please choose a database table's field name:");
                EXPECT_TRUE(dlg.m_bSingleEntry);
                EXPECT_TRUE(dlg.m_bPickOnly);
                dlg.m_strList = c.chosen;
                dlg.EndDialog(IDOK);
            });
        }
        const size_t shown = boxes.Boxes().size();
        if (c.message)
            boxes.Answer(IDOK);
        ASSERT_TRUE(UserCommand(23148));
        if (c.message) {
            EXPECT_EQ(boxes.LastText(), c.message) << c.name;
        } else {
            EXPECT_EQ(boxes.Boxes().size(), shown) << c.name;
        }
        EXPECT_EQ(Item(pView, c.item)->Button_Attribute1, c.stored) << c.name;
        frame->CloseAllChildren();
        EXPECT_EQ(Row(F::kOrderEntry, c.item, "Button_Attribute1"), c.stored) << c.name;
    }
    // And the other way round: a database fill refuses a constant sequence.
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Button_Attribute = '', Button_Attribute1 = 'Customer:52' WHERE "
                    "SubMatter_ID = 101");
    ClickItem(pView, F::kStatus);
    boxes.Answer(IDOK);
    ASSERT_TRUE(UserCommand(3104));
    EXPECT_EQ(boxes.LastText(), "Warning: This box has filled a database data.\nYou must delete the filled database "
                                "data before to fill a constant sequence.");
    // Outside the Designing phase the command says where it belongs.
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Button_Attribute1 = '' WHERE SubMatter_ID = 101");
    theApp.m_nWorkingPhase = 32;
    boxes.Answer(IDOK);
    ASSERT_TRUE(UserCommand(23148));
    EXPECT_EQ(boxes.LastText(), "Warning ! It can be done only in 'Model Design' phase, and mostly by designer. ");
    theApp.m_nWorkingPhase = 2;
}

TEST_F(DesignerItemCommandsTest, AButtonsPictureIsCopiedIntoTheProgramsPictureFolder)
{
    SavedValue<CString> program{ProgramDirectory};
    ProgramDirectory = model.Folder().Path() + "/program";
    AfxCreateDirectory(ProgramDirectory);
    const CString source = model.Folder().Path() + "/logo.ico";
    std::ofstream(source.GetString()) << "icon";
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    ClickItem(pView, F::kFirstButton);
    EXPECT_TRUE(AfxQueryCommandState(23152).bEnabled);
    const CString stored = "..\\Language\\Project Frames\\GeneralApplication\\res\\Picture\\logo.ico";
    {
        DialogScript dialogs;
        dialogs.Add<CFileDialog>([&](CFileDialog& dlg) {
            EXPECT_EQ(CString(dlg.m_ofn.lpstrTitle), "Select a picture file: ");
            UserType(edt1, source);
            UserClick(IDOK);
        });
        ASSERT_TRUE(UserCommand(23152));
    }
    EXPECT_TRUE(AfxFileExists(ProgramDirectory + "/Language/Project Frames/GeneralApplication/res/Picture/logo.ico"));
    EXPECT_EQ(Item(pView, F::kFirstButton)->Form_Picture, stored);
    // A second picture is asked for; Cancel of the file dialog keeps the first, No asks no more.
    {
        DialogScript dialogs;
        dialogs.Add<CFileDialog>([](CFileDialog&) { UserClick(IDCANCEL); });
        boxes.Answer(IDYES);
        ASSERT_TRUE(UserCommand(23152));
        EXPECT_EQ(boxes.LastText(), "The box has already attached a picture:\n" + stored + "\nDo you want to change it ?");
        boxes.Answer(IDNO);
        ASSERT_TRUE(UserCommand(23152));
    }
    frame->CloseAllChildren();
    EXPECT_EQ(Row(F::kOrderEntry, F::kFirstButton, "Form_Picture"), std::string(stored));
    // Not a button: the command is not offered.
    pView = Open();
    ASSERT_NE(pView, nullptr);
    ClickItem(pView, F::kCustomer);
    EXPECT_FALSE(AfxQueryCommandState(23152).bEnabled);
}

TEST_F(DesignerItemCommandsTest, ChangeGivesAnItemAnotherObjectUnlessItCannotShowIt)
{
    ExecuteModelSql("UPDATE Matter SET Data_Type = 'Web Form' WHERE Matter_ID = 100");
    ExecuteModelSql("INSERT INTO Matter (Matter_ID, Name, Programming_Object_Name, FormShow_Name, Data_Type) "
                    "VALUES (60, 'Note', 'Note', 'Note', 'Text')");
    AddMemberRow(F::kOrders, 60);
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Equal_To_Data = 51, Filter_Rule = '[Orders] = :51' WHERE SubMatter_ID = 51");
    struct Case
    {
        long item, chosen;
        const char* message; // nullptr: changed
    };
    const Case cases[] = {
        {F::kStatus, F::kTitle,
         "Error! the item list data in the form could not be from a 'Label, Button,...' node.Please choose another one."},
        {F::kCustomer, F::kOrderPick,
         "Error! the item data in this form could not be from a 'fold, dialog,...' node.Please choose another one."},
        {F::kCustomer, F::kOrders,
         "Error! the item data in this form could not be from a 'fold, dialog,...' node.Please choose another one."},
        {F::kCustomer, F::kAmount, "Caution! the same object 'EditBox' has existed in this form.\nPlease choose others."},
        {F::kOrderNo, 60, nullptr},
    };
    for (const Case& c : cases) {
        CFormingMatterView* pView = Open();
        ASSERT_NE(pView, nullptr);
        ClickItem(pView, c.item);
        EXPECT_TRUE(AfxQueryCommandState(23162).bEnabled);
        DialogScript dialogs;
        dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& dlg) {
            dlg.m_strResultName = "chosen";
            dlg.m_nResultID = c.chosen;
            dlg.EndDialog(IDOK);
        });
        if (c.message)
            boxes.Answer(IDOK);
        ASSERT_TRUE(UserCommand(23162));
        if (c.message) {
            EXPECT_EQ(boxes.LastText(), c.message) << c.item;
        }
        frame->CloseAllChildren();
        // A refusal leaves the item's row; a change moves it to the new object.
        EXPECT_EQ(Row(F::kOrderEntry, c.item, "Item_Type") != "none", c.message != nullptr) << c.item;
    }
    // The key field's link went with it.
    EXPECT_EQ(Row(F::kOrderEntry, 60, "Item_Type, Equal_To_Data, Filter_Rule"), "EditBox|-1|");
    // Only a web form offers Change.
    ExecuteModelSql("UPDATE Matter SET Data_Type = 'Form' WHERE Matter_ID = 100");
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    EXPECT_FALSE(AfxQueryCommandState(23162).bEnabled);
}

TEST_F(DesignerItemCommandsTest, ReducingKeepsThreeQuartersOfTheHeightAtTheTop)
{
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    CWnd* pFrame = pView->GetParent();
    for (const auto& [height, reduced] : {std::pair{400, 300}, std::pair{401, 300}}) {
        pFrame->MoveWindow(30, 40, 500, height);
        ASSERT_TRUE(UserCommand(23125));
        CRect rect;
        pFrame->GetWindowRect(&rect);
        pFrame->GetParent()->ScreenToClient(&rect);
        EXPECT_EQ(rect.Height(), reduced) << height;
        EXPECT_EQ(rect.Width(), 500);
        EXPECT_EQ(rect.top, 0);
        EXPECT_EQ(rect.left, 30);
    }
}

TEST_F(DesignerItemCommandsTest, APhalanxIsKeptSmallMadeBigOrRemoved)
{
    ExecuteModelSql("INSERT INTO Matter (Matter_ID, Name, Programming_Object_Name, FormShow_Name, Data_Type) "
                    "VALUES (130, 'Totals', 'Totals', 'Totals', 'Text')");
    AddMemberRow(F::kOrderEntry, 130);
    model.AddItem(F::kOrderEntry, 130, "Grid Table", 520, -320, 680, -400, "Wide_No = 2, High_No = 2");
    struct Case
    {
        const char* name;
        long columns, rows;
        bool ok;
        std::vector<int> answers; // the questions' answers, in order
        const char* grid;         // Wide_No|High_No of the selected grid afterwards
        const char* other;        // of the other grid
        const char* form;         // RowCharNo|Line_Number
    };
    const Case cases[] = {
        {"kept small", 3, 4, true, {IDYES, IDYES}, "3|4", "2|2", "0|0"},
        {"made big", 3, 4, true, {IDYES, IDNO}, "3|4", "0|0", "3|4"},
        // The other grid is still a phalanx: the whole-form size stays.
        {"no independent phalanx", 3, 4, true, {IDNO}, "0|0", "2|2", "7|7"},
        {"no rows", 3, 0, true, {}, "0|0", "2|2", "7|7"},
        {"rows without columns", 0, 5, true, {IDYES}, "0|5", "2|2", "0|0"},
    };
    for (const Case& c : cases) {
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET Wide_No = 1, High_No = 1 WHERE SubMatter_ID = 102");
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET Wide_No = 2, High_No = 2 WHERE SubMatter_ID = 130");
        SetFormAndTransfer("RowCharNo, Line_Number", "7, 7");
        CFormingMatterView* pView = Open();
        ASSERT_NE(pView, nullptr);
        ClickItem(pView, F::kLines);
        EXPECT_TRUE(AfxQueryCommandState(23644).bEnabled);
        DialogScript dialogs;
        dialogs.Add<CPhalanxWideHighDlg>([&](CPhalanxWideHighDlg& dlg) {
            EXPECT_EQ(dlg.m_nColumns, 1);
            EXPECT_EQ(dlg.m_nGridItemId, F::kLines);
            dlg.m_nColumns = c.columns;
            dlg.m_nRows = c.rows;
            dlg.EndDialog(c.ok ? IDOK : IDCANCEL);
        });
        for (int answer : c.answers)
            boxes.Answer(answer);
        ASSERT_TRUE(UserCommand(23644));
        EXPECT_EQ(FormRow("RowCharNo, Line_Number"), c.form) << c.name;
        frame->CloseAllChildren();
        EXPECT_EQ(Row(F::kOrderEntry, F::kLines, "Wide_No, High_No"), c.grid) << c.name;
        EXPECT_EQ(Row(F::kOrderEntry, 130, "Wide_No, High_No"), c.other) << c.name;
    }
    // Cancel on a form that has no phalanx any more clears the whole-form size.
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Wide_No = 0, High_No = 0");
    SetFormAndTransfer("RowCharNo, Line_Number", "7, 7");
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    ClickItem(pView, F::kLines);
    DialogScript dialogs;
    dialogs.Add<CPhalanxWideHighDlg>([](CPhalanxWideHighDlg& dlg) { dlg.EndDialog(IDCANCEL); });
    ASSERT_TRUE(UserCommand(23644));
    EXPECT_EQ(FormRow("RowCharNo, Line_Number"), "0|0");
    // Not on another kind, and without a selection only the note.
    ClickItem(pView, F::kCustomer);
    EXPECT_FALSE(AfxQueryCommandState(23644).bEnabled);
    ClearSelectionCopy(theSelectedItem);
    boxes.Answer(IDOK);
    pView->OnSetPhalanxSize();
    EXPECT_EQ(boxes.LastText(), "Note, you can change'Phalanx' data only  in a 'Grid Table' phalanx definition.");
}

TEST_F(DesignerItemCommandsTest, TheAuxiliarySettingEditsTheResetValueWithItsFunctionFolded)
{
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Item_Function = 'Trim' WHERE SubMatter_ID = 52");
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    ClickItem(pView, F::kCustomer);
    EXPECT_TRUE(AfxQueryCommandState(23645).bEnabled);
    DialogScript dialogs;
    dialogs.Add<CProgramCodingDlg>([](CProgramCodingDlg& dlg) {
        EXPECT_EQ(dlg.m_pParams->m_strGivenText, "Trim(\"none\")");
        EXPECT_EQ(dlg.m_pParams->m_nTargetKind, -10);
        dlg.EndDialog(IDCANCEL);
    });
    ASSERT_TRUE(UserCommand(23645));
    EXPECT_EQ(Row(F::kOrderEntry, F::kCustomer, "ResetData, Item_Function"), "Trim(\"none\")|");
    EXPECT_EQ(theSelectedItem.SubMatter_ID, -1);
    // A label and an item that takes its value from another are not offered the reset value.
    ClickItem(pView, F::kTitle);
    EXPECT_FALSE(AfxQueryCommandState(23645).bEnabled);
    ClickItem(pView, F::kAmount);
    EXPECT_FALSE(AfxQueryCommandState(3048).bEnabled);
}

TEST_F(DesignerItemCommandsTest, ComboBoxSafeUseSwitchesTheFormsModeAfterItsQuestion)
{
    struct Case
    {
        long before;
        int answer;
        long after;
    };
    const Case cases[] = {{0, IDYES, 1}, {0, IDNO, 0}, {1, IDYES, 0}, {1, IDNO, 1}, {5, IDYES, 1}, {5, IDNO, 0}};
    theApp.m_nWorkingPhase = 32;
    for (const Case& c : cases) {
        CString value;
        value.Format("%ld", c.before);
        SetFormAndTransfer("Form_Use_Database", value);
        CFormingMatterView* pView = Open();
        ASSERT_NE(pView, nullptr);
        ClearSelectionCopy(theSelectedItem);
        boxes.Answer(c.answer);
        ASSERT_TRUE(UserCommand(23129));
        const char* question = c.before == 1 ? "注意!！你现在要把当前的视窗从【组合框能随意改动记录】"
                                             : "注意!你现在要把当前的视窗从可靠安全型的【组合框不能改动记录】";
        EXPECT_EQ(boxes.LastText().Find(question), 0) << c.before;
        EXPECT_EQ(pView->GetDocument()->m_nFormUseDatabase, c.after) << c.before << " " << c.answer;
        EXPECT_EQ(FormRow("Form_Use_Database"), std::to_string(c.after)) << c.before << " " << c.answer;
        const CommandState state = AfxQueryCommandState(23129);
        EXPECT_TRUE(state.bEnabled);
        EXPECT_EQ(state.nCheck, 1);
        EXPECT_EQ(state.strText, c.after == 0 ? "组合框不能改记录" : "组合框能改记录");
        boxes.Answer(IDOK); // the closing check's note on Amount's initial value (Technical phase)
        frame->CloseAllChildren();
    }
    // Disabled while an item is selected, and outside the Technical phase.
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    ClickItem(pView, F::kCustomer);
    EXPECT_FALSE(AfxQueryCommandState(23129).bEnabled);
    ClearSelectionCopy(theSelectedItem);
    theApp.m_nWorkingPhase = 2;
    EXPECT_FALSE(AfxQueryCommandState(23129).bEnabled);
}

TEST_F(DesignerItemCommandsTest, APopupOfTheViewIsUpdatedByTheMainWindow)
{
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, ID_SAVE_PROJECT, "Save");
    popup.AppendMenu(MF_STRING, 23129, "ComboBox Safe Use");
    pView->SendMessage(WM_INITMENUPOPUP, (WPARAM)popup.m_hMenu, 0);
    // The view's own handler ran through the main window's routing: its text and check mark.
    CString text;
    popup.GetMenuString(23129, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "组合框不能改记录");
    EXPECT_NE(popup.GetMenuState(23129, MF_BYCOMMAND) & MF_CHECKED, 0u);
}

TEST_F(DesignerItemCommandsTest, TheFormTableDefinitionRenamesTheFormObjectInMemoryOnly)
{
    model.OpenDirectories(); // the form's name comes from the directory
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    {
        DialogScript dialogs;
        dialogs.Add<CNewMultiExistedDlg>([](CNewMultiExistedDlg& dlg) {
            ASSERT_NE(dlg.m_pItemList, nullptr);
            ASSERT_FALSE(dlg.m_pItemList->IsEmpty());
            EXPECT_EQ(static_cast<CModelItem*>(dlg.m_pItemList->GetHead())->m_strName, "Orders:50");
            dlg.m_strResultName = "Orders:50";
            dlg.EndDialog(IDOK);
        });
        dialogs.Add<CFormItemDefinitionDlg>([](CFormItemDefinitionDlg& dlg) {
            EXPECT_EQ(dlg.m_strItemName, "Order_Entry");
            EXPECT_EQ(dlg.m_strHidingCondition, "FALSE");
            dlg.m_strItemName = "Order_Form";
            dlg.m_strNativeName.Empty();
            dlg.EndDialog(IDOK);
        });
        SendMessage(pView->m_hWnd, WM_COMMAND, 23251, 0);
    }
    EXPECT_EQ(pView->GetDocument()->m_pFormObject->m_strName, "Order_Form");
    EXPECT_EQ(pView->GetDocument()->m_pFormObject->m_strShowName, "Order_Form");
    EXPECT_EQ(Rows("SELECT Name FROM Matter WHERE Matter_ID = 100"), (std::vector<std::string>{"Order_Entry"}));
    // Cancel of the chooser opens no definition.
    DialogScript dialogs;
    dialogs.Add<CNewMultiExistedDlg>([](CNewMultiExistedDlg& dlg) { dlg.EndDialog(IDCANCEL); });
    SendMessage(pView->m_hWnd, WM_COMMAND, 23251, 0);
}

} // namespace
