#include "platform/sys/LoopWake.h"

#include <cstdint>
#include <sys/eventfd.h>
#include <unistd.h>

int AfxMessageLoopWakeHandle()
{
    // One counter for the whole program, never closed: any thread may write to it at any time.
    static const int handle = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    return handle;
}

void AfxWakeMessageLoop()
{
    const int handle = AfxMessageLoopWakeHandle();
    if (handle < 0)
        return;
    const uint64_t one = 1;
    // A full counter (no reader for 2^64 wake-ups) is readable already.
    (void)!write(handle, &one, sizeof one);
}

BOOL AfxTakeMessageLoopWake()
{
    const int handle = AfxMessageLoopWakeHandle();
    uint64_t count = 0;
    return handle >= 0 && read(handle, &count, sizeof count) == (ssize_t)sizeof count && count > 0;
}
