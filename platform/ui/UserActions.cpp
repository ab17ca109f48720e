#include "platform/ui/UserActions.h"

#include "platform/sys/TickClock.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/ControlProcs.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/ModalScripts.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/UiChecks.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/WindowTable.h"

#include <algorithm>
#include <deque>

namespace {

bool UserActionsClassIs(HWND hWnd, const char* name)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    return w && WindowClassIs(*w, name);
}

HWND Resolve(int nID)
{
    HWND hCtl = AfxFindUserControl(nID);
    if (!hCtl) {
        CString what;
        what.Format("a user action on control %d, which the active window does not have", nID);
        AfxReportUiFault(what);
    }
    return hCtl;
}

void UserActionsPost(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    PostMessage(hWnd, message, wParam, lParam);
    AfxPumpPendingMessages();
}

// A press of a mouse button on a window that is not the active one activates it first, as
// Windows does: WM_MOUSEACTIVATE asks the window (and through it its parents), then its top-level
// window becomes the active one unless the answer says not to. FALSE when the answer eats the
// click.
bool MouseActivate(HWND hWnd, int nHitTest, UINT message)
{
    // Clicks within what is active already change nothing: no question is asked.
    bool inactive = GetActiveWindow() != AfxGetTopLevel(hWnd);
    for (WindowRecord* w = AfxFindWindow(hWnd); w && !inactive; w = AfxFindWindow(w->hParent))
        if ((w->exStyle & WS_EX_MDICHILD) && w->hParent)
            inactive = (HWND)SendMessage(w->hParent, WM_MDIGETACTIVE, 0, 0) != w->hWnd;
    if (!inactive)
        return true;
    HWND hTop = AfxGetTopLevel(hWnd);
    LRESULT answer = SendMessage(hWnd, WM_MOUSEACTIVATE, (WPARAM)hTop, MAKELPARAM(nHitTest, message));
    if ((answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT) && IsWindow(hTop) && GetActiveWindow() != hTop &&
        IsWindowEnabled(hTop))
        SetActiveWindow(hTop);
    return answer != MA_ACTIVATEANDEAT && answer != MA_NOACTIVATEANDEAT;
}

CPoint ClientCenter(HWND hWnd)
{
    CRect r;
    GetClientRect(hWnd, &r);
    return r.CenterPoint();
}

void Click(HWND hWnd, CPoint point, bool twice)
{
    LPARAM lp = MAKELPARAM(point.x, point.y);
    if (!MouseActivate(hWnd, HTCLIENT, WM_LBUTTONDOWN) || !IsWindow(hWnd))
        return;
    AfxSetKeyDown(VK_LBUTTON, true);
    UserActionsPost(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, lp);
    AfxSetKeyDown(VK_LBUTTON, false);
    if (IsWindow(hWnd))
        UserActionsPost(hWnd, WM_LBUTTONUP, 0, lp);
    if (twice && IsWindow(hWnd)) {
        AfxSetKeyDown(VK_LBUTTON, true);
        UserActionsPost(hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, lp);
        AfxSetKeyDown(VK_LBUTTON, false);
        if (IsWindow(hWnd))
            UserActionsPost(hWnd, WM_LBUTTONUP, 0, lp);
    }
}

// The code point of the character at pos, with the position after it.
UINT CodePointAt(const CString& text, int pos, int& next)
{
    next = NextCharPos(text, pos);
    UINT ch = (unsigned char)text[pos];
    if (next - pos > 1) {
        int bytes = next - pos;
        ch = (unsigned char)text[pos] & (0xFF >> (bytes + 1));
        for (int i = pos + 1; i < next; ++i)
            ch = (ch << 6) | ((unsigned char)text[i] & 0x3F);
    }
    return ch;
}

// The key that types a character, with Shift when it needs it; 0 for characters no key types
// (they come from an input method).
UINT KeyOfChar(UINT ch, bool& shift)
{
    shift = false;
    if (ch >= 'a' && ch <= 'z')
        return ch - 'a' + 'A';
    if (ch >= 'A' && ch <= 'Z') {
        shift = true;
        return ch;
    }
    if (ch >= '0' && ch <= '9')
        return ch;
    switch (ch) {
    case ' ':
        return VK_SPACE;
    case '\r':
    case '\n':
        return VK_RETURN;
    case '\t':
        return VK_TAB;
    }
    return 0;
}

