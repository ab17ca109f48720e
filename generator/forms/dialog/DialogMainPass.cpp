// The main item pass of a dialog form's class: the order in which the items are written (an item
// whose reset value reads others comes after them), and each item's rows in turn: button class,
// reset values, radio group, declaration and value rows with the list filling, the run rows of
// what a button starts, and the item's function with the values handed to and from its target.
// After the pass, the members of the dialog's tables that no item shows.

#include "generator/forms/dialog/DialogFormBody.h"
#include "generator/MatterRecords.h"
#include "generator/ItemDataFormat.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "model/GenMatterRecord.h"
#include "generator/GenerationReport.h"
#include "generator/ObjectRecords.h"
#include "generator/forms/FormTexts.h"
#include "model/ModelService.h"
#include "platform/ui/MessageBox.h"

namespace {

// An input item that names a form to open reaches it through the button step, as a button does.
BOOL OpensDialogForm(const CGenMatterRecord& item) { return IsValueItemKind(FormItemKindOf(item)) && FormItemTargetFormOf(item) > -1; }

// The item's variable: its object's programming name, "_" and the object id.
CString DialogMainPassVariableOf(const CGenMatterRecord& object)
{
    return ObjectNameOf(object) + "_" + IntToText((int)ObjectIdOf(object));
}

} // namespace

void CCodeGenerator::RunDialogMainItemPass(DialogFormBody& body)
{
    OrderDialogItems(body);
    body.deleteTargets = FormDeleteTargetList(body.formId);
    if (!WalkFormItemsInResetOrder(body.formId, body.resetEntries,
                                   [&](CGenMatterRecord& item) { WriteDialogItem(body, item); }))
        return;
    ExpandPendingItemFunctions(body);
    AddDialogNonFormTableMembers(body);
}

void CCodeGenerator::OrderDialogItems(DialogFormBody& body)
{
    // A dialog's reset value reads another item through ":" and its id, or through the id alone.
    body.resetEntries.clear();
    ReadFormResetEntries(body.formId, body.resetEntries);
    OrderFormResetEntries(body.formId, TRUE, body.resetEntries);
}

void CCodeGenerator::WriteDialogItem(DialogFormBody& body, CGenMatterRecord& item)
{
    const CString& kind = FormItemKindOf(item);
    const BOOL button = kind.Left(6) == "Button";
    const CString radioGroup = kind == "Radio Button" ? ReadDialogRadioGroup(body.formId, FormItemIdOf(item)) : CString();
    if (button)
        AddFormButtonClassRow(item, body.buttonClassNames);
    // The number format of a box with fixed decimals names the generated program's format macro,
    // which no reset value can call: the box's exchange shows the decimals, and whatever the
    // format wraps stays the reset value.
    const int decimals = TakeDecimalFormat(item);
    if (!FormItemResetExpressionOf(item).IsEmpty())
        AddDialogResetValueRows(body, item);

    // The rest is written at the item's data object; an item whose object is gone gets nothing.
    const CGenMatterRecord* object = FindObjectRecord(FormItemIdOf(item));
    if (!object)
        return;
    body.AddFieldDecimals(ObjectNameOf(*object), ObjectIdOf(*object), decimals);
    if (kind == "Radio Button")
        body.radioGroups += radioGroup + "; " + DialogMainPassVariableOf(*object) + ";\r\n";
    const BOOL dataItem = !button && kind.Left(5) != "Label" && kind.Left(7) != "Picture" && kind != "GroupBox";
    if (dataItem)
        AddDialogDataItemRows(body, item, *object);
    if (button || OpensDialogForm(item)) {
        DialogButtonTarget target;
        ResolveDialogButtonTarget(body, item, target);
        AddDialogButtonRunRows(body, item);
        if (m_bRunStopped)
            return;
        AddDialogItemFunction(body, item, *object, target);
    }
}

CString CCodeGenerator::ReadDialogRadioGroup(long formId, long itemId)
{
    CString group;
    CFormSubMatterSet row(theModelDatabase.m_pDatabase);
    row.m_strFilter = "FormingMatter_ID = " + IntToText((int)formId) + " AND SubMatter_ID = " + IntToText((int)itemId);
    row.Open();
    if (!row.IsEOF())
        group = row.m_Form_Picture;
    row.Close();
    return group;
}

