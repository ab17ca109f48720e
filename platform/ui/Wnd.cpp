#include "platform/ui/Wnd.h"

#include "platform/core/Exception.h"
#include "platform/ui/Caret.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowTable.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

namespace {

// The message each window is handling now, innermost first (SendMessage re-enters).
struct CurrentMessage
{
    HWND hWnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};
CurrentMessage g_current;

struct CurrentMessageScope
{
    CurrentMessage saved;
    CurrentMessageScope(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) : saved(g_current)
    {
        g_current = {hWnd, message, wParam, lParam};
    }
    ~CurrentMessageScope() { g_current = saved; }
};

} // namespace

LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CurrentMessageScope scope(hWnd, nMsg, wParam, lParam);
    if (!pWnd)
        return ::DefWindowProc(hWnd, nMsg, wParam, lParam);
    if (nMsg != WM_COMMAND)
        return pWnd->WindowProc(nMsg, wParam, lParam);
    // A command whose handler fails with an exception is reported and the program goes on with
    // its unsaved work, instead of ending.
    try {
        return pWnd->WindowProc(nMsg, wParam, lParam);
    } catch (CException* e) {
        struct Ender
        {
            CException* e;
            ~Ender() { e->Delete(); }
        } ender{e};
        const MSG msg = {hWnd, nMsg, wParam, lParam, 0, {0, 0}};
        if (CWinThread* pThread = AfxGetThread())
            return pThread->ProcessWndProcException(e, &msg);
        AfxReportException(e);
        return 0;
    }
}

BOOL AfxIsCommandEnabled(CCmdTarget* pTarget, UINT nID)
{
    CTestCmdUI state;
    state.m_nID = nID;
    pTarget->OnCmdMsg(nID, (int)CN_UPDATE_COMMAND_UI, &state, nullptr);
    return state.m_bEnabled;
}

CWnd* AfxGetMainWnd()
{
    CWinThread* pThread = AfxGetThread();
    return pThread ? pThread->GetMainWnd() : nullptr;
}

const AFX_MSGMAP* CWnd::GetThisMessageMap()
{
    using ThisClass = CWnd;
    // Every window takes the colour change, so that a top-level one passes it on.
    static const AFX_MSGMAP_ENTRY entries[] = {ON_WM_SYSCOLORCHANGE() {0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {&CCmdTarget::GetThisMessageMap, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CWnd::GetMessageMap() const
{
    return GetThisMessageMap();
}

CWnd::~CWnd()
{
    if (!m_hWnd)
        return;
    WindowRecord* w = AfxFindWindow(m_hWnd);
    if (w && w->pWnd == this) {
        if (w->pAutoWnd.get() == this) {
            w->pWnd = nullptr;
        } else {
            // An object that goes before its window takes the window with it, as the class
            // library does; the window's last messages then reach only its class behaviour.
            w->pWnd = nullptr;
            HWND hWnd = m_hWnd;
            m_hWnd = nullptr;
            ::DestroyWindow(hWnd);
        }
    }
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    return w ? w->pWnd : nullptr;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!w)
        return nullptr;
    if (!w->pWnd) {
        w->pAutoWnd = AfxNewWindowObject(w->className);
        w->pWnd = w->pAutoWnd.get();
        w->pWnd->m_hWnd = hWnd;
    }
    return w->pWnd;
}

BOOL CWnd::Attach(HWND hWndNew)
{
    return SubclassWindow(hWndNew);
}

HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    WindowRecord* w = AfxFindWindow(hWnd);
    if (w && w->pWnd == this)
        w->pWnd = nullptr;
    m_hWnd = nullptr;
    return hWnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    WindowRecord* w = AfxFindWindow(hWnd);
    if (!w || m_hWnd)
        return FALSE;
    if (w->pWnd && w->pWnd != w->pAutoWnd.get())
        return FALSE; // another object already owns the window
    if (w->pAutoWnd) {
        w->pAutoWnd->m_hWnd = nullptr;
        // The object the layer made may be running (it could be the caller's GetDlgItem result):
        // it goes with the record, not now.
        CWindowTable::Instance().EnterDispatch();
        std::unique_ptr<CWnd> old = std::move(w->pAutoWnd);
        w->pWnd = this;
        m_hWnd = hWnd;
        old.reset();
        CWindowTable::Instance().LeaveDispatch();
        PreSubclassWindow();
        return TRUE;
    }
    w->pWnd = this;
    m_hWnd = hWnd;
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    return pParent ? SubclassWindow(::GetDlgItem(pParent->m_hWnd, (int)nID)) : FALSE;
}

HWND CWnd::UnsubclassWindow()
{
    return Detach();
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&)
{
    return TRUE;
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, void*)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    if (m_hWnd)
        return FALSE;
    CREATESTRUCT cs = {lpParam, nullptr, nIDorHMenu, hWndParent, nHeight, nWidth, y, x, (LONG)dwStyle,
                       lpszWindowName, lpszClassName ? lpszClassName : "AfxWnd", dwExStyle};
    if (!PreCreateWindow(cs))
        return FALSE;
    return AfxCreateWindow(cs, this) != nullptr;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>((UINT_PTR)nID), lpParam);
}

