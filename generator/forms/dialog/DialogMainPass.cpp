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

// Target kinds as the form item pass marks them from the target's data type.
const long kFormViewTarget = 0x1000;
const long kDialogTarget = 0x2000;
const long kWebFormTarget = 0x8000;

BOOL NamesTarget(const CGenMatterRecord& item)
{
    const CString& kind = item.m_strText1;
    if (kind.Left(6) == "Button")
        return TRUE;
    return IsValueItemKind(kind) && item.m_nNumber7 > -1;
}

BOOL HasSelectRule(const CString& kind)
{
    return kind == "Button Select" || kind == "Button Select Deleting" || kind == "Button Delete Record" ||
           kind == "Button Clean Database" || kind == "Button Store" || kind == "Button Select Changing";
}

CString IncludeLine(const CString& header) { return "#include \"" + header + "\""; }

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
    const long targetId = item.m_nNumber7;
    if (targetId <= -1)
        return;
    const CString& kind = item.m_strText1;
    const long flags = item.m_nNumber9;
    const CGenMatterRecord* object = FindObjectRecord(targetId);

    if (HasSelectRule(kind)) {
        const CGenMatterRecord* button = FindObjectRecord(item.m_nNumber2);
        const CString buttonId = IntToText((int)item.m_nNumber2);
        body.selectRules += (object ? "C" + object->m_strText1 + "Set" : CString()) + ";" + buttonId + ";" +
                            (button ? button->m_strText1 : CString()) + "_" + buttonId + ";" + item.m_strText2 + ";" +
                            kind + "; \r\n";
    }
    if (!object)
        return;

    const CString targetName = object->m_strText1 + "_" + IntToText((int)targetId);
    const BOOL ownView = (flags & kFormViewTarget) && targetId == body.formId;
    if ((flags & kFormViewTarget) && !ownView) {
        target.targetClass = "theApp.On" + KeepIdentifierChars(targetName + "ViewForm") + "()";
        return;
    }
    if ((flags & (kDialogTarget | kWebFormTarget)) || ownView) {
        if (flags & kDialogTarget) {
            target.targetClass = "C" + targetName + "Dlg";
            AddIncludeLine(body.includeLines, IncludeLine(targetName + "Dlg.h"));
        } else if (flags & kWebFormTarget) {
            target.targetClass = "C" + targetName + "WebForm";
            AddIncludeLine(body.includeLines, IncludeLine(targetName + "WebForm.h"));
        } else {
            target.targetClass = "C" + targetName + "View";
            AddIncludeLine(body.includeLines, IncludeLine(targetName + "View.h"));
            AddIncludeLine(body.includeLines, IncludeLine(targetName + "Doc.h"));
        }
        for (CGenMatterRecord* transfer : RecordsOf(m_pFormTransferList))
            if (transfer->m_nNumber1 == targetId && !transfer->m_strText1.IsEmpty()) {
                target.returnList = theModelService.RefreshIdListNames(transfer->m_strText1);
                ReadFormReturnVariableList(target.returnList, target.returnVariables);
                break;
            }
        return;
    }
    if (item.m_strText3.IsEmpty() || kind == "Button Delete") {
        target.setClass = "C" + object->m_strText1 + "Set";
        target.showName = object->m_strText11;
        for (size_t i = 0; i < body.tableIds.size(); ++i)
            if (body.tableIds[i] == targetId) {
                target.checkText = body.tableNames[i];
                break;
            }
    }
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
