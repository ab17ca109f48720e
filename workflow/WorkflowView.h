#pragma once
// CWorkflowView: the window of a process's workflow diagram, on its CWorkflowDoc.

#include "platform/ui/ScrollView.h"
#include "workflow/WorkflowDoc.h"

// STUB: the workflow diagram view is not built; it draws nothing. It loads its document when it
// first shows, so that the workflow's rows are repaired as the diagram opens.
class CWorkflowView : public CScrollView
{
    DECLARE_DYNCREATE(CWorkflowView)

public:
    void OnDraw(CDC*) override {}
    void OnInitialUpdate() override;
    // The view's copy of the program's model version.
    int m_nModelVersion = -1;
};
