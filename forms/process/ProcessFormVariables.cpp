// The Process Design Form: the three variable lists of the workflow step (send-value, retrieve-
// value and checking variables) with the access check of a chosen data object, the statement
// texts of the program testing section, the row coupling of the parameter lists and the model-
// checking section with its end cases.

#include "forms/process/ProcessDesignView.h"

#include "dialogs/NewMultiExistedDlg.h"
#include "dialogs/SelectListDlg.h"
#include "dialogs/StringTableDlg.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelLinkCache.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "expression/builder/ProgramBuilderDlg.h"
#include "forms/process/ProcessFormControls.h"
#include "editor/modular/ModularRows.h"
#include "model/ModelItem.h"
#include "model/ModelRows.h"
#include "model/ModelService.h"
#include "model/ProcessObject.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"
#include "workflow/VariableLists.h"

#include <algorithm>
#include <vector>

namespace {

enum : int
{
    kSendVariables = 0,
    kRetrieveVariables = 1,
    kCheckingVariables = 2,
};

enum : int
{
    kProcessFormVariablesPhaseDesigning = 2,
    kProcessFormVariablesPhaseAssembling = 4,
    kPhaseValidating = 8,
    kProcessFormVariablesPhaseTechnical = 32,
};

const int kVariableLists[] = {IDC_PD_SEND, IDC_PD_RETRIEVE, IDC_PD_CHECKING};

const char kVariableUsed[] = "This variable has been used as a parameter of the process.\n"
                             "Please discard the variable as a parameter used in following PROGRAM ASSEMBLE SECTION,\n"
                             "then you may delete this variable int the box !";

// The Item_Name of the first row of a System_Defined_Name list; empty without one.
CString FirstSettingItem(const char* listName)
{
    CString item;
    ReadFirstModelValue("List_Name = '" + SqlQuote(listName) + "'", &CSystemDefinedNameSet::m_Item_Name, item);
    return item;
}

CModelItem* NewCandidate(long id, const CString& name, const CString& second)
{
    auto* pItem = new CModelItem;
    pItem->m_nID = id;
    pItem->m_strName = name;
    pItem->m_strSecondText = second;
    return pItem;
}

void FreeList(CObList* pList)
{
    DeleteAllObjects(pList);
    delete pList;
}

// The owner parameters of a function call: each non-empty parameter with its position, counted
// from 1 over every comma-separated position.
void AddOwnerParameters(const CString& call, CObList* pCandidates)
{
    const int open = call.Find('(');
    if (open < 0)
        return;
    CString list = call.Mid(open + 1);
    list.TrimRight();
    if (!list.IsEmpty() && list.Right(1) == ")")
        list = list.Left(list.GetLength() - 1);
    int n = 0;
    int start = 0;
    for (;;) {
        const int comma = list.Find(',', start);
        CString piece = comma < 0 ? list.Mid(start) : list.Mid(start, comma - start);
        ++n;
        piece.Trim();
        if (!piece.IsEmpty()) {
            CString row;
            row.Format("(%s) _Var%d", piece.GetString(), n);
            pCandidates->AddTail(NewCandidate(-1, row, ""));
        }
        if (comma < 0)
            break;
        start = comma + 1;
    }
}

// The name of a list row: its text after the first ")", trimmed.
CString RowVariableName(const CString& row)
{
    const int close = row.Find(')');
    CString name = close < 0 ? row : row.Mid(close + 1);
    name.Trim();
    return name;
}

// Whether the name stands as a datum in the parameter data: followed by nothing, ";", "," or
// "(". With bSkipAfterType an occurrence right after a parenthesised type does not count.
BOOL IsNameUsedInData(const CString& name, CString data, BOOL bSkipAfterType)
{
    while (!data.IsEmpty()) {
        const int at = data.Find(name);
        if (at < 0)
            return FALSE;
        CString before = data.Left(at);
        before.TrimRight();
        data = data.Mid(at + name.GetLength());
        data.TrimLeft();
        if (bSkipAfterType && !before.IsEmpty() && before.Right(1) == ")" && before.Find('(') >= 0)
            continue;
        if (data.IsEmpty() || data[0] == ';' || data[0] == ',' || data[0] == '(')
            return TRUE;
    }
    return FALSE;
}

// Writes the storage word (and "public" when asked) into the object's row; FALSE without a row.
BOOL WriteObjectStorage(long objectId, const CString& storage, BOOL bPublic)
{
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Matter_ID = " + IntToText((int)objectId);
    BOOL bFound = FALSE;
    if (set.Open()) {
        if (!set.IsEOF()) {
            set.Edit();
            set.m_Object_Storage = storage;
            if (bPublic)
                set.m_Private_Type = "public";
            set.Update();
            bFound = TRUE;
        }
        set.Close();
    }
    return bFound;
}

CString ProcessFormVariablesTrimmedRight(CString text)
{
    text.TrimRight(" \t\r\n");
    return text;
}

} // namespace

