#include "platform/ui/MessageQueue.h"

#include "platform/sys/Process.h"
#include "platform/sys/TickClock.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/WindowApi.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace {

struct Timer
{
    HWND hWnd;
    UINT_PTR id;
    UINT period;
    DWORD due;
    TIMERPROC proc;
};

struct QueueState
{
    std::deque<MSG> posted;
    bool quit = false;
    int quitCode = 0;
    std::vector<Timer> timers;
    UINT_PTR nextThreadTimer = 0x7FFF;
    std::function<BOOL()> waiter;
    std::function<void()> source;
    struct EndWatch
    {
        CProgramRun run;
        HWND hWnd;
        UINT message;
    };
    std::vector<EndWatch> endWatches;
};

QueueState& MessageQueueState()
{
    static QueueState state;
    return state;
}

bool IsDue(const Timer& t, DWORD now)
{
    return (int32_t)(now - t.due) >= 0;
}

MSG Make(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG msg = {hWnd, message, wParam, lParam, GetTickCount(), {0, 0}};
    return msg;
}

// Posts the message of every watched program that has ended, and forgets its watch.
void PostEndedPrograms(QueueState& s)
{
    for (size_t i = 0; i < s.endWatches.size();) {
        if (!s.endWatches[i].run.WaitForEnd(0)) {
            ++i;
            continue;
        }
        const HWND hWnd = s.endWatches[i].hWnd;
        const UINT message = s.endWatches[i].message;
        s.endWatches.erase(s.endWatches.begin() + (long)i);
        if (IsWindow(hWnd))
            s.posted.push_back(Make(hWnd, message, 0, 0));
    }
}

} // namespace

BOOL PostMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    if (hWnd && !IsWindow(hWnd))
        return FALSE;
    MessageQueueState().posted.push_back(Make(hWnd, Msg, wParam, lParam));
    return TRUE;
}

void PostQuitMessage(int nExitCode)
{
    MessageQueueState().quit = true;
    MessageQueueState().quitCode = nExitCode;
}

BOOL PeekMessage(LPMSG lpMsg, HWND, UINT, UINT, UINT wRemoveMsg)
{
    QueueState& s = MessageQueueState();
    bool remove = (wRemoveMsg & PM_REMOVE) != 0;
    if (s.posted.empty() && !s.endWatches.empty())
        PostEndedPrograms(s);
    if (s.posted.empty() && s.source)
        s.source();
    if (!s.posted.empty()) {
        *lpMsg = s.posted.front();
        if (remove)
            s.posted.pop_front();
        return TRUE;
    }
    if (s.quit) {
        *lpMsg = Make(nullptr, WM_QUIT, (WPARAM)s.quitCode, 0);
        if (remove)
            s.quit = false;
        return TRUE;
    }
    DWORD now = GetTickCount();
    Timer* earliest = nullptr;
    for (Timer& t : s.timers) {
        if (IsDue(t, now) && (!earliest || (int32_t)(t.due - earliest->due) < 0))
            earliest = &t;
    }
    if (earliest) {
        *lpMsg = Make(earliest->hWnd, WM_TIMER, earliest->id, (LPARAM)earliest->proc);
        if (remove)
            earliest->due = now + earliest->period;
        return TRUE;
    }
    return FALSE;
}

BOOL GetMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax)
{
    while (!PeekMessage(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, PM_REMOVE)) {
        if (!AfxWaitForInput()) {
            *lpMsg = Make(nullptr, WM_QUIT, 0, 0);
            return FALSE;
        }
    }
    return lpMsg->message != WM_QUIT;
}

BOOL TranslateMessage(const MSG* lpMsg)
{
    if (!lpMsg || (lpMsg->message != WM_KEYDOWN && lpMsg->message != WM_SYSKEYDOWN))
        return FALSE;
    WPARAM ch = AfxCharOfKey((UINT)lpMsg->wParam);
    if (!ch)
        return FALSE;
    // The character comes next, before anything posted later.
    MessageQueueState().posted.push_front(Make(lpMsg->hwnd, lpMsg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR, ch, lpMsg->lParam));
    return TRUE;
}

