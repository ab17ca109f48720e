// Document windows in a multiple-document frame: templates making a document, its child frame and
// a form view; saving to and opening from files; activation order on switching; closing a child closing its document; commands routed
// through the active view and refused when disabled; painting through OnPrepareDC and OnDraw.

#include "platform/testdata/DocViewTestIds.h"
#include "platform/core/Archive.h"
#include "platform/core/Path.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/CommandIds.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FormView.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Hook.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinApp.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_log;
int g_docsDeleted = 0;

BOOL g_bMayClose = TRUE;

class CTestDoc : public CDocument
{
    DECLARE_DYNCREATE(CTestDoc)

public:
    ~CTestDoc() override { ++g_docsDeleted; }
    BOOL SaveModified() override
    {
        g_log.push_back("asked " + std::string(GetTitle().GetString()));
        return g_bMayClose;
    }
};
IMPLEMENT_DYNCREATE(CTestDoc, CDocument)

class CTestFormView : public CFormView
{
    DECLARE_DYNCREATE(CTestFormView)

public:
    CTestFormView() : CFormView(IDD_DV_FORM) {}
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override
    {
        g_log.push_back(std::string(bActivate ? "activate " : "deactivate ") + GetDocument()->GetTitle().GetString());
        CFormView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    }
    void OnRun() { g_log.push_back("run " + std::string(GetDocument()->GetTitle().GetString())); }
    void OnLocked() { g_log.push_back("locked ran"); }
    void OnUpdateLocked(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestFormView, CFormView)
BEGIN_MESSAGE_MAP(CTestFormView, CFormView)
    ON_COMMAND(ID_DV_RUN, OnRun)
    ON_COMMAND(ID_DV_LOCKED, OnLocked)
    ON_UPDATE_COMMAND_UI(ID_DV_LOCKED, OnUpdateLocked)
END_MESSAGE_MAP()

// A drawing larger than its window, in hundredths of an inch.
class CTestDrawView : public CScrollView
{
    DECLARE_DYNCREATE(CTestDrawView)

public:
    void OnInitialUpdate() override
    {
        SetScrollSizes(MM_LOENGLISH, CSize(1000, 2000), CSize(100, 300), CSize(10, 10));
        CScrollView::OnInitialUpdate();
    }
    void OnDraw(CDC* pDC) override
    {
        ++m_nDraws;
        m_nDrawMode = pDC->GetMapMode();
        m_drawOrigin = pDC->GetViewportOrg();
    }
    int m_nDraws = 0;
    int m_nDrawMode = 0;
    CPoint m_drawOrigin;
};
IMPLEMENT_DYNCREATE(CTestDrawView, CScrollView)

class CTestMainFrame : public CMDIFrameWnd
{
public:
    void OnMainOnly() { g_log.push_back("main only"); }
    void OnUpdateCaps(CCmdUI* pCmdUI) { pCmdUI->SetText(m_strCaps); }
    void OnUpdateNum(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    CString m_strCaps = "CAPS ON";
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestMainFrame, CMDIFrameWnd)
    ON_COMMAND(ID_DV_MAINONLY, OnMainOnly)
    ON_UPDATE_COMMAND_UI(ID_DV_CAPS, OnUpdateCaps)
    ON_UPDATE_COMMAND_UI(ID_DV_NUM, OnUpdateNum)
END_MESSAGE_MAP()

// A form larger than the screen, whose frame is sized to show all of it, as the program's forms do.
class CTallFormView : public CFormView
{
    DECLARE_DYNCREATE(CTallFormView)

public:
    CTallFormView() : CFormView(IDD_DV_TALL) {}
    void OnInitialUpdate() override
    {
        ResizeParentToFit(FALSE);
        CFormView::OnInitialUpdate();
    }
};
IMPLEMENT_DYNCREATE(CTallFormView, CFormView)

// A window's rectangle in its parent's client coordinates.
CRect RectInParent(CWnd* pWnd)
{
    CRect r;
    pWnd->GetWindowRect(&r);
    pWnd->GetParent()->ScreenToClient(&r);
    return r;
}

// An application with a main frame and the form template; the frame deletes itself when closed.
struct MdiFixture : ::testing::Test
{
    CWinApp app{"DocView"};
    CTestMainFrame* frame = new CTestMainFrame;
    CMultiDocTemplate tmpl{IDR_DV_FORM, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CTestFormView)};

