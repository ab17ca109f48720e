#pragma once
// CDataAssignmentCodeGenerator: writes the function of one 'Data Assignment' process from its
// model definition. Made, used for one process and destroyed.

#include "platform/core/String.h"

class CDataAssignmentCodeGenerator
{
public:
    // TRUE with the include text of the written function in include; FALSE when the function
    // cannot be written.
    BOOL GenerateDataAssignmentCode(long processId, CString& include);
};
