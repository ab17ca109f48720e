#pragma once
// The program coding editor run on one text: the expression builder dialog, modal.

#include "platform/core/String.h"

class CMatterObject;

// Runs the builder on the text under the title and returns the edited text on OK, the text it
// was given otherwise (also when the builder cannot be made). The mode is the builder's target
// kind; pForm is the form or owning object (not owned, may be NULL), elementId the item,
// state or process the text belongs to, itemName the item's text. The kind "Process" is shown
// as "Statement"; keepNameIds 1 keeps pasted names as name, ":" and id.
CString RunStatementEditor(int mode, CString unused, CMatterObject* pForm, long elementId, CString itemName,
                           CString title, CString text, CString kind, int keepNameIds);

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
