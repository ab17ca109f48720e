// Returned values tied across two designer windows, the links buttons get from the layout when
// they are released, and the moving groups lined up at a release with Control.

#include "dialogs/MatchObjectsDlg.h"
#include "dialogs/NameInputDlg.h"
#include "common/OrvoApp.h"
#include "designer/DesignerViewTestSupport_test.h"
#include "platform/ui/CmdUI.h"
#include "resource.h"
#include "testing/DialogScript.h"

namespace {

using F = DesignerFixture;

class DesignerItemLinksTest : public DesignerViewTest
{
protected:
    void SetUp() override
    {
        DesignerViewTest::SetUp();
        ResetState();
        AddReturnVariablesRow(F::kOrderEntry, ":51;:52;:53;:54;:101;:102");
        AddReturnVariablesRow(F::kOrderPick, ":201;:202");
    }
    void TearDown() override
    {
        ResetState();
        DesignerViewTest::TearDown();
    }
    static void ResetState()
    {
        theApp.m_nReturnValueMode = 0;
        theApp.m_nReturnValueItemId = theApp.m_nReturnSourceFormId = theApp.m_nReturnTargetFormId = -1;
        theApp.m_nReturnSourceCount = theApp.m_nReturnTargetCount = 0;
    }
    static void AddObject(long id, LPCTSTR name, LPCTSTR showName, LPCTSTR dataType)
    {
        CString sql;
        sql.Format("INSERT INTO Matter (Matter_ID, Name, Programming_Object_Name, FormShow_Name, Data_Type) VALUES "
                   "(%ld, '%s', '%s', '%s', '%s')",
                   id, name, name, showName, dataType);
        ExecuteModelSql(sql);
    }
    CFormingMatterView* Open(long form, int kind = 0)
    {
        CFormingMatterView* pView = OpenDesigner(form, kind);
        if (pView)
            pView->UpdateWindow();
        return pView;
    }
    void ClickItem(CFormingMatterView* pView, long id, UINT flags = 0)
    {
        const CFormSubMatterObject* pItem = Item(pView, id);
        ASSERT_NE(pItem, nullptr) << id;
        const CPoint p = ClientPoint(pView, (pItem->X1 + pItem->X2) / 2, (pItem->Y1 + pItem->Y2) / 2);
        UserMouse(pView->m_hWnd, WM_LBUTTONDOWN, p, flags);
        UserMouse(pView->m_hWnd, WM_LBUTTONUP, p, flags);
    }
    // Press on the item, move by the pixels and release with the keys.
    void Drag(CFormingMatterView* pView, long id, int dx, int dy, UINT flags = 0)
    {
        const CFormSubMatterObject* pItem = Item(pView, id);
        ASSERT_NE(pItem, nullptr) << id;
        const CPoint press = ClientPoint(pView, (pItem->X1 + pItem->X2) / 2, (pItem->Y1 + pItem->Y2) / 2);
        UserMouse(pView->m_hWnd, WM_LBUTTONDOWN, press);
        UserMouse(pView->m_hWnd, WM_MOUSEMOVE, press + CPoint(1, 1), MK_LBUTTON);
        UserMouse(pView->m_hWnd, WM_MOUSEMOVE, press + CPoint(3, 0), MK_LBUTTON);
        UserMouse(pView->m_hWnd, WM_MOUSEMOVE, press + CPoint(dx, dy), MK_LBUTTON);
        UserMouse(pView->m_hWnd, WM_LBUTTONUP, press + CPoint(dx, dy), flags);
    }
    // The matching dialog's two lists, confirmed with OK.
    void ExpectMatching(DialogScript& dialogs, CString first, CString second)
    {
        dialogs.Add<CMatchObjectsDlg>([first, second](CMatchObjectsDlg& dlg) {
            EXPECT_EQ(dlg.m_strFirstList, first);
            EXPECT_EQ(dlg.m_strSecondList, second);
            dlg.EndDialog(IDOK);
        });
    }
    std::string Returned(long form, long id) { return Row(form, id, "Form_Special, Same_Database_Data, Run_A_Dialog_Form"); }
};

// ---- Returned values ----

TEST_F(DesignerItemLinksTest, AComboBoxEndsTheSettingAtTheFirstOtherItem)
{
    CFormingMatterView* pView = Open(F::kOrderEntry);
    ASSERT_NE(pView, nullptr);
    ClickItem(pView, F::kOrderDate);
    ASSERT_TRUE(UserCommand(23137));
    EXPECT_FALSE(AfxQueryCommandState(23136).bEnabled) << "a combo box ends by itself";
    ClickItem(pView, F::kOrderDate);
    EXPECT_EQ(theApp.m_nReturnValueMode, 1) << "a click on the combo box itself is taken back";
    DialogScript dialogs;
    ExpectMatching(dialogs, "In form:    Order_Entry: 100; ;Customer:52    ", "In form:    Order_Entry: 100; ;Order_Date:54    ");
    boxes.Answer(IDOK);
    ClickItem(pView, F::kCustomer);
    EXPECT_EQ(boxes.LastText(), "Succeed! Yor have set the item ' 54' a returned value definition.");
    EXPECT_EQ(theApp.m_nReturnValueMode, 0);
    EXPECT_EQ(Returned(F::kOrderEntry, F::kOrderDate), ";:54||100");
    EXPECT_EQ(Item(pView, F::kOrderDate)->Form_Special, ";Order_Date:54");
}

TEST_F(DesignerItemLinksTest, AMoveButtonPairsTheFirstHalfOfItsClicksWithTheSecond)
{
    AddObject(130, "Move130", "Move", "Button Move");
    AddMemberRow(F::kOrderEntry, 130);
    model.AddItem(F::kOrderEntry, 130, "Button Move", 700, -340, 785, -365);
    CFormingMatterView* pView = Open(F::kOrderEntry);
    ASSERT_NE(pView, nullptr);
    ClickItem(pView, 130);
    ASSERT_TRUE(UserCommand(23137));
    for (long id : {F::kOrderNo, F::kCustomer, F::kAmount})
        ClickItem(pView, id);
    EXPECT_FALSE(AfxQueryCommandState(23136).bEnabled) << "an odd number of clicks";
    ClickItem(pView, F::kOrderDate);
    DialogScript dialogs;
    ExpectMatching(dialogs, "In form:    Order_Entry: 100; ;Amount:53    ;Order_Date:54",
                   "In form:    Order_Entry: 100; ;Order_No:51    ;Customer:52");
    boxes.Answer(IDOK);
    ASSERT_TRUE(UserCommand(23136));
    // The return list begins 51, 52, 53, 54: an entry without partner keeps its place.
    EXPECT_EQ(Returned(F::kOrderEntry, 130), ";;:51;:52|:53;:54|100");
    frame->CloseAllChildren();
    EXPECT_EQ(Returned(F::kOrderEntry, 130), ";;:51;:52|:53;:54|100");
}

TEST_F(DesignerItemLinksTest, AnAddButtonTakesTheValuesOfAnotherWindowsForm)
{
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Same_Database_Data = 'kept' WHERE SubMatter_ID = 124");
    CFormingMatterView* pEntry = Open(F::kOrderEntry);
    CFormingMatterView* pPick = Open(F::kOrderPick, 1);
    ASSERT_NE(pEntry, nullptr);
    ASSERT_NE(pPick, nullptr);
    ClickItem(pEntry, 124);
    ASSERT_TRUE(UserCommand(23137));
    ClickItem(pPick, F::kPickName);
    DialogScript dialogs;
    ExpectMatching(dialogs, "In form:    Order_Entry: 100; ;Customer:52    ", "In form:    Order_Pick: 200; ;Pick_Name:201    ");
    boxes.Answer(IDYES).Answer(IDOK);
    ClickItem(pEntry, F::kCustomer);
    const std::vector<CString> texts = boxes.Texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2], "The item box has defined its 'Returned Value'.\n Do you want change the definition ?");
    EXPECT_EQ(Returned(F::kOrderEntry, 124), ";:201|kept|200");
    EXPECT_EQ(Item(pEntry, 124)->Form_Special, ";Pick_Name:201");

    // Clean takes it away again.
    ClickItem(pEntry, 124);
    boxes.Answer(IDYES).Answer(IDOK);
    ASSERT_TRUE(UserCommand(23144));
    EXPECT_EQ(boxes.LastText(), "Succeed! Yor have cleaned the item ' Add124:124'  a returned value definition.");
    EXPECT_EQ(Returned(F::kOrderEntry, 124), "||-1");

    // A click on a third form resets the setting without a word.
    ClickItem(pEntry, 124);
    ASSERT_TRUE(UserCommand(23137));
    ClickItem(pPick, F::kPickName);
    ClickItem(pPick, F::kPickClose);
    ClickItem(pEntry, F::kCustomer);
    CFormingMatterView* pChinese = Open(F::kChineseEntry);
    ASSERT_NE(pChinese, nullptr);
    ClickItem(pChinese, 301);
    EXPECT_EQ(theApp.m_nReturnValueMode, 0);
    EXPECT_EQ(theApp.m_nReturnSourceCount, 0);
    EXPECT_EQ(Returned(F::kOrderEntry, 124), "||-1");
}

