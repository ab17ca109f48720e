// The data rows of a dialog form's item: the member declaration, the show name, the value
// definition with the list filling rows in its middle, the data map and the control function row;
// and the rows that fill a list with constants, the model's forms or one field of a table.

#include "generator/forms/dialog/DialogFormBody.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "common/DataTypeKinds.h"
#include "model/GenMatterRecord.h"
#include "generator/ObjectRecords.h"
#include "generator/forms/FormTexts.h"
#include "generator/GenerationReport.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <iterator>

namespace {

CString DialogDataRowsVariableOf(const CGenMatterRecord& object)
{
    return ObjectNameOf(object) + "_" + IntToText((int)ObjectIdOf(object));
}

// The entries of a constant list, cut at each ";". A ";" with a backslash before it belongs to
// its entry, as ";" alone. An empty rest after the last ";" is no entry.
std::vector<CString> SplitConstantEntries(const CString& text)
{
    std::vector<CString> entries;
    CString entry;
    bool pending = false;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i];
        if (c == '\\' && i + 1 < text.GetLength() && text[i + 1] == ';') {
            entry += ';';
            ++i;
            pending = true;
        } else if (c == ';') {
            entries.push_back(entry);
            entry.Empty();
            pending = false;
        } else {
            entry += c;
            pending = true;
        }
    }
    if (pending)
        entries.push_back(entry);
    return entries;
}

// One ItsNames row of a constant entry: a trailing "*" marks the default ("\*" is a plain star),
// and "<digits>..<integer>" gives a range.
CString ConstantEntryRow(const CString& objectIdText, CString entry)
{
    CString mark = "0";
    entry.TrimRight();
    if (entry.GetLength() >= 2 && entry.Right(2) == "\\*") {
        entry = entry.Left(entry.GetLength() - 2) + "*";
    } else if (entry.Right(1) == "*") {
        entry = entry.Left(entry.GetLength() - 1);
        mark = '1';
    }
    int k = 0;
    while (k < entry.GetLength() && entry[k] == ' ')
        ++k;
    const int digits = k;
    while (k < entry.GetLength() && entry[k] >= '0' && entry[k] <= '9')
        ++k;
    CString rest = entry.Mid(k);
    rest.TrimLeft();
    CString start, end;
    if (rest.GetLength() > 2 && rest.Left(2) == "..") {
        CString last = rest.Mid(2);
        last.Trim();
        if (IsIntegerText(last)) {
            start = entry.Mid(digits, k - digits);
            end = last;
        }
    }
    // A ";" of the entry is escaped so that it ends no field of the row.
    return objectIdText + ";  " + EscapeRowSemicolons(StripQuotes(entry)) + ";  " + start + ";  " + end + ";  " +
           mark + ";\r\n";
}

const char* const kAcceptedDataClasses[] = {"CString", "long", "int",           "double",       "short",
                                             "BOOL",    "bool", "char",          "CTime",        "unsigned long",
                                             "unsigned int", "CTreeCtrl"};

} // namespace

const CGenMatterRecord* CCodeGenerator::FindDialogItemDataType(const CGenMatterRecord& object)
{
    // As for a form view, a model without any data type definition has nothing to check against:
    // its items are passed over without a word.
    const CRecordView types = RecordsOf(m_pDataTypeList);
    if (types.empty())
        return nullptr;
    for (CGenMatterRecord* type : types)
        if (DataTypeNameOf(*type) == ObjectDataTypeOf(object))
            return type;
    const CString message = "Error! The datatype: '" + ObjectDataTypeOf(object) +
                            "' did not existed in database table 'CUserDataTypeDefinitionSet'";
    TellUser(message, MB_OK);
    theApp.WriteLog(message);
    return nullptr;
}