BOOL CWnd::DestroyWindow()
{
    return m_hWnd ? ::DestroyWindow(m_hWnd) : FALSE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep)
{
    WindowRecord* w = AfxFindWindow(m_hWnd);
    if (!w)
        return;
    std::vector<HWND> children = w->children;
    for (HWND child : children) {
        ::SendMessage(child, message, wParam, lParam);
        if (bDeep)
            if (CWnd* p = FromHandle(child))
                p->SendMessageToDescendants(message, wParam, lParam, TRUE);
    }
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT lResult = 0;
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        lResult = 1;
    } else if (message == WM_NOTIFY) {
        if (!OnNotify(wParam, lParam, &lResult))
            return FALSE;
    } else if (message == WM_DRAWITEM && ReflectDrawItem(lParam, &lResult)) {
        // An owner-drawn control draws itself (its DrawItem), as the class library reflects it.
    } else {
        UINT key = message;
        AFX_CTLCOLOR ctl = {};
        LPARAM arg = lParam;
        if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
            // Every control-colour message goes to the one OnCtlColor handler with its kind.
            key = WM_CTLCOLOR;
            ctl = {(HWND)lParam, (HDC)wParam, message - WM_CTLCOLORMSGBOX};
            arg = (LPARAM)&ctl;
        }
        const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(key);
        if (!entry)
            return FALSE;
        AFX_MSGCALL call = {message, wParam, arg, 0, nullptr};
        lResult = entry->pfn(this, call);
    }
    if (pResult)
        *pResult = lResult;
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefWindowProc(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    return DefWindowProc(g_current.message, g_current.wParam, g_current.lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT nID = LOWORD(wParam);
    HWND hWndCtrl = (HWND)lParam;
    int nCode = HIWORD(wParam);
    if (!hWndCtrl) {
        // A menu or accelerator command: one that has become disabled does not run.
        if (nID == 0)
            return FALSE;
        if (!AfxIsCommandEnabled(this, nID))
            return TRUE;
        nCode = CN_COMMAND;
    } else if (CWnd* pChild = FromHandlePermanent(hWndCtrl)) {
        if (pChild != this && pChild->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr))
            return TRUE;
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pNMHDR = (NMHDR*)lParam;
    if (!pNMHDR)
        return FALSE;
    if (CWnd* pChild = FromHandlePermanent(pNMHDR->hwndFrom)) {
        if (pChild != this && pChild->OnChildNotify(WM_NOTIFY, 0, lParam, pResult))
            return TRUE;
    }
    AFX_NOTIFY notify = {pResult, pNMHDR};
    return OnCmdMsg((UINT)pNMHDR->idFrom, (int)MAKELONG(pNMHDR->code, WM_NOTIFY), &notify, nullptr);
}

BOOL CWnd::ReflectDrawItem(LPARAM lParam, LRESULT* pResult)
{
    auto* pItem = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
    CWnd* pChild = pItem ? FromHandlePermanent(pItem->hwndItem) : nullptr;
    return pChild && pChild != this && pChild->OnChildNotify(WM_DRAWITEM, 0, lParam, pResult);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND)
        return OnCmdMsg(0, (int)MAKELONG(HIWORD(wParam), WM_REFLECT_BASE + WM_COMMAND), nullptr, nullptr);
    if (message == WM_NOTIFY) {
        NMHDR* pNMHDR = (NMHDR*)lParam;
        AFX_NOTIFY notify = {pResult, pNMHDR};
        return OnCmdMsg(0, (int)MAKELONG(pNMHDR->code, WM_REFLECT_BASE + WM_NOTIFY), &notify, nullptr);
    }
    return FALSE;
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    for (HWND hWnd = pMsg->hwnd; hWnd; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = FromHandlePermanent(hWnd);
        if (pWnd && pWnd->PreTranslateMessage(pMsg))
            return TRUE;
        if (hWnd == hWndStop)
            break;
    }
    return FALSE;
}

CWnd* CWnd::GetParent() const
{
    return FromHandle(::GetParent(m_hWnd));
}

CWnd* CWnd::SetParent(CWnd* pWndNewParent)
{
    return FromHandle(::SetParent(m_hWnd, pWndNewParent ? pWndNewParent->m_hWnd : nullptr));
}

CWnd* CWnd::GetOwner() const
{
    WindowRecord* w = AfxFindWindow(m_hWnd);
    if (!w)
        return nullptr;
    return FromHandle(w->hOwner ? w->hOwner : w->hParent);
}