TEST_F(DesignerItemLinksTest, TheStoringErrorsResetTheSetting)
{
    AddObject(130, "Move130", "Move", "Button Move");
    AddMemberRow(F::kOrderEntry, 130);
    model.AddItem(F::kOrderEntry, 130, "Button Move", 700, -340, 785, -365);
    CFormingMatterView* pEntry = Open(F::kOrderEntry);
    CFormingMatterView* pPick = Open(F::kOrderPick, 1);
    ASSERT_NE(pEntry, nullptr);
    ASSERT_NE(pPick, nullptr);
    struct Case
    {
        long receiving;
        std::vector<std::pair<CFormingMatterView*, long>> clicks;
        bool bEnd;
        const char* message;
    };
    const Case cases[] = {
        {130, {{pPick, F::kPickName}, {pPick, F::kPickClose}}, true,
         "Error! The boxes which are receiving data have not selected on a correct form."},
        {F::kOrderDate, {{pPick, F::kPickName}}, false, "Error! All selected boxes must be on the same form."},
        {F::kCustomer, {{pPick, F::kPickName}, {pEntry, F::kOrderNo}}, false, "This item kind keeps no returned value."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        ClickItem(pEntry, c.receiving);
        ASSERT_TRUE(UserCommand(23137));
        boxes.Answer(IDOK);
        for (const auto& click : c.clicks)
            ClickItem(click.first, click.second);
        if (c.bEnd) {
            ASSERT_TRUE(UserCommand(23136));
        }
        EXPECT_EQ(boxes.LastText(), c.message);
        EXPECT_EQ(theApp.m_nReturnValueItemId, -1);
        EXPECT_EQ(theApp.m_nReturnSourceFormId, -1);
        EXPECT_EQ(Returned(F::kOrderEntry, c.receiving), "||-1");
    }
}

// ---- Delete buttons and button pairs ----

class DesignerButtonLinksTest : public DesignerItemLinksTest
{
protected:
    void SetUp() override
    {
        DesignerItemLinksTest::SetUp();
        // A second table, Items, with one field on the form.
        AddObject(70, "Items", "Items", "Database Table");
        AddObject(71, "Item_Text", "Item Text", "Text");
        AddMemberRow(70, 71);
        model.AddItem(F::kOrderEntry, 71, "EditBox", 20, -600, 220, -636);
    }
};

TEST_F(DesignerButtonLinksTest, ADeleteButtonTakesTheTableOfTheNearestItem)
{
    struct Case
    {
        int x1, y1, x2, y2; // Item_Text's rectangle
        int x, y, force;
        long table;
    };
    const Case cases[] = {
        {20, -600, 220, -636, 700, -40, 1, 50},   // equal nearness (680): the row read first
        {20, -600, 220, -636, 120, -640, 1, 70},  // the nearer table's field
        {20, -600, 220, -636, 700, -40, 0, 70},   // force 0 leaves a linked button
        {20, -600, 220, -636, 5000, -40, 1, 70},  // nothing within 1000: unchanged
    };
    long linked = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y << " " << c.force);
        CString sql;
        sql.Format("UPDATE FORM_SUBMATTER SET X1 = %d, Y1 = %d, X2 = %d, Y2 = %d WHERE SubMatter_ID = 71", c.x1, c.y1,
                   c.x2, c.y2);
        ExecuteModelSql(sql);
        sql.Format("UPDATE FORM_SUBMATTER SET Run_A_Dialog_Form = %ld WHERE SubMatter_ID = 123", linked);
        ExecuteModelSql(sql);
        CFormingMatterView* pView = Open(F::kOrderEntry);
        ASSERT_NE(pView, nullptr);
        pView->LinkDeleteButtonToTable(pView->GetDocument(), F::kOrderEntry, 123, c.x, c.y, c.force);
        EXPECT_EQ(pView->m_pSelectedItem, Item(pView, 123));
        EXPECT_EQ(Item(pView, 123)->Run_A_Dialog_Form, c.table);
        linked = c.table;
        frame->CloseAllChildren();
    }
}

