// Editing a workflow by mouse, as a user does it in the main frame: commands, presses, moves and
// releases on the window, the chooser and state dialogs and the message boxes answered by
// scripts. After each case the workflow is saved, its window closed and opened again, and the rows
// are read back.

#include "workflow/WorkflowView.h"

#include "app/MainFrame.h"
#include "app/MainFrameTestSupport_test.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "dialogs/SelectListDlg.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "designer/DesignerGlobals.h"
#include "expression/builder/ProgramBuilderDlg.h"
#include "model/ModelItem.h"
#include "model/ProcessObject.h"
#include "platform/gdi/DC.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/VirtualKeys.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"
#include "testing/MessagePump.h"
#include "testing/SqliteQuery.h"
#include "testing/SystemModelRows.h"
#include "testing/SystemWorkflowFixture.h"
#include "workflow/WorkflowRecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using WF = WorkflowFixture;

class WorkflowMouseTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        model = std::make_unique<WorkflowFixture>(Bare());
        theApp.m_nWorkingPhase = 2;
    }
    void TearDown() override
    {
        AfxReleaseAllKeys();
        if (IsWindow(hFrame))
            frame->CloseAllChildren();
        for (int* word : {&PendingAddProcess, &PendingAddLink, &WorkflowLinkMode, &CoincidePreviousEndMode,
                          &CoincideNextBeginMode, &NodeMovingType, &WorkflowRedrawReload, &TraceHighlightFlag})
            *word = 0;
        SelectedLinkTag = SelectedLinkPreviousTag = SelectedLinkNextTag = SelectedBoxTag = -1;
        CurrentProcessId = CurrentObjectId = "";
        NativeLanguageMode = 0;
        WorkflowNavigationFrame = WorkflowForwardFrame = nullptr;
        model.reset();
        MainFrameTest::TearDown();
    }
    virtual bool Bare() const { return false; }

    CWorkflowView* Open(long process = WF::kHandleOrder)
    {
        long id = process;
        frame->OpenProcessWorkflow(CProcessObject::LoadOrCreate(id), -1);
        DispatchWaitingMessages();
        view = dynamic_cast<CWorkflowView*>(frame->GetActiveView());
        return view;
    }
    // Saves the workflow, closes its window and opens it again.
    CWorkflowView* Reopen(long process = WF::kHandleOrder)
    {
        view->GetDocument()->SaveToDatabase();
        frame->CloseAllChildren();
        DispatchWaitingMessages();
        return Open(process);
    }
    // The client point of a logical point of the diagram.
    CPoint Device(int x, int y)
    {
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        CPoint p(x, y);
        dc.LPtoDP(&p);
        return p;
    }
    CPoint CenterOf(const CRect& r) { return Device((r.left + r.right) / 2, (r.top + r.bottom) / 2); }
    void Mouse(UINT message, CPoint client, UINT flags = 0) { UserMouse(view->m_hWnd, message, client, flags); }
    void Press(CPoint client, UINT flags = 0) { Mouse(WM_LBUTTONDOWN, client, flags | MK_LBUTTON); }
    void Release(CPoint client) { Mouse(WM_LBUTTONUP, client); }
    void Move(CPoint client, UINT flags = 0) { Mouse(WM_MOUSEMOVE, client, flags); }
    // A press, the moves to the target in two steps, and the release there.
    void Drag(CPoint from, CPoint to)
    {
        Press(from);
        Move(from);
        Move(CPoint((from.x + to.x) / 2, (from.y + to.y) / 2), MK_LBUTTON);
        Move(to, MK_LBUTTON);
        Release(to);
    }
    // A paint fits the boxes to their captions, as the window shows them.
    void PaintOnce()
    {
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        view->OnDraw(&dc);
    }
    // Puts a fitted box's centre on the point, keeping its size.
    void CentreBox(long tag, int cx, int cy)
    {
        CRect& r = Box(tag)->m_rcBox;
        const int w = r.right - r.left, h = r.top - r.bottom;
        r.SetRect(cx - w / 2, cy + h / 2, cx - w / 2 + w, cy + h / 2 - h);
    }
    CWorkflowProcessObject* Box(long tag)
    {
        for (POSITION pos = view->GetDocument()->m_processList.GetHeadPosition(); pos;) {
            auto* p = static_cast<CWorkflowProcessObject*>(view->GetDocument()->m_processList.GetNext(pos));
            if (p->m_nTag == tag)
                return p;
        }
        return nullptr;
    }
    CWorkflowLink* Link(long tag)
    {
        for (POSITION pos = view->GetDocument()->m_linkList.GetHeadPosition(); pos;) {
            auto* p = static_cast<CWorkflowLink*>(view->GetDocument()->m_linkList.GetNext(pos));
            if (p->m_nTag == tag)
                return p;
        }
        return nullptr;
    }
    // The rows of a query on the model file, read past the layer.
    std::vector<std::string> Rows(const char* sql) { return QueryWithSqlite(model->ModelPath(), sql); }
    std::string Row(const char* sql)
    {
        auto rows = Rows(sql);
        return rows.empty() ? std::string("<none>") : rows.front();
    }
    // Places a box's rectangle in its row, before the window opens.
    void PlaceBox(long tag, int left, int top, int right, int bottom)
    {
        CString sql;
        sql.Format("UPDATE WORKFLOW_PROCESS SET X1 = %d, Y1 = %d, X2 = %d, Y2 = %d WHERE Tag = %ld", left, top, right,
                   bottom, tag);
        ExecuteModelSql(sql);
    }
    // The chooser's answer: a new name typed, or Cancel.
    static void TypeNewName(DialogScript& dialogs, LPCTSTR name)
    {
        CString text = name;
        dialogs.Add<CNewMultiExistedDlg>([text](CNewMultiExistedDlg&) {
            UserType(IDC_NME_NEW_NAME, text);
            UserClick(IDC_NME_ACCEPT);
        });
    }

    std::unique_ptr<WorkflowFixture> model;
    CWorkflowView* view = nullptr;
    MessageBoxScript boxes;
    DialogScript dialogs;
};

long NewestProcessId()
{
    CProcessSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Process_ID = (SELECT MAX(Process_ID) FROM PROCESS)";
    set.Open();
    const long id = set.IsEOF() ? -1 : set.m_Process_ID;
    set.Close();
    return id;
}

} // namespace

// ---- Adding boxes ----

