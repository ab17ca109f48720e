#pragma once
// The variable definition lists of a process: its local variables, the global variables, or the
// constant definitions, each shown in a list where they are opened, added and deleted, and the
// editor step that checks and stores one of them.

#include "platform/core/String.h"

class CProcessVariableObject;

// Shows the local variables of the process (nLocal 1) or the global variables (nLocal 0); with
// nConstant 1, the constant definitions of the process. Open, New and Delete each end with the
// list shown again. Returns the Var_ID selected when the list is closed, -1 when none was.
long ShowVariableDefinitionList(long nProcessId, int nLocal, int nConstant);

// Edits the record in the variable dialog (or, for constants, the constant dialog), then checks
// its name and stores it as a new or changed row. With bSkipDialog the variable dialog is not
// shown and the record's own values are stored. TRUE when a row was written.
BOOL EditVariableDefinition(CProcessVariableObject* pRecord, int nLocal, int nConstant, BOOL bSkipDialog);

// The model's global variable prefix and local variable postfix ("" when not set).
void GetVariableNameAffixes(CString& prefix, CString& postfix);