TEST_F(DesignerButtonLinksTest, ADeleteRecordButtonNextToTheTablesGridBecomesADeleteButton)
{
    // The grid shows the table itself; Load becomes a Create button; the button is a Delete Record.
    model.AddItem(F::kOrderEntry, F::kOrders, "Grid Table", 260, -540, 500, -700);
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Item_Type = 'Button Delete Record' WHERE SubMatter_ID = 123");
    ExecuteModelSql("UPDATE Matter SET Name = 'Delete Record123', Programming_Object_Name = 'Delete_Record123', "
                    "Data_Type = 'Button Delete Record' WHERE Matter_ID = 123");
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Item_Type = 'Button Create' WHERE SubMatter_ID = 122");
    ExecuteModelSql("UPDATE Matter SET Data_Type = 'Button Create' WHERE Matter_ID = 122");
    CFormingMatterView* pView = Open(F::kOrderEntry);
    ASSERT_NE(pView, nullptr);
    const CString question = "The 'Button Delete Record' (ID= 123 will best be changed to 'Button Delete'\n";
    const size_t shown = boxes.Boxes().size();
    boxes.Answer(IDNO);
    Drag(pView, 123, 0, 10);
    EXPECT_EQ(boxes.LastText(), question);
    EXPECT_EQ(Item(pView, 123)->Item_Type, "Button Delete Record");
    EXPECT_EQ(Item(pView, 122)->Item_Type, "Button Create");
    // Linked now: no question at the next release.
    Drag(pView, 123, 0, 10);

    EXPECT_EQ(boxes.Boxes().size(), shown + 1);
    Item(pView, 123)->Run_A_Dialog_Form = -1;
    boxes.Answer(IDYES);
    Drag(pView, 123, 0, 10);
    EXPECT_EQ(boxes.Boxes().size(), shown + 2);
    EXPECT_EQ(Item(pView, 123)->Run_A_Dialog_Form, 50);
    // The row takes the table with its new kind at once (the closing check later unlinks the
    // delete buttons of a form over several tables, as this one is).
    EXPECT_EQ(Row(F::kOrderEntry, 123, "Item_Type, Run_A_Dialog_Form"), "Button Delete|50");
    frame->CloseAllChildren();
    EXPECT_EQ(Row(F::kOrderEntry, 123, "Item_Type"), "Button Delete");
    EXPECT_EQ(Rows("SELECT Name, Programming_Object_Name, FormShow_Name, Data_Type FROM Matter WHERE Matter_ID IN "
                   "(122, 123) ORDER BY Matter_ID"),
              (std::vector<std::string>{"Load122|Load122|Save New|Button Save New", "Delete123|Delete123|Delete|Button Delete"}));
    EXPECT_EQ(Row(F::kOrderEntry, 122, "Item_Type"), "Button Save New");
}