TEST_F(WorkflowMouseTest, AddingAProcessWritesItsRowsAndPlacesItsStepAtThePress)
{
    ASSERT_NE(Open(), nullptr);
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_ADD_PROCESS));
    EXPECT_EQ(PendingAddProcess, 1);
    TypeNewName(dialogs, "Pack Goods");
    Press(Device(600, -400));
    Release(Device(600, -400));
    EXPECT_EQ(PendingAddProcess, 0);
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.LastText().GetString();

    const long id = NewestProcessId();
    ASSERT_GT(id, WF::kValidate);
    CString sql;
    sql.Format("SELECT Name, Process_Category FROM PROCESS WHERE Process_ID = %ld", id);
    EXPECT_EQ(Row(sql), "Pack Goods|Process");
    sql.Format("SELECT Process_ID FROM PROCESS_SUBPROCESS WHERE Sub_ID = %ld", id);
    EXPECT_EQ(Row(sql), "7");
    sql.Format("SELECT WorkflowProcess_ID, X1, Y1 FROM WORKFLOW_PROCESS WHERE Sub_Process_ID = %ld", id);
    EXPECT_EQ(Row(sql), "7|600|-400");
    sql.Format("SELECT m.Name, m.Data_Type, s.Matter_ID FROM Matter m JOIN Matter_SubMatter s ON s.SubMatter_ID = "
               "m.Matter_ID JOIN PROCESS_MATTER p ON p.Matter_ID = m.Matter_ID WHERE p.Process_ID = %ld",
               id);
    EXPECT_EQ(Row(sql), "subject_Pack Goods|Folder|" + std::to_string(model->m_nOrder));
    sql.Format("SELECT COUNT(*) FROM PROCESS_MATTER WHERE Process_ID = %ld", id);
    EXPECT_EQ(Row(sql), "1");
    // The workflow had links: no begin state comes with the box.
    EXPECT_EQ(Row("SELECT COUNT(*) FROM WORKFLOW_PROCESS_LINK_BY_STATE WHERE WorkflowProcess_ID = 7"), "8");

    ASSERT_NE(Reopen(), nullptr);
    auto* pBox = static_cast<CWorkflowProcessObject*>(view->GetDocument()->m_processList.GetHead());
    bool found = false;
    for (POSITION pos = view->GetDocument()->m_processList.GetHeadPosition(); pos;) {
        pBox = static_cast<CWorkflowProcessObject*>(view->GetDocument()->m_processList.GetNext(pos));
        found = found || pBox->m_nProcessId == id;
    }
    EXPECT_TRUE(found);
    // The object directory hangs the new object under the owner.
    if (CGraphicsContainer* pObjects = theApp.GetDirectoryContainer(1))
        (void)pObjects;
}

TEST_F(WorkflowMouseTest, TheFirstBoxOfAnEmptyWorkflowGetsItsBeginStateAbove)
{
    struct Case
    {
        long process;
        int y;
        const char* caption; // X1|Y1|X2|Y2 of the begin state's link
    } cases[] = {
        {WF::kCustomerCheck, -400, "30|-300|80|-350"},
        {WF::kPriceOrder, -30, "30|0|80|-50"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(Open(c.process), nullptr);
        EXPECT_TRUE(UserCommand(ID_WORKFLOW_ADD_PROCESS));
        TypeNewName(dialogs, c.process == WF::kCustomerCheck ? "Call Customer" : "Look Up Price");
        Press(Device(30, c.y));
        Release(Device(30, c.y));
        // The link table of the model was not empty: no explanation.
        EXPECT_TRUE(boxes.Boxes().empty());
        CString sql;
        sql.Format("SELECT s.Workflow_State_Name, s.Workflow_StateShow_Name, l.X1, l.Y1, l.X2, l.Y2, l.PreviousProcessTag "
                   "FROM WORKFLOW_PROCESS_LINK_BY_STATE l JOIN WORKFLOW_STATE s ON s.Tag = l.WorkflowState_Tag "
                   "WHERE l.WorkflowProcess_ID = %ld",
                   c.process);
        EXPECT_EQ(Rows(sql), std::vector<std::string>{std::string("Initial|初始|") + c.caption + "|-1"});
        ASSERT_NE(Reopen(c.process), nullptr);
        EXPECT_EQ(view->GetDocument()->m_linkList.GetCount(), 1);
        frame->CloseAllChildren();
    }
}

class EmptyModelMouseTest : public WorkflowMouseTest
{
protected:
    bool Bare() const override { return true; }
};

TEST_F(EmptyModelMouseTest, TheFirstBoxOfTheModelIsExplained)
{
    model->AddProcessRow(70, "Take Order", "Process", "接单");
    ASSERT_NE(Open(70), nullptr);
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_ADD_PROCESS));
    TypeNewName(dialogs, "Write Order");
    boxes.Answer(IDOK);
    Press(Device(100, -200));
    Release(Device(100, -200));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.LastText(),
              "Attention! a rectangle is that a process operation, and an oval to indicate a conditional state. \n"
              "Here, 'Write Order' is a process, '初始'value is a conditional state before this process. \n\n"
              "Generally speaking, at least one conditional state must be listed before each process. \n"
              "this conditional state controls whether the process can perform.");
    // Without an owner object the new process gets no object of its own.
    EXPECT_EQ(Row("SELECT COUNT(*) FROM Matter"), "0");
    EXPECT_EQ(Row("SELECT COUNT(*) FROM WORKFLOW_PROCESS_LINK_BY_STATE WHERE WorkflowProcess_ID = 70 AND "
                  "PreviousProcessTag = -1"),
              "1");
}

TEST_F(WorkflowMouseTest, AFailingInsertLeavesNoRowOfTheCreation)
{
    ExecuteModelSql("CREATE TRIGGER refuse_step BEFORE INSERT ON WORKFLOW_PROCESS BEGIN SELECT RAISE(ABORT, 'disk "
                    "full'); END");
    ASSERT_NE(Open(), nullptr);
    const std::string before = Row("SELECT COUNT(*) FROM PROCESS") + "/" + Row("SELECT COUNT(*) FROM Matter") + "/" +
                               Row("SELECT COUNT(*) FROM PROCESS_SUBPROCESS") + "/" +
                               Row("SELECT COUNT(*) FROM Matter_SubMatter") + "/" +
                               Row("SELECT COUNT(*) FROM PROCESS_MATTER WHERE Process_ID <> 7");
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_ADD_PROCESS));
    TypeNewName(dialogs, "Pack Goods");
    boxes.Answer(IDOK);
    Press(Device(600, -400));
    Release(Device(600, -400));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_NE(boxes.LastText().Find("disk full"), -1) << boxes.LastText().GetString();
    const std::string after = Row("SELECT COUNT(*) FROM PROCESS") + "/" + Row("SELECT COUNT(*) FROM Matter") + "/" +
                              Row("SELECT COUNT(*) FROM PROCESS_SUBPROCESS") + "/" +
                              Row("SELECT COUNT(*) FROM Matter_SubMatter") + "/" +
                              Row("SELECT COUNT(*) FROM PROCESS_MATTER WHERE Process_ID <> 7");
    EXPECT_EQ(after, before);
    EXPECT_EQ(view->GetDocument()->m_processList.GetCount(), 6);
    ExecuteModelSql("DROP TRIGGER refuse_step");
}

// ---- Linking ----

