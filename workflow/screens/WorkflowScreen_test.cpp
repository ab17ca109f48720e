// The workflow window as the screen shows it (offscreen): "Handle Order" open in the main frame,
// its boxes, state ellipses, connectors and self-loop, in English and with the native-language
// interface (the English one shows native-script show names by the model names). Built into the
// front end's test program, which runs with the offscreen platform; the pictures go to
// build/screenshots/.

#include "app/screens/ScreenTestSupport_test.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "expression/coding/ProgramCodingDlg.h"
#include "common/Globals.h"
#include "model/HtmlBookPages.h"
#include "model/ProcessObject.h"
#include "platform/core/Path.h"
#include "testing/SystemModelRows.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/ui/MDIFrameWnd.h"
#include "testing/SystemWorkflowFixture.h"
#include "workflow/WorkflowView.h"
#include "workflow/WorkflowRecords.h"
#include "platform/gdi/DC.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WindowApi.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"
#include "testing/SqliteQuery.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

class WorkflowScreenTest : public ModelScreenTest<WorkflowFixture>
{
protected:
    void SetUp() override
    {
        ModelScreenTest::SetUp();
        theApp.m_nWorkingPhase = 2;
        theApp.m_strProjectFolder = model->Folder().Path() + "/projects";
    }
    void TearDown() override
    {
        ModelScreenTest::TearDown();
        NativeLanguageMode = 0;
    }
    void DropModel() override
    {
        WorkflowNavigationFrame = WorkflowForwardFrame = nullptr;
        ModelScreenTest::DropModel();
    }
    // Opens the workflow of the process in the main frame, in a window of 1000 by 520; its view.
    CWorkflowView* OpenWorkflow(long process)
    {
        frame->OpenProcessWorkflow(CProcessObject::LoadOrCreate(process), -1);
        CMDIChildWnd* pChild = frame->MDIGetActive();
        if (!pChild)
            return nullptr;
        pChild->SetWindowPos(nullptr, 0, 0, 1000, 520, SWP_NOZORDER);
        Settle();
        return dynamic_cast<CWorkflowView*>(frame->GetActiveView());
    }
    // A workflow of its own: the process "flow" and a box (tags from 201) for each step process
    // (ids from flow + 1), a pitch apart on one line.
    void AddFlow(long flow, const char* name, const std::vector<const char*>& steps, int pitch)
    {
        model->AddProcessRow(flow, name, "Process");
        for (int i = 0; i < (int)steps.size(); ++i) {
            model->AddProcessRow(flow + 1 + i, steps[i], "Process");
            model->AddSubProcess(flow, flow + 1 + i);
            model->AddBox(201 + i, flow, flow + 1 + i, 100 + pitch * i, -150);
        }
    }
    void Shoot(const char* file)
    {
        long id = WorkflowFixture::kHandleOrder;
        frame->OpenProcessWorkflow(CProcessObject::LoadOrCreate(id), -1);
        CMDIChildWnd* pChild = frame->MDIGetActive();
        ASSERT_NE(pChild, nullptr);
        pChild->SetWindowPos(nullptr, 0, 0, 1000, 520, SWP_NOZORDER);
        Settle();
        ASSERT_NE(dynamic_cast<CWorkflowView*>(frame->GetActiveView()), nullptr);
        QWidget* peer = frontEnd->PeerWidget(frame->m_hWnd);
        ASSERT_NE(peer, nullptr);
        QDir().mkpath(ORVO_SCREENSHOT_DIR);
        EXPECT_TRUE(peer->grab().toImage().save(QString("%1/%2").arg(ORVO_SCREENSHOT_DIR, file)));
    }
};

// The texts a paint of the view draws, in the order drawn.
// A device context that records what is drawn on a surface large enough for the whole diagram.
class RecordingDC : public CDC
{
public:
    RecordingDC() { SetSurfaceBounds({0, 0, 4000, 4000}); }
};

