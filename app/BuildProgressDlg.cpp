#include "app/BuildProgressDlg.h"

#include "platform/sys/Process.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/MessageQueue.h"
#include "resource.h"

namespace {

const UINT_PTR kFirstLookTimer = 1;
// Posted to the window when the build's process has ended.
const UINT WM_BUILD_ENDED = WM_APP + 1;

} // namespace

BEGIN_MESSAGE_MAP(CBuildProgressDlg, CDialog)
    ON_WM_TIMER()
    ON_MESSAGE(WM_BUILD_ENDED, OnBuildEnded)
END_MESSAGE_MAP()

CBuildProgressDlg::CBuildProgressDlg(CProgramRun* pRun, CWnd* pParent) : CDialog(IDD_BUILD_PROGRAM, pParent), m_pRun(pRun)
{
}

BOOL CBuildProgressDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_strProgram.IsEmpty())
        SetWindowText("Building The Program: " + m_strProgram);
    SetTimer(kFirstLookTimer, 200);
    return TRUE;
}

void CBuildProgressDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kFirstLookTimer) {
        CDialog::OnTimer(nIDEvent);
        return;
    }
    KillTimer(kFirstLookTimer);
    if (m_pRun)
        AfxPostWhenProgramEnds(*m_pRun, m_hWnd, WM_BUILD_ENDED);
    else
        PostMessage(WM_BUILD_ENDED);
}

LRESULT CBuildProgressDlg::OnBuildEnded(WPARAM, LPARAM)
{
    if (!m_bCancelled)
        EndDialog(IDOK);
    return 0;
}

void CBuildProgressDlg::OnCancel()
{
    m_bCancelled = 1;
    KillTimer(kFirstLookTimer);
    if (m_pRun)
        m_pRun->EndProcessGroup();
    CDialog::OnCancel();
}