void CCodeGenerator::AddDialogDataItemRows(DialogFormBody& body, const CGenMatterRecord& item,
                                           const CGenMatterRecord& object)
{
    const CGenMatterRecord* type = FindDialogItemDataType(object);
    if (!type)
        return;
    const CString& kind = FormItemKindOf(item);
    const CString objectId = IntToText((int)ObjectIdOf(object));
    const CGenMatterRecord* link = FindMemberLinkOf(ObjectIdOf(object));
    const CString ownerName = link ? MemberLinkContainerNameOf(*link) : CString();
    const CString ownerClass = link ? MemberLinkClassNameOf(*link) : CString();
    const CString ownerObject = link ? MemberLinkInstanceNameOf(*link) : CString();
    const CString controlClass = FormControlClassOf(kind) + "; ";

    body.itemDeclarations += DataTypeClassNameOf(*type) + ";  " + DialogDataRowsVariableOf(object) + ";\r\n";
    body.declaredItemIds.push_back(ObjectIdOf(object));
    body.matterShowNameId += ObjectNameOf(object) + ";  " + objectId + ";  " + ObjectFormShowNameOf(object) + ";\r\n";

    // The value row, with the list filling rows between its fourth and fifth fields. The object
    // is a table field when its owner is a database table.
    const BOOL tableField = link && MemberLinkContainerIsTable(*link) == 1;
    body.itemValueDefinitions += (tableField ? "C" + ownerName + "Set;  " : CString(" ;  ")) + ObjectNameOf(object) +
                                 ";  " + objectId + ";  " + kind + ";  ";
    AddDialogListFillingRows(body, item, object);
    body.itemValueDefinitions += controlClass + FormItemOwnerTypeOf(item) + ";  " + DataTypeClassNameOf(*type) + ";  " +
                                 DataTypeNameOf(*type) + ";  " + DataTypeInitialValueOf(*type) + ";" + ownerClass + ";  " + ownerObject +
                                 "; ";
    const long equalTo = FormItemEqualToOf(item);
    if (equalTo > -1) {
        const CGenMatterRecord* equal = FindObjectRecord(equalTo);
        body.itemValueDefinitions += IntToText((int)equalTo) + ";\r\n" + (equal ? ObjectNameOf(*equal) : CString()) + ";";
    } else {
        body.itemValueDefinitions += ";\r\n  ;";
    }
    body.itemValueDefinitions += ShownNameRowField(ObjectFormShowNameOf(object));

    body.dataMapControls += ObjectDataTypeOf(object) + "; " + kind + "; " + DialogDataRowsVariableOf(object) + ";\r\n";

    const CString& dataClass = ObjectClassNameOf(object);
    if (std::none_of(std::begin(kAcceptedDataClasses), std::end(kAcceptedDataClasses),
                     [&](const char* name) { return dataClass == name; }))
        TellUser("Error ! this data (ID = " + objectId + ") on ths form \n" + "(ID= " +
                          IntToText((int)body.formId) + ") has a not proper data class '" + dataClass + "'.\n" +
                          "Please chech it, other wise this designed model can not be translated to be a software.",
                      MB_OK);
    const long flags = FormItemFlagsOf(item);
    const BOOL changeable = (flags & 0x2) != 0;
    const BOOL shownAndEnabled = FormItemHidingConditionOf(item) != "TRUE" && FormItemDisableConditionOf(item) != "TRUE";
    CString executionTarget;
    if ((kind.Left(8) == "ComboBox" || kind.Left(7) == "ListBox") && (flags & 0x100)) {
        executionTarget = DialogDataRowsVariableOf(object);
    } else if (kind.Left(10) == "Grid Table" && link) {
        for (CGenMatterRecord* other : RecordsOf(m_pFormItemList))
            if (FormItemFormOf(*other) == body.formId && FormItemContainerOf(*other) == MemberLinkContainerIdOf(*link) && (FormItemFlagsOf(*other) & 0x100)) {
                executionTarget = FormItemNameOf(*other) + "_" + IntToText((int)FormItemIdOf(*other));
                break;
            }
    }
    const CString row = body.identifier + "; " + body.classBase + "; " +
                        (FormItemOwnedByTable(item) ? "C" + ownerName + "Set" : CString(" ")) + "; " + ownerObject + "; " +
                        ObjectNameOf(object) + "; " + objectId + "; " + controlClass + ObjectDataTypeOf(object) + "; " +
                        dataClass + "; " + kind + "; " + (changeable ? "1" : "0") + "; " +
                        (shownAndEnabled && changeable && IsValueItemKind(kind) ? "1" : "0") + "; " +
                        executionTarget + "; \r\n";
    if (IsListItemKind(kind))
        body.nonEditBoxFunctions += row;
    else
        body.editBoxFunctions += row;
}

