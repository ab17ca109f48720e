#pragma once
// The message-map macros. A class declares DECLARE_MESSAGE_MAP() and its source lists its entries:
//
//     BEGIN_MESSAGE_MAP(CNameDlg, CDialog)
//         ON_EN_CHANGE(IDC_NAME, OnChangeName)
//         ON_WM_TIMER()
//     END_MESSAGE_MAP()
//
// Each entry carries a small function that unpacks the message's arguments and calls the handler,
// so a handler is checked against its arguments where the map is written.

#include "platform/ui/CmdTarget.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Wnd.h"

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                                        \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }                                 \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                                                                   \
    {                                                                                                                 \
        using ThisClass [[maybe_unused]] = theClass;                                                                  \
        using TheBaseClass = baseClass;                                                                               \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                                                             \
            {0, 0, 0, 0, nullptr}};                                                                                   \
        static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]};                 \
        return &messageMap;                                                                                           \
    }

// The thunk of an entry: pThis is the object, call the message.
#define AFX_MSG_THUNK(body)                                                                                           \
    [](CCmdTarget* pTarget_, const AFX_MSGCALL& call) -> LRESULT {                                                    \
        ThisClass* pThis = static_cast<ThisClass*>(pTarget_);                                                         \
        (void)pThis;                                                                                                  \
        (void)call;                                                                                                   \
        body                                                                                                          \
    }

#define AFX_POINT_OF(lp) CPoint(GET_X_LPARAM(lp), GET_Y_LPARAM(lp))

