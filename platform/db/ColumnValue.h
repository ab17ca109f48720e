#pragma once
// A value between a record set's member and the item of a form or table class that shows it. A
// Char item is a char, while its column is bound as a text (RFX_Text): the item takes the text's
// first character (none: '\0'), and the column takes the character as a text of one (none: an
// empty text). Every other item has its member's own type and is assigned as it stands.

#include "platform/core/String.h"

template <class T, class U> void AfxTakeColumnValue(T& to, const U& from)
{
    to = from;
}
inline void AfxTakeColumnValue(char& to, const CString& from)
{
    to = from.IsEmpty() ? '\0' : from[0];
}
inline void AfxTakeColumnValue(CString& to, char from)
{
    to = from ? CString(&from, 1) : CString();
}
