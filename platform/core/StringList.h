#pragma once
// CStringList: a list of texts.

#include "platform/core/List.h"
#include "platform/core/String.h"

class CStringList : public CList<CString, const CString&>
{
    DECLARE_DYNCREATE(CStringList)

public:
    explicit CStringList(int nBlockSize = 10) : CList(nBlockSize) {}
};