// ---- The access check of a chosen object ----

BOOL CProcessDesignView::CheckObjectCallable(BOOL mayChange, long stepTag, long processId, long workflowProcessId,
                                             long objectId, CString privateType, CString storage)
{
    const CString id = IntToText((int)objectId);
    const CString& S = StaticObjectStorageType;
    const CString& G = GlobalObjectStorageType;
    const BOOL bPublic = privateType == "public";
    {
        CModelLinkCache links;
        long matter = -1;
        if (links.IsItemOfProcessMatter(-1, processId, objectId, matter))
            return TRUE;
    }
    long shared = -1;
    long owner = -1;
    {
        CModelLinkCache links;
        if (links.IsDatabaseTableMatter(objectId, owner)) {
            if (bPublic)
                return TRUE;
        } else if (links.IsItemOfTopProcessMatter(stepTag, workflowProcessId, objectId, shared)) {
        } else {
            shared = -1;
            if (!links.GetDirectOwnerMatter(objectId, owner)) {
                CString text;
                AfxFormatString1(text, IDS_OBJECT_TOO_DEEP, id);
                AfxMessageBox(text, MB_OK);
                return FALSE;
            }
        }
    }

    enum { kAccept, kRefuse, kStaticOffer, kGlobalOffer } rule;
    if (shared > 0 || (owner > 0 && owner != objectId)) {
        // The owner's own tree, or a member of another object: static and public.
        if (storage == S && !S.IsEmpty() && bPublic)
            rule = kAccept;
        else if (bPublic && (storage == G || S.IsEmpty()))
            rule = kRefuse;
        else
            rule = kStaticOffer;
    } else if (owner > 0) {
        // A top-level object: global.
        if (storage == G && !G.IsEmpty())
            rule = kAccept;
        else if (G.IsEmpty())
            rule = kRefuse;
        else
            rule = kGlobalOffer;
    } else {
        rule = kRefuse;
    }

    BOOL ok = rule == kAccept;
    if (rule == kStaticOffer || rule == kGlobalOffer) {
        const CString& word = rule == kStaticOffer ? S : G;
        CString text;
        if (!mayChange) {
            AfxFormatString2(text, IDS_OBJECT_STORAGE_TEAM_LEAD, id, word);
            AfxMessageBox(text, MB_OK);
            theApp.WriteLog(text);
        } else if (rule == kStaticOffer) {
            AfxFormatString2(text, m_role.bNativeStepDataQuestion && NativeLanguageMode == 1 ? IDS_OBJECT_STORAGE_QUESTION + 10000
                                                           : IDS_OBJECT_STORAGE_QUESTION,
                             id, S);
            if (AfxMessageBox(text, MB_YESNO) == IDYES)
                ok = WriteObjectStorage(objectId, S, TRUE);
        } else {
            AfxFormatString2(text, IDS_OBJECT_GLOBAL_STORAGE_QUESTION, id, G);
            theApp.WriteLog(text);
            if (AfxMessageBox(text, MB_YESNO) == IDYES)
                ok = WriteObjectStorage(objectId, G, FALSE);
        }
    }
    if (ok)
        return TRUE;
    CString text;
    AfxFormatString1(text, IDS_OBJECT_CANNOT_BE_CALLED, id);
    AfxMessageBox(text, MB_OK);
    theApp.WriteLog(text);
    return FALSE;
}

