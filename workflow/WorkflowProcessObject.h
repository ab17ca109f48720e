#pragma once
// Building a workflow box outside the workflow diagram: the Object Definition Form puts a new
// method of an Object as a box into the workflow of the Object's class process.

#include "workflow/WorkflowRecords.h"

// A new box (Tag -1) that runs the process, at the rectangle X1, Y1, X2, Y2 of the workflow.
CWorkflowProcessObject* NewWorkflowBox(long nProcessId, const CString& name, const CRect& rcBox);
// Writes the box as a WORKFLOW_PROCESS row of the workflow of nWorkflowProcessId; the box takes
// the row's Tag, which is also returned.
long InsertWorkflowBoxRow(CWorkflowProcessObject& box, long nWorkflowProcessId);
