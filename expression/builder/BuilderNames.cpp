// The Program Builder's names: the variables, parameters and named elements that stand for
// "<<identifier>>", the values of a constant class, the type of a name for Send, and the
// Variable, Defined, Constant, Include File and Net Host buttons.

#include "expression/builder/ProgramBuilderDlg.h"

#include "dialogs/DefinedNameDlgs.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "model/ModelRows.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/ListBox.h"
#include "resource.h"
#include "workflow/VariableLists.h"

#include <algorithm>

namespace {

// Splits at each separator; the remaining text being empty ends the split.
std::vector<CString> SplitElements(CString text, const CString& separator)
{
    std::vector<CString> elements;
    while (!text.IsEmpty()) {
        const int at = text.Find(separator);
        if (at < 0) {
            elements.push_back(text);
            break;
        }
        elements.push_back(text.Left(at));
        text = text.Mid(at + separator.GetLength());
    }
    return elements;
}

// A named element "(type) name": its type and its name; without ")" it is its own name.
void SplitNamedElement(const CString& element, CString& type, CString& name)
{
    const int close = element.Find(')');
    if (close < 0) {
        type.Empty();
        name = element;
        name.Trim();
        return;
    }
    type = element.Left(close);
    type.Trim();
    if (type.Left(1) == "(")
        type = type.Mid(1);
    type.Trim();
    name = element.Mid(close + 1);
    name.Trim();
}

// The parameter types of "(type, type)".
std::vector<CString> ParameterTypes(CString text)
{
    text.Trim();
    if (text.Right(1) == ")")
        text = text.Left(text.GetLength() - 1);
    if (text.Left(1) == "(")
        text = text.Mid(1);
    text.Trim();
    std::vector<CString> types = SplitElements(text, ",");
    for (CString& type : types)
        type.Trim();
    return types;
}

} // namespace

CString CProgramBuilderDlg::VariableFilter(long nProcessId) const
{
    CString filter;
    filter.Format("Is_Defined_Constant = 0 AND (Is_Local_Variable <> 0 AND Process_ID = %ld OR Is_Local_Variable = 0)",
                  nProcessId);
    return filter;
}

CString CProgramBuilderDlg::ParameterSuffix() const
{
    CString suffix = "_Var";
    ReadFirstModelValue("List_Name = 'Process Parameter Name'", &CSystemDefinedNameSet::m_Item_Name, suffix);
    return suffix;
}

// The marker of an object whose user data type names no class: the class is then the row's
// own class name, a colon and the object's id.
static const char* const kOwnClassMark = "\x01";

CString CProgramBuilderDlg::VariableClass(long nClassObjectId, const CString& className, std::map<long, CString>& cache)
{
    if (nClassObjectId <= 0)
        return className;
    if (cache.find(nClassObjectId) == cache.end())
        FillClassCache({nClassObjectId}, cache);
    const CString& found = cache[nClassObjectId];
    if (found != kOwnClassMark)
        return found;
    CString result;
    result.Format("%s:%ld", (LPCTSTR)className, nClassObjectId);
    return result;
}

void CProgramBuilderDlg::FillClassCache(const std::vector<long>& objectIds, std::map<long, CString>& cache)
{
    // The objects' data types in one read, and the user data types' classes in one more.
    std::vector<long> missing;
    for (long id : objectIds)
        if (id > 0 && cache.find(id) == cache.end() &&
            std::find(missing.begin(), missing.end(), id) == missing.end())
            missing.push_back(id);
    if (missing.empty())
        return;
    std::map<long, CString> dataTypes;
    for (size_t first = 0; first < missing.size(); first += 500) {
        CString filter = "Matter_ID IN (";
        for (size_t i = first; i < missing.size() && i < first + 500; ++i) {
            CString id;
            id.Format(i == first ? "%ld" : ",%ld", missing[i]);
            filter += id;
        }
        filter += ")";
        ForEachModelRow<CMatterSet>(filter, [&](CMatterSet& set) {
            if (dataTypes.find(set.m_Matter_ID) == dataTypes.end())
                dataTypes[set.m_Matter_ID] = set.m_Data_Type;
            return true;
        });
    }
    std::map<CString, CString> userClasses;
    ForEachModelRow<CUserDataTypeDefinitionSet>("", [&](CUserDataTypeDefinitionSet& set) {
        if (userClasses.find(set.m_Data_Type) == userClasses.end())
            userClasses[set.m_Data_Type] = set.m_Class_Name;
        return true;
    });
    for (long id : missing) {
        auto type = dataTypes.find(id);
        if (type == dataTypes.end()) {
            cache[id] = CString();
            continue;
        }
        auto userClass = userClasses.find(type->second);
        cache[id] = userClass != userClasses.end() && !userClass->second.IsEmpty() ? userClass->second
                                                                                   : CString(kOwnClassMark);
    }
}