    void SetUp() override
    {
        g_log.clear();
        g_docsDeleted = 0;
        g_bMayClose = TRUE;
        ASSERT_TRUE(frame->LoadFrame(IDR_DV_MAIN));
        app.m_pMainWnd = frame;
        frame->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        app.m_pMainWnd = nullptr;
        if (frame && IsWindow(frame->m_hWnd))
            frame->DestroyWindow();
        AfxResetMessageQueue();
    }
    CDocument* Open(const char* title)
    {
        CDocument* pDoc = tmpl.OpenDocumentFile(nullptr);
        if (pDoc)
            pDoc->SetTitle(title);
        return pDoc;
    }
    CString MenuBarFirst() const
    {
        CString text;
        frame->GetMenu()->GetMenuString(0, text, MF_BYPOSITION);
        return text;
    }
};

} // namespace

TEST_F(MdiFixture, AFormViewFromTheTemplateOpensInAnActiveChildWithTheTemplatesMenu)
{
    EXPECT_EQ(frame->m_strTitle, "Main Test");
    EXPECT_EQ(MenuBarFirst(), "&File");
    CDocument* pDoc = Open("A");
    ASSERT_NE(pDoc, nullptr);
    CMDIChildWnd* child = frame->MDIGetActive();
    ASSERT_NE(child, nullptr);
    auto* view = dynamic_cast<CTestFormView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDocument(), pDoc);
    EXPECT_EQ(view->GetParentFrame(), child);
    EXPECT_EQ(frame->GetActiveDocument(), pDoc);
    EXPECT_EQ(MenuBarFirst(), "&Form") << "the active child's menu replaces the frame's";
    ASSERT_NE(view->GetDlgItem(IDC_DV_NAME), nullptr);
    EXPECT_TRUE(view->IsWindowVisible());
    CString title;
    child->GetWindowText(title);
    EXPECT_EQ(title, "A");

    // 200 x 100 dialog units at 6 x 13 base units: 300 x 162 pixels.
    EXPECT_EQ(view->GetTotalSize(), CSize(300, 162));
    view->ResizeParentToFit(FALSE);
    CRect client;
    view->GetClientRect(&client);
    EXPECT_EQ(client.Size(), CSize(300, 162));
}

// Documents are not read from files yet: File > Open or a file on the command line says so and
// makes no document, instead of an empty one under the file's name; File > New still makes one.
namespace {

// A document of one text, stored as the archive's counted string; a store can be made to fail
// half-way, after the text went out.
bool g_bFailStore = false;
class CTextDoc : public CDocument
{
    DECLARE_DYNCREATE(CTextDoc)

public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << m_strText;
            if (g_bFailStore)
                AfxThrowArchiveException(CArchiveException::generic, nullptr);
        } else {
            ar >> m_strText;
        }
    }
    CString m_strText;
};
IMPLEMENT_DYNCREATE(CTextDoc, CDocument)

} // namespace

