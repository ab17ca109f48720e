#include "dialogs/CreateFilesDlg.h"

#include "common/Globals.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

namespace {

// The entry of the dialog-template table that names this dialog's template (always English).
const int kCreateFilesDialogIdEntry = 49;
const UINT_PTR kRunTimer = 1;

} // namespace

BEGIN_MESSAGE_MAP(CCreateFilesDlg, CDialog)
    ON_WM_TIMER()
    ON_COMMAND(IDC_WP_EXIT, OnExitCommand)
END_MESSAGE_MAP()

CCreateFilesDlg::CCreateFilesDlg(CWnd* pParent) : CDialog((UINT)DialogIdTable[kCreateFilesDialogIdEntry], pParent)
{
}

BOOL CCreateFilesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetTimer(kRunTimer, 100);
    if (!m_strCaption.IsEmpty())
        SetWindowText(m_strCaption);
    return TRUE;
}

void CCreateFilesDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (!m_bFirstTick) {
        m_bFirstTick = 1;
        if (m_work)
            m_work(GetDlgItem(IDC_CREATE_FILES_TITLE), GetDlgItem(IDC_CREATE_FILES_LINE));
        KillTimer(kRunTimer);
        EndDialog(IDOK);
    }
    CDialog::OnTimer(nIDEvent);
}

void CCreateFilesDlg::OnCancel()
{
    m_bCancelled = 1;
    CDialog::OnCancel();
}

void CCreateFilesDlg::OnExitCommand()
{
    OnCancel();
}
