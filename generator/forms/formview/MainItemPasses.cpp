// The reset order of a form view's items, the main item passes with their per-item steps, and
// the members of the form's tables that have no item of their own.

#include "generator/forms/formview/FormViewBody.h"
#include "generator/MatterRecords.h"
#include "generator/PatternText.h"
#include "generator/ItemDataFormat.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/TextConversions.h"
#include "model/GenMatterRecord.h"
#include "generator/ObjectRecords.h"
#include "generator/forms/FormTexts.h"
#include "generator/GenerationReport.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>

namespace {

// Kinds that list values or take one: the kinds the constant rows are written for.
BOOL IsListOrEditKind(const CString& kind)
{
    return kind.Left(8) == "ComboBox" || kind.Left(7) == "ListBox" || kind.Left(10) == "Grid Table" ||
           kind.Left(7) == "EditBox";
}

// The item's variable: its object's programming name, "_" and the object id.
CString MainItemPassesVariableOf(const CGenMatterRecord& object)
{
    return ObjectNameOf(object) + "_" + IntToText((int)ObjectIdOf(object));
}

// Fields 1 to 4 of an item's value row.
CString ValueRowHead(const CGenMatterRecord& item, const CGenMatterRecord& object, const CGenMatterRecord* link)
{
    const CString setField = link && FormItemOwnedByTable(item) ? "C" + MemberLinkContainerNameOf(*link) + "Set;  " : CString(" ;  ");
    return setField + ObjectNameOf(object) + ";  " + IntToText((int)ObjectIdOf(object)) + ";  " + FormItemKindOf(item) + ";  ";
}

// The values of a constant list. A value ends at the first ";" unless a line feed comes before
// it; then it ends at the line feed, so that a first line holding semicolons is one value.
std::vector<CString> SplitConstantValues(CString rest)
{
    std::vector<CString> values;
    while (!rest.IsEmpty()) {
        const int semicolon = rest.Find(';');
        const int lineFeed = rest.Find('\n');
        if (semicolon < 0 && lineFeed < 0) {
            values.push_back(rest);
            break;
        }
        const int cut = semicolon >= 0 && (lineFeed < 0 || semicolon > lineFeed) ? semicolon : lineFeed;
        values.push_back(rest.Left(cut));
        rest = rest.Mid(cut + 1);
    }
    return values;
}

// One ItsNames row of a constant value.
CString ConstantValueRow(const CString& objectIdText, const CString& value)
{
    const ConstantListEntry entry = ParseConstantListEntry(value);
    return objectIdText + ";  " + EscapeRowSemicolons(StripQuotes(entry.text)) + ";  " + entry.rangeStart + ";  " +
           entry.rangeEnd + ";" + (entry.isDefault ? "1" : "0") + ";\r\n";
}

} // namespace

void CCodeGenerator::OrderFormViewResets(FormViewBody& body)
{
    body.resetEntries.clear();
    ReadFormResetEntries(body.formId, body.resetEntries);
    OrderFormResetEntries(body.formId, FALSE, body.resetEntries);
}

void CCodeGenerator::RunFormViewMainItemPasses(FormViewBody& body)
{
    body.deleteTargets = FormDeleteTargetList(body.formId);
    const BOOL walked = WalkFormItemsInResetOrder(body.formId, body.resetEntries, [&](CGenMatterRecord& item) {
        WriteFormViewItem(body, item, FormItemTargetFormOf(item) > -1 && IsValueItemKind(FormItemKindOf(item)));
    });
    if (!walked)
        return;
    ExpandPendingItemFunctions(body);
    body.radioGroups += "\r\n";
}

