#include "editor/modular/ProcessModularCodesDlg.h"

#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "editor/RefreshControls.h"
#include "platform/gdi/DC.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowApi.h"
#include "resource.h"

#include <cstring>
#include <memory>

namespace {

const int kProcessModularCodesDialogIdEntry = 9;

const int kLayoutControlIds[MODULAR_LAYOUT_CONTROL_COUNT] = {
    773, 765, 835, 774, 788, 637, 793, 770, 757, 867, 866, 775, 775, 768, 846, 845, 792, 794,
    767, 840, 847, 776, 769, 780, 956, 781, 957, 960, 772, 756, 1034, 1026, 647, 1083, 1085};

} // namespace

BEGIN_MESSAGE_MAP(CProcessModularCodesDlg, CScrollingDlg)
    ON_WM_SYSCOMMAND()
    ON_WM_PAINT()
    ON_WM_QUERYDRAGICON()
    ON_WM_CTLCOLOR()
    ON_BN_CLICKED(IDC_PMC_ASSIGN_DATA, OnAssignData)
    ON_BN_CLICKED(IDC_PMC_DELETE_INCLUDE, OnDeleteIncludeFile)
    ON_BN_CLICKED(IDC_PMC_SEARCH, OnSearchModularCodes)
    ON_BN_CLICKED(IDC_PMC_AUTO_COLLECT, OnAutoCollectModularCodes)
    ON_BN_CLICKED(IDC_PMC_ADD_INCLUDE, OnAddIncludeFile)
    ON_BN_CLICKED(IDC_PMC_ADD_NET_HOST, OnChooseNetHost)
    ON_BN_CLICKED(IDC_PMC_COMPILE_TESTING, OnCompileTesting)
    ON_BN_CLICKED(IDC_PMC_CREATE_MODULAR, OnCreateModular)
    ON_BN_CLICKED(IDC_PMC_ADD_SOFTWARE, OnAddSoftwareProduct)
    ON_BN_CLICKED(IDC_PMC_INSERT_PARAMETER, OnInsertParameter)
    ON_BN_CLICKED(IDC_PMC_DELETE_PARAMETER, OnDeleteParameter)
    ON_BN_CLICKED(IDC_PMC_ADD_DATA, OnAddData)
    ON_BN_CLICKED(IDC_PMC_DELETE_DATA, OnDeleteData)
    ON_BN_CLICKED(IDC_PMC_SECOND_OK, OnOK)
    ON_BN_CLICKED(IDC_PMC_SECOND_CANCEL, OnCancel)
    ON_BN_CLICKED(IDC_PMC_ADD_CONDITION, OnAddCondition)
    ON_BN_CLICKED(IDC_PMC_DELETE_CONDITION, OnDeleteCondition)
    ON_BN_CLICKED(IDC_PMC_GET_STATE, OnGetState)
    ON_BN_CLICKED(IDC_PMC_EDIT_CODES, OnEditProgramCodes)
    ON_BN_CLICKED(IDC_PMC_HELP, OnHelp)
    ON_BN_CLICKED(IDC_PMC_DESIGN_NEW, OnDesignNewModular)
    ON_LBN_SETFOCUS(IDC_PMC_PARAMETER_TYPES, OnSelchangeParameterTypes)
    ON_LBN_SELCHANGE(IDC_PMC_PARAMETER_TYPES, OnSelchangeParameterTypes)
    ON_LBN_SETFOCUS(IDC_PMC_PARAMETER_DATA, OnSelchangeParameterData)
    ON_LBN_SELCHANGE(IDC_PMC_PARAMETER_DATA, OnSelchangeParameterData)
    ON_LBN_SETFOCUS(IDC_PMC_PARAMETER_NUMBERS, OnSelchangeParameterNumbers)
    ON_LBN_SELCHANGE(IDC_PMC_PARAMETER_NUMBERS, OnSelchangeParameterNumbers)
    ON_LBN_DBLCLK(IDC_PMC_PARAMETER_TYPES, OnDblclkParameterType)
    ON_LBN_DBLCLK(IDC_PMC_PARAMETER_DATA, OnDblclkParameterData)
    ON_LBN_DBLCLK(IDC_PMC_PARAMETER_NUMBERS, DoNothing)
    ON_LBN_SELCHANGE(IDC_PMC_CONDITIONS, OnSelchangeConditions)
    ON_LBN_SELCHANGE(IDC_PMC_CONDITION_STATES, OnSelchangeConditionStates)
    ON_EN_CHANGE(IDC_PMC_FUNCTION_CALL, OnChangeFunctionOrNetHost)
    ON_EN_CHANGE(IDC_PMC_NET_HOST, OnChangeFunctionOrNetHost)
    ON_EN_CHANGE(IDC_PMC_MODULAR_DESCRIPTION, OnChangeModularDescription)
    ON_EN_CHANGE(IDC_PMC_RETURN_TYPE, OnRefreshControls)
    ON_EN_CHANGE(IDC_PMC_TECHNICAL_DESCRIPTION, OnRefreshControls)
    ON_EN_CHANGE(IDC_PMC_PROGRAM_CODES, OnRefreshControls)
    ON_EN_CHANGE(IDC_PMC_CATEGORY, OnRefreshControls)
