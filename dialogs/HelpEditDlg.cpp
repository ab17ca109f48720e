#include "dialogs/HelpEditDlg.h"

#include "common/Globals.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

namespace {

const int kHelpEditDialogIdEntry = 18;

} // namespace

BEGIN_MESSAGE_MAP(CHelpEditDlg, CDialog)
    ON_EN_CHANGE(IDC_HELP_EDIT_TEXT, OnChangeText)
END_MESSAGE_MAP()

CHelpEditDlg::CHelpEditDlg(CWnd* pParent) : CDialog((UINT)DialogIdTable[kHelpEditDialogIdEntry], pParent)
{
    ResetDialogIdTable();
}

void CHelpEditDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_HELP_EDIT_TEXT, m_strText);
}

BOOL CHelpEditDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_strTitle.IsEmpty())
        SetWindowText(m_strTitle);
    if (m_bHideCancel)
        GetDlgItem(IDCANCEL)->ShowWindow(SW_HIDE);
    return TRUE;
}

void CHelpEditDlg::OnChangeText()
{
    // A multi-line box sends no change notice for text set by the program, so this cannot loop.
    if (m_bReadOnly)
        SetDlgItemText(IDC_HELP_EDIT_TEXT, m_strText);
}
