#pragma once
// CDBException: a failure of the database layer. As the class library did, it is thrown by
// pointer and ended by the catcher: catch (CDBException* e) { ...; e->Delete(); }
// It carries the ODBC return code (or one of the layer's own AFX_SQL_ERROR codes), the SQLSTATE
// and the driver's message.

#include "platform/core/Exception.h"
#include "platform/core/String.h"

typedef short RETCODE;
class CDatabase;

// The layer's own failures, beside the return codes of the driver manager.
#define AFX_SQL_ERROR 1000
#define AFX_SQL_ERROR_NO_CURRENT_RECORD (AFX_SQL_ERROR + 1)
#define AFX_SQL_ERROR_ILLEGAL_MODE (AFX_SQL_ERROR + 2)
#define AFX_SQL_ERROR_RECORDSET_NOT_OPEN (AFX_SQL_ERROR + 3)
#define AFX_SQL_ERROR_NO_DATA_FOUND (AFX_SQL_ERROR + 4)
#define AFX_SQL_ERROR_NOT_CONNECTED (AFX_SQL_ERROR + 5)
#define AFX_SQL_ERROR_RECORDSET_READONLY (AFX_SQL_ERROR + 6)

class CDBException : public CException
{
    DECLARE_DYNAMIC(CDBException)

public:
    CDBException(RETCODE nRetCode, LPCTSTR lpszState, LPCTSTR lpszError, long nNative = 0);

    RETCODE m_nRetCode;
    CString m_strSqlState;          // five characters, empty for the layer's own failures
    CString m_strError;             // the driver's message
    CString m_strStateNativeOrigin; // "State:<SQLSTATE>,Native:<number>,Origin:[ODBC]"

protected:
    CString GetErrorText() const override { return m_strError; }
};

// Throws the failure of the last ODBC call on a statement (hstmt not null) or on the connection.
[[noreturn]] void AfxThrowDBException(RETCODE nRetCode, CDatabase* pdb, void* hstmt);
// Throws one of the layer's own failures (an AFX_SQL_ERROR code) with a message.
[[noreturn]] void AfxThrowDBLayerException(RETCODE nRetCode, LPCTSTR lpszError);
