#include "dialogs/ProjectManagementDlg.h"

#include "dialogs/DesignStrategyDlg.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "platform/db/DBException.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

namespace {

// The team-member editor of the template, which this page never shows.
const int kMemberEditorControls[] = {
    IDC_PM_MANAGEMENT_PROCESSES, IDC_PM_TEAM_COMMUNICATION, IDC_PM_PASSWORD_LABEL, IDC_PM_PASSWORD,
    IDC_PM_CONFIRMATION_LABEL, IDC_PM_CONFIRMATION, IDC_PM_MEMBER_LABEL, IDC_PM_DUTIES_GROUP, IDC_PM_MEMBER_GROUP,
    IDC_PM_MODEL_DESIGNER, IDC_PM_DEVELOPING_WORKER, IDC_PM_QUALITY_EXAMINER, IDC_PM_DOCUMENT_OFFICER,
    IDC_PM_MANAGER, IDC_PM_TECHNICAL_LEADER, IDC_PM_MEMBER_NAME, IDC_PM_ADD_NEW, IDC_PM_DELETE, IDC_PM_WORK_GROUP,
    IDC_PM_WORKING_OBJECTS, IDC_PM_WORKING_OBJECTS_LABEL, IDC_PM_WORKING_PROCESSES, IDC_PM_WORKING_PROCESSES_LABEL,
    IDC_PM_EMAIL, IDC_PM_EMAIL_LABEL, IDC_PM_NEED_CHECK_PASSWORD};

} // namespace

BEGIN_MESSAGE_MAP(CProjectManagementDlg, CDialog)
    ON_BN_CLICKED(IDC_PM_PROJECT_INFORMATION, OnClickedProjectInformation)
    ON_BN_CLICKED(IDC_PM_MAIN_PROGRAM, OnClickedMainProgram)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CProjectManagementDlg::CProjectManagementDlg(CWnd* pParent) : CDialog((UINT)IDD_PROJECT_MANAGEMENT, pParent)
{
    ResetDialogIdTable();
}

void CProjectManagementDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PM_PASSWORD, m_strPassword);
    DDX_Text(pDX, IDC_PM_CONFIRMATION, m_strConfirmation);
    DDX_Check(pDX, IDC_PM_MANAGER, m_bManager);
    DDX_Check(pDX, IDC_PM_MODEL_DESIGNER, m_bModelDesigner);
    DDX_Check(pDX, IDC_PM_DEVELOPING_WORKER, m_bDevelopingWorker);
    DDX_Check(pDX, IDC_PM_QUALITY_EXAMINER, m_bQualityExaminer);
    DDX_Check(pDX, IDC_PM_DOCUMENT_OFFICER, m_bDocumentOfficer);
    DDX_Check(pDX, IDC_PM_TECHNICAL_LEADER, m_bTechnicalLeader);
    DDX_CBString(pDX, IDC_PM_MEMBER_NAME, m_strMemberName);
    DDX_Check(pDX, IDC_PM_NEED_CHECK_PASSWORD, m_bNeedCheckPassword);
    DDX_Text(pDX, IDC_PM_EMAIL, m_strEmail);
    DDX_Text(pDX, IDC_PM_WORKING_OBJECTS, m_strWorkingObjects);
    DDX_Text(pDX, IDC_PM_WORKING_PROCESSES, m_strWorkingProcesses);
}

int CProjectManagementDlg::ComputeDuties() const
{
    return (m_bManager ? 1 : 0) | (m_bModelDesigner ? 2 : 0) | (m_bDevelopingWorker ? 4 : 0) |
           (m_bQualityExaminer ? 8 : 0) | (m_bDocumentOfficer ? 16 : 0) | (m_bTechnicalLeader ? 32 : 0);
}

BOOL CProjectManagementDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    try {
        CProjectInfoSet info(theModelDatabase.m_pDatabase);
        info.Open();
        if (!info.IsEOF())
            m_bNeedCheckPassword = info.m_RequirePassword;
        info.Close();

        CComboBox* pMembers = static_cast<CComboBox*>(GetDlgItem(IDC_PM_MEMBER_NAME));
        CProjectWorkingGroupSet all(theModelDatabase.m_pDatabase);
        all.Open();
        for (; !all.IsEOF(); all.MoveNext())
            pMembers->AddString(all.m_Member_Name);
        all.Close();
        pMembers->SetCurSel(-1);

        CProjectWorkingGroupSet member(theModelDatabase.m_pDatabase);
        member.m_strFilter = "Member_Name = '" + SqlQuote(theApp.m_strMemberName) + "'";
        member.Open();
        if (!member.IsEOF()) {
            m_strMemberName = member.m_Member_Name;
            m_strPassword.Empty();
            m_strConfirmation.Empty();
            m_bManager = member.m_Project_Manager;
            m_bModelDesigner = member.m_Model_Designer;
            m_bDevelopingWorker = member.m_Developing_Worker;
            m_bQualityExaminer = member.m_Quality_Examiner;
            m_bDocumentOfficer = member.m_Document_Officer;
            m_bTechnicalLeader = member.m_Technical_Leader;
            m_nDuties = ComputeDuties();
        }
    } catch (CDBException* e) {
        // Without the tables the page still leads on; the member then has no duties.
        e->Delete();
    }
    UpdateData(FALSE);
    for (int nID : kMemberEditorControls)
        GetDlgItem(nID)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_PM_PROJECT_INFORMATION)->ShowWindow(SW_SHOW);
    return TRUE;
}

void CProjectManagementDlg::OnClickedProjectInformation()
{
    theApp.ShowProjectInformation();
}

void CProjectManagementDlg::OnClickedMainProgram()
{
    CDesignStrategyDlg dlg;
    dlg.DoModal();
}

void CProjectManagementDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    m_nDuties = ComputeDuties();
    EndDialog(IDOK);
}

HBRUSH CProjectManagementDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return theApp.MakeCtlColorBrush(pDC, nCtlColor, &m_brush);
}

BOOL COrvoApp::EditProjectManagement()
{
    CProjectManagementDlg dlg;
    if (dlg.DoModal() == IDCANCEL)
        return FALSE;
    try {
        CProjectWorkingGroupSet members(theModelDatabase.m_pDatabase);
        members.m_strFilter = "Member_Name = '" + SqlQuote(m_strMemberName) + "'";
        members.Open();
        if (!members.IsEOF()) {
            members.Edit();
            members.m_Project_Manager = dlg.m_bManager;
            members.m_Model_Designer = dlg.m_bModelDesigner;
            members.m_Developing_Worker = dlg.m_bDevelopingWorker;
            members.m_Quality_Examiner = dlg.m_bQualityExaminer;
            members.m_Document_Officer = dlg.m_bDocumentOfficer;
            members.m_Technical_Leader = dlg.m_bTechnicalLeader;
            members.Update();
        }
    } catch (CDBException* e) {
        e->Delete();
    }
    return TRUE;
}
