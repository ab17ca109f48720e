#pragma once
// The hidden fields that a generated web program writes into the form of every page it serves,
// for itself: the id of the form and the token that shows the page came from the program. The web
// form writer hands their names to the form's pattern, and the capture of a page leaves them out,
// so that a page captured from such a program never carries them as its own items.

#include "platform/core/String.h"

extern const char* const kWebFormIdField;
extern const char* const kWebTokenField;

// Whether a page's field name is one of the generated program's own hidden fields (compared
// exactly, as the program compares the names it is posted).
BOOL IsWebProgramField(const CString& name);
