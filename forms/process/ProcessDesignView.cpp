// The Process Design Form: construction, data exchange, message map, lifecycle, the category
// layout and the small shared handlers. Loading and storing live in ProcessFormStore.cpp, OK in
// ProcessFormOk.cpp, the handlers of the designing section in ProcessFormHandlers.cpp, the step's
// variables, statements and model checking in ProcessFormVariables.cpp and the linked modular in
// ProcessFormModular.cpp.

#include "forms/process/ProcessDesignView.h"

#include "forms/process/ProcessFormControls.h"

#include "common/ShellServices.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "editor/ColorEditWnd.h"
#include "model/ProcessObject.h"
#include "platform/db/SqlQuote.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/PaintDC.h"
#include "resource.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CProcessDesignView, COrvoFormView)


BEGIN_MESSAGE_MAP(CProcessDesignView, COrvoFormView)
    ON_BN_CLICKED(IDC_PD_OK, OnOkForm)
    ON_LBN_DBLCLK(IDC_PD_SEND, DoNothing)
    ON_BN_CLICKED(IDC_PD_ADD_SEND, OnAddSendVariable)
    ON_BN_CLICKED(IDC_PD_DELETE_SEND, OnDeleteSendVariable)
    ON_LBN_DBLCLK(IDC_PD_RETRIEVE, DoNothing)
    ON_BN_CLICKED(IDC_PD_ADD_RETRIEVE, OnAddRetrieveVariable)
    ON_BN_CLICKED(IDC_PD_DELETE_RETRIEVE, OnDeleteRetrieveVariable)
    ON_BN_CLICKED(IDC_PD_ADD_CHECKING, OnAddCheckingVariable)
    ON_BN_CLICKED(IDC_PD_DELETE_CHECKING, OnDeleteCheckingVariable)
    ON_LBN_DBLCLK(IDC_PD_ACTORS, OnDblclkActorList)
    ON_BN_CLICKED(IDC_PD_ADD_ACTOR, OnAddActor)
    ON_BN_CLICKED(IDC_PD_DELETE_ACTOR, OnDeleteActor)
    ON_WM_DESTROY()
    ON_EN_CHANGE(IDC_PD_STATEMENTS_BEFORE, OnChangeStatementText)
    ON_EN_CHANGE(IDC_PD_STATEMENTS_AFTER, OnChangeStatementText)
    ON_EN_CHANGE(IDC_PD_GLOBAL_CHECKING, OnChangeGlobalStateChecking)
    ON_EN_CHANGE(IDC_PD_TECHNICAL, OnChangeDisplayOnlyField)
    ON_EN_CHANGE(IDC_PD_NAME, OnChangeEnglishName)
    ON_EN_CHANGE(IDC_PD_DESCRIPTION, OnChangeDisplayOnlyField)
    ON_CBN_SELCHANGE(IDC_PD_CATEGORY, OnSelchangeCategory)
    ON_EN_SETFOCUS(IDC_PD_STATEMENTS_BEFORE, DoNothing)
    ON_EN_SETFOCUS(IDC_PD_STATEMENTS_AFTER, DoNothing)
    ON_EN_KILLFOCUS(IDC_PD_STATEMENTS_BEFORE, DoNothing)
    ON_EN_KILLFOCUS(IDC_PD_STATEMENTS_AFTER, DoNothing)
    ON_BN_CLICKED(IDC_PD_SET_STATEMENTS_BEFORE, OnSetStatementsBefore)
    ON_BN_CLICKED(IDC_PD_SET_STATEMENTS_AFTER, OnSetStatementsAfter)
    ON_BN_CLICKED(IDC_PD_ADD_CLASS, OnAddClass)
    ON_BN_CLICKED(IDC_PD_DELETE_CLASS, OnDeleteClass)
    ON_LBN_DBLCLK(IDC_PD_CLASSES, OnDblclkClassList)
    ON_BN_CLICKED(IDC_PD_CHANGE_CLASS, OnChangeClass)
    ON_EN_CHANGE(IDC_PD_PROGRAMMING_NAME, OnChangeProgrammingName)
    ON_WM_CTLCOLOR()
    ON_CBN_SELCHANGE(IDC_PD_WORKFLOW, OnSelchangeWorkflow)
    ON_EN_CHANGE(IDC_PD_NET_HOST, OnChangeDisplayOnlyField)
    ON_EN_CHANGE(IDC_PD_COMPLETED_DATE, OnChangeCompletedDate)
    ON_EN_CHANGE(IDC_PD_FUNCTION_CALL, OnChangeDisplayOnlyField)
    ON_EN_CHANGE(IDC_PD_RETURNED_TYPE, OnChangeDisplayOnlyField)
    ON_EN_CHANGE(IDC_PD_PROGRAM_CODES, OnChangeDisplayOnlyField)
    ON_CBN_EDITCHANGE(IDC_PD_WORKFLOW, OnChangeDisplayOnlyField)
    ON_LBN_SETFOCUS(IDC_PD_PARAMETERS, OnSelchangeParameters)
    ON_LBN_SELCHANGE(IDC_PD_PARAMETERS, OnSelchangeParameters)
    ON_LBN_SETFOCUS(IDC_PD_PARAMETER_DATA, OnSetfocusParameterData)
    ON_LBN_SELCHANGE(IDC_PD_PARAMETER_DATA, OnSelchangeParameterData)
    ON_BN_CLICKED(IDC_PD_MODULAR_LIBRARY, OnGoToModularLibrary)
    ON_BN_CLICKED(IDC_PD_APPEND_COMMENT, OnAppendComment)
    ON_CBN_EDITCHANGE(IDC_PD_PROCESS_IS, OnChangeDisplayOnlyField)
    ON_BN_CLICKED(IDC_PD_SET_GLOBAL_CHECKING, OnSetGlobalStateChecking)
    ON_BN_CLICKED(IDC_PD_OK2, OnOkForm)
    ON_BN_CLICKED(IDC_PD_CANCEL2, OnCancelForm)
    ON_EN_CHANGE(IDC_PD_RETURNING_VARIABLE, OnChangeDisplayOnlyField)
    ON_CBN_SELCHANGE(IDC_PD_PROCESS_IS, OnSelchangeProcessIs)
    ON_LBN_SELCHANGE(IDC_PD_END_CONDITIONS, OnSelchangeParameterNames)
    ON_LBN_SELCHANGE(IDC_PD_EXIT_LINKS, OnSelchangeParameterValues)
    ON_BN_CLICKED(IDC_PD_RESPOND_COMMENT, OnRespondComment)
    ON_BN_CLICKED(IDC_PD_MODEL_CHECKING, OnSelectModelChecking)
    ON_BN_CLICKED(IDC_PD_SET_RETURNED_TYPE, OnSetReturnedType)
    ON_BN_CLICKED(IDC_PD_CANCEL_RETURNED_TYPE, OnCancelReturnedType)
    ON_BN_CLICKED(IDC_PD_ADD_END_CASE, OnAddEndCase)
    ON_BN_CLICKED(IDC_PD_CANCEL_END_CASE, OnCancelEndCase)
    ON_BN_CLICKED(IDC_PD_GET_EXIT_STATE, OnGetExitState)
    ON_BN_CLICKED(IDC_PD_EDIT_DESCRIPTION, OnEditDescription)
    ON_BN_CLICKED(IDC_PD_CONCURRENT, OnParallelProcess)
    ON_EN_CHANGE(IDC_PD_LINKED_DESCRIPTION, OnChangeDisplayOnlyField)
    ON_BN_CLICKED(IDC_PD_EDIT_TECHNICAL, OnEditTechnicalDescription)
    ON_EN_CHANGE(IDC_PD_RESET_TESTING, OnChangeResetTestingData)
    ON_BN_CLICKED(IDC_PD_DELETE_LINKED, OnDeleteLinkedModular)
    ON_EN_SETFOCUS(IDC_PD_LINKED_DESCRIPTION, ShowLinkedModularButtonOnFocus)
    ON_CBN_DROPDOWN(IDC_PD_WORKFLOW, ShowLinkedModularButtonOnDropdown)
    ON_LBN_DBLCLK(IDC_PD_PARAMETER_DATA, OnDblclkParameterData)
    ON_CBN_EDITCHANGE(IDC_PD_DAY, OnChangeDisplayOnlyField)
    ON_CBN_SELCHANGE(IDC_PD_DAY, OnSelchangeDay)
    ON_CBN_EDITCHANGE(IDC_PD_MONTH, OnChangeDisplayOnlyField)
    ON_CBN_SELCHANGE(IDC_PD_MONTH, OnSelchangeMonth)
    ON_CBN_EDITCHANGE(IDC_PD_YEAR, OnChangeDisplayOnlyField)
    ON_CBN_SELCHANGE(IDC_PD_YEAR, OnSelchangeYear)
    ON_EN_CHANGE(IDC_PD_REQUIRED_DAYS, OnChangePlannedDays)
    ON_EN_CHANGE(IDC_PD_PLANNED_DAYS, OnChangePlannedDays)
    ON_EN_CHANGE(IDC_PD_BUDGET, OnChangeBudget)
    ON_CBN_SELCHANGE(IDC_PD_STAFF_EQUIPMENT, OnSelchangeStaffEquipment)
    ON_CBN_EDITCHANGE(IDC_PD_STAFF_EQUIPMENT, OnChangeBudget)
    ON_EN_CHANGE(IDC_PD_DAILY_STAFF, DoNothing)
    ON_EN_CHANGE(IDC_PD_NATIVE_NAME, OnChangeNativeName)
    ON_EN_SETFOCUS(IDC_PD_DESCRIPTION, OnSetfocusDescription)
    ON_BN_CLICKED(IDC_PD_CANCEL, OnCancelForm)
    ON_WM_LBUTTONDOWN()
    ON_COMMAND_RANGE(ID_PD_REDUCE_WINDOW, ID_PD_REDUCE_WINDOW_VALIDATING, OnReduceWindowCommand)
    ON_COMMAND_RANGE(ID_PD_REDUCE_WINDOW_GENERAL, ID_PD_REDUCE_WINDOW_GENERAL, OnReduceWindowCommand)
    ON_MESSAGE(WM_PD_PROCESS_ROW_MISSING, OnProcessRowMissing)