END_MESSAGE_MAP()

CProcessModularCodesDlg::CProcessModularCodesDlg(CWnd* pParent)
    : CScrollingDlg((UINT)DialogIdTable[kProcessModularCodesDialogIdEntry], pParent), m_pChoiceList(new CObList(10))
{
    ResetDialogIdTable();
    m_hIcon = AfxGetApp() ? AfxGetApp()->LoadIcon(1) : nullptr;
    std::memcpy(m_nLayoutControlIds, kLayoutControlIds, sizeof(m_nLayoutControlIds));
}

CProcessModularCodesDlg::~CProcessModularCodesDlg()
{
    DeleteAllObjects(m_pChoiceList);
    delete m_pChoiceList;
    m_brushBackground.DeleteObject();
}

void CProcessModularCodesDlg::DoDataExchange(CDataExchange* pDX)
{
    CScrollingDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PMC_NET_HOST, m_strNetHost);
    DDX_Text(pDX, IDC_PMC_FUNCTION_CALL, m_strFunctionCall);
    DDX_Text(pDX, IDC_PMC_PROGRAM_CODES, m_strProgramCodes);
    DDX_Text(pDX, IDC_PMC_CATEGORY, m_strCategory);
    DDX_Text(pDX, IDC_PMC_MODULAR_DESCRIPTION, m_strModularDescription);
    DDX_Text(pDX, IDC_PMC_RETURN_TYPE, m_strReturnType);
    DDX_Text(pDX, IDC_PMC_TECHNICAL_DESCRIPTION, m_strTechnicalDescription);
}

CListBox* CProcessModularCodesDlg::List(int nID) const
{
    return static_cast<CListBox*>(GetDlgItem(nID));
}

BOOL CProcessModularCodesDlg::OnInitDialog()
{
    CScrollingDlg::OnInitDialog();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);
    SetWindowText(m_strCaption);

    FillListBoxFromText(m_strIncludeFiles, List(IDC_PMC_INCLUDES), ";");

    // The parameter types are what stands between the first "(" and the last ")".
    CListBox* pTypes = List(IDC_PMC_PARAMETER_TYPES);
    pTypes->ResetContent();
    const int open = m_strFunctionCall.Find('(');
    if (open >= 0) {
        const CString inner = m_strFunctionCall.Mid(open + 1);
        const int close = inner.ReverseFind(')');
        FillListBoxFromText(close >= 0 ? inner.Left(close) : CString(), pTypes, ",");
    }

    FillListBoxFromText(m_strParameterData, List(IDC_PMC_PARAMETER_DATA), ";");
    FillListBoxFromText(m_strConditions, List(IDC_PMC_CONDITIONS), ";");
    DeriveConditionStates();

    CWorkflowSubProcessSet step(theModelDatabase.m_pDatabase);
    step.m_strFilter.Format("Tag = %ld", m_nStepTag);
    step.Open();
    if (!step.IsEOF())
        m_nWorkflowProcessId = step.m_WorkflowProcess_ID;
    step.Close();

    ApplyCategoryLayout();
    RefreshParameterNumbers();
    UpdateData(FALSE);
    return TRUE;
}

void CProcessModularCodesDlg::DeriveConditionStates()
{
    const int conditions = List(IDC_PMC_CONDITIONS)->GetCount();
    int links = 0;
    long stateTag = -1;
    CWorkflowLinkSet linkSet(theModelDatabase.m_pDatabase);
    linkSet.m_strFilter.Format("PreviousProcessTag = %ld", m_nStepTag);
    linkSet.Open();
    for (; !linkSet.IsEOF(); linkSet.MoveNext()) {
        ++links;
        stateTag = linkSet.m_WorkflowState_Tag;
    }
    linkSet.Close();

    if (links == 1 && stateTag > -1) {
        CWorkflowStateSet state(theModelDatabase.m_pDatabase);
        state.m_strFilter.Format("Tag = %ld", stateTag);
        state.Open();
        if (!state.IsEOF()) {
            CString one;
            one.Format("%s:%ld", (LPCTSTR)state.m_Workflow_State_Name, stateTag);
            m_strConditionStates.Empty();
            for (int i = 0; i < conditions; ++i)
                m_strConditionStates += (i > 0 ? ";" : "") + one;
        }
        state.Close();
    } else if (links == 0) {
        m_strConditionStates.Empty();
    }

    CListBox* pStates = List(IDC_PMC_CONDITION_STATES);
    FillListBoxFromText(m_strConditionStates, pStates, ";");
    while (pStates->GetCount() < conditions)
        pStates->AddString("");
    pStates->SetCurSel(conditions - 1);
}

