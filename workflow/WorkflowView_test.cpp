// The workflow window on the workflow fixture: its geometry, the display list of a paint, what a
// paint writes back into the document and the model, activation, commands, keys and colours.

#include "workflow/WorkflowView.h"

#include "app/MainFrameTestSupport_test.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "model/ProcessObject.h"
#include "platform/gdi/DC.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/VirtualKeys.h"
#include "testing/Golden.h"
#include "testing/MessageBoxScript.h"
#include "testing/MessagePump.h"
#include "testing/SystemModelRows.h"
#include "testing/SystemWorkflowFixture.h"
#include "workflow/WorkflowRecords.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

using WF = WorkflowFixture;

// A device context that records what is drawn on a surface large enough for the whole diagram.
class RecordingDC : public CDC
{
public:
    RecordingDC() { SetSurfaceBounds({0, 0, 4000, 4000}); }
};

// The rows that give the fixture's workflow a box of every kind the painter tells apart.
void AddBoxKinds(WorkflowFixture& model)
{
    struct Box
    {
        long tag, process;
        LPCTSTR name, category;
    } boxes[] = {
        {8, 40, "41::Button Select Changing", "Program Command"}, // target address: thick
        {9, 42, "43::Button Display All", "Program Command"},     // form runs a process: thick
        {10, 44, "43::Button Display All More", "Program Command"}, // link rule, no link: thin
        {11, 45, "Wait For Form", "Program Form Waiting"},         // dotted
        {12, 46, "Enter Order", "Program Form"},                   // thick, left-aligned
        {13, 47, "Button", "Program Command"},                     // no "::": thick
    };
    for (const Box& b : boxes) {
        model.AddProcessRow(b.process, b.name, b.category);
        model.AddSubProcess(WF::kHandleOrder, b.process);
        model.AddBox(b.tag, WF::kHandleOrder, b.process, (int)(b.tag - 7) * 150, -300);
    }
    ExecuteModelSql("INSERT INTO SUBMIT_TARGETS (SubMatterID, Target_Address) VALUES (41, 'next.htm')");
    ExecuteModelSql("INSERT INTO FORM_SUBMATTER (SubMatter_ID, Run_Process_Form_Dialog) VALUES (43, 'Show')");
}

class WorkflowViewTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        model = std::make_unique<WorkflowFixture>();
        theApp.m_nWorkingPhase = 2;
        srand(1);
    }
    void TearDown() override
    {
        if (IsWindow(hFrame))
            frame->CloseAllChildren();
        for (int* word : {&PendingAddProcess, &PendingAddLink, &WorkflowLinkMode, &CoincidePreviousEndMode,
                          &CoincideNextBeginMode, &NodeMovingType, &ShowLocalVariables, &ShowObjectVariables,
                          &HideNodeColors, &TraceHighlightFlag, &WorkflowRedrawReload})
            *word = 0;
        SelectedLinkTag = SelectedLinkPreviousTag = SelectedLinkNextTag = SelectedBoxTag = -1;
        CurrentProcessId = "";
        DebugTraceId = "-1";
        WorkflowNavigationFrame = WorkflowForwardFrame = nullptr;
        model.reset();
        MainFrameTest::TearDown();
    }
    CWorkflowView* Open(long process = WF::kHandleOrder)
    {
        long id = process;
        frame->OpenProcessWorkflow(CProcessObject::LoadOrCreate(id), -1);
        DispatchWaitingMessages();
        return dynamic_cast<CWorkflowView*>(frame->GetActiveView());
    }
    static CString Paint(CWorkflowView* view)
    {
        RecordingDC dc;
        view->OnPrepareDC(&dc);
        view->OnDraw(&dc);
        return dc.GetDisplayList().Dump();
    }
    static CWorkflowProcessObject* Box(CWorkflowView* view, long tag)
    {
        for (POSITION pos = view->GetDocument()->m_processList.GetHeadPosition(); pos;) {
            auto* p = static_cast<CWorkflowProcessObject*>(view->GetDocument()->m_processList.GetNext(pos));
            if (p->m_nTag == tag)
                return p;
        }
        return nullptr;
    }
    static CWorkflowLink* Link(CWorkflowView* view, long tag)
    {
        for (POSITION pos = view->GetDocument()->m_linkList.GetHeadPosition(); pos;) {
            auto* p = static_cast<CWorkflowLink*>(view->GetDocument()->m_linkList.GetNext(pos));
            if (p->m_nTag == tag)
                return p;
        }
        return nullptr;
    }
    // Moves the box to the head of the list, as selecting it does.
    static void Select(CWorkflowView* view, long tag)
    {
        CObList& list = view->GetDocument()->m_processList;
        CWorkflowProcessObject* pBox = Box(view, tag);
        list.RemoveAt(list.Find(pBox));
        list.AddHead(pBox);
    }
    std::unique_ptr<WorkflowFixture> model;
    MessageBoxScript boxes;
};

} // namespace

