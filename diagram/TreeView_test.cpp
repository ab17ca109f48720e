// The directory view on the shop model: what each directory draws, the working phase, the scroll
// size, the hint picture of an empty directory, the model version on activation, and what a
// person's presses, moves and the cursor do.

#include "diagram/DirectoryViewTestSupport_test.h"

#include "common/TraceLink.h"
#include "common/ModelTables.h"
#include "platform/net/SocketTestSupport_test.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/StatusBar.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The first call of a kind in a drawing, or NULL.
const DrawCall* FindCall(const CDisplayList& list, DrawCall::Kind kind, const char* text = nullptr)
{
    for (const DrawCall& call : list.Calls())
        if (call.kind == kind && (!text || call.text == text))
            return &call;
    return nullptr;
}

CString ObjectDataType(long id)
{
    CMatterSet object(theModelDatabase.m_pDatabase);
    object.m_strFilter = "Matter_ID = " + IntToText((int)id);
    object.Open();
    CString type = object.IsEOF() ? CString() : object.m_Data_Type;
    object.Close();
    return type;
}

} // namespace

using TreeViewTest = DirectoryViewTest;

TEST_F(TreeViewTest, EachDirectoryHasItsKindTitleAndTitleColour)
{
    struct Case
    {
        int kind;
        WORD directoryKind;
        const char* title;
        COLORREF color;
    };
    const Case cases[] = {{1, 1, "OBJECTs:", RGB(180, 180, 0)},
                          {2, 4, "PROCESSes:", RGB(50, 180, 0)},
                          {3, 8, "ACTORs:", RGB(180, 50, 0)}};
    for (const Case& c : cases) {
        CTreeView* view = Open(c.kind);
        ASSERT_NE(view, nullptr) << c.kind;
        EXPECT_EQ(view->m_wDirectoryKind, c.directoryKind) << c.title;
        CDisplayList list = Draw(view);
        const DrawCall* title = FindCall(list, DrawCall::DrawText, c.title);
        ASSERT_NE(title, nullptr) << c.title;
        EXPECT_EQ(list.StateOf(*title).textColor, c.color) << c.title;
    }
    // A document of no directory kind draws an empty title in the default colour.
    CTreeView* view = Open(3);
    view->GetTreeDoc()->m_nDeletionKind = 0;
    CDisplayList list = Draw(view);
    const DrawCall* title = FindCall(list, DrawCall::DrawText, "");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(list.StateOf(*title).textColor, RGB(100, 180, 0));
    view->GetTreeDoc()->m_nDeletionKind = 3;
}

TEST_F(TreeViewTest, StatusBarShowsTheHighestWorkingPhaseAndScrollWidthStopsAtTenInches)
{
    CTreeView* view = Open(1);
    ASSERT_NE(view, nullptr);
    theStatusBar.SetPaneText(2, "before");
    struct Case
    {
        int phase;
        const char* text;
    };
    const Case cases[] = {{0, "before"},
                          {1, "Management  Phase"},
                          {2 | 32, "Specification  Phase"},
                          {2 | 4, "Assembling  Phase"},
                          {8 | 1, "Validation  Phase"},
                          {16, "Ducumentation  Phase"},
                          {2, "Designing  Phase"}};
    for (const Case& c : cases) {
        theApp.m_nWorkingPhase = c.phase;
        view->OnInitialUpdate();
        EXPECT_EQ(theStatusBar.GetPaneText(2), c.text) << c.phase;
    }

    CGraphicsContainer* pContainer = view->GetContainer();
    pContainer->m_rectPage = CRect(0, 0, 3000, -1500);
    view->OnInitialUpdate();
    EXPECT_EQ(view->GetTotalSize(), CSize(1000, 1500));
    pContainer->m_rectPage = CRect(0, 0, 600, -700);
    view->OnInitialUpdate();
    EXPECT_EQ(view->GetTotalSize(), CSize(600, 700));
}

