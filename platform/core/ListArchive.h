#pragma once
// The archived form of the typed lists that archive themselves (CObList, CStringList): the element
// count, then each element in its own archived form. Loading appends the elements read to the
// list, so a list keeps what it held before.

#include "platform/core/Archive.h"
#include "platform/core/List.h"

template <class TYPE, class ARG_TYPE>
void SerializeListElements(CArchive& ar, CList<TYPE, ARG_TYPE>& list)
{
    if (ar.IsStoring()) {
        ar.WriteCount((DWORD)list.GetCount());
        for (POSITION pos = list.GetHeadPosition(); pos;)
            ar << list.GetNext(pos);
    } else {
        for (DWORD n = ar.ReadCount(); n > 0; --n) {
            TYPE element{};
            ar >> element;
            list.AddTail(element);
        }
    }
}
