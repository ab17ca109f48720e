#pragma once
// The message loop's wake-up. On screen the program sleeps in its toolkit's loop while nothing
// happens; what happens on another thread (a started program has ended) would not end that sleep,
// and the loop would only look again at the person's next input or the next timer. A thread that
// has news for the loop calls AfxWakeMessageLoop; the loop watches the wake-up's descriptor, wakes
// when it turns readable and looks at the queue, which then finds the news.

#include "platform/core/Types.h"

// The descriptor the loop watches for reading (made at its first use); -1 when the system could
// make none.
int AfxMessageLoopWakeHandle();
// Makes the descriptor readable. Safe from any thread.
void AfxWakeMessageLoop();
// Empties the descriptor once the loop has woken (the loop's thread); TRUE when a wake-up was
// pending.
BOOL AfxTakeMessageLoopWake();
