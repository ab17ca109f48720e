#include "platform/ui/MDIFrameWnd.h"

#include "platform/ui/CmdUI.h"
#include "platform/ui/CommandIds.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/Resources.h"
#include "platform/ui/View.h"
#include "platform/ui/WindowRecord.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/WindowTable.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
    ON_WM_INITMENUPOPUP()
    ON_WM_CLOSE()
    ON_WM_QUERYENDSESSION()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
    ON_WM_MDIACTIVATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// The MDI client: keeps which child is active and answers the WM_MDI... messages.
class CMDIClientWnd : public CWnd
{
public:
    HWND m_hActive = nullptr;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_MDIGETACTIVE:
            if (lParam)
                *reinterpret_cast<BOOL*>(lParam) = m_hActive && ::IsZoomed(m_hActive);
            return (LRESULT)m_hActive;
        case WM_MDIACTIVATE:
            if (IsChildFrame((HWND)wParam))
                Activate((HWND)wParam);
            return 0;
        case WM_MDINEXT:
            Activate(Neighbour(wParam ? (HWND)wParam : m_hActive, lParam != 0));
            return 0;
        case WM_MDIDESTROY:
            // The child's WM_DESTROY passes the activation on (ChildGoing).
            if (IsChildFrame((HWND)wParam))
                ::DestroyWindow((HWND)wParam);
            return 0;
        case WM_MDIMAXIMIZE:
            ::ShowWindow((HWND)wParam, SW_MAXIMIZE);
            return 0;
        case WM_MDIRESTORE:
            ::ShowWindow((HWND)wParam, SW_RESTORE);
            return 0;
        case WM_SIZE: {
            LRESULT result = CWnd::WindowProc(message, wParam, lParam);
            const WindowRecord* w = AfxFindWindow(m_hWnd);
            std::vector<HWND> children = w ? w->children : std::vector<HWND>();
            for (HWND hChild : children)
                if (auto* pChild = dynamic_cast<CMDIChildWnd*>(CWnd::FromHandlePermanent(hChild)))
                    pChild->FollowClient();
            return result;
        }
        case WM_MDISETMENU: {
            HWND hFrame = ::GetParent(m_hWnd);
            HMENU hOld = ::GetMenu(hFrame);
            if (wParam && (HMENU)wParam != hOld)
                ::SetMenu(hFrame, (HMENU)wParam);
            return (LRESULT)hOld;
        }
        default:
            return CWnd::WindowProc(message, wParam, lParam);
        }
    }

    bool IsChildFrame(HWND hWnd) const { return hWnd && ::IsWindow(hWnd) && ::GetParent(hWnd) == m_hWnd; }

    void Activate(HWND hNew)
    {
        if (hNew == m_hActive)
            return;
        HWND hOld = m_hActive;
        m_hActive = hNew;
        // Deactivation first: the old child's view stores before the new one's loads.
        if (hOld && ::IsWindow(hOld))
            ::SendMessage(hOld, WM_MDIACTIVATE, (WPARAM)hOld, (LPARAM)hNew);
        if (hNew) {
            ::SetWindowPos(hNew, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
            ::SendMessage(hNew, WM_MDIACTIVATE, (WPARAM)hOld, (LPARAM)hNew);
        } else if (auto* pFrame = dynamic_cast<CMDIFrameWnd*>(GetParent())) {
            pFrame->MDISetMenu(nullptr, nullptr);
        }
        if (auto* pFrame = dynamic_cast<CMDIFrameWnd*>(GetParent()))
            pFrame->OnUpdateFrameTitle(TRUE);
        // Both captions change colour.
        for (HWND hChanged : {hOld, hNew})
            if (hChanged && ::IsWindow(hChanged))
                ::InvalidateRect(hChanged, nullptr, TRUE);
    }

    // The next (or previous) shown child in z-order after hFrom, other than hFrom. A child counts
    // as shown by its own style, so that children of a frame not yet shown still pass the
    // activation on when one of them goes.
    HWND Neighbour(HWND hFrom, bool previous) const
    {
        const WindowRecord* w = AfxFindWindow(m_hWnd);
        if (!w)
            return nullptr;
        std::vector<HWND> order;
        for (HWND h : w->children)
            if (h != hFrom && (::GetWindowLong(h, GWL_STYLE) & WS_VISIBLE) != 0)
                order.push_back(h);
        if (order.empty())
            return nullptr;
        // Children are kept top first; "next" is the one below the current, wrapping to the top.
        return previous ? order.back() : order.front();
    }

    void ChildGoing(HWND hChild)
    {
        if (hChild != m_hActive)
            return;
        const WindowRecord* w = AfxFindWindow(m_hWnd);
        if (w && w->destroying) {
            // The whole frame goes: the child is deactivated, no other one is activated.
            m_hActive = nullptr;
            ::SendMessage(hChild, WM_MDIACTIVATE, (WPARAM)hChild, 0);
            return;
        }
        Activate(Neighbour(hChild, false));
    }
};