END_MESSAGE_MAP()

namespace {

// The controls the category layout switches: 1-34 by the category masks, 35-51 always shown,
// 52 the category combo.
const int kLayoutControls[52] = {754, 753, 678, 655, 669, 789, 677, 668, 870, 654, 682, 681, 790,
                                 673, 671, 674, 672, 945, 944, 675, 956, 676, 957, 791, 779, 784,
                                 837, 414, 392, 395, 797, 377, 381, 384, 940, 873, 874, 711, 425,
                                 482, 710, 428, 485, 936, 709, 327, 725, 1062, 416, 406, 410, 426};

const char kCompositeMask[] = "0000001111111111100000011111111111";
const char kCodingMask[] = "0011000000110000000000001111111111";
const char kCommandAndFormMask[] = "0000000001110000000000001111111111";
const char kProcessDesignViewOtherMask[] = "1111111111111111100111111111111111";

BOOL ProcessDesignViewBegins(const CString& text, const char* prefix)
{
    return strncmp(text.GetString(), prefix, strlen(prefix)) == 0;
}

} // namespace

CProcessVariableObject::~CProcessVariableObject() = default;

CProcessDesignView::CProcessDesignView() : CProcessDesignView(ProcessDesignRole()) {}

CProcessDesignView::CProcessDesignView(const CProcessFormRole& role)
    : COrvoFormView((UINT)DialogIdTable[role.nDialogIdEntry]), m_role(role)
{
    ResetDialogIdTable();
    m_pWorkflowList = new CObList(10);
    m_pVariableList = new CObList(10);
    for (int i = 0; i < 52; ++i)
        m_nLayoutControlIds[i] = kLayoutControls[i];
    // The list-selection dialog of the handlers takes its template from entry 15.
    DialogIdTable[15] = NativeLanguageMode == 1 ? 10204 : 204;
}

