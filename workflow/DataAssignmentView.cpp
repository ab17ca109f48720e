// The data-assignment document, and the form's layout, loading and closing.

#include "workflow/DataAssignmentView.h"

#include "books/WindowPicture.h"
#include "common/DataTypeClass.h"
#include "common/Globals.h"
#include "common/LabelText.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "designer/DesignerGlobals.h"
#include "model/HtmlBookPages.h"
#include "model/MatterObject.h"
#include "model/ModelObject.h"
#include "model/ModelService.h"
#include "model/ProcessObject.h"
#include "platform/core/Path.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"
#include "workflow/WorkflowView.h"

#include <map>
#include <vector>

IMPLEMENT_DYNCREATE(CDataAssignmentDoc, CDocument)
IMPLEMENT_DYNCREATE(CDataAssignmentView, COrvoFormView)

namespace {

CString DataAssignmentViewKey(long value)
{
    return CModelObject::KeyText(value);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The document

CDataAssignmentDoc::~CDataAssignmentDoc()
{
    delete m_pOwnerObject;
    m_pOwnerObject = nullptr;
    delete m_pProcess;
    m_pProcess = nullptr;
}

BOOL CDataAssignmentDoc::OnNewDocument()
{
    CDocument::OnNewDocument();
    return TRUE;
}

int CDataAssignmentDoc::LoadFromDatabase()
{
    if (!m_pProcess)
        return 0;
    const long nProcessId = m_pProcess->m_nProcessID;
    CString filter;
    if (m_pProcess->m_nStepTag < 1) {
        long nParent = -1;
        CProcessSubProcessSet parents(theModelDatabase.m_pDatabase);
        parents.m_strFilter = "Sub_ID = " + DataAssignmentViewKey(nProcessId);
        parents.Open();
        if (!parents.IsEOF() && parents.m_Process_ID > 0)
            nParent = parents.m_Process_ID;
        parents.Close();
        if (nParent < 0)
            return 0;
        filter = "WorkflowProcess_ID = " + DataAssignmentViewKey(nParent) + " AND Sub_Process_ID = " + DataAssignmentViewKey(nProcessId);
    } else {
        filter = "Tag = " + DataAssignmentViewKey(m_pProcess->m_nStepTag);
    }
    CWorkflowSubProcessSet step(theModelDatabase.m_pDatabase);
    step.m_strFilter = filter;
    step.Open();
    if (!step.IsEOF()) {
        m_pProcess->m_nStepTag = step.m_Tag;
        m_strEndConditions = step.m_End_Conditions;
        m_strLinkToEndStates = step.m_Link_To_End_States;
    }
    step.Close();
    return 3;
}

int CDataAssignmentDoc::SaveToDatabase()
{
    if (!m_bEndConditionsChanged || !m_pProcess)
        return 1;
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    // Every row of the process, or none: a half-written save would leave the workflows that
    // share the step disagreeing about its end conditions.
    const BOOL bTransaction = pDatabase->BeginTrans();
    try {
        const CString stored = StripLabelNames(0, m_strEndConditions);
        CWorkflowSubProcessSet rows(pDatabase);
        rows.m_strFilter = "Sub_Process_ID = " + DataAssignmentViewKey(m_pProcess->m_nProcessID);
        rows.Open();
        for (; !rows.IsEOF(); rows.MoveNext()) {
            rows.Edit();
            rows.m_End_Conditions = stored;
            if (rows.m_Tag == m_pProcess->m_nStepTag)
                rows.m_Link_To_End_States = m_strLinkToEndStates;
            rows.Update();
        }
        rows.Close();
    } catch (...) {
        if (bTransaction)
            pDatabase->Rollback();
        throw;
    }
    if (bTransaction && !pDatabase->CommitTrans())
        return 1;
    // What was written is in the database now; the next save writes only after a new change.
    m_bEndConditionsChanged = FALSE;
    return 1;
}

// ---------------------------------------------------------------------------------------------
// The form

BEGIN_MESSAGE_MAP(CDataAssignmentView, COrvoFormView)
    ON_BN_CLICKED(IDC_DA_OK, OnButtonOK)
    ON_BN_CLICKED(IDC_DA_CANCEL, OnButtonCancel)
    ON_BN_CLICKED(IDC_DA_SHIFT_TO_INITIAL, OnShiftToInitialValues)
    ON_BN_CLICKED(IDC_DA_SHIFT_TO_ASSIGNMENT, OnShiftToAssignments)
    ON_BN_CLICKED(IDC_DA_ADD_VARIABLE, OnAddVariable)
    ON_BN_CLICKED(IDC_DA_DELETE_VARIABLE, OnDeleteVariable)
    ON_BN_CLICKED(IDC_DA_SEARCH_VALUE, OnAddDeleteSearchValue)
    ON_BN_CLICKED(IDC_DA_CHANGE_ASSIGNMENT, OnChangeAssignment)
    ON_BN_CLICKED(IDC_DA_INSERT_CONDITION, OnInsertEndCondition)
    ON_BN_CLICKED(IDC_DA_CHANGE_CONDITION, OnChangeEndCondition)
    ON_BN_CLICKED(IDC_DA_DELETE_CONDITION, OnDeleteEndCondition)
    ON_BN_CLICKED(IDC_DA_SET_EXIT_STATE, OnSetExitState)
    ON_LBN_SELCHANGE(IDC_DA_FIRST_FIELDS, OnSelchangeFirstTableFields)
    ON_LBN_SELCHANGE(IDC_DA_FIRST_VALUES, OnSelchangeFirstTableValues)
    ON_LBN_SELCHANGE(IDC_DA_PRESET_OBJECTS, OnSelchangePresetObjects)
    ON_LBN_SELCHANGE(IDC_DA_PRESET_VALUES, OnSelchangePresetValues)
    ON_LBN_SELCHANGE(IDC_DA_SECOND_FIELDS, OnSelchangeSecondTableFields)
    ON_LBN_SELCHANGE(IDC_DA_SECOND_VALUES, OnSelchangeSecondTableValues)
    ON_LBN_SELCHANGE(IDC_DA_RESET_OBJECTS, OnSelchangeResetObjects)
    ON_LBN_SELCHANGE(IDC_DA_RESET_VALUES, OnSelchangeResetValues)
    ON_LBN_SELCHANGE(IDC_DA_FIRST_RESETS, OnSelchangeFirstTableResets)
    ON_LBN_SELCHANGE(IDC_DA_FIRST_RESET_VALUES, OnSelchangeFirstTableResetValues)
    ON_LBN_SELCHANGE(IDC_DA_END_CONDITIONS, OnSelchangeEndConditions)
    ON_LBN_SELCHANGE(IDC_DA_EXIT_STATES, OnSelchangeExitStates)
    ON_CONTROL_RANGE(LBN_SETFOCUS, IDC_DA_FIRST_FIELDS, IDC_DA_SECOND_FIELDS, OnSetfocusVariableList)
    ON_CONTROL_RANGE(LBN_SETFOCUS, IDC_DA_RESET_OBJECTS, IDC_DA_RESET_OBJECTS, OnSetfocusVariableList)
    ON_CONTROL_RANGE(LBN_SETFOCUS, IDC_DA_FIRST_RESETS, IDC_DA_FIRST_RESETS, OnSetfocusVariableList)
    ON_LBN_DBLCLK(IDC_DA_FIRST_VALUES, EditFirstTableValue)
    ON_LBN_DBLCLK(IDC_DA_PRESET_VALUES, EditPresetValue)
    ON_LBN_DBLCLK(IDC_DA_SECOND_VALUES, EditSecondTableValue)
    ON_LBN_DBLCLK(IDC_DA_RESET_VALUES, EditResetValue)
    ON_LBN_DBLCLK(IDC_DA_FIRST_RESET_VALUES, EditFirstTableResetValue)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

UINT DataAssignmentVariableList(int nIndex)
{
    static const UINT lists[5] = {IDC_DA_FIRST_FIELDS, IDC_DA_PRESET_OBJECTS, IDC_DA_SECOND_FIELDS,
                                  IDC_DA_RESET_OBJECTS, IDC_DA_FIRST_RESETS};
    return nIndex >= 0 && nIndex < 5 ? lists[nIndex] : 0;
}

UINT DataAssignmentValueList(int nIndex)
{
    static const UINT lists[5] = {IDC_DA_FIRST_VALUES, IDC_DA_PRESET_VALUES, IDC_DA_SECOND_VALUES,
                                  IDC_DA_RESET_VALUES, IDC_DA_FIRST_RESET_VALUES};
    return nIndex >= 0 && nIndex < 5 ? lists[nIndex] : 0;
}

CDataAssignmentView::CDataAssignmentView() : COrvoFormView(3008)
{
    CurrentFormItem.SubMatter_ID = -1;
    CurrentFormItem.FormingMatter_ID = -1;
    CurrentFormItem.Owner_Matter_ID = -1;
    CurrentFormItem.Name = "";
}

CDataAssignmentView::~CDataAssignmentView() = default;

CDataAssignmentDoc* CDataAssignmentView::GetDocument() const
{
    return dynamic_cast<CDataAssignmentDoc*>(COrvoFormView::GetDocument());
}

CListBox* CDataAssignmentView::List(UINT nID) const
{
    return dynamic_cast<CListBox*>(GetDlgItem((int)nID));
}

namespace {

// One variable row of the process's PROCESS_SUBMATTER, as the load needs it.
struct VariableRow
{
    long item;
    long owner;
    long group;
    BOOL table;
};

// The label of an object: its name, ":" and its id; an object without its row keeps the colon
// and the id.
CString ObjectLabel(long nMatterId)
{
    if (nMatterId < 0)
        return "";
    CMatterSet object(theModelDatabase.m_pDatabase);
    object.m_strFilter = "Matter_ID = " + DataAssignmentViewKey(nMatterId);
    object.Open();
    CString label = (object.IsEOF() ? CString() : object.m_Name) + ":" + DataAssignmentViewKey(nMatterId);
    object.Close();
    return label;
}

void DataAssignmentViewAppend(CString& list, const CString& item, bool first)
{
    if (!first)
        list += ";";
    list += item;
}

} // namespace

void CDataAssignmentView::OnInitialUpdate()
{
    CDataAssignmentDoc* pDoc = GetDocument();
    if (!pDoc || !pDoc->m_pProcess)
        return;
    m_nProcessId = pDoc->m_pProcess->m_nProcessID;
    m_strProcessName = pDoc->m_pProcess->m_strName;

    int plainCount = 0, tableCount = 0, orderCount = 0;
    std::vector<long> plainIds, tableIds, tableEqualTo, tableOwners, order;
    std::vector<CString> plainNames, plainProgramNames, plainDataTypes, plainClasses, plainResets;
    std::vector<CString> tableNames, tableProgramNames, tableDataTypes, tableClasses, tableResets;
    theModelService.CheckEqualToResetLoop(m_nProcessId, plainCount, plainIds, plainNames, plainProgramNames,
                                          plainDataTypes, plainClasses, plainResets, tableCount, tableIds, tableNames,
                                          tableProgramNames, tableDataTypes, tableClasses, tableEqualTo, tableResets,
                                          tableOwners, orderCount, order);
    const long nFirstTable = orderCount > 0 ? order[0] : -1;
    const long nSecondTable = orderCount > 1 ? order[1] : -1;

    // The groups of the rows; a field of neither table moves towards the last list, logged.
    std::map<long, long> plainGroups;
    {
        CProcessSubMatterSet rows(theModelDatabase.m_pDatabase);
        rows.m_strFilter = "Process_ID = " + DataAssignmentViewKey(m_nProcessId);
        rows.Open();
        for (; !rows.IsEOF(); rows.MoveNext()) {
            if (!rows.m_Matter_Is_Table) {
                plainGroups[rows.m_SubMatter_ID] = rows.m_Preset_Reset_Ob_Group;
                continue;
            }
            long group = rows.m_Preset_Reset_Ob_Group;
            if (group <= 0 && rows.m_Matter_ID != nFirstTable) {
                theApp.WriteLog("Wrong: The database table (id = " + DataAssignmentViewKey(rows.m_Matter_ID) + ")" +
                                " is not a first priority database table (id=" + DataAssignmentViewKey(nFirstTable) + ").\n" +
                                "So, the system moves it to second priority database table on the data assignment "
                                "form. Please check it.");
                group = 1;
            }
            if (group == 1 && rows.m_Matter_ID != nSecondTable) {
                theApp.WriteLog("Wrong: The database table (id = " + DataAssignmentViewKey(rows.m_Matter_ID) + ")" +
                                " is not a second priority database table (id=" + DataAssignmentViewKey(nSecondTable) + ").\n" +
                                "So, the system moves it to last list on the data assignment form. Please check it.");
                group = -1;
            }
            if (group != rows.m_Preset_Reset_Ob_Group) {
                rows.Edit();
                rows.m_Preset_Reset_Ob_Group = group;
                rows.Update();
            }
        }
        rows.Close();
    }

    // The table labels: the first table's, and the second table's.
    m_strFirstTableLabel = nFirstTable >= 0 ? ObjectLabel(nFirstTable) : CString();
    m_strSecondTableLabel = nSecondTable >= 0 ? ObjectLabel(nSecondTable) : CString();

    for (int i = 0; i < 5; ++i) {
        m_strVariables[i].Empty();
        m_strInitialValues[i].Empty();
        m_strFinalValues[i].Empty();
    }
    bool first[5] = {true, true, true, true, true};
    auto add = [&](int index, const CString& label, const CString& initial, const CString& final) {
        DataAssignmentViewAppend(m_strVariables[index], label, first[index]);
        DataAssignmentViewAppend(m_strInitialValues[index], initial, first[index]);
        DataAssignmentViewAppend(m_strFinalValues[index], final, first[index]);
        first[index] = false;
    };
    auto label = [](const CString& name, long id) { return name.IsEmpty() ? ":" + DataAssignmentViewKey(id) : name; };
    for (int i = 0; i < tableCount; ++i) {
        const CString equalTo = tableEqualTo[i] >= 0 ? ObjectLabel(tableEqualTo[i]) : CString();
        const CString itemLabel = label(tableNames[i], tableIds[i]);
        if (tableOwners[i] == nFirstTable && nFirstTable >= 0) {
            if (tableEqualTo[i] <= 0 && !tableResets[i].IsEmpty())
                add(4, itemLabel, equalTo, tableResets[i]);
            else
                add(0, itemLabel, equalTo, "");
        } else if (tableOwners[i] == nSecondTable && nSecondTable >= 0) {
            add(2, itemLabel, equalTo, tableResets[i]);
        }
    }
    for (int i = 0; i < plainCount; ++i) {
        const long group = plainGroups.count(plainIds[i]) ? plainGroups[plainIds[i]] : 0;
        const CString itemLabel = label(plainNames[i], plainIds[i]);
        if (group <= 0)
            add(1, itemLabel, plainResets[i], plainResets[i]);
        else if (group == 1)
            add(3, itemLabel, "", plainResets[i]);
    }

    pDoc->LoadFromDatabase();
    ShowLists();
    COrvoFormView::OnInitialUpdate();
}

void CDataAssignmentView::ShowLists()
{
    for (int i = 0; i < 5; ++i) {
        CListBox* pList = List(DataAssignmentVariableList(i));
        if (!pList)
            return;
        pList->SetCurSel(-1);
        FillListBoxFromText(m_strVariables[i], pList, ";");
    }
    auto show = [this](UINT nID, BOOL bShow) {
        if (CWnd* pWnd = GetDlgItem((int)nID))
            pWnd->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    };
    auto enable = [this](UINT nID, BOOL bEnable) {
        if (CWnd* pWnd = GetDlgItem((int)nID))
            pWnd->EnableWindow(bEnable);
    };
    const BOOL bInitial = m_bInitialValueMode;
    show(IDC_DA_SHIFT_TO_INITIAL, !bInitial);
    show(IDC_DA_SHIFT_TO_ASSIGNMENT, bInitial);
    SetDlgItemText(IDC_DA_VALUE_HEADING,
                   bInitial ? "Its  Initial  Value For Open Database:" : "Its final Assigned Value:");
    show(IDC_DA_PRESET_VALUES, bInitial);
    show(IDC_DA_FIRST_VALUES, bInitial);
    show(IDC_DA_RESET_VALUES, !bInitial);
    show(IDC_DA_FIRST_RESET_VALUES, !bInitial);
    show(IDC_DA_SEARCH_VALUE, bInitial);
    enable(IDC_DA_SEARCH_VALUE, FALSE);
    show(IDC_DA_CHANGE_ASSIGNMENT, !bInitial);
    enable(IDC_DA_CHANGE_ASSIGNMENT, FALSE);
    show(IDC_DA_SECOND_VALUES, TRUE);
    enable(IDC_DA_DELETE_VARIABLE, FALSE);

    for (int i = 0; i < 5; ++i)
        FillListBoxTrimmed(bInitial ? m_strInitialValues[i] : m_strFinalValues[i], List(DataAssignmentValueList(i)),
                           ";", !m_strVariables[i].IsEmpty());
    if (CDataAssignmentDoc* pDoc = GetDocument()) {
        FillListBoxTrimmed(pDoc->m_strLinkToEndStates, List(IDC_DA_EXIT_STATES), ";",
                           !pDoc->m_strLinkToEndStates.IsEmpty());
        FillListBoxTrimmed(pDoc->m_strEndConditions, List(IDC_DA_END_CONDITIONS), ";",
                           !pDoc->m_strEndConditions.IsEmpty());
    }
}

void CDataAssignmentView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    OnInitialUpdate();
    CFormView::OnActivateView(bActivate, pActivateView, pDeactiveView);
}

HBRUSH CDataAssignmentView::OnCtlColor(CDC* pDC, CWnd*, UINT nCtlColor)
{
    if (pDC)
        pDC->SetBkMode(TRANSPARENT);
    m_brush.DeleteObject();
    const bool window = nCtlColor == CTLCOLOR_EDIT || nCtlColor == CTLCOLOR_LISTBOX;
    m_brush.CreateSolidBrush(window ? GetSysColor(COLOR_INFOBK) : RGB(153, 255, 255));
    return (HBRUSH)m_brush.GetSafeHandle();
}

void CDataAssignmentView::OnButtonOK()
{
    if (AfxMessageBox(IDS_SAVE_FORM_QUESTION, MB_YESNO) != IDYES)
        return;
    // The picture of the form, in the project's book of window pictures.
    if (!theApp.m_strProjectFolder.IsEmpty()) {
        CString folder = BookProjectFolder();
        for (LPCTSTR sub : {"", "\\Window_JPEG_Book", "\\WorkflowJPEGs"}) {
            folder += sub;
            if (!AfxFileExists(folder))
                AfxCreateDirectory(folder);
        }
        CString file;
        file.Format("%s\\%s_%ld.jpg", (LPCTSTR)folder, (LPCTSTR)SafeFileName(m_strProcessName), m_nProcessId);
        CWindowPicture picture;
        picture.SaveWindowPicture(file, this, 1);
    }
    CString text;
    UpdateStepParameterTexts(text, m_nProcessId);
    if (CDataAssignmentDoc* pDoc = GetDocument())
        pDoc->SaveToDatabase();
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->SendMessage(WM_CLOSE);
}

void CDataAssignmentView::OnButtonCancel()
{
    if (AfxMessageBox(IDS_CLOSE_WITHOUT_SAVE, MB_YESNO) != IDYES)
        return;
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->SendMessage(WM_CLOSE);
}

CString CDataAssignmentView::UpdateStepParameterTexts(CString& text, long nProcessId)
{
    std::vector<CString> entries;
    // Objects of rows (1) and (4), each with the class of its data type.
    for (UINT nID : {IDC_DA_PRESET_OBJECTS, IDC_DA_RESET_OBJECTS}) {
        CListBox* pList = List(nID);
        for (int i = 0; pList && i < pList->GetCount(); ++i) {
            CString item;
            pList->GetText(i, item);
            CString className;
            const int colon = item.Find(':');
            if (colon >= 0) {
                CString idText = item.Mid(colon + 1), dataType;
                idText.Trim();
                if (ReadObjectDataType(idText, dataType))
                    className = GetDataTypeClass(dataType);
            }
            entries.push_back("(" + className + ") " + item);
        }
    }
    // Rows (2) and (3): the table of their first field.
    for (UINT nID : {IDC_DA_FIRST_FIELDS, IDC_DA_SECOND_FIELDS}) {
        CListBox* pList = List(nID);
        for (int i = 0; pList && i < pList->GetCount(); ++i) {
            CString item;
            pList->GetText(i, item);
            const int colon = item.Find(':');
            if (colon < 0)
                continue;
            CString idText = item.Mid(colon + 1);
            idText.Trim();
            long nTable = -1;
            if (IsIntegerText(idText)) {
                CMatterSubMatterSet owners(theModelDatabase.m_pDatabase);
                owners.m_strFilter = "SubMatter_ID = " + DataAssignmentViewKey(TextToLong(idText));
                owners.Open();
                if (!owners.IsEOF())
                    nTable = owners.m_Matter_ID;
                owners.Close();
            }
            CString tableName;
            if (nTable >= 0) {
                CMatterSet table(theModelDatabase.m_pDatabase);
                table.m_strFilter = "Matter_ID = " + DataAssignmentViewKey(nTable);
                table.Open();
                if (!table.IsEOF())
                    tableName = table.m_Name;
                table.Close();
            }
            entries.push_back("(" + tableName + ":" + DataAssignmentViewKey(nTable) + "*) " + item);
            break;
        }
    }
    text.Empty();
    for (size_t i = 0; i < entries.size(); ++i)
        DataAssignmentViewAppend(text, entries[i], i == 0);

    CWorkflowSubProcessSet rows(theModelDatabase.m_pDatabase);
    rows.m_strFilter = "Sub_Process_ID = " + DataAssignmentViewKey(nProcessId);
    rows.Open();
    for (; !rows.IsEOF(); rows.MoveNext()) {
        rows.Edit();
        rows.m_Function_Parameter_Values = text;
        rows.m_Function_Return_Value_Variables = text;
        rows.Update();
    }
    rows.Close();
    return text;
}
