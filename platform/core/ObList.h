#pragma once
// CObList: a list of CObject pointers. The list does not own its elements: whoever fills it
// deletes them. Archived as an element count followed by each object in the archive's object
// form, so that objects shared with other lists come back shared.

#include "platform/core/List.h"

class CObList : public CList<CObject*, CObject*>
{
    DECLARE_SERIAL(CObList)

public:
    explicit CObList(int nBlockSize = 10) : CList(nBlockSize) {}

    // Loading appends the objects read to the list.
    void Serialize(CArchive& ar) override;
};
