#pragma once
// The define lines of the generated resource header.

#include "platform/core/String.h"

// "#define " and the identifier, a blank and as many more as the head falls short of 40
// characters, then the value and a line end.
CString ResourceDefineLine(const CString& identifier, int value);

// Sets each of the four counters (resource, command, control, symbol) that is still 0 from its
// "#define _APS_NEXT_..._VALUE n" line of the resource header pattern; a counter whose line is
// missing stays 0.
void SeedNextValues(CString headerPattern, int* counters[4]);
