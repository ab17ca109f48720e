#include "platform/core/ObList.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CObList, CObject, 0)

void CObList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount((DWORD)GetCount());
        for (POSITION pos = GetHeadPosition(); pos;)
            ar << GetNext(pos);
    } else {
        for (DWORD n = ar.ReadCount(); n > 0; --n) {
            CObject* pOb = nullptr;
            ar >> pOb;
            AddTail(pOb);
        }
    }
}
