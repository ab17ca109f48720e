// The main item pass of a web form: the order in which the items are written (an item whose reset
// value reads others comes after them), and each item's rows in turn: reset values, radio group,
// declaration, value, web element, list filling, data map and control function rows; then for a
// button or a list that opens a form its target, select rule, run rows, the values handed to and
// from the target and its function. After the pass, the members of the form's tables that no item
// shows.

#include "generator/web/WebFormBody.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "generator/GenerationReport.h"
#include "generator/ObjectRecords.h"
#include "generator/forms/FormTexts.h"
#include "generator/ItemDataFormat.h"

#include <algorithm>
#include <vector>

namespace {

BOOL IsComboOrEdit(const CString& kind) { return kind.Left(8) == "ComboBox" || kind.Left(7) == "EditBox"; }

// The item of the captured submit button whose first step the button item is; -1 for a button that
// begins no captured button's steps. The capture turns a page's submit button into a sequence of
// step buttons, each with a "Program Command" process named after the step's item ("<id>::...")
// that notes the submit button's item as its informal number; the steps' processes are made in
// the order of the sequence, so the first of a submit button's processes is its first step: the
// kind the caption chose (Save, Load, ...). The page posts the submit button's own name, which then
// presses that step.
long CapturedSubmitItemStartedBy(long stepItemId)
{
    std::vector<long> submitItems;
    long started = -1;
    CProcessSet processes(theModelDatabase.m_pDatabase);
    processes.m_strFilter = "Process_Category = 'Program Command'";
    processes.m_strSort = "Process_ID";
    processes.Open();
    for (; !processes.IsEOF() && started < 0; processes.MoveNext()) {
        // The command's note holds the id of the submit button's item it was made for.
        CString noted = processes.m_Informal_Spec;
        noted.Trim();
        const int cut = processes.m_Name.Find("::");
        if (!IsIntegerText(noted) || cut <= 0)
            continue;
        const long submitItem = atol(noted);
        if (std::find(submitItems.begin(), submitItems.end(), submitItem) != submitItems.end())
            continue;
        submitItems.push_back(submitItem);
        if (atol(processes.m_Name.Left(cut)) == stepItemId)
            started = submitItem;
    }
    processes.Close();
    return started;
}

// The item's variable: its object's programming name, "_" and the object id.
CString WebFormItemRowsVariableOf(const CGenMatterRecord& object)
{
    return ObjectNameOf(object) + "_" + IntToText((int)ObjectIdOf(object));
}

// The entries of a list of constants: a ";" ends an entry, a "\;" stays in it (the designer
// wrote it escaped); a trailing ";" gives no empty last entry.
std::vector<CString> SplitWebConstantList(const CString& list)
{
    std::vector<CString> entries;
    CString entry;
    for (int k = 0; k < list.GetLength(); ++k) {
        const char c = list[k];
        if (c == ';' && !(k > 0 && list[k - 1] == '\\')) {
            entries.push_back(entry);
            entry.Empty();
        } else {
            entry += c;
        }
    }
    if (!entry.IsEmpty())
        entries.push_back(entry);
    return entries;
}

} // namespace

void CCodeGenerator::BuildWebFormItemRows(WebFormBody& body)
{
    OrderWebFormResets(body);
    body.deleteTargets = FormDeleteTargetList(body.formId);
    if (!WalkFormItemsInResetOrder(body.formId, body.resetEntries,
                                   [&](CGenMatterRecord& item) { WriteWebFormItem(body, item); }))
        return;
    ExpandPendingItemFunctions(body);
    body.radioGroups += "\r\n";
    AddFormTableMembersWithoutItems(body.tableIds, body.itemObjectIds, body.matterShowNameId,
                                    body.nonItemDeclarations, body.nonItemValueDefinitions);
}