// Typing into a window that is no text box: a click into it when it has not the focus, then each
// character as its key press (the character comes from the key) or, for a character no key types,
// as an input method delivers it.
BOOL TypeKeys(HWND hWnd, const CString& text)
{
    if (GetFocus() != hWnd) {
        UserMouse(hWnd, WM_LBUTTONDOWN, CPoint(1, 1), MK_LBUTTON);
        if (IsWindow(hWnd))
            UserMouse(hWnd, WM_LBUTTONUP, CPoint(1, 1));
    }
    for (int pos = 0; pos < text.GetLength() && IsWindow(hWnd) && GetFocus() == hWnd;) {
        int next;
        UINT ch = CodePointAt(text, pos, next);
        bool skip = ch == '\n' && pos > 0 && text[pos - 1] == '\r';
        pos = next;
        if (skip)
            continue;
        bool shift;
        if (UINT vk = KeyOfChar(ch, shift))
            UserKey(vk, shift ? MK_SHIFT : 0);
        else
            UserActionsPost(hWnd, WM_CHAR, ch, 1);
    }
    return TRUE;
}

} // namespace

CPoint AfxListLinePoint(HWND hList, int nIndex)
{
    CRect client;
    GetClientRect(hList, &client);
    int rows = std::max(1, (int)(client.Height() / AFX_LIST_ITEM_HEIGHT));
    int top = (int)SendMessage(hList, LB_GETTOPINDEX);
    if (nIndex < top || nIndex >= top + rows)
        SendMessage(hList, LB_SETTOPINDEX, (WPARAM)nIndex);
    top = (int)SendMessage(hList, LB_GETTOPINDEX);
    return CPoint(client.Width() / 2, (nIndex - top) * AFX_LIST_ITEM_HEIGHT + AFX_LIST_ITEM_HEIGHT / 2);
}

HWND AfxGetUserWindow()
{
    const std::vector<CDialog*>& modal = AfxGetModalDialogs();
    if (!modal.empty() && modal.back()->m_hWnd)
        return modal.back()->m_hWnd;
    if (HWND hActive = GetActiveWindow())
        return hActive;
    CWnd* pMain = AfxGetMainWnd();
    return pMain ? pMain->m_hWnd : nullptr;
}

HWND AfxFindUserControl(int nID)
{
    HWND hTop = AfxGetUserWindow();
    std::deque<HWND> pending{hTop};
    while (!pending.empty()) {
        HWND h = pending.front();
        pending.pop_front();
        WindowRecord* w = AfxFindWindow(h);
        if (!w)
            continue;
        if (h != hTop && w->nID == (UINT)nID)
            return h;
        pending.insert(pending.end(), w->children.begin(), w->children.end());
    }
    return nullptr;
}