// ---- The variable lists of the step ----

void CProcessDesignView::AddStepVariable(int kind)
{
    if (!m_pProcess)
        return;
    CListBox* pList = List(kVariableLists[kind]);
    CString& text = kind == kSendVariables      ? m_strSendVariablesText
                    : kind == kRetrieveVariables ? m_strRetrieveVariablesText
                                                 : m_strCheckingVariablesText;
    const long processId = m_pProcess->m_nProcessID;

    // The variables of a form, dialog or web form process come from its form.
    if (kind != kCheckingVariables) {
        long matter = -1;
        CString dataType;
        CString formVariables = theModelService.Collect_Variables_For_MatterData_Or_Process(
            matter, -1, processId, -1, dataType, FALSE, FALSE, 0, 0);
        if (dataType == "Web Form" || dataType.Left(6) == "Dialog" || dataType.Left(4) == "Form") {
            formVariables.Trim();
            CObList* pCandidates = new CObList(10);
            int start = 0;
            for (int semicolon; (semicolon = formVariables.Find(';', start)) >= 0; start = semicolon + 1) {
                const CString piece = formVariables.Mid(start, semicolon - start);
                pCandidates->AddTail(NewCandidate(-1, piece, piece));
            }
            if (start < formVariables.GetLength()) {
                const CString piece = formVariables.Mid(start);
                pCandidates->AddTail(NewCandidate(-1, piece, piece));
            }
            CString chosen;
            BOOL bChosen = FALSE;
            {
                CSelectListDlg dlg;
                dlg.m_strTitle = NativeLanguageMode ? "选择一个表格变量" : "Choose A Form Variable";
                dlg.m_pItemList = pCandidates;
                dlg.m_bDataTypeMode = 0;
                m_bIgnoreActivation = 1;
                if (dlg.DoModal() == IDOK && dlg.m_pSelectedItem) {
                    chosen = dlg.m_pSelectedItem->m_strName;
                    bChosen = TRUE;
                }
                m_bIgnoreActivation = 0;
            }
            FreeList(pCandidates);
            if (bChosen && pList) {
                pList->AddString(chosen);
                ListBoxToText(text, pList, ";");
            }
            return;
        }
    }

    CObList* pCandidates = new CObList(10);
    if (kind != kCheckingVariables && m_nWorkflowProcessId > 0) {
        CString ownerCall;
        if (ReadFirstModelValue("Process_ID = " + IntToText((int)m_nWorkflowProcessId), &CProcessSet::m_Method_Function,
                                ownerCall))
            AddOwnerParameters(ownerCall, pCandidates);
    }
    // The visible variables go to the head, so the chooser lists them in reverse reading order.
    // A variable whose object is gone keeps the object id in its type, closed by ")" like every
    // other row, so that Delete and the retrieve-value rule find the type's end.
    {
        // The objects' types and the types' classes are read once for all the variables.
        const CModelTypeClasses types;
        CProcessVariableSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = StepVariableFilter(m_nWorkflowProcessId, kind != kCheckingVariables && m_nWorkflowProcessId > 0);
        if (set.Open()) {
            for (; !set.IsEOF(); set.MoveNext()) {
                const CString type = types.StepVariableType(set.m_Class_Name, set.m_Class_ObjectID, TRUE);
                const CString row = "(" + type + ")  " + set.m_Variable_Name;
                pCandidates->AddHead(NewCandidate(set.m_Tag, row, row));
            }
            set.Close();
        }
    }
    const CString prefix = ObjectPrefixSymbol();
    CObList* pLabels = new CObList(10);
    FillObjectClassLabels(pLabels, prefix);

    int choice = 0;
    long chosenId = -1;
    CString chosenText;
    BOOL bChosen = FALSE;
    {
        CNewMultiExistedDlg dlg(1);
        dlg.m_nChoice = 1;
        dlg.m_bNewAllowed = 0;
        dlg.m_bUseList = 1;
        dlg.m_pItemList = pCandidates;
        dlg.m_pMarkedList = pLabels;
        dlg.m_nRootID = -1;
        if (kind != kCheckingVariables) {
            CString ownerProcess, classNode;
            dlg.m_nPreselectID = theApp.FindClassNodeOfProcess(IntToText((int)processId), ownerProcess, classNode);
        }
        dlg.m_bNoCheck = 1;
        dlg.m_strNewRadioText = NativeLanguageMode == 1 ? "局部和全局变量:" : "Local, Global Variable:";
        dlg.m_strExistingRadioText = NativeLanguageMode == 1 ? "已有的物件:" : "Existed Data Object:";
        CString label;
        label.LoadString(NativeLanguageMode == 1 ? IDS_MODULAR_DATA_OBJECT_LABEL + 10000 : IDS_MODULAR_DATA_OBJECT_LABEL);
        dlg.m_strNameLabel = label;
        label.LoadString(NativeLanguageMode == 1 ? IDS_SELECT_DATA_OBJECT + 10000 : IDS_SELECT_DATA_OBJECT);
        dlg.m_strTitle = label;
        dlg.m_strNewName.Empty();
        m_bIgnoreActivation = 1;
        bChosen = dlg.DoModal() == IDOK;
        m_bIgnoreActivation = 0;
        choice = dlg.m_nChoice;
        chosenId = dlg.m_nResultID;
        chosenText = dlg.m_strResultName;
    }
    FreeList(pCandidates);
    FreeList(pLabels);
    if (!bChosen)
        return;

    CString row;
    if (choice == 0 || chosenId <= 0) {
        row = chosenText;
        if (kind == kRetrieveVariables) {
            CString x, y = row;
            const int close = row.Find(')');
            if (close >= 0) {
                x = row.Left(close);
                y = row.Mid(close + 1);
            }
            x.TrimLeft();
            if (!x.IsEmpty() && x[0] == '(')
                x = x.Mid(1);
            x.Trim();
            theModelService.ApplyReturningValueRule(x);
            row = "(" + x + ")" + y;
        }
    } else {
        CString dataType, storage, privateType, className;
        {
            CMatterSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "Matter_ID = " + IntToText((int)chosenId);
            if (set.Open()) {
                if (!set.IsEOF()) {
                    dataType = set.m_Data_Type;
                    storage = set.m_Object_Storage;
                    privateType = set.m_Private_Type;
                    className = ClassOfDataType(dataType);
                    if (className.IsEmpty())
                        className = chosenText + ":" + IntToText((int)chosenId);
                    className += prefix;
                }
                set.Close();
            }
        }
        if (kind == kRetrieveVariables)
            theModelService.ApplyReturningValueRule(className);
        row = "(" + className + ")  " + chosenText + ":" + IntToText((int)chosenId);

        // The owner's storage decides whether the user may change the object's storage; the
        // checking list never offers it.
        BOOL mayChange = FALSE;
        if (kind != kCheckingVariables) {
            CString ownerStorage;
            long ownerId = -1;
            {
                CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
                set.m_strFilter = "SubMatter_ID = " + IntToText((int)chosenId);
                if (set.Open()) {
                    if (!set.IsEOF())
                        ownerId = set.m_Matter_ID;
                    set.Close();
                }
            }
            if (ownerId > -1) {
                CMatterSet set(theModelDatabase.m_pDatabase);
                set.m_strFilter = "Matter_ID = " + IntToText((int)ownerId);
                if (set.Open()) {
                    if (!set.IsEOF())
                        ownerStorage = set.m_Object_Storage;
                    set.Close();
                }
            }
            mayChange = !(ownerStorage == StaticObjectStorageType && !StaticObjectStorageType.IsEmpty());
        }
        if (!CheckObjectCallable(mayChange, m_pProcess->m_nStepTag, processId, m_nWorkflowProcessId, chosenId,
                                 privateType, storage))
            return;
    }
    if (!pList)
        return;
    pList->AddString(row);
    ListBoxToText(text, pList, ";");
}