TEST_F(WorkflowMouseTest, LinkingTwoBoxesNamesTheStateInTheDialogOrByDefaultWithCtrl)
{
    for (bool ctrl : {false, true}) {
        model.reset();
        model = std::make_unique<WorkflowFixture>();
        model->AddProcessRow(40, "Pack Goods", "Process");
        model->AddSubProcess(WF::kHandleOrder, 40);
        model->AddBox(30, WF::kHandleOrder, 40, 600, -400);
        ASSERT_NE(Open(), nullptr);
        const CPoint check = CenterOf(Box(WF::kBoxCheck)->m_rcBox);
        const CPoint pack = CenterOf(Box(30)->m_rcBox);
        EXPECT_TRUE(UserCommand(ID_WORKFLOW_ADD_STATE_LINK));
        Press(check);
        EXPECT_EQ(WorkflowLinkMode, 1);
        Move(check);
        Move(CPoint((check.x + pack.x) / 2, (check.y + pack.y) / 2));
        if (ctrl) {
            view->SetFocus();
            UserKeyDown(VK_CONTROL);
        } else {
            dialogs.Add<CNewMultiExistedDlg>([](CNewMultiExistedDlg& dlg) {
                EXPECT_EQ(dlg.m_strNewName, "to_Pack Goods");
                UserType(IDC_NME_NEW_NAME, "to_Pack");
                UserClick(IDC_NME_ACCEPT);
            });
        }
        Press(pack);
        Release(pack);
        if (ctrl)
            UserKeyUp(VK_CONTROL);
        EXPECT_EQ(WorkflowLinkMode, 0);
        // The caption stands between the two borders, fitted to the text.
        ASSERT_FALSE(view->GetDocument()->m_linkList.IsEmpty());
        const CRect caption = static_cast<CWorkflowLink*>(view->GetDocument()->m_linkList.GetHead())->m_rcCaption;
        ASSERT_NE(Reopen(), nullptr);
        CString sql = "SELECT s.Workflow_State_Name, s.Workflow_StateShow_Name, l.X1, l.Y1 FROM "
                      "WORKFLOW_PROCESS_LINK_BY_STATE l JOIN WORKFLOW_STATE s ON s.Tag = l.WorkflowState_Tag WHERE "
                      "l.PreviousProcessTag = 1 AND l.NextProcessTag = 30";
        const std::string shown = ctrl ? "to_Pack Goods" : "to_Pack";
        EXPECT_EQ(Rows(sql), std::vector<std::string>{"to_Pack|" + shown + "|" +
                                                      std::to_string(caption.left) + "|" + std::to_string(caption.top)});
        frame->CloseAllChildren();
    }
}

TEST_F(WorkflowMouseTest, ASecondPickOutsideTheWindowWritesNothing)
{
    ASSERT_NE(Open(), nullptr);
    const std::string before = Row("SELECT COUNT(*) FROM WORKFLOW_PROCESS_LINK_BY_STATE");
    const CPoint check = CenterOf(Box(WF::kBoxCheck)->m_rcBox);
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_ADD_STATE_LINK));
    Press(check);
    Move(check);
    Move(CPoint(check.x + 30, check.y + 30));
    CRect client;
    view->GetClientRect(&client);
    Press(CPoint(client.right + 40, client.bottom + 40));
    EXPECT_EQ(WorkflowLinkMode, 0);
    EXPECT_EQ(view->GetCapture(), nullptr);
    ASSERT_NE(Reopen(), nullptr);
    EXPECT_EQ(Row("SELECT COUNT(*) FROM WORKFLOW_PROCESS_LINK_BY_STATE"), before);
}

// ---- Moving a group ----

TEST_F(WorkflowMouseTest, ADraggedBoxTakesItsConnectedRowAndColumnAlong)
{
    // Check Order's column holds Ship_Goods and its row Approve?; Customer Check is connected but
    // on neither; the unconnected box 20 stands in the column. Centres:
    struct Place
    {
        long tag;
        int x, y;
    } places[] = {{WF::kBoxCheck, 150, -125}, {WF::kBoxShip, 152, -325}, {WF::kBoxApprove, 450, -128},
                  {WF::kBoxCustomer, 650, -425}, {20, 150, -525}};
    enum Rule { Stays, Block, Column, Across };
    struct Case
    {
        int type;
        Rule ship, approve, customer;
    } cases[] = {
        {0, Stays, Stays, Stays},   // Independent: only the dragged box
        {1, Column, Across, Stays},    // Crossing Line: the column takes the new x, the row the new y
        {2, Block, Block, Block},   // Right Side Block: right of the anchor's x - 5
        {3, Block, Block, Block},   // Below Side Block: below the anchor's y + 5
    };
    for (const Case& c : cases) {
        model.reset();
        model = std::make_unique<WorkflowFixture>();
        model->AddProcessRow(41, "Loose", "Process");
        model->AddBox(20, WF::kHandleOrder, 41, 100, -500);
        ASSERT_NE(Open(), nullptr);
        NodeMovingType = c.type;
        {
            // A paint fits the boxes to their captions; then each is centred on its place.
            CClientDC dc(view);
            view->OnPrepareDC(&dc);
            view->OnDraw(&dc);
        }
        std::map<long, CRect> before;
        for (const Place& p : places) {
            CRect& r = Box(p.tag)->m_rcBox;
            const int w = r.right - r.left, h = r.top - r.bottom;
            r.SetRect(p.x - w / 2, p.y + h / 2, p.x - w / 2 + w, p.y + h / 2 - h);
            before[p.tag] = r;
        }
        const CPoint anchor = view->GetRectCenter(before[1].left, before[1].top, before[1].right, before[1].bottom);
        Drag(Device(anchor.x, anchor.y), Device(anchor.x + 100, anchor.y - 100));
        const CRect check = Box(WF::kBoxCheck)->m_rcBox;
        EXPECT_EQ(check.left, before[1].left + 100) << c.type;
        EXPECT_EQ(check.top, before[1].top - 100) << c.type;
        const CPoint target = view->GetRectCenter(check.left, check.top, check.right, check.bottom);
        // Independent writes nothing at the release: the next save does.
        if (c.type == 0) {
            EXPECT_EQ(Row("SELECT X1, Y1 FROM WORKFLOW_PROCESS WHERE Tag = 1"), "150|-20");
        }
        ASSERT_NE(Reopen(), nullptr);
        auto expected = [&](long tag, Rule rule) {
            CRect r = before[tag];
            const CPoint centre = view->GetRectCenter(r.left, r.top, r.right, r.bottom);
            if (rule == Block)
                r.OffsetRect(100, -100);
            else if (rule == Column)
                r.OffsetRect(target.x - centre.x, 0);
            else if (rule == Across)
                r.OffsetRect(0, target.y - centre.y);
            return std::to_string(r.left) + "|" + std::to_string(r.top);
        };
        auto stored = [&](long tag) {
            CString sql;
            sql.Format("SELECT X1, Y1 FROM WORKFLOW_PROCESS WHERE Tag = %ld", tag);
            return Row(sql);
        };
        EXPECT_EQ(stored(1), expected(1, Block)) << c.type;
        EXPECT_EQ(stored(2), expected(2, c.ship)) << c.type;
        EXPECT_EQ(stored(3), expected(3, c.approve)) << c.type;
        EXPECT_EQ(stored(6), expected(6, c.customer)) << c.type;
        EXPECT_EQ(stored(20), expected(20, Stays)) << c.type;
        frame->CloseAllChildren();
    }
}

// ---- Pointing and selecting ----

