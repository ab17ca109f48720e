#pragma once
// Small text helpers of the form designer's sources.

#include "common/TextConversions.h"
#include "platform/core/String.h"

#include <cstring>
#include <vector>

// An id as decimal text, as the filters and lists of the designer write it.
inline CString IdText(long id)
{
    return IntToText((int)id);
}

// A name fit for a file: characters a file name may not hold become "_".
CString FileSafeName(CString name);

// TRUE when the text begins with the prefix (the designer's kind tests). Compared in place: the
// hover text runs these tests on every item at every mouse move.
inline BOOL StartsWith(const CString& text, const char* prefix)
{
    const size_t n = strlen(prefix);
    return (size_t)text.GetLength() >= n && strncmp(text.GetString(), prefix, n) == 0;
}

// The entries of a ";" list as they stand (an empty text is one empty entry).
inline std::vector<CString> SplitList(const CString& text)
{
    std::vector<CString> parts;
    int start = 0;
    for (;;) {
        const int at = text.Find(';', start);
        if (at < 0) {
            parts.push_back(text.Mid(start));
            return parts;
        }
        parts.push_back(text.Mid(start, at - start));
        start = at + 1;
    }
}
