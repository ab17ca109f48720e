#include "common/ExtRecordset.h"

#include <cstdio>

IMPLEMENT_DYNAMIC(_CExtRecordset, CRecordset)

_CExtRecordset::_CExtRecordset(CDatabase* pDatabase) : CRecordset(pDatabase)
{
}

BOOL _CExtRecordset::Open(UINT nOpenType, LPCTSTR lpszSQL, DWORD dwOptions)
{
    if (!BeginOpen(nOpenType, lpszSQL, dwOptions))
        return FALSE;
    try {
        RunOpenSteps(lpszSQL);
    } catch (CException* e) {
        auto known = [](int flag) { return flag == TRUE || flag == FALSE; };
        if (known(m_bBOF) && known(m_bEOF)) {
            e->Delete();
            m_bBOF = m_bEOF;
            return TRUE;
        }
        std::printf("open database table failure\n");
        std::fflush(stdout);
        Close();
        throw;
    }
    return TRUE;
}

void _CExtRecordset::ThrowDBException(RETCODE nRetCode, HSTMT hstmt)
{
    // The model's sets report a failed call as every set does.
    CRecordset::ThrowDBException(nRetCode, hstmt);
}
