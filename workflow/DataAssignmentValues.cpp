// The data-assignment form's commands: selecting a variable, switching between initial values and
// assignments, adding and deleting variables, choosing search and preset values, editing assigned
// values, the end conditions with their exit states, and the search condition of a searched field.
// Every command writes to the model at once and reloads the form.

#include "workflow/DataAssignmentView.h"

#include "dialogs/NewMultiExistedDlg.h"
#include "formrules/StatementEditor.h"
#include "common/DataTypeClass.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "designer/DesignerGlobals.h"
#include "expression/builder/ProgramBuilderDlg.h"
#include "model/MatterObject.h"
#include "model/ModelItem.h"
#include "model/ModelObject.h"
#include "model/ModelService.h"
#include "model/ProcessObject.h"
#include "platform/core/ObList.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"

#include <map>

namespace {

CString DataAssignmentValuesKey(long value)
{
    return CModelObject::KeyText(value);
}

CString RowFilter(long nProcessId, long nItemId)
{
    return "Process_ID = " + DataAssignmentValuesKey(nProcessId) + " AND   SubMatter_ID = " + DataAssignmentValuesKey(nItemId);
}

// The name before the first ":" of a label and the id after it; FALSE when the label has no
// colon or no number after it (such a line is skipped, never asked about).
BOOL DataAssignmentValuesSplitLabel(const CString& label, CString& name, long& id)
{
    const int colon = label.Find(':');
    if (colon < 0)
        return FALSE;
    CString idText = label.Mid(colon + 1);
    idText.Trim();
    if (!IsIntegerText(idText))
        return FALSE;
    name = label.Left(colon);
    id = TextToLong(idText);
    return TRUE;
}

CString LineOf(CListBox* pList, int nIndex)
{
    CString line;
    if (pList && nIndex >= 0 && nIndex < pList->GetCount())
        pList->GetText(nIndex, line);
    return line;
}

// The class of an object's data type; "" without its rows.
CString ObjectClass(long nMatterId)
{
    CString dataType;
    if (nMatterId < 0 || !ReadObjectDataType(DataAssignmentValuesKey(nMatterId), dataType))
        return "";
    return GetDataTypeClass(dataType);
}

// The chooser of the value and variable commands, prepared as Add Variable shows it.
void PrepareChooser(CNewMultiExistedDlg& chooser)
{
    chooser.m_bNewAllowed = 0;
    AfxFormatString1(chooser.m_strNewRadioText, IDS_NEW_ELEMENT, "Object");
    AfxFormatString1(chooser.m_strExistingRadioText, IDS_EXISTING_ELEMENT, "Object");
    chooser.m_strTitle.LoadString(IDS_CHOOSE_OBJECT_DATA);
}

} // namespace

// ---- Selection ----

void CDataAssignmentView::SelectInPair(int nIndex, UINT nClicked, BOOL bReadValue, BOOL bSetCaption)
{
    CListBox* pClicked = List(nClicked);
    const int nRow = pClicked ? pClicked->GetCurSel() : -1;
    if (nRow < 0)
        return;
    m_nSelectedIndex = nRow;
    CString name;
    long id = -1;
    if (!DataAssignmentValuesSplitLabel(LineOf(List(DataAssignmentVariableList(nIndex)), nRow), name, id) || id < 0)
        return;
    m_nActiveList = nIndex;
    m_nSelectedObjectId = id;
    CurrentFormItem.SubMatter_ID = id;
    CurrentFormItem.Name = name;
    if (bReadValue)
        m_strSelectedValue = LineOf(List(DataAssignmentValueList(nIndex)), nRow);
    if (m_bInitialValueMode) {
        if (bSetCaption)
            SetDlgItemText(IDC_DA_SEARCH_VALUE,
                           m_strSelectedValue.IsEmpty() ? "   Add     Search Value" : "   Delete Search Value");
        if (CWnd* pButton = GetDlgItem(IDC_DA_SEARCH_VALUE))
            pButton->EnableWindow(TRUE);
    } else if (CWnd* pButton = GetDlgItem(IDC_DA_CHANGE_ASSIGNMENT)) {
        pButton->EnableWindow(TRUE);
    }
    if (CWnd* pButton = GetDlgItem(IDC_DA_DELETE_VARIABLE))
        pButton->EnableWindow(TRUE);
    for (int i = 0; i < 5; ++i) {
        const int select = i == nIndex ? nRow : -1;
        if (CListBox* pList = List(DataAssignmentVariableList(i)))
            pList->SetCurSel(select);
        if (CListBox* pList = List(DataAssignmentValueList(i)))
            pList->SetCurSel(select);
    }
}