CProcessDesignView::~CProcessDesignView()
{
    DeleteAllObjects(m_pWorkflowList);
    delete m_pWorkflowList;
    DeleteAllObjects(m_pVariableList);
    delete m_pVariableList;
    delete m_pCommentEditor;
    delete m_pInheritedClassLink;
}

void CProcessDesignView::DoDataExchange(CDataExchange* pDX)
{
    COrvoFormView::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PD_NAME, m_strName);
    DDX_Text(pDX, IDC_PD_PROGRAMMING_NAME, m_strProgrammingName);
    DDX_CBString(pDX, IDC_PD_CATEGORY, m_strCategory);
    DDX_Text(pDX, IDC_PD_DESCRIPTION, m_strDescription);
    DDX_Text(pDX, IDC_PD_STATEMENTS_AFTER, m_strStatementsAfter);
    DDX_Text(pDX, IDC_PD_STATEMENTS_BEFORE, m_strStatementsBefore);
    DDX_Text(pDX, IDC_PD_GLOBAL_CHECKING, m_strGlobalStateChecking);
    DDX_Text(pDX, IDC_PD_TECHNICAL, m_strTechnicalDescription);
    DDX_Text(pDX, IDC_PD_PROGRAM_CODES, m_strProgramCodes);
    DDX_Text(pDX, IDC_PD_LINKED_DESCRIPTION, m_strLinkedModularDescription);
    DDX_Text(pDX, IDC_PD_COMPLETED_DATE, m_strCompletedDate);
    DDX_Text(pDX, IDC_PD_FUNCTION_CALL, m_strFunctionCall);
    DDX_Text(pDX, IDC_PD_RETURNED_TYPE, m_strReturnedType);
    DDX_Text(pDX, IDC_PD_INCLUDE_FILES, m_strIncludeFiles);
    DDX_Text(pDX, IDC_PD_NET_HOST, m_strNetHost);
    DDX_CBString(pDX, IDC_PD_WORKFLOW, m_strWorkflow);
    DDX_Text(pDX, IDC_PD_RESET_TESTING, m_strResetTestingData);
    DDX_CBString(pDX, IDC_PD_PROCESS_IS, m_strProcessIs);
    DDX_Text(pDX, IDC_PD_RETURNING_VARIABLE, m_strReturningVariable);
    DDX_Check(pDX, IDC_PD_MODEL_CHECKING, m_bSelectModelChecking);
    DDX_Check(pDX, IDC_PD_CONCURRENT, m_bConcurrent);
    DDX_Text(pDX, IDC_PD_NATIVE_NAME, m_strNativeName);
    DDX_CBString(pDX, IDC_PD_DAY, m_strDay);
    DDX_CBString(pDX, IDC_PD_MONTH, m_strMonth);
    DDX_CBString(pDX, IDC_PD_YEAR, m_strYear);
    DDX_Text(pDX, IDC_PD_REQUIRED_DAYS, m_dRequiredDays);
    DDX_Text(pDX, IDC_PD_PLANNED_DAYS, m_nPlannedDays);
    DDX_Text(pDX, IDC_PD_BUDGET, m_dBudget);
    DDX_CBString(pDX, IDC_PD_STAFF_EQUIPMENT, m_strStaffEquipment);
    DDX_Text(pDX, IDC_PD_DAILY_STAFF, m_nDailyStaff);
}

void CProcessDesignView::ShowString(UINT nID, BOOL bNativeTwin)
{
    CString text;
    text.LoadString(bNativeTwin && NativeLanguageMode ? nID + 10000 : nID);
    AfxMessageBox(text, MB_OK);
}