void CProgramBuilderDlg::ListVariables(CString /*className*/)
{
    CListBox* pList = List(914);
    std::vector<CModelItemEx*> pending;
    std::map<long, CString> classes;
    auto listProcess = [&](long nProcessId) {
        struct Row
        {
            long tag, objectId;
            CString className, name;
        };
        std::vector<Row> rows;
        std::vector<long> objectIds;
        ForEachModelRow<CProcessVariableSet>(VariableFilter(nProcessId), [&](CProcessVariableSet& set) {
            rows.push_back({set.m_Tag, set.m_Class_ObjectID, set.m_Class_Name, set.m_Variable_Name});
            if (set.m_Class_ObjectID > 0)
                objectIds.push_back(set.m_Class_ObjectID);
            return true;
        });
        FillClassCache(objectIds, classes);
        for (const Row& row : rows) {
            const CString cls = VariableClass(row.objectId, row.className, classes);
            pending.push_back(AddEntry(nullptr, row.tag, "(" + cls + ")" + "  " + row.name, cls, row.name));
        }
    };
    if (m_nSourceFlags & BUILDER_SOURCE_PROCESS)
        listProcess(m_nProcessId);
    if (m_nSourceFlags & BUILDER_SOURCE_PARAMETERS) {
        const CString suffix = ParameterSuffix();
        int n = 0;
        for (const CString& type : ParameterTypes(m_strParameterTypes)) {
            CString name;
            name.Format("%s%d", (LPCTSTR)suffix, ++n);
            pending.push_back(AddEntry(nullptr, -1, "(" + type + ")  " + name, type, name));
        }
    }
    AddToList(pList, pending);
    ListNamedEntries(m_nSourceFlags, BUILDER_SOURCE_NAMED, m_strNamedVariables, ";", pList);
    pending.clear();
    if (m_nSourceFlags & BUILDER_SOURCE_STEP_PROCESS)
        listProcess(m_nWorkflowProcessId);
    AddToList(pList, pending);
    ListNamedEntries(m_nSourceFlags, BUILDER_SOURCE_SECOND_NAMED, m_strSecondNamedVariables, ";", pList);
    if (pList != nullptr)
        pList->SetCurSel(-1);
}

void CProgramBuilderDlg::AddToList(CListBox* pList, std::vector<CModelItemEx*>& entries)
{
    if (pList == nullptr || entries.empty())
        return;
    if (pList->GetCount() > 0) {
        for (CModelItemEx* pEntry : entries) {
            const int at = pList->AddString(pEntry->m_strName);
            if (at >= 0)
                pList->SetItemDataPtr(at, pEntry);
        }
        return;
    }
    // Into an empty list: sorted here as the list sorts (without case, equal names in the order
    // they came), then put in at the end, which keeps a long listing fast.
    std::stable_sort(entries.begin(), entries.end(), [](const CModelItemEx* a, const CModelItemEx* b) {
        return a->m_strName.CompareNoCase(b->m_strName) < 0;
    });
    for (CModelItemEx* pEntry : entries) {
        const int at = pList->InsertString(-1, pEntry->m_strName);
        if (at >= 0)
            pList->SetItemDataPtr(at, pEntry);
    }
}

