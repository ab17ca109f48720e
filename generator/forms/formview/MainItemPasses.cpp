// The reset order of a form view's items, the main item passes with their per-item steps, and
// the members of the form's tables that have no item of their own.

#include "generator/forms/formview/FormViewBody.h"

void CCodeGenerator::OrderFormViewResets(FormViewBody&)
{
    // STUB: the reset order of the form's items is not built yet; no item has a turn.
}

void CCodeGenerator::RunFormViewMainItemPasses(FormViewBody&)
{
    // STUB: the main item passes (radio groups, button classes, reset values, declarations,
    // list sources, item values, buttons and their targets, run statements, returned values and
    // the items' functions) are not built yet; their blocks stay at their headings.
}

void CCodeGenerator::AddFormViewTableMembersWithoutItems(FormViewBody&)
{
    // STUB: the members of the form's tables without items are not written yet; their blocks
    // stay at their headings.
}