BOOL UserType(HWND hCtl, LPCTSTR text)
{
    if (!AfxIsWindowReachable(hCtl))
        return FALSE;
    CString value = text ? text : "";
    if (UserActionsClassIs(hCtl, "COMBOBOX") && ((UINT)GetWindowLong(hCtl, GWL_STYLE) & 0x3) == CBS_DROPDOWNLIST) {
        SetFocus(hCtl);
        if (!value.IsEmpty())
            UserActionsPost(hCtl, WM_CHAR, (unsigned char)value[0], 1);
        return TRUE;
    }
    if (!UserActionsClassIs(hCtl, "EDIT") && !UserActionsClassIs(hCtl, "COMBOBOX"))
        return TypeKeys(hCtl, value);
    SetFocus(hCtl);
    if (!IsWindow(hCtl))
        return FALSE;
    if (UserActionsClassIs(hCtl, "COMBOBOX"))
        SendMessage(hCtl, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
    else
        SendMessage(hCtl, EM_SETSEL, 0, (LPARAM)-1);
    if (value.IsEmpty()) {
        UserActionsPost(hCtl, WM_CHAR, VK_BACK, 1);
        return TRUE;
    }
    // Each character arrives as the keyboard or an input method delivers it: one code point.
    for (int pos = 0; pos < value.GetLength() && IsWindow(hCtl);) {
        int next;
        UINT ch = CodePointAt(value, pos, next);
        if (ch == '\n' && pos > 0 && value[pos - 1] == '\r') {
            pos = next;
            continue;
        }
        UserActionsPost(hCtl, WM_CHAR, ch == '\n' ? '\r' : ch, 1);
        pos = next;
    }
    return TRUE;
}

BOOL UserType(int nID, LPCTSTR text)
{
    HWND hCtl = Resolve(nID);
    return hCtl ? UserType(hCtl, text) : FALSE;
}

BOOL UserClick(HWND hCtl)
{
    if (!AfxIsWindowReachable(hCtl))
        return FALSE;
    Click(hCtl, ClientCenter(hCtl), false);
    return TRUE;
}

BOOL UserClick(int nID)
{
    HWND hCtl = Resolve(nID);
    return hCtl ? UserClick(hCtl) : FALSE;
}

BOOL UserSelect(HWND hCtl, int nIndex)
{
    if (!AfxIsWindowReachable(hCtl))
        return FALSE;
    if (UserActionsClassIs(hCtl, "COMBOBOX")) {
        if (nIndex < 0 || nIndex >= (int)SendMessage(hCtl, CB_GETCOUNT))
            return FALSE;
        SetFocus(hCtl);
        UserActionsPost(hCtl, WM_AFX_COMBOPICK, (WPARAM)nIndex, 0);
        return TRUE;
    }
    if (!UserActionsClassIs(hCtl, "LISTBOX") || nIndex < 0 || nIndex >= (int)SendMessage(hCtl, LB_GETCOUNT))
        return FALSE;
    Click(hCtl, AfxListLinePoint(hCtl, nIndex), false);
    return TRUE;
}

BOOL UserSelect(int nID, int nIndex)
{
    HWND hCtl = Resolve(nID);
    return hCtl ? UserSelect(hCtl, nIndex) : FALSE;
}

static BOOL ClickTreeItem(HWND hCtl, HTREEITEM hItem, bool twice)
{
    if (!AfxIsWindowReachable(hCtl) || !UserActionsClassIs(hCtl, "SysTreeView32"))
        return FALSE;
    SendMessage(hCtl, TVM_ENSUREVISIBLE, 0, (LPARAM)hItem);
    CTreeCtrl* pTree = static_cast<CTreeCtrl*>(CWnd::FromHandle(hCtl));
    CRect r;
    if (!pTree->GetItemRect(hItem, &r, TRUE))
        return FALSE;
    Click(hCtl, CRect(r).CenterPoint(), twice);
    return TRUE;
}

BOOL UserSelect(HWND hCtl, HTREEITEM hItem)
{
    return ClickTreeItem(hCtl, hItem, false);
}

BOOL UserSelect(int nID, HTREEITEM hItem)
{
    HWND hCtl = Resolve(nID);
    return hCtl ? UserSelect(hCtl, hItem) : FALSE;
}

BOOL UserDoubleClick(HWND hCtl, int nIndex)
{
    if (!AfxIsWindowReachable(hCtl) || !UserActionsClassIs(hCtl, "LISTBOX"))
        return FALSE;
    const int count = (int)SendMessage(hCtl, LB_GETCOUNT);
    if (nIndex == -1) {
        // The blank area under the last line, when the list leaves one.
        CRect client;
        GetClientRect(hCtl, &client);
        const int y = (count - (int)SendMessage(hCtl, LB_GETTOPINDEX)) * AFX_LIST_ITEM_HEIGHT + AFX_LIST_ITEM_HEIGHT / 2;
        if (y >= client.Height())
            return FALSE;
        Click(hCtl, CPoint(client.Width() / 2, y), true);
        return TRUE;
    }
    if (nIndex < 0 || nIndex >= count)
        return FALSE;
    Click(hCtl, AfxListLinePoint(hCtl, nIndex), true);
    return TRUE;
}

BOOL UserDoubleClick(int nID, int nIndex)
{
    HWND hCtl = Resolve(nID);
    return hCtl ? UserDoubleClick(hCtl, nIndex) : FALSE;
}

BOOL UserDoubleClick(int nID, HTREEITEM hItem)
{
    HWND hCtl = Resolve(nID);
    return hCtl ? ClickTreeItem(hCtl, hItem, true) : FALSE;
}

BOOL UserKey(UINT nVirtKey, UINT nModifiers)
{
    HWND hTarget = GetFocus();
    if (!hTarget)
        hTarget = AfxGetUserWindow();
    if (!hTarget || !AfxIsWindowReachable(hTarget))
        return FALSE;
    bool alt = (nModifiers & AFX_MK_ALT) != 0;
    AfxSetKeyDown(VK_SHIFT, (nModifiers & MK_SHIFT) != 0 || AfxIsKeyHeld(VK_SHIFT));
    AfxSetKeyDown(VK_CONTROL, (nModifiers & MK_CONTROL) != 0 || AfxIsKeyHeld(VK_CONTROL));
    AfxSetKeyDown(VK_MENU, alt || AfxIsKeyHeld(VK_MENU));
    AfxSetKeyDown((int)nVirtKey, true);
    UserActionsPost(hTarget, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, nVirtKey, 1);
    AfxSetKeyDown((int)nVirtKey, false);
    HWND hUp = GetFocus() ? GetFocus() : hTarget;
    if (IsWindow(hUp))
        UserActionsPost(hUp, alt ? WM_SYSKEYUP : WM_KEYUP, nVirtKey, (LPARAM)0xC0000001);
    AfxReleaseUnheldKeys();
    return TRUE;
}

BOOL UserKeyDown(UINT nVirtKey)
{
    HWND hTarget = GetFocus();
    if (!hTarget)
        hTarget = AfxGetUserWindow();
    if (!hTarget || !AfxIsWindowReachable(hTarget))
        return FALSE;
    AfxSetKeyHeld((int)nVirtKey, true);
    UserActionsPost(hTarget, WM_KEYDOWN, nVirtKey, 1);
    return TRUE;
}

BOOL UserKeyUp(UINT nVirtKey)
{
    AfxSetKeyHeld((int)nVirtKey, false);
    HWND hTarget = GetFocus();
    if (!hTarget)
        hTarget = AfxGetUserWindow();
    if (!hTarget || !IsWindow(hTarget))
        return FALSE;
    UserActionsPost(hTarget, WM_KEYUP, nVirtKey, (LPARAM)0xC0000001);
    return TRUE;
}

BOOL UserMouseActivate(HWND hWnd)
{
    if (!IsWindow(hWnd) || !AfxIsWindowReachable(hWnd))
        return FALSE;
    const bool taken = MouseActivate(hWnd, HTCLIENT, WM_LBUTTONDOWN);
    AfxPumpPendingMessages();
    return taken && IsWindow(hWnd);
}

BOOL UserMouse(HWND hWnd, UINT message, POINT clientPoint, UINT nFlags)
{
    if (!IsWindow(hWnd) || (!AfxIsWindowReachable(hWnd) && GetCapture() != hWnd))
        return FALSE;
    CPoint screen = clientPoint;
    ClientToScreen(hWnd, &screen);
    SetCursorPos(screen.x, screen.y);
    AfxSetKeyDown(VK_SHIFT, (nFlags & MK_SHIFT) != 0 || AfxIsKeyHeld(VK_SHIFT));
    AfxSetKeyDown(VK_CONTROL, (nFlags & MK_CONTROL) != 0 || AfxIsKeyHeld(VK_CONTROL));
    AfxSetKeyDown(VK_MENU, (nFlags & AFX_MK_ALT) != 0 || AfxIsKeyHeld(VK_MENU));
    bool down = message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDOWN || message == WM_RBUTTONDBLCLK;
    int button = (message >= WM_RBUTTONDOWN && message <= WM_RBUTTONDBLCLK) ? VK_RBUTTON
                 : (message >= WM_MBUTTONDOWN && message <= WM_MBUTTONDBLCLK) ? VK_MBUTTON
                                                                            : VK_LBUTTON;
    if (message != WM_MOUSEMOVE && message != WM_MOUSEWHEEL)
        AfxSetKeyDown(button, down);
    if (down && GetCapture() != hWnd) {
        // A press above the client area of a window with a caption is on its caption: it only
        // activates, as a click on a title bar does.
        WindowRecord* w = AfxFindWindow(hWnd);
        bool onCaption = w && (w->style & WS_CAPTION) == WS_CAPTION && clientPoint.y < 0;
        bool eaten = !MouseActivate(hWnd, onCaption ? HTCAPTION : HTCLIENT, message);
        if (onCaption || eaten || !IsWindow(hWnd)) {
            AfxSetKeyDown(button, false);
            AfxSetKeyDown(VK_SHIFT, AfxIsKeyHeld(VK_SHIFT));
            AfxSetKeyDown(VK_CONTROL, AfxIsKeyHeld(VK_CONTROL));
            AfxSetKeyDown(VK_MENU, AfxIsKeyHeld(VK_MENU));
            AfxPumpPendingMessages();
            return TRUE;
        }
    }
    if (GetCapture() != hWnd && message != WM_MOUSEWHEEL)
        SendMessage(hWnd, WM_SETCURSOR, (WPARAM)hWnd, MAKELPARAM(HTCLIENT, message));
    if (IsWindow(hWnd)) {
        LPARAM lp = message == WM_MOUSEWHEEL ? MAKELPARAM(screen.x, screen.y) : MAKELPARAM(clientPoint.x, clientPoint.y);
        UserActionsPost(hWnd, message, nFlags, lp);
    }
    AfxSetKeyDown(VK_SHIFT, AfxIsKeyHeld(VK_SHIFT));
    AfxSetKeyDown(VK_CONTROL, AfxIsKeyHeld(VK_CONTROL));
    AfxSetKeyDown(VK_MENU, AfxIsKeyHeld(VK_MENU));
    return TRUE;
}

BOOL UserMouse(UINT message, POINT screenPoint, UINT nFlags)
{
    HWND hWnd = GetCapture();
    if (!hWnd)
        hWnd = WindowFromPoint(screenPoint);
    if (!hWnd)
        return FALSE;
    CPoint client = screenPoint;
    ScreenToClient(hWnd, &client);
    return UserMouse(hWnd, message, client, nFlags);
}

BOOL UserEndSession()
{
    CWnd* pMain = AfxGetMainWnd();
    if (!pMain || !pMain->m_hWnd)
        return TRUE;
    HWND hMain = pMain->m_hWnd;
    BOOL agreed = SendMessage(hMain, WM_QUERYENDSESSION, 0, 0) != 0;
    if (IsWindow(hMain))
        SendMessage(hMain, WM_ENDSESSION, (WPARAM)agreed, 0);
    AfxPumpPendingMessages();
    return agreed;
}

BOOL UserCommand(UINT nID)
{
    CWnd* pMain = AfxGetMainWnd();
    if (pMain && pMain->m_hWnd) {
        if (!pMain->IsWindowEnabled())
            return FALSE;
        CommandState state = AfxQueryCommandState(pMain, nID);
        if (!state.bEnabled)
            return FALSE;
        UserActionsPost(pMain->m_hWnd, WM_COMMAND, MAKEWPARAM(nID, 0), 0);
        return TRUE;
    }
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return FALSE;
    CommandState state = AfxQueryCommandState(pApp, nID);
    if (!state.bEnabled)
        return FALSE;
    pApp->OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr);
    AfxPumpPendingMessages();
    return TRUE;
}

void AdvanceClock(DWORD dwMilliseconds)
{
    // On the system clock time passes by itself; the queue is only handled.
    if (!AfxIsManualTickClock()) {
        AfxPumpPendingMessages();
        return;
    }
    DWORD target = GetTickCount() + dwMilliseconds;
    AfxPumpPendingMessages();
    for (;;) {
        long next = AfxTicksToNextTimer();
        long left = (long)(int32_t)(target - GetTickCount());
        if (next < 0 || next > left)
            break;
        if (next == 0) // a due timer the queue could not deliver (a quit request waits)
            break;
        AfxMoveTickClock((DWORD)next);
        AfxPumpPendingMessages();
    }
    AfxMoveTickClock((DWORD)(int32_t)(target - GetTickCount()));
    AfxPumpPendingMessages();
}
