#pragma once
// Hands every message waiting in the queue to its window (translated, as the program's own loop
// does), so that what a test's action posted has taken effect before the test looks.

#include "platform/ui/MessageQueue.h"

inline void DispatchWaitingMessages()
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}