TEST_F(MdiFixture, DocumentsSaveToAndOpenFromFiles)
{
    TempFolder folder;
    g_bFailStore = false;
    app.AddDocTemplate(new CMultiDocTemplate{IDR_DV_FORM, RUNTIME_CLASS(CTextDoc), RUNTIME_CLASS(CMDIChildWnd),
                                             RUNTIME_CLASS(CTestFormView)});
    auto* pDoc = dynamic_cast<CTextDoc*>(app.OpenDocumentFile(nullptr));
    ASSERT_NE(pDoc, nullptr);
    pDoc->m_strText = "first";
    pDoc->SetModifiedFlag();

    // File > Save of a document without a file asks for a name, proposing its title.
    const CString path = folder.File("orders.doc");
    CString proposed;
    {
        DialogScript dialogs;
        dialogs.Add<CFileDialog>([&](CFileDialog& dialog) {
            EXPECT_FALSE(dialog.IsOpenDialog());
            dialog.GetDlgItem(edt1)->GetWindowText(proposed);
            UserType(edt1, path);
            UserClick(IDOK);
        });
        EXPECT_TRUE(UserCommand(ID_FILE_SAVE));
    }
    EXPECT_EQ(proposed, "Form1");
    EXPECT_EQ(pDoc->GetPathName(), path);
    EXPECT_EQ(pDoc->GetTitle(), "orders.doc");
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_EQ(app.m_recentFiles.GetSize(), 1);
    const std::string saved = ReadFileBytes(path);
    EXPECT_EQ(saved, std::string("\x05" "first"));

    // Save again goes to the same file without asking; a store that fails half-way leaves the
    // file as it was and the document modified, and says so.
    pDoc->m_strText = "second";
    pDoc->SetModifiedFlag();
    g_bFailStore = true;
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        EXPECT_TRUE(UserCommand(ID_FILE_SAVE));
        EXPECT_EQ(boxes.LastText().Find("Cannot save the document " + path + "."), 0) << boxes.LastText();
    }
    g_bFailStore = false;
    EXPECT_EQ(ReadFileBytes(path), saved);
    EXPECT_TRUE(pDoc->IsModified());

    // Opening a file that is open already shows its document; after File > Close it is read anew.
    EXPECT_EQ(app.OpenDocumentFile(path), pDoc);
    EXPECT_TRUE(UserCommand(ID_FILE_CLOSE));
    EXPECT_EQ(frame->MDIGetActive(), nullptr);
    auto* pRead = dynamic_cast<CTextDoc*>(app.OpenDocumentFile(path));
    ASSERT_NE(pRead, nullptr);
    EXPECT_EQ(pRead->m_strText, "first");
    EXPECT_EQ(pRead->GetTitle(), "orders.doc");
    CString caption;
    frame->MDIGetActive()->GetWindowText(caption);
    EXPECT_EQ(caption, "orders.doc");

    // Files that cannot be read or written: a message naming the file, no document window left.
    struct Case { CString path; bool open; const char* message; };
    const CString notAFolder = folder.Write("plain", "x");
    const Case cases[] = {
        {folder.File("missing.doc"), true, "Cannot open the document "},
        {folder.Path(), true, "Cannot open the document "},
        {folder.Write("short.doc", std::string("\x09" "abc")), true, "Cannot read the document "},
        {notAFolder + "/inside.doc", false, "Cannot save the document "},
    };
    for (const Case& c : cases) {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        if (c.open)
            EXPECT_EQ(app.OpenDocumentFile(c.path), nullptr) << c.path;
        else
            EXPECT_FALSE(pRead->DoSave(c.path)) << c.path;
        EXPECT_EQ(boxes.LastText().Find(CString(c.message) + NormalizePath(c.path) + "."), 0) << boxes.LastText();
    }
    EXPECT_EQ(pRead->GetPathName(), path);
    int children = 0;
    for (CWnd* pChild = CWnd::FromHandle(::GetWindow(frame->m_hWndMDIClient, GW_CHILD)); pChild;
         pChild = pChild->GetWindow(GW_HWNDNEXT))
        ++children;
    EXPECT_EQ(children, 1);
}

TEST_F(MdiFixture, SwitchingChildrenDeactivatesTheOldViewBeforeActivatingTheNew)
{
    CDocument* a = Open("A");
    CDocument* b = Open("B");
    ASSERT_TRUE(a && b);
    CMDIChildWnd* childB = frame->MDIGetActive();
    frame->MDINext();
    CMDIChildWnd* childA = frame->MDIGetActive();
    ASSERT_NE(childA, childB);
    g_log.clear();
    frame->MDIActivate(childB);
    frame->MDIActivate(childB); // already active: nothing
    EXPECT_EQ(g_log, (std::vector<std::string>{"deactivate A", "activate B"}));
}