void CProcessDesignView::DeleteStepVariable(int kind)
{
    CListBox* pList = List(kVariableLists[kind]);
    if (!pList)
        return;
    const int index = pList->GetCurSel();
    if (index < 0)
        return;
    CString row;
    pList->GetText(index, row);
    const CString name = RowVariableName(row);
    if (kind != kCheckingVariables && !name.IsEmpty() &&
        IsNameUsedInData(name, m_strParameterDataText, kind == kSendVariables)) {
        AfxMessageBox(kVariableUsed, MB_OK);
        return;
    }
    pList->DeleteString(index);
    CString& text = kind == kSendVariables      ? m_strSendVariablesText
                    : kind == kRetrieveVariables ? m_strRetrieveVariablesText
                                                 : m_strCheckingVariablesText;
    ListBoxToText(text, pList, ";");
}

void CProcessDesignView::OnAddSendVariable()
{
    if (RequirePhase(kProcessFormVariablesPhaseTechnical, IDS_TECHNICAL_PHASE_ONLY))
        AddStepVariable(kSendVariables);
}

void CProcessDesignView::OnDeleteSendVariable()
{
    if (RequirePhase(kProcessFormVariablesPhaseTechnical, IDS_TECHNICAL_PHASE_ONLY))
        DeleteStepVariable(kSendVariables);
}

