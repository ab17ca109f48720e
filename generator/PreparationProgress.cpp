#include "generator/PreparationProgress.h"

#include "app/MainFrame.h"
#include "common/OrvoApp.h"

namespace {

// The main frame's progress control while it exists; null without a main frame.
CProgressCtrl* ProgressControl()
{
    CMainFrame* frame = theApp.m_pMainFrame;
    if (!frame || !frame->m_wndProgress.GetSafeHwnd())
        return nullptr;
    return &frame->m_wndProgress;
}

} // namespace

void BeginPreparationProgress()
{
    if (theApp.m_pMainFrame)
        theApp.m_pMainFrame->CreateStatusProgress(0, 100, 1);
}

void StepPreparationProgress()
{
    if (CProgressCtrl* progress = ProgressControl())
        progress->SendMessage(PBM_STEPIT);
}

void EndPreparationProgress()
{
    if (CProgressCtrl* progress = ProgressControl())
        progress->DestroyWindow();
}

int GetPreparationProgress()
{
    CProgressCtrl* progress = ProgressControl();
    return progress ? progress->GetPos() : -1;
}
