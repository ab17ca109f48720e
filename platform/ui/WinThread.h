#pragma once
// CWinThread: the user-interface thread's message loop. Run pumps the queue (each message offered
// to PreTranslateMessage first), calls OnIdle while the queue is empty, and ends with ExitInstance
// on WM_QUIT or when no input can come any more (a headless run without the on-screen front end).

#include "platform/core/String.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/Messages.h"

#include <memory>

class CException;
class CWnd;

typedef UINT (*AFX_THREADPROC)(LPVOID pParam);

class CWinThread : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinThread)

public:
    CWinThread();
    // A worker thread running pfnThreadProc(pParam); it starts with CreateThread. Unlike the
    // user-interface thread's object, it is not the program's current thread.
    CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam);
    ~CWinThread() override;

    // Starts the worker (suspended with CREATE_SUSPENDED, until ResumeThread). FALSE when the
    // system has no thread for it. A worker with m_bAutoDelete deletes its object when it ends.
    BOOL CreateThread(DWORD dwCreateFlags = 0, UINT nStackSize = 0);
    DWORD ResumeThread();
    // Waits up to dwMilliseconds (real time) for the worker to end; TRUE when it has.
    BOOL WaitForEnd(DWORD dwMilliseconds);

    BOOL m_bAutoDelete = TRUE;
    AFX_THREADPROC m_pfnThreadProc = nullptr;
    LPVOID m_pThreadParams = nullptr;
    DWORD m_dwExitCode = 0;

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return m_nExitCode; }
    virtual int Run();
    // Takes one message from the queue (waiting for input) and handles it; FALSE on WM_QUIT.
    virtual BOOL PumpMessage();
    virtual BOOL OnIdle(LONG lCount);
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL IsIdleMessage(MSG* pMsg);
    virtual CWnd* GetMainWnd() { return m_pMainWnd; }
    // An exception that a command handler let escape, caught on the command path of the window
    // procedure: AfxReportException shows it and the program goes on.
    // The caller deletes the exception. Returns the result of the failed message.
    virtual LRESULT ProcessWndProcException(CException* e, const MSG* pMsg);

    CWnd* m_pMainWnd = nullptr;
    MSG m_msgCur = {};
    int m_nExitCode = 0;

private:
    struct WorkerState;
    std::shared_ptr<WorkerState> m_pWorker;
    void StartWorker();
};

CWinThread* AfxGetThread();

// What a failed command tells the user: the exception's own description, or "Command failed."
// when it has none.
CString AfxExceptionText(const CException* e);
// Shows that text in a message box.
void AfxReportException(const CException* e);
// What a window message whose handler failed with an exception answers, after the report: -1 to
// a WM_CREATE (the window is not made), 0 to any other. A failed paint is not asked for again.
// The thread's ProcessWndProcException does this, and the message dispatch when there is no
// thread.
LRESULT AfxProcessWndProcException(CException* e, const MSG* pMsg);

// Offers a message to the windows it passes and to the thread (accelerators, dialog keys).
BOOL AfxPreTranslateMessage(MSG* pMsg);
// Handles one message taken from the queue: pre-translation, then translation and dispatch.
void AfxHandleMessage(MSG& msg);
// Handles every message waiting in the queue now (timers that are due included) without waiting
// for input; a WM_QUIT met on the way stays in the queue. Modal loops and the user actions pump
// this way.
void AfxPumpPendingMessages();