void CProcessDesignView::OnAddRetrieveVariable()
{
    if (RequirePhase(kProcessFormVariablesPhaseTechnical, IDS_TECHNICAL_PHASE_ONLY))
        AddStepVariable(kRetrieveVariables);
}

void CProcessDesignView::OnDeleteRetrieveVariable()
{
    if (RequirePhase(kProcessFormVariablesPhaseTechnical, IDS_TECHNICAL_PHASE_ONLY))
        DeleteStepVariable(kRetrieveVariables);
}

void CProcessDesignView::OnAddCheckingVariable()
{
    if (!(theApp.m_nWorkingPhase & (kProcessFormVariablesPhaseAssembling | kPhaseValidating | kProcessFormVariablesPhaseTechnical))) {
        UpdateFormData(FALSE);
        return;
    }
    AddStepVariable(kCheckingVariables);
}

void CProcessDesignView::OnDeleteCheckingVariable()
{
    if (!(theApp.m_nWorkingPhase & (kProcessFormVariablesPhaseAssembling | kPhaseValidating | kProcessFormVariablesPhaseTechnical))) {
        UpdateFormData(FALSE);
        return;
    }
    DeleteStepVariable(kCheckingVariables);
}

// ---- Statements, test data and parameter data ----

BOOL CProcessDesignView::RunStatementBuilder(CString& text, const char* sectionList)
{
    const CString section = FirstSettingItem(sectionList);
    CProgramBuilderDlg dlg;
    dlg.m_strNamedVariables = m_strSendVariablesText.IsEmpty() ? m_strRetrieveVariablesText
                                                               : m_strSendVariablesText + ";" + m_strRetrieveVariablesText;
    // The statements use the send and retrieve variables; the global state checking its own.
    dlg.m_nSourceFlags = CString(sectionList) == "State Checking Section Name" ? BUILDER_SOURCE_SECOND_NAMED
                                                                              : BUILDER_SOURCE_NAMED;
    dlg.m_nProcessId = m_pProcess ? m_pProcess->m_nProcessID : -1;
    dlg.m_nStepTag = m_pProcess ? m_pProcess->m_nStepTag : -1;
    dlg.m_bCallerFlag = 1;
    dlg.m_strParameterTypes = m_strFunctionCall;
    dlg.m_strCallerText1 = m_strParameterDataText;
    dlg.m_strCallerText2 = m_strSendVariablesText;
    dlg.m_strCallerText3 = m_strRetrieveVariablesText;
    dlg.m_strSecondNamedVariables = m_strCheckingVariablesText;
    dlg.m_strSection = "[" + section + "]";
    dlg.m_strProgram = text;
    m_bIgnoreActivation = 1;
    const int result = dlg.DoModal();
    m_bIgnoreActivation = 0;
    if (result == IDCANCEL)
        return FALSE;
    text = ProcessFormVariablesTrimmedRight(dlg.m_strProgram);
    UpdateFormData(FALSE);
    return TRUE;
}

