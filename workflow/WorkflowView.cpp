#include "workflow/WorkflowView.h"

#include "model/ProcessObject.h"

IMPLEMENT_DYNCREATE(CWorkflowDoc, CDocument)
IMPLEMENT_DYNCREATE(CWorkflowView, CScrollView)

CWorkflowDoc::~CWorkflowDoc()
{
    delete m_pProcess;
}