std::vector<std::string> DrawnTexts(CWorkflowView* view)
{
    RecordingDC dc;
    view->OnPrepareDC(&dc);
    view->OnDraw(&dc);
    std::vector<std::string> texts;
    const CString dump = dc.GetDisplayList().Dump();
    for (int at = dump.Find("DrawText "); at >= 0; at = dump.Find("DrawText ", at + 1)) {
        const int open = dump.Find('"', at), close = dump.Find('"', open + 1);
        texts.push_back(std::string(dump.Mid(open + 1, close - open - 1)));
    }
    return texts;
}

bool Drawn(const std::vector<std::string>& texts, const char* text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The screen point of a logical point of the view's diagram.
CPoint ScreenPoint(CWorkflowView* view, CPoint logical)
{
    CClientDC dc(view);
    view->OnPrepareDC(&dc);
    dc.LPtoDP(&logical);
    view->ClientToScreen(&logical);
    return logical;
}

// The screen point of the centre of the first box that matches, as it stands (the boxes fit their
// names when the diagram opens); a failure naming the box sought and the origin when none does.
template <class Matches>
CPoint BoxCentreOnScreen(CWorkflowView* view, Matches matches, const std::string& sought)
{
    for (POSITION pos = view->GetDocument()->m_processList.GetHeadPosition(); pos;) {
        auto* pBox = static_cast<CWorkflowProcessObject*>(view->GetDocument()->m_processList.GetNext(pos));
        if (matches(*pBox))
            return ScreenPoint(view, pBox->m_rcBox.CenterPoint());
    }
    ADD_FAILURE() << "no box " << sought;
    return CPoint();
}

} // namespace

// The window's picture goes to the project's book at every paint that changed the drawing.
CString PicturePath(LPCTSTR file)
{
    return BookProjectFolder() + "\\Window_JPEG_Book\\WorkflowJPEGs\\" + file;
}

TEST_F(WorkflowScreenTest, HandleOrderOpenInTheMainFrame)
{
    Shoot("workflow-en.png");
    EXPECT_TRUE(AfxFileExists(PicturePath("Handle Order_7.jpg")));
}

TEST_F(WorkflowScreenTest, HandleOrderOpenInTheNativeLanguage)
{
    // A separator in the process name stays inside the picture folder.
    ExecuteModelSql("UPDATE PROCESS SET Name = 'Handle/Order' WHERE Process_ID = 7");
    NativeLanguageMode = 1;
    Shoot("workflow-zh.png");
    EXPECT_TRUE(AfxFileExists(PicturePath("Handle_Order_7.jpg")));
}

// A state link being drawn: the rubber line from "Check Order" to "Ship_Goods" while "Check Order"
// is highlighted.
TEST_F(WorkflowScreenTest, LinkingTwoBoxesShowsTheRubberLine)
{
    long id = WorkflowFixture::kHandleOrder;
    frame->OpenProcessWorkflow(CProcessObject::LoadOrCreate(id), -1);
    CMDIChildWnd* pChild = frame->MDIGetActive();
    ASSERT_NE(pChild, nullptr);
    pChild->SetWindowPos(nullptr, 0, 0, 1000, 520, SWP_NOZORDER);
    Settle();
    auto* view = dynamic_cast<CWorkflowView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto device = [view](const CRect& r) {
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        CPoint p((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        dc.LPtoDP(&p);
        return p;
    };
    CRect check, ship;
    for (POSITION pos = view->GetDocument()->m_processList.GetHeadPosition(); pos;) {
        auto* pBox = static_cast<CWorkflowProcessObject*>(view->GetDocument()->m_processList.GetNext(pos));
        if (pBox->m_nTag == WorkflowFixture::kBoxCheck)
            check = pBox->m_rcBox;
        if (pBox->m_nTag == WorkflowFixture::kBoxShip)
            ship = pBox->m_rcBox;
    }
    const CPoint from = device(check), to = device(ship);
    // Pressing the box highlights it; Add State-Link then picks it as the first end.
    UserMouse(view->m_hWnd, WM_LBUTTONDOWN, from, MK_LBUTTON);
    UserMouse(view->m_hWnd, WM_LBUTTONUP, from);
    Settle();
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_ADD_STATE_LINK));
    UserMouse(view->m_hWnd, WM_LBUTTONDOWN, from, MK_LBUTTON);
    UserMouse(view->m_hWnd, WM_MOUSEMOVE, from);
    UserMouse(view->m_hWnd, WM_MOUSEMOVE, CPoint((from.x + to.x) / 2, (from.y + to.y) / 2));
    UserMouse(view->m_hWnd, WM_MOUSEMOVE, to);
    EXPECT_EQ(WorkflowLinkMode, 1);
    Settle();
    QWidget* peer = frontEnd->PeerWidget(frame->m_hWnd);
    ASSERT_NE(peer, nullptr);
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    EXPECT_TRUE(peer->grab().toImage().save(QString("%1/%2").arg(ORVO_SCREENSHOT_DIR, "workflow-linking.png")));
    WorkflowLinkMode = 0;
    ReleaseCapture();
}