TEST_F(MdiFixture, AClickOnAnInactiveChildsCaptionOrClientAreaBringsItForward)
{
    CDocument* a = Open("A");
    CDocument* b = Open("B");
    ASSERT_TRUE(a && b);
    CMDIChildWnd* childB = frame->MDIGetActive();
    frame->MDINext();
    CMDIChildWnd* childA = frame->MDIGetActive();
    ASSERT_NE(childA, childB);
    CView* viewB = childB->GetActiveView();
    ASSERT_NE(viewB, nullptr);

    // A press in the inactive child's view: the child, its view and its menu follow.
    g_log.clear();
    EXPECT_TRUE(UserMouse(viewB->m_hWnd, WM_LBUTTONDOWN, CPoint(5, 5), MK_LBUTTON));
    UserMouse(viewB->m_hWnd, WM_LBUTTONUP, CPoint(5, 5));
    EXPECT_EQ(frame->MDIGetActive(), childB);
    EXPECT_EQ(frame->GetActiveView(), viewB);
    EXPECT_EQ(frame->GetActiveDocument(), b);
    EXPECT_EQ(g_log, (std::vector<std::string>{"deactivate A", "activate B"}));

    // A press on the other child's caption strip (above its client area) only activates it.
    g_log.clear();
    EXPECT_TRUE(UserMouse(childA->m_hWnd, WM_LBUTTONDOWN, CPoint(20, -8), MK_LBUTTON));
    EXPECT_EQ(frame->MDIGetActive(), childA);
    EXPECT_EQ(frame->GetActiveDocument(), a);
    EXPECT_EQ(g_log, (std::vector<std::string>{"deactivate B", "activate A"}));

    // A press within the active child changes nothing.
    g_log.clear();
    UserMouse(childA->GetActiveView()->m_hWnd, WM_LBUTTONDOWN, CPoint(5, 5), MK_LBUTTON);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(MdiFixture, MdiDestroyClosesTheChildAndItsDocumentAndActivatesTheNext)
{
    Open("A");
    Open("B");
    CMDIChildWnd* childB = frame->MDIGetActive();
    g_log.clear();
    frame->MDIDestroy(childB);
    EXPECT_EQ(g_docsDeleted, 1);
    EXPECT_EQ(g_log, (std::vector<std::string>{"deactivate B", "activate A"}));
    EXPECT_EQ(tmpl.GetFirstDocPosition() != nullptr, true);
    CMDIChildWnd* childA = frame->MDIGetActive();
    ASSERT_NE(childA, nullptr);
    // Closing by the child's own close box goes the same way; the frame's menu comes back.
    childA->SendMessage(WM_CLOSE);
    EXPECT_EQ(g_docsDeleted, 2);
    EXPECT_EQ(frame->MDIGetActive(), nullptr);
    EXPECT_EQ(frame->GetActiveView(), nullptr);
    EXPECT_EQ(tmpl.GetFirstDocPosition(), nullptr);
    EXPECT_EQ(MenuBarFirst(), "&File");
}

TEST_F(MdiFixture, CommandsGoThroughTheActiveViewAndADisabledOneRunsNeitherFromMenuNorKey)
{
    Open("A");
    frame->SetFocus();
    g_log.clear();
    EXPECT_TRUE(UserCommand(ID_DV_RUN));
    EXPECT_FALSE(UserCommand(ID_DV_LOCKED));
    frame->SendMessage(WM_COMMAND, ID_DV_LOCKED); // straight from a menu that was not updated
    EXPECT_TRUE(UserKey(VK_F6));
    EXPECT_TRUE(UserKey(VK_F7));
    EXPECT_TRUE(UserCommand(ID_DV_MAINONLY));
    EXPECT_EQ(g_log.back(), "main only");
    g_log.pop_back();
    EXPECT_EQ(g_log, (std::vector<std::string>{"run A", "run A"}));

    // Opening the template's popup greys the disabled item.
    CMenu* popup = frame->GetMenu()->GetSubMenu(0);
    frame->SendMessage(WM_INITMENUPOPUP, (WPARAM)popup->m_hMenu, 0);
    EXPECT_TRUE(popup->GetMenuState(ID_DV_LOCKED, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(popup->GetMenuState(ID_DV_RUN, MF_BYCOMMAND) & MF_GRAYED);
}

TEST_F(MdiFixture, StatusBarPanesLayOutAndUpdateWhileIdle)
{
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(frame));
    const UINT indicators[] = {ID_SEPARATOR, ID_DV_CAPS, ID_DV_NUM};
    ASSERT_TRUE(bar.SetIndicators(indicators, 3));
    EXPECT_EQ(bar.GetPaneText(1), "CAP");
    bar.SetPaneInfo(1, ID_DV_CAPS, SBPS_NORMAL, 60);
    CRect client, first, caps, num;
    bar.GetClientRect(&client);
    bar.GetItemRect(0, &first);
    bar.GetItemRect(1, &caps);
    bar.GetItemRect(2, &num);
    EXPECT_EQ(caps.Width(), 64);
    EXPECT_EQ(num.Width(), 3 * 6 + 4);
    EXPECT_EQ(num.right, client.right - 2) << "the separator stretches to push the others to the right";
    EXPECT_LT(first.right, caps.left);
    // The bar sits under the client of the frame.
    CRect pane;
    ::GetWindowRect(frame->m_hWndMDIClient, &pane);
    CRect barRect;
    bar.GetWindowRect(&barRect);
    EXPECT_EQ(pane.bottom, barRect.top);

    app.OnIdle(0);
    EXPECT_EQ(bar.GetPaneText(1), "CAPS ON");
    EXPECT_TRUE(bar.GetPaneStyle(2) & SBPS_DISABLED);
    frame->m_strCaps = "";
    app.OnIdle(0);
    EXPECT_EQ(bar.GetPaneText(1), "");
    const UINT missing[] = {ID_DV_CAPS, 9999};
    EXPECT_FALSE(bar.SetIndicators(missing, 2)) << "an indicator without its string";
    bar.DestroyWindow();
}

namespace {
std::vector<std::string> g_keys;
HHOOK g_hook = nullptr;
LRESULT CALLBACK RecordKeys(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HC_ACTION)
        g_keys.push_back(std::to_string(wParam) + ((lParam & 0x80000000) ? " up" : " down"));
    // F9 is swallowed: the window never sees it.
    if (nCode == HC_ACTION && wParam == VK_F9)
        return 1;
    return CallNextHookEx(g_hook, nCode, wParam, lParam);
}
} // namespace

TEST_F(MdiFixture, TheKeyboardHookSeesPressAndReleaseAndCanSwallowAKey)
{
    Open("A");
    g_keys.clear();
    g_hook = SetWindowsHookEx(WH_KEYBOARD, RecordKeys, nullptr, GetCurrentThreadId());
    ASSERT_NE(g_hook, nullptr);
    UserKey(VK_F6);
    UserKey(VK_F9);
    EXPECT_EQ(g_keys, (std::vector<std::string>{std::to_string(VK_F6) + " down", std::to_string(VK_F6) + " up",
                                                std::to_string(VK_F9) + " down", std::to_string(VK_F9) + " up"}));
    EXPECT_EQ(g_log.back(), "run A") << "a key the hook passes on still runs its command";
    EXPECT_TRUE(UnhookWindowsHookEx(g_hook));
    EXPECT_FALSE(UnhookWindowsHookEx(g_hook));
    UserKey(VK_F6);
    EXPECT_EQ(g_keys.size(), 4u);
}

TEST_F(MdiFixture, AScrollViewPaintsInItsMappingModeFromItsScrollPosition)
{
    CMultiDocTemplate drawings(IDR_DV_FORM, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CTestDrawView));
    ASSERT_NE(drawings.OpenDocumentFile(nullptr), nullptr);
    auto* view = dynamic_cast<CTestDrawView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    // 1000 x 2000 hundredths of an inch at 96 dots per inch.
    int nMin = 0, nMax = 0;
    view->GetScrollRange(SB_VERT, &nMin, &nMax);
    EXPECT_EQ(nMax, 1919);
    view->SendMessage(WM_VSCROLL, SB_PAGEDOWN);
    view->SendMessage(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(view->GetDeviceScrollPosition(), CPoint(0, 288 + 10));
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, -310)) << "y grows upwards in hundredths of an inch";
    view->SendMessage(WM_VSCROLL, SB_BOTTOM);
    EXPECT_EQ(view->GetDeviceScrollPosition().y, view->GetScrollLimit(SB_VERT));
    view->ScrollToPosition(CPoint(0, -310));
    EXPECT_EQ(view->GetDeviceScrollPosition().y, 298);

    int before = view->m_nDraws;
    view->Invalidate();
    view->UpdateWindow();
    EXPECT_EQ(view->m_nDraws, before + 1);
    EXPECT_EQ(view->m_nDrawMode, MM_LOENGLISH);
    EXPECT_EQ(view->m_drawOrigin, CPoint(0, -298));
    view->UpdateWindow();
    EXPECT_EQ(view->m_nDraws, before + 1) << "painted once until invalid again";
}

