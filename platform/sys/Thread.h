#pragma once
// Worker threads. AfxBeginThread runs a function on a thread of its own and returns its object,
// which deletes itself when the function returns (unless m_bAutoDelete is cleared first, with
// CREATE_SUSPENDED and ResumeThread). Workers share nothing with the window layer.

#include "platform/ui/WinThread.h"

#define CREATE_SUSPENDED 0x00000004u
#define THREAD_PRIORITY_NORMAL 0

// NULL when no thread could be started.
CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority = THREAD_PRIORITY_NORMAL,
                           UINT nStackSize = 0, DWORD dwCreateFlags = 0, void* lpSecurityAttrs = nullptr);