// A connected workflow drawn as a person draws it, on screen points: Add State-Link, a press on the
// first box, the mouse straight off towards the second box (no move over the first one), a press
// on the second box and the state's name typed; the second link with Ctrl held at the presses (the
// key itself never reaches the view), and an end link into empty space. Every link keeps the box
// it starts at.
TEST_F(WorkflowScreenTest, AConnectedWorkflowDrawnWithTheMouseKeepsEveryLinksFirstBox)
{
    long flow = 40;
    AddFlow(flow, "Draw Order", {"Take", "Pack", "Send"}, 300);
    CWorkflowView* view = OpenWorkflow(flow);
    ASSERT_NE(view, nullptr);
    auto screen = [view](CPoint logical) { return ScreenPoint(view, logical); };
    auto boxCentre = [view](int i) {
        return BoxCentreOnScreen(view, [i](const CWorkflowProcessObject& box) { return box.m_nTag == 201 + i; },
                                 std::to_string(201 + i));
    };
    DialogScript dialogs;
    MessageBoxScript boxes;
    auto link = [&](CPoint from, CPoint to, UINT keys, const char* typed) {
        EXPECT_TRUE(UserCommand(ID_WORKFLOW_ADD_STATE_LINK));
        UserMouse(WM_LBUTTONDOWN, from, MK_LBUTTON | keys);
        UserMouse(WM_LBUTTONUP, from, keys);
        UserMouse(WM_MOUSEMOVE, CPoint((from.x + to.x) / 2, (from.y + to.y) / 2 + 20), keys);
        UserMouse(WM_MOUSEMOVE, to, keys);
        if (typed)
            dialogs.Add<CNewMultiExistedDlg>([typed](CNewMultiExistedDlg&) {
                UserType(IDC_NME_NEW_NAME, typed);
                UserClick(IDC_NME_ACCEPT);
            });
        EXPECT_TRUE(UserMouse(WM_LBUTTONDOWN, to, MK_LBUTTON | keys));
        UserMouse(WM_LBUTTONUP, to, keys);
        Settle();
    };
    link(boxCentre(0), boxCentre(1), 0, "Taken");
    link(boxCentre(1), boxCentre(2), MK_CONTROL, nullptr);
    link(boxCentre(2), screen(CPoint(560, -320)), 0, "Sent");
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.LastText().GetString();
    // Every link shows its state, also the ones drawn straight between two boxes.
    const std::vector<std::string> texts = DrawnTexts(view);
    for (const char* state : {"Taken", "to_Send", "Sent"})
        EXPECT_TRUE(Drawn(texts, state)) << state;
    QWidget* peer = frontEnd->PeerWidget(frame->m_hWnd);
    ASSERT_NE(peer, nullptr);
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    EXPECT_TRUE(peer->grab().toImage().save(QString("%1/%2").arg(ORVO_SCREENSHOT_DIR, "workflow-drawn.png")));
    frame->CloseAllChildren();
    frame->OpenProcessWorkflow(CProcessObject::LoadOrCreate(flow), -1);
    frame->MDIGetActive()->SetWindowPos(nullptr, 0, 0, 1000, 520, SWP_NOZORDER);
    Settle();
    EXPECT_TRUE(peer->grab().toImage().save(QString("%1/%2").arg(ORVO_SCREENSHOT_DIR, "workflow-drawn-reopened.png")));
    frame->CloseAllChildren();

    const std::vector<std::string> rows = QueryWithSqlite(
        model->ModelPath(), "SELECT l.PreviousProcessTag, l.NextProcessTag, s.Workflow_State_Name, s.Workflow_StateShow_Name FROM "
                            "WORKFLOW_PROCESS_LINK_BY_STATE l JOIN WORKFLOW_STATE s ON s.Tag = l.WorkflowState_Tag "
                            "WHERE l.WorkflowProcess_ID = 40 ORDER BY l.PreviousProcessTag");
    EXPECT_EQ(rows, (std::vector<std::string>{"201|202|to_Pack|Taken", "202|203|to_Send|to_Send", "203|-1|Ended|Sent"}));
}