TEST_F(MdiFixture, ClosingTheFrameOrEndingTheSessionAsksEveryDocument)
{
    Open("A");
    Open("B");
    g_bMayClose = FALSE;
    g_log.clear();
    EXPECT_FALSE(UserEndSession());
    frame->SendMessage(WM_CLOSE);
    ASSERT_TRUE(IsWindow(frame->m_hWnd)) << "a document that refuses keeps the frame open";
    EXPECT_EQ(g_log, (std::vector<std::string>{"asked B", "asked B"})) << "the first refusal ends the question";
    EXPECT_EQ(g_docsDeleted, 0);

    g_bMayClose = TRUE;
    g_log.clear();
    HWND hFrame = frame->m_hWnd;
    EXPECT_TRUE(UserEndSession());
    EXPECT_FALSE(IsWindow(hFrame)) << "the session ends: the frame goes, with its documents";
    frame = nullptr; // it deleted itself
    EXPECT_EQ(g_docsDeleted, 2);
    EXPECT_EQ(g_log, (std::vector<std::string>{"asked B", "asked A", "deactivate B"}));
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    MSG msg;
    EXPECT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message == WM_QUIT) << "the program ends with its main window";
}

TEST_F(MdiFixture, AFormLargerThanTheMdiAreaOpensInsideItAndScrollsToWhatItHides)
{
    CMultiDocTemplate tall(IDR_DV_FORM, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CTallFormView));
    ASSERT_NE(tall.OpenDocumentFile(nullptr), nullptr);
    CMDIChildWnd* child = frame->MDIGetActive();
    auto* view = dynamic_cast<CTallFormView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    CRect area;
    ::GetClientRect(frame->m_hWndMDIClient, &area);
    CRect placed = RectInParent(child);
    EXPECT_EQ(placed, area) << "a window larger than the area is cut to it, its corner at the area's";
    EXPECT_GT(view->GetScrollLimit(SB_VERT), 0);
    EXPECT_GT(view->GetScrollLimit(SB_HORZ), 0);

    // Tab to the far field brings it into view; the wheel scrolls back three lines a notch.
    ASSERT_TRUE(UserClick(IDC_DV_NAME));
    ASSERT_TRUE(UserKey(VK_TAB));
    ASSERT_EQ(::GetDlgCtrlID(::GetFocus()), IDC_DV_FAR);
    CRect far = RectInParent(view->GetDlgItem(IDC_DV_FAR));
    CRect client;
    view->GetClientRect(&client);
    EXPECT_TRUE(client.PtInRect(far.TopLeft()) && far.right <= client.right && far.bottom <= client.bottom)
        << far.left << "," << far.top << " in " << client.right << "x" << client.bottom;
    const CPoint scrolled = view->GetDeviceScrollPosition();
    EXPECT_GT(scrolled.y, 0);
    ASSERT_TRUE(UserMouse(view->m_hWnd, WM_MOUSEWHEEL, CPoint(5, 5), MAKEWPARAM(0, WHEEL_DELTA)));
    EXPECT_LT(view->GetDeviceScrollPosition().y, scrolled.y);
    EXPECT_EQ(RectInParent(view->GetDlgItem(IDC_DV_FAR)).top - far.top, scrolled.y - view->GetDeviceScrollPosition().y)
        << "the controls move with the scrolling";

    // The area grows (the main window maximized): the window grows back towards the size it
    // wanted. Once moved by other means it stays where it was put.
    CRect frameRect;
    frame->GetWindowRect(&frameRect);
    frame->SetWindowPos(nullptr, 0, 0, frameRect.Width() + 200, frameRect.Height() + 100, SWP_NOMOVE | SWP_NOZORDER);
    ::GetClientRect(frame->m_hWndMDIClient, &area);
    EXPECT_EQ(RectInParent(child), area);
    child->SetWindowPos(nullptr, 30, 40, 300, 200, SWP_NOZORDER);
    frame->SetWindowPos(nullptr, 0, 0, frameRect.Width(), frameRect.Height(), SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(RectInParent(child), CRect(30, 40, 330, 240));
}