void CCodeGenerator::ResolveDialogButtonTarget(DialogFormBody& body, const CGenMatterRecord& item,
                                               DialogButtonTarget& target)
{
    // A select rule of a target that is gone names no record set; the values of the last rule
    // written stay for the items after it.
    CString setClass, nameId, rule;
    const int rulesBefore = body.selectRules.GetLength();
    AddFormSelectRuleRow(item, setClass, nameId, rule, body.selectRules);
    if (body.selectRules.GetLength() != rulesBefore) {
        body.selectSetName = setClass;
        body.selectNameId = nameId;
        body.selectRule = rule;
    }
    ResolveFormItemTarget(body.formId, body.tableIds, body.tableNames, item, body.includeLines, target);
    if (target.hasReturnList) {
        ReadFormReturnVariableList(target.returnList, target.returnVariables);
        body.targetReturnList = target.returnList;
    }
}

void CCodeGenerator::AddDialogResetValueRows(DialogFormBody& body, const CGenMatterRecord& item)
{
    FormResetRows rows{body.resetAssignments, body.takeValues,     body.resetCalculations, body.resetItemNames,
                       body.resetItems,       body.functionCounter, body.listCounter};
    const CGenerationPlace place(body.formId, FormItemIdOf(item));
    CString calculation;
    AddFormResetValueRows(item, body.controlId, body.formId, body.runTargets, rows, calculation);
    AddDialogResetCalculationRows(body, item, calculation);
}

void CCodeGenerator::AddDialogResetCalculationRows(DialogFormBody& body, const CGenMatterRecord& item,
                                                   const CString& calculation)
{
    AddFormResetNoListVarRow(item, calculation, body.resetNoListVar);
}

void CCodeGenerator::AddDialogButtonRunRows(DialogFormBody& body, const CGenMatterRecord& item)
{
    if (!FormItemRunTextOf(item).IsEmpty())
        AddFormRunStatementRows(item, body.includeLines, body.runStatements, TRUE);
}

void CCodeGenerator::AddDialogItemFunction(DialogFormBody& body, const CGenMatterRecord& item,
                                           const CGenMatterRecord& object, const DialogButtonTarget& target)
{
    FormReturnedValueInputs in;
    in.formId = body.formId;
    in.classBase = body.classBase;
    in.ownReturnList = body.refreshedReturnVariables;
    in.targetReturnList = body.targetReturnList;
    in.targetClass = target.targetClass;
    in.tableIds = body.tableIds;
    in.tableNames = body.tableNames;
    // The dialog reads an accepted id after the first ":", leaves the id text of an entry without
    // ":" empty, takes the empty mark of a passed value from its own form, names the table of any
    // passed value and pairs at most 99 entries.
    in.acceptIdAfterLastColon = FALSE;
    in.colonlessIdTextEmpty = TRUE;
    in.plainAcceptLead = "  ;";
    in.passMarkFromOwnForm = TRUE;
    in.passTableRowsForValueKinds = TRUE;
    in.maxPairs = 99;
    FormReturnedValueRows rows;
    AddFormReturnedValueRows(item, in, rows);

    // The short class name is the class base before its last "D" (of "Dlg").
    const int lastD = body.classBase.ReverseFind('D');
    const CString shortName = lastD >= 0 ? body.classBase.Left(lastD) : body.classBase;
    const BOOL listKind = OpensDialogForm(item);
    PendingItemFunction function;
    SetWebButtonPageFile(FormItemKindOf(item), FormItemTargetFormOf(item));
    BuildDialogClassParameters(body.formId, shortName, body.classBase, ObjectIdOf(object), FormItemIdOf(item),
                               ObjectNameOf(object), FormItemKindOf(item), FormTargetKind(FormItemFlagsOf(item)), target.targetClass,
                               target.showName, target.setClass, CString(), target.checkText, body.deleteTargets,
                               rows.acceptClassRows, rows.acceptRows, rows.passClassRows, rows.passRows,
                               FormItemRuleOf(item), nullptr, body.controlId, m_strOnCommandBlock, m_strOnCommand222Block,
                               m_strOnCommandGridBlock, m_strGridTableBlock, body.keyControlBlock, body.autoKeyBlock,
                               body.filterBlock, body.extensionPageBlock, body.controlFunctions, body.buttonUsedBy,
                               body.runStatements, listKind ? 1 : 0, body.selectSetName, body.selectNameId,
                               body.selectRule, CString(), body.scrollMark, &body.loadSaveBlocks, CString(),
                               &function);
    body.HoldItemFunction(function, listKind, ObjectNameOf(object), ObjectIdOf(object), ObjectClassNameOf(object));
}

void CCodeGenerator::AddDialogNonFormTableMembers(DialogFormBody& body)
{
    body.radioGroups += "\r\n";
    AddFormTableMembersWithoutItems(body.tableIds, body.declaredItemIds, body.matterShowNameId,
                                    body.nonItemDeclarations, body.nonItemValueDefinitions);
}