void CDataAssignmentView::OnSelchangeFirstTableFields() { SelectInPair(0, IDC_DA_FIRST_FIELDS, TRUE, TRUE); }
void CDataAssignmentView::OnSelchangeFirstTableValues() { SelectInPair(0, IDC_DA_FIRST_VALUES, TRUE, TRUE); }
void CDataAssignmentView::OnSelchangePresetObjects() { SelectInPair(1, IDC_DA_PRESET_OBJECTS, TRUE, TRUE); }
void CDataAssignmentView::OnSelchangePresetValues() { SelectInPair(1, IDC_DA_PRESET_VALUES, FALSE, FALSE); }
void CDataAssignmentView::OnSelchangeSecondTableFields() { SelectInPair(2, IDC_DA_SECOND_FIELDS, TRUE, TRUE); }
void CDataAssignmentView::OnSelchangeSecondTableValues() { SelectInPair(2, IDC_DA_SECOND_VALUES, TRUE, TRUE); }
void CDataAssignmentView::OnSelchangeResetObjects() { SelectInPair(3, IDC_DA_RESET_OBJECTS, FALSE, FALSE); }
void CDataAssignmentView::OnSelchangeResetValues() { SelectInPair(3, IDC_DA_RESET_VALUES, FALSE, FALSE); }
void CDataAssignmentView::OnSelchangeFirstTableResets() { SelectInPair(4, IDC_DA_FIRST_RESETS, TRUE, TRUE); }
void CDataAssignmentView::OnSelchangeFirstTableResetValues()
{
    SelectInPair(4, IDC_DA_FIRST_RESET_VALUES, TRUE, TRUE);
}

void CDataAssignmentView::OnSetfocusVariableList(UINT nID)
{
    for (int i = 0; i < 5; ++i)
        if (DataAssignmentVariableList(i) == nID) {
            m_nActiveList = i;
            m_pActiveVariables = &m_strVariables[i];
        }
}

void CDataAssignmentView::OnShiftToInitialValues()
{
    m_bInitialValueMode = TRUE;
    ShowLists();
}

void CDataAssignmentView::OnShiftToAssignments()
{
    m_bInitialValueMode = FALSE;
    ShowLists();
}

// ---- Variables ----

