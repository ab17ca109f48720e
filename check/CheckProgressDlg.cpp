#include "check/CheckProgressDlg.h"

#include "check/ModelChecker.h"
#include "common/Globals.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

namespace {

const UINT_PTR kStepTimer = 1;

} // namespace

BEGIN_MESSAGE_MAP(CCheckProgressDlg, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CCheckProgressDlg::CCheckProgressDlg(CWnd* pParent) : CDialog(IDD_CHECK_PROGRESS, pParent)
{
    m_bBusy = FALSE;
    m_bStop = FALSE;
    m_pChecker = nullptr;
    ResetDialogIdTable();
}

BOOL CCheckProgressDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetTimer(kStepTimer, 100);
    return TRUE;
}

void CCheckProgressDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (!m_bBusy && m_pChecker) {
        m_bBusy = TRUE;
        m_pChecker->RunStep(GetDlgItem(IDC_CHECK_STEP_LINE), GetDlgItem(IDC_CHECK_DETAIL_LINE));
        if (m_bStop || m_pChecker->m_bDone || m_pChecker->m_bFailed) {
            KillTimer(kStepTimer);
            OnOK();
        }
        m_bBusy = FALSE;
    }
    CDialog::OnTimer(nIDEvent);
}

void CCheckProgressDlg::OnCancel()
{
    CString strText;
    strText.LoadString(NativeLanguageMode ? 10000 + IDS_CONFIRM_CANCEL : IDS_CONFIRM_CANCEL);
    if (AfxMessageBox(strText, MB_YESNO) != IDYES)
        return;
    m_bStop = TRUE;
    KillTimer(kStepTimer);
    EndDialog(IDCANCEL);
}
