#include "platform/ui/WindowApi.h"

#include "platform/gdi/DC.h"
#include "platform/sys/TickClock.h"
#include "platform/ui/Beeps.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/WindowTable.h"
#include "platform/ui/Wnd.h"

#include <algorithm>
#include <cstring>

namespace {

const int kWindowApiScreenWidth = 1024;
const int kWindowApiScreenHeight = 768;

CWindowTable& WindowApiTable()
{
    return CWindowTable::Instance();
}

// Keeps retired records alive while a window function that may destroy windows runs.
struct DispatchScope
{
    DispatchScope() { WindowApiTable().EnterDispatch(); }
    ~DispatchScope() { WindowApiTable().LeaveDispatch(); }
};

CRect ClientRectOf(const WindowRecord& w)
{
    CRect insets = AfxNonClientInsets(w.hWnd);
    return CRect(0, 0, std::max(0, (int)(w.rect.Width() - insets.left - insets.right)),
                 std::max(0, (int)(w.rect.Height() - insets.top - insets.bottom)));
}

// The screen position of a window's client area.
CPoint ClientOrigin(HWND hWnd)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!w)
        return CPoint();
    CRect insets = AfxNonClientInsets(hWnd);
    CPoint origin(w->rect.left + insets.left, w->rect.top + insets.top);
    if (w->hParent)
        origin += ClientOrigin(w->hParent);
    return origin;
}

void SendSizeAndMove(HWND hWnd, bool moved, bool sized)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!w)
        return;
    AfxNotifyFrontEnd(hWnd, WindowChange::Geometry);
    CRect client = ClientRectOf(*w);
    CPoint origin(w->rect.left, w->rect.top);
    if (sized) {
        WPARAM kind = w->maximized ? SIZE_MAXIMIZED : w->minimized ? SIZE_MINIMIZED : SIZE_RESTORED;
        SendMessage(hWnd, WM_SIZE, kind, MAKELPARAM(client.Width(), client.Height()));
    }
    if (moved)
        SendMessage(hWnd, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
}

// The window to activate when the active one goes: its owner when it can take it, else the newest
// shown and enabled top-level window.
void ActivateSuccessor(HWND hGone, HWND hOwner)
{
    if (WindowApiTable().m_hActive && WindowApiTable().m_hActive != hGone)
        return;
    if (hOwner && IsWindowVisible(hOwner) && IsWindowEnabled(hOwner)) {
        SetActiveWindow(hOwner);
        return;
    }
    std::vector<HWND> tops = WindowApiTable().TopLevelWindows();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        if (*it != hGone && IsWindowVisible(*it) && IsWindowEnabled(*it)) {
            SetActiveWindow(*it);
            return;
        }
    }
    WindowApiTable().m_hActive = nullptr;
}

void DestroyTree(HWND hWnd)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!w)
        return;
    w->destroying = true;
    SendMessage(hWnd, WM_DESTROY);
    w = AfxFindWindow(hWnd);
    if (!w)
        return;
    std::vector<HWND> children = w->children;
    for (HWND child : children)
        DestroyTree(child);
    SendMessage(hWnd, WM_NCDESTROY);
    w = AfxFindWindow(hWnd);
    if (!w)
        return;
    AfxKillWindowTimers(hWnd);
    // A window's menu bar goes with it.
    if (!w->hParent && w->hMenu)
        DestroyMenu(w->hMenu);
    if (WindowRecord* parent = AfxFindWindow(w->hParent))
        parent->children.erase(std::remove(parent->children.begin(), parent->children.end(), hWnd), parent->children.end());
    AfxNotifyFrontEnd(hWnd, WindowChange::Destroyed);
    CWnd* pWnd = w->pWnd;
    bool autoObject = w->pAutoWnd && w->pAutoWnd.get() == pWnd;
    w->pWnd = nullptr;
    if (pWnd)
        pWnd->m_hWnd = nullptr;
    WindowApiTable().Retire(hWnd);
    // The class library's last word on a window; frames and views delete themselves here.
    if (pWnd && !autoObject)
        pWnd->PostNcDestroy();
}

} // namespace

HWND AfxCreateWindow(CREATESTRUCT& cs, CWnd* pWnd)
{
    DispatchScope scope;
    WindowRecord* parent = AfxFindWindow(cs.hwndParent);
    if (cs.hwndParent && !parent)
        return nullptr;
    auto record = std::make_unique<WindowRecord>();
    record->className = cs.lpszClass ? cs.lpszClass : "";
    record->style = (DWORD)cs.style;
    record->exStyle = cs.dwExStyle;
    record->text = cs.lpszName ? cs.lpszName : "";
    record->rect = CRect(cs.x, cs.y, cs.x + std::max(0, cs.cx), cs.y + std::max(0, cs.cy));
    if (record->style & WS_CHILD) {
        record->hParent = cs.hwndParent;
        record->nID = (UINT)(UINT_PTR)cs.hMenu;
    } else {
        record->hOwner = cs.hwndParent ? AfxGetTopLevel(cs.hwndParent) : nullptr;
        record->hMenu = cs.hMenu;
    }
    record->proc = AfxNewWindowClassProc(record->className);
    HWND hWnd = WindowApiTable().Add(std::move(record));
    WindowRecord* w = AfxFindWindow(hWnd);
    if (parent)
        parent->children.push_back(hWnd);
    if (pWnd) {
        w->pWnd = pWnd;
        pWnd->m_hWnd = hWnd;
    }
    AfxNotifyFrontEnd(hWnd, WindowChange::Created);
    if (!SendMessage(hWnd, WM_NCCREATE, 0, (LPARAM)&cs) || SendMessage(hWnd, WM_CREATE, 0, (LPARAM)&cs) == -1) {
        DestroyWindow(hWnd);
        return nullptr;
    }
    if (!IsWindow(hWnd))
        return nullptr;
    SendSizeAndMove(hWnd, true, true);
    w = AfxFindWindow(hWnd);
    if (w && (w->style & WS_VISIBLE)) {
        w->style &= ~WS_VISIBLE;
        ShowWindow(hWnd, SW_SHOW);
    }
    return IsWindow(hWnd) ? hWnd : nullptr;
}