CMDIClientWnd* ClientOf(const CMDIFrameWnd* pFrame)
{
    return pFrame ? dynamic_cast<CMDIClientWnd*>(CWnd::FromHandlePermanent(pFrame->m_hWndMDIClient)) : nullptr;
}

// The title of a Window menu, with or without its mnemonic: "&Window", or the Chinese "窗口(&W)".
bool IsWindowMenuTitle(CString text)
{
    text.Remove('&');
    if (text.Right(3) == "(W)")
        text = text.Left(text.GetLength() - 3);
    text.Trim();
    return text.CompareNoCase("Window") == 0 || text == "窗口";
}

// The Window menu of a menu bar: the last popup holding one of the window commands (arrange,
// cascade, tile), else the popup titled as a Window menu.
HMENU WindowMenuOf(HMENU hBar)
{
    const int count = ::GetMenuItemCount(hBar);
    for (int i = count - 1; i >= 0; --i) {
        HMENU hPopup = ::GetSubMenu(hBar, i);
        for (int j = 0; hPopup && j < ::GetMenuItemCount(hPopup); ++j) {
            UINT nID = ::GetMenuItemID(hPopup, j);
            if (nID >= ID_WINDOW_NEW && nID <= ID_WINDOW_NEW + 0xF)
                return hPopup;
        }
    }
    for (int i = count - 1; i >= 0; --i) {
        char title[64] = {};
        ::GetMenuString(hBar, (UINT)i, title, sizeof title, MF_BYPOSITION);
        if (::GetSubMenu(hBar, i) && IsWindowMenuTitle(title))
            return ::GetSubMenu(hBar, i);
    }
    return nullptr;
}

const UINT kWindowListLimit = 9;

} // namespace

CMDIFrameWnd::CMDIFrameWnd() = default;

CMDIFrameWnd::~CMDIFrameWnd() = default;

BOOL CMDIFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    return CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
}