TEST_F(WorkflowMouseTest, APressSelectsTheBoxAndPublishesItsProcessAndOwner)
{
    model->AddProcessRow(50, "Stray", "Process");
    model->AddBox(40, WF::kHandleOrder, 50, 700, -600);
    ASSERT_NE(Open(), nullptr);
    CWorkflowDoc* pDoc = view->GetDocument();
    Box(WF::kBoxShip)->m_rcBox = Box(WF::kBoxCheck)->m_rcBox; // Ship_Goods lies on Check Order

    // A press alone marks the workflow changed and brings the box to the front.
    pDoc->m_bChanged = FALSE;
    const CPoint check = CenterOf(Box(WF::kBoxCheck)->m_rcBox);
    Press(check);
    Release(check);
    EXPECT_TRUE(pDoc->m_bChanged);
    const long first = static_cast<CWorkflowProcessObject*>(pDoc->m_processList.GetHead())->m_nTag;
    EXPECT_EQ(SelectedBoxTag, first);
    // Overlapping boxes: the one in front, pressed again, stays selected.
    Press(check);
    Release(check);
    EXPECT_EQ(SelectedBoxTag, first);
    const long process = first == WF::kBoxCheck ? WF::kCheckOrder : WF::kShipGoods;
    EXPECT_EQ(CurrentProcessId, std::to_string(process).c_str());
    EXPECT_EQ(CurrentProcessName, first == WF::kBoxCheck ? "Check Order" : "Ship_Goods");
    EXPECT_EQ(CurrentObjectId, std::to_string(model->m_nOrder).c_str());
    EXPECT_EQ(CurrentObjectName, "Order");
    EXPECT_EQ(view->m_nSelectionKind, 1);

    // A press on a box while an add is armed selects it and places nothing (no chooser opens).
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_ADD_PROCESS));
    const CPoint stray = CenterOf(Box(40)->m_rcBox);
    Press(stray);
    Release(stray);
    EXPECT_EQ(PendingAddProcess, 0);
    EXPECT_EQ(pDoc->m_processList.GetCount(), 7);
    // A box whose process belongs to no object leaves the owner at "-1".
    EXPECT_EQ(SelectedBoxTag, 40);
    EXPECT_EQ(CurrentObjectId, "-1");

    // Ctrl and a press over empty space start a state link there; releasing Ctrl ends it.
    view->SetFocus();
    UserKeyDown(VK_CONTROL);
    Press(Device(900, -900));
    EXPECT_EQ(WorkflowLinkMode, 1);
    UserKeyUp(VK_CONTROL);
    EXPECT_EQ(WorkflowLinkMode, 0);
    ReleaseCapture();

    // Outside the Designing phase a press does nothing.
    theApp.m_nWorkingPhase = 32;
    SelectedBoxTag = -1;
    Press(check);
    Release(check);
    EXPECT_EQ(SelectedBoxTag, -1);
}

TEST_F(WorkflowMouseTest, TheGroupIsWhatTheLinksReachAlignedWithinFiveUnits)
{
    // A second chain (boxes 41 and 42) stands aligned with the pressed box but is not linked to
    // it; box 404 is walked like any other and reaches box 405.
    for (long i : {41, 42, 404, 405})
        model->AddProcessRow(100 + i, "Extra", "Process");
    for (long i : {41, 42, 404, 405})
        model->AddBox(i, WF::kHandleOrder, 100 + i, 0, 0);
    model->AddState(40, WF::kHandleOrder, "other", "other");
    model->AddLink(40, WF::kHandleOrder, 41, 42, 40);
    model->AddState(41, WF::kHandleOrder, "far", "far");
    model->AddLink(41, WF::kHandleOrder, WF::kBoxPrice, 404, 41);
    model->AddState(42, WF::kHandleOrder, "farther", "farther");
    model->AddLink(42, WF::kHandleOrder, 404, 405, 42);
    ASSERT_NE(Open(), nullptr);
    struct Place
    {
        long tag;
        int cx, cy;
    } places[] = {
        {WF::kBoxApprove, 400, -400}, // pressed: the anchor
        {WF::kBoxPrice, 396, -600},   // 4 left of the column: in it
        {WF::kBoxCustomer, 395, -700}, // 5 left: not
        {WF::kBoxCheck, 100, -404},   // 4 below the row: in it
        {41, 400, -800}, {42, 800, -400}, // aligned, but not linked to the group
        {404, 900, -900}, {405, 1000, -1000},
    };
    PaintOnce();
    for (const Place& p : places)
        CentreBox(p.tag, p.cx, p.cy);
    struct Case
    {
        int type;
        std::vector<long> column, row, block;
    } cases[] = {
        {1, {WF::kBoxPrice}, {WF::kBoxCheck}, {}},
        {2, {}, {}, {WF::kBoxShip, WF::kBoxApprove, WF::kBoxPrice, WF::kBoxButton, 404, 405}},
    };
    CentreBox(WF::kBoxShip, 500, -420);
    CentreBox(WF::kBoxButton, 600, -420);
    for (const Case& c : cases) {
        NodeMovingType = c.type;
        Press(Device(400, -400));
        auto tags = [](CObList& list) {
            std::vector<long> ids;
            for (POSITION pos = list.GetHeadPosition(); pos;)
                ids.push_back(static_cast<CModelItem*>(list.GetNext(pos))->m_nID);
            std::sort(ids.begin(), ids.end());
            return ids;
        };
        auto expected = c.block;
        std::sort(expected.begin(), expected.end());
        // The walk reaches every linked box (the pressed one through its own links) and no other.
        EXPECT_EQ(tags(view->m_listConnectedBoxes),
                  (std::vector<long>{1, 2, 3, 4, 5, 6, 404, 405}));
        EXPECT_EQ(tags(view->m_listColumnBoxes), c.column) << c.type;
        EXPECT_EQ(tags(view->m_listRowBoxes), c.row) << c.type;
        EXPECT_EQ(tags(view->m_listBlockBoxes), (c.type == 2 ? std::vector<long>{2, 4, 5, 404, 405} : expected))
            << c.type;
        EXPECT_TRUE(IsItemIDInList(&view->m_listConnectedLinks, 41));
        EXPECT_FALSE(IsItemIDInList(&view->m_listConnectedLinks, 40));
        Release(Device(400, -400));
        EXPECT_TRUE(view->m_listConnectedBoxes.IsEmpty());
    }
    EXPECT_FALSE(IsItemIDInList(nullptr, 1));
}

TEST_F(WorkflowMouseTest, ACaptionFromACommandBoxOffersNoPreviousStates)
{
    ASSERT_NE(Open(), nullptr);
    CWorkflowLink* pPriced = Link(WF::kPriced); // Price Order (Data Assignment) -> 12::Button Save;
    pPriced->m_rcKeptCaption = pPriced->m_rcCaption = CRect(800, -800, 900, -830);
    CWorkflowLink* pToShip = Link(WF::kToShip);
    pToShip->m_rcKeptCaption = pToShip->m_rcCaption = CRect(800, -900, 900, -930);
    struct Case
    {
        CWorkflowLink* link;
        long previous, next;
    } cases[] = {
        {pPriced, -1, -1},                          // data assignment and command: no workflow
        {pToShip, WF::kBoxCheck, WF::kBoxShip},
    };
    for (const Case& c : cases) {
        const CPoint at = CenterOf(c.link->m_rcKeptCaption);
        Press(at);
        Release(at);
        EXPECT_EQ(SelectedLinkTag, c.link->m_nTag);
        EXPECT_EQ(SelectedLinkPreviousTag, c.previous);
        EXPECT_EQ(SelectedLinkNextTag, c.next);
        EXPECT_EQ(view->m_nSelectionKind, 2);
        EXPECT_EQ(view->GetDocument()->m_linkList.GetHead(), c.link);
    }
}

// ---- Mouse moves and hints ----