HWND CreateWindowEx(DWORD dwExStyle, LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance, LPVOID lpParam)
{
    CREATESTRUCT cs = {lpParam, hInstance, hMenu, hWndParent, nHeight, nWidth, y, x, (LONG)dwStyle, lpWindowName, lpClassName, dwExStyle};
    return AfxCreateWindow(cs, nullptr);
}

BOOL DestroyWindow(HWND hWnd)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!w || w->destroying)
        return FALSE;
    DispatchScope scope;
    w->destroying = true;
    // Owned windows go first, as Windows does.
    for (HWND top : WindowApiTable().TopLevelWindows()) {
        WindowRecord* t = AfxFindWindow(top);
        if (t && t->hOwner == hWnd)
            DestroyWindow(top);
    }
    w = AfxFindWindow(hWnd);
    if (!w)
        return TRUE;
    HWND hOwner = w->hOwner;
    bool wasActive = WindowApiTable().m_hActive == hWnd;
    if (AfxIsSelfOrDescendant(hWnd, WindowApiTable().m_hFocus))
        WindowApiTable().m_hFocus = nullptr;
    if (AfxIsSelfOrDescendant(hWnd, WindowApiTable().m_hCapture))
        WindowApiTable().m_hCapture = nullptr;
    if (wasActive)
        WindowApiTable().m_hActive = nullptr;
    w->destroying = false;
    DestroyTree(hWnd);
    if (wasActive)
        ActivateSuccessor(hWnd, hOwner);
    return TRUE;
}

BOOL IsWindow(HWND hWnd)
{
    return AfxFindWindow(hWnd) != nullptr;
}

LRESULT SendMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!w)
        return 0;
    DispatchScope scope;
    CWnd* pWnd = w->pWnd ? w->pWnd : CWnd::FromHandle(hWnd);
    return AfxCallWndProc(pWnd, hWnd, Msg, wParam, lParam);
}

LRESULT DefWindowProc(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!w)
        return 0;
    DispatchScope scope;
    LRESULT result = w->proc->WindowProc(*w, Msg, wParam, lParam);
    AfxNotifyFrontEnd(hWnd, AfxChangeOfMessage(Msg));
    return result;
}

HWND GetParent(HWND hWnd)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!w)
        return nullptr;
    return w->hParent ? w->hParent : w->hOwner;
}

HWND SetParent(HWND hWndChild, HWND hWndNewParent)
{
    WindowRecord* w = AfxFindWindow(hWndChild);
    WindowRecord* p = AfxFindWindow(hWndNewParent);
    if (!w || !p || !w->hParent)
        return nullptr;
    HWND old = w->hParent;
    if (WindowRecord* oldParent = AfxFindWindow(old))
        oldParent->children.erase(std::remove(oldParent->children.begin(), oldParent->children.end(), hWndChild),
                                  oldParent->children.end());
    w->hParent = hWndNewParent;
    p->children.push_back(hWndChild);
    AfxNotifyFrontEnd(hWndChild, WindowChange::ZOrder);
    return old;
}

HWND GetWindow(HWND hWnd, UINT uCmd)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!w)
        return nullptr;
    if (uCmd == GW_CHILD)
        return w->children.empty() ? nullptr : w->children.front();
    if (uCmd == GW_OWNER)
        return w->hOwner;
    std::vector<HWND> siblings = w->hParent ? AfxFindWindow(w->hParent)->children : WindowApiTable().TopLevelWindows();
    auto it = std::find(siblings.begin(), siblings.end(), hWnd);
    switch (uCmd) {
    case GW_HWNDFIRST:
        return siblings.front();
    case GW_HWNDLAST:
        return siblings.back();
    case GW_HWNDNEXT:
        return it + 1 < siblings.end() ? *(it + 1) : nullptr;
    case GW_HWNDPREV:
        return it > siblings.begin() ? *(it - 1) : nullptr;
    }
    return nullptr;
}

HWND GetDlgItem(HWND hDlg, int nIDDlgItem)
{
    WindowRecord* w = AfxFindWindow(hDlg);
    if (!w)
        return nullptr;
    for (HWND child : w->children) {
        WindowRecord* c = AfxFindWindow(child);
        if (c && c->nID == (UINT)nIDDlgItem)
            return child;
    }
    return nullptr;
}

int GetDlgCtrlID(HWND hWnd)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    return w && w->hParent ? (int)w->nID : 0;
}

