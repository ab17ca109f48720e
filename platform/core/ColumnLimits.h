#pragma once
// What a database column holds whole. A record set writes a whole number into a 32-bit integer
// column and a text into a column bound with a number of characters; a value beyond either would
// be wrapped or cut on the way. The programs refuse such a value where it is typed instead: the
// data exchange of a desktop form and the form of a web program read numbers and measure texts
// with these same rules.

#include "platform/core/String.h"

// The whole numbers an integer column (RFX_Long, RFX_Int) holds, whatever the width of the member.
constexpr long long AFX_COLUMN_INTEGER_MIN = -2147483647LL - 1;
constexpr long long AFX_COLUMN_INTEGER_MAX = 2147483647LL;

// Reads a whole number as it is typed: decimal digits after an optional sign, with blanks (spaces,
// tabs, line breaks) around them and nothing else. FALSE for any other text, the empty one too,
// and for a number outside [least, most]; number is then left as it was.
BOOL AfxReadWholeNumber(LPCTSTR text, long long least, long long most, long long& number);

// Whether a text column bound with nMaxChars characters holds the text whole (0 or less: a column
// of any length). Characters are counted as the column counts them, not bytes.
BOOL AfxColumnHoldsText(const CString& text, int nMaxChars);