void CCodeGenerator::WriteFormViewItem(FormViewBody& body, CGenMatterRecord& item, BOOL bDialogFlag)
{
    const CString kind = FormItemKindOf(item);
    const BOOL radio = kind == "Radio Button";
    const BOOL button = kind.Left(6) == "Button";
    const CString picture = radio ? ReadFormViewRadioPicture(body.formId, FormItemIdOf(item)) : CString();
    if (button)
        AddFormButtonClassRow(item, body.buttonClassNames);
    // The number format of a box with fixed decimals names the generated program's format macro,
    // which no reset value can call: the box's exchange shows the decimals, and whatever the
    // format wraps stays the reset value.
    const int decimals = TakeDecimalFormat(item);
    if (!FormItemResetExpressionOf(item).IsEmpty())
        AddFormViewResetRows(body, item);
    if (const CGenMatterRecord* own = FindObjectRecord(FormItemIdOf(item)))
        body.AddFieldDecimals(ObjectNameOf(*own), ObjectIdOf(*own), decimals);

    const BOOL defined = !button && kind != "GroupBox" && kind.Left(5) != "Label" && kind.Left(7) != "Picture";
    CString radioGroupName;
    // Only a radio button looks at the records after its object; the others take their object.
    CRecordView objects;
    if (radio)
        objects = RecordsOf(m_pObjectList);
    else if (CGenMatterRecord* own = FindObjectRecord(FormItemIdOf(item)))
        objects = CRecordView(std::make_shared<const CRecordView::Records>(1, own));
    for (CGenMatterRecord* object : objects) {
        if (radio) {
            if (ObjectIdOf(*object) == FormItemIdOf(item))
                radioGroupName = MainItemPassesVariableOf(*object);
            if (!radioGroupName.IsEmpty())
                body.radioGroups += picture + "; " + radioGroupName + ";\r\n";
        }
        if (ObjectIdOf(*object) != FormItemIdOf(item))
            continue;
        if (defined) {
            if (kind.Left(8) == "ComboBox" && FormItemOwnerTypeOf(item) == kFormItemDatabaseComboOwner) {
                AddFormViewDatabaseComboRows(body, item, *object);
            } else if (AddFormViewItemDeclarations(body, item, *object, TRUE)) {
                AddFormViewListSources(body, item, *object);
                AddFormViewItemValueRows(body, item, *object);
            }
            if (bDialogFlag)
                RunFormViewButtonStep(body, item);
            return;
        }
        if (button || bDialogFlag) {
            RunFormViewButtonStep(body, item);
            return;
        }
    }
}

CString CCodeGenerator::ReadFormViewRadioPicture(long formId, long itemId)
{
    CString picture;
    CFormSubMatterSet row(theModelDatabase.m_pDatabase);
    row.m_strFilter = "FormingMatter_ID = " + IntToText((int)formId) + " AND SubMatter_ID = " + IntToText((int)itemId);
    row.Open();
    if (!row.IsBOF())
        picture = row.m_Form_Picture;
    row.Close();
    // The group number after the last ":" must be a number; the conversion asks the user when not.
    const int colon = picture.ReverseFind(':');
    CString number = colon >= 0 ? picture.Mid(colon + 1) : picture;
    number.Trim();
    if (!number.IsEmpty())
        TextToLong(number);
    return picture;
}

void CCodeGenerator::AddFormViewResetRows(FormViewBody& body, const CGenMatterRecord& item)
{
    FormResetRows rows{body.resetAssignments, body.takeValues,     body.resetCalculations, body.resetItemNames,
                       body.resetItems,       body.functionCounter, body.listCounter};
    const CGenerationPlace place(body.formId, FormItemIdOf(item));
    CString calculation;
    AddFormResetValueRows(item, body.controlId, body.formId, body.runTargets, rows, calculation);
    AddFormResetNoListVarRow(item, calculation, body.resetNoListVar);
}

BOOL CCodeGenerator::AddFormViewItemDeclarations(FormViewBody& body, const CGenMatterRecord& item,
                                                 const CGenMatterRecord& object, BOOL bDeclared)
{
    body.itemLink = nullptr;
    body.itemDataType = nullptr;
    body.buttonAttribute.Empty();
    body.buttonAttribute1.Empty();
    body.listItem = FALSE;
    const CGenMatterRecord* type = FindItemDataType(object);
    if (!type)
        return FALSE;
    AppendTexts(body.itemDeclarations, {DataTypeClassNameOf(*type), ";  ", MainItemPassesVariableOf(object), ";\r\n"});
    if (bDeclared)
        body.declaredItemIds.push_back(ObjectIdOf(object));
    const CGenMatterRecord* link = FindMemberLinkOf(ObjectIdOf(object));
    AppendTexts(body.matterShowNameId,
                {ObjectNameOf(object), ";  ", IntToText((int)ObjectIdOf(object)), ";  ", ObjectFormShowNameOf(object), ";\r\n"});
    body.itemValueDefinitions += ValueRowHead(item, object, link);
    body.itemLink = link;
    body.itemDataType = type;
    const CString& kind = FormItemKindOf(item);
    body.listItem = kind.Left(8) == "ComboBox" ||
                    (!FormItemOwnedByTable(item) && (kind.Left(7) == "ListBox" || kind.Left(10) == "Grid Table"));
    return TRUE;
}

void CCodeGenerator::AddFormViewDatabaseComboRows(FormViewBody& body, const CGenMatterRecord& item,
                                                  const CGenMatterRecord& object)
{
    // The combo box is declared as any item, but is no declared item: its table's members get
    // their rows after the passes, this one too.
    if (!AddFormViewItemDeclarations(body, item, object, FALSE))
        return;
    AddFormViewListSources(body, item, object);
    AddFormViewItemValueRows(body, item, object);
}

