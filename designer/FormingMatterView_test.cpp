// The designer window as a user meets it: a new form arrives with its default buttons, the
// window's activation rebuilds its tables, the sketch is drawn, clicks select items, the arrow
// keys nudge the selection and the right button shows the menu of the form kind and phase.

#include "designer/DesignerViewTestSupport_test.h"
#include "designer/DesignerGlobals.h"
#include "designer/FormingMatterView.h"
#include "diagram/GraphicsContainer.h"
#include "model/MatterObject.h"
#include "platform/gdi/DC.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WinThread.h"
#include "common/Globals.h"
#include "common/TextConversions.h"
#include "platform/core/Path.h"
#include "testing/Golden.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"
#include "testing/SqliteQuery.h"
#include "testing/SystemDesignerFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

const char* const kHint = "In the upcoming dialog/form, you can choise a main menu element [Add-Text-Box], "
                          "[Add-Button-Box] \nto add all kinds of Windows-based control items.";

TEST_F(DesignerViewTest, ANewFormGetsTheDefaultButtonsOfItsKind)
{
    struct Case
    {
        LPCTSTR kind;
        int inRow;
        int start;                     // the column's X1 from W where the buttons fit there
        std::vector<std::string> rows; // Item_Type|X2-from-W|Y1|Y2|Line_Number (a row: X1|X2)
    };
    const Case cases[] = {
        {"Dialog Typing Box", 0, -125, {"Button Close|-15|-30|-60|2", "Button Cancel|-15|-95|-100|2"}},
        {"Dialog On Menu", 0, -115,
         {"Button Save|-15|-30|-60|1", "Button Close|-15|-75|-80|2", "Button Cancel|-15|-138|-180|2",
          "Button Load|-15|-200|-225|1", "Button Delete|-15|-245|-270|1",
          "Button Create|-15|-290|-315|1"}},
        {"Dialog Typing Box On Menu", 0, -115,
         {"Button Save|-15|-30|-60|1", "Button Close|-15|-75|-80|2", "Button Cancel|-15|-138|-180|2",
          "Button Load|-15|-200|-225|1", "Button Delete|-15|-245|-270|1",
          "Button Create|-15|-290|-315|1"}},
        {"Form On Menu", 0, -85,
         {"Button Save|-15|-30|-60|1", "Button Cancel|-15|-75|-80|2", "Button Load|-15|-138|-180|1",
          "Button Delete|-15|-200|-225|1", "Button Add|-15|-245|-270|1", "Button Change|-15|-290|-315|1"}},
        // A row of buttons as wide as the column's (125 units), 20 apart, ending 15 units inside
        // the test's window (W = 422), which holds two of them side by side: the third goes in a
        // second row under the first.
        {"Web Form", 1, 0,
         {"Button Save|137|262|-10|-60|1", "Button Submit|282|407|-10|-60|1", "Button Load|137|262|-70|-120|1"}},
        {"Web Page", 0, 0, {}},
    };
    model.OpenDirectories();
    long id = 900;
    for (const Case& c : cases) {
        id += 100; // the buttons take the ids after the form's

        AddObjectRow(id, "New_Form", c.kind);
        DefaultButtonsInRow = c.inRow;
        CFormingMatterView* pView = OpenDesigner(id, 2);
        ASSERT_NE(pView, nullptr) << c.kind;
        EXPECT_EQ(boxes.LastText(), kHint);
        EXPECT_EQ(DefaultButtonsInRow, 0);
        // W is the client width when the form opened (before the scroll bars came): the right
        // edge of every column button lies 15 units inside it.
        int W = 0;
        CString sql;
        sql.Format("SELECT Item_Type, X1, X2, Y1, Y2, Line_Number, Group_ID, SubMatter_ID FROM FORM_SUBMATTER "
                   "WHERE FormingMatter_ID = %ld ORDER BY Tag",
                   id);
        std::vector<std::string> rows;
        std::string group;
        for (const std::string& row : Rows(sql)) {
            char type[64] = {};
            int x1, x2, y1, y2, lines;
            char groupId[32] = {};
            long button = 0;
            ASSERT_EQ(sscanf(row.c_str(), "%63[^|]|%d|%d|%d|%d|%d|%31[^|]|%ld", type, &x1, &x2, &y1, &y2, &lines,
                             groupId, &button),
                      8)
                << row;
            if (!c.inRow) {
                if (!W)
                    W = x2 + 15;
                x1 -= W;
                x2 -= W;
                // The column starts where the kind puts it, or further left where the buttons as
                // the designer lays them out would not end inside the window.
                RECT laidOut{0, 0, 0, 0};
                pView->LayoutItemText(laidOut, "", 16, 1, "Button");
                EXPECT_EQ(x1, std::min(c.start, -15 - (int)(laidOut.right - laidOut.left))) << row;
            }
            rows.push_back(std::string(type) + "|" + (c.inRow ? std::to_string(x1) + "|" : std::string()) +
                           std::to_string(x2) + "|" + std::to_string(y1) + "|" + std::to_string(y2) + "|" +
                           std::to_string(lines));
            if (group.empty())
                group = std::to_string(button);
            EXPECT_EQ(groupId, group) << c.kind;
            // The button is a member of the form, with its node under the form's node.
            CString member;
            member.Format("SELECT COUNT(*) FROM Matter_SubMatter WHERE Matter_ID = %ld AND SubMatter_ID = %ld", id, button);
            EXPECT_EQ(Rows(member), std::vector<std::string>{"1"}) << row;
            CGraphicsObject* pNode = model.ObjectDirectory()->FindNode(IntToText((int)button));
            ASSERT_NE(pNode, nullptr) << row;
        }
        EXPECT_EQ(rows, c.rows) << c.kind;
        CString returns;
        returns.Format("SELECT COUNT(*) FROM Form_And_Transfer WHERE FormingMatter_ID = %ld AND "
                       "Dialog_Return_Variables LIKE ':%%'",
                       id);
        EXPECT_EQ(Rows(returns), std::vector<std::string>{c.rows.empty() ? "0" : "1"}) << c.kind;
    }    // Closing them, each form with a Load button and no filter rule is reminded of it.
    for (int i = 0; i < 4; ++i)
        boxes.Answer(IDOK);
}

TEST_F(DesignerViewTest, ActivationRebuildsTheTablesAndReloadsOnlyOnRequest)
{
    AddObjectRow(90, "", "Text"); // an empty-named object is removed at the next activation
    CFormingMatterView* pView = OpenDesigner(DesignerFixture::kOrderEntry);
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM Matter WHERE Matter_ID = 90"), std::vector<std::string>{"0"});
    EXPECT_EQ(pView->m_nFormTableCount, 1);
    EXPECT_EQ(pView->m_nLastFormTableId, DesignerFixture::kOrders);
    EXPECT_EQ(pView->m_nDatabaseTableCount, 1);
    EXPECT_EQ(pView->m_nFormCount, 3);
    // One form table: the delete button learns its table.
    EXPECT_EQ(Row(100, 123, "Run_A_Dialog_Form"), "50");
    // The drawing scale of the low-English mapping: 96 pixels to 100 units.
    EXPECT_NEAR(theApp.m_dScaleX, 0.96, 0.01);
    EXPECT_NEAR(theApp.m_dScaleY, 0.96, 0.01);

    // Without a request an activation keeps the items and copies a pending column in.
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET ResetData = ':106' WHERE SubMatter_ID = 52");
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET X1 = 77 WHERE SubMatter_ID = 103");
    pView->m_nPendingExpressionMode = -1;
    pView->m_nPendingExpressionItem = 52;
    pView->OnActivateView(FALSE, nullptr, pView);
    EXPECT_EQ(pView->m_nModelVersion, -1);
    pView->OnActivateView(TRUE, pView, nullptr);
    EXPECT_EQ(Item(pView, 52)->ResetData, "Default_Amount:106");
    EXPECT_EQ(Item(pView, 103)->X1, 20);
    // With one the form is read again.
    theApp.m_bDesignerRefresh = 1;
    pView->OnActivateView(TRUE, pView, nullptr);
    EXPECT_EQ(Item(pView, 103)->X1, 77);
    EXPECT_EQ(theApp.m_bDesignerRefresh, 0);
}

