#include "dialogs/MatchObjectsDlg.h"

#include "common/ListText.h"
#include "common/OrvoApp.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

namespace {

// Selects in the other list the line number selected in this one, or nothing when the other list
// is shorter.
void FollowSelection(CListBox* pFrom, CListBox* pTo)
{
    int sel = pFrom->GetCurSel();
    pTo->SetCurSel(sel < pTo->GetCount() ? sel : -1);
}

} // namespace

BEGIN_MESSAGE_MAP(CMatchObjectsDlg, CDialog)
    ON_LBN_SELCHANGE(IDC_MATCH_FIRST_LIST, OnFirstListChange)
    ON_LBN_SETFOCUS(IDC_MATCH_FIRST_LIST, OnFirstListChange)
    ON_LBN_SELCHANGE(IDC_MATCH_SECOND_LIST, OnSecondListChange)
    ON_LBN_SETFOCUS(IDC_MATCH_SECOND_LIST, OnSecondListChange)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CMatchObjectsDlg::CMatchObjectsDlg(CWnd* pParent) : CDialog((UINT)IDD_MATCH_OBJECTS, pParent)
{
}

void CMatchObjectsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // The selected names travel out only; at opening nothing is selected.
    if (pDX->m_bSaveAndValidate) {
        DDX_LBString(pDX, IDC_MATCH_FIRST_LIST, m_strFirstName);
        DDX_LBString(pDX, IDC_MATCH_SECOND_LIST, m_strSecondName);
    }
}

BOOL CMatchObjectsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_strFirstList.IsEmpty())
        FillListBoxTrimmed(m_strFirstList, static_cast<CListBox*>(GetDlgItem(IDC_MATCH_FIRST_LIST)), ";", FALSE);
    if (!m_strSecondList.IsEmpty())
        FillListBoxTrimmed(m_strSecondList, static_cast<CListBox*>(GetDlgItem(IDC_MATCH_SECOND_LIST)), ";", FALSE);
    return TRUE;
}

void CMatchObjectsDlg::OnFirstListChange()
{
    FollowSelection(static_cast<CListBox*>(GetDlgItem(IDC_MATCH_FIRST_LIST)),
                    static_cast<CListBox*>(GetDlgItem(IDC_MATCH_SECOND_LIST)));
}

void CMatchObjectsDlg::OnSecondListChange()
{
    FollowSelection(static_cast<CListBox*>(GetDlgItem(IDC_MATCH_SECOND_LIST)),
                    static_cast<CListBox*>(GetDlgItem(IDC_MATCH_FIRST_LIST)));
}

HBRUSH CMatchObjectsDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return theApp.MakeCtlColorBrush(pDC, nCtlColor, &m_brush);
}