// ---- Geometry ----

TEST(WorkflowGeometry, BorderPointsArrowheadsAndExtent)
{
    CWorkflowView view;
    struct Border
    {
        int x1, y1, x2, y2;
        POINT expected;
    } borders[] = {
        {150, 100, 150, -25, {150, 0}},     // straight above: the middle of the top edge
        {150, -200, 150, -25, {150, -50}},  // straight below: the middle of the bottom edge
        {0, -25, 150, -25, {100, -25}},     // from the left, horizontal: the left edge
        {300, -25, 150, -25, {200, -25}},   // from the right: the right edge
        {0, 100, 150, -25, {120, 0}},      // a diagonal: left edge out of range, then the top edge
        {160, -20, 150, -25, {150, -25}},   // both points inside: the centre
    };
    for (const Border& b : borders) {
        POINT p = view.GetBoxBorderPoint(b.x1, b.y1, b.x2, b.y2, 100, 0, 200, -50);
        EXPECT_EQ(p.x, b.expected.x) << b.x1 << "," << b.y1;
        EXPECT_EQ(p.y, b.expected.y) << b.x1 << "," << b.y1;
    }
    EXPECT_EQ(view.GetRectCenter(0, 0, 101, -51).x, 50);
    EXPECT_EQ(view.GetRectCenter(0, 0, 101, -51).y, -25);
    EXPECT_DOUBLE_EQ(PointDistance(0, 0, 3, 4), 5.0);

    struct Head
    {
        bool bLong;
        int tipX, tipY, fromX, fromY;
        const char* points;
    } heads[] = {
        {false, 100, -25, 0, -25, "(100,-25) (90,-27) (90,-23) (100,-25)"},  // base 2 above and below
        {true, 100, -25, 0, -25, "(100,-25) (80,-27) (80,-23) (100,-25)"},   // the long head: 2 as well
        {false, 100, -25, 104, -25, "(100,-25) (104,-24) (104,-26) (100,-25)"}, // a short segment: as long as it
        {false, 0, 0, 0, 100, "(0,0) (-2,10) (2,10) (0,0)"},                 // a vertical connector
    };
    for (const Head& h : heads) {
        RecordingDC dc;
        if (h.bLong)
            view.DrawLongArrowHead(&dc, h.tipX, h.tipY, h.fromX, h.fromY);
        else
            view.DrawArrowHead(&dc, h.tipX, h.tipY, h.fromX, h.fromY);
        ASSERT_EQ(dc.GetDisplayList().GetCount(), 1);
        CString text;
        for (POINT p : dc.GetDisplayList()[0].points) {
            CString one;
            one.Format("%s(%d,%d)", text.IsEmpty() ? "" : " ", p.x, p.y);
            text += one;
        }
        EXPECT_EQ(text, h.points);
    }

    view.ResetExtent();
    view.GrowExtent(990, -990);
    EXPECT_EQ(view.m_rcExtent, CRect(0, 0, 1040, -1040));
    view.ResetExtent();
    view.GrowExtent(-1, -2000);
    EXPECT_EQ(view.m_rcExtent, CRect(0, 0, 1000, -1000));
}

