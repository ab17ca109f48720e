#include "generator/FieldRowTable.h"

#include <algorithm>

void CFieldRowTable::SetRow(int row, const CString* cells, int count)
{
    BeginRow(row);
    if (m_openRowFirstCell < 0)
        return;
    for (int c = 0; c < count; ++c)
        AddCell(cells[c].GetString(), cells[c].GetLength());
    EndRow();
}

void CFieldRowTable::BeginRowDropping(int row)
{
    m_openRowFirstCell = -1;
    if (row < 0 || row > RowCount())
        return;
    int first = m_rowFirstCell[(size_t)row];
    m_rowFirstCell.resize((size_t)row + 1);
    while (!m_namedRows.empty() && m_namedRows.back() >= row)
        m_namedRows.pop_back();
    m_cells.resize((size_t)first);
    if (row == 0)
        m_text.clear(); // the own text of dropped rows is only given back when all go
    m_openRowFirstCell = first;
}

CFieldRowTable::CellRef CFieldRowTable::StoreText(const char* text, int length)
{
    CellRef ref{(int)m_text.size(), length};
    m_text.append(text, (size_t)length);
    return ref;
}

void CFieldRowTable::Reserve(int cells, int rows)
{
    size_t cellCount = m_cells.size() + (size_t)std::max(cells, 0);
    if (cellCount > m_cells.capacity())
        m_cells.reserve(std::max(cellCount, 2 * m_cells.capacity()));
    size_t rowCount = m_rowFirstCell.size() + (size_t)std::max(rows, 0);
    if (rowCount > m_rowFirstCell.capacity())
        m_rowFirstCell.reserve(std::max(rowCount, 2 * m_rowFirstCell.capacity()));
}

void CFieldRowTable::NoteNamedRow()
{
    m_namedRows.push_back(RowCount());
}

int CFieldRowTable::FindNamedRow(std::string_view name, std::string_view stop) const
{
    int unnamed = 0; // the first row not yet passed, when it has no name
    for (int row : m_namedRows) {
        if (name.empty() && row > unnamed)
            return unnamed;
        const std::string_view first = Text(m_cells[(size_t)m_rowFirstCell[(size_t)row]]);
        if (first == stop)
            return -1;
        if (first == name)
            return row;
        unnamed = row + 1;
    }
    return name.empty() ? unnamed : -1;
}
