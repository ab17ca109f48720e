#pragma once
// CPtrList: a list of untyped pointers. The list does not own what they point to.

#include "platform/core/List.h"

class CPtrList : public CList<void*, void*>
{
    DECLARE_DYNAMIC(CPtrList)

public:
    explicit CPtrList(int nBlockSize = 10) : CList(nBlockSize) {}
};