TEST_F(DesignerButtonLinksTest, MoveReplaceAndAddChangeButtonsGetTheirItemMaps)
{
    // A list group 5 (Status, Lines) and an edit group 7 whose boxes show the same names.
    AddObject(80, "Status_Edit", "Status", "Text");
    AddObject(81, "Lines_Edit", "Lines", "Text");
    AddObject(130, "Move130", "Move", "Button Move");
    AddObject(131, "Replace131", "Replace", "Button Replace");
    for (long id : {80L, 81L, 130L, 131L})
        AddMemberRow(F::kOrderEntry, id);
    model.AddItem(F::kOrderEntry, 80, "EditBox", 520, -300, 680, -336, "Group_ID = '7'");
    model.AddItem(F::kOrderEntry, 81, "EditBox", 520, -350, 680, -386, "Group_ID = '7'");
    model.AddItem(F::kOrderEntry, 130, "Button Move", 700, -340, 785, -365);
    model.AddItem(F::kOrderEntry, 131, "Button Replace", 700, -380, 785, -405);
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Group_ID = '5' WHERE SubMatter_ID IN (101, 102)");
    // The key group 3 of the Order Entry holds Order No and Customer; the Order Pick's group 4 a
    // Customer box.
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Group_ID = '3', ResetData = '' WHERE SubMatter_ID IN (51, 52)");
    AddObject(210, "Pick_Customer", "Customer", "Text");
    AddMemberRow(F::kOrderPick, 210);
    model.AddItem(F::kOrderPick, 210, "EditBox", 20, -80, 220, -116, "Group_ID = '4'");
    {
        CFormingMatterView* pPick = Open(F::kOrderPick, 1); // builds the Pick's return list
        ASSERT_NE(pPick, nullptr);
        frame->CloseAllChildren();
    }
    CFormingMatterView* pView = Open(F::kOrderEntry);
    ASSERT_NE(pView, nullptr);
    ClickItem(pView, 130);
    EXPECT_EQ(Row(F::kOrderEntry, 130, "Form_Special") + "/" + Row(F::kOrderEntry, 131, "Form_Special"),
              ";;;;:80;:81/;;;;:80;:81");
    EXPECT_EQ(Item(pView, 131)->Form_Special, ";;;;:80;:81");
    // The designer gives rows of no group their own id; the Pick's group is set while it is closed.
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Group_ID = '4' WHERE SubMatter_ID = 210");
    ClickItem(pView, 124);
    EXPECT_EQ(Row(F::kOrderEntry, 124, "Form_Special, Run_A_Dialog_Form") + "/" +
                  Row(F::kOrderEntry, 125, "Form_Special, Run_A_Dialog_Form"),
              ";:210|200/;:210|200");
    EXPECT_EQ(Item(pView, 125)->Run_A_Dialog_Form, F::kOrderPick);
}