CString CCodeGenerator::FormViewValueRowTail(const CGenMatterRecord& item, const CGenMatterRecord& object,
                                             const CGenMatterRecord& dataType, const CGenMatterRecord* link)
{
    CString tail;
    AppendTexts(tail, {FormControlClassOf(FormItemKindOf(item)), "; ", FormItemOwnerTypeOf(item), ";  ", DataTypeClassNameOf(dataType), ";  ",
                       DataTypeNameOf(dataType), ";  ", DataTypeInitialValueOf(dataType), ";", link ? MemberLinkClassNameOf(*link) : CString(),
                       ";  ", link ? MemberLinkInstanceNameOf(*link) : CString(), ";  "});
    const CString shownName = ShownNameRowField(ObjectFormShowNameOf(object));
    const long equalTo = FormItemEqualToOf(item);
    if (equalTo <= -1) {
        AppendTexts(tail, {";\r\n  ;", shownName});
        return tail;
    }
    // An Equal-To id that names no object still closes its row, with an empty name.
    const CGenMatterRecord* equal = FindObjectRecord(equalTo);
    AppendTexts(tail, {IntToText((int)equalTo), "; ", equal ? ObjectNameOf(*equal) : CString(), ";", shownName});
    return tail;
}

void CCodeGenerator::AddFormControlFunctionRow(long formId, const CString& identifier, const CString& classBase,
                                               const CGenMatterRecord& item, const CGenMatterRecord& object,
                                               const CGenMatterRecord* link, CString& editBoxRows,
                                               CString& nonEditBoxRows)
{
    const CString& kind = FormItemKindOf(item);
    const CString objectId = IntToText((int)ObjectIdOf(object));
    const CString& objectClass = ObjectClassNameOf(object);
    static const char* const kClasses[] = {"CString", "long",     "int",          "double",
                                           "short",   "BOOL",     "bool",         "char",
                                           "CTime",   "unsigned long", "unsigned int", "CTreeCtrl"};
    if (std::none_of(std::begin(kClasses), std::end(kClasses),
                     [&](const char* name) { return objectClass == name; }))
        TellUser("Error ! this data (ID = " + objectId + ") on ths form \n" + "(ID= " +
                          IntToText((int)FormItemFormOf(item)) + ") has a not proper data class '" + objectClass + "'.\n" +
                          "Please chech it, other wise this designed model can not be translated to be a software.",
                      MB_OK);

    const long flags = FormItemFlagsOf(item);
    const BOOL changeable = (flags & 0x2) != 0;
    const BOOL shownAndEnabled = FormItemHidingConditionOf(item) != "TRUE" && FormItemDisableConditionOf(item) != "TRUE";
    CString listVariable;
    if ((kind.Left(8) == "ComboBox" || kind.Left(7) == "ListBox") && (flags & 0x100)) {
        listVariable = MainItemPassesVariableOf(object);
    } else if (kind.Left(10) == "Grid Table" && link) {
        for (CGenMatterRecord* other : RecordsOf(m_pFormItemList))
            if (FormItemFormOf(*other) == formId && FormItemContainerOf(*other) == MemberLinkContainerIdOf(*link) && (FormItemFlagsOf(*other) & 0x100)) {
                listVariable = FormItemNameOf(*other) + "_" + IntToText((int)FormItemIdOf(*other));
                break;
            }
    }
    CString& rows = kind.Left(8) == "ComboBox" || kind.Left(7) == "ListBox" || kind.Left(10) == "Grid Table" ? nonEditBoxRows : editBoxRows;
    AppendTexts(rows, {identifier, "; ", classBase, "; ",
                       link && FormItemOwnedByTable(item) ? "C" + MemberLinkContainerNameOf(*link) + "Set" : CString(" "), "; ",
                       link ? MemberLinkInstanceNameOf(*link) : CString(), "; ", ObjectNameOf(object), "; ", objectId, "; ",
                       FormControlClassOf(kind), "; ", ObjectDataTypeOf(object), "; ", objectClass, "; ", kind, "; ",
                       changeable ? "1" : "0", "; ", shownAndEnabled && changeable && IsValueItemKind(kind) ? "1" : "0", "; ",
                       listVariable, "; \r\n"});
}

