#pragma once
// The program coding editor run on one text: the expression builder dialog, modal. Declared with
// the form rules, which run it on their texts; the dialog is in expression/coding/ and these
// functions in expression/StatementEditor.cpp.

#include "platform/core/String.h"

class CMatterObject;

// What the text is and where the builder's OK stores it (m_nTargetKind): a data-assignment
// step's process id (0 or more), or one of these codes.
#define BUILDER_KIND_NONE -1
#define BUILDER_KIND_HIDING -2
#define BUILDER_KIND_UNABLE -3
#define BUILDER_KIND_FORM_ITEM -4
#define BUILDER_KIND_FILTER -5
#define BUILDER_KIND_BUTTON_ATTRIBUTE -6
#define BUILDER_KIND_STATE_CONDITION -7
#define BUILDER_KIND_PROCESS_CODE -8
#define BUILDER_KIND_RESET_VALUE -10

// Runs the builder on the text under the title and returns the edited text on OK, the text it
// was given otherwise (also when the builder cannot be made). The mode is the builder's target
// kind; pForm is the form or owning object (not owned, may be NULL), elementId the item,
// state or process the text belongs to, itemName the item's text. The kind "Process" is shown
// as "Statement"; keepNameIds 1 keeps pasted names as name, ":" and id.
CString RunStatementEditor(int mode, CString unused, CMatterObject* pForm, long elementId, CString itemName,
                           CString title, CString text, CString kind, int keepNameIds);

// The builder on one text of a form or its item, as the form rules open it: the same dialog, but
// an OK that does not give its text back (its return flag cleared) leaves the given text, and the
// call is not recorded as the statement editor's.
CString RunExpressionBuilder(long mode, CMatterObject* pForm, long elementId, CString itemName, CString title,
                             CString text, CString kind, BOOL keepNameIds);

// What the editor was last asked to edit, so that its callers can be checked without running
// through the dialog.
struct StatementEditorCall
{
    int mode = 0;
    CMatterObject* pForm = nullptr; // only valid during the call
    long formId = -1;               // the object's id, read at the call
    long elementId = -1;
    CString title, text, kind;
    int count = 0; // calls so far
};
const StatementEditorCall& LastStatementEditorCall();
