#include "platform/db/SqlQuote.h"

CString SqlQuote(LPCTSTR lpszValue)
{
    CString quoted(lpszValue);
    quoted.Replace("'", "''");
    return quoted;
}