TEST_F(DesignerButtonLinksTest, AnAddButtonWithoutAPairingGroupNamesNoForm)
{
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Group_ID = '9' WHERE SubMatter_ID = 51");
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Group_ID = '9' WHERE SubMatter_ID = 52");
    CFormingMatterView* pView = Open(F::kOrderEntry);
    ASSERT_NE(pView, nullptr);
    ClickItem(pView, 124);
    EXPECT_EQ(Row(F::kOrderEntry, 124, "Form_Special, Run_A_Dialog_Form"), "|-1");
}

// ---- Moving groups ----

class DesignerGroupTest : public DesignerItemLinksTest
{
protected:
    static constexpr long kForm = 600;
    void SetUp() override
    {
        DesignerItemLinksTest::SetUp();
        AddObject(kForm, "Group_Form", "Group Form", "Dialog");
    }
    void AddBox(long id, LPCTSTR kind, int x1, int y1, int width, int height, LPCTSTR group)
    {
        CString name;
        name.Format("Item_%ld", id);
        AddObject(id, name, name, kind == CString("Label") ? "Label" : "Text");
        AddMemberRow(kForm, id);
        CString set;
        set.Format("Group_ID = '%s'", group);
        model.AddItem(kForm, id, kind, x1, y1, x1 + width, y1 - height, set);
    }
    std::string Place(long id) { return Row(kForm, id, "X1, Y1, X2, Y2"); }
};

