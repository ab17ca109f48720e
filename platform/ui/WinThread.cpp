#include "platform/ui/WinThread.h"

#include "platform/ui/Hook.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Wnd.h"

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

namespace {
CWinThread* g_thread = nullptr;
} // namespace

CWinThread::CWinThread()
{
    g_thread = this;
}

CWinThread::~CWinThread()
{
    if (g_thread == this)
        g_thread = nullptr;
}

CWinThread* AfxGetThread()
{
    return g_thread;
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg)
{
    // The walk goes from the message's window through its parents and owners (a dialog's owner is
    // the main window, whose accelerators then see the keys the dialog leaves alone).
    CWnd* pMainWnd = GetMainWnd();
    return CWnd::WalkPreTranslateTree(pMainWnd ? pMainWnd->m_hWnd : nullptr, pMsg);
}

BOOL CWinThread::IsIdleMessage(MSG* pMsg)
{
    return pMsg->message != WM_TIMER && pMsg->message != WM_MOUSEMOVE;
}

BOOL CWinThread::OnIdle(LONG lCount)
{
    if (lCount <= 0) {
        // Toolbars and other command bars update their buttons while the program idles.
        if (CWnd* pMainWnd = GetMainWnd())
            if (pMainWnd->m_hWnd && pMainWnd->IsWindowVisible()) {
                pMainWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
                pMainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE);
            }
        return TRUE;
    }
    return FALSE;
}

BOOL CWinThread::PumpMessage()
{
    if (!GetMessage(&m_msgCur, nullptr, 0, 0))
        return FALSE;
    MSG msg = m_msgCur;
    if (!AfxPreTranslateMessage(&msg)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return TRUE;
}

int CWinThread::Run()
{
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    for (;;) {
        MSG peek;
        while (bIdle && !PeekMessage(&peek, nullptr, 0, 0, PM_NOREMOVE)) {
            if (!OnIdle(lIdleCount++))
                bIdle = FALSE;
        }
        do {
            if (!PumpMessage())
                return ExitInstance();
            if (IsIdleMessage(&m_msgCur)) {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while (PeekMessage(&peek, nullptr, 0, 0, PM_NOREMOVE));
    }
}

BOOL AfxPreTranslateMessage(MSG* pMsg)
{
    // The keyboard filters see every key before anything else; a swallowed key goes no further.
    if (AfxCallKeyboardHooks(pMsg))
        return TRUE;
    if (CWinThread* pThread = AfxGetThread())
        return pThread->PreTranslateMessage(pMsg);
    return CWnd::WalkPreTranslateTree(nullptr, pMsg);
}

void AfxHandleMessage(MSG& msg)
{
    if (!AfxPreTranslateMessage(&msg)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

void AfxPumpPendingMessages()
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
        if (msg.message == WM_QUIT)
            return;
        PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE);
        AfxHandleMessage(msg);
    }
}