void CProcessDesignView::OnChangeStatementText()
{
    // The texts change through the builder only: typing is undone, the form still counts as changed.
    if (m_nPuttingMembers)
        return;
    if (m_pProcess)
        m_pProcess->m_bModified = TRUE;
    UpdateFormData(FALSE);
}

void CProcessDesignView::OnSetStatementsBefore()
{
    if ((theApp.m_nWorkingPhase & kPhaseValidating) &&
        RunStatementBuilder(m_strStatementsBefore, "Statement Section Name") && m_pProcess)
        m_pProcess->m_bModified = TRUE;
}

void CProcessDesignView::OnSetStatementsAfter()
{
    if ((theApp.m_nWorkingPhase & kPhaseValidating) &&
        RunStatementBuilder(m_strStatementsAfter, "Statement Section Name") && m_pProcess)
        m_pProcess->m_bModified = TRUE;
}

void CProcessDesignView::OnChangeResetTestingData()
{
    if (m_nPuttingMembers)
        return;
    UpdateFormData((theApp.m_nWorkingPhase & (kPhaseValidating | kProcessFormVariablesPhaseTechnical)) ? TRUE : FALSE);
}

void CProcessDesignView::OnSelchangeParameters()
{
    CListBox* pParameters = List(IDC_PD_PARAMETERS);
    CListBox* pData = List(IDC_PD_PARAMETER_DATA);
    if (!pParameters || !pData)
        return;
    const int row = pParameters->GetCurSel();
    pData->SetCurSel(row < pData->GetCount() ? row : -1);
}

void CProcessDesignView::OnSetfocusParameterData()
{
    OnSelchangeParameterData();
}

void CProcessDesignView::OnSelchangeParameterData()
{
    CListBox* pParameters = List(IDC_PD_PARAMETERS);
    CListBox* pData = List(IDC_PD_PARAMETER_DATA);
    if (!pParameters || !pData)
        return;
    const int row = pData->GetCurSel();
    if (row < 0)
        return;
    pParameters->SetCurSel(row < pParameters->GetCount() ? row : -1);
}

void CProcessDesignView::OnDblclkParameterData()
{
    CListBox* pParameters = List(IDC_PD_PARAMETERS);
    CListBox* pData = List(IDC_PD_PARAMETER_DATA);
    if (!pParameters || !pData)
        return;
    const int row = pData->GetCurSel();
    if (row < 0)
        return;
    OnSelchangeParameterData();
    if (row >= pParameters->GetCount())
        return;
    CString datum;
    pData->GetText(row, datum);
    datum.Trim();
    CString type, name = datum;
    const int close = datum.ReverseFind(')');
    if (close >= 0) {
        type = datum.Left(close);
        if (close > 1 && type[0] == '(')
            type = type.Mid(1);
        type.Trim();
        if (!type.IsEmpty() && (type.Right(1) == "*" || type.Right(1) == "&"))
            type = type.Left(type.GetLength() - 1);
        type.Trim();
        name = datum.Mid(close + 1);
        name.TrimLeft();
    } else if (!m_role.bBareDatumNamesAList) {
        return;
    }
    if (type == "UINT") {
        ResetDialogIdTable();
        CStringTableDlg dlg;
        dlg.m_strName = name;
        m_bIgnoreActivation = 1;
        dlg.DoModal();
        m_bIgnoreActivation = 0;
        return;
    }
    const BOOL bGlobal = name.Left(2) == "g_";
    const BOOL bLocal = name.GetLength() >= 2 && name.Right(2) == "_L";
    if (name.GetLength() <= 1 || (!bGlobal && !bLocal) || !m_pProcess)
        return;
    long processId = m_pProcess->m_nProcessID;
    if (processId >= 0) {
        CProcessSubProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Sub_ID = " + IntToText((int)processId);
        if (set.Open()) {
            if (!set.IsEOF())
                processId = set.m_Process_ID;
            set.Close();
        }
    }
    m_bIgnoreActivation = 1;
    ShowVariableDefinitionList(processId, bGlobal ? 0 : 1, 0);
    m_bIgnoreActivation = 0;
}