// A link made through the state dialog is drawn whole when Accept closes it: the window as the
// screen shows it then is the window a full repaint shows, but for the new state's ellipse,
// which stays marked as the selection.
TEST_F(WorkflowScreenTest, ALinkAcceptedInTheStateDialogIsDrawnWholeAtOnce)
{
    long flow = 40;
    AddFlow(flow, "Ship Order", {"Pick", "Ship"}, 400);
    CWorkflowView* view = OpenWorkflow(flow);
    ASSERT_NE(view, nullptr);
    auto boxCentre = [view](int i) {
        return BoxCentreOnScreen(view, [i](const CWorkflowProcessObject& box) { return box.m_nTag == 201 + i; },
                                 std::to_string(201 + i));
    };
    const CPoint from = boxCentre(0), to = boxCentre(1);
    DialogScript dialogs;
    MessageBoxScript boxes;
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_ADD_STATE_LINK));
    UserMouse(WM_LBUTTONDOWN, from, MK_LBUTTON);
    UserMouse(WM_LBUTTONUP, from);
    UserMouse(WM_MOUSEMOVE, CPoint((from.x + to.x) / 2, (from.y + to.y) / 2 + 20));
    UserMouse(WM_MOUSEMOVE, to);
    dialogs.Add<CNewMultiExistedDlg>([](CNewMultiExistedDlg&) {
        UserType(IDC_NME_NEW_NAME, "Picked");
        UserClick(IDC_NME_ACCEPT);
    });
    UserMouse(WM_LBUTTONDOWN, to, MK_LBUTTON);
    UserMouse(WM_LBUTTONUP, to);
    Settle();
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.LastText().GetString();
    ASSERT_EQ(view->GetDocument()->m_linkList.GetCount(), 1);

    QWidget* peer = frontEnd->PeerWidget(view->m_hWnd);
    ASSERT_NE(peer, nullptr);
    const QImage accepted = peer->grab().toImage();
    QWidget* top = frontEnd->PeerWidget(frame->m_hWnd);
    ASSERT_NE(top, nullptr);
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    EXPECT_TRUE(top->grab().toImage().save(QString("%1/%2").arg(ORVO_SCREENSHOT_DIR, "workflow-link-accepted.png")));
    view->Invalidate(TRUE);
    Settle();
    const QImage repainted = peer->grab().toImage();
    ASSERT_EQ(accepted.size(), repainted.size());

    // The new state's ellipse, on screen, with room for its dotted outline.
    auto* pLink = static_cast<CWorkflowLink*>(view->GetDocument()->m_linkList.GetHead());
    CRect state = pLink->m_rcKeptCaption;
    {
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        dc.LPtoDP(reinterpret_cast<POINT*>(&state), 2);
    }
    state.NormalizeRect();
    state.InflateRect(30, 20);
    int differing = 0, inked = 0;
    for (int y = 0; y < accepted.height(); ++y)
        for (int x = 0; x < accepted.width(); ++x) {
            if (state.PtInRect(CPoint(x, y)))
                continue;
            differing += accepted.pixel(x, y) != repainted.pixel(x, y);
            inked += accepted.pixel(x, y) != repainted.pixel(0, 0);
        }
    EXPECT_EQ(differing, 0) << "pixels a full repaint changes outside the new state";
    EXPECT_GT(inked, 0);
}