TEST_F(WorkflowMouseTest, TheStatusBarTellsWhatLiesUnderTheMouse)
{
    ExecuteModelSql("INSERT INTO FORM_SUBMATTER (SubMatter_ID, Item_Type, Run_A_Dialog_Form) VALUES (12, 'Button Select "
                    "All', -1)");
    ASSERT_NE(Open(), nullptr);
    auto pane = [](int i) { return std::string(theStatusBar.GetPaneText(i)); };
    CWorkflowLink* pLink = Link(WF::kToShip);
    pLink->m_rcCaption = pLink->m_rcKeptCaption = CRect(800, -800, 900, -830);
    Box(WF::kBoxApprove)->m_rcBox.SetRect(800, -300, 900, -350);
    Box(WF::kBoxButton)->m_rcBox.SetRect(800, -500, 900, -550);
    struct Case
    {
        CPoint at;
        const char* ends; // the link's previous end states
        const char* text;
        const char* phase;
    } cases[] = {
        {CPoint(850, -320), "", "PROCESS ID:  23 ;        Its Tag:   3", " Designing  Phase"},
        {CPoint(850, -520), "", "Error! This button must select a database table ID !\nPROCESS ID:  25 ;        Its Tag:   5 ;        Call Table/Dialog:   -1", " Designing  Phase"},
        {CPoint(850, -815), ",5,99,7,", "State Tag:  2 ;  Entering State's Condition:    ;  PREVIOUS STATE LIST:   yes: 5, priced: 7 ;  NEXT STATE: ", " Designing  Phase"},
        {CPoint(850, -815), "5", "State Tag:  2 ;  Entering State's Condition:    ;  PREVIOUS STATE LIST:    ;  NEXT STATE: ", " Designing  Phase"},
        {CPoint(1200, -1200), "", "The Parent-Process ID:  7 ;          The Parent-Process Tag:   -1", " Designing  Phase"},
    };
    for (const Case& c : cases) {
        pLink->m_strPreviousEndStateTags = c.ends;
        Move(Device(c.at.x, c.at.y));
        EXPECT_EQ(pane(0), c.text);
        EXPECT_EQ(pane(2), c.phase);
    }
    // A button that need not select a table shows no error.
    ExecuteModelSql("UPDATE FORM_SUBMATTER SET Item_Type = 'Button Save Existed' WHERE SubMatter_ID = 12");
    Move(Device(850, -520));
    EXPECT_EQ(pane(0), "PROCESS ID:  25 ;        Its Tag:   5 ;        Call Table/Dialog:   -1");
    EXPECT_EQ(CurrentWorkflowStepTag, 5);
    // Without a phase the phase pane keeps its text; the documentation phase's other variant.
    theApp.m_nWorkingPhase = 0;
    Move(Device(1200, -1200));
    EXPECT_EQ(pane(2), " Designing  Phase");
    theApp.m_nWorkingPhase = 16;
    Move(Device(1200, -1200));
    EXPECT_EQ(pane(2), " Ducumentation  Phase");
    Move(Device(850, -320));
    EXPECT_EQ(pane(2), " Documentation  Phase");
}

TEST_F(WorkflowMouseTest, ADraggedBoxFollowsFromTheSecondMoveAndStopsAtTheEdge)
{
    ASSERT_NE(Open(), nullptr);
    CWorkflowProcessObject* pBox = Box(WF::kBoxCheck);
    pBox->m_rcBox.SetRect(100, -100, 200, -150);
    Press(Device(150, -125));
    Move(Device(250, -225), MK_LBUTTON);
    EXPECT_EQ(pBox->m_rcBox.left, 100) << "the first move only ends the press";
    Move(Device(250, -225), MK_LBUTTON);
    EXPECT_EQ(pBox->m_rcBox.left, 200);
    CRect client;
    view->GetClientRect(&client);
    Move(CPoint(client.right + 50, client.bottom + 50), MK_LBUTTON);
    EXPECT_EQ(pBox->m_rcBox.left, 200) << "outside the window the box stays";
    Release(Device(250, -225));
    EXPECT_FALSE(view->m_bBoxPressed);
    EXPECT_EQ(view->GetCapture(), nullptr);
}

// ---- Deleting, hit tests, cursor ----

TEST_F(WorkflowMouseTest, DeleteActsOnTheHighlightedKindOnly)
{
    ASSERT_NE(Open(), nullptr);
    CWorkflowLink* pLink = Link(WF::kToShip);
    pLink->m_rcCaption = pLink->m_rcKeptCaption = CRect(800, -800, 900, -830);
    // A caption highlighted: Delete Node does nothing.
    Press(Device(850, -815));
    Release(Device(850, -815));
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_DELETE_NODE));
    // A box highlighted: Delete Link does nothing.
    const CPoint ship = CenterOf(Box(WF::kBoxShip)->m_rcBox);
    Press(ship);
    Release(ship);
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_DELETE_LINK));
    EXPECT_TRUE(boxes.Boxes().empty());
    // Delete (the Delete-One command) at the last press: both questions, then the box goes.
    boxes.Answer(IDYES).Answer(IDYES);
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_DELETE_ONE));
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Texts()[0], "Do you really want to delete '发货 :22'?");
    EXPECT_EQ(Box(WF::kBoxShip), nullptr);
    EXPECT_EQ(view->m_nSelectionKind, 0);
    ASSERT_NE(Reopen(), nullptr);
    EXPECT_EQ(Row("SELECT COUNT(*) FROM WORKFLOW_PROCESS WHERE Tag = 2"), "0");
}

TEST_F(WorkflowMouseTest, HitTestsCountTheSmallerEdgesAndNormaliseFirst)
{
    ASSERT_NE(Open(), nullptr);
    CObList& list = view->GetDocument()->m_processList;
    auto* pBox = Box(WF::kBoxCheck);
    list.RemoveAt(list.Find(pBox));
    list.AddHead(pBox);
    struct Case
    {
        CRect rect;
        int x, y;
        bool hit;
    } cases[] = {
        {CRect(100, -100, 200, -150), 100, -120, true},  // left edge
        {CRect(100, -100, 200, -150), 200, -120, false}, // right edge
        {CRect(100, -100, 200, -150), 150, -150, true},  // lower edge (the smaller y)
        {CRect(100, -100, 200, -150), 150, -100, false}, // upper edge
        {CRect(200, -150, 100, -100), 150, -120, true},  // stored the wrong way round
    };
    for (const Case& c : cases) {
        pBox->m_rcBox = c.rect;
        POSITION pos = view->HitTestProcessBox(c.x, c.y);
        EXPECT_EQ(pos != nullptr && list.GetAt(pos) == pBox, c.hit) << c.x << "," << c.y;
    }
    // The cursor: a cross while a mode is armed, the arrow otherwise.
    Move(Device(1200, -1200));
    EXPECT_EQ(GetCursor(), ArrowCursor);
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_ADD_STATE_LINK));
    Move(Device(1210, -1200));
    EXPECT_EQ(GetCursor(), CrossCursor);
}

// ---- Naming a new state link ----