TEST_F(DesignerGroupTest, AControlReleaseJoinsNearBoxesAndLinesAColumnUp)
{
    AddBox(601, "EditBox", 100, -100, 200, 36, "601");
    AddBox(602, "EditBox", 109, -300, 200, 36, "602"); // within 10 of 100: joins
    AddBox(603, "EditBox", 110, -500, 200, 36, "603"); // 10 away: stays
    AddBox(604, "Button Save", 105, -700, 80, 30, "604"); // another kind
    CFormingMatterView* pView = Open(kForm, 1);
    ASSERT_NE(pView, nullptr);
    ClickItem(pView, 601, MK_CONTROL);
    EXPECT_EQ(Row(kForm, 602, "Group_ID") + Row(kForm, 603, "Group_ID") + Row(kForm, 604, "Group_ID"), "601603604");
    // A column: the joined box comes to the moved box's left edge.
    EXPECT_EQ(Place(602), "100|-300|300|-336");
    EXPECT_EQ(Place(603), "110|-500|310|-536");
    // Without Control nothing joins.
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET X1 = 95 WHERE SubMatter_ID = 603");
    frame->CloseAllChildren();
    pView = Open(kForm, 1);
    ClickItem(pView, 601);
    EXPECT_EQ(Row(kForm, 603, "Group_ID"), "603");
}

TEST_F(DesignerGroupTest, ARowGroupIsSpacedEvenlyWithItsLabelsAbove)
{
    AddBox(611, "EditBox", 0, -200, 20, 36, "611");
    AddBox(612, "EditBox", 30, -200, 20, 36, "611");
    AddBox(613, "EditBox", 100, -200, 20, 36, "611");
    AddBox(615, "Label", 90, -400, 20, 20, "611");
    AddBox(616, "Label", 5, -400, 20, 20, "611");
    AddBox(617, "Label", 40, -400, 20, 20, "611");
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Align_Text = 2 WHERE SubMatter_ID BETWEEN 615 AND 617");
    CFormingMatterView* pView = Open(kForm, 1);
    ASSERT_NE(pView, nullptr);
    ClickItem(pView, 611, MK_CONTROL);
    frame->CloseAllChildren();
    EXPECT_EQ(Rows("SELECT X1, Y1 FROM FORM_SUBMATTER WHERE FormingMatter_ID = 600 AND SubMatter_ID < 615 ORDER BY "
                   "SubMatter_ID"),
              (std::vector<std::string>{"0|-200", "50|-200", "100|-200"}));
    // Labels in their own order: 616 above the first box, 617 the second, 615 the third.
    EXPECT_EQ(Rows("SELECT SubMatter_ID, X1, Y1, Align_Text FROM FORM_SUBMATTER WHERE SubMatter_ID >= 615 ORDER "
                   "BY X1"),
              (std::vector<std::string>{"616|0|-165|0", "617|50|-165|0", "615|100|-165|0"}));
}

