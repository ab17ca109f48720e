#pragma once
// CWorkflowListView: the small form that lists the processes in whose workflows a process is used
// as a step, and opens the chosen one: its workflow diagram, its data-assignment form, or a
// warning for a command, form or page, which has no workflow. It only reads the model.

#include "dialogs/OrvoFormView.h"
#include "platform/gdi/GdiObject.h"

#include <vector>

class CWorkflowListView : public COrvoFormView
{
    DECLARE_DYNCREATE(CWorkflowListView)

public:
    // The template of DialogIdTable entry 12 (English or native).
    CWorkflowListView();

    void OnInitialUpdate() override;

    CBrush m_brush;
    // The owning process of each line, in line order: each owner once, where its first row stands.
    std::vector<long> m_aWorkflowId;
    int m_nWorkflowCount = 0;

protected:
    void OnOpenSelected();
    void OnClose();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    DECLARE_MESSAGE_MAP()
};
