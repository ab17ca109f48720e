#pragma once
// Conversions between numbers and their texts, and the tests that decide whether a text is a
// number. Ids and counts travel through filters, labels, list boxes and generated code as decimal
// text, so these run everywhere and in inner loops: they keep no state and allocate nothing
// beyond their result.

#include "platform/core/String.h"

// The decimal text of the value, "-" in front of a negative one.
CString IntToText(int value);
// The same of a long: an id or a count in a filter, a label or a list line.
CString DecimalText(long value);
// TRUE when the text's first bytes are the prefix (case-sensitive); every text begins with "".
BOOL BeginsWith(const CString& text, LPCTSTR prefix);
// TRUE when the text's last bytes are the ending (case-sensitive); every text ends with "".
BOOL EndsWith(const CString& text, LPCTSTR ending);
// Writes the decimal text of the value into text and returns text.
CString& AssignIntText(int value, CString& text);
// Writes the value in the radix (2 to 36; digits, then lower-case letters) into text and returns
// text. Radix 10 writes a sign; every other radix writes the value's 32 bits as an unsigned number,
// so -1 in radix 2 is 32 ones.
CString& LongToText(long value, int radix, CString& text);
// A plain decimal text without exponent, rounded where the digits past the seventh place of the
// fraction run into zeros or nines: 3.999999999 gives "4.0", 1.123456780001 gives "1.12345678".
CString DoubleToText(double value);

// TRUE when the text is a decimal number: optional leading white space and sign, digits with at
// most one inner point, then nothing or only blank-like characters (control characters, blanks and
// any non-ASCII character). "5." and ".5" are no numbers.
BOOL IsNumberText(const CString& text);
// TRUE when the trimmed text is an optional sign and digits only; a sign alone counts.
BOOL IsIntegerText(const CString& text);
// TRUE when the text, trimmed in place, is a decimal id: an optional "-" and digits, at most 11
// characters; a lone sign is no id. Ids taken from a caller's, a model row's or a designer's text
// go into a filter or become a number only through this test, so that no other text can change
// what a filter selects and no question can end the program.
BOOL IsIdText(CString& text);

// The integer value of a number text. A text that is no number asks the user whether to go on:
// Yes gives 0, No ends the program with exit code 0.
int TextToInt(const CString& text);
long TextToLong(const CString& text);
// The number question of TextToLong on its own: TRUE when the user chooses to go on. A long
// operation asks it where ending the program would lose the user's work, and ends only itself.
BOOL AskToGoOnWithoutNumber(const CString& text);
// TRUE and the value when the text is a number; FALSE and value untouched otherwise, silently.
BOOL TryTextToLong(const CString& text, long& value);
// The filter that selects the rows whose column holds the id: "Matter_ID = 12".
CString IdFilter(LPCTSTR column, long id);
// An element id read from a node or link name of a directory, which the program wrote itself in
// decimal: a name that is no number reads as 0, without a question.
long GraphicsNameToId(const CString& name);
// The decimal text of that id, for a filter on the node's element: the name is read as an id, so
// nothing else of it enters SQL.
CString GraphicsNameIdText(const CString& name);
// The value of a number text; 0.0 without a message for any other text.
double TextToDouble(const CString& text);

// The text with its ASCII capitals made small, as CString::MakeLower makes them; every other
// byte stays as it is.
CString LowerCaseText(CString text);

// Copies the text's bytes and a terminating NUL; the buffer must hold the length plus one.
void CopyTextToBuffer(const CString& text, char* buffer);
