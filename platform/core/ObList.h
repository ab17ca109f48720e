#pragma once
// CObList: a list of CObject pointers. The list does not own its elements: whoever fills it
// deletes them.

#include "platform/core/List.h"

class CObList : public CList<CObject*, CObject*>
{
    DECLARE_DYNCREATE(CObList)

public:
    explicit CObList(int nBlockSize = 10) : CList(nBlockSize) {}
};
