#include "app/BuildProgressDlg.h"

#include "platform/sys/Process.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

namespace {

const UINT_PTR kWatchTimer = 1;

} // namespace

BEGIN_MESSAGE_MAP(CBuildProgressDlg, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CBuildProgressDlg::CBuildProgressDlg(CProgramRun* pRun, CWnd* pParent) : CDialog(IDD_BUILD_PROGRAM, pParent), m_pRun(pRun)
{
}

BOOL CBuildProgressDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_strProgram.IsEmpty())
        SetWindowText("Building The Program: " + m_strProgram);
    SetTimer(kWatchTimer, 200);
    return TRUE;
}

void CBuildProgressDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kWatchTimer && (!m_pRun || m_pRun->WaitForEnd(0))) {
        KillTimer(kWatchTimer);
        EndDialog(IDOK);
        return;
    }
    CDialog::OnTimer(nIDEvent);
}

void CBuildProgressDlg::OnCancel()
{
    m_bCancelled = 1;
    KillTimer(kWatchTimer);
    if (m_pRun)
        m_pRun->EndProcessGroup();
    CDialog::OnCancel();
}