void CDataAssignmentView::OnAddVariable()
{
    if (m_nActiveList < 0)
        return;
    CDataAssignmentDoc* pDoc = GetDocument();
    CObList classTyped(10);
    theModelService.CollectClassTypedObjects(&classTyped);
    CNewMultiExistedDlg chooser(1);
    PrepareChooser(chooser);
    chooser.m_nChoice = 1;
    chooser.m_pMarkedList = &classTyped;
    // The field rows offer the members of their table.
    CString tableLabel;
    if (m_nActiveList == 0 || m_nActiveList == 4)
        tableLabel = m_strFirstTableLabel;
    else if (m_nActiveList == 2)
        tableLabel = m_strSecondTableLabel;
    CString tableName;
    long nTable = -1;
    if (!tableLabel.IsEmpty() && DataAssignmentValuesSplitLabel(tableLabel, tableName, nTable))
        chooser.m_nRootID = nTable;
    const INT_PTR answer = chooser.DoModal();
    DeleteAllObjects(&classTyped);
    const long nObject = chooser.m_nResultID;
    if (answer != IDOK || nObject < 0)
        return;

    long nParent = -1;
    {
        CMatterSubMatterSet owners(theModelDatabase.m_pDatabase);
        owners.m_strFilter = "SubMatter_ID = " + DataAssignmentValuesKey(nObject);
        owners.Open();
        if (!owners.IsEOF())
            nParent = owners.m_Matter_ID;
        owners.Close();
    }
    CString objectPrivate, objectStorage, parentPrivate, parentStorage, parentType;
    {
        CMatterSet objects(theModelDatabase.m_pDatabase);
        objects.m_strFilter = "Matter_ID = " + DataAssignmentValuesKey(nObject) + " OR Matter_ID = " + DataAssignmentValuesKey(nParent);
        objects.Open();
        for (int n = 0; !objects.IsEOF() && n < 2; objects.MoveNext(), ++n) {
            if (objects.m_Matter_ID == nObject) {
                objectPrivate = objects.m_Private_Type;
                objectStorage = objects.m_Object_Storage;
            }
            if (objects.m_Matter_ID == nParent) {
                parentPrivate = objects.m_Private_Type;
                parentStorage = objects.m_Object_Storage;
                parentType = objects.m_Data_Type;
            }
        }
        objects.Close();
    }
    auto shared = [](const CString& privateType, const CString& storage) {
        return privateType == "public" && (storage == "static" || storage == "global");
    };
    const BOOL bObjectRow = m_nActiveList == 1 || m_nActiveList == 3;
    if (bObjectRow) {
        const long nOwner = pDoc && pDoc->m_pOwnerObject ? pDoc->m_pOwnerObject->m_nMatterID : -1;
        if (!(nParent >= 0 && nParent == nOwner) && !shared(objectPrivate, objectStorage) &&
            !shared(parentPrivate, parentStorage)) {
            AfxMessageBox(CString("Error! Your selected data and the current assignment process\n") +
                              "have been defined in a different object. So, \n" +
                              "you should let the selected data have private_type 'static' or 'global'.",
                          MB_OK);
            return;
        }
    } else if (parentType.Left(14) != "Database Table") {
        AfxMessageBox(CString("Error! You should select a database data,\n") +
                          "i.e data table's field data to adding this list.",
                      MB_OK);
        return;
    }

    CProcessSubMatterSet rows(theModelDatabase.m_pDatabase);
    rows.m_strFilter = RowFilter(m_nProcessId, nObject);
    rows.Open();
    if (!rows.IsEOF()) {
        rows.Close();
        AfxMessageBox("Caution! This data has already been selected\n", MB_OK);
        return;
    }
    static const long groups[5] = {0, 0, 1, 1, -1};
    rows.AddNew();
    rows.m_Process_ID = m_nProcessId;
    rows.m_SubMatter_ID = nObject;
    rows.m_Matter_ID = nParent;
    rows.m_Preset_Reset_Ob_Group = groups[m_nActiveList];
    rows.m_Matter_Is_Table = !bObjectRow;
    rows.Update();
    rows.Close();
    // The lists are reloaded before the declaration is written, so that it holds the new variable.
    OnInitialUpdate();
    CString text;
    UpdateStepParameterTexts(text, m_nProcessId);
}

void CDataAssignmentView::OnDeleteVariable()
{
    if (m_nSelectedIndex < 0 || m_nSelectedObjectId < 0)
        return;
    if (AfxMessageBox(IDS_DELETE_ORIGINAL_QUESTION, MB_YESNO) != IDYES)
        return;
    CProcessSubMatterSet rows(theModelDatabase.m_pDatabase);
    rows.m_strFilter = RowFilter(m_nProcessId, m_nSelectedObjectId);
    rows.Open();
    if (!rows.IsEOF())
        rows.Delete();
    rows.Close();
    OnInitialUpdate();
    CString text;
    UpdateStepParameterTexts(text, m_nProcessId);
}

// ---- Values ----

