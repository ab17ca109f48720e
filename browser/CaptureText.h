#pragma once
// Small text tests shared by the capture's files.

#include "common/TextConversions.h"
#include "platform/core/String.h"

#include <initializer_list>

namespace capture {

inline BOOL OneOf(const CString& text, std::initializer_list<const char*> words)
{
    for (const char* word : words)
        if (text == word)
            return TRUE;
    return FALSE;
}

inline BOOL IsSubmitKind(const CString& type) { return OneOf(type, {"submit", "SUBMIT", "Submit"}); }

inline CString Id(long id) { return IntToText((int)id); }

}  // namespace capture
