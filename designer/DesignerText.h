#pragma once
// Small text helpers of the form designer's sources.

#include "common/TextConversions.h"
#include "platform/core/String.h"

#include <vector>

// A name fit for a file: characters a file name may not hold become "_".
CString FileSafeName(CString name);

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
