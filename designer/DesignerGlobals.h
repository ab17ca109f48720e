#pragma once
// The form designer's program-wide state, shared by every designer window: the copies of the item
// selected last and of the one before it, the real-form view switch, Find ID, and the one-shot
// settings that the object directory and the Add commands hand to the next opening or placement.

#include "formrules/FormSubMatterObject.h"
#include "platform/core/String.h"

// Copies of the item selected last and of the one selected before it; a cleared copy has
// SubMatter_ID -1 and an empty Name.
extern CFormSubMatterObject theSelectedItem;
extern CFormSubMatterObject thePreviousSelectedItem;
// 1 while items with a real hiding condition are neither drawn nor hit (the form as it will run).
extern int RealFormViewMode;
// 1 while a click shows the clicked item's id as the searched one; FindIdText is that id.
extern int FindIdMode;
extern CString FindIdText;
// The Group_ID given to every default button of the form being opened.
extern CString DefaultButtonGroupId;
// The group of the items being placed ("-1" while a press places pending items).
extern CString thePlacementGroupId;
// 0 makes the directory trees highlight by id rather than by name.
extern int TreeSearchByName;

// PendingAddLink and WorkflowLinkMode (common/Globals.h): a press in the form designer ends both.

// Clears a selection copy: empty texts, ids -1, the main page.
void ClearSelectionCopy(CFormSubMatterObject& item);

// The variable the statement editor edits for a data-assignment step: its object id
// (SubMatter_ID) and name; the form and owner ids stay -1.
extern CFormSubMatterObject CurrentFormItem;