// ---- Commands and control notifications (WM_COMMAND) ----
#define ON_COMMAND(id, memberFxn) {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(id), AFX_MSG_THUNK(pThis->memberFxn(); return 0;)},
#define ON_COMMAND_RANGE(id, idLast, memberFxn) {WM_COMMAND, CN_COMMAND, (UINT)(id), (UINT)(idLast), AFX_MSG_THUNK(pThis->memberFxn(call.nID); return 0;)},
#define ON_UPDATE_COMMAND_UI(id, memberFxn) {WM_COMMAND, CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(id), AFX_MSG_THUNK(pThis->memberFxn(static_cast<CCmdUI*>(call.pExtra)); return 0;)},
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn) {WM_COMMAND, CN_UPDATE_COMMAND_UI, (UINT)(id), (UINT)(idLast), AFX_MSG_THUNK(pThis->memberFxn(static_cast<CCmdUI*>(call.pExtra)); return 0;)},
#define ON_CONTROL(code, id, memberFxn) {WM_COMMAND, (UINT)(WORD)(code), (UINT)(id), (UINT)(id), AFX_MSG_THUNK(pThis->memberFxn(); return 0;)},
#define ON_CONTROL_RANGE(code, id, idLast, memberFxn) {WM_COMMAND, (UINT)(WORD)(code), (UINT)(id), (UINT)(idLast), AFX_MSG_THUNK(pThis->memberFxn(call.nID); return 0;)},
#define ON_CONTROL_REFLECT(code, memberFxn) {WM_REFLECT_BASE + WM_COMMAND, (UINT)(WORD)(code), 0, 0, AFX_MSG_THUNK(pThis->memberFxn(); return 0;)},

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(BN_DOUBLECLICKED, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(BN_SETFOCUS, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(BN_KILLFOCUS, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(EN_UPDATE, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(EN_SETFOCUS, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(EN_KILLFOCUS, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(EN_MAXTEXT, id, memberFxn)
#define ON_EN_HSCROLL(id, memberFxn) ON_CONTROL(EN_HSCROLL, id, memberFxn)
#define ON_EN_VSCROLL(id, memberFxn) ON_CONTROL(EN_VSCROLL, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(LBN_SELCHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)
#define ON_LBN_SELCANCEL(id, memberFxn) ON_CONTROL(LBN_SELCANCEL, id, memberFxn)
#define ON_LBN_SETFOCUS(id, memberFxn) ON_CONTROL(LBN_SETFOCUS, id, memberFxn)
#define ON_LBN_KILLFOCUS(id, memberFxn) ON_CONTROL(LBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(CBN_SELCHANGE, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(CBN_DBLCLK, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(CBN_SETFOCUS, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(CBN_KILLFOCUS, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(CBN_EDITCHANGE, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(CBN_EDITUPDATE, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(CBN_DROPDOWN, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(CBN_CLOSEUP, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(CBN_SELENDOK, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(CBN_SELENDCANCEL, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(STN_CLICKED, id, memberFxn)
#define ON_STN_DBLCLK(id, memberFxn) ON_CONTROL(STN_DBLCLK, id, memberFxn)

// ---- Notifications of common controls (WM_NOTIFY): handler(NMHDR*, LRESULT*) ----
#define ON_NOTIFY(code, id, memberFxn)                                                                                \
    {WM_NOTIFY, (UINT)(WORD)(code), (UINT)(id), (UINT)(id), AFX_MSG_THUNK(AFX_NOTIFY* n = static_cast<AFX_NOTIFY*>(call.pExtra); \
                                                                         pThis->memberFxn(n->pNMHDR, n->pResult); return 0;)},
#define ON_NOTIFY_RANGE(code, id, idLast, memberFxn)                                                                  \
    {WM_NOTIFY, (UINT)(WORD)(code), (UINT)(id), (UINT)(idLast), AFX_MSG_THUNK(AFX_NOTIFY* n = static_cast<AFX_NOTIFY*>(call.pExtra); \
                                                                             pThis->memberFxn(call.nID, n->pNMHDR, n->pResult); return 0;)},
#define ON_NOTIFY_REFLECT(code, memberFxn)                                                                            \
    {WM_REFLECT_BASE + WM_NOTIFY, (UINT)(WORD)(code), 0, 0, AFX_MSG_THUNK(AFX_NOTIFY* n = static_cast<AFX_NOTIFY*>(call.pExtra); \
                                                                         pThis->memberFxn(n->pNMHDR, n->pResult); return 0;)},

// ---- Any message: LRESULT handler(WPARAM, LPARAM) ----
#define ON_MESSAGE(message, memberFxn) {(UINT)(message), 0, 0, 0, AFX_MSG_THUNK(return (LRESULT)pThis->memberFxn(call.wParam, call.lParam);)},

// ---- Window messages ----
#define AFX_WM_ENTRY(message, body) {(UINT)(message), 0, 0, 0, AFX_MSG_THUNK(body)},
#define ON_WM_CREATE() AFX_WM_ENTRY(WM_CREATE, return (LRESULT)pThis->OnCreate((LPCREATESTRUCT)call.lParam);)
#define ON_WM_DESTROY() AFX_WM_ENTRY(WM_DESTROY, pThis->OnDestroy(); return 0;)
#define ON_WM_NCDESTROY() AFX_WM_ENTRY(WM_NCDESTROY, pThis->OnNcDestroy(); return 0;)
#define ON_WM_MOVE() AFX_WM_ENTRY(WM_MOVE, pThis->OnMove(GET_X_LPARAM(call.lParam), GET_Y_LPARAM(call.lParam)); return 0;)
#define ON_WM_SIZE() AFX_WM_ENTRY(WM_SIZE, pThis->OnSize((UINT)call.wParam, GET_X_LPARAM(call.lParam), GET_Y_LPARAM(call.lParam)); return 0;)
#define ON_WM_ACTIVATE() AFX_WM_ENTRY(WM_ACTIVATE, pThis->OnActivate(LOWORD(call.wParam), CWnd::FromHandle((HWND)call.lParam), HIWORD(call.wParam)); return 0;)
#define ON_WM_SETFOCUS() AFX_WM_ENTRY(WM_SETFOCUS, pThis->OnSetFocus(CWnd::FromHandle((HWND)call.wParam)); return 0;)
#define ON_WM_KILLFOCUS() AFX_WM_ENTRY(WM_KILLFOCUS, pThis->OnKillFocus(CWnd::FromHandle((HWND)call.wParam)); return 0;)
#define ON_WM_ENABLE() AFX_WM_ENTRY(WM_ENABLE, pThis->OnEnable((BOOL)call.wParam); return 0;)
#define ON_WM_PAINT() AFX_WM_ENTRY(WM_PAINT, pThis->OnPaint(); return 0;)
#define ON_WM_CLOSE() AFX_WM_ENTRY(WM_CLOSE, pThis->OnClose(); return 0;)
#define ON_WM_QUERYENDSESSION() AFX_WM_ENTRY(WM_QUERYENDSESSION, return (LRESULT)pThis->OnQueryEndSession();)
#define ON_WM_ENDSESSION() AFX_WM_ENTRY(WM_ENDSESSION, pThis->OnEndSession((BOOL)call.wParam); return 0;)
#define ON_WM_ERASEBKGND() AFX_WM_ENTRY(WM_ERASEBKGND, return (LRESULT)pThis->OnEraseBkgnd(CDC::FromHandle((HDC)call.wParam));)
#define ON_WM_SYSCOLORCHANGE() AFX_WM_ENTRY(WM_SYSCOLORCHANGE, pThis->OnSysColorChange(); return 0;)
#define ON_WM_SHOWWINDOW() AFX_WM_ENTRY(WM_SHOWWINDOW, pThis->OnShowWindow((BOOL)call.wParam, (UINT)call.lParam); return 0;)
#define ON_WM_CTLCOLOR()                                                                                              \
    AFX_WM_ENTRY(WM_CTLCOLOR, const AFX_CTLCOLOR* c = (const AFX_CTLCOLOR*)call.lParam;                               \
                 return (LRESULT)pThis->OnCtlColor(CDC::FromHandle(c->hDC), CWnd::FromHandle(c->hWnd), c->nCtlType);)
#define ON_WM_SETCURSOR() AFX_WM_ENTRY(WM_SETCURSOR, return (LRESULT)pThis->OnSetCursor(CWnd::FromHandle((HWND)call.wParam), (short)LOWORD(call.lParam), HIWORD(call.lParam));)
#define ON_WM_MOUSEACTIVATE() AFX_WM_ENTRY(WM_MOUSEACTIVATE, return (LRESULT)pThis->OnMouseActivate(CWnd::FromHandle((HWND)call.wParam), (short)LOWORD(call.lParam), HIWORD(call.lParam));)
#define ON_WM_QUERYDRAGICON() AFX_WM_ENTRY(WM_QUERYDRAGICON, return (LRESULT)pThis->OnQueryDragIcon();)
#define ON_WM_CONTEXTMENU() AFX_WM_ENTRY(WM_CONTEXTMENU, pThis->OnContextMenu(CWnd::FromHandle((HWND)call.wParam), AFX_POINT_OF(call.lParam)); return 0;)
#define ON_WM_GETDLGCODE() AFX_WM_ENTRY(WM_GETDLGCODE, return (LRESULT)pThis->OnGetDlgCode();)
#define AFX_KEY_ARGS (UINT)call.wParam, LOWORD(call.lParam), HIWORD(call.lParam)
#define ON_WM_KEYDOWN() AFX_WM_ENTRY(WM_KEYDOWN, pThis->OnKeyDown(AFX_KEY_ARGS); return 0;)
#define ON_WM_KEYUP() AFX_WM_ENTRY(WM_KEYUP, pThis->OnKeyUp(AFX_KEY_ARGS); return 0;)
#define ON_WM_CHAR() AFX_WM_ENTRY(WM_CHAR, pThis->OnChar(AFX_KEY_ARGS); return 0;)
#define ON_WM_SYSKEYDOWN() AFX_WM_ENTRY(WM_SYSKEYDOWN, pThis->OnSysKeyDown(AFX_KEY_ARGS); return 0;)
#define ON_WM_SYSKEYUP() AFX_WM_ENTRY(WM_SYSKEYUP, pThis->OnSysKeyUp(AFX_KEY_ARGS); return 0;)
#define ON_WM_SYSCHAR() AFX_WM_ENTRY(WM_SYSCHAR, pThis->OnSysChar(AFX_KEY_ARGS); return 0;)
#define ON_WM_SYSCOMMAND() AFX_WM_ENTRY(WM_SYSCOMMAND, pThis->OnSysCommand((UINT)call.wParam, call.lParam); return 0;)
#define ON_WM_TIMER() AFX_WM_ENTRY(WM_TIMER, pThis->OnTimer((UINT_PTR)call.wParam); return 0;)
#define ON_WM_HSCROLL() AFX_WM_ENTRY(WM_HSCROLL, pThis->OnHScroll(LOWORD(call.wParam), (UINT)(short)HIWORD(call.wParam), static_cast<CScrollBar*>(CWnd::FromHandle((HWND)call.lParam))); return 0;)
#define ON_WM_VSCROLL() AFX_WM_ENTRY(WM_VSCROLL, pThis->OnVScroll(LOWORD(call.wParam), (UINT)(short)HIWORD(call.wParam), static_cast<CScrollBar*>(CWnd::FromHandle((HWND)call.lParam))); return 0;)
#define ON_WM_INITMENU() AFX_WM_ENTRY(WM_INITMENU, pThis->OnInitMenu(CMenu::FromHandle((HMENU)call.wParam)); return 0;)
#define ON_WM_INITMENUPOPUP() AFX_WM_ENTRY(WM_INITMENUPOPUP, pThis->OnInitMenuPopup(CMenu::FromHandle((HMENU)call.wParam), LOWORD(call.lParam), HIWORD(call.lParam)); return 0;)
#define AFX_MOUSE_ARGS (UINT)call.wParam, AFX_POINT_OF(call.lParam)
#define ON_WM_MOUSEMOVE() AFX_WM_ENTRY(WM_MOUSEMOVE, pThis->OnMouseMove(AFX_MOUSE_ARGS); return 0;)
#define ON_WM_LBUTTONDOWN() AFX_WM_ENTRY(WM_LBUTTONDOWN, pThis->OnLButtonDown(AFX_MOUSE_ARGS); return 0;)
#define ON_WM_LBUTTONUP() AFX_WM_ENTRY(WM_LBUTTONUP, pThis->OnLButtonUp(AFX_MOUSE_ARGS); return 0;)
#define ON_WM_LBUTTONDBLCLK() AFX_WM_ENTRY(WM_LBUTTONDBLCLK, pThis->OnLButtonDblClk(AFX_MOUSE_ARGS); return 0;)
#define ON_WM_RBUTTONDOWN() AFX_WM_ENTRY(WM_RBUTTONDOWN, pThis->OnRButtonDown(AFX_MOUSE_ARGS); return 0;)
#define ON_WM_RBUTTONUP() AFX_WM_ENTRY(WM_RBUTTONUP, pThis->OnRButtonUp(AFX_MOUSE_ARGS); return 0;)
#define ON_WM_RBUTTONDBLCLK() AFX_WM_ENTRY(WM_RBUTTONDBLCLK, pThis->OnRButtonDblClk(AFX_MOUSE_ARGS); return 0;)
#define ON_WM_MBUTTONDOWN() AFX_WM_ENTRY(WM_MBUTTONDOWN, pThis->OnMButtonDown(AFX_MOUSE_ARGS); return 0;)
#define ON_WM_MBUTTONUP() AFX_WM_ENTRY(WM_MBUTTONUP, pThis->OnMButtonUp(AFX_MOUSE_ARGS); return 0;)
#define ON_WM_MOUSEWHEEL() AFX_WM_ENTRY(WM_MOUSEWHEEL, return (LRESULT)pThis->OnMouseWheel(LOWORD(call.wParam), (short)HIWORD(call.wParam), AFX_POINT_OF(call.lParam));)
#define ON_WM_MDIACTIVATE()                                                                                           \
    AFX_WM_ENTRY(WM_MDIACTIVATE, pThis->OnMDIActivate((HWND)call.lParam == pThis->m_hWnd, CWnd::FromHandle((HWND)call.lParam), \
                                                      CWnd::FromHandle((HWND)call.wParam)); return 0;)
#define ON_WM_CAPTURECHANGED() AFX_WM_ENTRY(WM_CAPTURECHANGED, pThis->OnCaptureChanged(CWnd::FromHandle((HWND)call.lParam)); return 0;)
#define ON_WM_CANCELMODE() AFX_WM_ENTRY(WM_CANCELMODE, pThis->OnCancelMode(); return 0;)
#define ON_WM_PARENTNOTIFY() AFX_WM_ENTRY(WM_PARENTNOTIFY, pThis->OnParentNotify(LOWORD(call.wParam), call.lParam); return 0;)
#define ON_WM_WINDOWPOSCHANGED() AFX_WM_ENTRY(WM_WINDOWPOSCHANGED, pThis->OnWindowPosChanged((WINDOWPOS*)call.lParam); return 0;)
