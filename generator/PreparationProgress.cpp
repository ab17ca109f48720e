#include "generator/PreparationProgress.h"

#include "common/ShellServices.h"
#include "common/OrvoApp.h"

namespace {

// The main frame's progress control while it exists; null without a main frame.
CProgressCtrl* ProgressControl()
{
    CShellServices* frame = Shell();
    return frame ? frame->StatusProgress() : nullptr;
}

} // namespace

void BeginPreparationProgress()
{
    if (Shell())
        Shell()->CreateStatusProgress(0, 100, 1);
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