void CCodeGenerator::OrderWebFormResets(WebFormBody& body)
{
    body.resetEntries.clear();
    ReadFormResetEntries(body.formId, body.resetEntries);
    // A reset value of an item that the run does not hold would keep the passes waiting for it.
    std::vector<long> itemIds;
    for (CGenMatterRecord* item : RecordsOf(m_pFormItemList))
        if (FormItemFormOf(*item) == body.formId)
            itemIds.push_back(FormItemIdOf(*item));
    std::vector<FormResetEntry> held;
    for (const FormResetEntry& entry : body.resetEntries) {
        const BOOL onForm = std::find(itemIds.begin(), itemIds.end(), entry.itemId) != itemIds.end();
        if (onForm)
            held.push_back(entry);
        else
            theApp.WriteLog("The reset value of the item (id = " + entry.idText + ") on the web form (id = " +
                            IntToText((int)body.formId) + ") is left out: the form has no such item.");
    }
    body.resetEntries = held;
    OrderFormResetEntries(body.formId, FALSE, body.resetEntries);
}

void CCodeGenerator::WriteWebFormItem(WebFormBody& body, CGenMatterRecord& item)
{
    const CString& kind = FormItemKindOf(item);
    // An input item that opens a form is handled as a button is, after its value rows.
    const BOOL listItem = FormItemTargetFormOf(item) > -1 && IsValueItemKind(kind);
    const BOOL radio = kind == "Radio Button";
    const CString radioGroup = radio ? ReadDialogRadioGroup(body.formId, FormItemIdOf(item)) : CString();
    // The number format of a box with fixed decimals is the desktop program's macro, no function
    // of the model: the web form shows the number with those decimals itself, and whatever the
    // format wraps stays the reset value.
    const int decimals = TakeDecimalFormat(item);
    if (decimals >= 0)
        body.itemDecimals[FormItemIdOf(item)] = decimals;
    if (!FormItemResetExpressionOf(item).IsEmpty()) {
        FormResetRows rows{body.resetAssignments, body.takeValues,     body.resetCalculations, body.resetItemNames,
                           body.resetItems,       body.functionCounter, body.listCounter};
        const CGenerationPlace place(body.formId, FormItemIdOf(item));
        CString calculation;
        AddFormResetValueRows(item, body.controlId, body.formId, body.runTargets, rows, calculation);
        AddFormResetNoListVarRow(item, calculation, body.resetNoListVar);
    }

    // The rest is written at the item's object; an item whose object is gone gets nothing more.
    const CGenMatterRecord* object = FindObjectRecord(FormItemIdOf(item));
    if (!object)
        return;
    if (radio)
        body.radioGroups += radioGroup + "; " + WebFormItemRowsVariableOf(*object) + ";\r\n";
    const BOOL button = kind.Left(6) == "Button";
    if (!button && kind.Left(5) != "Label" && kind.Left(7) != "Picture" && kind != "GroupBox")
        AddWebFormValueRows(body, item, *object);
    if (button || listItem)
        RunWebFormButtonStep(body, item, *object, listItem);
}