BOOL IsChild(HWND hWndParent, HWND hWnd)
{
    return hWndParent != hWnd && AfxIsSelfOrDescendant(hWndParent, hWnd);
}

BOOL AfxIsSelfOrDescendant(HWND hAncestor, HWND hWnd)
{
    for (WindowRecord* w = AfxFindWindow(hWnd); w; w = AfxFindWindow(w->hParent)) {
        if (w->hWnd == hAncestor)
            return TRUE;
    }
    return FALSE;
}

HWND AfxGetTopLevel(HWND hWnd)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    while (w && w->hParent)
        w = AfxFindWindow(w->hParent);
    return w ? w->hWnd : nullptr;
}

LONG_PTR GetWindowLong(HWND hWnd, int nIndex)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!w)
        return 0;
    switch (nIndex) {
    case GWL_STYLE:
        return (LONG_PTR)w->style;
    case GWL_EXSTYLE:
        return (LONG_PTR)w->exStyle;
    case GWL_ID:
        return (LONG_PTR)w->nID;
    case GWL_USERDATA:
        return w->userData;
    }
    return 0;
}

LONG_PTR SetWindowLong(HWND hWnd, int nIndex, LONG_PTR dwNewLong)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!w)
        return 0;
    LONG_PTR old = GetWindowLong(hWnd, nIndex);
    switch (nIndex) {
    case GWL_STYLE:
        w->style = (DWORD)dwNewLong;
        AfxNotifyFrontEnd(hWnd, WindowChange::Style);
        break;
    case GWL_EXSTYLE:
        w->exStyle = (DWORD)dwNewLong;
        AfxNotifyFrontEnd(hWnd, WindowChange::Style);
        break;
    case GWL_ID:
        w->nID = (UINT)dwNewLong;
        break;
    case GWL_USERDATA:
        w->userData = dwNewLong;
        break;
    }
    return old;
}

int GetClassName(HWND hWnd, LPTSTR lpClassName, int nMaxCount)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!w || !lpClassName || nMaxCount <= 0)
        return 0;
    int length = std::min(w->className.GetLength(), nMaxCount - 1);
    std::memcpy(lpClassName, w->className.GetString(), (size_t)length);
    lpClassName[length] = '\0';
    return length;
}

BOOL ShowWindow(HWND hWnd, int nCmdShow)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!w)
        return FALSE;
    DispatchScope scope;
    BOOL wasVisible = (w->style & WS_VISIBLE) != 0;
    bool show = nCmdShow != SW_HIDE;
    bool sized = false;
    if (nCmdShow == SW_SHOWMAXIMIZED && !w->maximized) {
        w->maximized = true;
        w->minimized = false;
        CRect area(0, 0, kWindowApiScreenWidth, kWindowApiScreenHeight);
        if (w->hParent)
            GetClientRect(w->hParent, &area);
        w->rect = area;
        sized = true;
    } else if ((nCmdShow == SW_MINIMIZE || nCmdShow == SW_SHOWMINIMIZED || nCmdShow == SW_SHOWMINNOACTIVE) && !w->minimized) {
        w->minimized = true;
        sized = true;
    } else if ((nCmdShow == SW_RESTORE || nCmdShow == SW_SHOWNORMAL) && (w->maximized || w->minimized)) {
        w->maximized = w->minimized = false;
        sized = true;
    }
    if (show != (bool)wasVisible) {
        if (show)
            w->style |= WS_VISIBLE;
        else
            w->style &= ~WS_VISIBLE;
        AfxNotifyFrontEnd(hWnd, WindowChange::Visibility);
        SendMessage(hWnd, WM_SHOWWINDOW, show, 0);
    }
    if (sized)
        SendSizeAndMove(hWnd, false, true);
    w = AfxFindWindow(hWnd);
    if (w && !w->hParent) {
        if (!show && WindowApiTable().m_hActive == hWnd)
            ActivateSuccessor(hWnd, w->hOwner);
        else if (show && nCmdShow != SW_SHOWNA && nCmdShow != SW_SHOWNOACTIVATE && nCmdShow != SW_SHOWMINNOACTIVE)
            SetActiveWindow(hWnd);
    }
    return wasVisible;
}

BOOL IsWindowVisible(HWND hWnd)
{
    for (WindowRecord* w = AfxFindWindow(hWnd); w; w = AfxFindWindow(w->hParent)) {
        if (!(w->style & WS_VISIBLE))
            return FALSE;
        if (!w->hParent)
            return TRUE;
    }
    return FALSE;
}

BOOL IsIconic(HWND hWnd)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    return w && w->minimized;
}

BOOL IsZoomed(HWND hWnd)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    return w && w->maximized;
}

BOOL EnableWindow(HWND hWnd, BOOL bEnable)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!w)
        return FALSE;
    DispatchScope scope;
    BOOL wasDisabled = (w->style & WS_DISABLED) != 0;
    if ((bool)bEnable == !wasDisabled)
        return wasDisabled;
    if (bEnable) {
        w->style &= ~WS_DISABLED;
    } else {
        w->style |= WS_DISABLED;
        // A window that is disabled loses the keyboard focus.
        if (WindowApiTable().m_hFocus == hWnd)
            SetFocus(nullptr);
    }
    AfxNotifyFrontEnd(hWnd, WindowChange::Enabled);
    SendMessage(hWnd, WM_ENABLE, bEnable ? TRUE : FALSE, 0);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hWnd)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    return w && !(w->style & WS_DISABLED);
}

