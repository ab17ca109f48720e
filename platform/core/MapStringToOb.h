#pragma once
// CMapStringToOb: a map from texts to CObject pointers. The map does not own the objects.

#include "platform/core/StringKeyMap.h"

class CMapStringToOb : public CStringKeyMap<CObject*, CObject*>
{
    DECLARE_DYNAMIC(CMapStringToOb)

public:
    // The block size of the class library only tuned its allocator; it is accepted and ignored.
    explicit CMapStringToOb(int nBlockSize = 10) { (void)nBlockSize; }
};