TEST_F(MdiFixture, AWindowPlacedPartlyOutsideTheAreaIsBroughtInsideAndKeepsItsSizeWhereItFits)
{
    struct Case
    {
        CRect wanted;
        const char* what;
    };
    CRect area;
    ::GetClientRect(frame->m_hWndMDIClient, &area);
    const Case cases[] = {
        {CRect(-150, 10, 150, 210), "off the left edge"},
        {CRect(area.right - 100, area.bottom - 50, area.right + 200, area.bottom + 150), "off the far corner"},
        {CRect(20, 20, 320, 220), "inside"},
    };
    for (const Case& c : cases) {
        CFrameWnd* pChild = tmpl.CreateNewFrame(tmpl.CreateNewDocument(), nullptr);
        ASSERT_NE(pChild, nullptr);
        pChild->SetWindowPos(nullptr, c.wanted.left, c.wanted.top, c.wanted.Width(), c.wanted.Height(), SWP_NOZORDER);
        tmpl.InitialUpdateFrame(pChild, pChild->GetActiveDocument(), TRUE);
        const CRect placed = RectInParent(pChild);
        EXPECT_EQ(placed.Size(), c.wanted.Size()) << c.what;
        EXPECT_TRUE(placed.left >= 0 && placed.top >= 0 && placed.right <= area.right && placed.bottom <= area.bottom) << c.what;
        if (CRect(area).PtInRect(c.wanted.TopLeft()) && c.wanted.right <= area.right && c.wanted.bottom <= area.bottom) {
            EXPECT_EQ(placed, c.wanted) << c.what;
        }
    }
}

