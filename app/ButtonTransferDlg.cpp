#include "app/ButtonTransferDlg.h"

#include "resource.h"

CButtonTransferDlg::CButtonTransferDlg(CWnd* pParent) : CDialog(IDD_BUTTON_TRANSFER, pParent)
{
}

BOOL CButtonTransferDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_bAutomaticMode)
        EndDialog(IDCANCEL);
    return TRUE;
}

void CButtonTransferDlg::OnOK()
{
    EndDialog(IDCANCEL);
}