BOOL CMDIFrameWnd::OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext*)
{
    return CreateClient(lpcs, nullptr);
}

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT, CMenu*)
{
    auto client = std::make_unique<CMDIClientWnd>();
    CRect rect;
    GetClientRect(&rect);
    if (!client->CreateEx(WS_EX_CLIENTEDGE, AFX_MDICLIENT_CLASS, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, this,
                          AFX_IDW_PANE_FIRST))
        return FALSE;
    m_hWndMDIClient = client->m_hWnd;
    m_pClient = std::move(client);
    return TRUE;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const
{
    if (pbMaximized)
        *pbMaximized = FALSE;
    if (!m_hWndMDIClient)
        return nullptr;
    HWND hActive = (HWND)::SendMessage(m_hWndMDIClient, WM_MDIGETACTIVE, 0, (LPARAM)pbMaximized);
    return dynamic_cast<CMDIChildWnd*>(CWnd::FromHandlePermanent(hActive));
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate)
{
    if (m_hWndMDIClient && pWndActivate)
        ::SendMessage(m_hWndMDIClient, WM_MDIACTIVATE, (WPARAM)pWndActivate->m_hWnd, 0);
}

void CMDIFrameWnd::MDINext()
{
    if (m_hWndMDIClient)
        ::SendMessage(m_hWndMDIClient, WM_MDINEXT, 0, 0);
}

void CMDIFrameWnd::MDIPrev()
{
    if (m_hWndMDIClient)
        ::SendMessage(m_hWndMDIClient, WM_MDINEXT, 0, 1);
}

void CMDIFrameWnd::MDIDestroy(CWnd* pWnd)
{
    if (m_hWndMDIClient && pWnd)
        ::SendMessage(m_hWndMDIClient, WM_MDIDESTROY, (WPARAM)pWnd->m_hWnd, 0);
}

CMenu* CMDIFrameWnd::MDISetMenu(CMenu* pFrameMenu, CMenu*)
{
    HMENU hMenu = pFrameMenu ? pFrameMenu->m_hMenu : m_hMenuDefault;
    if (!m_hWndMDIClient)
        return nullptr;
    return CMenu::FromHandle((HMENU)::SendMessage(m_hWndMDIClient, WM_MDISETMENU, (WPARAM)hMenu, 0));
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* pChild = MDIGetActive();
    return pChild ? static_cast<CFrameWnd*>(pChild) : this;
}

CView* CMDIFrameWnd::GetActiveView() const
{
    CMDIChildWnd* pChild = MDIGetActive();
    return pChild ? pChild->GetActiveView() : CFrameWnd::GetActiveView();
}

void CMDIFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    HMENU hWindowMenu = pPopupMenu && !bSysMenu ? WindowMenuOf(::GetMenu(m_hWnd)) : nullptr;
    if (hWindowMenu && hWindowMenu == pPopupMenu->m_hMenu) {
        // The list of the last opening goes, with the separator before it.
        for (int i = ::GetMenuItemCount(hWindowMenu) - 1; i >= 0; --i) {
            UINT nID = ::GetMenuItemID(hWindowMenu, i);
            if (nID >= AFX_IDM_FIRST_MDICHILD && nID < AFX_IDM_FIRST_MDICHILD + kWindowListLimit)
                ::DeleteMenu(hWindowMenu, (UINT)i, MF_BYPOSITION);
        }
        int last = ::GetMenuItemCount(hWindowMenu) - 1;
        if (last >= 0 && (::GetMenuState(hWindowMenu, (UINT)last, MF_BYPOSITION) & MF_SEPARATOR))
            ::DeleteMenu(hWindowMenu, (UINT)last, MF_BYPOSITION);
        // The shown document windows in the order they were opened.
        m_windowList.clear();
        if (const WindowRecord* w = AfxFindWindow(m_hWndMDIClient))
            for (HWND hChild : w->children)
                if (::GetWindowLong(hChild, GWL_STYLE) & WS_VISIBLE)
                    m_windowList.push_back(hChild);
        std::sort(m_windowList.begin(), m_windowList.end(), [](HWND a, HWND b) { return (uintptr_t)a < (uintptr_t)b; });
        if (m_windowList.size() > kWindowListLimit)
            m_windowList.resize(kWindowListLimit);
        if (!m_windowList.empty())
            ::AppendMenu(hWindowMenu, MF_SEPARATOR, 0, nullptr);
        HWND hActive = m_hWndMDIClient ? (HWND)::SendMessage(m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0) : nullptr;
        for (size_t i = 0; i < m_windowList.size(); ++i) {
            CString text;
            text.Format("&%d %s", (int)i + 1, (LPCTSTR)AfxGetWindowText(m_windowList[i]));
            ::AppendMenu(hWindowMenu, MF_STRING | (m_windowList[i] == hActive ? MF_CHECKED : MF_UNCHECKED),
                         AFX_IDM_FIRST_MDICHILD + i, text);
        }
    }
    CFrameWnd::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
}

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // An entry of the Window menu's list: the frame handles it, whatever the child's route says.
    if (nID >= AFX_IDM_FIRST_MDICHILD && nID < AFX_IDM_FIRST_MDICHILD + kWindowListLimit) {
        const size_t index = nID - AFX_IDM_FIRST_MDICHILD;
        HWND hChild = index < m_windowList.size() ? m_windowList[index] : nullptr;
        if (!hChild || !::IsWindow(hChild))
            return FALSE;
        if (nCode == (int)CN_UPDATE_COMMAND_UI) {
            auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
            pCmdUI->Enable(TRUE);
            pCmdUI->SetCheck((HWND)::SendMessage(m_hWndMDIClient, WM_MDIGETACTIVE, 0, 0) == hChild);
            return TRUE;
        }
        if (nCode == CN_COMMAND && !pHandlerInfo) {
            MDIActivate(CWnd::FromHandle(hChild));
            // A minimized window comes back as it activates.
            if (::IsIconic(hChild))
                ::ShowWindow(hChild, SW_RESTORE);
        }
        return nCode == CN_COMMAND;
    }
    // The active child (its view, its document, the child itself) comes before the main frame.
    if (CMDIChildWnd* pChild = MDIGetActive())
        if (pChild->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CMDIFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CFrameWnd::OnUpdateFrameTitle(bAddToTitle);
}