TEST_F(TreeViewTest, EmptyProcessDirectoryShowsItsHintUntilTheFirstClick)
{
    frame->CloseAllChildren();
    model.reset();
    model = std::make_unique<DirectoryModelFixture>("Empty");
    model->OpenDirectories();
    CTreeView* view = Open(2);
    ASSERT_NE(view, nullptr);
    CDisplayList list = Draw(view);
    EXPECT_EQ(view->m_nHintProcess, 2);
    EXPECT_EQ(view->m_nHintObject, 0);
    EXPECT_EQ(view->m_nHintActor, 0);
    const DrawCall* picture = FindCall(list, DrawCall::Bitmap);
    ASSERT_NE(picture, nullptr);
    POINT at = AfxLogicalToDevice(list.StateOf(*picture), POINT{picture->rect.left, picture->rect.top});
    EXPECT_EQ(at.x, 100);
    EXPECT_EQ(at.y, 300);

    Press(view, CPoint(300, 200));
    EXPECT_EQ(view->m_nHintProcess, 0);
    CDisplayList after = Draw(view);
    EXPECT_EQ(FindCall(after, DrawCall::Bitmap), nullptr);

    // A picture that cannot be read draws nothing; the hint still counts as shown.
    TempFolder folder;
    SavedValue<CString> program(ProgramDirectory);
    ProgramDirectory = folder.Path();
    view->m_nHintProcess = 1;
    CDisplayList missing = Draw(view);
    EXPECT_EQ(view->m_nHintProcess, 2);
    EXPECT_EQ(FindCall(missing, DrawCall::Bitmap), nullptr);
}

TEST_F(TreeViewTest, ActivationReloadsAnOlderViewAndARemovalRaisesTheModelVersionOnce)
{
    CTreeView* objects = Open(1);
    CTreeView* processes = Open(2);
    ASSERT_TRUE(objects && processes);
    const int start = theApp.m_nModelVersion;
    EXPECT_EQ(objects->m_nModelVersion, start);
    EXPECT_EQ(processes->m_nModelVersion, start);

    // A node was removed in the Process directory: leaving it stores that once.
    processes->GetTreeDoc()->m_bTreeModified = TRUE;
    objects->GetTreeDoc()->m_bTreeModified = TRUE; // a reload forgets it
    frame->MDIActivate(objects->GetParentFrame());
    EXPECT_EQ(theApp.m_nModelVersion, start + 1);
    EXPECT_EQ(processes->m_nModelVersion, start + 1);
    EXPECT_EQ(objects->m_nModelVersion, start + 1);
    EXPECT_FALSE(objects->GetTreeDoc()->m_bTreeModified);

    // Nothing changed since: going back neither raises the version nor reloads.
    processes->GetTreeDoc()->m_bTreeModified = FALSE;
    frame->MDIActivate(processes->GetParentFrame());
    EXPECT_EQ(theApp.m_nModelVersion, start + 1);
    EXPECT_EQ(processes->m_nModelVersion, start + 1);
    // The scale factors come from the view's mapping of a hundredth of an inch.
    EXPECT_GT(theApp.m_dScaleX, 0.0);
    EXPECT_GT(theApp.m_dScaleY, 0.0);
    EXPECT_DOUBLE_EQ(std::max(theApp.m_dAspectX, theApp.m_dAspectY), 1.0);
}

TEST_F(TreeViewTest, APressMakesTheNodeAndItsPartnerCurrent)
{
    struct Case
    {
        int kind;
        long node;
        CString* pOwnId;
        long partner; // -1: none checked
        CString* pPartnerId;
    };
    const Case cases[] = {{1, ids.orderForm, &CurrentObjectId, ids.takeOrder, &CurrentProcessId},
                          {2, ids.login, &CurrentProcessId, ids.loginDialog, &CurrentObjectId},
                          {3, ids.clerk, &CurrentActorId, -1, nullptr}};
    for (const Case& c : cases) {
        CTreeView* view = Open(c.kind);
        DebugTraceId = "-1";
        Press(view, AtNode(view, c.node));
        EXPECT_EQ(*c.pOwnId, IntToText((int)c.node)) << c.kind;
        if (c.pPartnerId) {
            EXPECT_EQ(*c.pPartnerId, IntToText((int)c.partner)) << c.kind;
        }
        // Only the Process directory traces the element in a connected program.
        EXPECT_EQ(DebugTraceId, c.kind == 2 ? IntToText((int)c.node) : CString("-1")) << c.kind;
        EXPECT_EQ(view->GetContainer()->m_pMoveCandidate, Node(view, c.node)) << c.kind;
    }
}