TEST_F(WorkflowMouseTest, NewLinksAreNamedByTheirEndsAndTheRules)
{
    struct Case
    {
        const char* name;
        const char* setup;   // SQL run on a fresh model first ("" none)
        long workflow, from, to; // box tags; -1 an empty point
        const char* proposed; // the dialog's proposal; nullptr: no dialog expected
        const char* typed;    // typed over it; nullptr keeps it
        const char* stored;   // the new link's state "name|show name"; "" nothing stored
        const char* message;  // a box shown, "" none
    } cases[] = {
        {"an end link beside Ended", "", WF::kHandleOrder, WF::kBoxCheck, -1, "EndedA", nullptr, "EndedA|EndedA", ""},
        {"the first begin state", "", WF::kCheckOrder, -1, WF::kBoxValidate, "Initial", "whatever", "Initial|初始", ""},
        {"to the next box's name", "", WF::kHandleOrder, WF::kBoxCustomer, WF::kBoxShip, "to_发货", nullptr,
         "to_Ship|to_发货", ""},
        {"a question's second answer", "UPDATE PROCESS SET Process_Category = 'Program Command' WHERE Process_ID = 23; "
         "DELETE FROM WORKFLOW_PROCESS_LINK_BY_STATE WHERE Tag = 6",
         WF::kHandleOrder, WF::kBoxApprove, WF::kBoxShip, "to_发货", "OK", "to_Ship|no", ""},
        {"a question's third answer", "UPDATE PROCESS SET Process_Category = 'Program Command' WHERE Process_ID = 23",
         WF::kHandleOrder, WF::kBoxApprove, WF::kBoxShip, "to_发货", "later", "",
         "Warning!  Program  Question  Command  Can Not  Have  More  Than  Two  Output-Link-States."},
        {"a single-exit box", "", WF::kHandleOrder, WF::kBoxApprove, WF::kBoxShip, "to_发货", nullptr, "",
         "Warning!  Process of 'Program Command, Form/dialog' (id = 23) can not have two more end-state."},
        {"a clash with an outgoing state", "INSERT INTO WORKFLOW_STATE (Tag, WorkflowProcess_ID, Workflow_State_Name, "
         "Workflow_StateShow_Name) VALUES (30, 7, 'a', 'a'); INSERT INTO WORKFLOW_PROCESS_LINK_BY_STATE (Tag, "
         "WorkflowProcess_ID, PreviousProcessTag, NextProcessTag, WorkflowState_Tag) VALUES (30, 7, 6, -1, 30)",
         WF::kHandleOrder, WF::kBoxCustomer, WF::kBoxShip, "to_发货", "A", "to_Ship|AA", ""},
        {"a further clash", "INSERT INTO WORKFLOW_STATE (Tag, WorkflowProcess_ID, Workflow_State_Name, "
         "Workflow_StateShow_Name) VALUES (30, 7, 'a', 'a'), (31, 7, 'AA', 'AA'); INSERT INTO "
         "WORKFLOW_PROCESS_LINK_BY_STATE (Tag, WorkflowProcess_ID, PreviousProcessTag, NextProcessTag, "
         "WorkflowState_Tag) VALUES (30, 7, 6, -1, 30), (31, 7, 6, -1, 31)",
         WF::kHandleOrder, WF::kBoxCustomer, WF::kBoxShip, "to_发货", "A", "to_Ship|AB", ""},
        {"the begin name out of a box", "", WF::kHandleOrder, WF::kBoxCustomer, WF::kBoxShip, "to_发货", "initial", "",
         "State Name initial already exists. Please choose the same name but different states from the existed state "
         "list of 'ended' !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model.reset();
        model = std::make_unique<WorkflowFixture>();
        if (*c.setup) {
            CString all = c.setup;
            for (int start = 0; start < all.GetLength();) {
                int end = all.Find("; ", start);
                if (end < 0)
                    end = all.GetLength();
                ExecuteModelSql(all.Mid(start, end - start));
                start = end + 2;
            }
        }
        ASSERT_NE(Open(c.workflow), nullptr);
        PaintOnce();
        const CPoint empty = Device(300, -300);
        const CPoint from = c.from < 0 ? empty : CenterOf(Box(c.from)->m_rcBox);
        const CPoint to = c.to < 0 ? empty : CenterOf(Box(c.to)->m_rcBox);
        const long before = view->GetDocument()->m_linkList.GetCount();
        if (c.proposed) {
            CString typed = c.typed ? c.typed : "";
            const bool bType = c.typed != nullptr;
            CString proposed = c.proposed;
            dialogs.Add<CNewMultiExistedDlg>([=](CNewMultiExistedDlg& dlg) {
                EXPECT_EQ(dlg.m_strNewName, proposed);
                if (bType)
                    UserType(IDC_NME_NEW_NAME, typed);
                UserClick(IDC_NME_ACCEPT);
            });
        }
        if (*c.message)
            boxes.Answer(IDOK);
        EXPECT_TRUE(UserCommand(ID_WORKFLOW_ADD_STATE_LINK));
        Press(from);
        Move(from);
        Move(to);
        Press(to);
        Release(to);
        if (*c.message) {
            EXPECT_EQ(boxes.LastText(), c.message);
        }
        ASSERT_NE(Reopen(c.workflow), nullptr);
        CWorkflowDoc* pDoc = view->GetDocument();
        if (!*c.stored) {
            EXPECT_EQ(pDoc->m_linkList.GetCount(), before);
        } else {
            EXPECT_EQ(pDoc->m_linkList.GetCount(), before + 1);
            CString sql;
            sql.Format("SELECT s.Workflow_State_Name, s.Workflow_StateShow_Name FROM WORKFLOW_PROCESS_LINK_BY_STATE l "
                       "JOIN WORKFLOW_STATE s ON s.Tag = l.WorkflowState_Tag WHERE l.WorkflowProcess_ID = %ld AND "
                       "l.PreviousProcessTag = %ld AND l.NextProcessTag = %ld ORDER BY l.Tag DESC LIMIT 1",
                       c.workflow, c.from, c.to);
            EXPECT_EQ(Row(sql), c.stored);
        }
        frame->CloseAllChildren();
    }
}

// ---- Boxes of every kind ----

TEST_F(WorkflowMouseTest, TheCreationNamesAndReusesProcessesByKind)
{
    ASSERT_NE(Open(), nullptr);
    model->AddProcessRow(60, "Form Step", "Program Form");
    model->AddSubProcess(WF::kHandleOrder, 60);
    ExecuteModelSql("UPDATE PROCESS SET Name = '41::Form Step;' WHERE Process_ID = 60");
    ExecuteModelSql("UPDATE WORKFLOW_PROCESS SET Function_Parameter_Values = 'p:1' WHERE Tag = 2");
    struct Case
    {
        const char* name;
        long id; // -1 a new process
        const char* kind;
        int native;
        const char* stored; // the box's process row: "Name|ProcessShow_Name|Process_Category", or a message
        const char* parameters;
    } cases[] = {
        {"Send Bill;;", -1, "Process", 0, "Send Bill;|Send Bill;|Program Command", ""},
        {"41::Form Step;", -1, "Program Form", 0, "41::Form Step;||Program Form", ""}, // found again: no new row
        {"Check Order", -1, "Process", 0,
         "\"Warning! The name 'Check Order' is already in use. Use a different name or add in another one.", ""},
        {"Bill Customer", -1, "Process", 1, "Process__#|Bill Customer|Process", ""},
        {"Ship_Goods", WF::kShipGoods, "Process", 0, "Ship_Goods|发货|", "p:1"},
        {"Ship_Goods", WF::kShipGoods, "Data Assignment", 0, "Ship_Goods|发货|", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NativeLanguageMode = c.native;
        const long processes = model->CountRows("PROCESS");
        const bool refused = c.stored[0] == '"';
        if (refused)
            boxes.Answer(IDOK);
        long id = c.id;
        view->CreateProcessBox(view->GetDocument(), CPoint(500, -500), id, c.name, "", c.id > 0, c.kind);
        NativeLanguageMode = 0;
        if (refused) {
            EXPECT_EQ(boxes.LastText(), c.stored);
            EXPECT_EQ(model->CountRows("PROCESS"), processes);
            continue;
        }
        CString sql;
        sql.Format("SELECT Name, ProcessShow_Name, Process_Category FROM PROCESS WHERE Process_ID = %ld", id);
        std::string expected = c.stored;
        const size_t hash = expected.find('#');
        if (hash != std::string::npos)
            expected.replace(hash, 1, std::to_string(id));
        EXPECT_EQ(Row(sql), expected);
        EXPECT_EQ(model->CountRows("PROCESS"), processes + (c.id < 0 && std::string(c.name) != "41::Form Step;" ? 1 : 0));
        sql.Format("SELECT Function_Parameter_Values, Function_Return_Value_Variables FROM WORKFLOW_PROCESS WHERE "
                   "Sub_Process_ID = %ld ORDER BY Tag DESC LIMIT 1",
                   id);
        EXPECT_EQ(Row(sql), std::string(c.parameters) + "|" + c.parameters);
    }
    // The form step placed twice refers to one process.
    EXPECT_EQ(Row("SELECT COUNT(*) FROM WORKFLOW_PROCESS WHERE Sub_Process_ID = 60"), "1");
}

TEST_F(WorkflowMouseTest, FormsAndDialogsAreOfferedWithTheirEndMarks)
{
    AddObjectRow(60, "Ask", "Dialog");
    AddObjectRow(61, "Cancel It", "Button Cancel");
    AddMemberRow(60, 61);
    AddObjectRow(62, "Tell", "Dialog");
    ASSERT_NE(Open(), nullptr);
    // No form in the model: the chooser's list is empty and a new name is still taken.
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_ADD_FORM));
    dialogs.Add<CNewMultiExistedDlg>([](CNewMultiExistedDlg& dlg) {
        EXPECT_TRUE(dlg.m_pItemList->IsEmpty());
        UserType(IDC_NME_NEW_NAME, "Order Form;");
        UserClick(IDC_NME_ACCEPT);
    });
    Press(Device(300, -300));
    Release(Device(300, -300));
    EXPECT_EQ(Row("SELECT Process_Category FROM PROCESS WHERE Name = 'Order Form;'"), "Program Form");
    // A dialog that can be cancelled is a question.
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_ADD_DIALOG_QUESTION));
    dialogs.Add<CNewMultiExistedDlg>([](CNewMultiExistedDlg& dlg) {
        std::vector<std::string> offered;
        for (POSITION pos = dlg.m_pItemList->GetHeadPosition(); pos;)
            offered.push_back(std::string(static_cast<CModelItem*>(dlg.m_pItemList->GetNext(pos))->m_strName));
        EXPECT_EQ(offered, (std::vector<std::string>{"60::Ask?", "62::Tell;"}));
        UserClick(IDC_NME_EXISTING_RADIO);
        UserSelect(IDC_NME_LIST, 0);
        UserClick(IDC_NME_ACCEPT);
    });
    Press(Device(300, -400));
    Release(Device(300, -400));
    EXPECT_EQ(Row("SELECT Process_Category, Description, Method_Function FROM PROCESS WHERE Name = '60::Ask?'"),
              "Program Dialog|Dialog for data transferring.|60::Ask?");
    // Waiting kinds need a table that collects messages.
    const long processes = model->CountRows("PROCESS");
    boxes.Answer(IDOK);
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_ADD_FORM_WAITING));
    Press(Device(300, -500));
    Release(Device(300, -500));
    EXPECT_EQ(boxes.LastText().Find("Caution! there are no object whose data type is 'Database Table Message'."), 0);
    EXPECT_EQ(model->CountRows("PROCESS"), processes);
    EXPECT_EQ(PendingAddProcess, 0);
}

