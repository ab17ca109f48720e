#include "dialogs/ChooseNameDlg.h"

#include "dialogs/ConfirmCancel.h"
#include "dialogs/PickLists.h"
#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "model/ModelItem.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

namespace {

const int kChooseNameDialogIdEntry = 36;

// The working phases in which a name may be chosen: Designing and Technical Specification.
bool IsChoosingPhase(int nPhase)
{
    return nPhase == 2 || nPhase == 32;
}

// The entries in list order, each shown with its first extra text right after its shown text.
void ChooseNameFillChoices(CListBox* pListBox, CObList* pItems)
{
    pListBox->ResetContent();
    if (!pItems)
        return;
    int index = 0;
    for (POSITION pos = pItems->GetHeadPosition(); pos;) {
        CModelItemEx* pItem = static_cast<CModelItemEx*>(pItems->GetNext(pos));
        int at = pListBox->InsertString(index, GetShownText(pItem) + pItem->m_strFirstExtra);
        if (at < 0)
            continue;
        pListBox->SetItemDataPtr(at, pItem);
        index = at + 1;
    }
}

} // namespace

BEGIN_MESSAGE_MAP(CChooseNameDlg, CDialog)
    ON_LBN_SELCHANGE(IDC_FIRST_NAME_LIST, OnSelectionChange)
    ON_LBN_DBLCLK(IDC_FIRST_NAME_LIST, OnDoubleClick)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CChooseNameDlg::CChooseNameDlg(CWnd* pParent) : CDialog((UINT)DialogIdTable[kChooseNameDialogIdEntry], pParent)
{
    ResetDialogIdTable();
}

BOOL CChooseNameDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    ChooseNameFillChoices(static_cast<CListBox*>(GetDlgItem(IDC_FIRST_NAME_LIST)), m_pFirstList);
    ChooseNameFillChoices(static_cast<CListBox*>(GetDlgItem(IDC_SECOND_NAME_LIST)), m_pSecondList);
    ChooseNameFillChoices(static_cast<CListBox*>(GetDlgItem(IDC_THIRD_NAME_LIST)), m_pThirdList);
    GetDlgItem(IDOK)->ShowWindow(IsChoosingPhase(theApp.m_nWorkingPhase) ? SW_SHOW : SW_HIDE);
    return TRUE;
}

BOOL CChooseNameDlg::CheckPhase()
{
    if (IsChoosingPhase(theApp.m_nWorkingPhase))
        return TRUE;
    AfxMessageBox(NativeLanguageMode != 0 ? IDS_DESIGN_PHASE_ONLY + 10000 : IDS_DESIGN_PHASE_ONLY);
    return FALSE;
}

void CChooseNameDlg::OnSelectionChange()
{
    CheckPhase();
}

void CChooseNameDlg::OnDoubleClick()
{
    if (CheckPhase())
        OnOK();
}

void CChooseNameDlg::OnOK()
{
    // Enter reaches here even while Accept is hidden: outside the two phases nothing is chosen.
    if (!CheckPhase())
        return;
    CModelItemEx* pItem = static_cast<CModelItemEx*>(GetSelectedItem(static_cast<CListBox*>(GetDlgItem(IDC_FIRST_NAME_LIST))));
    m_nID = -1;
    m_strName.Empty();
    m_strText.Empty();
    m_strNote.Empty();
    if (pItem) {
        m_nID = pItem->m_nID;
        m_strName = pItem->m_strName;
        m_strText = pItem->m_strSecondText;
        m_strNote = pItem->m_strFirstExtra;
    }
    EndDialog(IDOK);
}

void CChooseNameDlg::OnCancel()
{
    ConfirmCancel(this);
}

HBRUSH CChooseNameDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return theApp.MakeCtlColorBrush(pDC, nCtlColor, &m_brush);
}
