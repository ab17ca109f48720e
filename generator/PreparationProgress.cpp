#include "generator/PreparationProgress.h"

namespace {

int s_nPosition = -1;

} // namespace

void BeginPreparationProgress()
{
    // STUB: the main frame's status-bar progress control is not built yet; only the position is kept.
    s_nPosition = 0;
}

void StepPreparationProgress()
{
    if (s_nPosition >= 0 && s_nPosition < 100)
        ++s_nPosition;
}

void EndPreparationProgress()
{
    s_nPosition = -1;
}

int GetPreparationProgress()
{
    return s_nPosition;
}