BOOL CMDIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST)
        if (CMDIChildWnd* pChild = MDIGetActive())
            if (pChild->GetAccelerators() && AfxTranslateAccelerator(m_hWnd, pChild->GetAccelerators(), pMsg))
                return TRUE;
    return CFrameWnd::PreTranslateMessage(pMsg);
}

BOOL CMDIFrameWnd::CanCloseAllChildren()
{
    const WindowRecord* w = AfxFindWindow(m_hWndMDIClient);
    if (!w)
        return TRUE;
    std::vector<HWND> children = w->children;
    for (HWND hChild : children) {
        auto* pChild = dynamic_cast<CFrameWnd*>(CWnd::FromHandlePermanent(hChild));
        if (pChild && !pChild->CanCloseFrameOf(pChild->GetActiveDocument()))
            return FALSE;
    }
    return TRUE;
}

void CMDIFrameWnd::OnClose()
{
    if (CanCloseAllChildren())
        DestroyWindow();
}

BOOL CMDIFrameWnd::OnQueryEndSession()
{
    return CanCloseAllChildren();
}

void CMDIFrameWnd::OnDestroy()
{
    // The frame's own menu goes with the window; a template's shared menu stays with the template.
    if (m_hWnd && ::GetMenu(m_hWnd) != m_hMenuDefault)
        ::SetMenu(m_hWnd, m_hMenuDefault);
    CFrameWnd::OnDestroy();
}

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    auto* pFrame = dynamic_cast<CMDIFrameWnd*>(pParentWnd ? pParentWnd : AfxGetMainWnd());
    if (!pFrame || !pFrame->m_hWndMDIClient)
        return FALSE;
    LoadFrameResources(nIDResource, dwDefaultStyle);
    if (pContext && pContext->m_pNewDocTemplate)
        m_hMenuShared = pContext->m_pNewDocTemplate->m_hMenuShared;
    // New children cascade down from the client's corner, two thirds of its size.
    CRect client;
    ::GetClientRect(pFrame->m_hWndMDIClient, &client);
    const WindowRecord* w = AfxFindWindow(pFrame->m_hWndMDIClient);
    int n = w ? (int)w->children.size() : 0;
    int offset = (n % 8) * 24;
    m_pCreateContext = pContext;
    BOOL created = CreateEx(WS_EX_MDICHILD, "AfxMDIChild", m_strTitle,
                            (dwDefaultStyle & ~(FWS_ADDTOTITLE | WS_VISIBLE)) | WS_CHILD | WS_CLIPSIBLINGS, offset, offset,
                            std::max(100, client.Width() * 2 / 3), std::max(80, client.Height() * 2 / 3),
                            pFrame->m_hWndMDIClient, (HMENU)(UINT_PTR)(AFX_IDM_FIRST_MDICHILD + n));
    m_pCreateContext = nullptr;
    if (!created)
        return FALSE;
    m_bAutoDelete = TRUE;
    OnUpdateFrameTitle(TRUE);
    return TRUE;
}

CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const
{
    CWnd* pClient = GetParent();
    return pClient ? dynamic_cast<CMDIFrameWnd*>(pClient->GetParent()) : nullptr;
}

void CMDIChildWnd::MDIActivate()
{
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->MDIActivate(this);
}

void CMDIChildWnd::MDIDestroy()
{
    if (CMDIFrameWnd* pFrame = GetMDIFrame())
        pFrame->MDIDestroy(this);
}

void CMDIChildWnd::MDIMaximize()
{
    ShowWindow(SW_MAXIMIZE);
}

void CMDIChildWnd::MDIRestore()
{
    ShowWindow(SW_RESTORE);
}

