// StaffSet.cpp: the record set of the table [Staff] of the project Sales.
#include "StaffSet.h"

CStaffSet::CStaffSet(CDatabase* pDatabase) : _CExtRecordset(pDatabase)
{
    // An empty box of a form is no value: the members keep NULL (platform/core/NullValues.h).
    m_bNullMembers = TRUE;
    m_nFields = 0;
    m_User_Name = "";
    ++m_nFields;
    m_Password = "";
    ++m_nFields;
    m_Position = "";
    ++m_nFields;
}

// The application's own data source, named after the project.
CString CStaffSet::GetDefaultConnect()
{
    return "ODBC;DSN=Sales";
}

CString CStaffSet::GetDefaultSQL()
{
    return "[Staff]";
}

void CStaffSet::DoFieldExchange(CFieldExchange* pFX)
{
    pFX->SetFieldType(CFieldExchange::outputColumn);
    RFX_Text(pFX, "[User_Name]", m_User_Name, 65535);
    RFX_Text(pFX, "[Password]", m_Password, 65535);
    RFX_Text(pFX, "[Position]", m_Position);
}
