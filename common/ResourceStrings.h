#pragma once
// The labels of the checking report, the HTML book and the model elements' book pages are
// string-table entries read in English whatever the interface language: no native-language offset
// is added here, and a caller that wants the native text adds 10000 itself.

#include "platform/core/String.h"

// The string-table entry of the id; empty when there is none.
CString LoadResString(UINT nID);