TEST_F(MdiFixture, TheWindowMenuListsTheOpenWindowsWithTheActiveOneCheckedAndActivatesTheChosen)
{
    Open("A");
    Open("B");
    Open("C");
    CMDIChildWnd* active = frame->MDIGetActive();
    auto windowMenu = [&] { return frame->GetMenu()->GetSubMenu(1); };
    auto listed = [&] {
        CMenu* pMenu = windowMenu();
        frame->SendMessage(WM_INITMENUPOPUP, (WPARAM)pMenu->m_hMenu, 1);
        std::vector<std::string> entries;
        for (UINT i = 0; i < pMenu->GetMenuItemCount(); ++i) {
            CString text;
            pMenu->GetMenuString(i, text, MF_BYPOSITION);
            const UINT state = pMenu->GetMenuState(i, MF_BYPOSITION);
            entries.push_back((state & MF_SEPARATOR) ? "-" : std::string(text) + ((state & MF_CHECKED) ? " *" : ""));
        }
        return entries;
    };
    EXPECT_EQ(listed(), (std::vector<std::string>{"Close All", "-", "&1 A", "&2 B", "&3 C *"}));
    EXPECT_EQ(listed(), (std::vector<std::string>{"Close All", "-", "&1 A", "&2 B", "&3 C *"})) << "listed once";

    ASSERT_TRUE(UserCommand(AFX_IDM_FIRST_MDICHILD));
    ASSERT_NE(frame->MDIGetActive(), active);
    CString title;
    frame->MDIGetActive()->GetWindowText(title);
    EXPECT_EQ(title, "A");
    EXPECT_EQ(listed(), (std::vector<std::string>{"Close All", "-", "&1 A *", "&2 B", "&3 C"}));

    frame->MDIGetActive()->MDIDestroy();
    EXPECT_EQ(listed(), (std::vector<std::string>{"Close All", "-", "&1 B", "&2 C *"}));
}
