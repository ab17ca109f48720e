#pragma once
// CStringList: a list of texts. Archived as an element count followed by each text.

#include "platform/core/List.h"
#include "platform/core/String.h"

class CStringList : public CList<CString, const CString&>
{
    DECLARE_SERIAL(CStringList)

public:
    explicit CStringList(int nBlockSize = 10) : CList(nBlockSize) {}

    // Loading appends the texts read to the list.
    void Serialize(CArchive& ar) override;
};