TEST(WorkflowColorText, ParseColorTextKeepsLowBytesAndFallsBackToTheBackground)
{
    CWorkflowView view;
    struct Case
    {
        const char* text;
        COLORREF expected;
    } cases[] = {
        {"RGB(200,480,400)", RGB(200, 224, 144)}, // Yellow-Green as stored
        {"RGB(10,20)", RGB(255, 255, 255)},       // two components
        {"RGB 10,20,30", RGB(255, 255, 255)},     // no bracket
        {"RGB(10,20,30", RGB(255, 255, 255)},     // no closing bracket
        {"Colour(1,2,3)", RGB(1, 2, 3)},          // another word before the bracket
        {"", RGB(255, 255, 255)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(view.ParseColorText(c.text), c.expected) << c.text;
}

// ---- Painting ----

TEST_F(WorkflowViewTest, APaintDrawsEveryKindOfBoxConnectorAndState)
{
    AddBoxKinds(*model);
    CWorkflowView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_GOLDEN(std::string(Paint(view)), "WorkflowView_paint.txt");
}

TEST_F(WorkflowViewTest, ConnectorsMarkersLoopsAndStatesInUse)
{
    // A link between two boxes side by side less than 100 apart, and a second self-loop.
    model->AddState(9, WF::kHandleOrder, "across", "across");
    model->AddLink(9, WF::kHandleOrder, WF::kBoxShip, WF::kBoxApprove, 9);
    model->AddState(10, WF::kHandleOrder, "again", "again");
    model->AddLink(10, WF::kHandleOrder, WF::kBoxCheck, WF::kBoxCheck, 10);
    // Check Order's workflow gets a second begin: the begin of "Initial" cannot be tied.
    model->AddLink(16, WF::kCheckOrder, -1, WF::kBoxValidate, WF::kInnerGo);
    ExecuteModelSql("UPDATE WORKFLOW_PROCESS_LINK_BY_STATE SET NextProcessBeginState_Tag = -1 WHERE Tag = 1");
    CWorkflowView* view = Open();
    ASSERT_NE(view, nullptr);
    struct Caption
    {
        long link;
        int x, y;
    } captions[] = {
        {WF::kToShip, 250, -150},    // under both boxes' spans: straight
        {WF::kToApprove, 120, -200}, // more than 20 left of both boxes: routed
        {9, 421, -58},               // in the gap between Ship_Goods and Approve?: routed
        {WF::kRetry, 346, -200},     // a loop below its box
        {10, 200, 40},               // a loop above its box, with an open end
        {WF::kInitial, 40, -20},     // a begin link with an untied begin
    };
    for (const Caption& c : captions)
        Link(view, c.link)->m_rcKeptCaption.SetRect(c.x, c.y, c.x, c.y);
    Link(view, WF::kInitial)->m_nNextBeginStateTag = -1;
    EXPECT_GOLDEN(std::string(Paint(view)), "WorkflowView_links.txt");

    // The inner workflow, reached through its box: the states by which the parent enters and
    // leaves are solid.
    OpenedFromBoxTag = WF::kBoxCheck;
    CWorkflowView* inner = Open(WF::kCheckOrder);
    ASSERT_NE(inner, nullptr);
    EXPECT_GOLDEN(std::string(Paint(inner)), "WorkflowView_inner.txt");
    OpenedFromBoxTag = -1;
}

TEST_F(WorkflowViewTest, TraceSelectionAndHiddenColoursChangeTheFills)
{
    CWorkflowView* view = Open();
    ASSERT_NE(view, nullptr);
    Paint(view);
    DebugTraceId = "22"; // Ship_Goods: red
    TraceHighlightFlag = 1;
    CurrentProcessId = "23"; // Approve?: grey
    HideNodeColors = 1;      // Check Order: its caption cells white
    EXPECT_GOLDEN(std::string(Paint(view)), "WorkflowView_marked.txt");
}

TEST_F(WorkflowViewTest, APaintWritesBackWhatItShows)
{
    model->AddBox(30, WF::kHandleOrder, WF::kReadOrder); // no link enters it
    CWorkflowView* view = Open();
    ASSERT_NE(view, nullptr);
    CWorkflowDoc* pDoc = view->GetDocument();
    // Another window renamed the button step and changed two categories meanwhile.
    ExecuteModelSql("UPDATE PROCESS SET Name = '12::Button Store', Program_Codes = 'x = 1;' WHERE Process_ID = 25");
    ExecuteModelSql("UPDATE PROCESS SET Process_Category = 'Send Message' WHERE Process_ID IN (23, 31)");
    Box(view, WF::kBoxShip)->m_strCategory = "  Process  ";
    // Open ends and a begin forgotten in memory; the model knows them.
    Link(view, WF::kToShip)->m_strPreviousEndStateTags = "";
    Link(view, WF::kToApprove)->m_strPreviousEndStateTags = "";
    Link(view, WF::kInitial)->m_nNextBeginStateTag = -1;
    pDoc->m_bChanged = FALSE;
    pDoc->m_pProcess->m_nWidth = 1;
    const CRect before = Box(view, WF::kBoxCheck)->m_rcBox;

    Paint(view);

    const CRect fitted = Box(view, WF::kBoxCheck)->m_rcBox;
    EXPECT_EQ(fitted.left, before.left);
    EXPECT_EQ(fitted.top, before.top);
    EXPECT_NE(fitted.right, before.right);
    EXPECT_LT(fitted.bottom, fitted.top);
    struct Text
    {
        CString actual;
        const char* expected;
    } texts[] = {
        {Box(view, WF::kBoxButton)->m_strName, "12::Button Store"}, // a command step takes its names
        {Box(view, WF::kBoxButton)->m_strProgramCodes, "x = 1;"},
        {Box(view, 30)->m_strCategory, "Send Message"},            // no link enters: refreshed
        {Box(view, WF::kBoxApprove)->m_strCategory, "Process"},    // a link enters: kept
        {Box(view, WF::kBoxShip)->m_strCategory, "Process"},       // its end link trims it
    };
    for (const Text& t : texts)
        EXPECT_EQ(t.actual, t.expected);
    EXPECT_TRUE(pDoc->m_bChanged); // the window size changed
    // Of two links out of one box, the first painted takes its end states back from the model;
    // the second then has a sibling with end states and stays open.
    const int restored = !Link(view, WF::kToShip)->m_strPreviousEndStateTags.IsEmpty() +
                         !Link(view, WF::kToApprove)->m_strPreviousEndStateTags.IsEmpty();
    EXPECT_EQ(restored, 1);
    EXPECT_EQ(Link(view, WF::kInitial)->m_nNextBeginStateTag, WF::kInnerBegin);
}

TEST_F(WorkflowViewTest, TheSingleBeginStateOfAnInnerWorkflowIsAdopted)
{
    struct Case
    {
        bool secondBegin;
        const char* stored;
        int result;
    } cases[] = {{false, "11", 1}, {true, "-1", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondBegin);
        model.reset();
        model = std::make_unique<WorkflowFixture>();
        ExecuteModelSql("UPDATE WORKFLOW_PROCESS_LINK_BY_STATE SET NextProcessBeginState_Tag = -1 WHERE Tag = 1");
        if (c.secondBegin)
            model->AddLink(16, WF::kCheckOrder, -1, WF::kBoxValidate, 16);
        CWorkflowView view;
        EXPECT_EQ(view.AdoptSingleBeginState(WF::kInitial, WF::kCheckOrder), c.result);
        EXPECT_TRUE(model->Holds("WORKFLOW_PROCESS_LINK_BY_STATE", WF::kInitial, "NextProcessBeginState_Tag", c.stored));
    }
}

// ---- Activation ----

TEST_F(WorkflowViewTest, ActivationReloadsWhenTheModelMovedOnOrTheViewSaved)
{
    CWorkflowView* view = Open();
    ASSERT_NE(view, nullptr);
    // The first activation loaded the document and recorded the window.
    EXPECT_EQ(view->GetDocument()->m_processList.GetCount(), 6);
    EXPECT_EQ(WorkflowNavigationFrame, view->GetParentFrame());
    EXPECT_EQ(view->m_strBeginStateName, "Initial");

    // A deactivation that saved: the counter drops to 0, yet coming back reloads.
    Box(view, WF::kBoxCheck)->m_rcBox.OffsetRect(10, 0);
    view->GetDocument()->m_bChanged = TRUE;
    view->OnActivateView(FALSE, nullptr, view);
    EXPECT_TRUE(view->m_bReloadPending);
    EXPECT_EQ(theApp.m_nModelVersion, 0);
    model->AddBox(20, WF::kHandleOrder, WF::kValidate);
    view->OnActivateView(TRUE, view, nullptr);
    EXPECT_FALSE(view->m_bReloadPending);
    EXPECT_EQ(view->GetDocument()->m_processList.GetCount(), 7);

    // A process form asked for a reload.
    model->AddBox(21, WF::kHandleOrder, WF::kReadOrder);
    theApp.m_bWorkflowRefresh = 1;
    view->OnActivateView(TRUE, view, nullptr);
    EXPECT_EQ(theApp.m_bWorkflowRefresh, 0);
    EXPECT_EQ(view->GetDocument()->m_processList.GetCount(), 8);
}

// Two workflow windows, a box moved in one, the model's disk full, a click on the other window:
// the save that the deactivation runs fails, is reported in a box and the program goes on with
// the moved box still in its window; once there is room again, the next deactivation saves it.
TEST_F(WorkflowViewTest, ASaveThatFailsOnDeactivationIsReportedAndTheWorkKept)
{
    CWorkflowView* outer = Open();
    ASSERT_NE(outer, nullptr);
    CFrameWnd* pOuterFrame = outer->GetParentFrame();
    CWorkflowView* inner = Open(WF::kCheckOrder);
    ASSERT_NE(inner, nullptr);
    CFrameWnd* pInnerFrame = inner->GetParentFrame();
    Box(inner, WF::kBoxRead)->m_rcBox.OffsetRect(40, 0);
    inner->GetDocument()->m_bChanged = TRUE;
    ExecuteModelSql("CREATE TRIGGER disk_full BEFORE UPDATE ON WORKFLOW_PROCESS "
                    "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
    boxes.Answer(IDOK);
    frame->MDIActivate(pOuterFrame);
    DispatchWaitingMessages();
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].Find("database or disk is full"), -1) << boxes.Texts()[0];
    ASSERT_TRUE(IsWindow(pInnerFrame->m_hWnd));
    EXPECT_TRUE(inner->GetDocument()->m_bChanged);
    EXPECT_EQ(Box(inner, WF::kBoxRead)->m_rcBox.left, 140);
    CString stored;
    stored.Format("Tag = %ld AND X1 = ", WF::kBoxRead);
    EXPECT_EQ(CountRows<CWorkflowSubProcessSet>(stored + "100"), 1);

    ExecuteModelSql("DROP TRIGGER disk_full");
    frame->MDIActivate(pInnerFrame);
    frame->MDIActivate(pOuterFrame);
    DispatchWaitingMessages();
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_FALSE(inner->GetDocument()->m_bChanged);
    EXPECT_EQ(CountRows<CWorkflowSubProcessSet>(stored + "140"), 1);
}

TEST_F(WorkflowViewTest, AWorkflowWhoseProcessWentAwayClosesSilently)
{
    CWorkflowView* view = Open();
    ASSERT_NE(view, nullptr);
    HWND hChild = view->GetParentFrame()->m_hWnd;
    ExecuteModelSql("DELETE FROM PROCESS WHERE Process_ID = 7");
    view->m_nModelVersion = -1;
    view->OnActivateView(TRUE, view, nullptr);
    DispatchWaitingMessages();
    EXPECT_FALSE(IsWindow(hChild));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(WorkflowViewTest, TheBeginStateNameComesFromTheModel)
{
    CWorkflowView* view = Open();
    ASSERT_NE(view, nullptr);
    ExecuteModelSql("UPDATE System_Defined_Name SET Item_Name = 'Start' WHERE List_Name = 'Workflow Unique Begin State'");
    view->OnInitialUpdate();
    EXPECT_EQ(view->m_strBeginStateName, "Start");
    // Without the row the name stays as it was set at construction.
    ExecuteModelSql("DELETE FROM System_Defined_Name WHERE List_Name = 'Workflow Unique Begin State'");
    CWorkflowView fresh;
    fresh.OnInitialUpdate();
    EXPECT_EQ(fresh.m_strBeginStateName, "Initial");
}

// ---- Commands and keys ----

TEST_F(WorkflowViewTest, UpdateRulesFollowTheWords)
{
    ASSERT_NE(Open(), nullptr);
    struct Case
    {
        UINT id;
        int* word;
        int value;
        BOOL enabled;
        int check;
    } cases[] = {
        {ID_WORKFLOW_MOVE_INDEPENDENT, &NodeMovingType, 0, TRUE, 1},
        {ID_WORKFLOW_MOVE_CROSSING, &NodeMovingType, 1, TRUE, 1},
        {ID_WORKFLOW_MOVE_RIGHT_BLOCK, &NodeMovingType, 1, TRUE, 0},
        {ID_WORKFLOW_MOVE_BELOW_BLOCK, &NodeMovingType, 3, TRUE, 1},
        {ID_WORKFLOW_SHOW_LOCAL_VARIABLES, &ShowLocalVariables, 1, TRUE, 1},
        {ID_WORKFLOW_SHOW_OBJECTS, &ShowObjectVariables, 0, TRUE, 0},
        {ID_WORKFLOW_ADD_PROCESS_IN_WORKFLOW, nullptr, 0, FALSE, 0},
        {ID_WORKFLOW_ADD_BUTTON_FUNCTION, nullptr, 0, FALSE, 0},
        {ID_WORKFLOW_CONSTANT_DEFINITION, &theApp.m_nWorkingPhase, 2, FALSE, 0},
        {ID_WORKFLOW_CONSTANT_DEFINITION, &theApp.m_nWorkingPhase, 32, TRUE, 0},
    };
    for (const Case& c : cases) {
        if (c.word)
            *c.word = c.value;
        CommandState state = AfxQueryCommandState(c.id);
        EXPECT_EQ(state.bEnabled, c.enabled) << c.id << " " << c.value;
        EXPECT_EQ(state.nCheck, c.check) << c.id << " " << c.value;
    }
    // The coincide commands need the last clicked link's box on that side.
    SelectedLinkTag = 2;
    SelectedLinkPreviousTag = -1;
    SelectedLinkNextTag = 2;
    EXPECT_FALSE(AfxQueryCommandState(ID_WORKFLOW_COINCIDE_PREVIOUS).bEnabled);
    EXPECT_TRUE(AfxQueryCommandState(ID_WORKFLOW_COINCIDE_NEXT).bEnabled);
    SelectedLinkTag = -1;
    EXPECT_FALSE(AfxQueryCommandState(ID_WORKFLOW_COINCIDE_NEXT).bEnabled);
}

TEST_F(WorkflowViewTest, ShowTogglesModesAndTheWindowCommands)
{
    CWorkflowView* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_SHOW_LOCAL_VARIABLES));
    EXPECT_EQ(ShowLocalVariables, 1);
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_SHOW_LOCAL_VARIABLES));
    EXPECT_EQ(ShowLocalVariables, 0);
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_SHOW_LOCAL_VARIABLES));
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_SHOW_OBJECTS));
    EXPECT_EQ(ShowLocalVariables, 0);
    EXPECT_EQ(ShowObjectVariables, 1);

    // Arming: coincide first, then an add command cancels it.
    CoincideNextBeginMode = 1;
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_ADD_FORM));
    EXPECT_EQ(PendingAddProcess, 1);
    EXPECT_EQ(CoincideNextBeginMode, 0);
    EXPECT_EQ(view->m_nAddProcessKind, 3);
    // While the cross cursor shows and no coincide mode is armed, an add command is ignored.
    PendingAddProcess = 0;
    const HCURSOR savedCross = CrossCursor;
    CrossCursor = LoadCursor(nullptr, IDC_CROSS);
    SetCursor(CrossCursor);
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_ADD_PROCESS_COMMAND));
    EXPECT_EQ(PendingAddProcess, 0);
    EXPECT_EQ(view->m_nAddProcessKind, 3);
    SetCursor(ArrowCursor);
    CrossCursor = savedCross;

    // Clean-Cursor ends every mode.
    PendingAddLink = WorkflowLinkMode = CoincidePreviousEndMode = 1;
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_CLEAN_CURSOR));
    EXPECT_EQ(PendingAddLink + WorkflowLinkMode + CoincidePreviousEndMode + PendingAddProcess, 0);
}

