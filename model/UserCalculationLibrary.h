#pragma once
// The user calculation library: the C++ functions a designer adds to the expression language,
// shipped as three sources in the program folder and extended by the user. Reading it fills the
// application's user function table and writes the two remainders from which every generated
// project gets its "_User_Calculation.h" and "_User_Calculation.cpp".

#include "platform/core/String.h"
#include "platform/core/Types.h"

// Reads the library's declarations into theApp's user function table and writes the header and
// source remainders. A missing library header leaves the table as it was; any other file that
// cannot be read or written ends the reading with its message.
void ConvertUserCalculationLibrary();

// The remainder files live in the user's data folder, so that a read-only program folder serves:
// the header remainder (bHeader) or the source remainder.
CString UserCalculationRemainderPath(BOOL bHeader);

// Every ":" with a character on both sides, a digit after it and an ASCII letter, digit or "_"
// before it becomes "_": an indexed reference "name:3" becomes "name_3".
void ReplaceIndexColons(CString& text);
