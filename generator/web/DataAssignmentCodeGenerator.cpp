#include "generator/web/DataAssignmentCodeGenerator.h"

BOOL CDataAssignmentCodeGenerator::GenerateDataAssignmentCode(long processId, CString& include)
{
    // STUB: the data-assignment code writer is not built yet; no function is written.
    (void)processId;
    (void)include;
    return FALSE;
}
