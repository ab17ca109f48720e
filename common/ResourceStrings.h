#pragma once
// The program's string-table entries. The labels of the checking report, the HTML book and the
// model elements' book pages are read in English whatever the interface language (LoadResString
// adds no native-language offset); the windows' texts and templates are read in the interface's
// language, whose native (Chinese) entry stands at the English id + 10000.

#include "platform/core/String.h"

// The string-table entry of the id; empty when there is none.
CString LoadResString(UINT nID);

// The id of a string or a dialog template in the interface's language: the id itself in English,
// the id + 10000 while native-language texts are used.
UINT InterfaceLanguageId(UINT nID);

// The string-table entry of the id in the interface's language; empty when there is none.
CString LoadInterfaceString(UINT nID);
