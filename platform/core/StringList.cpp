#include "platform/core/StringList.h"

#include "platform/core/ListArchive.h"

IMPLEMENT_SERIAL(CStringList, CObject, 0)

void CStringList::Serialize(CArchive& ar)
{
    SerializeListElements(ar, *this);
}