void CProgramBuilderDlg::ListNamedEntries(int nFlags, int nMask, CString text, CString separator, CListBox* pList)
{
    if ((nFlags & nMask) == 0)
        return;
    text.Trim();
    for (const CString& element : SplitElements(text, separator)) {
        CString type, name;
        SplitNamedElement(element, type, name);
        AddEntry(pList, -1, element, type, name);
    }
}

void CProgramBuilderDlg::ListConstantValues(CString className)
{
    CListBox* pList = List(914);
    ForEachModelRow<CUserDefinedNameSet>("List_Name = 'Initial Value' AND Class_Name = '" + SqlQuote(className) + "'",
                                         [&](CUserDefinedNameSet& set) {
                                             const CString cls = "(" + set.m_Class_Name + ")";
                                             AddEntry(pList, -1, cls + "  " + set.m_Item_Name, cls, set.m_Item_Name);
                                             return true;
                                         });
    if (pList != nullptr)
        pList->SetCurSel(-1);
}

void CProgramBuilderDlg::ListFunctionValues(CString className)
{
    ListConstantValues(className);
}

void CProgramBuilderDlg::FindNameType(CString& type, CString name)
{
    std::map<long, CString> classes;
    auto findInProcess = [&](long nProcessId) {
        BOOL found = FALSE;
        ForEachModelRow<CProcessVariableSet>(
            VariableFilter(nProcessId) + " AND Variable_Name = '" + SqlQuote(name) + "'", [&](CProcessVariableSet& set) {
                if (set.m_Variable_Name != name)
                    return true;
                type = VariableClass(set.m_Class_ObjectID, set.m_Class_Name, classes);
                found = TRUE;
                return false;
            });
        return found;
    };
    if ((m_nSourceFlags & BUILDER_SOURCE_PROCESS) && findInProcess(m_nProcessId))
        return;
    if (m_nSourceFlags & BUILDER_SOURCE_PARAMETERS) {
        const CString suffix = ParameterSuffix();
        int n = 0;
        for (const CString& element : ParameterTypes(m_strParameterTypes)) {
            CString parameter;
            parameter.Format("%s%d", (LPCTSTR)suffix, ++n);
            if (parameter == name)
                type = element;
        }
    }
    if (m_nSourceFlags & BUILDER_SOURCE_NAMED) {
        CString text = m_strNamedVariables;
        text.Trim();
        for (const CString& element : SplitElements(text, ";")) {
            CString elementType, elementName;
            SplitNamedElement(element, elementType, elementName);
            if (elementName == name) {
                type = elementType;
                break;
            }
        }
    }
    if (m_nSourceFlags & BUILDER_SOURCE_STEP_PROCESS)
        findInProcess(m_nWorkflowProcessId);
}

// ---- The buttons below the lists ----

void CProgramBuilderDlg::OnVariable()
{
    ShowVariableDefinitionList(m_nProcessId, 1, 0);
    FocusEditor();
}

BOOL CProgramBuilderDlg::ButtonGuard()
{
    if (m_nEditMode == 0)
        return TRUE;
    return List(913)->GetCount() >= 1 && List(914)->GetCount() == 0;
}

void CProgramBuilderDlg::ShowSingleEntry(const CString& text)
{
    ClearEntries();
    CListBox* pList = List(914);
    const int at = pList->AddString(text);
    if (at >= 0)
        pList->SetItemData(at, 0);
}

