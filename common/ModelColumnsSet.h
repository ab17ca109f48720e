#pragma once
// CModelColumnsSet: the base of a record set that binds some columns of one model table, for a
// reader that uses few of a table's columns: the select names the bound columns alone, and the
// driver copies every cell it fetches, so a walk over thousands of rows pays for the columns it
// reads and no others. It opens as the table's own set does (_CExtRecordset), and a row it edits
// is written back by its row id, the changed columns alone. The derived class holds one member
// per column, with the table's initial value, and binds them in ExchangeColumns:
//     class CObjectNameRowSet : public CModelColumnsSet
//     {
//     public:
//         explicit CObjectNameRowSet(CDatabase* pDatabase) : CModelColumnsSet(pDatabase, "Matter") {}
//         void ExchangeColumns(CFieldExchange* pFX) override
//         {
//             RFX_Long(pFX, "Matter_ID", m_Matter_ID);
//             RFX_Text(pFX, "Name", m_Name, 255);
//         }
//         long m_Matter_ID = 0;
//         CString m_Name;
//     };

#include "common/ExtRecordset.h"

class CModelColumnsSet : public _CExtRecordset
{
public:
    // table: the model table's name as its own set reads it.
    CModelColumnsSet(CDatabase* pDatabase, const char* table) : _CExtRecordset(pDatabase), m_strTableName(table) {}
    CString GetDefaultSQL() override { return m_strTableName; }
    void DoFieldExchange(CFieldExchange* pFX) override
    {
        pFX->SetFieldType(CFieldExchange::outputColumn);
        ExchangeColumns(pFX);
    }
    // The RFX_ calls of the columns, in binding order.
    virtual void ExchangeColumns(CFieldExchange* pFX) = 0;

private:
    const CString m_strTableName;
};