TEST_F(WorkflowViewTest, ReduceWindowKeepsThreeQuartersOfTheHeight)
{
    CWorkflowView* view = Open();
    ASSERT_NE(view, nullptr);
    CFrameWnd* pFrame = view->GetParentFrame();
    for (int height : {400, 401}) {
        pFrame->SetWindowPos(nullptr, 10, 20, 500, height, SWP_NOZORDER);
        EXPECT_TRUE(UserCommand(ID_WORKFLOW_REDUCE_WINDOW));
        CRect rect;
        pFrame->GetWindowRect(&rect);
        EXPECT_EQ(rect.Height(), 300) << height;
        EXPECT_EQ(rect.Width(), 500);
    }
}

TEST_F(WorkflowViewTest, CtrlKeepsAPendingSecondPickAndItsReleaseEndsIt)
{
    CWorkflowView* view = Open();
    ASSERT_NE(view, nullptr);
    view->SetFocus();
    WorkflowLinkMode = 1;
    PendingAddProcess = 1;
    view->SendMessage(WM_KEYDOWN, VK_CONTROL, 0);
    AfxSetKeyDown(VK_CONTROL, true);
    view->SendMessage(WM_KEYDOWN, VK_CONTROL, 0);
    EXPECT_EQ(WorkflowLinkMode, 1);
    EXPECT_EQ(PendingAddProcess, 1);
    AfxSetKeyDown(VK_CONTROL, false);
    view->SendMessage(WM_KEYUP, VK_CONTROL, 0);
    EXPECT_EQ(WorkflowLinkMode, 0);
    EXPECT_EQ(PendingAddProcess, 0);
    // Without a pending pick, Ctrl down ends the modes at once.
    PendingAddLink = 1;
    AfxSetKeyDown(VK_CONTROL, true);
    view->SendMessage(WM_KEYDOWN, VK_CONTROL, 0);
    AfxSetKeyDown(VK_CONTROL, false);
    EXPECT_EQ(PendingAddLink, 0);
}