CWnd* CWnd::GetTopLevelParent() const
{
    return FromHandle(AfxGetTopLevel(m_hWnd));
}

CFrameWnd* CWnd::GetParentFrame() const
{
    for (CWnd* p = GetParent(); p; p = p->GetParent()) {
        if (CFrameWnd* frame = dynamic_cast<CFrameWnd*>(p))
            return frame;
    }
    return nullptr;
}

CWnd* CWnd::GetWindow(UINT nCmd) const
{
    return FromHandle(::GetWindow(m_hWnd, nCmd));
}

BOOL CWnd::IsChild(const CWnd* pWnd) const
{
    return pWnd && ::IsChild(m_hWnd, pWnd->m_hWnd);
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    return FromHandle(::GetDlgItem(m_hWnd, nID));
}

int CWnd::SetDlgCtrlID(int nID)
{
    return (int)::SetWindowLong(m_hWnd, GWL_ID, nID);
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD style = GetStyle();
    DWORD now = (style & ~dwRemove) | dwAdd;
    if (now == style)
        return FALSE;
    ::SetWindowLong(m_hWnd, GWL_STYLE, (LONG_PTR)now);
    if (nFlags)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD style = GetExStyle();
    DWORD now = (style & ~dwRemove) | dwAdd;
    if (now == style)
        return FALSE;
    ::SetWindowLong(m_hWnd, GWL_EXSTYLE, (LONG_PTR)now);
    if (nFlags)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    SendMessage(WM_SETFONT, (WPARAM)(pFont ? pFont->m_hObject : nullptr), bRedraw);
}

CFont* CWnd::GetFont() const
{
    return CFont::FromHandle((HFONT)SendMessage(WM_GETFONT));
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    WindowRecord* w = AfxFindWindow(m_hWnd);
    if (!w)
        return nullptr;
    HICON old = w->hIcon[bBigIcon ? 1 : 0];
    w->hIcon[bBigIcon ? 1 : 0] = hIcon;
    return old;
}

HICON CWnd::GetIcon(BOOL bBigIcon) const
{
    WindowRecord* w = AfxFindWindow(m_hWnd);
    return w ? w->hIcon[bBigIcon ? 1 : 0] : nullptr;
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    return ::SetWindowPos(m_hWnd, pWndInsertAfter ? pWndInsertAfter->m_hWnd : nullptr, x, y, cx, cy, nFlags);
}