TEST_F(DesignerViewTest, AVanishedFormClosesItsWindowWritingNothing)
{
    CFormingMatterView* pView = OpenDesigner(DesignerFixture::kOrderEntry);
    ASSERT_NE(pView, nullptr);
    Item(pView, 103)->X1 = 99;
    pView->GetDocument()->m_bModified = TRUE;
    ExecuteModelSql("DELETE FROM Matter WHERE Matter_ID = 100");
    theApp.m_bDesignerRefresh = 1;
    pView->OnActivateView(TRUE, pView, nullptr);
    AfxPumpPendingMessages();
    EXPECT_EQ(frame->MDIGetActive(), nullptr);
    EXPECT_EQ(Row(100, 103, "X1"), "20");
}

TEST_F(DesignerViewTest, TheSketchDrawsEachKindWithItsShapeGlyphAndFrame)
{
    CFormingMatterView* pView = OpenDesigner(DesignerFixture::kOrderEntry);
    ASSERT_NE(pView, nullptr);
    RealFormViewMode = 0;
    CClientDC dc(pView);
    pView->OnPrepareDC(&dc);
    dc.ClearDisplayList();
    pView->m_bExportMetaFile = TRUE; // every item, whatever the window shows
    pView->PaintItems(&dc);
    EXPECT_GOLDEN(std::string(dc.GetDisplayList().Dump().GetString()), "OrderEntrySketch.txt");
}

