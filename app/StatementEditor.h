#pragma once
// The program coding editor run on one text: the expression builder dialog, modal.

#include "platform/core/String.h"

// Runs the editor on the text under the title and returns the edited text on OK, the text it
// was given otherwise. The mode, the two numbers, the extra text, the kind and the flag describe
// what is edited to the editor.
CString RunStatementEditor(int mode, CString unused, long number1, long number2, CString extra, CString title,
                           CString text, CString kind, int flag);

// What the editor was last asked to edit: the mode, the two numbers, the title, the text and the
// kind, so that its callers can be checked while the editor itself is not built.
struct StatementEditorCall
{
    int mode = 0;
    long number1 = 0, number2 = 0;
    CString title, text, kind;
    int count = 0; // calls so far
};
const StatementEditorCall& LastStatementEditorCall();
