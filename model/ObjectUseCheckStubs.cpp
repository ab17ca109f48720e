#include "model/ModelService.h"

// STUB: the use of the object in forms, items, buttons and web-form targets is not checked yet;
// the check lets the deletion go on.
BOOL CModelService::CheckObjectUsedInForms(long, CString, long, const long*, int)
{
    return TRUE;
}

// STUB: the object's process-form bindings, process items, form uses and return lists are not
// checked yet; the check lets the deletion go on.
BOOL CModelService::CheckObjectUsedInProcessAssignments(long, CString, long, long*, int, CString, CString)
{
    return TRUE;
}

// STUB: the forms' return-value lists and process classes are not checked yet; the check lets
// the deletion go on.
BOOL CModelService::CheckObjectUsedInReturnLists(CString, long, CString)
{
    return TRUE;
}
