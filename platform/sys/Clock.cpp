#include "platform/sys/Clock.h"

namespace {
bool g_fixed = false;
time_t g_fixedTime = 0;
} // namespace

time_t AfxGetCurrentTime()
{
    return g_fixed ? g_fixedTime : std::time(nullptr);
}

void AfxSetFixedTime(time_t when)
{
    g_fixed = true;
    g_fixedTime = when;
}

void AfxUseSystemTime()
{
    g_fixed = false;
}

struct tm AfxLocalTime(time_t when)
{
    struct tm out {};
    localtime_r(&when, &out);
    return out;
}
