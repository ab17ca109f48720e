#pragma once
// CProjectManagementDlg: the page between the project cover page and the design work. It goes on
// to the design work (IDOK) or back to the cover page (IDCANCEL), shows the project information
// and chooses the design strategy. It carries the current member's six duty flags, which the
// caller stores on IDOK; the team-member editor of its template stays hidden.

#include "platform/gdi/GdiObject.h"
#include "platform/ui/Dialog.h"

class CProjectManagementDlg : public CDialog
{
public:
    explicit CProjectManagementDlg(CWnd* pParent = nullptr);

    CString m_strPassword;
    CString m_strConfirmation;
    BOOL m_bManager = FALSE;
    BOOL m_bModelDesigner = FALSE;
    BOOL m_bDevelopingWorker = FALSE;
    BOOL m_bQualityExaminer = FALSE;
    BOOL m_bDocumentOfficer = FALSE;
    BOOL m_bTechnicalLeader = FALSE;
    CString m_strMemberName;
    // The duty flags as a mask: Manager 1, Model Designer 2, Developing Worker 4, Quality Examiner 8,
    // Document Officer 16, Technical Leader 32.
    int m_nDuties = 0;
    BOOL m_bNeedCheckPassword = FALSE;
    CString m_strEmail;
    CString m_strWorkingObjects;
    CString m_strWorkingProcesses;
    CBrush m_brush;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnClickedProjectInformation();
    void OnClickedMainProgram();
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    // The mask of the duty flags that are set.
    int ComputeDuties() const;

    DECLARE_MESSAGE_MAP()
};
