#pragma once
// The record set of the table [Vaccination_Record], and the two row holders of the forms.

#include "common/ExtRecordset.h"
#include "platform/core/ObList.h"
#include "platform/core/String.h"
#include "platform/core/Time.h"

class CVaccination_RecordSet : public _CExtRecordset
{
    DECLARE_DYNAMIC(CVaccination_RecordSet)

public:
    explicit CVaccination_RecordSet(CDatabase* pDatabase);
    ~CVaccination_RecordSet() override;

    long m_Object__6;     // [Object__6]: the record id
    CString m_Name_7;     // [Name_7]: the name
    CString m_Object__8;  // [Object__8]: the product
    CString m_Object__9;  // [Object__9]: the clinic site
    CTime m_Object__10;   // [Object__10]: the date and time
    // One list per column, in column order; they stay empty and go with the set.
    CObList* m_pColumnLists[5];

    CString GetDefaultConnect() override;
    CString GetDefaultSQL() override;
    void DoFieldExchange(CFieldExchange* pFX) override;
};

// One row, each value in its own heap object; Release frees them. The entry form owns one.
struct CRecordRowBuffer
{
    CRecordRowBuffer();
    ~CRecordRowBuffer() { Release(); }
    CRecordRowBuffer(const CRecordRowBuffer&) = delete;
    CRecordRowBuffer& operator=(const CRecordRowBuffer&) = delete;
    void Release();

    long* pId;
    CString* pName;
    CString* pProduct;
    CString* pClinicSite;
    CTime* pDate;
};

// The row the list form works on, and one list per column (which stay empty).
class CRecordColumnLists : public CObject
{
public:
    CRecordColumnLists();
    ~CRecordColumnLists() override;
    CRecordColumnLists(const CRecordColumnLists&) = delete;
    CRecordColumnLists& operator=(const CRecordColumnLists&) = delete;

    long* pId;
    CString* pName;
    CString* pProduct;
    CString* pClinicSite;
    CTime* pDate;
    CObList* pLists[5];
};