void CCodeGenerator::AddWebFormValueRows(WebFormBody& body, const CGenMatterRecord& item,
                                         const CGenMatterRecord& object)
{
    const CGenMatterRecord* type = FindItemDataType(object, FALSE);
    if (!type)
        return;
    const CString& kind = FormItemKindOf(item);
    const CString objectId = IntToText((int)ObjectIdOf(object));
    const CString variable = WebFormItemRowsVariableOf(object);
    // The combo box filled from a table is no item of its own for the table members' rows.
    const BOOL general = !(kind.Left(8) == "ComboBox" && FormItemOwnerTypeOf(item) == kFormItemDatabaseComboOwner);

    body.itemDeclarations += DataTypeClassNameOf(*type) + ";  " + variable + ";\r\n";
    if (general)
        body.itemObjectIds.push_back(ObjectIdOf(object));
    const CGenMatterRecord* link = FindMemberLinkOf(ObjectIdOf(object));
    const CString setField = link && FormItemOwnedByTable(item) ? "C" + MemberLinkContainerNameOf(*link) + "Set" : CString(" ");
    body.itemValueDefinitions += setField + ";  " + ObjectNameOf(object) + ";  " + ObjectShowNameOf(object) + ";  " + objectId +
                                 ";  " + kind + ";  ";

    // The web element the item's value comes from.
    const CGenMatterRecord* web = nullptr;
    for (CGenMatterRecord* record : RecordsOf(m_pFormItemDetailList))
        if (FormItemDetailFormOf(*record) == body.formId && FormItemDetailItemOf(*record) == ObjectIdOf(object)) {
            web = record;
            break;
        }
    // The submit form receives data from elsewhere when a value item of it does not point at
    // itself.
    if (general && web && body.formId == m_nSubmitItemId && body.selfPointingIds.Find(";" + objectId + ";") < 0)
        m_strReceivingDataLine = "_Receiving_NoPointToSelf_Data = 1 ;\r\n";

    body.matterShowNameId += ObjectNameOf(object) + ";  " + objectId + ";  " + ObjectFormShowNameOf(object) + ";\r\n";
    const CString element = web ? FormItemDetailElementNameOf(*web) : CString();
    const CString elementId = web ? IntToText((int)FormItemDetailWebElementOf(*web)) : CString();
    const auto fixed = body.itemDecimals.find(FormItemIdOf(item));
    const int decimals = fixed == body.itemDecimals.end() ? -1 : fixed->second;
    body.webItemDefinitions += setField + ";  " + ObjectNameOf(object) + ";  " + objectId + ";  " +
                               ((FormItemFlagsOf(item) & 0x4) ? "1" : "0") + ";  " + element + ";  " + elementId + ";  " +
                               (web ? element + "_" + elementId : CString()) + ";  " + IntToText(decimals) +
                               ";\r\n";

    AddWebFormListRows(body, item, object);

    CString tail = FormControlClassOf(kind) + "; " + FormItemOwnerTypeOf(item) + ";  " + DataTypeClassNameOf(*type) + ";  " +
                   DataTypeNameOf(*type) + ";  " + DataTypeInitialValueOf(*type) + ";" + (link ? MemberLinkClassNameOf(*link) : CString()) + ";  " +
                   (link ? MemberLinkInstanceNameOf(*link) : CString()) + "; ";
    const long equalTo = FormItemEqualToOf(item);
    if (equalTo < 0) {
        tail += ";\r\n  ;";
    } else {
        const CGenMatterRecord* equal = FindObjectRecord(equalTo);
        tail += IntToText((int)equalTo) + ";\r\n" + (equal ? ObjectNameOf(*equal) : CString()) + ";";
    }
    body.itemValueDefinitions += tail + ShownNameRowField(ObjectFormShowNameOf(object));
    body.dataMapControls += ObjectDataTypeOf(object) + "; " + kind + "; " + variable + ";\r\n";
    AddFormControlFunctionRow(body.formId, body.identifier, body.classBase, item, object, link,
                              body.editBoxFunctions, body.nonEditBoxFunctions);
}

