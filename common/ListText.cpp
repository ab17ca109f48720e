#include "common/ListText.h"

#include "common/NameTidy.h"
#include "platform/ui/ListBox.h"

namespace {

enum class FillMode { FromText, Trimmed, BySeparator };

// The one loop of the list-box fillers. Each item goes in right after the one before, so the lines
// keep the text's order; after a refused insertion the next item goes to the top.
void FillListBox(CString rest, CListBox* pListBox, const CString& separator, FillMode mode, BOOL bKeepEmpty)
{
    pListBox->ResetContent();
    int index = 0;
    bool endedByBoundary = false;
    bool first = true;
    while (!rest.IsEmpty() || (endedByBoundary && mode != FillMode::BySeparator) ||
           (first && mode == FillMode::Trimmed && bKeepEmpty)) {
        int pos = mode == FillMode::BySeparator ? -1 : rest.Find("\\&");
        int length = 2;
        if (pos < 0) {
            // An empty separator would never move on: the rest is then one item.
            pos = separator.IsEmpty() ? -1 : rest.Find(separator);
            length = separator.GetLength();
        }
        CString item;
        if (pos < 0) {
            item = rest;
            rest.Empty();
            endedByBoundary = false;
        } else {
            item = rest.Left(pos);
            rest = rest.Mid(pos + length);
            endedByBoundary = true;
        }
        if (mode == FillMode::Trimmed) {
            item.Trim();
            rest.Trim();
        } else {
            rest.TrimRight();
        }
        int at = pListBox->InsertString(index, item);
        index = at < 0 ? 0 : at + 1;
        first = false;
    }
}

// Takes the next item of a separator list: the text before the separator, or the whole rest when
// none follows; the item and its separator leave the rest.
CString TakeItem(CString& rest, const CString& separator)
{
    int pos = separator.IsEmpty() ? -1 : rest.Find(separator);
    CString item;
    if (pos < 0) {
        item = rest;
        rest.Empty();
    } else {
        item = rest.Left(pos);
        rest = rest.Mid(pos + separator.GetLength());
    }
    return item;
}

// Removes each of the items from a list wrapped in separators.
void RemoveWrappedItems(CString& wrapped, CString items, const CString& separator)
{
    for (;;) {
        BOOL last = items.Find(separator) < 0;
        CString item = TakeItem(items, separator);
        item.Trim();
        ReplaceAll(wrapped, separator + item + separator, separator);
        if (last)
            break;
    }
}

} // namespace

void DeleteAllObjects(CObList* pList)
{
    if (!pList)
        return;
    while (!pList->IsEmpty())
        delete pList->RemoveHead();
}

void SetListItem(CString& list, CString item, int index, CString separator)
{
    CString rest = list;
    rest.TrimRight();
    CString passed;
    if (index < 0) {
        if (rest.IsEmpty())
            rest = item;
        else if (separator.GetLength() == 1 && rest[rest.GetLength() - 1] == separator[0])
            rest += item;
        else
            rest += separator + item;
    } else {
        for (int k = 0; k < index; ++k) {
            int pos = rest.Find(separator);
            if (pos >= 0) {
                passed += rest.Left(pos + separator.GetLength());
                rest = rest.Mid(pos + separator.GetLength());
            } else {
                // Positions beyond the end become empty items.
                passed += rest + separator;
                rest.Empty();
            }
        }
        int pos = rest.Find(separator);
        if (pos >= 0)
            rest = item + separator + rest.Mid(pos + separator.GetLength());
        else
            rest = item + separator;
    }
    list = passed + rest;
}

CString BlankItemsWithoutPartner(CString list, CString partners)
{
    list.Remove(':');
    partners.Remove(':');
    partners.Remove(' ');
    if (list.IsEmpty() || partners.IsEmpty())
        return CString();
    CString result;
    while (!list.IsEmpty() && !partners.IsEmpty()) {
        CString partner = TakeItem(partners, ";");
        partner.TrimLeft();
        int pos = list.Find(';');
        CString itemWithSeparator = pos >= 0 ? list.Left(pos + 1) : list;
        list = pos >= 0 ? list.Mid(pos + 1) : CString();
        result += partner.IsEmpty() ? CString(";") : itemWithSeparator;
    }
    return result;
}

