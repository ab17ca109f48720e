#include "platform/core/StringList.h"

#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CStringList, CObject, 0)

void CStringList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteCount((DWORD)GetCount());
        for (POSITION pos = GetHeadPosition(); pos;)
            ar << GetNext(pos);
    } else {
        for (DWORD n = ar.ReadCount(); n > 0; --n) {
            CString text;
            ar >> text;
            AddTail(text);
        }
    }
}
