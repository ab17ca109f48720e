#include "platform/ui/WinThread.h"

#include "platform/core/Exception.h"
#include "platform/ui/Hook.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Wnd.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

namespace {
CWinThread* g_thread = nullptr;
} // namespace

CWinThread::CWinThread()
{
    // The object of the user-interface thread, which is the program's current thread.
    g_thread = this;
}

// What the worker and its object share: whether it has ended. It outlives an object that deletes
// itself.
struct CWinThread::WorkerState
{
    std::mutex mutex;
    std::condition_variable ended;
    bool started = false;
    bool done = false;
};

CWinThread::CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam)
    : m_pfnThreadProc(pfnThreadProc), m_pThreadParams(pParam), m_pWorker(std::make_shared<WorkerState>())
{
}

BOOL CWinThread::CreateThread(DWORD dwCreateFlags, UINT)
{
    // The stack size is the system's: the sizes the program asks for are below what a thread
    // needs here.
    if (!m_pfnThreadProc || !m_pWorker || m_pWorker->started)
        return FALSE;
    if (dwCreateFlags & 0x4) // CREATE_SUSPENDED
        return TRUE;
    try {
        StartWorker();
    } catch (const std::system_error&) {
        return FALSE;
    }
    return TRUE;
}

DWORD CWinThread::ResumeThread()
{
    if (!m_pWorker || m_pWorker->started)
        return 0;
    try {
        StartWorker();
    } catch (const std::system_error&) {
        return (DWORD)-1;
    }
    return 1;
}

void CWinThread::StartWorker()
{
    m_pWorker->started = true;
    std::shared_ptr<WorkerState> state = m_pWorker;
    std::thread([this, state] {
        UINT code = m_pfnThreadProc(m_pThreadParams);
        m_dwExitCode = code;
        bool autoDelete = m_bAutoDelete;
        if (autoDelete)
            delete this;
        std::lock_guard<std::mutex> lock(state->mutex);
        state->done = true;
        state->ended.notify_all();
    }).detach();
}

BOOL CWinThread::WaitForEnd(DWORD dwMilliseconds)
{
    if (!m_pWorker)
        return FALSE;
    std::unique_lock<std::mutex> lock(m_pWorker->mutex);
    return m_pWorker->ended.wait_for(lock, std::chrono::milliseconds(dwMilliseconds), [&] { return m_pWorker->done; });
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

CString AfxExceptionText(const CException* e)
{
    char text[1024];
    if (e && e->GetErrorMessage(text, sizeof text) && text[0])
        return CString(text);
    return CString("Command failed.");
}

void AfxReportException(const CException* e)
{
    AfxMessageBox(AfxExceptionText(e), MB_OK | MB_ICONEXCLAMATION);
}

LRESULT AfxProcessWndProcException(CException* e, const MSG* pMsg)
{
    // A window whose creation failed is not made half; a failed painting is not asked for again
    // and again, which would repeat the report without end.
    if (pMsg && pMsg->message == WM_PAINT)
        ::ValidateRect(pMsg->hwnd, nullptr);
    AfxReportException(e);
    return pMsg && pMsg->message == WM_CREATE ? -1 : 0;
}

LRESULT CWinThread::ProcessWndProcException(CException* e, const MSG* pMsg)
{
    return AfxProcessWndProcException(e, pMsg);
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
