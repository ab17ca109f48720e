// The cover page, the project information dialog and the About box, with the application
// members that show them.

#include "app/StartupDialogs.h"

#include "dialogs/HelpEditDlg.h"
#include "app/MainFrame.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "platform/db/DBException.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/WindowApi.h"
#include "resource.h"

namespace {

// The phase buttons in the order of the flags, with the phase each one chooses.
struct PhaseButton
{
    int nID;
    int nPhase;
};
const PhaseButton kPhaseButtons[6] = {{IDC_WP_DESIGNING, 2},  {IDC_WP_TECH_SPEC, 32},  {IDC_WP_ASSEMBLING, 4},
                                      {IDC_WP_VALIDATING, 8}, {IDC_WP_ORGANIZING, 16}, {IDC_WP_MANAGING, 1}};

const char kTimeFormat[] = "%d %b %Y %I:%M:%S %p";

CString StartupDialogsNumberText(long n)
{
    CString text;
    text.Format("%ld", n);
    return text;
}

} // namespace

// ---- Cover page ----

BEGIN_MESSAGE_MAP(CWorkingPhaseDlg, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_WP_DESIGNING, IDC_WP_ORGANIZING, OnPhaseButton)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_WP_TECH_SPEC, IDC_WP_TECH_SPEC, OnPhaseButton)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_WP_MANAGING, IDC_WP_MANAGING, OnPhaseButton)
    ON_BN_CLICKED(IDC_WP_EXIT, OnExit)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CWorkingPhaseDlg::CWorkingPhaseDlg(CWnd* pParent) : CDialog((UINT)DialogIdTable[3], pParent)
{
    ResetDialogIdTable();
}

void CWorkingPhaseDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_WP_PROJECT_NAME, m_strProjectName);
    DDX_Text(pDX, IDC_WP_VERSION_DATE, m_strVersionDate);
    DDX_Text(pDX, IDC_WP_CHIEF_DESIGNER, m_strChiefDesigner);
}

BOOL CWorkingPhaseDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_strShownProjectName = m_strProjectName;
    for (int i = 0; i < 6; ++i)
        if (CWnd* pButton = GetDlgItem(kPhaseButtons[i].nID))
            pButton->EnableWindow(m_bPhaseEnabled[i] == 1);
    return TRUE;
}

void CWorkingPhaseDlg::OnPhaseButton(UINT nID)
{
    int phase = 0;
    for (const PhaseButton& button : kPhaseButtons)
        if ((UINT)button.nID == nID)
            phase = button.nPhase;
    // A name typed over the shown one is kept as Project Information keeps it: judged, and only
    // by the phases that may rename the project (Designing, Managing). Otherwise the page says so
    // and shows the name again, and stays for another choice.
    CString typed;
    GetDlgItemText(IDC_WP_PROJECT_NAME, typed);
    if (typed != m_strShownProjectName) {
        if (!(phase & (1 | 2))) {
            AfxMessageBox(NativeLanguageMode == 1 ? IDS_MODEL_DESIGN_PHASE_ONLY + 10000 : IDS_MODEL_DESIGN_PHASE_ONLY,
                          MB_OK);
            SetDlgItemText(IDC_WP_PROJECT_NAME, m_strShownProjectName);
            return;
        }
        if (!theApp.CheckIdentifier(typed))
            return;
        m_strProjectName = typed;
    }
    theApp.m_nWorkingPhase = phase;
    // The Designing button reads the controls; the others show the members.
    UpdateData(nID == IDC_WP_DESIGNING);
    ApplyPhase();
}

void CWorkingPhaseDlg::ApplyPhase()
{
    theApp.FreeDocTemplates();
    EndDialog(IDOK);
}

void CWorkingPhaseDlg::OnExit()
{
    OnCancel();
}

void CWorkingPhaseDlg::OnCancel()
{
    // The program's end follows through the main window's close (the caller's loop), where the
    // replace question guards the work.
    EndDialog(IDCANCEL);
}

HBRUSH CWorkingPhaseDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return theApp.MakeCtlColorBrush(pDC, nCtlColor, &m_brush);
}

// ---- Project information ----

