#include "platform/db/SqlQuote.h"

CString SqlQuote(LPCTSTR lpszValue)
{
    CString quoted(lpszValue);
    quoted.Replace("'", "''");
    return quoted;
}

CString SqlQuoteName(LPCTSTR lpszName)
{
    CString name(lpszName);
    const int length = name.GetLength();
    if (length >= 2 && name[0] == '[' && name[length - 1] == ']')
        name = name.Mid(1, length - 2);
    name.Replace("\"", "\"\"");
    return "\"" + name + "\"";
}
