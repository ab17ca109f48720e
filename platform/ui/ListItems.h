#pragma once
// The lines of a list box or of a combo box's list: texts with their item data, kept together when
// a sorted box places a new line. Sorting and searching ignore the case of ASCII letters.

#include "platform/core/String.h"

#include <vector>

struct ListItem
{
    CString text;
    DWORD_PTR data = 0;
    bool selected = false;
};

class ListItems
{
public:
    int Count() const { return (int)m_items.size(); }
    bool IsValid(int index) const { return index >= 0 && index < Count(); }
    ListItem& At(int index) { return m_items[(size_t)index]; }
    const ListItem& At(int index) const { return m_items[(size_t)index]; }

    // Adds a line: in sorted order (after equal lines) or at the end. Returns its index.
    int Add(const CString& text, bool sorted);
    // Inserts at index (-1: at the end); -1 for an index past the end.
    int Insert(int index, const CString& text);
    // Removes a line; returns the number left, or -1 for a bad index.
    int Delete(int index);
    void Clear() { m_items.clear(); }
    // The first line after nStartAfter (wrapping round) that begins with text, or equals it when
    // exact; -1 when none.
    int Find(int nStartAfter, const CString& text, bool exact) const;

private:
    std::vector<ListItem> m_items;
};

// Adjusts a selected index for a line inserted at (or deleted from) index.
int AfxShiftIndexForInsert(int selected, int inserted);
int AfxShiftIndexForDelete(int selected, int deleted);