TEST_F(TreeViewTest, OverlappingBoxesGiveTheLaterNodeAndTheExpandBoxOnlyToggles)
{
    CTreeView* view = Open(2);
    Expand(view, {ids.shop, ids.takeOrder});
    // Two boxes made to overlap: the node later in the list wins.
    CGraphicsTreeNode* pFirst = Node(view, ids.takeOrder);
    CGraphicsTreeNode* pLater = Node(view, ids.checkStock);
    pLater->SetRect(pFirst->m_rect);
    Press(view, AtNode(view, ids.takeOrder));
    EXPECT_EQ(CurrentProcessId, IntToText((int)ids.checkStock));
    // The coding dialogs hand the checker the same selection, so a step's code finds the local
    // variables of the process pressed here.
    EXPECT_EQ(SelectedProcessId, IntToText((int)ids.checkStock));
    Draw(view);

    // 6 to 19 units left of a box: the expand box; 5 and 20 units: nothing.
    struct Case
    {
        int dx;
        bool toggles;
    };
    const Case cases[] = {{6, true}, {12, true}, {19, true}, {5, false}, {20, false}};
    for (const Case& c : cases) {
        Draw(view);
        CGraphicsTreeNode* pShop = Node(view, ids.shop);
        const int opened = pShop->m_bOpened;
        CurrentProcessId = "-1";
        DebugTraceId = "-1";
        Press(view, AtNode(view, ids.shop, c.dx));
        EXPECT_EQ(pShop->m_bOpened != opened, c.toggles) << c.dx;
        EXPECT_EQ(CurrentProcessId, c.toggles ? IntToText((int)ids.shop) : CString("-1")) << c.dx;
        EXPECT_EQ(view->GetContainer()->m_pSelected, nullptr) << c.dx;
        EXPECT_EQ(DebugTraceId, "-1") << c.dx;
    }
}

TEST_F(TreeViewTest, APressOnEmptySpaceEndsMoveModeInAllThreeDirectories)
{
    CTreeView* view = Open(1);
    CGraphicsContainer* pObjects = view->GetContainer();
    CGraphicsContainer* pOthers[] = {model->ProcessDirectory(), model->ActorDirectory()};
    pObjects->m_bMoveMode = 1;
    pObjects->m_bChangeOrder = 1;
    pObjects->m_pMoveCandidate = Node(view, ids.table);
    for (CGraphicsContainer* pOther : pOthers) {
        pOther->m_bMoveMode = 1;
        pOther->m_bRepeatDrop = 1;
        pOther->m_pMoveCandidate = pOther->FindNode(IntToText((int)(pOther == pOthers[0] ? ids.shop : ids.clerk)));
    }
    CurrentObjectId = IntToText((int)ids.table);
    Press(view, ClientPoint(view, CPoint(950, -40)));
    EXPECT_EQ(pObjects->m_bMoveMode, 0);
    EXPECT_EQ(pObjects->m_bChangeOrder, 0);
    EXPECT_EQ(pObjects->m_pMoveCandidate, nullptr);
    EXPECT_EQ(CurrentObjectId, IntToText((int)ids.table));
    for (CGraphicsContainer* pOther : pOthers) {
        EXPECT_EQ(pOther->m_bMoveMode, 0);
        EXPECT_EQ(pOther->m_bRepeatDrop, 0);
        EXPECT_NE(pOther->m_pMoveCandidate, nullptr);
    }
}

TEST_F(TreeViewTest, CtrlPressTogglesAFormsMenuTypeInTheRowAndTheNode)
{
    CTreeView* view = Open(1);
    for (const char* expected : {"Form On Menu", "Form"}) {
        Press(view, AtNode(view, ids.orderForm), MK_CONTROL);
        EXPECT_EQ(ObjectDataType(ids.orderForm), expected);
        EXPECT_EQ(Node(view, ids.orderForm)->m_strDataType, expected);
    }
    // A plain press changes nothing.
    Press(view, AtNode(view, ids.orderForm));
    EXPECT_EQ(ObjectDataType(ids.orderForm), "Form");
}

