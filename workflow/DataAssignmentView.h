#pragma once
// CDataAssignmentDoc and CDataAssignmentView: the window in which a workflow step's data
// assignments are edited.

#include "app/OrvoFormView.h"

// STUB: the data-assignment document is not built; it holds nothing.
class CDataAssignmentDoc : public CDocument
{
    DECLARE_DYNCREATE(CDataAssignmentDoc)
};

// STUB: the data-assignment form is not built; it keeps the form base's load and store.
class CDataAssignmentView : public COrvoFormView
{
    DECLARE_DYNCREATE(CDataAssignmentView)
};
