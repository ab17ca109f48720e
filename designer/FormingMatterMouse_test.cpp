// The designer's mouse work as a user does it: dragging an item with the followers its moving
// mode chains to it, the release that saves and lets the mouse go, and the status-bar text of the
// item under the pointer.

#include "app/MainFrame.h"
#include "designer/DesignerViewTestSupport_test.h"
#include "model/ModelItem.h"
#include "platform/ui/StatusBar.h"
#include "testing/Golden.h"

#include <functional>
#include <set>

namespace {

// A dialog of its own: A is dragged, B stands on A's lower edge (cluster), C lies far below with
// its left edge 3 units left of A's, D stands beside A (cluster), G and H are a pair apart.
constexpr long kForm = 600, kA = 601, kB = 602, kC = 603, kD = 604, kG = 605, kH = 606;

class DesignerMouseTest : public DesignerViewTest
{
protected:
    void SetUp() override
    {
        DesignerViewTest::SetUp();
        AddObjectRow(kForm, "Drag_Form", "Dialog");
        const struct
        {
            long id;
            int x1, y1;
        } items[] = {{kA, 100, -100}, {kB, 105, -150}, {kC, 97, -600}, {kD, 320, -100}, {kG, 700, -700}, {kH, 710, -765}};
        for (const auto& i : items) {
            CString name;
            name.Format("Item_%ld", i.id);
            AddObjectRow(i.id, name, "Text");
            AddMemberRow(kForm, i.id);
            model.AddItem(kForm, i.id, "EditBox", i.x1, i.y1, i.x1 + 200, i.y1 - 36);
        }
    }
    CFormingMatterView* Open()
    {
        CFormingMatterView* pView = OpenDesigner(kForm, 1);
        if (pView)
            pView->UpdateWindow(); // the first repaint lays the items out
        return pView;
    }
    // Press at an item's middle, the moves of a user's hand, and the release at the last point.
    void Drag(CFormingMatterView* pView, long id, int dxPixels, int dyPixels)
    {
        const CFormSubMatterObject* pItem = Item(pView, id);
        const CPoint press = ClientPoint(pView, (pItem->X1 + pItem->X2) / 2, (pItem->Y1 + pItem->Y2) / 2);
        UserMouse(pView->m_hWnd, WM_LBUTTONDOWN, press);
        UserMouse(pView->m_hWnd, WM_MOUSEMOVE, press + CPoint(1, 1), MK_LBUTTON);
        UserMouse(pView->m_hWnd, WM_MOUSEMOVE, press + CPoint(3, 0), MK_LBUTTON);
        const CPoint end = press + CPoint(dxPixels, dyPixels);
        if (dxPixels || dyPixels)
            UserMouse(pView->m_hWnd, WM_MOUSEMOVE, end, MK_LBUTTON);
        UserMouse(pView->m_hWnd, WM_LBUTTONUP, end);
    }
    std::string X1Y1(long id) { return Row(kForm, id, "X1, Y1"); }
};

TEST_F(DesignerMouseTest, MovingModesDecideWhoFollowsTheDraggedItem)
{
    struct Case
    {
        int mode;
        // Per follower: 0 stays, 1 snapped onto A's left edge and stays, 2 follows A's left edge,
        // 3 moves by A's movement, 4 follows A's upper edge.
        int b, c, d;
    };
    const Case cases[] = {
        {0, 0, 0, 0}, // Independent: only A moves
        {1, 2, 1, 4}, // Crossing Line: B follows A's left edge, D its upper edge, C is snapped but still
        {2, 3, 0, 3}, // Right Block: the cluster right of A
        {3, 3, 0, 3}, // Below Block: the cluster below A (D is level with it)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CFormingMatterView* pView = Open();
        ASSERT_NE(pView, nullptr);
        pView->m_nMovingMode = c.mode;
        // D stands 10 units right of A's right edge as the layout set it.
        CFormSubMatterObject* pD = Item(pView, kD);
        pD->X1 = Item(pView, kA)->X2 + 10;
        pD->X2 = pD->X1 + 200;
        const CFormSubMatterObject a0 = *Item(pView, kA), b0 = *Item(pView, kB), c0 = *Item(pView, kC),
                                   d0 = *Item(pView, kD);
        Drag(pView, kA, 96, -48);
        EXPECT_EQ(::GetCapture(), nullptr);
        const CFormSubMatterObject& a = *Item(pView, kA);
        const int dx = a.X1 - a0.X1, dy = a.Y1 - a0.Y1;
        EXPECT_NEAR(dx, 100, 2);
        EXPECT_NEAR(dy, 50, 2);
        auto expectFollow = [&](long id, const CFormSubMatterObject& before, int how) {
            const CFormSubMatterObject& now = *Item(pView, id);
            const int x = how == 1 ? a0.X1 : how == 2 ? a.X1 : how == 3 ? before.X1 + dx : before.X1;
            const int y = how == 3 || how == 4 ? before.Y1 + dy : before.Y1;
            EXPECT_EQ(now.X1, x) << id;
            EXPECT_EQ(now.Y1, y) << id;
            // The release saved what moved.
            if (how != 1) {
                EXPECT_EQ(X1Y1(id), std::to_string(x) + "|" + std::to_string(y)) << id;
            }
        };
        expectFollow(kB, b0, c.b);
        expectFollow(kC, c0, c.c);
        expectFollow(kD, d0, c.d);
        EXPECT_EQ(X1Y1(kA), std::to_string(a.X1) + "|" + std::to_string(a.Y1));
        EXPECT_TRUE(pView->m_listMoveX.IsEmpty() && pView->m_listMoveBlock.IsEmpty() && pView->m_listCluster.IsEmpty());
        // Closed and opened again, the form shows A where the drag left it.
        const int x1 = a.X1, y1 = a.Y1;
        frame->CloseAllChildren();
        pView = Open();
        ASSERT_NE(pView, nullptr);
        EXPECT_EQ(Item(pView, kA)->X1, x1);
        EXPECT_EQ(Item(pView, kA)->Y1, y1);
        frame->CloseAllChildren();
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET X1 = 100, Y1 = -100 WHERE SubMatter_ID = 601");
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET X1 = 105, Y1 = -150 WHERE SubMatter_ID = 602");
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET X1 = 97, Y1 = -600 WHERE SubMatter_ID = 603");
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET X1 = 320, Y1 = -100 WHERE SubMatter_ID = 604");
    }
}

TEST_F(DesignerMouseTest, AClusterChainsItemsWithinTwentyNineUnits)
{
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    for (int gap : {29, 30}) {
        CFormSubMatterObject* pG = Item(pView, kG);
        CFormSubMatterObject* pH = Item(pView, kH);
        pH->Y1 = pG->Y2 - gap;
        pH->Y2 = pH->Y1 - 36;
        const CPoint press = ClientPoint(pView, pG->X1 + 10, pG->Y1 - 10);
        UserMouse(pView->m_hWnd, WM_LBUTTONDOWN, press);
        std::set<long> cluster;
        for (POSITION pos = pView->m_listCluster.GetHeadPosition(); pos;)
            cluster.insert(static_cast<CModelItem*>(pView->m_listCluster.GetNext(pos))->m_nID);
        EXPECT_EQ(cluster.count(Item(pView, kH)->FormSubMatter_Tag), gap == 29 ? 1u : 0u) << gap;
        EXPECT_EQ(cluster.count(Item(pView, kA)->FormSubMatter_Tag), 0u);
        UserMouse(pView->m_hWnd, WM_LBUTTONUP, press);
    }
}

TEST_F(DesignerMouseTest, SmallMovesStartNoDragAndAReleaseWithoutOneSavesNothing)
{
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    const CFormSubMatterObject a0 = *Item(pView, kA);
    // Within one pixel of the press nothing starts; the first move beyond only clears the skip.
    const CPoint press = ClientPoint(pView, a0.X1 + 20, a0.Y1 - 10);
    UserMouse(pView->m_hWnd, WM_LBUTTONDOWN, press);
    UserMouse(pView->m_hWnd, WM_MOUSEMOVE, press + CPoint(1, -1), MK_LBUTTON);
    EXPECT_TRUE(pView->m_bSkipNextMove);
    UserMouse(pView->m_hWnd, WM_MOUSEMOVE, press + CPoint(30, 0), MK_LBUTTON);
    EXPECT_FALSE(pView->m_bSkipNextMove);
    EXPECT_FALSE(pView->m_bMoved);
    EXPECT_EQ(Item(pView, kA)->X1, a0.X1);
    Item(pView, kA)->Styles = "changed"; // a change in memory that only a save would write
    UserMouse(pView->m_hWnd, WM_LBUTTONUP, press + CPoint(30, 0));
    EXPECT_FALSE(pView->GetDocument()->m_bModified);
    EXPECT_EQ(Row(kForm, kA, "Styles"), "");
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_FALSE(pView->m_bDragging);
}

TEST_F(DesignerMouseTest, TheDynamicTestEndsOnItsQuestionAndLeavesNoCapture)
{
    SavedValue<int> test{DynamicButtonTestMode};
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    const char* question =
        "Do you want to end a dynamic test button operation ? Whether or not the end, close the form undisturbed.";
    for (int answer : {IDNO, IDYES}) {
        DynamicButtonTestMode = 1;
        boxes.Answer(answer);
        Click(pView, 600, -300); // empty space
        EXPECT_EQ(boxes.LastText(), CString(question));
        EXPECT_EQ(DynamicButtonTestMode, answer == IDYES ? 0 : 1);
        EXPECT_EQ(::GetCapture(), nullptr);
    }
    // A release on an item during the test asks nothing and still lets the mouse go.
    DynamicButtonTestMode = 1;
    Click(pView, 150, -110);
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(DynamicButtonTestMode, 1);
}

TEST_F(DesignerMouseTest, TheStatusBarDescribesTheItemUnderThePointer)
{
    // A process that uses the process of item A as a sub-process.
    ExecuteModelSql("INSERT INTO PROCESS (Process_ID, Name) VALUES (70, '601::Item_601;')");
    ExecuteModelSql("INSERT INTO PROCESS (Process_ID, Name) VALUES (71, 'Check_Order')");
    ExecuteModelSql("INSERT INTO PROCESS_SUBPROCESS (Process_ID, Sub_ID) VALUES (71, 70)");
    CFormingMatterView* pView = Open();
    ASSERT_NE(pView, nullptr);
    std::string lines;
    auto hover = [&](const char* what, int x, int y) {
        const CPoint at = ClientPoint(pView, x, y);
        UserMouse(pView->m_hWnd, WM_MOUSEMOVE, at);
        lines += std::string(what) + ": [" + theStatusBar.GetPaneText(0).GetString() + "] [" +
                 theStatusBar.GetPaneText(2).GetString() + "]\n";
    };
    CFormSubMatterObject* pA = Item(pView, kA);
    const int ax = pA->X1 + 10, ay = pA->Y1 - 10;
    struct Case
    {
        const char* what;
        std::function<void(CFormSubMatterObject&)> set;
    };
    const Case cases[] = {
        {"plain", [](CFormSubMatterObject&) {}},
        {"table", [](CFormSubMatterObject& i) { i.Database_TableID = 50; }},
        {"owner table", [](CFormSubMatterObject& i) { i.m_bFromDatabaseTable = TRUE, i.Owner_Matter_ID = 50; }},
        {"web data", [](CFormSubMatterObject& i) { i.Web_SubMatter_ID = 9; }},
        {"equal to", [](CFormSubMatterObject& i) { i.Equal_To_Data = 603; }},
        {"equal to none", [](CFormSubMatterObject& i) { i.Equal_To_Data = 0; }},
        {"phalanx", [](CFormSubMatterObject& i) { i.Wide_No = 3, i.High_No = 2; }},
        {"hiding unable used reset",
         [](CFormSubMatterObject& i) {
             i.Condition_Of_Hiding = "Paid:103";
             i.Condition_Of_Unable = "TRUE";
             i.Button_Used_By = "Clerk:7";
             i.ResetData = "0";
         }},
        {"open dialog", [](CFormSubMatterObject& i) { i.Item_Type = "Button Transfer Out", i.Run_A_Dialog_Form = 200; }},
        {"select table", [](CFormSubMatterObject& i) { i.Item_Type = "Button Select All", i.Run_A_Dialog_Form = 50; }},
        {"delete table", [](CFormSubMatterObject& i) { i.Item_Type = "Button Delete", i.Run_A_Dialog_Form = 50; }},
        {"run process", [](CFormSubMatterObject& i) { i.Item_Type = "Button Run", i.Run_Process_Form_Dialog = "Check:71"; }},
        {"used in a process", [](CFormSubMatterObject& i) { i.Name = "Item_601"; }},
        {"filter", [](CFormSubMatterObject& i) { i.Filter_Rule = "[Item_601] = 1"; }},
    };
    const CFormSubMatterObject original = *pA;
    for (const Case& c : cases) {
        *pA = original;
        pA->Name = "Other";
        c.set(*pA);
        hover(c.what, ax, ay);
        hover("beside", ax + 300, ay); // onto D, so that the next case is a move again
    }
    *pA = original;
    // The form's own text: loaded through an Equal-To item or all data; key fields in both.
    Item(pView, kB)->Data_Type = "Database Key";
    Item(pView, kC)->Data_Type = "Database Auto Key";
    hover("form", 600, -300);
    Item(pView, kD)->Equal_To_Data = 601;
    ExecuteModelSql("INSERT INTO Form_And_Transfer (FormingMatter_ID, RowCharNo, Line_Number) VALUES (600, 4, 3)");
    hover("form with equal-to and phalanx", 600, -320);
    // The phase texts, by the highest bit.
    for (int phase : {32, 16, 8, 4, 2, 1}) {
        theApp.m_nWorkingPhase = phase;
        hover(std::to_string(phase).c_str(), 600, -300 - phase);
    }
    EXPECT_GOLDEN(lines, "HoverTexts.txt");
}

} // namespace