long CDataAssignmentView::ChooseValueObject(int nKind)
{
    if ((theApp.m_nWorkingPhase & (2 | 32)) == 0) {
        AfxMessageBox(IDS_MODEL_DESIGN_PHASE_ONLY, MB_OK);
        return -1;
    }
    CObList candidates(10);
    auto offer = [&candidates](const CString& items, const CString& prefix) {
        int start = 0;
        while (start <= items.GetLength() && !items.IsEmpty()) {
            int end = items.Find(';', start);
            if (end < 0)
                end = items.GetLength();
            const CString item = items.Mid(start, end - start);
            CString name;
            long id = -1;
            if (DataAssignmentValuesSplitLabel(item, name, id)) {
                auto* pEntry = new CModelItem;
                pEntry->m_strName = prefix + item;
                pEntry->m_strSecondText = pEntry->m_strName;
                pEntry->m_nID = id;
                candidates.AddTail(pEntry);
            }
            start = end + 1;
        }
    };
    offer(m_strVariables[0], m_strFirstTableLabel + "::  ");
    offer(m_strVariables[1], "");
    if (nKind != 1)
        offer(m_strVariables[2], m_strSecondTableLabel + "::  ");

    CNewMultiExistedDlg chooser(0);
    PrepareChooser(chooser);
    chooser.m_bUseList = 1;
    chooser.m_nChoice = 0;
    chooser.m_bNoCheck = 1;
    chooser.m_pItemList = &candidates;
    long nChosen = -1;
    if (chooser.DoModal() == IDOK) {
        const CString& chosen = chooser.m_strResultName;
        CString idText = chosen.Mid(chosen.ReverseFind(':') + 1);
        idText.Trim();
        if (chosen.Find(':') >= 0 && IsIntegerText(idText))
            nChosen = TextToLong(idText);
        else if (chooser.m_nResultID >= 0)
            nChosen = chooser.m_nResultID;
    }
    DeleteAllObjects(&candidates);
    return nChosen;
}

void CDataAssignmentView::EditValue(int nIndex, int nKind, LPCTSTR refusal, ValueColumn column)
{
    const UINT nValueList = DataAssignmentValueList(nIndex);
    CListBox* pValues = List(nValueList);
    const int nRow = pValues ? pValues->GetCurSel() : -1;
    if (nRow < 0)
        return;
    m_nSelectedIndex = nRow;
    CString name;
    long nVariable = -1;
    if (!DataAssignmentValuesSplitLabel(LineOf(List(DataAssignmentVariableList(nIndex)), nRow), name, nVariable) || nVariable < 0)
        return;

    if (!m_bInitialValueMode && refusal && *refusal) {
        CProcessSubMatterSet row(theModelDatabase.m_pDatabase);
        row.m_strFilter = RowFilter(m_nProcessId, nVariable);
        row.Open();
        const BOOL bRefused = !row.IsEOF() && row.m_Equal_To_Data >= 0 && row.m_Equal_To_Data != row.m_SubMatter_ID;
        row.Close();
        if (bRefused) {
            AfxMessageBox(refusal, MB_OK);
            return;
        }
    }
    for (int i = 0; i < 4; ++i) {
        for (UINT nID : {DataAssignmentVariableList(i), DataAssignmentValueList(i)})
            if (nID != nValueList)
                if (CListBox* pList = List(nID))
                    pList->SetCurSel(-1);
    }

    if (!m_bInitialValueMode) {
        CString text;
        {
            CProcessSubMatterSet row(theModelDatabase.m_pDatabase);
            row.m_strFilter = "Process_ID = " + DataAssignmentValuesKey(m_nProcessId) + " AND   SubMatter_ID= " + DataAssignmentValuesKey(nVariable);
            row.Open();
            if (!row.IsEOF())
                text = row.m_ResetData;
            row.Close();
        }
        theModelService.ConvertIdsToNames(text, 0);
        CurrentFormItem.SubMatter_ID = nVariable;
        CurrentFormItem.Name = name;
        CDataAssignmentDoc* pDoc = GetDocument();
        CMatterObject* pOwner = pDoc ? pDoc->m_pOwnerObject : nullptr;
        // The editor stores the edited value itself; the form shows it at its next reload.
        // The step's process id is the target kind; the variable is the row it writes.
        if (m_nProcessId >= 0)
            RunStatementEditor((int)m_nProcessId, m_strProcessName, pOwner, nVariable, "",
                               "***   Calculation For The Data Assignment:   ***   ", text, "Program", 1);
        return;
    }
    if (column == NoColumn)
        return;
    const long nChosen = ChooseValueObject(nKind);
    // No choice ends the command without a word.
    if (nChosen < 0)
        return;
    if (!theApp.CheckObjectUsableOnForm(nChosen))
        return;
    CString targetType, sourceType, call;
    if (!theModelService.GetConversionFunction(nVariable, nChosen, targetType, sourceType, call) && call.IsEmpty()) {
        AfxMessageBox("Error! The type '" + GetDataTypeClass(targetType) +
                          "' variable can not accept a data with type '" + GetDataTypeClass(sourceType) +
                          "' data as its value.",
                      MB_OK);
        return;
    }
    {
        CProcessSubMatterSet row(theModelDatabase.m_pDatabase);
        row.m_strFilter = RowFilter(m_nProcessId, nVariable);
        row.Open();
        if (!row.IsEOF()) {
            row.Edit();
            if (column == EqualToColumn)
                row.m_Equal_To_Data = nChosen;
            else
                row.m_ResetData = ":" + DataAssignmentValuesKey(nChosen);
            row.Update();
        }
        row.Close();
    }
    m_nSelectedObjectId = nVariable;
    OnInitialUpdate();
    BuildSearchCondition();
}

