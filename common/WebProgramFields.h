#pragma once
// The hidden fields that a generated web program writes into the form of every page it serves,
// for itself: the id of the form and the token that shows the page came from the program. The web
// form writer hands their names to the form's pattern, and the capture of a page leaves them out,
// so that a page captured from such a program never carries them as its own items.
//
// Which names a box of a page may bear in such a program is judged here once, for the capture of
// a page and for a name typed in the model alike.

#include "platform/core/String.h"

extern const char* const kWebFormIdField;
extern const char* const kWebTokenField;

// Whether a page's field name is one of the generated program's own hidden fields (compared
// exactly, as the program compares the names it is posted).
BOOL IsWebProgramField(const CString& name);

// Whether a data box so named cannot be a field of the generated program: a double quote, a
// backslash or a semicolon in it. The program writes the name into its C++ strings and its
// pattern data, whose cells a semicolon ends.
BOOL IsUnwritableWebFieldName(const CString& name);
