#include "dialogs/ListOpenDlg.h"

#include "dialogs/PickLists.h"
#include "common/Globals.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

namespace {

const int kListOpenDialogIdEntry = 13;

} // namespace

BEGIN_MESSAGE_MAP(CListOpenDlg, CDialog)
    ON_LBN_SELCHANGE(IDC_ELEMENT_LIST, OnSelectionChange)
    ON_LBN_SETFOCUS(IDC_ELEMENT_LIST, OnSelectionChange)
    ON_LBN_DBLCLK(IDC_ELEMENT_LIST, OnOK)
    ON_BN_CLICKED(IDC_LIST_NEW, OnClickedNew)
    ON_BN_CLICKED(IDC_LIST_DELETE, OnClickedDelete)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CListOpenDlg::CListOpenDlg(CWnd* pParent) : CDialog((UINT)DialogIdTable[kListOpenDialogIdEntry], pParent)
{
    ResetDialogIdTable();
}

BOOL CListOpenDlg::OnInitDialog()
{
    SetWindowText(m_strTitle);
    CListBox* pList = static_cast<CListBox*>(GetDlgItem(IDC_ELEMENT_LIST));
    pList->ResetContent();
    if (!FillListWithItems(pList, m_pItemList, TRUE, TRUE)) {
        EndDialog(3);
        return TRUE;
    }
    pList->SetCurSel(-1);
    return CDialog::OnInitDialog();
}

void CListOpenDlg::TakeSelection()
{
    m_pSelectedItem = GetSelectedItem(static_cast<CListBox*>(GetDlgItem(IDC_ELEMENT_LIST)));
}

void CListOpenDlg::OnSelectionChange()
{
    TakeSelection();
    GetDlgItem(IDOK)->EnableWindow(m_pSelectedItem != nullptr);
    GetDlgItem(IDC_LIST_DELETE)->EnableWindow(m_pSelectedItem != nullptr);
}

void CListOpenDlg::OnOK()
{
    TakeSelection();
    EndDialog(IDOK);
}

void CListOpenDlg::OnClickedNew()
{
    TakeSelection();
    EndDialog(IDC_LIST_NEW);
}

void CListOpenDlg::OnClickedDelete()
{
    TakeSelection();
    EndDialog(IDC_LIST_DELETE);
}

void CListOpenDlg::OnCancel()
{
    TakeSelection();
    EndDialog(IDCANCEL);
}

HBRUSH CListOpenDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hDefault = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return MakeListCtlColorBrush(pDC, nCtlColor, &m_brush, hDefault);
}