BOOL AfxIsWindowReachable(HWND hWnd)
{
    for (WindowRecord* w = AfxFindWindow(hWnd); w; w = AfxFindWindow(w->hParent)) {
        if (!(w->style & WS_VISIBLE) || (w->style & WS_DISABLED))
            return FALSE;
        if (!w->hParent)
            return TRUE;
    }
    return FALSE;
}

HWND SetFocus(HWND hWnd)
{
    CWindowTable& t = WindowApiTable();
    HWND old = t.m_hFocus;
    if (hWnd && !IsWindow(hWnd))
        return nullptr;
    if (hWnd == old)
        return old;
    DispatchScope scope;
    HWND top = AfxGetTopLevel(hWnd);
    if (hWnd && top != t.m_hActive) {
        SetActiveWindow(top);
        if (t.m_hFocus == hWnd)
            return old;
        old = t.m_hFocus;
    }
    if (old && IsWindow(old)) {
        SendMessage(old, WM_KILLFOCUS, (WPARAM)hWnd, 0);
        // A handler that moved the focus itself has the last word.
        if (t.m_hFocus != old)
            return old;
    }
    t.m_hFocus = hWnd && IsWindow(hWnd) ? hWnd : nullptr;
    AfxNotifyFrontEnd(t.m_hFocus, WindowChange::Focus);
    if (t.m_hFocus)
        SendMessage(t.m_hFocus, WM_SETFOCUS, (WPARAM)(IsWindow(old) ? old : nullptr), 0);
    return old;
}

HWND GetFocus()
{
    return WindowApiTable().m_hFocus;
}

HWND SetActiveWindow(HWND hWnd)
{
    CWindowTable& t = WindowApiTable();
    HWND old = t.m_hActive;
    hWnd = AfxGetTopLevel(hWnd);
    if (hWnd == old || !hWnd)
        return old;
    DispatchScope scope;
    if (old && IsWindow(old)) {
        SendMessage(old, WM_NCACTIVATE, FALSE, 0);
        SendMessage(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), (LPARAM)hWnd);
    }
    t.m_hActive = hWnd;
    AfxNotifyFrontEnd(hWnd, WindowChange::Activation);
    SendMessage(hWnd, WM_NCACTIVATE, TRUE, 0);
    SendMessage(hWnd, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), (LPARAM)(IsWindow(old) ? old : nullptr));
    return old;
}

HWND GetActiveWindow()
{
    return WindowApiTable().m_hActive;
}

HWND SetCapture(HWND hWnd)
{
    HWND old = WindowApiTable().m_hCapture;
    WindowApiTable().m_hCapture = IsWindow(hWnd) ? hWnd : nullptr;
    if (old != WindowApiTable().m_hCapture) {
        if (old)
            AfxNotifyFrontEnd(old, WindowChange::Capture);
        if (WindowApiTable().m_hCapture)
            AfxNotifyFrontEnd(WindowApiTable().m_hCapture, WindowChange::Capture);
    }
    if (old && old != hWnd)
        SendMessage(old, WM_CAPTURECHANGED, 0, (LPARAM)hWnd);
    return old;
}

HWND GetCapture()
{
    return WindowApiTable().m_hCapture;
}

BOOL ReleaseCapture()
{
    HWND old = WindowApiTable().m_hCapture;
    WindowApiTable().m_hCapture = nullptr;
    if (old) {
        AfxNotifyFrontEnd(old, WindowChange::Capture);
        SendMessage(old, WM_CAPTURECHANGED, 0, 0);
    }
    return TRUE;
}

CRect AfxNonClientInsets(HWND hWnd)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!w)
        return CRect();
    int frame = 0;
    if (w->style & WS_THICKFRAME)
        frame = 4;
    else if ((w->style & WS_DLGFRAME) || (w->exStyle & WS_EX_DLGMODALFRAME))
        frame = 3;
    else if (w->style & WS_BORDER)
        frame = 1;
    CRect insets(frame, frame, frame, frame);
    if ((w->style & WS_CAPTION) == WS_CAPTION)
        insets.top += 18;
    if (w->exStyle & WS_EX_CLIENTEDGE)
        insets.InflateRect(2, 2, 2, 2);
    if (!w->hParent && w->hMenu)
        insets.top += 19;
    // A scroll-bar control is all bar; its style bits mean other things.
    if (!WindowClassIs(*w, "SCROLLBAR")) {
        if (w->style & WS_VSCROLL)
            insets.right += 16;
        if (w->style & WS_HSCROLL)
            insets.bottom += 16;
    }
    return insets;
}

CRect AfxFitRectInside(const RECT& wanted, const RECT& area)
{
    const int cx = std::max(0, (int)std::min(wanted.right - wanted.left, area.right - area.left));
    const int cy = std::max(0, (int)std::min(wanted.bottom - wanted.top, area.bottom - area.top));
    const int x = std::clamp((int)wanted.left, (int)area.left, std::max((int)area.left, (int)area.right - cx));
    const int y = std::clamp((int)wanted.top, (int)area.top, std::max((int)area.top, (int)area.bottom - cy));
    return CRect(x, y, x + cx, y + cy);
}