TEST_F(DesignerGroupTest, AColumnGroupFollowsSidewaysAndKeepsItsHeights)
{
    AddBox(621, "EditBox", 200, -100, 150, 36, "621");
    AddBox(622, "EditBox", 200, -200, 150, 36, "621");
    AddBox(625, "Label", 20, -100, 60, 20, "621");
    AddBox(626, "Label", 20, -200, 60, 20, "621");
    CFormingMatterView* pView = Open(kForm, 1);
    ASSERT_NE(pView, nullptr);
    Drag(pView, 621, 40, 25, MK_CONTROL);
    const int x = Item(pView, 621)->X1;
    EXPECT_GT(x, 200);
    frame->CloseAllChildren();
    const std::string left = std::to_string(x), labelRight = std::to_string(x - 15);
    auto at = [this](long id, const char* columns) { return Row(kForm, id, columns); };
    EXPECT_EQ(at(621, "X1, Y1"), left + "|-100") << "back to its height";
    EXPECT_EQ(at(622, "X1, Y1"), left + "|-200");
    EXPECT_EQ(at(625, "X2, Y1, Align_Text"), labelRight + "|-100|2");
    EXPECT_EQ(at(626, "X2, Y1, Align_Text"), labelRight + "|-200|2");
}

TEST_F(DesignerGroupTest, ATieBetweenRowAndColumnMakesARow)
{
    // A and B side by side, C under A.
    AddBox(631, "EditBox", 100, -100, 100, 36, "631");
    AddBox(632, "EditBox", 250, -90, 100, 36, "631");
    AddBox(633, "EditBox", 120, -300, 100, 36, "631");
    CFormingMatterView* pView = Open(kForm, 1);
    ASSERT_NE(pView, nullptr);
    ClickItem(pView, 631, MK_CONTROL);
    // A row: sorted by X1 (100, 120, 250) spread from 100 to 250 and all at A's top.
    EXPECT_EQ(Rows("SELECT X1, Y1 FROM FORM_SUBMATTER WHERE FormingMatter_ID = 600 ORDER BY SubMatter_ID"),
              (std::vector<std::string>{"100|-100", "250|-100", "175|-100"}));
}

TEST_F(DesignerGroupTest, ControlShiftAltSetsTheGroupIdOrSwitchesTheDisplayAllButton)
{
    AddBox(641, "EditBox", 100, -100, 100, 36, "");
    AddBox(642, "EditBox", 100, -200, 100, 36, "");
    AddBox(643, "EditBox", 100, -300, 100, 36, "");
    AddBox(645, "Button Display All", 400, -100, 80, 30, "");
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Condition_Of_Hiding = 'TRUE' WHERE SubMatter_ID = 642");
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Condition_Of_Hiding = '!:645' WHERE SubMatter_ID = 643");
    CFormingMatterView* pView = Open(kForm, 1);
    ASSERT_NE(pView, nullptr);
    DialogScript dialogs;
    dialogs.Add<CNameInputDlg>([](CNameInputDlg& dlg) {
        EXPECT_EQ(dlg.m_strTitle, "Set Its Holizongtal Or Vertical Moving Group ID");
        UserType(IDC_NAME_EDIT, "12");
        UserClick(IDC_NAME_OK);
    });
    ClickItem(pView, 641, MK_CONTROL | MK_SHIFT | AFX_MK_ALT);
    EXPECT_EQ(Row(kForm, 641, "Group_ID"), "12");
    EXPECT_EQ(Item(pView, 641)->Group_ID, "12");
    // The first hidden row decides: always hidden becomes hidden until the button is pressed.
    ClickItem(pView, 645, MK_CONTROL | MK_SHIFT | AFX_MK_ALT);
    EXPECT_EQ(Row(kForm, 642, "Condition_Of_Hiding") + Row(kForm, 643, "Condition_Of_Hiding"), "!:645!:645");
    ClickItem(pView, 645, MK_CONTROL | MK_SHIFT | AFX_MK_ALT);
    EXPECT_EQ(Row(kForm, 642, "Condition_Of_Hiding") + Row(kForm, 643, "Condition_Of_Hiding"), "TRUETRUE");
    EXPECT_EQ(Item(pView, 643)->Condition_Of_Hiding, "TRUE");
}

} // namespace