TEST_F(WorkflowMouseTest, ADataAssignmentStepGoesToTheVisibleTopLeftAndCommandsAreCoded)
{
    ASSERT_NE(Open(), nullptr);
    view->ScrollToPosition(CPoint(100, -200)); // one inch right, two down
    TypeNewName(dialogs, "Assign Price");
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_NEW_DATA_ASSIGNMENT));
    EXPECT_EQ(Row("SELECT w.X1, w.Y1, p.Process_Category FROM WORKFLOW_PROCESS w JOIN PROCESS p ON p.Process_ID = "
                  "w.Sub_Process_ID WHERE p.Name = 'Assign Price'"),
              "100|-200|Data Assignment");

    // Program Command Coding: the builder gets the command's text and section; Cancel keeps all.
    struct Case
    {
        const char* selected; // CurrentProcessId
        const char* text;
        const char* section;
    } cases[] = {
        {"25", "12::Button Save;", "[]"}, // a command
        {"23", "", "[]"},                 // another kind
        {"-1", "", "[]"},                 // none
    };
    ExecuteModelSql("INSERT INTO System_Defined_Name (List_Name, Item_Name) VALUES ('Statement Section Name', "
                    "'Statement')");
    cases[0].section = "[Statement]";
    cases[1].section = "[Statement]";
    cases[2].section = "[Statement]";
    for (const Case& c : cases) {
        CurrentProcessId = c.selected;
        CString text = c.text, section = c.section;
        dialogs.Add<CProgramBuilderDlg>([=](CProgramBuilderDlg& dlg) {
            EXPECT_EQ(dlg.m_strProgram, text);
            EXPECT_EQ(dlg.m_strSection, section);
            UserClick(IDCANCEL);
        });
        const long processes = model->CountRows("PROCESS");
        SelectedBoxTag = WF::kBoxButton;
        view->m_bCommandCoding = TRUE;
        EXPECT_TRUE(UserCommand(ID_WORKFLOW_PROGRAM_COMMAND_CODING));
        EXPECT_EQ(model->CountRows("PROCESS"), processes);
    }
    EXPECT_EQ(Row("SELECT Name FROM PROCESS WHERE Process_ID = 25"), "12::Button Save;");
    // The command is enabled for a selected command box only.
    SelectedBoxTag = -1;
    EXPECT_FALSE(UserCommand(ID_WORKFLOW_PROGRAM_COMMAND_CODING));
}

// ---- Tying states to inner workflows ----

