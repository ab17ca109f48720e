#pragma once
// CFieldRowTable: the field-function table of the pattern engine, rows of up to 100 cells. The
// texts of all cells lie in one buffer, so that a table of a thousand rows costs a few
// allocations instead of one per cell. Rows are written in order from the first; writing a row
// drops the rows after it, which an engine writes anew for every parameter text.

#include "platform/core/String.h"

#include <string_view>
#include <vector>

class CFieldRowTable
{
public:
    // The text of cell `cell` of row `row`; empty for a cell or row never written.
    std::string_view Cell(int row, int cell) const;
    // Writes row `row` (at most the number of rows written so far) with the given cells, and
    // drops the rows after it.
    void SetRow(int row, const CString* cells, int count);
    // Writes a row cell by cell: BeginRow drops row `row` and the rows after it, AddCell appends
    // one cell, EndRow keeps the row and AbortRow forgets its cells.
    void BeginRow(int row);
    void AddCell(const char* text, int length);
    void EndRow();
    void AbortRow();
    // Makes room for more text and cells, so that a long table grows in one step.
    void Reserve(int textBytes, int cells);
    int RowCount() const { return (int)m_rowFirstCell.size() - 1; }

private:
    std::string m_text;
    std::vector<int> m_cellEnd{};          // cell i ends at m_cellEnd[i] (starts where i-1 ends)
    std::vector<int> m_rowFirstCell{0};    // row r holds the cells from m_rowFirstCell[r] on
    int m_openRowFirstCell = -1;           // first cell of the row being written, -1 for none
};