void CCodeGenerator::AddWebFormListRows(WebFormBody& body, const CGenMatterRecord& item,
                                        const CGenMatterRecord& object)
{
    const CString& kind = FormItemKindOf(item);
    const BOOL table = FormItemOwnedByTable(item);
    const CString objectId = IntToText((int)ObjectIdOf(object));

    // 1. The stored kind with its list mode, the list text and the database source.
    CString storedKind, list, source;
    if (kind.Left(8) == "ComboBox" || (!table && (kind.Left(7) == "ListBox" || kind.Left(10) == "Grid Table"))) {
        CFormSubMatterSet row(theModelDatabase.m_pDatabase);
        row.m_strFilter =
            "FormingMatter_ID = " + IntToText((int)FormItemFormOf(item)) + " AND SubMatter_ID = " + IntToText((int)FormItemIdOf(item));
        row.Open();
        if (!row.IsEOF()) {
            storedKind = row.m_Item_Type;
            list = row.m_Button_Attribute;
            list.TrimRight();
            source = row.m_Button_Attribute1;
            source.TrimRight();
        }
        row.Close();
    }

    // 2. A list filled by forms or processes: the processes its text names reach the application.
    if (IsStoredListMode(storedKind))
        CollectProcessReferences(list, &m_strAppFileFunctionDefinition_Process, m_pProcessPlacementList,
                                 m_pObjectList, &m_strIncludeAddInAppFile);

    // 3, 4. A column of a table: "label:column id" in the database source.
    CString tableName, tableIdText, columnName, columnIdText;
    if (list.IsEmpty() && source.Find(':') >= 0) {
        columnIdText = source.Mid(source.Find(':') + 1);
        columnIdText.TrimLeft();
        // Only a whole number is an id; the conversion would ask the user about anything else.
        if (IsIntegerText(columnIdText)) {
            const long columnId = TextToLong(columnIdText);
            for (CGenMatterRecord* link : RecordsOf(m_pMemberList))
                if (MemberLinkMemberIdOf(*link) == columnId) {
                    columnName = MemberLinkMemberNameOf(*link);
                    if (MemberLinkContainerIsTable(*link) == 1) {
                        tableIdText = IntToText((int)MemberLinkContainerIdOf(*link));
                        tableName = MemberLinkContainerNameOf(*link);
                    }
                    break;
                }
        }
    }
    const BOOL equalToItself = FormItemEqualToOf(item) == FormItemIdOf(item) && IsComboOrEdit(kind);
    if (list.IsEmpty() && !tableName.IsEmpty() && (equalToItself || (!table && IsValueItemKind(kind)))) {
        body.databaseData += "C" + tableName + "Set; " + tableIdText + "; " + columnName + "; " + columnIdText + "; " +
                             ObjectNameOf(object) + "; " + objectId + "; " + kind + ";\r\n";
        AddIncludeLine(body.includeLines, "#include \"" + tableName + "Set.h\"");
    }

    // 5. A list of the model's forms.
    if ((FormItemFlagsOf(item) & 0x200) && IsValueItemKind(kind)) {
        AddFormNameListRows(item, object, body.constants, body.constantNames);
        return;
    }

    // 6. A list of constants.
    if (kind == "ComboBox_Filled_Process" || kind == "ListBox_Filled_Process" || kind == "Grid Table_Filled_Process" ||
        list.IsEmpty())
        return;
    const BOOL tableKey = table && equalToItself;
    if (!tableKey && (table || !IsValueItemKind(kind)))
        return;
    body.constants += CString(table ? "1; " : "0; ") + ObjectNameOf(object) + ";  " + objectId + "; " + kind + ";\r\n";
    for (const CString& text : SplitWebConstantList(list)) {
        const ConstantListEntry entry = ParseConstantListEntry(text);
        body.constantNames += objectId + ";  " + StripQuotes(entry.text) + ";  " + entry.rangeStart + ";  " +
                              entry.rangeEnd + ";  " + (entry.isDefault ? "1" : "0") + ";\r\n";
    }
}