void CCodeGenerator::AddFormViewConstantRows(FormViewBody& body, const CGenMatterRecord& item,
                                             const CGenMatterRecord& object, const CString& buttonAttribute)
{
    const CString& kind = FormItemKindOf(item);
    const CString objectId = IntToText((int)ObjectIdOf(object));
    if ((FormItemFlagsOf(item) & 0x200) && IsListOrEditKind(kind)) {
        AddFormNameListRows(item, object, body.constants, body.constantNames);
        return;
    }
    if (kind == "ComboBox_Filled_Process" || kind == "ListBox_Filled_Process" || kind == "Grid Table_Filled_Process" ||
        buttonAttribute.IsEmpty())
        return;
    const BOOL table = FormItemOwnedByTable(item);
    const BOOL tableKey = table && FormItemEqualToOf(item) == FormItemIdOf(item) &&
                          (kind.Left(8) == "ComboBox" || kind.Left(7) == "EditBox");
    if (!tableKey && (table || !IsListOrEditKind(kind)))
        return;
    body.constants += CString(table ? "1; " : "0; ") + ObjectNameOf(object) + "; " + objectId + "; " + kind + ";\r\n";
    for (const CString& value : SplitConstantValues(buttonAttribute))
        body.constantNames += ConstantValueRow(objectId, value);
}

void CCodeGenerator::AddFormNameListRows(const CGenMatterRecord& item, const CGenMatterRecord& object,
                                        CString& constants, CString& constantNames)
{
    const CString objectId = IntToText((int)ObjectIdOf(object));
    constants += "0; " + ObjectNameOf(object) + ";  " + objectId + "; " + FormItemKindOf(item) + ";\r\n";
    // The names of the model's forms, each form once, in the order their items first come.
    std::vector<long> forms;
    for (CGenMatterRecord* other : RecordsOf(m_pFormItemList)) {
        if (std::find(forms.begin(), forms.end(), FormItemFormOf(*other)) != forms.end())
            continue;
        const CGenMatterRecord* form = FindObjectRecord(FormItemFormOf(*other));
        if (!form)
            continue;
        forms.push_back(FormItemFormOf(*other));
        constantNames += objectId + ";  " + StripQuotes(ObjectShowNameOf(*form) + ":" + IntToText((int)FormItemFormOf(*other))) +
                         ";  ;  ;  0;\r\n";
    }
}

void CCodeGenerator::AddFormViewListSources(FormViewBody& body, const CGenMatterRecord& item,
                                            const CGenMatterRecord& object)
{
    const CString& kind = FormItemKindOf(item);
    CString listMode;
    if (body.listItem) {
        CFormSubMatterSet row(theModelDatabase.m_pDatabase);
        row.m_strFilter = "FormingMatter_ID = " + IntToText((int)FormItemFormOf(item)) +
                          " AND SubMatter_ID = " + IntToText((int)FormItemIdOf(item));
        row.Open();
        if (!row.IsEOF()) {
            listMode = row.m_Item_Type;
            body.buttonAttribute = row.m_Button_Attribute;
            body.buttonAttribute.TrimRight();
            body.buttonAttribute1 = row.m_Button_Attribute1;
            body.buttonAttribute1.TrimRight();
        }
        row.Close();
    }
    // A list filled by a process or by forms: the processes its constants name reach the
    // application's texts.
    if (IsStoredListMode(listMode))
        CollectProcessReferences(body.buttonAttribute, &m_strAppFileFunctionDefinition_Process,
                                 m_pProcessPlacementList, m_pObjectList, &m_strIncludeAddInAppFile);

    // The table column the list shows: "label:column id" in the second attribute.
    const CString& source = body.buttonAttribute1;
    CString tableName, tableIdText, columnName, columnIdText;
    if (body.buttonAttribute.IsEmpty() && source.Find(':') >= 0) {
        columnIdText = source.Mid(source.Find(':') + 1);
        columnIdText.TrimLeft();
    }
    if (IsNumberText(columnIdText)) {
        const long columnId = TextToLong(columnIdText);
        for (CGenMatterRecord* member : RecordsOf(m_pMemberList))
            if (MemberLinkMemberIdOf(*member) == columnId) {
                columnName = MemberLinkMemberNameOf(*member);
                if (MemberLinkContainerIsTable(*member) == 1) {
                    tableIdText = IntToText((int)MemberLinkContainerIdOf(*member));
                    tableName = MemberLinkContainerNameOf(*member);
                }
            }
    }
    const BOOL equalToItself = FormItemEqualToOf(item) == FormItemIdOf(item) && (kind.Left(8) == "ComboBox" || kind.Left(7) == "EditBox");
    const BOOL listOutsideTable = !FormItemOwnedByTable(item) && IsValueItemKind(kind);
    if (body.buttonAttribute.IsEmpty() && !tableName.IsEmpty() && (equalToItself || listOutsideTable)) {
        body.databaseData += "C" + tableName + "Set; " + tableIdText + "; " + columnName + "; " + columnIdText + "; " +
                             ObjectNameOf(object) + "; " + IntToText((int)ObjectIdOf(object)) + "; " + kind + ";\r\n";
        AddIncludeLine(body.includeLines, "#include \"" + tableName + "Set.h\"");
    }

    AddFormViewConstantRows(body, item, object, body.buttonAttribute);
}