void CWnd::ClientToScreen(LPRECT lpRect) const
{
    ::ClientToScreen(m_hWnd, reinterpret_cast<POINT*>(&lpRect->left));
    ::ClientToScreen(m_hWnd, reinterpret_cast<POINT*>(&lpRect->right));
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&lpRect->left));
    ::ScreenToClient(m_hWnd, reinterpret_cast<POINT*>(&lpRect->right));
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const
{
    ::MapWindowPoints(m_hWnd, pwndTo ? pwndTo->m_hWnd : nullptr, lpPoint, nCount);
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const
{
    ::MapWindowPoints(m_hWnd, pwndTo ? pwndTo->m_hWnd : nullptr, reinterpret_cast<POINT*>(lpRect), 2);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    CRect area(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    HWND hCenter = pAlternateOwner ? pAlternateOwner->m_hWnd : ::GetParent(m_hWnd);
    WindowRecord* w = AfxFindWindow(m_hWnd);
    if (!w)
        return;
    if (hCenter && IsWindowVisible() && ::IsWindowVisible(hCenter))
        ::GetWindowRect(hCenter, &area);
    else if (hCenter)
        ::GetWindowRect(hCenter, &area);
    CRect r;
    GetWindowRect(&r);
    CPoint topLeft(area.left + (area.Width() - r.Width()) / 2, area.top + (area.Height() - r.Height()) / 2);
    // As Windows centres a window: a window larger than its owner stays on the screen, its caption
    // and left edge where the person can reach them.
    if (!w->hParent)
        topLeft = AfxFitRectInside(CRect(topLeft, r.Size()), CRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)))
                      .TopLeft();
    if (w->hParent)
        ::ScreenToClient(w->hParent, &topLeft);
    ::SetWindowPos(m_hWnd, nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect, LPCRECT lpClipRect)
{
    if (!lpRect) {
        for (HWND hChild = ::GetWindow(m_hWnd, GW_CHILD); hChild; hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
            CRect r;
            ::GetWindowRect(hChild, &r);
            ScreenToClient(&r);
            ::SetWindowPos(hChild, nullptr, r.left + xAmount, r.top + yAmount, 0, 0,
                           SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        Invalidate();
        return;
    }
    // Only the drawing inside the rectangle moves: the front end shifts what the window shows
    // there, and just the strip the move uncovered is painted again.
    CRect area;
    GetClientRect(&area);
    area.IntersectRect(&area, lpRect);
    if (lpClipRect)
        area.IntersectRect(&area, lpClipRect);
    if (area.IsRectEmpty())
        return;
    if (std::abs(xAmount) >= area.Width() || std::abs(yAmount) >= area.Height()) {
        InvalidateRect(&area);
        return;
    }
    if (CFrontEnd* pFrontEnd = AfxGetFrontEnd())
        pFrontEnd->WindowScrolled(m_hWnd, xAmount, yAmount, &area);
    if (yAmount != 0) {
        CRect strip = area;
        if (yAmount > 0)
            strip.bottom = area.top + yAmount;
        else
            strip.top = area.bottom + yAmount;
        InvalidateRect(&strip);
    }
    if (xAmount != 0) {
        CRect strip = area;
        if (xAmount > 0)
            strip.right = area.left + xAmount;
        else
            strip.left = area.right + xAmount;
        InvalidateRect(&strip);
    }
}

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, void*, UINT)
{
    ::InvalidateRect(m_hWnd, lpRectUpdate, TRUE);
    return ::UpdateWindow(m_hWnd);
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer)
{
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    return ::KillTimer(m_hWnd, nIDEvent);
}

BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw)
{
    ::SetScrollInfo(m_hWnd, nBar, lpScrollInfo, bRedraw);
    return TRUE;
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask) const
{
    lpScrollInfo->fMask = nMask;
    return ::GetScrollInfo(m_hWnd, nBar, lpScrollInfo);
}

int CWnd::GetScrollLimit(int nBar) const
{
    SCROLLINFO info = {sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
    if (!::GetScrollInfo(m_hWnd, nBar, &info))
        return 0;
    return std::max(info.nMin, info.nMax - (info.nPage ? (int)info.nPage - 1 : 0));
}

CMenu* CWnd::GetMenu() const
{
    return CMenu::FromHandle(::GetMenu(m_hWnd));
}

BOOL CWnd::SetMenu(CMenu* pMenu)
{
    return ::SetMenu(m_hWnd, pMenu ? pMenu->m_hMenu : nullptr);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    rString = AfxGetWindowText(::GetDlgItem(m_hWnd, nID));
    return rString.GetLength();
}

int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const
{
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id) {
        if (IsDlgButtonChecked(id))
            return id;
    }
    return 0;
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    return FromHandle(::GetNextDlgTabItem(m_hWnd, pWndCtl ? pWndCtl->m_hWnd : nullptr, bPrevious));
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    return FromHandle(::GetNextDlgGroupItem(m_hWnd, pWndCtl ? pWndCtl->m_hWnd : nullptr, bPrevious));
}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const CDataExchange::Failure&) {
        return FALSE;
    }
    return TRUE;
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    return CMessageBoxService::Instance().Show(lpszText, lpszCaption, nType);
}

void CWnd::CreateSolidCaret(int nWidth, int nHeight)
{
    ::CreateCaret(m_hWnd, nullptr, nWidth, nHeight);
}

void CWnd::SetCaretPos(POINT point)
{
    ::SetCaretPos(point.x, point.y);
}

CPoint CWnd::GetCaretPos()
{
    CPoint p;
    ::GetCaretPos(&p);
    return p;
}

void CWnd::ShowCaret()
{
    ::ShowCaret(m_hWnd);
}

void CWnd::HideCaret()
{
    ::HideCaret(m_hWnd);
}

void CWnd::EndModalLoop(int nResult)
{
    m_nModalResult = nResult;
    m_nFlags &= ~WF_CONTINUEMODAL;
}

int CWnd::OnCreate(LPCREATESTRUCT) { return (int)Default(); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnNcDestroy() { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnClose() { Default(); }
BOOL CWnd::OnQueryEndSession() { return (BOOL)Default(); }
void CWnd::OnEndSession(BOOL) { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return (BOOL)Default(); }
void CWnd::OnSysColorChange()
{
    // The system tells only the top-level windows; the windows inside learn it from them.
    if (!(GetStyle() & WS_CHILD))
        SendMessageToDescendants(WM_SYSCOLORCHANGE, 0, 0, TRUE);
    Default();
}
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return (HBRUSH)Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return (BOOL)Default(); }
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) { return (int)Default(); }
HCURSOR CWnd::OnQueryDragIcon() { return (HCURSOR)Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
UINT CWnd::OnGetDlgCode() { return (UINT)Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnInitMenu(CMenu*) { Default(); }
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return (BOOL)Default(); }
void CWnd::OnMDIActivate(BOOL, CWnd*, CWnd*) { Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnCancelMode() { Default(); }
void CWnd::OnParentNotify(UINT, LPARAM) { Default(); }
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }
