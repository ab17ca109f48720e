#include "workflow/DataAssignmentView.h"

IMPLEMENT_DYNCREATE(CDataAssignmentDoc, CDocument)
IMPLEMENT_DYNCREATE(CDataAssignmentView, COrvoFormView)
