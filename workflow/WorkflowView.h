#pragma once
// CWorkflowDoc and CWorkflowView: the window of a process's workflow diagram.

#include "platform/ui/Document.h"
#include "platform/ui/ScrollView.h"

class CProcessObject;

// STUB: the workflow diagram document is not built; it holds no diagram and stores nothing.
class CWorkflowDoc : public CDocument
{
    DECLARE_DYNCREATE(CWorkflowDoc)

public:
    ~CWorkflowDoc() override;
    // Writes the diagram into the model; TRUE when something was stored.
    BOOL SaveToDatabase() { return FALSE; }

    // What the opener hands over: the process (owned), the text of the box to select and the
    // workflow frame link current at the opening.
    CProcessObject* m_pProcess = nullptr;
    CString m_strSelection;
    long m_nFrameLink = 0;
};

// STUB: the workflow diagram view is not built; it draws nothing.
class CWorkflowView : public CScrollView
{
    DECLARE_DYNCREATE(CWorkflowView)

public:
    void OnDraw(CDC*) override {}
    // The view's copy of the program's model version.
    int m_nModelVersion = -1;
};