void CCodeGenerator::AddDialogListFillingRows(DialogFormBody& body, const CGenMatterRecord& item,
                                              const CGenMatterRecord& object)
{
    const CString& kind = FormItemKindOf(item);
    const BOOL table = FormItemOwnedByTable(item);
    const BOOL listOrEdit = IsListItemKind(kind) || kind.Left(7) == "EditBox";
    const CString objectId = IntToText((int)ObjectIdOf(object));

    // 1. The list settings of the item's row.
    CString listMode, constants, reference;
    if (kind.Left(8) == "ComboBox" || (listOrEdit && !table)) {
        CFormSubMatterSet row(theModelDatabase.m_pDatabase);
        row.m_strFilter =
            "FormingMatter_ID = " + IntToText((int)body.formId) + " AND SubMatter_ID = " + objectId;
        row.Open();
        if (!row.IsEOF()) {
            listMode = row.m_Item_Type;
            constants = row.m_Button_Attribute;
            constants.TrimRight();
            reference = row.m_Button_Attribute1;
            reference.TrimRight();
        }
        row.Close();
    }

    // 2. A list filled by a process or by the forms: the processes its constants name reach the
    // application's texts.
    static const char* const kProcessListModes[] = {
        "ListBox_Filled_Form",    "ListBox_Filled_Process",    "ListBox_Execution_FF",    "ListBox_Execution_FP",
        "ComboBox_Filled_Form",   "ComboBox_Filled_Process",   "ComboBox_Execution_FF",   "ComboBox_Execution_FP",
        "Grid Table_Filled_Form", "Grid Table_Filled_Process", "Grid Table_Execution_FF", "Grid Table_Execution_FP"};
    if (std::any_of(std::begin(kProcessListModes), std::end(kProcessListModes),
                    [&](const char* mode) { return listMode == mode; }))
        CollectProcessReferences(constants, &m_strAppFileFunctionDefinition_Process, m_pProcessPlacementList,
                                 m_pObjectList, &m_strIncludeAddInAppFile);

    // 3. The table field that fills the list: "text:field id" in the reference.
    CString referenceId, fieldName, tableName, tableIdText;
    if (constants.IsEmpty() && reference.Find(':') >= 0) {
        referenceId = reference.Mid(reference.Find(':') + 1);
        referenceId.TrimLeft();
        if (IsNumberText(referenceId)) {
            if (const CGenMatterRecord* link = FindMemberLinkOf(TextToLong(referenceId))) {
                fieldName = MemberLinkMemberNameOf(*link);
                if (MemberLinkContainerIsTable(*link) == 1) {
                    tableName = MemberLinkContainerNameOf(*link);
                    tableIdText = IntToText((int)MemberLinkContainerIdOf(*link));
                }
            }
        }
    }

    // 4. The database field rows, with the table's record-set header once.
    const BOOL keyOfItself =
        FormItemEqualToOf(item) == ObjectIdOf(object) && (kind.Left(8) == "ComboBox" || kind.Left(7) == "EditBox");
    if (constants.IsEmpty() && !tableName.IsEmpty() && (keyOfItself || (!table && listOrEdit))) {
        body.databaseData += "C" + tableName + "Set; " + tableIdText + "; " + fieldName + "; " + referenceId + "; " +
                             ObjectNameOf(object) + "; " + objectId + "; " + kind + ";\r\n";
        AddIncludeLine(body.includeLines, "#include \"" + tableName + "Set.h\"");
    }

    // 5. A list of the model's forms, each form once in the order of its first item.
    if ((FormItemFlagsOf(item) & 0x200) && listOrEdit) {
        body.constants += "0; " + ObjectNameOf(object) + ";  " + objectId + "; " + kind + ";\r\n";
        std::vector<long> seen;
        for (CGenMatterRecord* other : RecordsOf(m_pFormItemList)) {
            const long formId = FormItemFormOf(*other);
            if (std::find(seen.begin(), seen.end(), formId) != seen.end())
                continue;
            const CGenMatterRecord* form = FindObjectRecord(formId);
            if (!form)
                continue;
            seen.push_back(formId);
            body.constantNames += objectId + ";  " + StripQuotes(ObjectShowNameOf(*form) + ":" + IntToText((int)formId)) +
                                  ";  ;  ;  0;\r\n";
        }
        return;
    }

    // 6. A list of constants.
    if (kind == "ComboBox_Filled_Process" || kind == "ListBox_Filled_Process" || kind == "Grid Table_Filled_Process" ||
        constants.IsEmpty())
        return;
    const BOOL tableKey = table && keyOfItself;
    if (!tableKey && (table || !listOrEdit))
        return;
    body.constants += CString(tableKey ? "1; " : "0; ") + ObjectNameOf(object) + ";  " + objectId + "; " + kind + ";\r\n";
    for (const CString& entry : SplitConstantEntries(constants))
        body.constantNames += ConstantEntryRow(objectId, entry);
}
