#pragma once
// The beeps the program asked for, in order (frequency in Hz, duration in ms): without a speaker
// to sound them, they are recorded, so that tests can see that a beep came where it belongs.

#include "platform/core/Types.h"

#include <utility>
#include <vector>

const std::vector<std::pair<DWORD, DWORD>>& RecordedBeeps();
void ClearRecordedBeeps();