void CProgramBuilderDlg::OnDefined()
{
    if (!ButtonGuard())
        return;
    CObList constants(10);
    ForEachModelRow<CProcessVariableSet>("Is_Local_Variable = 0 AND Is_Defined_Constant = 1", [&](CProcessVariableSet& set) {
        auto* pItem = new CModelItemEx;
        pItem->m_nID = set.m_Tag;
        pItem->m_strName = "(" + set.m_Class_Name + ")  " + set.m_Variable_Name;
        constants.AddHead(pItem);
        return true;
    });
    CNewMultiExistedDlg chooser(0);
    chooser.m_pItemList = &constants;
    chooser.m_bUseList = 1;
    chooser.m_bNewAllowed = 0;
    chooser.m_nChoice = 0;
    chooser.m_bFixedChoice = 1;
    CString caption;
    caption.LoadString(NativeLanguageMode == 1 ? IDS_SELECT_DATA_OBJECT + 10000 : IDS_SELECT_DATA_OBJECT);
    chooser.m_strTitle = caption;
    chooser.m_strNameLabel = "Local, Global Variable:";
    chooser.m_strDescriptionLabel = "Existed Data Object:";
    chooser.m_strSearchText = "KSdhlkSGlskg";
    const BOOL chosen = chooser.DoModal() == IDOK;
    const CString chosenName = chooser.m_strResultName;
    const long chosenId = chooser.m_nResultID;
    DeleteAllObjects(&constants);
    if (!chosen) {
        FocusEditor();
        return;
    }
    CString name = chosenName;
    const int close = name.Find(')');
    if (close >= 0)
        name = name.Mid(close + 1);
    name.Trim();
    ShowSingleEntry(name);

    // The constant is recorded as used by the process (not for "no process").
    CString filter;
    filter.Format("Is_Local_Variable = 0 AND Is_Defined_Constant = 1 AND Tag = %ld", chosenId);
    bool found = false;
    CString cls, variable, programming, source, host, condition, initial;
    ForEachModelRow<CProcessVariableSet>(filter, [&](CProcessVariableSet& set) {
        cls = set.m_Class_Name;
        variable = set.m_Variable_Name;
        programming = set.m_Variable_Programming_Name;
        source = set.m_Source_File;
        host = set.m_Net_Host;
        condition = set.m_Constant_Definition_Condition;
        initial = set.m_Initial_Value;
        found = true;
        return false;
    });
    if (found && m_nProcessId >= 0) {
        CString exists;
        exists.Format("Is_Local_Variable = 0 AND Is_Defined_Constant = 1 AND Process_ID = %ld", m_nProcessId);
        exists += " AND Class_Name = '" + SqlQuote(cls) + "' AND Variable_Name = '" + SqlQuote(variable) + "'";
        if (!HasRowWhere<CProcessVariableSet>(exists)) {
            const long processId = m_nProcessId;
            AddModelRow<CProcessVariableSet>([&](CProcessVariableSet& set) {
                set.m_Process_ID = processId;
                set.m_Is_Local_Variable = FALSE;
                set.m_Is_Defined_Constant = TRUE;
                set.m_Class_Name = cls;
                set.m_Variable_Name = variable;
                set.m_Variable_Programming_Name = programming;
                set.m_Source_File = source;
                set.m_Net_Host = host;
                set.m_Constant_Definition_Condition = condition;
                set.m_Initial_Value = initial;
            });
        }
    }
    FocusEditor();
}

void CProgramBuilderDlg::RunNameDialog(const CString& category, BOOL bShowChoice)
{
    CUserDefinedNameDlg dialog;
    dialog.m_strTitle = NativeLanguageMode == 1 ? CString("使用者定义的类别表名和它的元素")
                                                : CString("User Defined Category-List And Its Elements");
    dialog.m_strCategory = category;
    dialog.m_bFixedCategory = 1;
    dialog.m_strItemClass.Empty();
    dialog.m_bHideDelete = 1;
    if (dialog.DoModal() != IDOK) {
        FocusEditor();
        return;
    }
    if (bShowChoice) {
        ShowSingleEntry(dialog.m_strItem);
        UpdateData(FALSE);
        FocusEditor();
    } else
        OnSendItemName();
}

void CProgramBuilderDlg::OnConstant()
{
    if (ButtonGuard())
        RunNameDialog("Initial Value", FALSE);
}

void CProgramBuilderDlg::OnIncludeFile()
{
    if (ButtonGuard())
        RunNameDialog("Include File", TRUE);
}

void CProgramBuilderDlg::OnNetHost()
{
    if (ButtonGuard())
        RunNameDialog("Net Host", TRUE);
}