BOOL CProcessDesignView::RequirePhase(int mask, UINT nRefusal)
{
    if (theApp.m_nWorkingPhase & mask)
        return TRUE;
    UpdateFormData(FALSE);
    ShowString(nRefusal, m_role.bNativePhaseRefusals);
    return FALSE;
}

void CProcessDesignView::PutMembers()
{
    ++m_nPuttingMembers;
    UpdateData(FALSE);
    --m_nPuttingMembers;
}

CString CProcessDesignView::EnglishCategory(const CString& text)
{
    const int open = text.ReverseFind('(');
    if (open < 0)
        return text;
    CString inner = text.Mid(open + 1);
    const int close = inner.Find(')');
    if (close >= 0)
        inner = inner.Left(close);
    inner.TrimLeft(' ');
    inner.TrimRight(' ');
    return inner;
}

namespace {

// The native display of a category: its native name padded with blanks to 40 bytes, then the
// English name in parentheses. Empty when the model does not define the category.
CString NativeCategoryDisplay(const CString& category)
{
    CUserProcessTypeDefinitionSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Process_Category_Name = '" + SqlQuote(category) + "'";
    CString display;
    if (set.Open()) {
        if (!set.IsEOF()) {
            display = set.m_Process_Category_ShowName;
            while (DbcsLength(display) < 40)
                display += " ";
            display += "( " + set.m_Process_Category_Name + " )";
        }
        set.Close();
    }
    return display;
}

} // namespace

void CProcessDesignView::UpdateFormData(BOOL bSaveAndValidate)
{
    if (bSaveAndValidate) {
        UpdateData(TRUE);
        if (m_strCategory.Find('(') >= 0) {
            m_strCategory = EnglishCategory(m_strCategory);
            if (m_pProcess)
                m_pProcess->m_strCategory = m_strCategory;
        } else if (m_role.bEnglishCategoryTakenIn && m_pProcess) {
            m_pProcess->m_strCategory = m_strCategory;
        }
        return;
    }
    const CString category = m_strCategory;
    if (NativeLanguageMode == 1) {
        const CString display = NativeCategoryDisplay(category);
        if (!display.IsEmpty())
            m_strCategory = display;
    }
    PutMembers();
    m_strCategory = category;
}

void CProcessDesignView::MarkModified()
{
    m_bModified = TRUE;
    if (m_pProcess)
        m_pProcess->m_bModified = TRUE;
}

void CProcessDesignView::OnChangeDisplayOnlyField()
{
    if (m_nPuttingMembers)
        return;
    UpdateFormData(FALSE);
}