void CProcessModularCodesDlg::RefreshParameterNumbers()
{
    CSystemDefinedNameSet names(theModelDatabase.m_pDatabase);
    names.m_strFilter = "List_Name = 'Process Parameter Name'";
    names.Open();
    const BOOL bNamed = !names.IsEOF();
    names.Close();
    if (!bNamed)
        return;
    CListBox* pNumbers = List(IDC_PMC_PARAMETER_NUMBERS);
    pNumbers->ResetContent();
    const int count = List(IDC_PMC_PARAMETER_TYPES)->GetCount();
    for (int i = 1; i <= count; ++i) {
        CString number;
        number.Format("%d", i);
        pNumbers->AddString(number);
    }
}

void CProcessModularCodesDlg::OnOK()
{
    CString question;
    question.LoadString(NativeLanguageMode == 1 ? IDS_SAVE_FORM_QUESTION + 10000 : IDS_SAVE_FORM_QUESTION);
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    UpdateData(TRUE);
    ListBoxToText(m_strIncludeFiles, List(IDC_PMC_INCLUDES), ";");
    CListBox* pTypes = List(IDC_PMC_PARAMETER_TYPES);
    const int parameters = pTypes->GetCount();
    CString types;
    ListBoxToText(types, pTypes, ",");
    m_strFunctionCall = "(" + types + ")";
    UpdateData(FALSE);

    CListBox* pData = List(IDC_PMC_PARAMETER_DATA);
    if (pData->GetCount() < parameters) {
        AfxMessageBox(NativeLanguageMode == 1 ? "注意! 一些参数没有指定其对象变量.\n"
                                              : "Caution! some parameter did not assign its object variable.\n",
                      MB_OK);
        return;
    }
    ListBoxToText(m_strParameterData, pData, ";");
    ListBoxToText(m_strConditions, List(IDC_PMC_CONDITIONS), ";");
    ListBoxToText(m_strConditionStates, List(IDC_PMC_CONDITION_STATES), ";");
    m_bModified = TRUE;
    CScrollingDlg::OnOK();
}

void CProcessModularCodesDlg::OnDeleteIncludeFile()
{
    CListBox* pIncludes = List(IDC_PMC_INCLUDES);
    const int selected = pIncludes->GetCurSel();
    if (selected < 0)
        return;
    pIncludes->DeleteString(selected);
    ListBoxToText(m_strIncludeFiles, pIncludes, ";");
}

void CProcessModularCodesDlg::OnSysCommand(UINT nID, LPARAM lParam)
{
    CScrollingDlg::OnSysCommand(nID, lParam);
}

void CProcessModularCodesDlg::OnPaint()
{
    if (!PaintIconic(m_hIcon))
        Default();
}

HCURSOR CProcessModularCodesDlg::OnQueryDragIcon()
{
    return (HCURSOR)m_hIcon;
}

void CProcessModularCodesDlg::OnRefreshControls()
{
    RefreshControls(this);
}

void CProcessModularCodesDlg::DoNothing()
{
}

void CProcessModularCodesDlg::OnSelchangeConditions()
{
    const int row = List(IDC_PMC_CONDITIONS)->GetCurSel();
    CListBox* pStates = List(IDC_PMC_CONDITION_STATES);
    pStates->SetCurSel(row < pStates->GetCount() ? row : -1);
}

void CProcessModularCodesDlg::OnSelchangeConditionStates()
{
    const int row = List(IDC_PMC_CONDITION_STATES)->GetCurSel();
    CListBox* pConditions = List(IDC_PMC_CONDITIONS);
    pConditions->SetCurSel(row < pConditions->GetCount() ? row : -1);
}

// The condition buttons are never shown (the layout hides them and the template disables them),
// so the conditions pass through this dialog unchanged.
void CProcessModularCodesDlg::OnAddCondition() {}
void CProcessModularCodesDlg::OnDeleteCondition() {}
void CProcessModularCodesDlg::OnGetState() {}
