#include "platform/db/FieldExchange.h"

#include "platform/db/Recordset.h"

void CFieldExchange::Exchange(AfxFieldKind kind, LPCTSTR szName, void* pMember, int nMaxLength)
{
    if (m_nFieldType != outputColumn)
        return;
    m_prs->ExchangeField(m_nOperation, m_nField++, kind, szName, pMember, nMaxLength);
}

void RFX_Long(CFieldExchange* pFX, LPCTSTR szName, long& value)
{
    pFX->Exchange(AfxFieldKind::Long, szName, &value, 0);
}

void RFX_Int(CFieldExchange* pFX, LPCTSTR szName, int& value)
{
    pFX->Exchange(AfxFieldKind::Int, szName, &value, 0);
}

void RFX_Bool(CFieldExchange* pFX, LPCTSTR szName, BOOL& value)
{
    pFX->Exchange(AfxFieldKind::Bool, szName, &value, 0);
}

void RFX_Double(CFieldExchange* pFX, LPCTSTR szName, double& value)
{
    pFX->Exchange(AfxFieldKind::Double, szName, &value, 0);
}

void RFX_Date(CFieldExchange* pFX, LPCTSTR szName, CTime& value)
{
    pFX->Exchange(AfxFieldKind::Date, szName, &value, 0);
}

void RFX_Char(CFieldExchange* pFX, LPCTSTR szName, char& value)
{
    pFX->Exchange(AfxFieldKind::Char, szName, &value, 0);
}

void RFX_Text(CFieldExchange* pFX, LPCTSTR szName, CString& value, int nMaxLength, int /*nColumnType*/,
              short /*nScale*/)
{
    pFX->Exchange(AfxFieldKind::Text, szName, &value, nMaxLength);
}
