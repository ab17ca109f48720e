#include "common/ResourceStrings.h"

CString LoadResString(UINT nID)
{
    CString strText;
    strText.LoadString(nID);
    return strText;
}