void CProcessDesignView::OnInitialUpdate()
{
    // The diary editor over its frame, read-only: the diary changes through Append and Respond.
    if (CWnd* pFrame = GetDlgItem(IDC_PD_DIARY_FRAME); pFrame && !m_pCommentEditor) {
        CRect rect;
        pFrame->GetWindowRect(&rect);
        ScreenToClient(&rect);
        rect.DeflateRect(2, 2);
        m_pCommentEditor = new CColorEditWnd(this, rect, 0, 4, 100, "Courier New", TRUE);
        m_pCommentEditor->AddCharSpacing(1);
        m_pCommentEditor->SetColorizer(&m_grammarColorizer);
        m_pCommentEditor->SetSelectionBkColor(RGB(0, 0, 0));
        m_pCommentEditor->m_bReadOnly = 1;
        m_pCommentEditor->SetSel(0, 0, 10, 40);
        m_pCommentEditor->SetText(m_strComments);
        m_pCommentEditor->ClearUndo();
        // The keywords of the program's install, whatever the current folder holds.
        m_grammarColorizer.LoadKeywords(ProgramDirectory + "\\Keywords.ini");
        m_pCommentEditor->SetFocus();
    }

    auto* pDoc = dynamic_cast<COrvoDoc*>(GetDocument());
    m_pProcess = pDoc ? dynamic_cast<CProcessObject*>(pDoc->m_pElement) : nullptr;
    // A process whose row is gone (deleted meanwhile) is not shown: once the frame is up, string 55
    // names it and the form closes without storing anything, so no row is written for it again.
    if (m_pProcess && m_pProcess->Load(m_pProcess->m_nProcessID) == 2)
        PostMessage(WM_PD_PROCESS_ROW_MISSING);

    // The members go into the controls; the change notifications this sends are not typing.
    ++m_nPuttingMembers;
    COrvoFormView::OnInitialUpdate();
    --m_nPuttingMembers;

    m_bSelectModelChecking = FALSE;
    {
        CProjectInfoSet set(theModelDatabase.m_pDatabase);
        if (set.Open()) {
            const BOOL bRow = !set.IsEOF();
            if (bRow && m_pProcess && set.m_Proc_Tag_To_Start_GSTest == m_pProcess->m_nStepTag)
                m_bSelectModelChecking = TRUE;
            set.Close();
            if (bRow)
                UpdateFormData(FALSE);
        }
    }

    if (m_pProcess) {
        CProcessVariableSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("Process_ID = %ld AND Is_Defined_Constant = 0", m_pProcess->m_nProcessID);
        if (set.Open()) {
            for (; !set.IsEOF(); set.MoveNext()) {
                auto* pVariable = new CProcessVariableObject;
                pVariable->m_nRowTag = set.m_Tag;
                pVariable->m_strClassName = set.m_Class_Name;
                pVariable->m_nClassObjectID = set.m_Class_ObjectID;
                pVariable->m_strVariableName = set.m_Variable_Name;
                pVariable->m_strProgrammingName = set.m_Variable_Programming_Name;
                pVariable->m_strSourceFile = set.m_Source_File;
                pVariable->m_strNetHost = set.m_Net_Host;
                pVariable->m_strDefinitionCondition = set.m_Constant_Definition_Condition;
                pVariable->m_strInitialValue = set.m_Initial_Value;
                pVariable->m_nProcessID = set.m_Process_ID;
                pVariable->m_bIsLocal = set.m_Is_Local_Variable;
                m_pVariableList->AddTail(pVariable);
            }
            set.Close();
        }
    }

    if (CComboBox* pAccess = Combo(IDC_PD_PROCESS_IS)) {
        pAccess->ResetContent();
        CSystemDefinedNameSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "List_Name = 'Access Type'";
        if (set.Open()) {
            for (; !set.IsEOF(); set.MoveNext())
                pAccess->AddString(set.m_Item_Name);
            set.Close();
        }
        pAccess->SetCurSel(-1);
    }

    FillCategoryCombo();

    if (m_strCategory != "Library Modular" && m_strCategory != "Modular Coding")
        ShowControl(IDC_PD_DELETE_LINKED, FALSE);
    EnableControl(IDC_PD_DELETE_LINKED, FALSE);

    // The date lists, at the top of the combos, before what the template puts there.
    CString entry;
    if (CComboBox* pMonth = Combo(IDC_PD_MONTH))
        for (int m = 12; m >= 1; --m) {
            entry.Format("%02d", m);
            pMonth->InsertString(0, entry);
        }
    if (CComboBox* pDay = Combo(IDC_PD_DAY))
        for (int d = 31; d >= 1; --d) {
            entry.Format("%02d", d);
            pDay->InsertString(0, entry);
        }
    if (CComboBox* pYear = Combo(IDC_PD_YEAR))
        for (int y = 2038; y >= 1970; --y) {
            entry.Format("%d", y);
            pYear->InsertString(0, entry);
        }

    if (m_role.bKeepsInitialFunctionCall && m_pProcess)
        m_strInitialFunctionCall = m_pProcess->m_strMethodFunction;
    // Only the reader's own care of the side file counts here: a file left beside a text that
    // is kept in the row goes. The text it returns is shown by the load.
    if (m_role.bProgramCodesSideFileCheckedAtStart && m_pProcess)
        ReadLongText(m_pProcess->m_nProcessID, m_pProcess->m_strName, m_pProcess->m_strProgramCodes, "",
                     LONG_TEXT_PROCESS);

    if (m_role.bModularStartHint && m_pProcess &&
        (m_pProcess->m_strCategory == "Library Modular" || m_pProcess->m_strCategory == "Modular Coding")) {
        CString info = "(1) 若要自动生成本进程的定义表，请先修改或重新填写定义表顶端的说明框一栏.\n";
        info += "(2) 若要人工生成本进程的定义表，请点击一下\"模块的自动链接描述\" 一框, 此时会弹出按钮\"删除链接的模块化\",让你进行操作.";
        AfxMessageBox(info, MB_OK | MB_ICONINFORMATION);
    }
}

BOOL CProcessDesignView::CanCloseForm()
{
    // Work changed on the process but not marked for storing: ask before the window goes. Yes
    // runs OK, whose stops keep the form open; the window then closes only when OK went through.
    if (m_bModified || !m_pProcess || !m_pProcess->m_bModified)
        return TRUE;
    CString text;
    text.LoadString(m_role.bNativeClosePrompt && NativeLanguageMode ? IDS_SAVE_FORM_QUESTION + 10000
                                                                    : IDS_SAVE_FORM_QUESTION);
    if (AfxMessageBox(text, MB_YESNO) != IDYES)
        return TRUE;
    return RunOk(TRUE);
}

LRESULT CProcessDesignView::OnProcessRowMissing(WPARAM, LPARAM)
{
    if (!m_pProcess)
        return 0;
    CString idText;
    idText.Format("%ld", m_pProcess->m_nProcessID);
    CString text;
    AfxFormatString1(text, IDS_ELEMENT_CANNOT_OPEN, idText);
    AfxMessageBox(text, MB_OK);
    // Nothing of the form is stored: neither this close nor a deactivation may write the row back.
    m_bModified = FALSE;
    m_pProcess->m_bModified = FALSE;
    if (auto* pChild = dynamic_cast<CMDIChildWnd*>(GetParentFrame()))
        pChild->MDIDestroy();
    return 0;
}

void CProcessDesignView::OnDestroy()
{
    // The document owns the process; the form lets go of it.
    COrvoFormView::OnDestroy();
    m_pProcess = nullptr;
    delete m_pInheritedClassLink;
    m_pInheritedClassLink = nullptr;
}

