#pragma once
// The thread's keyboard hook: filters the message loop runs on every key message it takes from the
// queue, before the message is translated or dispatched (code HC_ACTION, the virtual key in
// wParam, the key data in lParam with bit 31 set on release). A filter that returns nonzero
// swallows the key. The last filter installed runs first and passes on with CallNextHookEx.

#include "platform/ui/Messages.h"

typedef struct HHOOK__* HHOOK;
#ifndef CALLBACK
#define CALLBACK
#endif
typedef LRESULT(CALLBACK* HOOKPROC)(int code, WPARAM wParam, LPARAM lParam);

#define WH_KEYBOARD 2
#define HC_ACTION 0

HHOOK SetWindowsHookEx(int idHook, HOOKPROC lpfn, void* hmod, DWORD dwThreadId);
BOOL UnhookWindowsHookEx(HHOOK hhk);
LRESULT CallNextHookEx(HHOOK hhk, int nCode, WPARAM wParam, LPARAM lParam);
DWORD GetCurrentThreadId();
// Runs the keyboard filters on a key message; TRUE when one swallowed it.
BOOL AfxCallKeyboardHooks(const MSG* pMsg);
