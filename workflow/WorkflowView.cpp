#include "workflow/WorkflowView.h"

IMPLEMENT_DYNCREATE(CWorkflowDoc, CDocument)
IMPLEMENT_DYNCREATE(CWorkflowView, CScrollView)
