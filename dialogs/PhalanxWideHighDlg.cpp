#include "dialogs/PhalanxWideHighDlg.h"

#include "common/Globals.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CPhalanxWideHighDlg, CDialog)
    ON_CBN_EDITCHANGE(IDC_PHALANX_COLUMNS, OnEditColumns)
    ON_CBN_EDITCHANGE(IDC_PHALANX_ROWS, OnEditRows)
END_MESSAGE_MAP()

CPhalanxWideHighDlg::CPhalanxWideHighDlg(CWnd* pParent) : CDialog((UINT)DialogIdTable[60], pParent) {}

void CPhalanxWideHighDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PHALANX_COLUMNS, m_nColumns);
    DDX_Text(pDX, IDC_PHALANX_ROWS, m_nRows);
}

BOOL CPhalanxWideHighDlg::OnInitDialog()
{
    // The lists offer the sizes 0 to 32.
    for (int id : {IDC_PHALANX_COLUMNS, IDC_PHALANX_ROWS})
        if (auto* pBox = static_cast<CComboBox*>(GetDlgItem(id)))
            for (int n = 0; n <= 32; ++n) {
                CString text;
                text.Format("%d", n);
                pBox->AddString(text);
            }
    return CDialog::OnInitDialog();
}

void CPhalanxWideHighDlg::OnEditColumns()
{
    ApplyTypedSize(m_nColumns, m_nRows);
}

void CPhalanxWideHighDlg::OnEditRows()
{
    ApplyTypedSize(m_nRows, m_nColumns);
}

void CPhalanxWideHighDlg::ApplyTypedSize(long& nValue, long& nOther)
{
    const long nRemembered = nValue;
    UpdateData(TRUE);
    if (m_nGridItemId == -1 && nValue > 0) {
        nValue = nRemembered;
        UpdateData(FALSE);
        AfxMessageBox(NativeLanguageMode
                          ? "请注意,仅在窗体上某'表格'的方阵定义里,你才可以把'方阵'显示成整幅"
                          : "Note, you can change'Phalanx' data only  in a 'Grid Table' phalanx definition.",
                      MB_ICONINFORMATION);
        return;
    }
    if (nValue == 0)
        nOther = 0;
    else if (nOther == 0)
        nOther = nValue;
    UpdateData(FALSE);
}