// Add-Process > A Process Command and a click on empty space: the statement editor opens with the
// command the program wrote itself, and OK clicked on screen takes it as it stands, without a word;
// the command keeps its end mark.
TEST_F(WorkflowScreenTest, ANewProcessCommandsOwnTextPassesTheStatementEditorsCheck)
{
    CWorkflowView* view = OpenWorkflow(WorkflowFixture::kHandleOrder);
    ASSERT_NE(view, nullptr);
    DialogScript dialogs;
    MessageBoxScript boxes;
    bool shown = false;
    dialogs.Add<CProgramCodingDlg>([&](CProgramCodingDlg& dlg) {
        shown = true;
        CString text;
        dlg.m_pEditor->GetText(text);
        EXPECT_EQ(text, "exit(0);");
        SaveScreenshot(*frontEnd, dlg.m_hWnd, "statement-editor-new-command.png");
        CRect ok;
        dlg.GetDlgItem(3086)->GetWindowRect(&ok);
        UserMouse(WM_LBUTTONDOWN, ok.CenterPoint(), MK_LBUTTON);
        UserMouse(WM_LBUTTONUP, ok.CenterPoint(), 0);
        EXPECT_FALSE(dlg.ContinueModal()) << "OK closes the editor";
        if (dlg.ContinueModal())
            dlg.EndDialog(IDCANCEL);
    });
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_ADD_PROCESS_COMMAND));
    const CPoint place = ScreenPoint(view, CPoint(700, -420));
    UserMouse(WM_LBUTTONDOWN, place, MK_LBUTTON);
    UserMouse(WM_LBUTTONUP, place);
    Settle();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.LastText().GetString();
    EXPECT_EQ(QueryWithSqlite(model->ModelPath(), "SELECT Name, ProcessShow_Name, Programming_Name FROM PROCESS WHERE "
                                                  "Process_ID = (SELECT MAX(Process_ID) FROM PROCESS)"),
              std::vector<std::string>{"exit(0);|exit(0);|exit(0);"});
    frame->CloseAllChildren();
}

