// _IP_Address_User_PositionSet.h: the record set of the table [_IP_Address_User_Position] of the project Sales.
#pragma once

#include "_ExtRecordset.h"

class C_IP_Address_User_PositionSet : public _CExtRecordset
{
public:
    explicit C_IP_Address_User_PositionSet(CDatabase* pDatabase = nullptr);

    // One member per column of the table.
    CString m_IP_Address;
    CString m_User_Name;
    CString m_Position;
    CTime m_Begin_Time;
    CTime m_End_Time;
    BOOL m_Canceled;
    // Each column as the table names it, for the filters of the forms: a filter quotes it with
    // SqlQuoteName, so that a column named like a word of SQL ("Group") is still a column.
    static constexpr const char* Column_IP_Address = "IP Address";
    static constexpr const char* Column_User_Name = "User Name";
    static constexpr const char* Column_Position = "Position";
    static constexpr const char* Column_Begin_Time = "Begin Time";
    static constexpr const char* Column_End_Time = "End Time";
    static constexpr const char* Column_Canceled = "Canceled";

    CString GetDefaultConnect() override;
    CString GetDefaultSQL() override;
    void DoFieldExchange(CFieldExchange* pFX) override;
};
