#pragma once
// Members for any columns of a model table, each bound by its kind as the table's description
// gives it (ModelSchema.h), for readers that take rows independently of a record-set class: a
// test that reads every table, a benchmark that reads the columns a set selected.

#include "common/ModelSchema.h"
#include "platform/db/FieldExchange.h"

#include <vector>

class CModelColumnCells
{
public:
    explicit CModelColumnCells(size_t count)
        : m_longs(count), m_ints(count), m_bools(count), m_doubles(count), m_dates(count), m_texts(count)
    {
    }

    // Binds cell i to the column, its name in brackets as the sets bind a name with a blank
    // ("[Created Date]").
    void Exchange(CFieldExchange* pFX, const ModelColumnInfo& column, size_t i)
    {
        const CString name = CString("[") + column.name + "]";
        switch (column.kind) {
        case ModelColumnKind::Long: RFX_Long(pFX, name, m_longs[i]); break;
        case ModelColumnKind::Int: RFX_Int(pFX, name, m_ints[i]); break;
        case ModelColumnKind::Bool: RFX_Bool(pFX, name, m_bools[i]); break;
        case ModelColumnKind::Double: RFX_Double(pFX, name, m_doubles[i]); break;
        case ModelColumnKind::Date: RFX_Date(pFX, name, m_dates[i]); break;
        case ModelColumnKind::Text: RFX_Text(pFX, name, m_texts[i], column.width); break;
        }
    }

    // The value of cell i, of the column's kind, as a number; 0 for a text.
    double Number(const ModelColumnInfo& column, size_t i) const
    {
        switch (column.kind) {
        case ModelColumnKind::Long: return (double)m_longs[i];
        case ModelColumnKind::Int: return m_ints[i];
        case ModelColumnKind::Bool: return m_bools[i];
        case ModelColumnKind::Double: return m_doubles[i];
        case ModelColumnKind::Date: return (double)m_dates[i].GetTime();
        case ModelColumnKind::Text: break;
        }
        return 0;
    }
    const CString& Text(size_t i) const { return m_texts[i]; }

private:
    std::vector<long> m_longs;
    std::vector<int> m_ints;
    std::vector<BOOL> m_bools;
    std::vector<double> m_doubles;
    std::vector<CTime> m_dates;
    std::vector<CString> m_texts;
};