TEST_F(DesignerViewTest, TextLayoutGivesWidthsAndHeights)
{
    CFormingMatterView* pView = OpenDesigner(DesignerFixture::kOrderPick, 1);
    ASSERT_NE(pView, nullptr);
    auto width = [&](LPCTSTR text, long chars, long lines, LPCTSTR kind, int* height = nullptr) {
        RECT r{0, 0, 0, 0};
        pView->LayoutItemText(r, text, chars, lines, kind);
        if (height)
            *height = r.top - r.bottom;
        return r.right - r.left;
    };
    const int sixteen = width("", 16, 1, "ComboBox");
    EXPECT_EQ(width("Name:1", 0, 1, "EditBox"), sixteen);
    {
        CClientDC dc(pView);
        pView->OnPrepareDC(&dc);
        if (theApp.m_pDisplayFont[2])
            dc.SelectObject(theApp.m_pDisplayFont[2]);
        EXPECT_EQ(width("ABCDEFGHIJKLMNOPQRSTUVWXY", 0, 1, "EditBoxPassword"),
                  dc.GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYXX").cx);
    }
    EXPECT_EQ(width("Title", 0, 1, "Label"), width("Title", 0, 1, "EditBoxPassword") + 8);
    int h1 = 0, h2 = 0, h16 = 0;
    width("x", 4, 1, "ListBox", &h1);
    width("x", 4, 2, "ListBox", &h2);
    width("x", 4, 16, "ListBox", &h16);
    EXPECT_EQ(h1, 36);
    EXPECT_EQ(h2, 54);
    EXPECT_GT(h16, 54);
}

TEST_F(DesignerViewTest, PagesGrowWithTheItemsAndResetToTheirFirstSize)
{
    CFormingMatterView* pView = OpenDesigner(DesignerFixture::kOrderPick, 1);
    ASSERT_NE(pView, nullptr);
    CSize size;
    pView->ResetPageSize(&size);
    EXPECT_EQ(size, CSize(1000, 1000));
    EXPECT_EQ(pView->GrowPageSize(-5, -2000), CSize(1000, 1000));
    EXPECT_EQ(pView->GrowPageSize(990, -980), CSize(1040, 1030));
    EXPECT_EQ(pView->GrowPageSize(10, -10), CSize(1040, 1030));
}

TEST_F(DesignerViewTest, ClicksSelectTheHeadItemWithinHalfOpenEdges)
{
    CFormingMatterView* pView = OpenDesigner(DesignerFixture::kOrderEntry);
    ASSERT_NE(pView, nullptr);
    RealFormViewMode = 1;
    pView->UpdateWindow(); // the first repaint lays the items out
    const CFormSubMatterObject paid = *Item(pView, DesignerFixture::kPaid);
    // Left and lower edges are inside, right and upper edges outside.
    struct Edge
    {
        int x, y;
        BOOL hit;
    };
    const int midX = (paid.X1 + paid.X2) / 2, midY = (paid.Y1 + paid.Y2) / 2;
    const Edge edges[] = {{paid.X1, midY, TRUE},      {paid.X2 - 1, midY, TRUE}, {paid.X2, midY, FALSE},
                          {midX, paid.Y2, TRUE},      {midX, paid.Y1 - 1, TRUE}, {midX, paid.Y1, FALSE},
                          {paid.X1 - 1, midY, FALSE}};
    for (const Edge& e : edges) {
        POSITION pos = pView->HitTestItem(e.x, e.y);
        const long id = pos ? static_cast<CFormSubMatterObject*>(pView->GetDocument()->m_listItems.GetAt(pos))->SubMatter_ID : -1;
        EXPECT_EQ(id == DesignerFixture::kPaid, e.hit) << e.x << "," << e.y;
    }
    // Clicks: an item; the group box's caption strip only; the hidden password box not at all.
    const CFormSubMatterObject details = *Item(pView, DesignerFixture::kDetails);
    const CFormSubMatterObject secret = *Item(pView, DesignerFixture::kSecret);
    struct Case
    {
        int x, y;
        long selected; // -1: nothing
    };
    const Case cases[] = {
        {midX, midY, DesignerFixture::kPaid},
        {details.X1 + 3, details.Y1 - 3, DesignerFixture::kDetails},
        {details.X1 + 3, (details.Y1 + details.Y2) / 2, -1},
        {secret.X1 + 5, secret.Y1 - 5, -1},
    };
    for (const Case& c : cases) {
        Click(pView, c.x, c.y);
        EXPECT_EQ(theSelectedItem.SubMatter_ID, c.selected) << c.x << "," << c.y;
    }
    // Two overlapping items: the one selected last lies at the head and wins.
    Click(pView, midX, midY);
    CFormSubMatterObject* pUrgent = Item(pView, DesignerFixture::kUrgent);
    pUrgent->X1 = paid.X1;
    pUrgent->Y1 = paid.Y1;
    pUrgent->X2 = paid.X2;
    pUrgent->Y2 = paid.Y2;
    Click(pView, midX, midY);
    EXPECT_EQ(theSelectedItem.SubMatter_ID, DesignerFixture::kPaid);
    EXPECT_EQ(thePreviousSelectedItem.SubMatter_ID, DesignerFixture::kPaid);

    // Outside the Designing and Technical Specification phases a press does nothing.
    Click(pView, details.X1 + 3, details.Y1 - 3);
    theApp.m_nWorkingPhase = 1;
    Click(pView, midX, midY);
    EXPECT_EQ(theSelectedItem.SubMatter_ID, DesignerFixture::kDetails);
}

TEST_F(DesignerViewTest, ArrowKeysNudgeTheSelectedItemInMemoryAndRow)
{
    CFormingMatterView* pView = OpenDesigner(DesignerFixture::kOrderPick, 1);
    ASSERT_NE(pView, nullptr);
    // Up on a box at Y1 100, Y2 80.
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Y1 = 100, Y2 = 80 WHERE SubMatter_ID = 201");
    Item(pView, 201)->Y1 = 100;
    Item(pView, 201)->Y2 = 80;
    theSelectedItem.SubMatter_ID = 201;
    pView->OnMoveItemUp();
    EXPECT_EQ(Row(200, 201, "Y1, Y2"), "102|82");
    EXPECT_EQ(Item(pView, 201)->Y1, 102);
    EXPECT_EQ(Item(pView, 201)->Y2, 82);

    // The keys, through the designer's accelerators: two units each way, item and row alike.
    struct Case
    {
        UINT key;
        int dx, dy;
    };
    const Case cases[] = {{VK_UP, 0, 2}, {VK_RIGHT, 2, 0}, {VK_LEFT, -2, 0}, {VK_DOWN, 0, -2}};
    for (const Case& c : cases) {
        AfxPumpPendingMessages();
        const CFormSubMatterObject before = *Item(pView, 201);
        ::SetFocus(pView->m_hWnd);
        UserKey(c.key);
        const CFormSubMatterObject* pItem = Item(pView, 201);
        EXPECT_EQ(pItem->X1 - before.X1, c.dx) << c.key;
        EXPECT_EQ(pItem->Y1 - before.Y1, c.dy) << c.key;
        EXPECT_EQ(Row(200, 201, "X1, Y1"), std::to_string(pItem->X1) + "|" + std::to_string(pItem->Y1)) << c.key;
    }
    // Nothing selected: nothing moves.
    const std::string row = Row(200, 201, "X1, Y1, X2, Y2");
    theSelectedItem.SubMatter_ID = -1;
    pView->OnMoveItemUp();
    EXPECT_EQ(Row(200, 201, "X1, Y1, X2, Y2"), row);
}

TEST_F(DesignerViewTest, MovingModesToggleAsTheirMenuEntriesSay)
{
    CFormingMatterView* pView = OpenDesigner(DesignerFixture::kOrderPick, 1);
    ASSERT_NE(pView, nullptr);
    struct Case
    {
        int from;
        UINT command;
        int to;
    };
    const Case cases[] = {{0, 1927, 1}, {1, 1927, 0}, {2, 1927, 0}, {2, 1928, 1}, {1, 1928, 0},
                          {0, 1929, 2}, {1, 1930, 3}};
    for (const Case& c : cases) {
        pView->m_nMovingMode = c.from;
        EXPECT_TRUE(UserCommand(c.command)) << c.command;
        EXPECT_EQ(pView->m_nMovingMode, c.to) << c.from << " " << c.command;
    }
}

TEST_F(DesignerViewTest, TheRightButtonShowsTheMenuOfKindPhaseAndPlace)
{
    AddObjectRow(500, "Web_Entry", "Web Form");
    model.AddItem(500, DesignerFixture::kPickName, "EditBox", 20, -20, 220, -56);
    struct Case
    {
        long form;
        int kind;
        int phase;
        int x, y; // form units
        UINT menu;
    };
    const Case cases[] = {
        {200, 1, 2, 400, -250, 23473}, {200, 1, 8, 400, -250, 23482}, {100, 0, 1, 705, -45, 23534},
        {100, 0, 1, 30, -40, 23453},   {100, 0, 32, 30, -40, 23465},  {100, 0, 4, 600, -500, 23458},
        {500, 2, 2, 30, -40, 23489},   {500, 2, 16, 400, -250, 23497}, {200, 1, 0, 30, -40, 0},
    };
    // A menu's entries, pop-ups included, as one text: it tells the resources apart.
    std::function<std::string(HMENU)> signature = [&](HMENU hMenu) {
        std::string text;
        for (int i = 0; i < ::GetMenuItemCount(hMenu); ++i) {
            HMENU hSub = ::GetSubMenu(hMenu, i);
            text += hSub ? "(" + signature(hSub) + ")" : std::to_string(::GetMenuItemID(hMenu, i)) + ",";
        }
        return text;
    };
    UINT shown = 0;
    AfxSetPopupMenuPresenter([&](HMENU hMenu, int, int) {
        for (UINT id : {23473u, 23482u, 23534u, 23453u, 23465u, 23458u, 23489u, 23497u}) {
            HMENU hResource = ::LoadMenu(id);
            const bool same = signature(::GetSubMenu(hResource, 0)) == signature(hMenu);
            ::DestroyMenu(hResource);
            if (same) {
                shown = id;
                break;
            }
        }
        return 0u;
    });
    for (const Case& c : cases) {
        CFormingMatterView* pView = OpenDesigner(c.form, c.kind);
        ASSERT_NE(pView, nullptr);
        theApp.m_nWorkingPhase = c.phase;
        shown = 0;
        Click(pView, c.x, c.y, WM_RBUTTONDOWN);
        EXPECT_EQ(shown, c.menu) << c.form << " phase " << c.phase;
        // In the Technical Specification phase the closing notes the form's initial value.
        if (c.form == 100 && c.phase == 32)
            boxes.Answer(IDOK);
        frame->CloseAllChildren();
    }
}

TEST_F(DesignerViewTest, ARepaintWritesMovedRectanglesAndNoPictureWithoutAScreen)
{
    CFormingMatterView* pView = OpenDesigner(DesignerFixture::kOrderPick, 1);
    ASSERT_NE(pView, nullptr);
    Item(pView, 201)->X1 = 40;
    pView->Invalidate();
    pView->UpdateWindow();
    EXPECT_EQ(Row(200, 201, "X1"), "40");
    EXPECT_TRUE(pView->m_bPictureSaved);
    EXPECT_FALSE(AfxFileExists(theApp.m_strProjectFolder + "/" + "/Window_JPEG_Book/DialogViewJPEGs/Order_Pick_200.jpg"));
}

} // namespace
