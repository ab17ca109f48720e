#include "platform/core/Exception.h"

IMPLEMENT_DYNAMIC(CException, CObject)

BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext) const
{
    if (pnHelpContext)
        *pnHelpContext = 0;
    CString text = GetErrorText();
    if (lpszError && nMaxError > 0) {
        // Cut on a character boundary so the caller never gets half a character.
        int n = WholeCharPrefixLength(text, (int)nMaxError - 1);
        text.Str().copy(lpszError, (size_t)n);
        lpszError[n] = '\0';
    }
    return !text.IsEmpty();
}

IMPLEMENT_DYNAMIC(CResourceException, CException)

void AfxThrowResourceException()
{
    throw new CResourceException;
}