TEST_F(TreeViewTest, AButtonsProcessMakesItsObjectCurrentOnlyWhileLinkedDisplayIsOn)
{
    CTreeView* view = Open(2);
    Expand(view, {ids.shop, ids.payProcess});
    for (int linked : {1, 0}) {
        LinkProcessObjectDisplay = linked;
        CurrentObjectId = "";
        Press(view, AtNode(view, ids.saveCommand));
        EXPECT_EQ(CurrentObjectId, linked ? IntToText((int)ids.save) : CString("-1")) << linked;
        EXPECT_EQ(CurrentProcessId, IntToText((int)ids.saveCommand));
    }
}

TEST_F(TreeViewTest, MovesBelowThirtyTwoDeviceUnitsAreIgnored)
{
    CTreeView* view = Open(1);
    struct Case
    {
        int dx, dy;
        bool taken;
    };
    const Case cases[] = {{31, 0, false}, {32, 0, true}, {0, -31, false}, {22, 22, false}, {23, 23, true}};
    for (const Case& c : cases) {
        view->m_ptLastMouse = CPoint(100, 100);
        CPoint to(100 + c.dx, 100 + c.dy);
        UserMouse(view->m_hWnd, WM_MOUSEMOVE, to, 0);
        EXPECT_EQ(view->m_ptLastMouse == to, c.taken) << c.dx << "," << c.dy;
    }
    // A move over a node shows its type in pane 0.
    CPoint over = AtNode(view, ids.orderForm);
    view->m_ptLastMouse = over + CPoint(100, 100);
    UserMouse(view->m_hWnd, WM_MOUSEMOVE, over, 0);
    EXPECT_EQ(theStatusBar.GetPaneText(0), "    Order Form  [ Data Type:  ]    Form");
    // In the Chinese interface in Chinese.
    SavedValue<int> native(NativeLanguageMode);
    NativeLanguageMode = 1;
    view->m_ptLastMouse = over + CPoint(100, 100);
    UserMouse(view->m_hWnd, WM_MOUSEMOVE, over, 0);
    EXPECT_EQ(theStatusBar.GetPaneText(0), "    Order Form  [ 数据类型:  ]    Form");
}

TEST_F(TreeViewTest, AHeldNodeScrollsTwoStepsDownAtTheLowerEdgeAndOneUpAtTheTop)
{
    CTreeView* view = Open(1);
    // A window lower than its tree.
    Expand(view, {ids.database, ids.table, ids.userInterface, ids.orderForm, ids.loginDialog, ids.webServer});
    view->GetParentFrame()->MoveWindow(0, 0, 400, 170);
    view->OnInitialUpdate();
    const int step = GetSystemMetrics(SM_CYVTHUMB);
    EXPECT_EQ(step, 17);
    UserMouse(view->m_hWnd, WM_LBUTTONDOWN, AtNode(view, ids.database), MK_LBUTTON);
    ASSERT_NE(view->GetContainer()->m_pSelected, nullptr);
    CRect client;
    view->GetClientRect(&client);
    const int before = view->GetScrollPos(SB_VERT);
    UserMouse(view->m_hWnd, WM_MOUSEMOVE, CPoint(200, client.bottom - 2), MK_LBUTTON);
    EXPECT_EQ(view->GetScrollPos(SB_VERT), before + 2 * step);
    UserMouse(view->m_hWnd, WM_MOUSEMOVE, CPoint(200, 2), MK_LBUTTON);
    EXPECT_EQ(view->GetScrollPos(SB_VERT), before + step);
    // Outside the Designing phase the drop moves nothing and says so.
    m_boxes.Answer(IDOK);
    UserMouse(view->m_hWnd, WM_LBUTTONUP, CPoint(200, 2), 0);
    EXPECT_EQ(view->GetContainer()->m_pSelected, nullptr);
    EXPECT_EQ(m_boxes.LastText(), "Warning ! It can be done only in 'Model Design' phase, and mostly by designer. ");
}