BOOL GetWindowRect(HWND hWnd, LPRECT lpRect)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!w || !lpRect)
        return FALSE;
    CRect r = w->rect;
    if (w->hParent)
        r.OffsetRect(ClientOrigin(w->hParent));
    *lpRect = r;
    return TRUE;
}

BOOL GetClientRect(HWND hWnd, LPRECT lpRect)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!w || !lpRect)
        return FALSE;
    *lpRect = ClientRectOf(*w);
    return TRUE;
}

BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT uFlags)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!w)
        return FALSE;
    DispatchScope scope;
    CRect old = w->rect;
    CRect now = old;
    if (!(uFlags & SWP_NOMOVE))
        now = CRect(CPoint(x, y), old.Size());
    if (!(uFlags & SWP_NOSIZE))
        now = CRect(now.TopLeft(), CSize(std::max(0, cx), std::max(0, cy)));
    w->rect = now;
    if (!(uFlags & SWP_NOZORDER) && w->hParent) {
        std::vector<HWND>& siblings = AfxFindWindow(w->hParent)->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), hWnd), siblings.end());
        if (hWndInsertAfter == HWND_TOP || hWndInsertAfter == HWND_TOPMOST) {
            siblings.insert(siblings.begin(), hWnd);
        } else {
            auto after = std::find(siblings.begin(), siblings.end(), hWndInsertAfter);
            siblings.insert(after == siblings.end() ? siblings.end() : after + 1, hWnd);
        }
        AfxNotifyFrontEnd(hWnd, WindowChange::ZOrder);
    }
    bool moved = now.TopLeft() != old.TopLeft();
    bool sized = now.Size() != old.Size() || (uFlags & SWP_FRAMECHANGED);
    if (moved || sized)
        SendSizeAndMove(hWnd, moved, sized);
    if (uFlags & SWP_SHOWWINDOW)
        ShowWindow(hWnd, (uFlags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    else if (uFlags & SWP_HIDEWINDOW)
        ShowWindow(hWnd, SW_HIDE);
    return TRUE;
}

BOOL MoveWindow(HWND hWnd, int x, int y, int nWidth, int nHeight, BOOL)
{
    return SetWindowPos(hWnd, nullptr, x, y, nWidth, nHeight, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL ClientToScreen(HWND hWnd, POINT* lpPoint)
{
    if (!IsWindow(hWnd) || !lpPoint)
        return FALSE;
    CPoint origin = ClientOrigin(hWnd);
    lpPoint->x += origin.x;
    lpPoint->y += origin.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hWnd, POINT* lpPoint)
{
    if (!IsWindow(hWnd) || !lpPoint)
        return FALSE;
    CPoint origin = ClientOrigin(hWnd);
    lpPoint->x -= origin.x;
    lpPoint->y -= origin.y;
    return TRUE;
}

int MapWindowPoints(HWND hWndFrom, HWND hWndTo, POINT* lpPoints, UINT cPoints)
{
    CPoint from = hWndFrom ? ClientOrigin(hWndFrom) : CPoint();
    CPoint to = hWndTo ? ClientOrigin(hWndTo) : CPoint();
    for (UINT i = 0; i < cPoints; ++i) {
        lpPoints[i].x += from.x - to.x;
        lpPoints[i].y += from.y - to.y;
    }
    return MAKELONG(from.x - to.x, from.y - to.y);
}

static HWND ChildFromPoint(HWND hWnd, POINT screen)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!w)
        return nullptr;
    for (HWND child : w->children) {
        WindowRecord* c = AfxFindWindow(child);
        CRect r;
        if (!c || !(c->style & WS_VISIBLE) || !GetWindowRect(child, &r) || !r.PtInRect(screen))
            continue;
        // Group boxes and static texts without SS_NOTIFY let clicks through to what lies below.
        if (SendMessage(child, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)) == HTTRANSPARENT)
            continue;
        return ChildFromPoint(child, screen);
    }
    return hWnd;
}

HWND WindowFromPoint(POINT Point)
{
    std::vector<HWND> tops = WindowApiTable().TopLevelWindows();
    // The active window lies on top, then the others newest first.
    HWND active = WindowApiTable().m_hActive;
    if (active)
        tops.push_back(active);
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        CRect r;
        if (IsWindowVisible(*it) && GetWindowRect(*it, &r) && r.PtInRect(Point))
            return ChildFromPoint(*it, Point);
    }
    return nullptr;
}

BOOL SetWindowText(HWND hWnd, LPCTSTR lpString)
{
    return IsWindow(hWnd) ? (BOOL)SendMessage(hWnd, WM_SETTEXT, 0, (LPARAM)(lpString ? lpString : "")) : FALSE;
}

int GetWindowText(HWND hWnd, LPTSTR lpString, int nMaxCount)
{
    if (!lpString || nMaxCount <= 0)
        return 0;
    lpString[0] = '\0';
    return (int)SendMessage(hWnd, WM_GETTEXT, (WPARAM)nMaxCount, (LPARAM)lpString);
}

int GetWindowTextLength(HWND hWnd)
{
    return (int)SendMessage(hWnd, WM_GETTEXTLENGTH);
}

CString AfxGetWindowText(HWND hWnd)
{
    int length = GetWindowTextLength(hWnd);
    CString text;
    GetWindowText(hWnd, text.GetBuffer(length), length + 1);
    text.ReleaseBuffer();
    return text;
}

