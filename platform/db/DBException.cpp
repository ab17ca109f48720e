#include "platform/db/DBException.h"

#include "platform/db/Database.h"
#include "platform/db/OdbcApi.h"

IMPLEMENT_DYNAMIC(CDBException, CException)

CDBException::CDBException(RETCODE nRetCode, LPCTSTR lpszState, LPCTSTR lpszError, long nNative)
    : m_nRetCode(nRetCode), m_strSqlState(lpszState), m_strError(lpszError)
{
    if (!m_strSqlState.IsEmpty())
        m_strStateNativeOrigin.Format("State:%s,Native:%ld,Origin:[ODBC]", (LPCTSTR)m_strSqlState, nNative);
}

void AfxThrowDBException(RETCODE nRetCode, CDatabase* pdb, void* hstmt)
{
    AfxOdbc::Error error = AfxOdbc::Diagnose(pdb ? pdb->m_hdbc : nullptr, hstmt);
    if (error.message.empty())
        error.message = "The database driver reported a failure without a message.";
    if (pdb)
        pdb->NoteStatementFailed();
    throw new CDBException(nRetCode, error.state.c_str(), error.message.c_str(), error.native);
}

void AfxThrowDBLayerException(RETCODE nRetCode, LPCTSTR lpszError)
{
    throw new CDBException(nRetCode, "", lpszError);
}