static const char* const kEqualToRefusal = "Caution!  This item has set 'Equal-To-Value', so can not do 'Reset-Value' !";

void CDataAssignmentView::EditFirstTableValue() { EditValue(0, 1, kEqualToRefusal, EqualToColumn); }
void CDataAssignmentView::EditPresetValue() { EditValue(1, 1, kEqualToRefusal, PresetColumn); }
void CDataAssignmentView::EditSecondTableValue()
{
    EditValue(2, 3, "Caution!  This item has set 'initial value', so Can not reset 'final value' !", EqualToColumn);
}
void CDataAssignmentView::EditResetValue()
{
    if (!m_bInitialValueMode)
        EditValue(3, 0, nullptr, NoColumn);
}
void CDataAssignmentView::EditFirstTableResetValue() { EditValue(4, 0, kEqualToRefusal, NoColumn); }

void CDataAssignmentView::EditActiveValue()
{
    switch (m_nActiveList) {
    case 0:
        EditFirstTableValue();
        break;
    case 1:
        EditPresetValue();
        break;
    case 2:
        EditSecondTableValue();
        break;
    case 3:
        EditResetValue();
        break;
    default:
        break;
    }
}

void CDataAssignmentView::OnAddDeleteSearchValue()
{
    if (m_nSelectedIndex < 0 || m_nSelectedObjectId < 0)
        return;
    if (!m_strSelectedValue.IsEmpty()) {
        if (AfxMessageBox(IDS_DELETE_ORIGINAL_QUESTION, MB_YESNO) == IDYES) {
            CProcessSubMatterSet row(theModelDatabase.m_pDatabase);
            row.m_strFilter = RowFilter(m_nProcessId, m_nSelectedObjectId);
            row.Open();
            if (!row.IsEOF()) {
                row.Edit();
                row.m_Equal_To_Data = -1;
                row.m_Filter_Rule = "";
                if (!row.m_Matter_Is_Table && row.m_Preset_Reset_Ob_Group == 0)
                    row.m_ResetData = "";
                row.Update();
            }
            row.Close();
        }
    } else {
        EditActiveValue();
    }
    MarkModified();
    OnInitialUpdate();
}

void CDataAssignmentView::OnChangeAssignment()
{
    if (m_nSelectedIndex < 0 || m_nSelectedObjectId < 0)
        return;
    EditActiveValue();
    OnInitialUpdate();
}

// ---- End conditions and exit states ----

void CDataAssignmentView::OnSelchangeEndConditions()
{
    CListBox* pConditions = List(IDC_DA_END_CONDITIONS);
    CListBox* pStates = List(IDC_DA_EXIT_STATES);
    const int nRow = pConditions->GetCurSel();
    pStates->SetCurSel(nRow < pStates->GetCount() ? nRow : -1);
}

void CDataAssignmentView::OnSelchangeExitStates()
{
    CListBox* pConditions = List(IDC_DA_END_CONDITIONS);
    CListBox* pStates = List(IDC_DA_EXIT_STATES);
    const int nRow = pStates->GetCurSel();
    pConditions->SetCurSel(nRow < pConditions->GetCount() ? nRow : -1);
}