namespace {

// The windows their MDI area is placing now (a placement may place another window meanwhile).
std::vector<HWND>& WindowsBeingPlaced()
{
    static std::vector<HWND> windows;
    return windows;
}

struct PlacingScope
{
    explicit PlacingScope(HWND hWnd) { WindowsBeingPlaced().push_back(hWnd); }
    ~PlacingScope() { WindowsBeingPlaced().pop_back(); }
};

} // namespace

BOOL AfxIsWindowBeingPlaced(HWND hWnd)
{
    const std::vector<HWND>& windows = WindowsBeingPlaced();
    return std::find(windows.begin(), windows.end(), hWnd) != windows.end();
}

CRect CMDIChildWnd::RectInClient() const
{
    CRect r;
    GetWindowRect(&r);
    if (CWnd* pClient = GetParent())
        pClient->ScreenToClient(&r);
    return r;
}

void CMDIChildWnd::PlaceInsideClient(const CRect& wanted)
{
    m_rectWanted = wanted;
    m_bPlaced = true;
    CRect area;
    if (CWnd* pClient = GetParent())
        pClient->GetClientRect(&area);
    m_rectPlaced = AfxFitRectInside(wanted, area);
    if (RectInClient() != m_rectPlaced) {
        PlacingScope placing(m_hWnd);
        SetWindowPos(nullptr, m_rectPlaced.left, m_rectPlaced.top, m_rectPlaced.Width(), m_rectPlaced.Height(),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CMDIChildWnd::FollowClient()
{
    CWnd* pClient = GetParent();
    if (!pClient || IsIconic())
        return;
    if (IsZoomed()) {
        CRect area;
        pClient->GetClientRect(&area);
        PlacingScope placing(m_hWnd);
        SetWindowPos(nullptr, 0, 0, area.Width(), area.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    // A window the person (or the program) moved or sized since it was placed stays where it is.
    if (m_bPlaced && RectInClient() == m_rectPlaced)
        PlaceInsideClient(m_rectWanted);
    else
        m_bPlaced = false;
}

namespace {

// Reads a document window's placement for AfxGetWantedWindowRect, which the class does not
// publish: the window's own members, through the class that keeps them.
struct PlacementOf : CMDIChildWnd
{
    static bool Wanted(const CMDIChildWnd& child, CRect& wanted)
    {
        if (!(child.*(&PlacementOf::m_bPlaced)) || (child.*(&PlacementOf::RectInClient))() != child.*(&PlacementOf::m_rectPlaced))
            return false;
        wanted = child.*(&PlacementOf::m_rectWanted);
        return true;
    }
};

} // namespace

BOOL AfxGetWantedWindowRect(HWND hWnd, LPRECT lpRect)
{
    if (!lpRect || !::GetWindowRect(hWnd, lpRect))
        return FALSE;
    const auto* pChild = dynamic_cast<const CMDIChildWnd*>(CWnd::FromHandlePermanent(hWnd));
    CRect wanted;
    if (!pChild || !PlacementOf::Wanted(*pChild, wanted))
        return TRUE;
    CPoint origin(0, 0);
    ::ClientToScreen(::GetParent(hWnd), &origin);
    wanted.OffsetRect(origin);
    *lpRect = wanted;
    return TRUE;
}

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    if (!(GetStyle() & WS_VISIBLE) && !IsZoomed() && !IsIconic())
        PlaceInsideClient(RectInClient());
    ShowWindow(nCmdShow == -1 ? SW_SHOW : nCmdShow);
    MDIActivate();
}

void CMDIChildWnd::OnMDIActivate(BOOL bActivate, CWnd*, CWnd*)
{
    CMDIFrameWnd* pFrame = GetMDIFrame();
    CView* pView = GetActiveView();
    if (bActivate) {
        if (pFrame)
            pFrame->MDISetMenu(m_hMenuShared ? CMenu::FromHandle(m_hMenuShared) : nullptr, nullptr);
        if (pView) {
            pView->OnActivateView(TRUE, pView, pView);
            pView->SetFocus();
        }
    } else if (pView) {
        pView->OnActivateView(FALSE, pView, pView);
    }
}

void CMDIChildWnd::OnDestroy()
{
    if (CMDIClientWnd* pClient = ClientOf(GetMDIFrame()))
        pClient->ChildGoing(m_hWnd);
    CFrameWnd::OnDestroy();
}
