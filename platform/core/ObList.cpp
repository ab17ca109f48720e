#include "platform/core/ObList.h"

#include "platform/core/ListArchive.h"

IMPLEMENT_SERIAL(CObList, CObject, 0)

void CObList::Serialize(CArchive& ar)
{
    SerializeListElements(ar, *this);
}