LRESULT DispatchMessage(const MSG* lpMsg)
{
    if (!lpMsg)
        return 0;
    if (lpMsg->message == WM_TIMER && lpMsg->lParam) {
        reinterpret_cast<TIMERPROC>(lpMsg->lParam)(lpMsg->hwnd, WM_TIMER, lpMsg->wParam, GetTickCount());
        return 0;
    }
    if (!lpMsg->hwnd)
        return 0;
    return SendMessage(lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam);
}

UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc)
{
    QueueState& s = MessageQueueState();
    if (hWnd && !IsWindow(hWnd))
        return 0;
    if (!hWnd)
        nIDEvent = ++s.nextThreadTimer;
    if (uElapse == 0)
        uElapse = 1;
    Timer timer = {hWnd, nIDEvent, uElapse, GetTickCount() + uElapse, lpTimerFunc};
    for (Timer& t : s.timers) {
        if (t.hWnd == hWnd && t.id == nIDEvent) {
            t = timer;
            return nIDEvent ? nIDEvent : 1;
        }
    }
    s.timers.push_back(timer);
    return nIDEvent ? nIDEvent : 1;
}

BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent)
{
    auto& timers = MessageQueueState().timers;
    for (auto it = timers.begin(); it != timers.end(); ++it) {
        if (it->hWnd == hWnd && it->id == uIDEvent) {
            timers.erase(it);
            return TRUE;
        }
    }
    return FALSE;
}

void AfxKillWindowTimers(HWND hWnd)
{
    auto& timers = MessageQueueState().timers;
    for (size_t i = timers.size(); i-- > 0;) {
        if (timers[i].hWnd == hWnd)
            timers.erase(timers.begin() + (long)i);
    }
}

long AfxTicksToNextTimer()
{
    QueueState& s = MessageQueueState();
    if (s.timers.empty())
        return -1;
    DWORD now = GetTickCount();
    long best = -1;
    for (const Timer& t : s.timers) {
        long left = IsDue(t, now) ? 0 : (long)(int32_t)(t.due - now);
        if (best < 0 || left < best)
            best = left;
    }
    return best;
}

namespace {

// Handles the timers that are due now, each once, leaving the posted messages where they are.
void HandleDueTimers()
{
    QueueState& s = MessageQueueState();
    DWORD now = GetTickCount();
    std::vector<MSG> due;
    for (Timer& t : s.timers) {
        if (!IsDue(t, now))
            continue;
        due.push_back(Make(t.hWnd, WM_TIMER, t.id, (LPARAM)t.proc));
        t.due = now + t.period;
    }
    // A handler may kill a later timer or destroy its window.
    for (const MSG& msg : due) {
        bool alive = std::any_of(s.timers.begin(), s.timers.end(),
                                 [&](const Timer& t) { return t.hWnd == msg.hwnd && t.id == msg.wParam; });
        if (alive && (!msg.hwnd || IsWindow(msg.hwnd)))
            DispatchMessage(&msg);
    }
}

void KeepPainted()
{
    HandleDueTimers();
    if (CFrontEnd* pFrontEnd = AfxGetFrontEnd())
        pFrontEnd->KeepPainted();
}

} // namespace

void AfxWaitPainted(DWORD dwMilliseconds)
{
    // Steps short enough that a window uncovered meanwhile is painted again at once.
    const long kStep = 50;
    const DWORD end = GetTickCount() + dwMilliseconds;
    KeepPainted();
    for (;;) {
        long left = (long)(int32_t)(end - GetTickCount());
        if (left <= 0)
            break;
        long step = std::min(left, kStep);
        long next = AfxTicksToNextTimer();
        if (next > 0)
            step = std::min(step, next);
        Sleep((DWORD)step);
        KeepPainted();
    }
}

void AfxSetMessageSource(std::function<void()> source)
{
    MessageQueueState().source = std::move(source);
}

void AfxSetInputWaiter(std::function<BOOL()> waiter)
{
    MessageQueueState().waiter = std::move(waiter);
}

BOOL AfxWaitForInput()
{
    return MessageQueueState().waiter ? MessageQueueState().waiter() : FALSE;
}

void AfxPostWhenProgramEnds(const CProgramRun& run, HWND hWnd, UINT message)
{
    MessageQueueState().endWatches.push_back({run, hWnd, message});
}

void AfxResetMessageQueue()
{
    QueueState& s = MessageQueueState();
    s.posted.clear();
    s.quit = false;
    s.timers.clear();
    s.endWatches.clear();
}