void AfxSetWindowText(HWND hWnd, LPCTSTR lpszNew)
{
    if (AfxGetWindowText(hWnd) != (lpszNew ? lpszNew : ""))
        SetWindowText(hWnd, lpszNew);
}

BOOL InvalidateRect(HWND hWnd, LPCRECT lpRect, BOOL)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!w)
        return FALSE;
    // The update region collects every invalidated part (kept as their bounding rectangle),
    // within the client area.
    CRect client;
    GetClientRect(hWnd, &client);
    CRect part = client;
    if (lpRect && !part.IntersectRect(&client, lpRect))
        return TRUE;
    if (!w->invalid)
        w->update.SetRectEmpty();
    w->update.UnionRect(&w->update, &part);
    w->invalid = true;
    AfxNotifyFrontEnd(hWnd, WindowChange::Invalidated);
    return TRUE;
}

BOOL ValidateRect(HWND hWnd, LPCRECT lpRect)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!w)
        return FALSE;
    // Validating a part that leaves some of the update rectangle uncovered keeps the window
    // invalid for all of it: the region is kept as one rectangle.
    CRect covered;
    if (lpRect && !w->update.IsRectEmpty() &&
        (!covered.IntersectRect(lpRect, &w->update) || !covered.EqualRect(&w->update)))
        return TRUE;
    w->invalid = false;
    w->update.SetRectEmpty();
    return TRUE;
}

BOOL GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!w || !w->invalid) {
        if (lpRect)
            *lpRect = RECT{0, 0, 0, 0};
        return FALSE;
    }
    if (lpRect)
        *lpRect = w->update;
    return !w->update.IsRectEmpty();
}

BOOL UpdateWindow(HWND hWnd)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!w)
        return FALSE;
    if (w->invalid && IsWindowVisible(hWnd))
        SendMessage(hWnd, WM_PAINT);
    return TRUE;
}

static ScrollState* BarOf(HWND hWnd, int nBar)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!w)
        return nullptr;
    if (nBar == SB_CTL)
        return WindowClassIs(*w, "SCROLLBAR") ? &w->scroll[0] : nullptr;
    return nBar == SB_HORZ || nBar == SB_VERT ? &w->scroll[nBar] : nullptr;
}

int SetScrollInfo(HWND hWnd, int nBar, const SCROLLINFO* lpsi, BOOL)
{
    ScrollState* bar = BarOf(hWnd, nBar);
    if (!bar || !lpsi)
        return 0;
    int pos = bar->Set(*lpsi);
    AfxNotifyFrontEnd(hWnd, WindowChange::Scroll);
    return pos;
}

BOOL GetScrollInfo(HWND hWnd, int nBar, LPSCROLLINFO lpsi)
{
    ScrollState* bar = BarOf(hWnd, nBar);
    if (!bar || !lpsi)
        return FALSE;
    bar->Get(*lpsi);
    return TRUE;
}

int SetScrollPos(HWND hWnd, int nBar, int nPos, BOOL bRedraw)
{
    ScrollState* bar = BarOf(hWnd, nBar);
    if (!bar)
        return 0;
    int old = bar->nPos;
    SCROLLINFO si = {sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, nPos, 0};
    SetScrollInfo(hWnd, nBar, &si, bRedraw);
    return old;
}

int GetScrollPos(HWND hWnd, int nBar)
{
    ScrollState* bar = BarOf(hWnd, nBar);
    return bar ? bar->nPos : 0;
}

BOOL SetScrollRange(HWND hWnd, int nBar, int nMinPos, int nMaxPos, BOOL bRedraw)
{
    SCROLLINFO si = {sizeof(SCROLLINFO), SIF_RANGE, nMinPos, nMaxPos, 0, 0, 0};
    return BarOf(hWnd, nBar) ? (SetScrollInfo(hWnd, nBar, &si, bRedraw), TRUE) : FALSE;
}

BOOL GetScrollRange(HWND hWnd, int nBar, int* lpMinPos, int* lpMaxPos)
{
    ScrollState* bar = BarOf(hWnd, nBar);
    if (!bar)
        return FALSE;
    if (lpMinPos)
        *lpMinPos = bar->nMin;
    if (lpMaxPos)
        *lpMaxPos = bar->nMax;
    return TRUE;
}

BOOL ShowScrollBar(HWND hWnd, int wBar, BOOL bShow)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!w)
        return FALSE;
    DWORD bits = wBar == SB_HORZ ? WS_HSCROLL : wBar == SB_VERT ? WS_VSCROLL : wBar == SB_BOTH ? (WS_HSCROLL | WS_VSCROLL) : 0;
    DWORD old = w->style;
    w->style = bShow ? (w->style | bits) : (w->style & ~bits);
    if (old != w->style) {
        AfxNotifyFrontEnd(hWnd, WindowChange::Style);
        SendSizeAndMove(hWnd, false, true);
    }
    return TRUE;
}

BOOL SetMenu(HWND hWnd, HMENU hMenu)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!w || w->hParent)
        return FALSE;
    bool changed = (w->hMenu == nullptr) != (hMenu == nullptr);
    bool swapped = w->hMenu != hMenu;
    w->hMenu = hMenu;
    if (changed)
        SendSizeAndMove(hWnd, false, true);
    else if (swapped)
        AfxNotifyFrontEnd(hWnd, WindowChange::Geometry); // another menu bar (an MDI child's) of the same height
    return TRUE;
}

