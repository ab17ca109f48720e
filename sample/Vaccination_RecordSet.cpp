#include "Vaccination_RecordSet.h"

#include "AppUtility.h"

#include "platform/db/FieldExchange.h"

IMPLEMENT_DYNAMIC(CVaccination_RecordSet, _CExtRecordset)

CVaccination_RecordSet::CVaccination_RecordSet(CDatabase* pDatabase)
    : _CExtRecordset(pDatabase), m_Object__6(0), m_Object__10(CTime::GetCurrentTime())
{
    for (CObList*& list : m_pColumnLists)
        list = new CObList(10);
    m_nFields = 5;
    m_nDefaultType = snapshot;
}

CVaccination_RecordSet::~CVaccination_RecordSet()
{
    for (CObList*& list : m_pColumnLists) {
        theAppUtility.DeleteAllAndList(list);
        list = nullptr;
    }
}

CString CVaccination_RecordSet::GetDefaultConnect()
{
    return "ODBC;DSN=New Vumo;";
}

CString CVaccination_RecordSet::GetDefaultSQL()
{
    return "[Vaccination_Record]";
}

void CVaccination_RecordSet::DoFieldExchange(CFieldExchange* pFX)
{
    pFX->SetFieldType(CFieldExchange::outputColumn);
    RFX_Long(pFX, "[Object__6]", m_Object__6);
    RFX_Text(pFX, "[Name_7]", m_Name_7, 255);
    RFX_Text(pFX, "[Object__8]", m_Object__8, 255);
    RFX_Text(pFX, "[Object__9]", m_Object__9, 255);
    RFX_Date(pFX, "[Object__10]", m_Object__10);
}

CRecordRowBuffer::CRecordRowBuffer()
    : pId(new long(0)), pName(new CString), pProduct(new CString), pClinicSite(new CString),
      pDate(new CTime(CTime::GetCurrentTime()))
{
}

void CRecordRowBuffer::Release()
{
    delete pName;
    delete pProduct;
    delete pClinicSite;
    delete pId;
    delete pDate;
    pId = nullptr;
    pName = pProduct = pClinicSite = nullptr;
    pDate = nullptr;
}

CRecordColumnLists::CRecordColumnLists()
    : pId(new long(0)), pName(new CString), pProduct(new CString), pClinicSite(new CString),
      pDate(new CTime(CTime::GetCurrentTime()))
{
    for (CObList*& list : pLists)
        list = new CObList(10);
}

CRecordColumnLists::~CRecordColumnLists()
{
    delete pId;
    delete pName;
    delete pProduct;
    delete pClinicSite;
    delete pDate;
    for (CObList* list : pLists)
        theAppUtility.DeleteAllAndList(list);
}
