#include "platform/sys/TickClock.h"

#include <chrono>
#include <thread>

namespace {

bool g_manual = false;
// The manual clock starts well away from zero, as a machine that has run a while.
DWORD g_manualTicks = 100000;

DWORD SteadyTicks()
{
    using namespace std::chrono;
    return (DWORD)duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

DWORD GetTickCount()
{
    return g_manual ? g_manualTicks : SteadyTicks();
}

void Sleep(DWORD dwMilliseconds)
{
    if (g_manual)
        g_manualTicks += dwMilliseconds;
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(dwMilliseconds));
}

void AfxUseManualTickClock(bool manual)
{
    g_manual = manual;
}

bool AfxIsManualTickClock()
{
    return g_manual;
}

void AfxMoveTickClock(DWORD dwMilliseconds)
{
    g_manualTicks += dwMilliseconds;
}
