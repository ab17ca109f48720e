#pragma once
// What the pick-from-list dialogs share: how an entry is shown, the entries that cannot be chosen,
// filling a list box with the caller's entries, and the colours of the element lists.

#include "platform/core/ObList.h"
#include "platform/core/String.h"
#include "platform/gdi/GdiTypes.h"

class CBrush;
class CDC;
class CListBox;
class CModelItem;

// The text a list shows for an entry: its second text, or its name while that is empty.
CString GetShownText(const CModelItem* pItem);

// An entry whose name, after its last ")", says "used/linked by state" is in use by a workflow
// state and cannot be picked.
BOOL IsLinkedByState(const CModelItem* pItem);

// Puts the caller's entries into a list box, in list order at increasing positions (so the caller's
// order stays whatever the box's sort style) or, with bSorted, at their sorted places. Each line's
// item data is its entry. With bFillSecondText an entry without a second text first gets its name
// as second text (the caller's entry changes). FALSE when the box refused a line.
BOOL FillListWithItems(CListBox* pListBox, CObList* pItems, BOOL bSorted, BOOL bFillSecondText);

// The entry of the selected line, or NULL without a selection.
CModelItem* GetSelectedItem(CListBox* pListBox);

// The colours of the element lists: edit and list boxes are drawn with a transparent text
// background on the tooltip colour (the brush is made anew each time); every other control keeps
// the colours the class library chose (hDefault).
HBRUSH MakeListCtlColorBrush(CDC* pDC, UINT nCtlColor, CBrush* pBrush, HBRUSH hDefault);
