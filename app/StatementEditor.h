#pragma once
// The program coding editor run on one text: the expression builder dialog, modal.

#include "platform/core/String.h"

// Runs the editor on the text under the title and returns the edited text on OK, the text it
// was given otherwise. The mode, the two numbers, the extra text, the kind and the flag describe
// what is edited to the editor.
CString RunStatementEditor(int mode, CString unused, long number1, long number2, CString extra, CString title,
                           CString text, CString kind, int flag);