TEST_F(WorkflowViewTest, NavigationBringsTheOtherWindowForwardAndDestroyResetsTheSelection)
{
    CWorkflowView* outer = Open();
    ASSERT_NE(outer, nullptr);
    CFrameWnd* pOuterFrame = outer->GetParentFrame();
    CWorkflowView* inner = Open(WF::kCheckOrder);
    ASSERT_NE(inner, nullptr);
    CFrameWnd* pInnerFrame = inner->GetParentFrame();
    ASSERT_EQ(inner->GetDocument()->m_pParentFrame, pOuterFrame);

    EXPECT_TRUE(UserCommand(ID_WORKFLOW_BACK));
    EXPECT_EQ(WorkflowNavigationFrame, pOuterFrame);
    EXPECT_EQ(frame->MDIGetActive(), pOuterFrame);
    // The paint of the outer window takes the forward frame over.
    Paint(outer);
    EXPECT_EQ(outer->GetDocument()->m_pChildFrame, pInnerFrame);
    EXPECT_EQ(WorkflowForwardFrame, nullptr);
    EXPECT_EQ(pOuterFrame->GetActiveDocument(), outer->GetDocument());

    EXPECT_TRUE(UserCommand(ID_WORKFLOW_FORWARD));
    EXPECT_EQ(frame->MDIGetActive(), pInnerFrame);
    EXPECT_EQ(WorkflowForwardFrame, nullptr);
    EXPECT_EQ(pInnerFrame->GetActiveDocument(), inner->GetDocument());

    CurrentProcessId = "21";
    SelectedBoxTag = 3;
    pInnerFrame->DestroyWindow();
    EXPECT_EQ(CurrentProcessId, "-1");
    EXPECT_EQ(CurrentProcessName, "");
    EXPECT_EQ(SelectedBoxTag, -1);
}