void CDataAssignmentView::StoreEndConditions(BOOL bConditions, BOOL bExitStates)
{
    CDataAssignmentDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    if (bConditions)
        ListBoxToText(pDoc->m_strEndConditions, List(IDC_DA_END_CONDITIONS), ";");
    if (bExitStates)
        ListBoxToText(pDoc->m_strLinkToEndStates, List(IDC_DA_EXIT_STATES), ";");
    pDoc->m_bEndConditionsChanged = TRUE;
    pDoc->SaveToDatabase();
}

namespace {

// The program builder prepared for a condition of the step.
BOOL BuildCondition(CDataAssignmentView* pView, CString& program)
{
    CString section;
    {
        CSystemDefinedNameSet names(theModelDatabase.m_pDatabase);
        names.m_strFilter = "List_Name = 'Condition Section Name'";
        names.Open();
        if (!names.IsEOF())
            section = names.m_Item_Name;
        names.Close();
    }
    CString usable;
    bool first = true;
    for (UINT nID : {IDC_DA_FIRST_FIELDS, IDC_DA_PRESET_OBJECTS, IDC_DA_SECOND_FIELDS}) {
        auto* pList = dynamic_cast<CListBox*>(pView->GetDlgItem((int)nID));
        for (int i = 0; pList && i < pList->GetCount(); ++i) {
            const CString item = LineOf(pList, i);
            CString name;
            long id = -1;
            const CString className = DataAssignmentValuesSplitLabel(item, name, id) ? ObjectClass(id) : CString();
            if (!first)
                usable += ";";
            usable += "(" + className + ") " + item;
            first = false;
        }
    }
    CDataAssignmentDoc* pDoc = pView->GetDocument();
    CProgramBuilderDlg builder;
    builder.m_nProcessId = pView->m_nProcessId;
    builder.m_nStepTag = pDoc && pDoc->m_pProcess ? pDoc->m_pProcess->m_nStepTag : -1;
    builder.m_bCallerFlag = 1;
    builder.m_strProgram = program;
    builder.m_strSection = "[" + section + "]";
    // The form's items that the condition may use.
    builder.m_nSourceFlags = BUILDER_SOURCE_NAMED;
    builder.m_strNamedVariables = usable;
    if (builder.DoModal() == IDCANCEL)
        return FALSE;
    program = builder.m_strProgram;
    program.TrimRight();
    return TRUE;
}

} // namespace

void CDataAssignmentView::OnInsertEndCondition()
{
    CListBox* pConditions = List(IDC_DA_END_CONDITIONS);
    CListBox* pStates = List(IDC_DA_EXIT_STATES);
    const int nRow = pConditions->GetCurSel();
    CString program;
    if (!BuildCondition(this, program))
        return;
    if (nRow > pConditions->GetCount())
        return;
    pConditions->InsertString(nRow, program);
    pStates->InsertString(nRow < 0 || nRow > pStates->GetCount() ? -1 : nRow, "");
    StoreEndConditions(TRUE, TRUE);
}

void CDataAssignmentView::OnChangeEndCondition()
{
    CListBox* pConditions = List(IDC_DA_END_CONDITIONS);
    CListBox* pStates = List(IDC_DA_EXIT_STATES);
    const int nRow = pConditions->GetCurSel();
    if (nRow < 0)
        return;
    CString program = LineOf(pConditions, nRow);
    if (!BuildCondition(this, program) || nRow >= pConditions->GetCount())
        return;
    pConditions->DeleteString(nRow);
    pConditions->InsertString(nRow, program);
    if (nRow < pStates->GetCount()) {
        pStates->DeleteString(nRow);
        pStates->InsertString(nRow, "");
    }
    // The changed condition is saved whether or not it had an exit-state line.
    StoreEndConditions(TRUE, TRUE);
}

void CDataAssignmentView::OnDeleteEndCondition()
{
    CListBox* pConditions = List(IDC_DA_END_CONDITIONS);
    CListBox* pStates = List(IDC_DA_EXIT_STATES);
    const int nRow = pConditions->GetCurSel();
    if (nRow >= 0) {
        pConditions->DeleteString(nRow);
        if (nRow < pStates->GetCount())
            pStates->DeleteString(nRow);
        StoreEndConditions(TRUE, TRUE);
    } else if (pStates->GetCount() > pConditions->GetCount()) {
        pStates->DeleteString(pStates->GetCount() - 1);
    }
}

