#include "workflow/WorkflowView.h"

IMPLEMENT_DYNCREATE(CWorkflowView, CScrollView)

void CWorkflowView::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    if (auto* pDoc = dynamic_cast<CWorkflowDoc*>(GetDocument()))
        pDoc->LoadFromDatabase();
}