void CProcessDesignView::OnCancelForm()
{
    m_bModified = FALSE;
    if (m_pProcess && m_pProcess->m_bModified) {
        CString text;
        text.LoadString(IDS_CLOSE_WITHOUT_SAVE);
        if (AfxMessageBox(text, MB_YESNO) != IDYES)
            return;
    }
    if (m_pProcess)
        m_pProcess->m_bModified = FALSE;
    if (auto* pChild = dynamic_cast<CMDIChildWnd*>(GetParentFrame()))
        pChild->MDIDestroy();
}

void CProcessDesignView::ApplyCategoryLayout()
{
    const CString c = m_strCategory;
    const int phase = theApp.m_nWorkingPhase;
    const long processID = m_pProcess ? m_pProcess->m_nProcessID : -1;
    const long stepTag = m_pProcess ? m_pProcess->m_nStepTag : -1;

    BOOL bComposite = FALSE;
    {
        CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("WorkflowProcess_ID = %ld", processID);
        if (set.Open()) {
            bComposite = !set.IsEOF();
            set.Close();
        }
    }

    const BOOL bFormLike = c == "Program Command" || ProcessDesignViewBegins(c, "Program Form") || ProcessDesignViewBegins(c, "Program Dialog") ||
                           ProcessDesignViewBegins(c, "Process Web Page");
    if (CWnd* pLibrary = GetDlgItem(IDC_PD_MODULAR_LIBRARY)) {
        if (c != "Program Coding" && !bFormLike)
            pLibrary->SetWindowText(NativeLanguageMode ? "去到模块库" : "      Go To   Modular Library");
        else
            pLibrary->SetWindowText(NativeLanguageMode ? "去人工编辑" : "     Go To     Manualy Edit");
        pLibrary->ShowWindow(SW_SHOW);
    }

    const char* mask = kProcessDesignViewOtherMask;
    if (bComposite)
        mask = kCompositeMask;
    else if (c == "Program Coding") {
        mask = kCodingMask;
        ShowControl(IDC_PD_MODULAR_LIBRARY, FALSE);
    } else if (bFormLike) {
        mask = kCommandAndFormMask;
        ShowControl(IDC_PD_MODULAR_LIBRARY, FALSE);
    }
    for (int i = 0; i < 34; ++i) {
        CWnd* pControl = GetDlgItem(m_nLayoutControlIds[i]);
        if (!pControl)
            continue;
        pControl->ShowWindow(SW_HIDE);
        if (mask[i] != '0') {
            pControl->ShowWindow(SW_SHOW);
            pControl->EnableWindow(TRUE);
            if (mask[i] == '2')
                pControl->EnableWindow(FALSE);
        }
    }
    for (int i = 34; i < 51; ++i)
        ShowControl(m_nLayoutControlIds[i], TRUE);
    EnableControl(m_nLayoutControlIds[51], (phase & (2 | 32)) != 0);

    if (phase & (1 | 2)) {
        if (ProcessDesignViewBegins(c, "Program Form") || ProcessDesignViewBegins(c, "Program Dialog") || ProcessDesignViewBegins(c, "Program Web")) {
            ShowControl(IDC_PD_CLASSES, TRUE);
            ShowControl(IDC_PD_ADD_CLASS, FALSE);
            ShowControl(IDC_PD_DELETE_CLASS, FALSE);
        } else {
            CListBox* pClasses = List(IDC_PD_CLASSES);
            const BOOL bRows = pClasses && pClasses->GetCount() > 0;
            ShowControl(IDC_PD_ADD_CLASS, !bRows);
            ShowControl(IDC_PD_DELETE_CLASS, bRows);
        }
        ShowControl(IDC_PD_ADD_ACTOR, TRUE);
        ShowControl(IDC_PD_DELETE_ACTOR, TRUE);
        EnableControl(IDC_PD_COMPLETED_DATE, TRUE);
        if (m_pProcess) {
            m_nPlannedDays = m_pProcess->m_nPlanDays;
            m_dRequiredDays = m_pProcess->m_dDoneRate;
            m_dBudget = m_pProcess->m_dOutlay;
            m_strStaffEquipment = m_pProcess->m_strStaffEquipment;
            if (m_nPlannedDays > 0 && m_pProcess->m_nDayStaffAmount == 0)
                m_nDailyStaff = m_pProcess->m_nDayStaffAmount = 1;
            else
                m_nDailyStaff = m_pProcess->m_nDayStaffAmount;
            if (m_strCompletedDate.IsEmpty())
                m_strCompletedDate = m_pProcess->m_strPlanningDate;
        }
        SplitCompletedDate(m_strCompletedDate, m_strMonth, m_strDay, m_strYear, "1", "01", "2000");
        for (int id : {IDC_PD_DAY, IDC_PD_MONTH, IDC_PD_YEAR})
            if (CComboBox* pCombo = Combo(id))
                pCombo->SetCurSel(-1);
    } else {
        for (int id : {IDC_PD_ADD_CLASS, IDC_PD_DELETE_CLASS, IDC_PD_ADD_ACTOR, IDC_PD_DELETE_ACTOR})
            ShowControl(id, FALSE);
    }

    ShowControl(IDC_PD_MODULAR_LIBRARY, (c == "Modular Coding" || c == "Library Modular") &&
                                            (!m_role.bModularLibraryNeedsEmptyCodes || m_strProgramCodes.IsEmpty()));

    for (int id : {IDC_PD_ADD_RETRIEVE, IDC_PD_DELETE_RETRIEVE, IDC_PD_ADD_SEND, IDC_PD_DELETE_SEND})
        ShowControl(id, (phase & 32) != 0);
    if (phase & 32)
        EnableControl(IDC_PD_COMPLETED_DATE, TRUE);
    if (phase & 4)
        EnableControl(IDC_PD_COMPLETED_DATE, FALSE);
    ShowControl(IDC_PD_SET_STATEMENTS_BEFORE, (phase & 8) != 0);
    ShowControl(IDC_PD_SET_STATEMENTS_AFTER, (phase & 8) != 0);
    if (phase & 8)
        EnableControl(IDC_PD_COMPLETED_DATE, FALSE);
    for (int id : {IDC_PD_ADD_CHECKING, IDC_PD_DELETE_CHECKING, IDC_PD_SET_GLOBAL_CHECKING})
        ShowControl(id, (phase & (4 | 8)) != 0);

    int links = 0;
    {
        CWorkflowLinkSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter.Format("PreviousProcessTag = %ld", stepTag);
        if (set.Open()) {
            for (; !set.IsEOF(); set.MoveNext())
                ++links;
            set.Close();
        }
    }
    const int endGroup[] = {675, IDC_PD_END_CONDITIONS, 676, IDC_PD_EXIT_LINKS};
    const int endButtons[] = {IDC_PD_ADD_END_CASE, IDC_PD_CANCEL_END_CASE, IDC_PD_GET_EXIT_STATE};
    if ((phase & 32) && !bComposite && !bFormLike) {
        ShowControl(IDC_PD_SET_RETURNED_TYPE, TRUE);
        ShowControl(IDC_PD_CANCEL_RETURNED_TYPE, FALSE);
        for (int id : endButtons)
            ShowControl(id, links > 1);
        for (int id : endGroup)
            ShowControl(id, links > 1);
    } else {
        ShowControl(IDC_PD_SET_RETURNED_TYPE, FALSE);
        ShowControl(IDC_PD_CANCEL_RETURNED_TYPE, FALSE);
        for (int id : endButtons)
            ShowControl(id, FALSE);
        for (int id : endGroup)
            ShowControl(id, (phase & 16) != 0);
    }

    if (CWnd* pConcurrent = GetDlgItem(IDC_PD_CONCURRENT)) {
        pConcurrent->ShowWindow(SW_SHOW);
        pConcurrent->EnableWindow((phase & (2 | 32)) != 0);
        if (ProcessDesignViewBegins(c, "Program Form") || ProcessDesignViewBegins(c, "Program Dialog") || ProcessDesignViewBegins(c, "Process Web Page")) {
            pConcurrent->ShowWindow(SW_HIDE);
        } else if (c == "Program Form Waiting" || c == "Program Dialog Waiting" || c == "Program Web Page Waiting") {
            pConcurrent->SetWindowText("One Form Waiting Is Enough, No Repeat:");
        } else {
            CSystemDefinedNameSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "List_Name = 'Concurrent' AND  Item_Name = 'yes'";
            BOOL bRow = FALSE;
            if (set.Open()) {
                bRow = !set.IsEOF();
                set.Close();
            }
            pConcurrent->ShowWindow(bRow ? SW_SHOW : SW_HIDE);
        }
    }

    const BOOL bModular = c == "Library Modular" || c == "Modular Coding";
    if (m_pProcess && m_pProcess->IsStepOfOtherClass(processID, stepTag)) {
        if (!bModular)
            ShowControl(IDC_PD_DELETE_LINKED, FALSE);
    } else {
        ShowControl(IDC_PD_DELETE_LINKED, bModular);
    }
    EnableControl(IDC_PD_DELETE_LINKED, FALSE);

    m_strLinkedModularDescription.TrimRight();
}