// ---- The model-checking section and the end cases ----

void CProcessDesignView::OnChangeGlobalStateChecking()
{
    if (m_nPuttingMembers)
        return;
    if (theApp.m_nWorkingPhase & (kPhaseValidating | kProcessFormVariablesPhaseTechnical)) {
        if (m_pProcess)
            m_pProcess->m_bModified = TRUE;
    } else {
        UpdateFormData(FALSE);
    }
}

void CProcessDesignView::OnSetGlobalStateChecking()
{
    if ((theApp.m_nWorkingPhase & (kPhaseValidating | kProcessFormVariablesPhaseTechnical)) &&
        RunStatementBuilder(m_strGlobalStateChecking, "State Checking Section Name") && m_pProcess)
        m_pProcess->m_bModified = TRUE;
}

void CProcessDesignView::OnSelectModelChecking()
{
    UpdateFormData((theApp.m_nWorkingPhase & kPhaseValidating) ? TRUE : FALSE);
}

void CProcessDesignView::OnSetReturnedType()
{
    UpdateFormData(TRUE);
    CObList* pEntries = new CObList(10);
    {
        std::vector<CString> names;
        CClassSourceSet set(theModelDatabase.m_pDatabase);
        if (set.Open()) {
            for (; !set.IsEOF(); set.MoveNext()) {
                const CString& name = set.m_Class_Name;
                if (name.IsEmpty() || std::find(names.begin(), names.end(), name) != names.end())
                    continue;
                names.push_back(name);
                auto* pEntry = new CModelItemEx;
                pEntry->m_strName = name;
                pEntry->m_strSecondText = name;
                pEntry->m_nID = set.m_Inheritable;
                pEntry->m_strFirstExtra = set.m_Include_Source;
                pEntry->m_strSecondExtra = set.m_Net_Host;
                pEntries->AddTail(pEntry);
            }
            set.Close();
        }
    }
    {
        CNewMultiExistedDlg dlg(5);
        dlg.m_strTitle = "Choose An Include File";
        dlg.m_nChoice = 0;
        dlg.m_bNewAllowed = 0;
        dlg.m_bUseList = 1;
        dlg.m_pItemList = pEntries;
        dlg.m_bNoCheck = 1;
        m_bIgnoreActivation = 1;
        if (dlg.DoModal() == IDOK) {
            m_strReturnedType = dlg.m_strResultName;
            UpdateFormData(FALSE);
        }
        m_bIgnoreActivation = 0;
    }
    FreeList(pEntries);
}

void CProcessDesignView::OnCancelReturnedType()
{
    m_strReturnedType.Empty();
    UpdateFormData(FALSE);
}

