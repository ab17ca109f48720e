#pragma once
// The program's wall clock. A program run reads the system time; tests fix it so that time
// stamps in files are known bytes.

#include <ctime>

// Seconds since the epoch: the fixed time when one is set, else the system time.
time_t AfxGetCurrentTime();
// Fixes the wall clock at a time (tests); AfxUseSystemTime returns to the system time.
void AfxSetFixedTime(time_t when);
void AfxUseSystemTime();
// Breaks a time into local calendar fields (thread-safe localtime).
struct tm AfxLocalTime(time_t when);
