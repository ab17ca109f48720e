#pragma once
// Lists kept in one text column: items separated by ";" (or another separator), edited item by
// item, and pairs of such lists whose items belong together by position.

#include "platform/core/ObList.h"
#include "platform/core/String.h"

#include <vector>

class CListBox;

// Empties an object list and destroys its elements; a NULL list is left alone.
void DeleteAllObjects(CObList* pList);

// Empty the list box and insert the items of a separated text, in text order. The item separator
// "\&" splits the text before the separator does, wherever it stands. A text ending with a
// boundary gives a last, empty item.
void FillListBoxFromText(CString text, CListBox* pListBox, CString separator);
// As FillListBoxFromText with every item trimmed; an empty text gives one empty item when
// bKeepEmpty is TRUE.
void FillListBoxTrimmed(CString text, CListBox* pListBox, CString separator, BOOL bKeepEmpty);
// Splits at the separator only, and gives no empty item after a separator that ends the text.
void FillListBoxBySeparator(CString text, CListBox* pListBox, CString separator);
// The items of the list box joined with the separator.
void ListBoxToText(CString& text, CListBox* pListBox, CString separator);

// The entries of the caller's arrays that SplitParallelLists and BuildBoolConditions fill at most.
#define PARALLEL_LIST_CAPACITY 100
#define BOOL_CONDITION_CAPACITY 100

// Sets the item at a position of a separator list, padding missing positions with empty items;
// an index below 0 appends the item. An empty separator leaves the list as it is.
void SetListItem(CString& list, CString item, int index, CString separator);

// The items of a ";" list whose partner item at the same position is not empty; the others
// become empty items, and items beyond the partner's last are dropped.
CString BlankItemsWithoutPartner(CString list, CString partners);

// The ";" list (colons and blanks removed) without the listed items, wrapped in ";".
CString RemoveListItems(CString list, CString items);

// As RemoveListItems for any separator; the list is changed in place and returned, and a list
// left with no item becomes empty. An empty separator leaves the list as it is.
CString RemoveListItemsBySeparator(CString& list, CString items, CString separator);

// Splits two ";" lists into pairs of trimmed items: a pair with an empty second item is skipped,
// an empty first item ends the split. At most PARALLEL_LIST_CAPACITY pairs are stored.
void SplitParallelLists(CString listA, CString listB, CString* itemsA, CString* itemsB, int* count);
// As above with no bound: the pairs grow the two vectors, which are emptied first.
void SplitParallelLists(CString listA, CString listB, std::vector<CString>& itemsA, std::vector<CString>& itemsB);

// Drops from two parallel lists the pair whose first item is the given one, and every pair with
// an empty item. A separator of '\0' leaves both lists as they are.
void RemovePairFromParallelLists(CString& listA, CString& listB, CString item, char separator);

// Cuts each "|"-separated segment but the last back to its last "." (else its last ";", else to
// nothing) and joins the segments.
void TrimBarSegments(CString& text);

// Removes the empty items at the end of a ";" list.
void TrimEmptyTailItems(CString& list);

// Pairs names with flags: "TRUE" gives the name, "FALSE" gives "!" and the name, any other flag
// nothing. Conditions go to the array from *count on; at most BOOL_CONDITION_CAPACITY entries.
void BuildBoolConditions(CString names, CString flags, CString unused, CString* conditions, int* count);
// As above with no bound: the conditions are appended to the vector.
void BuildBoolConditions(CString names, CString flags, std::vector<CString>& conditions);

// Takes the next item of a separator list from its front: the text before the separator, or the
// whole rest when none follows; the item and its separator leave the rest.
CString TakeListItem(CString& rest, const CString& separator);
