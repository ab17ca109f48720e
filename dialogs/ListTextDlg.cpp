#include "dialogs/ListTextDlg.h"

#include "platform/ui/DataExchange.h"
#include "resource.h"

CListTextDlg::CListTextDlg(CWnd* pParent) : CDialog((UINT)IDD_LIST_TEXT, pParent)
{
}

void CListTextDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LIST_TEXT_EDIT, m_strText);
}

BOOL CListTextDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    return TRUE;
}
