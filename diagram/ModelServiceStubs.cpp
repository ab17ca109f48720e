#include "model/ModelService.h"

// STUB: the climb from a process to the Object of its class is not built on this branch; no
// Object is found.
long CModelService::GetProcessMatter(long, long&, CString&)
{
    return -1;
}
