#pragma once
// The variable definition lists of a process: its local variables, the global variables, or the
// constant definitions, each shown in a list where they are added, edited and deleted.

// Shows the local variables of the process (nLocal 1) or the global variables (nLocal 0); with
// nConstant 1, the constant definitions.
void ShowVariableDefinitionList(long nProcessId, int nLocal, int nConstant);