HMENU GetMenu(HWND hWnd)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    return w && !w->hParent ? w->hMenu : nullptr;
}

BOOL DrawMenuBar(HWND hWnd)
{
    return IsWindow(hWnd);
}

BOOL SystemParametersInfo(UINT uiAction, UINT uiParam, void* pvParam, UINT)
{
    auto* metrics = static_cast<NONCLIENTMETRICS*>(pvParam);
    if (uiAction != SPI_GETNONCLIENTMETRICS || !metrics || metrics->cbSize != sizeof(NONCLIENTMETRICS) ||
        (uiParam != 0 && uiParam != sizeof(NONCLIENTMETRICS)))
        return FALSE;
    LOGFONT font = {};
    font.lfHeight = -11;
    font.lfWeight = FW_NORMAL;
    std::strcpy(font.lfFaceName, "MS Sans Serif");
    metrics->iBorderWidth = 1;
    metrics->iScrollWidth = GetSystemMetrics(SM_CXVSCROLL);
    metrics->iScrollHeight = GetSystemMetrics(SM_CYHSCROLL);
    metrics->iCaptionWidth = metrics->iCaptionHeight = GetSystemMetrics(SM_CYCAPTION) - 1;
    metrics->iSmCaptionWidth = metrics->iSmCaptionHeight = 15;
    metrics->iMenuWidth = metrics->iMenuHeight = GetSystemMetrics(SM_CYMENU) - 1;
    metrics->lfCaptionFont = metrics->lfSmCaptionFont = metrics->lfMenuFont = metrics->lfStatusFont =
        metrics->lfMessageFont = font;
    metrics->lfCaptionFont.lfWeight = metrics->lfSmCaptionFont.lfWeight = FW_BOLD;
    return TRUE;
}

int GetSystemMetrics(int nIndex)
{
    switch (nIndex) {
    case SM_CXSCREEN:
    case SM_CXFULLSCREEN:
    case SM_CXMAXIMIZED:
        return kWindowApiScreenWidth;
    case SM_CYSCREEN:
    case SM_CYFULLSCREEN:
    case SM_CYMAXIMIZED:
        return kWindowApiScreenHeight;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
        return 16;
    case SM_CYCAPTION:
    case SM_CYMENU:
        return 19;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 3;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return 2;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
        return 4;
    case SM_CYVTHUMB:
        // Headless a fixed height; on screen the style's.
        return AfxGetFrontEnd() ? AfxGetFrontEnd()->VerticalThumbHeight() : 17;
    case SM_CXDRAG:
    case SM_CYDRAG:
        return 4;
    }
    return 0;
}

BOOL MessageBeep(UINT)
{
    return TRUE;
}

namespace {
std::vector<std::pair<DWORD, DWORD>>& BeepRecord()
{
    static std::vector<std::pair<DWORD, DWORD>> beeps;
    return beeps;
}
} // namespace

const std::vector<std::pair<DWORD, DWORD>>& RecordedBeeps()
{
    return BeepRecord();
}

void ClearRecordedBeeps()
{
    BeepRecord().clear();
}

BOOL Beep(DWORD dwFreq, DWORD dwDuration)
{
    BeepRecord().emplace_back(dwFreq, dwDuration);
    return TRUE;
}

BOOL SetDlgItemText(HWND hDlg, int nIDDlgItem, LPCTSTR lpString)
{
    return SetWindowText(GetDlgItem(hDlg, nIDDlgItem), lpString);
}

UINT GetDlgItemText(HWND hDlg, int nIDDlgItem, LPTSTR lpString, int nMaxCount)
{
    return (UINT)GetWindowText(GetDlgItem(hDlg, nIDDlgItem), lpString, nMaxCount);
}

BOOL SetDlgItemInt(HWND hDlg, int nIDDlgItem, UINT uValue, BOOL bSigned)
{
    CString text;
    if (bSigned)
        text.Format("%d", (int)uValue);
    else
        text.Format("%u", uValue);
    return SetDlgItemText(hDlg, nIDDlgItem, text);
}

UINT GetDlgItemInt(HWND hDlg, int nIDDlgItem, BOOL* lpTranslated, BOOL bSigned)
{
    if (lpTranslated)
        *lpTranslated = FALSE;
    HWND hCtl = GetDlgItem(hDlg, nIDDlgItem);
    if (!hCtl)
        return 0;
    CString text = AfxGetWindowText(hCtl);
    text.Trim();
    const char* p = text;
    bool negative = false;
    if (bSigned && *p == '-') {
        negative = true;
        ++p;
    }
    if (*p < '0' || *p > '9')
        return 0;
    unsigned long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (unsigned)(*p - '0');
        if (value > (bSigned ? 0x80000000ULL : 0xFFFFFFFFULL))
            return 0;
    }
    if (*p || (bSigned && !negative && value > 0x7FFFFFFFULL))
        return 0;
    if (lpTranslated)
        *lpTranslated = TRUE;
    return negative ? (UINT)(-(long long)value) : (UINT)value;
}

LRESULT SendDlgItemMessage(HWND hDlg, int nIDDlgItem, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    return SendMessage(GetDlgItem(hDlg, nIDDlgItem), Msg, wParam, lParam);
}

