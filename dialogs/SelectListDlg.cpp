#include "dialogs/SelectListDlg.h"

#include "dialogs/PickLists.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "model/ModelItem.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

namespace {

const int kSelectListDialogIdEntry = 15;

} // namespace

BEGIN_MESSAGE_MAP(CSelectListDlg, CDialog)
    ON_LBN_SELCHANGE(IDC_ELEMENT_LIST, OnSelectionChange)
    ON_LBN_SETFOCUS(IDC_ELEMENT_LIST, OnSelectionChange)
    ON_LBN_DBLCLK(IDC_ELEMENT_LIST, OnDoubleClick)
    ON_CBN_SELCHANGE(IDC_DATA_TYPE_COMBO, OnDataTypeChange)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CSelectListDlg::CSelectListDlg(CWnd* pParent) : CDialog((UINT)DialogIdTable[kSelectListDialogIdEntry], pParent)
{
    ResetDialogIdTable();
}

BOOL CSelectListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);

    CListBox* pList = static_cast<CListBox*>(GetDlgItem(IDC_ELEMENT_LIST));
    pList->ShowWindow(m_bDataTypeMode == 0 ? SW_SHOW : SW_HIDE);
    pList->ResetContent();
    if (!FillListWithItems(pList, m_pItemList, FALSE, TRUE)) {
        EndDialog(3);
        return TRUE;
    }
    pList->SetCurSel(-1);

    CComboBox* pCombo = static_cast<CComboBox*>(GetDlgItem(IDC_DATA_TYPE_COMBO));
    pCombo->ResetContent();
    pCombo->ShowWindow(m_bDataTypeMode != 0 ? SW_SHOW : SW_HIDE);
    if (m_bDataTypeMode != 0) {
        try {
            CUserDataTypeDefinitionSet types(theModelDatabase.m_pDatabase);
            types.Open();
            for (; !types.IsEOF(); types.MoveNext()) {
                CString entry = types.m_Data_Type;
                if (NativeLanguageMode != 0)
                    entry += "    ( " + types.m_Data_Type_Native + " )";
                pCombo->AddString(entry);
            }
        } catch (CDBException* e) {
            // Without the table the list offers only the empty entry.
            e->Delete();
        }
        pCombo->AddString("");
        pCombo->SetCurSel(-1);
    }
    return TRUE;
}

BOOL CSelectListDlg::TakeSelection()
{
    m_pSelectedItem = GetSelectedItem(static_cast<CListBox*>(GetDlgItem(IDC_ELEMENT_LIST)));
    BOOL bMayPick = m_pSelectedItem && !IsLinkedByState(m_pSelectedItem);
    GetDlgItem(IDOK)->EnableWindow(bMayPick);
    return bMayPick;
}

void CSelectListDlg::OnSelectionChange()
{
    TakeSelection();
}

void CSelectListDlg::OnDoubleClick()
{
    if (TakeSelection())
        EndDialog(IDOK);
}

void CSelectListDlg::OnDataTypeChange()
{
    CComboBox* pCombo = static_cast<CComboBox*>(GetDlgItem(IDC_DATA_TYPE_COMBO));
    int sel = pCombo->GetCurSel();
    m_strDataType.Empty();
    if (sel >= 0)
        pCombo->GetLBText(sel, m_strDataType);
}

void CSelectListDlg::OnOK()
{
    m_pSelectedItem = GetSelectedItem(static_cast<CListBox*>(GetDlgItem(IDC_ELEMENT_LIST)));
    EndDialog(IDOK);
}

void CSelectListDlg::OnCancel()
{
    m_pSelectedItem = GetSelectedItem(static_cast<CListBox*>(GetDlgItem(IDC_ELEMENT_LIST)));
    EndDialog(IDCANCEL);
}

HBRUSH CSelectListDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    HBRUSH hDefault = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return MakeListCtlColorBrush(pDC, nCtlColor, &m_brush, hDefault);
}