void CCodeGenerator::RunWebFormButtonStep(WebFormBody& body, CGenMatterRecord& item, const CGenMatterRecord& object,
                                          BOOL bListItem)
{
    // The target with its includes, the select rule, and the rows of what the item runs. A
    // target that is gone leaves the target's texts empty.
    if (FormItemTargetFormOf(item) > -1 && !FindObjectRecord(FormItemTargetFormOf(item))) {
        theApp.WriteLog("The target (id = " + IntToText((int)FormItemTargetFormOf(item)) + ") of the item '" + ObjectNameOf(object) +
                        "' (id = " + IntToText((int)FormItemIdOf(item)) + ") on the web form (id = " +
                        IntToText((int)body.formId) + ") no longer exists.");
        // A select-type button names no record set then.
        static const char* const kSelectKinds[] = {"Button Select",         "Button Select Deleting",
                                                   "Button Delete Record",  "Button Clean Database",
                                                   "Button Store",          "Button Select Changing"};
        for (const char* kind : kSelectKinds)
            if (FormItemKindOf(item) == kind)
                body.selectSetName.Empty();
    }
    FormItemTarget target;
    ResolveFormItemTarget(body.formId, body.tableIds, body.tableNames, item, body.includeLines, target);
    AddFormSelectRuleRow(item, body.selectSetName, body.selectNameId, body.selectRule, body.selectRules);
    if (!FormItemRunTextOf(item).IsEmpty()) {
        AddFormRunStatementRows(item, body.includeLines, body.runStatements, FALSE, TRUE);
        if (m_bRunStopped)
            return;
    }

    // The values that come back from the target and those handed to it.
    FormReturnedValueInputs in;
    in.formId = body.formId;
    in.classBase = body.classBase;
    in.ownReturnList = body.refreshedReturnVariables;
    in.targetReturnList = target.returnList;
    in.targetClass = target.targetClass;
    in.tableIds = body.tableIds;
    in.tableNames = body.tableNames;
    in.acceptIdAfterLastColon = FALSE;
    in.colonlessIdTextEmpty = FALSE;
    in.plainAcceptLead = "  ;";
    in.passTableRowsForValueKinds = TRUE;
    in.emptyValueMarks = FALSE;
    in.passFromListKinds = FALSE;
    FormReturnedValueRows rows;
    AddFormReturnedValueRows(item, in, rows);

    // The submit control of the button on the page: the element the button was captured from.
    const CString objectId = IntToText((int)ObjectIdOf(object));
    const CString key = ObjectNameOf(object) + "_" + objectId;
    // A step of a captured submit button has no element of its own: the first step is pressed by
    // the submit button's element.
    const auto elementOf = [&](long itemId) {
        CString name;
        for (CGenMatterRecord* record : RecordsOf(m_pFormItemDetailList))
            if (FormItemDetailFormOf(*record) == body.formId && FormItemDetailItemOf(*record) == itemId) {
                name = FormItemDetailElementNameOf(*record);
                break;
            }
        name.Trim();
        return name;
    };
    CString element = elementOf(ObjectIdOf(object));
    if (element.IsEmpty())
        if (const long submitItem = CapturedSubmitItemStartedBy(ObjectIdOf(object)); submitItem >= 0)
            element = elementOf(submitItem);
    // The name goes into the generated source as a text: a name that could end the text is not used.
    for (int i = 0; i < element.GetLength(); ++i)
        if (element[i] == '"' || element[i] == '\\' || (unsigned char)element[i] < 0x20) {
            element.Empty();
            break;
        }
    CString usedBy = FormItemUsedByOf(item);
    usedBy.Trim();
    usedBy.Replace(";", "$");
    body.webButtons += objectId + "; " + key + "; " + (element.IsEmpty() ? key : element) + "; " + usedBy + "; \r\n";

    // The item's function: the form's name id is its class without the "WebForm" ending.
    const int lastW = body.classBase.ReverseFind('W');
    PendingItemFunction function;
    GenerateWebFormButtonFunction(
        body.formId, lastW >= 0 ? body.classBase.Left(lastW) : body.classBase, body.classBase, ObjectIdOf(object),
        FormItemGroupOf(item), ObjectNameOf(object), FormItemKindOf(item), FormTargetKind(FormItemFlagsOf(item)), target.targetClass,
        target.showName, target.setClass, CString(), target.checkText, body.deleteTargets, rows.acceptClassRows,
        rows.acceptRows, rows.passClassRows, rows.passRows, FormItemRuleOf(item), nullptr, body.controlId,
        m_strOnCommandBlock, m_strOnCommand222Block, m_strOnCommandGridBlock, m_strGridTableBlock,
        body.keyControlBlock, body.autoKeyBlock, body.filterBlock, body.extensionPageBlock, body.setListBlock,
        body.controlFunctions, body.buttonUsedBy, body.runStatements, bListItem ? 1 : 0, body.selectSetName,
        body.selectNameId, body.selectRule, body.createSetName, body.scrollMark, body.transferTargets,
        body.messagePages, body.formId == m_nSubmitItemId ? 1 : 0, &body.includeLines, CString(), &function);
    body.HoldItemFunction(function, bListItem, ObjectNameOf(object), ObjectIdOf(object), ObjectClassNameOf(object));
}