void CDataAssignmentView::OnSetExitState()
{
    CListBox* pConditions = List(IDC_DA_END_CONDITIONS);
    CListBox* pStates = List(IDC_DA_EXIT_STATES);
    const int nRow = pStates->GetCurSel();
    if (nRow < 0 && (pStates->GetCount() > 0 || pConditions->GetCount() == 0)) {
        AfxMessageBox("You need select a line in the list.", MB_OK);
        return;
    }
    CDataAssignmentDoc* pDoc = GetDocument();
    const long nStepTag = pDoc && pDoc->m_pProcess ? pDoc->m_pProcess->m_nStepTag : -1;
    struct State
    {
        CString name, showName;
    };
    std::map<long, State> states;
    {
        CWorkflowStateSet set(theModelDatabase.m_pDatabase);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            states[set.m_Tag] = State{set.m_Workflow_State_Name, set.m_Workflow_StateShow_Name};
        set.Close();
    }
    CObList candidates(10);
    {
        CWorkflowLinkSet links(theModelDatabase.m_pDatabase);
        links.m_strFilter = "PreviousProcessTag = " + DataAssignmentValuesKey(nStepTag);
        links.Open();
        for (; !links.IsEOF(); links.MoveNext()) {
            auto state = states.find(links.m_WorkflowState_Tag);
            if (state == states.end())
                continue;
            auto* pEntry = new CModelItem;
            pEntry->m_nID = state->first;
            pEntry->m_strName = state->second.name + ":" + DataAssignmentValuesKey(state->first);
            pEntry->m_strSecondText = state->second.showName + ":" + DataAssignmentValuesKey(state->first);
            candidates.AddTail(pEntry);
        }
        links.Close();
    }
    CNewMultiExistedDlg chooser(0);
    chooser.m_bNewAllowed = 0;
    chooser.m_bUseList = 1;
    chooser.m_nChoice = 0;
    chooser.m_bNoCheck = 1;
    chooser.m_pItemList = &candidates;
    chooser.m_strTitle = "Set A State";
    CString chosen;
    if (chooser.DoModal() == IDOK) {
        for (POSITION pos = candidates.GetHeadPosition(); pos;) {
            auto* pEntry = static_cast<CModelItem*>(candidates.GetNext(pos));
            if (pEntry->m_nID == chooser.m_nResultID || pEntry->m_strName == chooser.m_strResultName ||
                pEntry->m_strSecondText == chooser.m_strResultName) {
                chosen = pEntry->m_strName;
                break;
            }
        }
    }
    DeleteAllObjects(&candidates);
    if (chosen.IsEmpty())
        return;
    if (nRow >= 0)
        pStates->DeleteString(nRow);
    pStates->InsertString(nRow >= 0 ? nRow : 0, chosen);
    StoreEndConditions(FALSE, TRUE);
}

// ---- Search condition ----