BEGIN_MESSAGE_MAP(CProjectInfoDlg, CDialog)
    ON_EN_CHANGE(IDC_PI_PROJECT_NAME, OnChangeProjectName)
    ON_EN_CHANGE(IDC_PI_DESIGNER, OnChangeDesigner)
    ON_EN_CHANGE(IDC_PI_START_STATE, OnChangeStartState)
    ON_BN_CLICKED(IDC_PI_EDIT_DESCRIPTION, OnEditDescription)
    ON_BN_CLICKED(IDC_PI_OK, OnOK)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CProjectInfoDlg::CProjectInfoDlg(CWnd* pParent) : CDialog((UINT)DialogIdTable[31], pParent)
{
    ResetDialogIdTable();
}

void CProjectInfoDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PI_CREATED, m_strCreated);
    DDX_Text(pDX, IDC_PI_MODIFIED, m_strModified);
    DDX_Text(pDX, IDC_PI_DESCRIPTION, m_strDescription);
    DDX_Text(pDX, IDC_PI_MODIFIER, m_strModifierName);
    DDX_Text(pDX, IDC_PI_PROJECT_NAME, m_strProjectName);
    DDX_Text(pDX, IDC_PI_DESIGNER, m_strChiefDesigner);
    DDX_Text(pDX, IDC_PI_START_STATE, m_strStartState);
    DDX_CBString(pDX, IDC_PI_LANGUAGE, m_strProjectLanguage);
}

CString CProjectInfoDlg::StartStateText(long nTag)
{
    if (nTag <= 0)
        return CString();
    CString text;
    try {
        CWorkflowStateSet state(theModelDatabase.m_pDatabase);
        state.m_strFilter = "Tag = " + StartupDialogsNumberText(nTag);
        if (!state.Open() || state.IsEOF())
            return CString();
        text = state.m_Workflow_State_Name + ":" + StartupDialogsNumberText(nTag);
        long nProcess = state.m_WorkflowProcess_ID;
        state.Close();
        if (nProcess > 0) {
            CProcessSet process(theModelDatabase.m_pDatabase);
            process.m_strFilter = "Process_ID = " + StartupDialogsNumberText(nProcess);
            if (process.Open() && !process.IsEOF())
                text += "  of  " + process.m_Name + ":" + StartupDialogsNumberText(nProcess);
        }
    } catch (CDBException* e) {
        e->Delete();
    }
    return text;
}

void CProjectInfoDlg::UndoUnlessPhase(int nID, const CString& value, int nPhases)
{
    if (theApp.m_nWorkingPhase & nPhases)
        return;
    // The refused control's member was never read from it, so it still holds the shown value.
    if (CWnd* pControl = GetDlgItem(nID))
        AfxSetWindowText(pControl->m_hWnd, value);
}

void CProjectInfoDlg::OnChangeProjectName()
{
    UndoUnlessPhase(IDC_PI_PROJECT_NAME, m_strProjectName, 1 | 2);
}

void CProjectInfoDlg::OnChangeDesigner()
{
    UndoUnlessPhase(IDC_PI_DESIGNER, m_strChiefDesigner, 1);
}

void CProjectInfoDlg::OnChangeStartState()
{
    UndoUnlessPhase(IDC_PI_START_STATE, m_strStartState, 32);
}

void CProjectInfoDlg::OnEditDescription()
{
    if (theApp.m_nWorkingPhase != 2) {
        // The refused edits were put back as they were typed; writing every member back now would
        // only wipe what the phase allows and has not been read yet, so the controls stay.
        AfxMessageBox(NativeLanguageMode == 1 ? IDS_MODEL_DESIGN_PHASE_ONLY + 10000 : IDS_MODEL_DESIGN_PHASE_ONLY, MB_OK);
        return;
    }
    UpdateData(TRUE);
    ResetDialogIdTable();
    CHelpEditDlg dlg(this);
    dlg.m_strText = m_strDescription;
    dlg.m_strTitle = "Object Definition Edit";
    dlg.m_bReadOnly = 0;
    if (dlg.DoModal() == IDOK) {
        m_strDescription = NormalizeLineEnds(dlg.m_strText);
        UpdateData(FALSE);
    }
}

void CProjectInfoDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (!theApp.CheckIdentifier(m_strProjectName))
        return;
    EndDialog(IDOK);
}

HBRUSH CProjectInfoDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return theApp.MakeCtlColorBrush(pDC, nCtlColor, &m_brush);
}

// ---- About ----

