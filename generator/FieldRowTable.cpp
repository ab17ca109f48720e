#include "generator/FieldRowTable.h"

#include <algorithm>

std::string_view CFieldRowTable::Cell(int row, int cell) const
{
    if (row < 0 || row >= RowCount() || cell < 0)
        return {};
    int index = m_rowFirstCell[row] + cell;
    if (index >= m_rowFirstCell[row + 1])
        return {};
    int start = index > 0 ? m_cellEnd[index - 1] : 0;
    return std::string_view(m_text).substr((size_t)start, (size_t)(m_cellEnd[index] - start));
}

void CFieldRowTable::SetRow(int row, const CString* cells, int count)
{
    BeginRow(row);
    if (m_openRowFirstCell < 0)
        return;
    for (int c = 0; c < count; ++c)
        AddCell(cells[c].GetString(), cells[c].GetLength());
    EndRow();
}

void CFieldRowTable::BeginRow(int row)
{
    m_openRowFirstCell = -1;
    if (row < 0 || row > RowCount())
        return;
    int first = m_rowFirstCell[row];
    m_rowFirstCell.resize((size_t)row + 1);
    m_cellEnd.resize((size_t)first);
    m_text.resize(first > 0 ? (size_t)m_cellEnd[first - 1] : 0);
    m_openRowFirstCell = first;
}

void CFieldRowTable::AddCell(const char* text, int length)
{
    if (m_openRowFirstCell < 0)
        return;
    m_text.append(text, (size_t)length);
    m_cellEnd.push_back((int)m_text.size());
}

void CFieldRowTable::EndRow()
{
    if (m_openRowFirstCell < 0)
        return;
    m_rowFirstCell.push_back((int)m_cellEnd.size());
    m_openRowFirstCell = -1;
}

void CFieldRowTable::AbortRow()
{
    if (m_openRowFirstCell < 0)
        return;
    m_cellEnd.resize((size_t)m_openRowFirstCell);
    m_text.resize(m_openRowFirstCell > 0 ? (size_t)m_cellEnd[m_openRowFirstCell - 1] : 0);
    m_openRowFirstCell = -1;
}

void CFieldRowTable::Reserve(int textBytes, int cells)
{
    size_t text = m_text.size() + (size_t)std::max(textBytes, 0);
    if (text > m_text.capacity())
        m_text.reserve(std::max(text, 2 * m_text.capacity()));
    size_t cellCount = m_cellEnd.size() + (size_t)std::max(cells, 0);
    if (cellCount > m_cellEnd.capacity())
        m_cellEnd.reserve(std::max(cellCount, 2 * m_cellEnd.capacity()));
}