CString SearchConditionText(const CString& fieldLabel, const CString& fieldClass, const CString& valueLabel,
                            const CString& valueClass)
{
    struct Piece
    {
        const char* value;
        const char* field;
        const char* afterField;
        const char* afterValue;
    };
    static const Piece pieces[] = {
        {"CString", "CString", "] = '\" + ", " +  \"'\""},
        {"char", "CString", "] = '\" + theCnv.Char_To_String(", ") +  \"'\""},
        {"double", "CString", "] = \" + theCnv.Double_To_String(", ") +  "},
        {"long", "CString", "] = \" + theCnv.Long_To_String(", ") +  "},
        {"int", "CString", "] = \" + theCnv.Integer_To_String(", ") +  "},
        {"BOOL", "CString", "] = \" + theCnv.Bool_To_String(", ") +  "},
        {"CString", "int", "] = \" + ", ""},
        {"CString", "char", "] = \" + ", ""},
        {"CString", "long", "] = \" + ", ""},
        {"CString", "double", "] = \" + ", ""},
        {"CString", "BOOL", "] = \" + ", ""},
        {"double", "long", "] = \" + theCnv.Long_To_String(long( ", "))"},
        {"long", "long", "] = \" + theCnv.Long_To_String(", ")"},
        {"int", "long", "] = \" + theCnv.Integer_To_String( ", ")"},
        {"char", "long", "] = \" + theCnv.Integer_To_String(int( ", "))"},
        {"BOOL", "long", "] = \" + theCnv.Integer_To_String(int( ", "))"},
        {"long", "double", "] = \" + theCnv.Long_To_String( ", ")"},
        {"double", "double", "] = \" + theCnv.Double_To_String(", ")"},
        {"int", "double", "] = \" + theCnv.Integer_To_String( ", ")"},
        {"char", "double", "] = \" + theCnv.Integer_To_String(int( ", "))"},
        {"BOOL", "double", "] = \" + theCnv.Integer_To_String(int( ", "))"},
        {"double", "int", "] = \" + theCnv.Integer_To_String(int( ", "))"},
        {"long", "int", "] = \" + theCnv.Long_To_String( ", ")"},
        {"int", "int", "] = \" + theCnv.Integer_To_String(", ")"},
        {"char", "int", "] = \" + theCnv.Integer_To_String(int( ", "))"},
        {"BOOL", "int", "] = \" + theCnv.Integer_To_String(int( ", "))"},
        {"double", "char", "] = \" + theCnv.Integer_To_String(int( ", "))"},
        {"long", "char", "] = \" + theCnv.Integer_To_String(int( ", "))"},
        {"int", "char", "] = \" + theCnv.Integer_To_String( ", ")"},
        {"BOOL", "char", "] = \" + theCnv.Integer_To_String(int( ", "))"},
        {"char", "char", "] = \" + theCnv.Char_To_String(", ")"},
        {"double", "BOOL", "] = \" + theCnv.BOOL_To_String(BOOL(int( ", ")))"},
        {"long", "BOOL", "] = \" + theCnv.BOOL_To_String(BOOL( ", "))"},
        {"int", "BOOL", "] = \" + theCnv.BOOL_To_String(BOOL( ", "))"},
        {"char", "BOOL", "] = \" + theCnv.BOOL_To_String(BOOL(int( ", ")))"},
        {"BOOL", "BOOL", "] = \" + theCnv.BOOL_To_String(", ")"},
    };
    for (const Piece& piece : pieces)
        if (valueClass == piece.value && fieldClass == piece.field)
            return "\"[" + fieldLabel + piece.afterField + valueLabel + piece.afterValue + "\r\n\t\t";
    return "";
}

void CDataAssignmentView::BuildSearchCondition()
{
    if (m_nActiveList < 0 || m_nSelectedIndex < 0)
        return;
    if (m_nActiveList != 0 && m_nActiveList != 2)
        return;
    // The field is found again by its id: choosing its search value may have moved it to
    // another row since it was selected.
    CListBox* pFields = List(DataAssignmentVariableList(m_nActiveList));
    CListBox* pValues = List(DataAssignmentValueList(m_nActiveList));
    int nRow = m_nSelectedIndex;
    for (int i = 0; pFields && i < pFields->GetCount(); ++i) {
        CString name;
        long id = -1;
        if (DataAssignmentValuesSplitLabel(LineOf(pFields, i), name, id) && id == m_nSelectedObjectId) {
            nRow = i;
            break;
        }
    }
    const CString fieldLabel = LineOf(pFields, nRow);
    CString name;
    long nField = -1;
    if (!DataAssignmentValuesSplitLabel(fieldLabel, name, nField))
        return;
    const CString valueLabel = LineOf(pValues, nRow);
    long nValue = -1;
    if (valueLabel.Find(':') < 0)
        return;
    {
        CString idText = valueLabel.Mid(valueLabel.ReverseFind(':') + 1);
        idText.Trim();
        if (IsIntegerText(idText))
            nValue = TextToLong(idText);
    }
    const CString text =
        nValue >= 0 ? SearchConditionText(fieldLabel, ObjectClass(nField), valueLabel, ObjectClass(nValue)) : CString();
    CProcessSubMatterSet row(theModelDatabase.m_pDatabase);
    row.m_strFilter = "Process_ID = " + DataAssignmentValuesKey(m_nProcessId) + " AND SubMatter_ID = " + DataAssignmentValuesKey(nField);
    row.Open();
    if (!row.IsEOF()) {
        row.Edit();
        row.m_Filter_Rule = text;
        row.Update();
    }
    row.Close();
}
