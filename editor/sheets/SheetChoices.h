#pragma once
// What the function sheet editor and the process modular-codes dialog share in their lists: the
// insertion rule of their list boxes, and the choice of an include line or a net host from the
// model's name lists (User_Name_List_Definition) in the element chooser.

#include "platform/core/ObList.h"
#include "platform/core/String.h"

class CListBox;

// Inserts the item before the selected row, or at the end when no row is selected.
void InsertBeforeSelection(CListBox* pList, const CString& item);

// Empties the entry list (deleting its entries) and fills it with one entry per row of the named
// list of User_Name_List_Definition, in table order, each shown as the row's Item_Name.
void FillEntriesFromNameList(CObList* pEntries, LPCTSTR listName);

// Runs the element chooser over the entries (list only, existing entries only, no name check)
// with the caption "Choose An Include File". TRUE after Accept with the chosen text, trimmed.
BOOL ChooseEntry(CObList* pEntries, CString& chosen);

// Offers the model's include files; the chosen name becomes the line #include "name", which is
// inserted into the list unless the list holds it already, compared without blanks (message 1693
// then). TRUE when a line was inserted.
BOOL AddIncludeLineFromModel(CListBox* pList, CObList* pEntries);

// Offers the model's net hosts; TRUE after Accept with the chosen host.
BOOL ChooseNetHostFromModel(CObList* pEntries, CString& netHost);
