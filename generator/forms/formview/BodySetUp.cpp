// The set-up of a form view's body before its item passes: the form's return variables, the
// blocks the generator holds for other writers, the rows of the form's grid tables and the
// control rows of its tables' members.

#include "generator/forms/formview/FormViewBody.h"

#include "model/GenMatterRecord.h"

void CCodeGenerator::SetUpFormViewBody(FormViewBody& body)
{
    ReadFormReturnVariables(body.formId, body.refreshedReturnVariables, body.returnVariables);
    StartFormCommandBlocks();
    // Unlike the dialog's, a grid that fills all 30 columns is not reported.
    AddFormGridTableRows(body.gridTableRows, FALSE);
    // The members' control rows; the include lines are handed on and stay as they are.
    CString includeLines = body.includeLines;
    BuildFormViewControlMemberDeclarations(body.formId, (int)body.tableIds.size(),
                                           body.tableIds.empty() ? nullptr : body.tableIds.data(),
                                           &body.controlBoxData, &includeLines);
}