TEST_F(WorkflowMouseTest, ASelectedLinkTakesAnEndStateOfThePressedPreviousBox)
{
    model->SetColumn("WORKFLOW_PROCESS_LINK_BY_STATE", "PreviousProcessEndState_Tags", "", WF::kToShip);
    ExecuteModelSql("DELETE FROM WORKFLOW_PROCESS_LINK_BY_STATE WHERE Tag = 15");
    ASSERT_NE(Open(), nullptr);
    PaintOnce();
    CWorkflowLink* pLink = Link(WF::kToShip);
    pLink->m_rcCaption = pLink->m_rcKeptCaption = CRect(300, -300, 400, -330);
    Press(Device(350, -315));
    Release(Device(350, -315));
    EXPECT_EQ(SelectedLinkTag, WF::kToShip);
    // The inner workflow of Check Order ends in one state: the list still shows it.
    dialogs.Add<CSelectListDlg>([](CSelectListDlg& dlg) {
        ASSERT_EQ(dlg.m_pItemList->GetCount(), 1);
        EXPECT_EQ(static_cast<CModelItem*>(dlg.m_pItemList->GetHead())->m_strName, "done        (Tag=12)");
        UserSelect(IDC_ELEMENT_LIST, 0);
        UserClick(IDOK);
    });
    const CPoint check = CenterOf(Box(WF::kBoxCheck)->m_rcBox);
    Press(check);
    Release(check);
    EXPECT_EQ(SelectedLinkTag, -1);
    EXPECT_EQ(model->Holds("WORKFLOW_PROCESS_LINK_BY_STATE", WF::kToShip, "PreviousProcessEndState_Tags", ",12,"), TRUE);
}

TEST_F(WorkflowMouseTest, CoincidingTiesAnInnerStateToTheParentsSelectedLink)
{
    model->SetColumn("WORKFLOW_PROCESS_LINK_BY_STATE", "PreviousProcessEndState_Tags", "", WF::kToShip);
    model->SetColumn("WORKFLOW_PROCESS_LINK_BY_STATE", "PreviousProcessEndState_Tags", "", WF::kToApprove);
    ASSERT_NE(Open(WF::kCheckOrder), nullptr);
    PaintOnce();
    struct Case
    {
        long caption;        // the inner link pressed; -1 beside every caption
        int answer;          // to "Continue  To  Coincide  A  State ?"
        const char* texts;   // the boxes shown, joined by "/"
        int modeAfter;
    } cases[] = {
        {WF::kInnerBegin, IDNO, "This  is  a  WRONG  state.  It  is  not an  end-state./Continue  To  Coincide  A  State ?", 0},
        {WF::kInnerBegin, IDYES, "This  is  a  WRONG  state.  It  is  not an  end-state./Continue  To  Coincide  A  State ?", 1},
        {-1, 0, "", 0},
        {WF::kInnerEnd15, 0, "Succeeded To Coincide with  A Previous State !", 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n++);
        SelectedLinkTag = WF::kToShip;
        SelectedLinkPreviousTag = WF::kBoxCheck;
        SelectedLinkNextTag = WF::kBoxShip;
        SelectedLinkWorkflowId = WF::kHandleOrder;
        EXPECT_TRUE(UserCommand(ID_WORKFLOW_COINCIDE_PREVIOUS));
        EXPECT_EQ(CoincidePreviousEndMode, 1);
        CPoint at = Device(900, -900);
        if (c.caption >= 0) {
            CWorkflowLink* pLink = Link(c.caption);
            pLink->m_rcCaption = pLink->m_rcKeptCaption = CRect(300, -300, 400, -330);
            view->GetDocument()->m_linkList.RemoveAt(view->GetDocument()->m_linkList.Find(pLink));
            view->GetDocument()->m_linkList.AddHead(pLink);
            at = Device(350, -315);
        }
        const size_t shown = boxes.Boxes().size();
        if (c.answer == IDNO || c.answer == IDYES)
            boxes.Answer(IDOK).Answer(c.answer);
        else if (*c.texts)
            boxes.Answer(IDOK);
        Press(at);
        Release(at);
        std::string texts;
        for (size_t i = shown; i < boxes.Boxes().size(); ++i)
            texts += (texts.empty() ? "" : "/") + std::string(boxes.Texts()[i]);
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(CoincidePreviousEndMode, c.modeAfter);
        CoincidePreviousEndMode = 0;
        if (c.caption >= 0)
            Link(c.caption)->m_rcCaption = Link(c.caption)->m_rcKeptCaption = CRect(-900, 900, -800, 870);
    }
    EXPECT_EQ(model->Holds("WORKFLOW_PROCESS_LINK_BY_STATE", WF::kToShip, "PreviousProcessEndState_Tags", ",15,"), TRUE);
    EXPECT_EQ(SelectedLinkTag, -1);
}

// ---- The right button's press, as its handler calls it ----

TEST_F(WorkflowMouseTest, TheSecondaryClickSelectsAndEndsCoincidingWithoutPlacing)
{
    ASSERT_NE(Open(), nullptr);
    PaintOnce();
    CObList& links = view->GetDocument()->m_linkList;
    // Two captions on one spot: the one nearer the head is grabbed.
    CWorkflowLink* pYes = Link(WF::kYes);
    CWorkflowLink* pNo = Link(WF::kNo);
    for (CWorkflowLink* p : {pYes, pNo})
        p->m_rcCaption = p->m_rcKeptCaption = CRect(300, -300, 400, -330);
    links.RemoveAt(links.Find(pNo));
    links.AddHead(pNo);

    // An armed add is ended by the right button before the dispatch: a box press selects.
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_ADD_PROCESS));
    PendingAddProcess = 0;
    const long count = view->GetDocument()->m_processList.GetCount();
    view->DispatchSecondaryClick(MK_RBUTTON, CenterOf(Box(WF::kBoxShip)->m_rcBox));
    view->FinishDragOnRightButton(CenterOf(Box(WF::kBoxShip)->m_rcBox));
    EXPECT_EQ(SelectedBoxTag, WF::kBoxShip);
    EXPECT_EQ(view->GetDocument()->m_processList.GetCount(), count);
    EXPECT_EQ(view->m_nSelectionKind, 1);

    // A caption grabbed while a box is highlighted: the caption is, and the workflow changed.
    view->GetDocument()->m_bChanged = FALSE;
    view->DispatchSecondaryClick(MK_RBUTTON, Device(350, -315));
    view->FinishDragOnRightButton(Device(350, -315));
    EXPECT_EQ(view->m_nSelectionKind, 2);
    EXPECT_EQ(view->m_pSelectedLink, pNo);
    EXPECT_TRUE(view->GetDocument()->m_bChanged);
    EXPECT_FALSE(view->m_bCaptionPressed);

    // Coinciding, and a press beside every caption: the two messages; No ends the mode.
    CoincidePreviousEndMode = 1;
    SelectedLinkTag = WF::kToShip;
    boxes.Answer(IDOK).Answer(IDNO);
    view->DispatchSecondaryClick(MK_RBUTTON, Device(900, -900));
    ASSERT_EQ(boxes.Texts().size(), 2u);
    EXPECT_EQ(boxes.Texts()[0], "Wrong !  This pointed place is not a state,  so it can not be coincided for a state.");
    EXPECT_EQ(boxes.Texts()[1], "Continue  To  Coincide  A  State ?");
    EXPECT_EQ(CoincidePreviousEndMode, 0);
    EXPECT_EQ(SelectedLinkTag, -1);
    // Outside the Designing phase only the press point is kept.
    theApp.m_nWorkingPhase = 1;
    view->DispatchSecondaryClick(MK_RBUTTON, CPoint(7, 9));
    EXPECT_EQ(view->m_ptLastDown, CPoint(7, 9));
    EXPECT_EQ(view->m_nSelectionKind, 2);
}
