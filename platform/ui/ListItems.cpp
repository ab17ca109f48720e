#include "platform/ui/ListItems.h"

int ListItems::Add(const CString& text, bool sorted)
{
    size_t at = m_items.size();
    if (sorted) {
        at = 0;
        while (at < m_items.size() && m_items[at].text.CompareNoCase(text) <= 0)
            ++at;
    }
    m_items.insert(m_items.begin() + (long)at, ListItem{text, 0, false});
    return (int)at;
}

int ListItems::Insert(int index, const CString& text)
{
    if (index == -1)
        index = Count();
    if (index < 0 || index > Count())
        return -1;
    m_items.insert(m_items.begin() + index, ListItem{text, 0, false});
    return index;
}

int ListItems::Delete(int index)
{
    if (!IsValid(index))
        return -1;
    m_items.erase(m_items.begin() + index);
    return Count();
}

int ListItems::Find(int nStartAfter, const CString& text, bool exact) const
{
    int n = Count();
    if (n == 0)
        return -1;
    int first = IsValid(nStartAfter) ? nStartAfter + 1 : 0;
    for (int step = 0; step < n; ++step) {
        const CString& line = m_items[(size_t)((first + step) % n)].text;
        bool match = exact ? line.CompareNoCase(text) == 0
                           : line.GetLength() >= text.GetLength() && line.Left(text.GetLength()).CompareNoCase(text) == 0;
        if (match)
            return (first + step) % n;
    }
    return -1;
}

int AfxShiftIndexForInsert(int selected, int inserted)
{
    return selected >= 0 && inserted <= selected ? selected + 1 : selected;
}

int AfxShiftIndexForDelete(int selected, int deleted)
{
    if (selected == deleted)
        return -1;
    return selected > deleted ? selected - 1 : selected;
}
