#pragma once
// The thread's message queue: posted messages in order, the quit request, and timers. As in
// Windows, a due timer yields WM_TIMER only when no posted message waits, and a timer that fell
// due several times while nobody looked yields one WM_TIMER. Timers run on the tick clock.

#include "platform/ui/Messages.h"

#include <functional>

class CProgramRun;

BOOL PostMessage(HWND hWnd, UINT Msg, WPARAM wParam = 0, LPARAM lParam = 0);
void PostQuitMessage(int nExitCode);
BOOL PeekMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg);
// Waits for a message (through the input waiter); FALSE for WM_QUIT, or when no input can come.
BOOL GetMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax);
// Turns a key press into the character message it types.
BOOL TranslateMessage(const MSG* lpMsg);
LRESULT DispatchMessage(const MSG* lpMsg);

UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc);
BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent);
void AfxKillWindowTimers(HWND hWnd);
// Ticks until the next timer falls due (0 when one is due), or -1 without timers.
long AfxTicksToNextTimer();

// The wait for input when the queue is empty. The on-screen front end installs one that waits for
// the user's events (which call the user actions) and returns TRUE; without one there is no user,
// and a loop that would wait ends.
void AfxSetInputWaiter(std::function<BOOL()> waiter);
BOOL AfxWaitForInput();

// A pause the program makes on purpose (a wait on the tick clock, Sleep's steps) during which its
// windows stay painted: due timers are handled and the front end paints what needs painting, while
// posted messages and the person's input wait until it ends, as under a modal loop.
void AfxWaitPainted(DWORD dwMilliseconds);

// A source of messages from outside the queue (the network sockets' notifications): PeekMessage
// asks it to post what has arrived whenever no posted message waits. NULL removes it.
void AfxSetMessageSource(std::function<void()> source);

// Posts the message to the window once the program of the run has ended (at the next look when it
// has ended already). The end wakes a loop that sleeps whatever the person does
// (platform/sys/LoopWake.h), and the queue looks whenever no posted message waits, as it does for
// the sockets' news; a window that has gone by then gets nothing.
void AfxPostWhenProgramEnds(const CProgramRun& run, HWND hWnd, UINT message);

// Forgets every posted message, quit request, timer and watched program (tests, between cases).
void AfxResetMessageQueue();
