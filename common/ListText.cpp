#include "common/ListText.h"

#include "common/NameTidy.h"
#include "platform/ui/ListBox.h"

namespace {

// Takes the next item of a separator list: the text before the separator, or the whole rest when
// none follows; the item and its separator leave the rest.
CString ListTextTakeItem(CString& rest, const CString& separator)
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
        CString item = ListTextTakeItem(items, separator);
        item.Trim();
        ReplaceAll(wrapped, separator + item + separator, separator);
        if (last)
            break;
    }
}

// How the three list-box fillers differ.
struct FillRules
{
    BOOL itemSeparatorFirst;  // "\&" splits before the separator does
    BOOL trimItems;           // items and the rest are trimmed at both ends
    BOOL emptyAfterBoundary;  // a boundary that ends the text gives a last, empty item
    BOOL keepEmptyText;       // an empty text gives one empty item
};

const char kItemSeparator[] = "\\&";

// The loop the fillers share: each item goes in just after the one before it, so the box keeps
// text order whatever its sort style; after a failed insertion the next item goes to the top.
void FillListBox(CString text, CListBox* pListBox, const CString& separator, const FillRules& rules)
{
    if (!pListBox)
        return;
    pListBox->ResetContent();
    int index = 0;
    BOOL endedByBoundary = FALSE;
    for (BOOL first = TRUE; !text.IsEmpty() || (rules.emptyAfterBoundary && endedByBoundary) || (first && rules.keepEmptyText);
         first = FALSE) {
        int boundary = -1, length = 0;
        if (rules.itemSeparatorFirst && (boundary = text.Find(kItemSeparator)) >= 0)
            length = 2;
        else if (!separator.IsEmpty() && (boundary = text.Find(separator)) >= 0)
            length = separator.GetLength();
        CString item = boundary >= 0 ? text.Left(boundary) : text;
        text = boundary >= 0 ? text.Mid(boundary + length) : CString();
        endedByBoundary = boundary >= 0;
        if (rules.trimItems) {
            item.Trim();
            text.Trim();
        } else {
            text.TrimRight();
        }
        int at = pListBox->InsertString(index, item);
        index = (at < 0 ? -1 : at) + 1;
    }
}

} // namespace

void FillListBoxFromText(CString text, CListBox* pListBox, CString separator)
{
    FillListBox(text, pListBox, separator, {TRUE, FALSE, TRUE, FALSE});
}

void FillListBoxTrimmed(CString text, CListBox* pListBox, CString separator, BOOL bKeepEmpty)
{
    FillListBox(text, pListBox, separator, {TRUE, TRUE, TRUE, bKeepEmpty});
}

void FillListBoxBySeparator(CString text, CListBox* pListBox, CString separator)
{
    FillListBox(text, pListBox, separator, {FALSE, FALSE, FALSE, FALSE});
}

void ListBoxToText(CString& text, CListBox* pListBox, CString separator)
{
    text.Empty();
    if (!pListBox)
        return;
    int count = pListBox->GetCount();
    for (int i = 0; i < count; ++i) {
        CString item;
        pListBox->GetText(i, item);
        text += item;
        if (i + 1 < count)
            text += separator;
    }
}

void DeleteAllObjects(CObList* pList)
{
    if (!pList)
        return;
    while (!pList->IsEmpty())
        delete pList->RemoveHead();
}

void SetListItem(CString& list, CString item, int index, CString separator)
{
    if (separator.IsEmpty())
        return; // no positions to count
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
        CString partner = ListTextTakeItem(partners, ";");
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
    // Without a separator there are no items to remove: an empty text would match everywhere.
    if (separator.IsEmpty())
        return list;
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

void SplitParallelLists(CString listA, CString listB, std::vector<CString>& itemsA, std::vector<CString>& itemsB)
{
    listA.Trim();
    listB.Trim();
    itemsA.clear();
    itemsB.clear();
    while (!listA.IsEmpty() && !listB.IsEmpty()) {
        CString a = ListTextTakeItem(listA, ";");
        CString b = ListTextTakeItem(listB, ";");
        a.TrimRight();
        b.TrimRight();
        if (b.IsEmpty())
            continue;
        if (a.IsEmpty())
            break;
        a.TrimLeft();
        b.TrimLeft();
        itemsA.push_back(a);
        itemsB.push_back(b);
    }
}

void SplitParallelLists(CString listA, CString listB, CString* itemsA, CString* itemsB, int* count)
{
    std::vector<CString> a, b;
    SplitParallelLists(listA, listB, a, b);
    *count = 0;
    for (size_t i = 0; i < a.size() && *count < PARALLEL_LIST_CAPACITY; ++i, ++*count) {
        itemsA[*count] = a[i];
        itemsB[*count] = b[i];
    }
}

void RemovePairFromParallelLists(CString& listA, CString& listB, CString item, char separator)
{
    if (separator == '\0')
        return; // no pairs to tell apart
    CString sep(separator);
    listA.TrimLeft();
    listB.TrimLeft();
    CString keptA, keptB;
    BOOL first = TRUE;
    while (!listA.IsEmpty() && !listB.IsEmpty()) {
        CString a = ListTextTakeItem(listA, sep);
        CString b = ListTextTakeItem(listB, sep);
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

void BuildBoolConditions(CString names, CString flags, std::vector<CString>& conditions)
{
    names.Remove(' ');
    flags.Remove(' ');
    while (!flags.IsEmpty()) {
        CString name = ListTextTakeItem(names, ";");
        CString flag = ListTextTakeItem(flags, ";");
        if (flag == "TRUE")
            conditions.push_back(name);
        else if (flag == "FALSE")
            conditions.push_back("!" + name);
    }
}

void BuildBoolConditions(CString names, CString flags, CString unused, CString* conditions, int* count)
{
    (void)unused;
    std::vector<CString> built;
    BuildBoolConditions(names, flags, built);
    for (size_t i = 0; i < built.size() && *count < BOOL_CONDITION_CAPACITY; ++i)
        conditions[(*count)++] = built[i];
}

CString TakeListItem(CString& rest, const CString& separator)
{
    return ListTextTakeItem(rest, separator);
}
