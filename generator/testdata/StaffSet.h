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
    // Each column as the table names it, for the filters of the forms: a filter quotes it with
    // SqlQuoteName, so that a column named like a word of SQL ("Group") is still a column.
    static constexpr const char* Column_User_Name = "User_Name";
    static constexpr const char* Column_Password = "Password";
    static constexpr const char* Column_Position = "Position";

    CString GetDefaultConnect() override;
    CString GetDefaultSQL() override;
    void DoFieldExchange(CFieldExchange* pFX) override;
};