HBRUSH CProcessDesignView::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    COrvoFormView::OnCtlColor(pDC, pWnd, nCtlColor);
    pDC->SetBkMode(TRANSPARENT);
    m_brushBackground.DeleteObject();
    if (nCtlColor == CTLCOLOR_EDIT || nCtlColor == CTLCOLOR_LISTBOX)
        m_brushBackground.CreateSolidBrush(GetSysColor(COLOR_INFOBK));
    else
        m_brushBackground.CreateSolidBrush(RGB(0x99, 0xFF, 0xFF));
    return (HBRUSH)m_brushBackground.GetSafeHandle();
}

// The categories the process may take: by its category, whether it has code (a function call or
// program codes), whether its name ends a statement and whether it has sub-processes.
void CProcessDesignView::FillCategoryCombo()
{
    CComboBox* pCategories = Combo(IDC_PD_CATEGORY);
    if (!pCategories || !m_pProcess)
        return;
    pCategories->ResetContent();
    const CString& c = m_pProcess->m_strCategory;
    const BOOL bNoCode = m_pProcess->m_strMethodFunction.IsEmpty() && m_pProcess->m_strProgramCodes.IsEmpty();
    CString n = m_pProcess->m_strName;
    n.TrimRight();
    const BOOL bStatement = !n.IsEmpty() && (n.Right(1) == ";" || n.Right(1) == "?");
    const BOOL bSubProcesses = !m_pProcess->m_subProcessList.IsEmpty();
    CUserProcessTypeDefinitionSet set(theModelDatabase.m_pDatabase);
    if (set.Open()) {
        for (; !set.IsEOF(); set.MoveNext()) {
            const CString& r = set.m_Process_Category_Name;
            BOOL bAdd;
            if (ProcessDesignViewBegins(c, "Program Form"))
                bAdd = ProcessDesignViewBegins(r, "Program Form");
            else if (ProcessDesignViewBegins(c, "Program Dialog"))
                bAdd = ProcessDesignViewBegins(r, "Program Dialog");
            else if (ProcessDesignViewBegins(c, "Program Web"))
                bAdd = ProcessDesignViewBegins(r, "Program Web");
            else if (ProcessDesignViewBegins(c, "Process Web"))
                bAdd = ProcessDesignViewBegins(r, "Process Web");
            else if (c == "Program Command" && bStatement)
                bAdd = r == "Program Command";
            else if (c == "Program Coding")
                bAdd = r == "Program Coding" ||
                       (bNoCode && (r == "Modular Coding" || r == "Library Modular" || r == "Process"));
            else if (c == "Library Modular" || c == "Modular Coding")
                bAdd = r == "Modular Coding" || r == "Library Modular" ||
                       (bNoCode && (r == "Program Coding" || r == "Process"));
            else if (bSubProcesses)
                bAdd = r == "Process";
            else
                bAdd = !ProcessDesignViewBegins(r, "Program Form") && !ProcessDesignViewBegins(r, "Program Dialog") && !ProcessDesignViewBegins(r, "Program Web") &&
                       !ProcessDesignViewBegins(r, "Process Web");
            if (!bAdd)
                continue;
            CString shown = r;
            if (NativeLanguageMode == 1) {
                shown = set.m_Process_Category_ShowName;
                while (DbcsLength(shown) < 40)
                    shown += " ";
                shown += "( " + r + " )";
            }
            pCategories->AddString(shown);
        }
        set.Close();
    }
    pCategories->SetWindowText(m_strCategory);
}

