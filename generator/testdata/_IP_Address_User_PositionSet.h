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

    CString GetDefaultConnect() override;
    CString GetDefaultSQL() override;
    void DoFieldExchange(CFieldExchange* pFX) override;
};