void CCodeGenerator::AddFormViewItemValueRows(FormViewBody& body, const CGenMatterRecord& item,
                                              const CGenMatterRecord& object)
{
    if (!body.itemDataType)
        return;
    body.itemValueDefinitions += FormViewValueRowTail(item, object, *body.itemDataType, body.itemLink);
    body.dataMapControls += ObjectDataTypeOf(object) + "; " + FormItemKindOf(item) + "; " + MainItemPassesVariableOf(object) + ";\r\n";
    AddFormControlFunctionRow(body.formId, body.identifier, body.classBase, item, object, body.itemLink,
                              body.editBoxFunctions, body.nonEditBoxFunctions);
}

void CCodeGenerator::RunFormViewButtonStep(FormViewBody& body, CGenMatterRecord& item)
{
    const CGenMatterRecord* object = FindObjectRecord(FormItemIdOf(item));
    if (!object)
        return;
    FormItemTarget target;
    ResolveFormItemTarget(body.formId, body.tableIds, body.tableNames, item, body.includeLines, target);
    AddFormSelectRuleRow(item, body.selectSetName, body.selectNameId, body.selectRule, body.selectRules);
    if (target.hasReturnList)
        body.targetReturnList = target.returnList;
    if (!FormItemRunTextOf(item).IsEmpty()) {
        AddFormRunStatementRows(item, body.includeLines, body.runStatements);
        if (m_bRunStopped)
            return;
    }

    FormReturnedValueInputs in;
    in.formId = body.formId;
    in.classBase = body.classBase;
    in.ownReturnList = body.refreshedReturnVariables;
    in.targetReturnList = body.targetReturnList;
    in.targetClass = target.targetClass;
    in.tableIds = body.tableIds;
    in.tableNames = body.tableNames;
    FormReturnedValueRows rows;
    AddFormReturnedValueRows(item, in, rows);
    AddFormViewItemFunction(body, item, *object, target, rows);
}

void CCodeGenerator::AddFormViewItemFunction(FormViewBody& body, const CGenMatterRecord& item,
                                             const CGenMatterRecord& object, const FormItemTarget& target,
                                             const FormReturnedValueRows& rows)
{
    // The form's base name is its view class base without the "V" of "View".
    const int lastV = body.classBase.ReverseFind('V');
    const CString baseName = lastV >= 0 ? body.classBase.Left(lastV) : body.classBase;
    const BOOL dialogFlag = FormItemTargetFormOf(item) > -1 && IsValueItemKind(FormItemKindOf(item));
    PendingItemFunction function;
    SetWebButtonPageFile(FormItemKindOf(item), FormItemTargetFormOf(item));
    BuildFormViewClassParameters(body.formId, baseName, body.classBase, ObjectIdOf(object), FormItemGroupOf(item),
                                 ObjectNameOf(object), FormItemKindOf(item), FormTargetKind(FormItemFlagsOf(item)), target.targetClass,
                                 target.showName, target.setClass, CString(), target.checkText, body.deleteTargets,
                                 rows.acceptClassRows, rows.acceptRows, rows.passClassRows, rows.passRows,
                                 FormItemRuleOf(item), nullptr, body.controlId, m_strOnCommandBlock,
                                 m_strOnCommand222Block, m_strOnCommandGridBlock, m_strGridTableBlock,
                                 body.keyControlBlock, body.autoKeyBlock, body.filterBlock, body.extensionPageBlock,
                                 body.controlFunctions, body.buttonUsedBy, body.runStatements, dialogFlag ? 1 : 0,
                                 body.selectSetName, body.selectNameId, body.selectRule, CString(),
                                 body.editWindowMark, &body.loadSaveBlocks, CString(), &function);
    body.HoldItemFunction(function, dialogFlag, ObjectNameOf(object), ObjectIdOf(object), ObjectClassNameOf(object));
}

void CCodeGenerator::AddFormViewTableMembersWithoutItems(FormViewBody& body)
{
    AddFormTableMembersWithoutItems(body.tableIds, body.declaredItemIds, body.matterShowNameId,
                                    body.nonItemDeclarations, body.nonItemValueDefinitions);
}
