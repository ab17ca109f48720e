// The main item pass of a dialog form's class: how each button (or input item naming a target)
// reaches its target, with the target's return variables and the select rules, then the rows of
// each item.

#include "generator/forms/dialog/DialogFormBody.h"

#include "common/NameTidy.h"
#include "common/TextConversions.h"
#include "generator/GenMatterRecord.h"
#include "generator/ObjectRecords.h"
#include "generator/forms/FormTexts.h"
#include "model/ModelService.h"

namespace {

BOOL NamesTarget(const CGenMatterRecord& item)
{
    const CString& kind = item.m_strText1;
    if (kind.Left(6) == "Button")
        return TRUE;
    return IsValueItemKind(kind) && item.m_nNumber7 > -1;
}

} // namespace

void CCodeGenerator::RunDialogMainItemPass(DialogFormBody& body)
{
    OrderDialogItems(body);
    for (CGenMatterRecord* item : RecordsOf(m_pFormItemList)) {
        if (item->m_nNumber1 != body.formId)
            continue;
        DialogButtonTarget target;
        if (NamesTarget(*item))
            ResolveDialogButtonTarget(body, *item, target);
        AddDialogResetValueRows(body, *item);
        AddDialogDataItemRows(body, *item);
        AddDialogListFillingRows(body, *item);
        AddDialogResetCalculationRows(body, *item);
        AddDialogButtonRunRows(body, *item, target);
        AddDialogItemFunction(body, *item, target);
    }
    AddDialogNonFormTableMembers(body);
}

void CCodeGenerator::ResolveDialogButtonTarget(DialogFormBody& body, const CGenMatterRecord& item,
                                               DialogButtonTarget& target)
{
    // A select rule of a target that is gone names no record set.
    CString setClass, nameId, rule;
    AddFormSelectRuleRow(item, setClass, nameId, rule, body.selectRules);
    ResolveFormItemTarget(body.formId, body.tableIds, body.tableNames, item, body.includeLines, target);
    if (target.hasReturnList)
        ReadFormReturnVariableList(target.returnList, target.returnVariables);
}

void CCodeGenerator::OrderDialogItems(DialogFormBody&)
{
    // STUB: the order of the dialog's items and their reset values are not settled yet; the
    // blocks they fill stay at their headings.
}

void CCodeGenerator::AddDialogResetValueRows(DialogFormBody&, const CGenMatterRecord&)
{
    // STUB: the item's reset-value and take-a-value rows are not written yet; their blocks stay
    // at their headings.
}

void CCodeGenerator::AddDialogDataItemRows(DialogFormBody&, const CGenMatterRecord&)
{
    // STUB: the item's declaration, value definition and control rows are not written yet; their
    // blocks stay at their headings.
}

void CCodeGenerator::AddDialogListFillingRows(DialogFormBody&, const CGenMatterRecord&)
{
    // STUB: the rows that fill a list with constants or table data are not written yet; their
    // blocks stay at their headings.
}

void CCodeGenerator::AddDialogResetCalculationRows(DialogFormBody&, const CGenMatterRecord&)
{
    // STUB: the reset-value calculation rows are not written yet; their blocks stay at their
    // headings.
}

void CCodeGenerator::AddDialogButtonRunRows(DialogFormBody&, const CGenMatterRecord&, DialogButtonTarget&)
{
    // STUB: a button's run rows (processes, forms and dialogs it runs) are not written yet; their
    // blocks stay at their headings.
}

void CCodeGenerator::AddDialogItemFunction(DialogFormBody&, const CGenMatterRecord&, DialogButtonTarget&)
{
    // STUB: the item's function and the values passed to and from its target are not written
    // yet; the function blocks stay at their headings.
}

void CCodeGenerator::AddDialogNonFormTableMembers(DialogFormBody&)
{
    // STUB: the members of the dialog's tables that no item shows are not written yet; their
    // blocks stay at their headings.
}