CAboutDlg::CAboutDlg() : CDialog((UINT)IDD_ABOUTBOX)
{
    m_strTitle.LoadString(1);
}

void CAboutDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_ABOUT_TITLE, m_strTitle);
}

// ---- The application's members ----

BOOL COrvoApp::ShowCoverPage()
{
    DialogIdTable[3] = IDD_WORKING_PHASE;
    CWorkingPhaseDlg dlg;
    CProjectInfo& info = theModelDatabase.m_projectInfo;
    dlg.m_strProjectName = info.m_strProjectName.IsEmpty() ? CString("Default Project Name") : info.m_strProjectName;
    dlg.m_strChiefDesigner = info.m_strChiefDesigner;
    dlg.m_strVersionDate = info.m_timeLastModified.Format(kTimeFormat);
    // Every phase can be chosen: the commands of the other phases (the model check, the testing
    // programs, the auto-save setting, the later phases' definitions) have no other road.
    for (int& bEnabled : dlg.m_bPhaseEnabled)
        bEnabled = 1;
    const CString shownName = dlg.m_strProjectName;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    if (dlg.m_strProjectName != shownName) {
        info.m_strProjectName = dlg.m_strProjectName;
        if (!info.Save())
            AfxMessageBox(NativeLanguageMode == 1 ? IDS_PROJECT_INFO_SAVE_FAILED + 10000 : IDS_PROJECT_INFO_SAVE_FAILED,
                          MB_OK);
    }
    if (m_nWorkingPhase == 1 && !EditProjectManagement())
        return FALSE;
    return TRUE;
}

BOOL COrvoApp::RunCoverPageLoop()
{
    while (!ShowCoverPage()) {
        // Exit ends the program through the main window's close; a Cancel of its question brings
        // the cover page back. Without a main window there is nothing to come back to.
        CWnd* pMainWnd = AfxGetMainWnd();
        if (!pMainWnd || !::IsWindow(pMainWnd->m_hWnd))
            return FALSE;
        HWND hWnd = pMainWnd->m_hWnd;
        CloseMainWindow();
        if (!::IsWindow(hWnd))
            return FALSE;
    }
    // The opened project shows its three directories.
    if (CMainFrame* pFrame = m_pMainFrame)
        pFrame->OpenDirectoryWindows();
    return TRUE;
}

void COrvoApp::OnProjectCoverPage()
{
    Beep(1000, 1000);
    RunCoverPageLoop();
}

void COrvoApp::OnUpdateProjectCoverPage(CCmdUI* pCmdUI)
{
    SaveReminderPending = 0;
    pCmdUI->Enable(IsModelOpen());
}

void COrvoApp::OnAppAbout()
{
    CAboutDlg dlg;
    dlg.DoModal();
}

BOOL COrvoApp::ShowProjectInformation()
{
    CProjectInfo& info = theModelDatabase.m_projectInfo;
    CProjectInfoDlg dlg;
    dlg.m_strCreated = info.m_timeCreated.Format(kTimeFormat);
    dlg.m_strModified = info.m_timeLastModified.Format(kTimeFormat);
    dlg.m_strDescription = info.m_strDescription;
    dlg.m_strProjectName = info.m_strProjectName;
    dlg.m_strChiefDesigner = info.m_strChiefDesigner;
    dlg.m_strProjectLanguage = info.m_strProjectLanguage;
    dlg.m_nStartStateTag = info.m_nStartStateTag;
    dlg.m_nTestStartTag = info.m_nGSTestStartTag;
    dlg.m_strStartState = CProjectInfoDlg::StartStateText(info.m_nStartStateTag);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    info.m_strChiefDesigner = dlg.m_strChiefDesigner;
    info.m_strProjectName = dlg.m_strProjectName;
    info.m_strProjectLanguage = dlg.m_strProjectLanguage;
    info.m_strDescription = dlg.m_strDescription;
    info.m_nStartStateTag = dlg.m_nStartStateTag;
    info.m_nGSTestStartTag = dlg.m_nTestStartTag;
    if (!info.Save())
        AfxMessageBox(NativeLanguageMode == 1 ? IDS_PROJECT_INFO_SAVE_FAILED + 10000 : IDS_PROJECT_INFO_SAVE_FAILED,
                      MB_OK);
    return TRUE;
}
