#include "common/ResourceStrings.h"

#include "common/Globals.h"

CString LoadResString(UINT nID)
{
    CString strText;
    strText.LoadString(nID);
    return strText;
}

UINT InterfaceLanguageId(UINT nID)
{
    return NativeLanguageMode ? nID + 10000 : nID;
}

CString LoadInterfaceString(UINT nID)
{
    return LoadResString(InterfaceLanguageId(nID));
}
