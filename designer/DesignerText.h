#pragma once
// Small text helpers of the form designer's sources.

#include "common/TextConversions.h"
#include "platform/core/String.h"

#include <cstring>

// An id as decimal text, as the filters and lists of the designer write it.
inline CString IdText(long id)
{
    return IntToText((int)id);
}

// TRUE when the text begins with the prefix (the designer's kind tests).
inline BOOL StartsWith(const CString& text, const char* prefix)
{
    return text.Left((int)strlen(prefix)) == prefix;
}
