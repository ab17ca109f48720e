#include "generator/PreparationProgress.h"

void BeginPreparationProgress()
{
    // STUB: the main frame's status-bar progress control is not built yet; nothing is shown.
}

void StepPreparationProgress()
{
}

void EndPreparationProgress()
{
}