void CProcessDesignView::OnAddEndCase()
{
    CListBox* pEnds = List(IDC_PD_END_CONDITIONS);
    CListBox* pLinks = List(IDC_PD_EXIT_LINKS);
    if (!pEnds || !pLinks)
        return;
    const CString section = FirstSettingItem("Condition Section Name");
    CString condition;
    {
        CProgramBuilderDlg dlg;
        dlg.m_strNamedVariables = m_strSendVariablesText.IsEmpty() ? m_strRetrieveVariablesText
                                                                   : m_strSendVariablesText + ";" + m_strRetrieveVariablesText;
        // An end case: the variables of the workflow step's process.
        dlg.m_nSourceFlags = BUILDER_SOURCE_STEP_PROCESS;
        dlg.m_nProcessId = m_pProcess ? m_pProcess->m_nProcessID : -1;
        dlg.m_nStepTag = m_pProcess ? m_pProcess->m_nStepTag : -1;
        dlg.m_bCallerFlag = 1;
        dlg.m_strParameterTypes = m_strFunctionCall;
        dlg.m_strCallerText1 = m_strParameterDataText;
        dlg.m_strProgram.Empty();
        dlg.m_strSection = "[" + section + "]";
        m_bIgnoreActivation = 1;
        const int result = dlg.DoModal();
        m_bIgnoreActivation = 0;
        if (result == IDCANCEL)
            return;
        condition = ProcessFormVariablesTrimmedRight(dlg.m_strProgram);
    }
    const int selected = pEnds->GetCurSel();
    const int at = selected >= 0 ? selected + 1 : pEnds->GetCount();
    pEnds->InsertString(at, condition);
    pLinks->InsertString(at <= pLinks->GetCount() ? at : -1, "");
    ListBoxToText(m_strEndConditionsText, pEnds, ";");
    ListBoxToText(m_strExitStateLinksText, pLinks, ";");
    UpdateFormData(FALSE);
}

void CProcessDesignView::OnCancelEndCase()
{
    CListBox* pEnds = List(IDC_PD_END_CONDITIONS);
    CListBox* pLinks = List(IDC_PD_EXIT_LINKS);
    if (!pEnds || !pLinks)
        return;
    const int selected = pEnds->GetCurSel();
    if (selected >= 0) {
        pEnds->DeleteString(selected);
        if (selected < pLinks->GetCount())
            pLinks->DeleteString(selected);
    } else if (pLinks->GetCount() > pEnds->GetCount()) {
        pLinks->DeleteString(pLinks->GetCount() - 1);
    }
    ListBoxToText(m_strEndConditionsText, pEnds, ";");
    ListBoxToText(m_strExitStateLinksText, pLinks, ";");
    UpdateFormData(FALSE);
}

void CProcessDesignView::OnGetExitState()
{
    CListBox* pLinks = List(IDC_PD_EXIT_LINKS);
    if (!pLinks || !m_pProcess)
        return;
    const int selected = pLinks->GetCurSel();
    if (selected < 0)
        return;
    struct State
    {
        long tag;
        CString name;
        CString shownName;
    };
    std::vector<State> states;
    {
        CWorkflowStateSet set(theModelDatabase.m_pDatabase);
        if (set.Open()) {
            for (; !set.IsEOF(); set.MoveNext())
                states.push_back({set.m_Tag, set.m_Workflow_State_Name, set.m_Workflow_StateShow_Name});
            set.Close();
        }
    }
    CObList* pEntries = new CObList(10);
    {
        CWorkflowLinkSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "PreviousProcessTag = " + IntToText((int)m_pProcess->m_nStepTag);
        if (set.Open()) {
            for (; !set.IsEOF(); set.MoveNext())
                for (const State& s : states)
                    if (s.tag == set.m_WorkflowState_Tag) {
                        const CString tag = IntToText((int)s.tag);
                        pEntries->AddTail(NewCandidate(s.tag, s.name + ":" + tag, s.shownName + ":" + tag));
                        break;
                    }
            set.Close();
        }
    }
    {
        CNewMultiExistedDlg dlg(1);
        dlg.m_strTitle = NativeLanguageMode ? "设定一个状态名" : "Set A State";
        dlg.m_nChoice = 0;
        dlg.m_bNewAllowed = 0;
        dlg.m_bUseList = 1;
        dlg.m_pItemList = pEntries;
        dlg.m_bNoCheck = 1;
        m_bIgnoreActivation = 1;
        if (dlg.DoModal() == IDOK) {
            pLinks->DeleteString(selected);
            pLinks->InsertString(selected, dlg.m_strResultName);
            ListBoxToText(m_strExitStateLinksText, pLinks, ";");
        }
        m_bIgnoreActivation = 0;
    }
    FreeList(pEntries);
    m_bModified = TRUE;
}
