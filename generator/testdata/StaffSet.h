// StaffSet.h: the record set of the table [Staff] of the project Sales.
#pragma once

#include "_ExtRecordset.h"

class CStaffSet : public _CExtRecordset
{
public:
    explicit CStaffSet(CDatabase* pDatabase = nullptr);

    // One member per column of the table.
    CString m_User_Name;
    CString m_Password;
    CString m_Position;

    CString GetDefaultConnect() override;
    CString GetDefaultSQL() override;
    void DoFieldExchange(CFieldExchange* pFX) override;
};
