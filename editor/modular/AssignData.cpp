// Assign Data: the designer chooses the datum that replaces the selected parameter of the modular
// function in this workflow step (a string of the string table for a "UINT" parameter; otherwise
// a variable, a data item of the workflow's web form or an existing object), and the dialog
// records it in the data list, the modular description, the step's usable variables and its
// used and result variables.
#include "editor/modular/ProcessModularCodesDlg.h"

#include "dialogs/NewMultiExistedDlg.h"
#include "dialogs/StringTableDlg.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelTables.h"
#include "editor/modular/ModularRows.h"
#include "model/ModelItem.h"
#include "model/ModelRows.h"
#include "model/ModelService.h"
#include "platform/ui/ListBox.h"
#include "resource.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

namespace {

// Data types of web-form items that hold no datum.
BOOL IsDatumFreeType(const CString& type)
{
    for (const char* exact : {"Label", "Folder", "foldr", "Section", "Database", "Database Table"})
        if (type == exact)
            return TRUE;
    for (const char* prefix : {"Button", "Form", "Dialog", "Web", "Submit"})
        if (type.Left((int)std::strlen(prefix)) == prefix)
            return TRUE;
    return FALSE;
}

// The data items of the web form that owns the workflow, offered as "name:id" entries (each "-"
// of a name shown as "_", the form the name takes once the item is chosen). Nothing unless the
// workflow's owner object is a "Web Form".
// The items whose names changed: the new name and the entry that offers it, by Matter_ID.
using RenamedItems = std::map<long, std::pair<CString, CString>>;

void AddWebFormItems(long nWorkflowProcessId, CObList* pEntries, RenamedItems& renamed)
{
    CString filter;
    filter.Format("Process_ID = %ld", nWorkflowProcessId);
    long owner = -1;
    ReadFirstModelValue(filter, &CProcessMatterSet::m_Matter_ID, owner);
    if (owner <= 0)
        return;
    CString ownerType;
    filter.Format("Matter_ID = %ld", owner);
    if (!ReadFirstModelValue(filter, &CMatterSet::m_Data_Type, ownerType) || ownerType != "Web Form")
        return;

    // The form's items; an item flagged 1 may be held by an object whose members count too.
    std::vector<long> items;
    std::vector<long> flagged;
    filter.Format("FormingMatter_ID = %ld", owner);
    ForEachModelRow<CFormSubMatterSet>(filter, [&](CFormSubMatterSet& set) {
        if (set.m_Item_Type.Left(6) == "Button")
            return true;
        items.push_back(set.m_SubMatter_ID);
        if (!(set.m_Database_TableID <= -1 && set.m_SubMatter_ID == set.m_Web_SubMatter_ID))
            flagged.push_back(set.m_SubMatter_ID);
        return true;
    });
    auto contains = [](const std::vector<long>& ids, long id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    std::vector<long> holders;
    ForEachModelRow<CMatterSubMatterSet>("", [&](CMatterSubMatterSet& set) {
        if (contains(flagged, set.m_SubMatter_ID) && !contains(holders, set.m_Matter_ID))
            holders.push_back(set.m_Matter_ID);
        return true;
    });
    for (long holder : holders) {
        filter.Format("Matter_ID = %ld", holder);
        ForEachModelRow<CMatterSubMatterSet>(filter, [&](CMatterSubMatterSet& set) {
            if (!contains(items, set.m_SubMatter_ID))
                items.push_back(set.m_SubMatter_ID);
            return true;
        });
    }
    ForEachModelRow<CMatterSet>("", [&](CMatterSet& set) {
        if (!contains(items, set.m_Matter_ID) || IsDatumFreeType(set.m_Data_Type))
            return true;
        CString name = set.m_Name;
        const BOOL bRenamed = name.Replace('-', '_') > 0;
        CModelItem* pEntry = new CModelItem;
        pEntry->m_nID = set.m_Matter_ID;
        pEntry->m_strName.Format("%s:%ld", (LPCTSTR)name, (long)set.m_Matter_ID);
        if (bRenamed)
            renamed[set.m_Matter_ID] = {name, pEntry->m_strName};
        pEntries->AddTail(pEntry);
        return true;
    });
}

// The flag of the storage check: 0 for an object held by a static holder (whose members may not
// be changed from here), 1 otherwise.
BOOL StorageCheckFlag(long nObjectId)
{
    CString filter;
    filter.Format("SubMatter_ID = %ld", nObjectId);
    long holder = -1;
    if (!ReadFirstModelValue(filter, &CMatterSubMatterSet::m_Matter_ID, holder) || holder <= -1)
        return TRUE;
    CString storage;
    filter.Format("Matter_ID = %ld", holder);
    ReadFirstModelValue(filter, &CMatterSet::m_Object_Storage, storage);
    return !(storage == StaticObjectStorageType && !StaticObjectStorageType.IsEmpty());
}

// A list of step variables as one text ")" + items + ")" with ")" between the items, blanks
// around colons and doubled blanks taken out, so that a datum can be looked up whole.
CString LookupText(CString text)
{
    text.Replace(" :", ":");
    text.Replace(": ", ":");
    text.Replace(";", ")");
    text.Replace("  ", "");
    text.Replace(") ", ")");
    text.Replace(" ) ", ")");
    return ")" + text + ")";
}

// Records the datum among the variables the step's function may use, unless the step lists it
// already (as usable or as a result). A process that is no step writes nothing.
void RecordUsableVariable(long nProcessId, CString datum)
{
    datum.Replace(" :", ":");
    datum.Replace(": ", ":");
    datum.Replace("  ", "");
    CString name = datum.Mid(datum.Find(')') + 1);
    name.Trim();
    const CString lookup = ")" + name + ")";

    CWorkflowSubProcessSet step(theModelDatabase.m_pDatabase);
    step.m_strFilter.Format("Sub_Process_ID = %ld", nProcessId);
    step.Open();
    if (!step.IsEOF() && LookupText(step.m_Function_May_Use_Variables).Find(lookup) < 0 &&
        LookupText(step.m_Function_Return_Value_Variables).Find(lookup) < 0) {
        step.Edit();
        if (step.m_Function_May_Use_Variables.IsEmpty())
            step.m_Function_May_Use_Variables = datum;
        else
            step.m_Function_May_Use_Variables += ";" + datum;
        step.Update();
    }
    step.Close();
}

// The next item of a ";"-joined text; the rest stays in text.
CString AssignDataTakeItem(CString& text)
{
    const int end = text.Find(';');
    CString item = end >= 0 ? text.Left(end) : text;
    text = end >= 0 ? text.Mid(end + 1) : CString();
    return item;
}

} // namespace

void CProcessModularCodesDlg::OnAssignData()
{
    CListBox* pTypes = List(IDC_PMC_PARAMETER_TYPES);
    CListBox* pData = List(IDC_PMC_PARAMETER_DATA);
    const int selected = pTypes->GetCurSel();
    if (selected < 0)
        return;
    CString P;
    pTypes->GetText(selected, P);

    CString datum;
    RenamedItems renamed;
    long nChosenWebItem = -1;
    if (P == "UINT") {
        ResetDialogIdTable();
        CStringTableDlg strings;
        if (strings.DoModal() == IDCANCEL)
            return;
        datum = "(UINT) " + strings.m_strName;
    } else {
        DeleteAllObjects(m_pChoiceList);
        ForEachModelRow<CProcessVariableSet>(StepVariableFilter(m_nWorkflowProcessId, m_nWorkflowProcessId > 0),
                                             [&](CProcessVariableSet& set) {
                                                 CModelItem* pEntry = new CModelItem;
                                                 pEntry->m_nID = set.m_Tag;
                                                 pEntry->m_strName = "(" +
                                                                     StepVariableType(set.m_Class_Name,
                                                                                      set.m_Class_ObjectID, FALSE) +
                                                                     ")  " + set.m_Variable_Name;
                                                 pEntry->m_strSecondText = pEntry->m_strName;
                                                 m_pChoiceList->AddHead(pEntry);
                                                 return true;
                                             });
        if (m_nWorkflowProcessId > 0)
            AddWebFormItems(m_nWorkflowProcessId, m_pChoiceList, renamed);

        const CString prefixSymbol = ObjectPrefixSymbol();
        CObList labels(10);
        FillObjectClassLabels(&labels, prefixSymbol);

        CNewMultiExistedDlg chooser(1);
        chooser.m_pItemList = m_pChoiceList;
        chooser.m_pMarkedList = &labels;
        chooser.m_bNewAllowed = 0;
        chooser.m_bUseList = 1;
        chooser.m_nChoice = 1;
        chooser.m_strNewRadioText = NativeLanguageMode == 1 ? "局部和全局变量:" : "Local, Global Variable:";
        chooser.m_strExistingRadioText = NativeLanguageMode == 1 ? "已有的物件:" : "Existed Data Object:";
        const UINT native = NativeLanguageMode == 1 ? 10000 : 0;
        chooser.m_strNameLabel.LoadString(IDS_MODULAR_DATA_OBJECT_LABEL + native);
        chooser.m_strTitle.LoadString(IDS_SELECT_DATA_OBJECT + native);
        chooser.m_nPreselectID = std::atol(theModelService.GetOwnerMatterOfProcess(m_nWorkflowProcessId));
        const INT_PTR answer = chooser.DoModal();
        DeleteAllObjects(&labels);
        if (answer != IDOK)
            return;

        if (chooser.m_nChoice == 1 && chooser.m_nResultID > 0) {
            CString privateType, storage;
            if (!MakeObjectDatum(P, chooser.m_nResultID, chooser.m_strResultName, prefixSymbol, datum, privateType,
                                 storage))
                return;
            if (!theModelService.CheckObjectStorageType(StorageCheckFlag(chooser.m_nResultID), m_nStepTag, m_nProcessId,
                                                        m_nWorkflowProcessId, chooser.m_nResultID, privateType,
                                                        storage))
                return;
        } else {
            if (!MakeEntryDatum(P, chooser.m_strResultName, datum))
                return;
            // A variable's id is its Tag, which may equal an item's Matter_ID: the text tells.
            auto offered = renamed.find(chooser.m_nResultID);
            if (offered != renamed.end() && offered->second.second == chooser.m_strResultName)
                nChosenWebItem = chooser.m_nResultID;
        }
    }

    // A chosen web-form item keeps the name it was offered under.
    if (nChosenWebItem > 0) {
        CMatterSet item(theModelDatabase.m_pDatabase);
        item.m_strFilter.Format("Matter_ID = %ld", nChosenWebItem);
        item.Open();
        if (!item.IsEOF()) {
            item.Edit();
            item.m_Name = renamed[nChosenWebItem].first;
            item.Update();
        }
        item.Close();
    }

    CString stored = datum;
    if (datum.Left(7) != "(UINT) ")
        stored.Replace("  ", " ");
    if (!stored.IsEmpty())
        RecordUsableVariable(m_nProcessId, stored);

    while (pData->GetCount() < selected)
        pData->AddString("");
    if (selected < pData->GetCount())
        pData->DeleteString(selected);
    pData->InsertString(selected, datum);
    // The new datum stays beside its parameter, as the rows are kept in step.
    pData->SetCurSel(selected);

    CString typeText;
    pTypes->GetText(selected, typeText);
    if (!typeText.IsEmpty()) {
        CString placeholder;
        placeholder.Format("_Var%d", selected + 1);
        ReplaceUnlessDigitFollows(m_strModularDescription, placeholder, datum);
        SetDlgItemText(IDC_PMC_MODULAR_DESCRIPTION, m_strModularDescription);
    }

    // The data of value parameters send values to the function; those of pointer and reference
    // parameters take values back.
    m_strUsedVariables.Empty();
    m_strResultVariables.Empty();
    CString types = ListText(IDC_PMC_PARAMETER_TYPES, ";");
    types.TrimRight();
    CString data = ListText(IDC_PMC_PARAMETER_DATA, ";");
    while (!types.IsEmpty()) {
        CString type = AssignDataTakeItem(types);
        type.TrimRight();
        types.TrimLeft();
        if (type.IsEmpty())
            continue;
        CString used = AssignDataTakeItem(data);
        used = used.Mid(used.Find(')') + 1);
        used.TrimLeft();
        if (used.IsEmpty())
            continue;
        CString& target = (type.Right(1) == "*" || type.Right(1) == "&") ? m_strResultVariables : m_strUsedVariables;
        target += (target.IsEmpty() ? "" : ";") + used;
    }
    m_bModified = TRUE;
}
