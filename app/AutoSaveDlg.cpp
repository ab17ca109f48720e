#include "app/AutoSaveDlg.h"

#include "dialogs/ConfirmCancel.h"
#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CAutoSaveDlg, CDialog)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CAutoSaveDlg::CAutoSaveDlg(CWnd* pParent) : CDialog((UINT)IDD_AUTO_SAVE, pParent)
{
    ResetDialogIdTable();
}

void CAutoSaveDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_AUTO_SAVE_MINUTES, m_nMinutes);
    DDV_MinMaxUInt(pDX, m_nMinutes, 1, 999);
}

BOOL CAutoSaveDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    int show = m_bAutoBackup ? SW_SHOW : SW_HIDE;
    for (int nID : {IDC_AUTO_SAVE_EVERY, IDC_AUTO_SAVE_MINUTES, IDC_AUTO_SAVE_UNIT})
        GetDlgItem(nID)->ShowWindow(show);
    return TRUE;
}

void CAutoSaveDlg::OnCancel()
{
    ConfirmCancel(this);
}

HBRUSH CAutoSaveDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return theApp.MakeCtlColorBrush(pDC, nCtlColor, &m_brush);
}