BOOL CheckDlgButton(HWND hDlg, int nIDButton, UINT uCheck)
{
    HWND hCtl = GetDlgItem(hDlg, nIDButton);
    if (!hCtl)
        return FALSE;
    SendMessage(hCtl, BM_SETCHECK, uCheck);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND hDlg, int nIDButton)
{
    return (UINT)SendMessage(GetDlgItem(hDlg, nIDButton), BM_GETCHECK);
}

BOOL CheckRadioButton(HWND hDlg, int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        CheckDlgButton(hDlg, id, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

// The controls of a dialog in tab order: its children, and the children of child dialogs.
static void CollectControls(HWND hParent, std::vector<HWND>& out)
{
    WindowRecord* w = AfxFindWindow(hParent);
    if (!w)
        return;
    for (HWND child : w->children) {
        WindowRecord* c = AfxFindWindow(child);
        if (!c)
            continue;
        if (WindowClassIs(*c, AFX_DIALOG_CLASS))
            CollectControls(child, out);
        else
            out.push_back(child);
    }
}

namespace {

// A control that is shown and enabled, as are the windows between it and the dialog; the dialog
// itself may still be hidden (a dialog chooses its first control before it shows).
bool IsReachableWithin(HWND hDlg, HWND hCtl)
{
    for (WindowRecord* w = AfxFindWindow(hCtl); w && w->hWnd != hDlg; w = AfxFindWindow(w->hParent))
        if (!(w->style & WS_VISIBLE) || (w->style & WS_DISABLED))
            return false;
    return true;
}

} // namespace

HWND GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious)
{
    std::vector<HWND> controls;
    CollectControls(hDlg, controls);
    if (controls.empty())
        return nullptr;
    if (bPrevious)
        std::reverse(controls.begin(), controls.end());
    auto start = std::find(controls.begin(), controls.end(), hCtl);
    size_t first = start == controls.end() ? 0 : (size_t)(start - controls.begin()) + 1;
    for (size_t i = 0; i < controls.size(); ++i) {
        HWND h = controls[(first + i) % controls.size()];
        WindowRecord* c = AfxFindWindow(h);
        if (c && (c->style & WS_TABSTOP) && IsReachableWithin(hDlg, h))
            return h;
    }
    return hCtl;
}

HWND GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious)
{
    WindowRecord* w = AfxFindWindow(hDlg);
    if (!w)
        return nullptr;
    const std::vector<HWND>& controls = w->children;
    auto at = std::find(controls.begin(), controls.end(), hCtl);
    if (at == controls.end())
        return nullptr;
    // The group runs from the control with WS_GROUP at or before hCtl to the next WS_GROUP.
    size_t index = (size_t)(at - controls.begin());
    size_t begin = index;
    while (begin > 0 && !(AfxFindWindow(controls[begin])->style & WS_GROUP))
        --begin;
    size_t end = index + 1;
    while (end < controls.size() && !(AfxFindWindow(controls[end])->style & WS_GROUP))
        ++end;
    size_t count = end - begin;
    for (size_t step = 1; step <= count; ++step) {
        size_t offset = bPrevious ? (index - begin + count - step) % count : (index - begin + step) % count;
        HWND h = controls[begin + offset];
        if (AfxIsWindowReachable(h))
            return h;
    }
    return hCtl;
}

void AfxNotifyParent(HWND hCtl, UINT nCode)
{
    WindowRecord* w = AfxFindWindow(hCtl);
    if (!w || !w->hParent)
        return;
    HWND hParent = w->hParent;
    SendMessage(hParent, WM_COMMAND, MAKEWPARAM(w->nID, nCode), (LPARAM)hCtl);
}

DWORD GetMessageTime()
{
    return GetTickCount();
}

HBRUSH AfxGetControlColors(HWND hCtl, CDC* pDC)
{
    WindowRecord* w = AfxFindWindow(hCtl);
    if (!w || !pDC)
        return nullptr;
    UINT message = WM_CTLCOLORSTATIC;
    HWND hAsk = w->hParent;
    if (WindowClassIs(*w, AFX_DIALOG_CLASS)) {
        message = WM_CTLCOLORDLG;
        hAsk = hCtl;
    } else if (WindowClassIs(*w, "EDIT")) {
        message = (w->style & (ES_READONLY | WS_DISABLED)) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
    } else if (WindowClassIs(*w, "LISTBOX")) {
        message = WM_CTLCOLORLISTBOX;
    } else if (WindowClassIs(*w, "COMBOBOX")) {
        message = (w->style & 0x3) == CBS_DROPDOWNLIST ? WM_CTLCOLORLISTBOX : WM_CTLCOLOREDIT;
    } else if (WindowClassIs(*w, "BUTTON")) {
        UINT type = w->style & BS_TYPEMASK;
        message = type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON ? WM_CTLCOLORBTN : WM_CTLCOLORSTATIC;
    } else if (WindowClassIs(*w, "SCROLLBAR")) {
        message = WM_CTLCOLORSCROLLBAR;
    }
    if (!hAsk)
        return nullptr;
    return (HBRUSH)SendMessage(hAsk, message, (WPARAM)pDC->GetSafeHdc(), (LPARAM)hCtl);
}