CString RemoveListItems(CString list, CString items)
{
    list.Remove(':');
    list.Remove(' ');
    list = ";" + list + ";";
    RemoveWrappedItems(list, items, ";");
    return list;
}

CString RemoveListItemsBySeparator(CString& list, CString items, CString separator)
{
    list.Remove(':');
    list.Remove(' ');
    // Wrapping an empty list would leave it as two separators, an empty item it never had.
    if (list.IsEmpty())
        return list;
    if (list.Left(separator.GetLength()) != separator)
        list = separator + list;
    if (list == separator || list.Right(separator.GetLength()) != separator)
        list += separator;
    items.TrimLeft();
    if (!separator.IsEmpty() && items.Left(separator.GetLength()) == separator)
        items = items.Mid(separator.GetLength());
    RemoveWrappedItems(list, items, separator);
    if (list == separator)
        list.Empty();
    return list;
}

void SplitParallelLists(CString listA, CString listB, CString* itemsA, CString* itemsB, int* count)
{
    listA.Trim();
    listB.Trim();
    *count = 0;
    while (!listA.IsEmpty() && !listB.IsEmpty() && *count < PARALLEL_LIST_CAPACITY) {
        CString a = TakeItem(listA, ";");
        CString b = TakeItem(listB, ";");
        a.TrimRight();
        b.TrimRight();
        if (b.IsEmpty())
            continue;
        if (a.IsEmpty())
            break;
        a.TrimLeft();
        b.TrimLeft();
        itemsA[*count] = a;
        itemsB[*count] = b;
        ++*count;
    }
}

void RemovePairFromParallelLists(CString& listA, CString& listB, CString item, char separator)
{
    CString sep(separator);
    listA.TrimLeft();
    listB.TrimLeft();
    CString keptA, keptB;
    BOOL first = TRUE;
    while (!listA.IsEmpty() && !listB.IsEmpty()) {
        CString a = TakeItem(listA, sep);
        CString b = TakeItem(listB, sep);
        a.TrimRight();
        b.TrimRight();
        if (a == item || a.IsEmpty() || b.IsEmpty())
            continue;
        if (!first) {
            keptA += sep;
            keptB += sep;
        }
        keptA += a;
        keptB += b;
        first = FALSE;
    }
    listA = keptA;
    listB = keptB;
}

void TrimBarSegments(CString& text)
{
    CString result;
    for (int bar; (bar = text.Find('|')) >= 0;) {
        CString segment = text.Left(bar);
        text = text.Mid(bar + 1);
        int cut = segment.ReverseFind('.');
        if (cut < 0)
            cut = segment.ReverseFind(';');
        result += segment.Left(cut + 1);
    }
    text = result + text;
}

void TrimEmptyTailItems(CString& list)
{
    for (int pos; (pos = list.ReverseFind(';')) >= 0;) {
        CString last = list.Mid(pos + 1);
        last.Trim();
        if (!last.IsEmpty())
            break;
        list = list.Left(pos);
        list.TrimRight();
    }
}

void BuildBoolConditions(CString names, CString flags, CString unused, CString* conditions, int* count)
{
    (void)unused;
    names.Remove(' ');
    flags.Remove(' ');
    while (!flags.IsEmpty() && *count < BOOL_CONDITION_CAPACITY) {
        CString name = TakeItem(names, ";");
        CString flag = TakeItem(flags, ";");
        if (flag == "TRUE")
            conditions[(*count)++] = name;
        else if (flag == "FALSE")
            conditions[(*count)++] = "!" + name;
    }
}

void FillListBoxFromText(CString text, CListBox* pListBox, CString separator)
{
    FillListBox(text, pListBox, separator, FillMode::FromText, FALSE);
}

void FillListBoxTrimmed(CString text, CListBox* pListBox, CString separator, BOOL bKeepEmpty)
{
    FillListBox(text, pListBox, separator, FillMode::Trimmed, bKeepEmpty);
}

void FillListBoxBySeparator(CString text, CListBox* pListBox, CString separator)
{
    FillListBox(text, pListBox, separator, FillMode::BySeparator, FALSE);
}

void ListBoxToText(CString& text, CListBox* pListBox, CString separator)
{
    text.Empty();
    int count = pListBox->GetCount();
    for (int i = 0; i < count; ++i) {
        CString line;
        pListBox->GetText(i, line);
        text += line;
        if (i < count - 1)
            text += separator;
    }
}
