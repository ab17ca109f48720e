#pragma once
// Whether a text is one of a few fixed words: the data types, kinds and commands that checks and
// choosers compare a model's text with.

#include "platform/core/String.h"

#include <initializer_list>

inline BOOL IsOneOf(const CString& text, std::initializer_list<const char*> words)
{
    for (const char* word : words)
        if (text == word)
            return TRUE;
    return FALSE;
}