// Names typed in the choosers with the native-language interface (the program's default): a box
// placed with Add-Process > Process and named CheckStock, then a state typed Entered between the
// box before it and the new one. The model names are made up (the process "Process__" and its id,
// the state from the next box's name); the diagram shows what was typed.
TEST_F(WorkflowScreenTest, ABoxAndAStateNamedByTypingShowTheirTypedNames)
{
    NativeLanguageMode = 1;
    long flow = 40;
    model->AddProcessRow(flow, "Stock Order", "Process");
    model->AddProcessRow(41, "Take", "Process");
    model->AddSubProcess(flow, 41);
    model->AddBox(201, flow, 41, 100, -150);
    frame->OpenProcessWorkflow(CProcessObject::LoadOrCreate(flow), -1);
    CMDIChildWnd* pChild = frame->MDIGetActive();
    ASSERT_NE(pChild, nullptr);
    pChild->SetWindowPos(nullptr, 0, 0, 1000, 520, SWP_NOZORDER);
    Settle();
    auto* view = dynamic_cast<CWorkflowView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto screen = [view](CPoint logical) { return ScreenPoint(view, logical); };
    auto boxCentre = [view](long process) {
        return BoxCentreOnScreen(view, [process](const CWorkflowProcessObject& box) { return box.m_nProcessId == process; },
                                 "of process " + std::to_string(process));
    };
    DialogScript dialogs;
    MessageBoxScript boxes;
    static const char kStateName[] = "Clerk's 已录入";
    auto typeInChooser = [&](const char* typed) {
        dialogs.Add<CNewMultiExistedDlg>([typed](CNewMultiExistedDlg&) {
            UserType(IDC_NME_NEW_NAME, typed);
            UserClick(IDC_NME_ACCEPT);
        });
    };

    // Add-Process > Process, a press on empty space, CheckStock typed.
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_ADD_PROCESS));
    typeInChooser("CheckStock");
    const CPoint place = screen(CPoint(450, -150));
    UserMouse(WM_LBUTTONDOWN, place, MK_LBUTTON);
    UserMouse(WM_LBUTTONUP, place);
    Settle();
    const std::vector<std::string> added = QueryWithSqlite(
        model->ModelPath(), "SELECT Process_ID, Name, ProcessShow_Name FROM PROCESS WHERE Process_ID = (SELECT MAX(Process_ID) FROM PROCESS)");
    ASSERT_EQ(added.size(), 1u);
    const std::string id = added[0].substr(0, added[0].find('|'));
    EXPECT_EQ(added[0], id + "|Process__" + id + "|CheckStock");

    // Add State-Link from Take to the new box, a name with a blank, an apostrophe and Chinese typed.
    const CPoint from = boxCentre(41), to = boxCentre(std::stol(id));
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_ADD_STATE_LINK));
    UserMouse(WM_LBUTTONDOWN, from, MK_LBUTTON);
    UserMouse(WM_LBUTTONUP, from);
    UserMouse(WM_MOUSEMOVE, CPoint((from.x + to.x) / 2, (from.y + to.y) / 2 + 20));
    UserMouse(WM_MOUSEMOVE, to);
    typeInChooser(kStateName);
    UserMouse(WM_LBUTTONDOWN, to, MK_LBUTTON);
    UserMouse(WM_LBUTTONUP, to);
    Settle();
    EXPECT_TRUE(boxes.Boxes().empty()) << boxes.LastText().GetString();
    EXPECT_EQ(QueryWithSqlite(model->ModelPath(),
                              "SELECT s.Workflow_State_Name, s.Workflow_StateShow_Name FROM WORKFLOW_PROCESS_LINK_BY_STATE l "
                              "JOIN WORKFLOW_STATE s ON s.Tag = l.WorkflowState_Tag WHERE l.WorkflowProcess_ID = 40 AND "
                              "l.PreviousProcessTag = 201"),
              std::vector<std::string>{std::string("to_Process|") + kStateName});

    // The window shows the typed names, also after it was closed and opened again; the begin
    // state the new box received shows its native name.
    frame->CloseAllChildren();
    frame->OpenProcessWorkflow(CProcessObject::LoadOrCreate(flow), -1);
    frame->MDIGetActive()->SetWindowPos(nullptr, 0, 0, 1000, 520, SWP_NOZORDER);
    Settle();
    view = dynamic_cast<CWorkflowView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    const std::vector<std::string> texts = DrawnTexts(view);
    for (const char* shown : {"CheckStock", kStateName, "Take"})
        EXPECT_TRUE(Drawn(texts, shown)) << shown;
    EXPECT_FALSE(Drawn(texts, ("Process__" + id).c_str()));
    EXPECT_FALSE(Drawn(texts, "to_Process"));
    QWidget* peer = frontEnd->PeerWidget(frame->m_hWnd);
    ASSERT_NE(peer, nullptr);
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    EXPECT_TRUE(peer->grab().toImage().save(QString("%1/%2").arg(ORVO_SCREENSHOT_DIR, "workflow-typed-names.png")));
    // The English interface shows the typed name in Latin script, and the state's model name in
    // place of its name in Chinese.
    NativeLanguageMode = 0;
    const std::vector<std::string> english = DrawnTexts(view);
    for (const char* shown : {"CheckStock", "to_Process"})
        EXPECT_TRUE(Drawn(english, shown)) << shown;
    EXPECT_FALSE(Drawn(english, kStateName));
    frame->CloseAllChildren();
}
