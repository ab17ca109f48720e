#pragma once
// A dialog or form whose kind becomes "Web Form" in its definition form gets the web form's
// default buttons in place of its own: the buttons its designer wrote when it first opened it
// (still of their kind and name) become Save New, Submit and Search, and the others go, with
// their rows, their directory nodes and their places in the form's return list. Buttons the
// designer gave another kind or name, and every box, stay as they are.

#include "platform/core/String.h"

// The form's own default buttons of its old kind turned into the web form's; nothing when the
// old kind is no dialog or form.
void TurnDefaultButtonsIntoWebButtons(long formId, const CString& oldKind);

// Writes a button's Matter row anew (its name, the programming name the name gives, its shown name
// and its data type) and the text of its directory node: a button turned into another kind.
void RenameButtonRow(long buttonId, const CString& name, const CString& showName, const CString& dataType);