TEST_F(TreeViewTest, TheCursorIsACrossOnlyWhileSomethingWaitsForItsPlace)
{
    SavedValue<HCURSOR> arrow(ArrowCursor);
    SavedValue<HCURSOR> cross(CrossCursor);
    ArrowCursor = LoadCursor(nullptr, IDC_ARROW);
    CrossCursor = LoadCursor(nullptr, IDC_CROSS);
    CTreeView* view = Open(2);
    CGraphicsContainer* pContainer = view->GetContainer();
    struct Case
    {
        int mode;
        int pending;
        bool cross;
    };
    const Case cases[] = {{1, 0, false}, {1, 1, false}, {2, 0, false}, {2, 1, true},
                          {3, 0, true},  {4, 0, true},  {5, 0, true}};
    for (const Case& c : cases) {
        pContainer->m_nEditMode = c.mode;
        NodePlacingPending = c.pending;
        EXPECT_TRUE(view->SendMessage(WM_SETCURSOR, (WPARAM)view->m_hWnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
        EXPECT_EQ(GetCursor(), c.cross ? CrossCursor : ArrowCursor) << c.mode << "/" << c.pending;
    }
    pContainer->m_nEditMode = 1;
    NodePlacingPending = 0;
}

TEST_F(TreeViewTest, APressThatPlacesNothingLeavesTheTreeAndTheMarksAsTheyWere)
{
    CTreeView* view = Open(2);
    CGraphicsContainer* pContainer = view->GetContainer();
    view->GetTreeDoc()->m_bTreeModified = FALSE;
    MarkedNodesMode = 1;
    // A copy armed with nothing to copy places nothing.
    pContainer->m_nEditMode = CONTAINER_MODE_PLACE_COPY;
    pContainer->m_pPending = nullptr;
    Press(view, AtNode(view, ids.shop));
    EXPECT_FALSE(view->GetTreeDoc()->m_bTreeModified);
    EXPECT_EQ(MarkedNodesMode, 1);
    EXPECT_EQ(pContainer->m_nEditMode, CONTAINER_MODE_SELECT);
    EXPECT_EQ(pContainer->m_pPending, nullptr);
}

TEST_F(TreeViewTest, ARelationLinkToANodeInAClosedBranchIsNotDrawn)
{
    CTreeView* view = Open(1);
    auto linkLabels = [&] {
        CDisplayList list = Draw(view);
        int n = 0;
        for (const DrawCall& call : list.Calls())
            n += call.kind == DrawCall::ExtTextOut && call.text.Find("Order Form") >= 0 && call.text.Find("ses") >= 0;
        return n;
    };
    Node(view, ids.database)->m_bOpened = 0;
    EXPECT_EQ(linkLabels(), 0);
    Node(view, ids.database)->m_bOpened = 1;
    EXPECT_EQ(linkLabels(), 1);
}

TEST_F(TreeViewTest, OnlyAProcessPressSendsItsIdToTheConnectedProgram)
{
    CDebugListenSocket listener;
    ASSERT_TRUE(listener.Create(0, SOCK_STREAM, FD_ALL_EVENTS, "127.0.0.1"));
    ASSERT_TRUE(listener.Listen(5));
    CString address;
    UINT port = 0;
    ASSERT_TRUE(listener.GetSockName(address, port));
    // The generated program's side: a plain socket on loopback.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in to = {};
    to.sin_family = AF_INET;
    to.sin_port = htons((uint16_t)port);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to), 0);
    std::string received;
    auto receiveFor = [&](int milliseconds) {
        PumpSocketsUntil(
            [&] {
                char buffer[256];
                ssize_t n = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
                if (n > 0)
                    received.append(buffer, (size_t)n);
                return false;
            },
            milliseconds);
    };
    receiveFor(300);
    EXPECT_EQ(received, "\x02-1"); // the greeting: nothing traced yet
    received.clear();
    ASSERT_EQ(send(fd, "\x02ok", 3, MSG_NOSIGNAL), 3); // the program answers: the link may send again
    receiveFor(200);

    CTreeView* objects = Open(1);
    Press(objects, AtNode(objects, ids.orderForm));
    receiveFor(200);
    EXPECT_EQ(received, "");

    CTreeView* processes = Open(2);
    Press(processes, AtNode(processes, ids.login));
    receiveFor(300);
    const CString id = IntToText((int)ids.login);
    EXPECT_EQ(received, std::string(1, (char)id.GetLength()) + id.GetString());
    ::close(fd);
}
