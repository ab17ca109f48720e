#pragma once
// The columns of a web form's box row that the capture's binding reads and completes: the row's
// item, its key comparison and the two rules that name the item. Every box of a page looks its
// row up at each scan; the whole row (forty columns, several long texts) would cost the driver a
// copy of every cell into text, where the binding needs these six. A row completed through this
// set changes these columns alone, as an edit of the whole row would have.

#include "platform/db/Recordset.h"

class CBoxRowSet : public CRecordset
{
public:
    explicit CBoxRowSet(CDatabase* pDatabase) : CRecordset(pDatabase) { m_nFields = 6; }
    CString GetDefaultSQL() override { return "FORM_SUBMATTER"; }
    void DoFieldExchange(CFieldExchange* pFX) override
    {
        pFX->SetFieldType(CFieldExchange::outputColumn);
        RFX_Long(pFX, "FormingMatter_ID", m_FormingMatter_ID);
        RFX_Long(pFX, "SubMatter_ID", m_SubMatter_ID);
        RFX_Long(pFX, "Web_SubMatter_ID", m_Web_SubMatter_ID);
        RFX_Long(pFX, "Equal_To_Data", m_Equal_To_Data);
        RFX_Text(pFX, "Filter_Rule", m_Filter_Rule, 32000);
        RFX_Text(pFX, "Same_Database_Data", m_Same_Database_Data, 32000);
    }

    long m_FormingMatter_ID = -1;
    long m_SubMatter_ID = -1;
    long m_Web_SubMatter_ID = -1;
    long m_Equal_To_Data = -1;
    CString m_Filter_Rule;
    CString m_Same_Database_Data;
};