void CProcessDesignView::OnReduceWindow()
{
    CWnd* pFrame = GetParentFrame();
    if (!pFrame)
        return;
    // Left edge and width stay where they are within the parent; the top goes to 0.
    CRect rect;
    pFrame->GetWindowRect(&rect);
    if (CWnd* pParent = pFrame->GetParent())
        pParent->ScreenToClient(&rect);
    // Each use takes a quarter off, down to the caption and the borders: the window never goes.
    int height = 3 * rect.Height() / 4;
    const int smallest = GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYFRAME);
    if (height < smallest)
        height = rect.Height() < smallest ? rect.Height() : smallest;
    ::SetWindowPos(pFrame->m_hWnd, HWND_TOP, rect.left, 0, rect.Width(), height, SWP_FRAMECHANGED);
}

void CProcessDesignView::OnReduceWindowCommand(UINT nID)
{
    if (nID == m_role.nReduceCommand)
        OnReduceWindow();
}

void CProcessDesignView::OnLButtonDown(UINT, CPoint)
{
    Default();
}

void CProcessDesignView::OnSelchangeParameterNames()
{
    CListBox* pNames = List(IDC_PD_END_CONDITIONS);
    CListBox* pValues = List(IDC_PD_EXIT_LINKS);
    if (!pNames || !pValues)
        return;
    const int row = pNames->GetCurSel();
    pValues->SetCurSel(row < pValues->GetCount() ? row : -1);
}

void CProcessDesignView::OnSelchangeParameterValues()
{
    CListBox* pNames = List(IDC_PD_END_CONDITIONS);
    CListBox* pValues = List(IDC_PD_EXIT_LINKS);
    if (!pNames || !pValues)
        return;
    const int row = pValues->GetCurSel();
    pNames->SetCurSel(row < pNames->GetCount() ? row : -1);
}

void CProcessDesignView::ShowLinkedModularButtonOnFocus()
{
    CWnd* pButton = GetDlgItem(IDC_PD_DELETE_LINKED);
    if (!pButton || !m_pProcess)
        return;
    const BOOL bModular = m_strCategory == "Library Modular" || m_strCategory == "Modular Coding";
    if (!m_pProcess->IsStepOfOtherClass(m_pProcess->m_nProcessID, m_pProcess->m_nStepTag)) {
        pButton->ShowWindow(bModular ? SW_SHOW : SW_HIDE);
        pButton->EnableWindow(bModular);
    } else {
        pButton->EnableWindow(FALSE);
        if (!bModular)
            pButton->ShowWindow(SW_HIDE);
    }
}

void CProcessDesignView::ShowLinkedModularButtonOnDropdown()
{
    CWnd* pButton = GetDlgItem(IDC_PD_DELETE_LINKED);
    if (!pButton || !m_pProcess)
        return;
    const BOOL bModular = m_strCategory == "Library Modular" || m_strCategory == "Modular Coding";
    if (!m_pProcess->IsStepOfOtherClass(m_pProcess->m_nProcessID, m_pProcess->m_nStepTag))
        pButton->ShowWindow(bModular ? SW_SHOW : SW_HIDE);
    else if (!bModular)
        pButton->ShowWindow(SW_HIDE);
    pButton->EnableWindow(FALSE);
}
