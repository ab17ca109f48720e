// _FormFile_UsedBy_ActorSet.cpp: the record set of the table [_FormFile_UsedBy_Actor] of the project Sales.
#include "_FormFile_UsedBy_ActorSet.h"

C_FormFile_UsedBy_ActorSet::C_FormFile_UsedBy_ActorSet(CDatabase* pDatabase) : _CExtRecordset(pDatabase)
{
    // An empty box of a form is no value: the members keep NULL (platform/core/NullValues.h).
    m_bNullMembers = TRUE;
    m_nFields = 0;
    m_Tag = 0;
    ++m_nFields;
    m_FormID = 0;
    ++m_nFields;
    m_FormFile_Name = "";
    ++m_nFields;
    m_Form_Type = "";
    ++m_nFields;
    m_Use_By = "";
    ++m_nFields;
    m_Forbid_IP_Adresses = "";
    ++m_nFields;
    m_Description = "";
    ++m_nFields;
    m_Wide_Rate = 1.0;
    ++m_nFields;
    m_Hight_Rate = 1.0;
    ++m_nFields;
}

// The application's own data source, named after the project.
CString C_FormFile_UsedBy_ActorSet::GetDefaultConnect()
{
    return "ODBC;DSN=Sales";
}

CString C_FormFile_UsedBy_ActorSet::GetDefaultSQL()
{
    return "[_FormFile_UsedBy_Actor]";
}

void C_FormFile_UsedBy_ActorSet::DoFieldExchange(CFieldExchange* pFX)
{
    pFX->SetFieldType(CFieldExchange::outputColumn);
    RFX_Long(pFX, "[Tag]", m_Tag);
    RFX_Long(pFX, "[FormID]", m_FormID);
    RFX_Text(pFX, "[FormFile Name]", m_FormFile_Name);
    RFX_Text(pFX, "[Form Type]", m_Form_Type);
    RFX_Text(pFX, "[Use By]", m_Use_By, 65535);
    RFX_Text(pFX, "[Forbid IP_Adresses]", m_Forbid_IP_Adresses, 65535);
    RFX_Text(pFX, "[Description]", m_Description, 65535);
    RFX_Double(pFX, "[Wide Rate]", m_Wide_Rate);
    RFX_Double(pFX, "[Hight Rate]", m_Hight_Rate);
}
