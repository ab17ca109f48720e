#pragma once
// The element pickers of the main frame and the expression editor's wrapper, which other
// subsystems call besides the frame's openers.

#include "platform/core/String.h"

// Element kinds of the pickers: 1 object, 2 process, 3 actor, 4 relation type.
#define PICK_KIND_OBJECT 1
#define PICK_KIND_PROCESS 2
#define PICK_KIND_ACTOR 3
#define PICK_KIND_RELATION 4

// Lets the user pick an element of the kind, ask for a new one or delete one. 1 with the id
// written (-1 for a new element) when a form is to be opened, 0 otherwise.
int PickModelElement(int kind, long& id);

// The placement of a definition form: x is the smaller of W - 724 and 270.
int DefinitionFormLeft(int clientWidth);
// The size of a workflow window: the process's stored size when both lie in 1..10000, else
// 750 x 770.
void WorkflowWindowSize(long width, long height, int& cx, int& cy);
// The menu of a definition form by working phase; bProcessForm for the process form.
UINT DefinitionFormMenu(int workingPhase, int nativeLanguage, bool bProcessForm);
// The titles of the calculation window: the form-item title for the process ids -1 and -10.
CString CalculationTitle(long processId, const CString& processLabel, const CString& formShowName, long formId);

