#include "common/ElementKinds.h"

#include "resource.h"

CString GetElementKindName(int kind)
{
    if (kind < 0 || kind > 3)
        return CString();
    CString text;
    text.LoadString(IDS_KIND_DATA_OBJECT + kind);
    return text;
}
