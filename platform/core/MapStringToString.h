#pragma once
// CMapStringToString: a map from texts to texts.

#include "platform/core/StringKeyMap.h"

class CMapStringToString : public CStringKeyMap<CString, const CString&>
{
    DECLARE_DYNAMIC(CMapStringToString)

public:
    // The block size of the class library only tuned its allocator; it is accepted and ignored.
    explicit CMapStringToString(int nBlockSize = 10) { (void)nBlockSize; }
};
