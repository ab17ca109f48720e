#pragma once
// CFieldRowTable: the field-function table of the pattern engine, rows of up to 100 cells. A cell
// is a place in one of two texts: the source (the parameter text the table was read from, kept
// whole in the table) or the table's own text (cells that differ from their source text, and
// cells written from elsewhere). A table of a thousand rows thus costs a few allocations and
// copies no cell that stands in its source as it is. Rows are written in order from the first;
// writing a row drops the rows after it, which an engine writes anew for every parameter text.

#include "platform/core/String.h"

#include <string>
#include <string_view>
#include <vector>

class CFieldRowTable
{
public:
    // Where a cell's text lies: `start` at or above 0 in the own text, below 0 at ~start in the
    // source.
    struct CellRef
    {
        int start;
        int length;
    };

    // The text of cell `cell` of row `row`; empty for a cell or row never written. Inline: a
    // group-data loop reads every cell of its rows through it.
    std::string_view Cell(int row, int cell) const
    {
        if (row < 0 || row >= RowCount() || cell < 0)
            return {};
        const int index = m_rowFirstCell[(size_t)row] + cell;
        if (index >= m_rowFirstCell[(size_t)row + 1])
            return {};
        return Text(m_cells[(size_t)index]);
    }
    // The cells of row `row` as kept and, in `count`, how many there are (none for a row never
    // written): for a loop that reads many cells of every row. Text gives a cell's text.
    const CellRef* RowCells(int row, int& count) const
    {
        if (row < 0 || row >= RowCount()) {
            count = 0;
            return nullptr;
        }
        const int first = m_rowFirstCell[(size_t)row];
        count = m_rowFirstCell[(size_t)row + 1] - first;
        return m_cells.data() + first;
    }
    std::string_view Text(CellRef ref) const { return Texts()(ref); }
    // Where the cells' texts lie, taken once by a loop that reads many: the table's own strings
    // are not looked up again for every cell.
    struct CellTexts
    {
        const char* own;
        const char* source;
        std::string_view operator()(CellRef ref) const
        {
            return ref.start >= 0 ? std::string_view(own + ref.start, (size_t)ref.length)
                                  : std::string_view(source + ~ref.start, (size_t)ref.length);
        }
    };
    CellTexts Texts() const { return {m_text.data(), m_source.data()}; }
    // Keeps the text whose places the cells of the source name. Every row that refers to the source
    // before must be written again.
    void SetSource(std::string text) { m_source = std::move(text); }
    const std::string& Source() const { return m_source; }
    // Writes row `row` (at most the number of rows written so far) with the given cells, and
    // drops the rows after it.
    void SetRow(int row, const CString* cells, int count);
    // Writes a row cell by cell: BeginRow drops row `row` and the rows after it, AddCell appends
    // one cell (copied into the own text), AddCellRef one at a place given before (a CellRef of
    // StoreText, or {~offset, length} for a cell that lies in the source); EndRow keeps the row.
    void BeginRow(int row)
    {
        if (row == RowCount() && row > 0 && (size_t)m_rowFirstCell.back() == m_cells.size())
            m_openRowFirstCell = m_rowFirstCell.back(); // a row after the last: nothing to drop
        else
            BeginRowDropping(row);
    }
    void AddCell(const char* text, int length) { AddCellRef(StoreText(text, length)); }
    void AddCellRef(CellRef ref)
    {
        if (m_openRowFirstCell >= 0)
            m_cells.push_back(ref);
    }
    void EndRow()
    {
        if (m_openRowFirstCell < 0)
            return;
        if ((size_t)m_openRowFirstCell < m_cells.size() && m_cells[(size_t)m_openRowFirstCell].length > 0)
            NoteNamedRow(); // a header or the end row: few, so kept out of the line
        m_rowFirstCell.push_back((int)m_cells.size());
        m_openRowFirstCell = -1;
    }
    // Writes row `row` (at most the number of rows written so far) with the given cells, each
    // as AddCellRef takes it, and drops the rows after it.
    void AddRow(int row, const CellRef* cells, int count)
    {
        BeginRow(row);
        if (m_openRowFirstCell < 0)
            return;
        m_cells.insert(m_cells.end(), cells, cells + count);
        // EndRow's steps, in line: a long table's rows are put in place here one by one.
        if (count > 0 && cells[0].length > 0)
            NoteNamedRow();
        m_rowFirstCell.push_back((int)m_cells.size());
        m_openRowFirstCell = -1;
    }
    // Puts a text into the own text, for AddCellRef to name in one cell or many.
    CellRef StoreText(const char* text, int length);
    // Makes room for more cells and rows, so that a long table grows in one step.
    void Reserve(int cells, int rows = 0);
    int RowCount() const { return (int)m_rowFirstCell.size() - 1; }
    // The first row, in order, whose first cell is `name`, looked for up to the first row whose
    // first cell is `stop`; -1 when there is none before it. Rows never written have an empty
    // first cell, so an empty name finds the first row without a name, written or not. A
    // group-data loop finds its header row so: only the rows with a name are looked at.
    int FindNamedRow(std::string_view name, std::string_view stop) const;

private:
    void BeginRowDropping(int row);
    void NoteNamedRow();

    std::string m_source;
    std::string m_text;
    std::vector<CellRef> m_cells;
    std::vector<int> m_rowFirstCell{0};    // row r holds the cells from m_rowFirstCell[r] on
    std::vector<int> m_namedRows;          // the rows whose first cell is not empty, in order
    int m_openRowFirstCell = -1;           // first cell of the row being written, -1 for none
};
