#pragma once
// CWinThread: the user-interface thread's message loop. Run pumps the queue (each message offered
// to PreTranslateMessage first), calls OnIdle while the queue is empty, and ends with ExitInstance
// on WM_QUIT or when no input can come any more (a headless run without the on-screen front end).

#include "platform/ui/CmdTarget.h"
#include "platform/ui/Messages.h"

class CWnd;

class CWinThread : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinThread)

public:
    CWinThread();
    ~CWinThread() override;

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return m_nExitCode; }
    virtual int Run();
    // Takes one message from the queue (waiting for input) and handles it; FALSE on WM_QUIT.
    virtual BOOL PumpMessage();
    virtual BOOL OnIdle(LONG lCount);
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL IsIdleMessage(MSG* pMsg);
    virtual CWnd* GetMainWnd() { return m_pMainWnd; }

    CWnd* m_pMainWnd = nullptr;
    MSG m_msgCur = {};
    int m_nExitCode = 0;
};

CWinThread* AfxGetThread();

// Offers a message to the windows it passes and to the thread (accelerators, dialog keys).
BOOL AfxPreTranslateMessage(MSG* pMsg);
// Handles one message taken from the queue: pre-translation, then translation and dispatch.
void AfxHandleMessage(MSG& msg);
// Handles every message waiting in the queue now (timers that are due included) without waiting
// for input; a WM_QUIT met on the way stays in the queue. Modal loops and the user actions pump
// this way.
void AfxPumpPendingMessages();
