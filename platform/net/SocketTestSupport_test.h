#pragma once
// What the socket tests share: letting the sockets' notifications arrive, as the program's loop
// would, until a condition holds.

#include "platform/net/AsyncSocket.h"
#include "platform/ui/WinThread.h"

#include <chrono>
#include <functional>

// Waits for sockets and handles what they post until done() holds (TRUE) or nMilliseconds have
// passed (FALSE).
inline bool PumpSocketsUntil(const std::function<bool()>& done, int nMilliseconds = 2000)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(nMilliseconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        AfxWaitForSocketEvents(10);
        AfxPumpPendingMessages();
    }
    return true;
}
