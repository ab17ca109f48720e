#pragma once
// The tick clock of timers, waits and GetTickCount. A program run follows the system's steady
// clock; tests switch to a manual clock that only moves when told (AdvanceClock of the window
// layer, which also fires the timers that fall due, or Sleep, which does not).

#include "platform/core/Types.h"

// Milliseconds since an arbitrary start.
DWORD GetTickCount();
// Waits: a real pause on the system clock, a step of the manual clock.
void Sleep(DWORD dwMilliseconds);

void AfxUseManualTickClock(bool manual);
bool AfxIsManualTickClock();
// Moves the manual clock on; no effect on the system clock.
void AfxMoveTickClock(DWORD dwMilliseconds);