// ---- Colours ----

TEST_F(WorkflowViewTest, ColourCommandsWriteTheProcessTheBoxAndTheNode)
{
    CWorkflowView* view = Open();
    ASSERT_NE(view, nullptr);
    Select(view, WF::kBoxApprove);
    struct Case
    {
        UINT id;
        const char* text;
    } cases[] = {{ID_WORKFLOW_COLOR_RED, "RGB(255,0,0)"},       {ID_WORKFLOW_COLOR_RED + 1, "RGB(127,255,212)"},
                 {ID_WORKFLOW_COLOR_RED + 2, "RGB(135,206,250)"}, {ID_WORKFLOW_COLOR_RED + 3, "RGB(255,255,0)"},
                 {ID_WORKFLOW_COLOR_RED + 4, "RGB(200,480,400)"}, {ID_WORKFLOW_COLOR_RED + 5, "RGB(255,192,203)"},
                 {ID_WORKFLOW_COLOR_RED + 6, "RGB(255,165,0)"},   {ID_WORKFLOW_COLOR_RED + 7, "RGB(255,231,186)"},
                 {ID_WORKFLOW_COLOR_GOLD, "RGB(255,215,0)"},      {ID_WORKFLOW_COLOR_CLEAR, ""}};
    for (const Case& c : cases) {
        view->GetDocument()->m_bChanged = FALSE;
        EXPECT_TRUE(UserCommand(c.id));
        EXPECT_EQ(Box(view, WF::kBoxApprove)->m_strNodeColor, c.text);
        CProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Process_ID = 23";
        set.Open();
        EXPECT_EQ(set.m_Node_Color, c.text);
        set.Close();
        EXPECT_TRUE(view->GetDocument()->m_bChanged);
        EXPECT_EQ(CurrentProcessId, "23");
    }

    // Show/Not Show hides the colours; opening the Coloring menu (the update rule of Red) shows them.
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_COLOR_SHOW));
    EXPECT_EQ(HideNodeColors, 1);
    AfxQueryCommandState(ID_WORKFLOW_COLOR_RED_CONTEXT);
    EXPECT_EQ(HideNodeColors, 0);
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_COLOR_SHOW));
    AfxQueryCommandState(ID_WORKFLOW_COLOR_RED);
    EXPECT_EQ(HideNodeColors, 0);
}
