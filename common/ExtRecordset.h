#pragma once
// _CExtRecordset: the base of every model table's record set. Its Open runs the class library's
// open sequence, but a failure inside the sequence after the set's BOF and EOF flags have taken a
// value (the first fetch has begun, or the set was opened and closed before) is dropped: BOF takes
// the value of EOF and the open succeeds. A failure before that prints
// "open database table failure\n", closes the set and passes the exception on.

#include "platform/db/Recordset.h"

class _CExtRecordset : public CRecordset
{
    DECLARE_DYNAMIC(_CExtRecordset)

public:
    explicit _CExtRecordset(CDatabase* pDatabase);

    BOOL Open(UINT nOpenType = AFX_DB_USE_DEFAULT_TYPE, LPCTSTR lpszSQL = nullptr, DWORD dwOptions = none) override;
    void ThrowDBException(RETCODE nRetCode, HSTMT hstmt = nullptr) override;
};
