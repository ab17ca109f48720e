#include "common/ExtRecordset.h"

#include <cstdio>

IMPLEMENT_DYNAMIC(_CExtRecordset, CRecordset)

_CExtRecordset::_CExtRecordset(CDatabase* pDatabase) : CRecordset(pDatabase)
{
}

BOOL _CExtRecordset::Open(UINT nOpenType, LPCTSTR lpszSQL, DWORD dwOptions)
{
    if (IsOpen())
        Close();
    SetState(nOpenType, lpszSQL, dwOptions);
    if (!AllocHstmt())
        return FALSE;
    try {
        OnSetOptions(m_hstmt);
        AllocStatusArrays();
        BuildSQL(lpszSQL);
        PrepareAndExecute();
        AllocAndCacheFieldInfo();
        AllocRowset();
        PreBindFields();
        MoveNext();
        m_bBOF = m_bEOF;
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
    AfxThrowDBException(nRetCode, m_pDatabase, hstmt ? hstmt : m_hstmt);
}
