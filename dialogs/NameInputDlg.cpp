#include "dialogs/NameInputDlg.h"

#include "dialogs/ConfirmCancel.h"
#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "platform/core/KeyText.h"
#include "platform/sys/TickClock.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

namespace {

// The entry of the dialog-template table that names this dialog's template.
const int kNameInputDialogIdEntry = 14;
// The one tick after opening that writes the prompt once more.
const UINT_PTR kPromptTimer = 1001;

} // namespace

BEGIN_MESSAGE_MAP(CNameInputDlg, CDialog)
    ON_WM_TIMER()
    ON_WM_CTLCOLOR()
    ON_EN_CHANGE(IDC_NAME_EDIT, OnChangeName)
    ON_BN_CLICKED(IDC_NAME_OK, OnClickedOk)
    ON_BN_CLICKED(IDC_NAME_CANCEL, OnClickedCancel)
END_MESSAGE_MAP()

CNameInputDlg::CNameInputDlg(CWnd* pParent) : CDialog((UINT)DialogIdTable[kNameInputDialogIdEntry], pParent)
{
    ResetDialogIdTable();
}

void CNameInputDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_NAME_EDIT, m_strName);
    DDV_MaxChars(pDX, m_strName, 255);
}

BOOL CNameInputDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_nTop < 0)
        m_nTop = -m_nTop;
    if (m_nLeft >= 0)
        SetWindowPos(nullptr, m_nLeft, m_nTop, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SetWindowText(m_strTitle);
    SetDlgItemText(IDC_NAME_PROMPT, m_strPrompt);
    GetDlgItem(IDC_NAME_OK)->ShowWindow(m_strName.IsEmpty() ? SW_HIDE : SW_SHOW);
    SetTimer(kPromptTimer, 100);
    return TRUE;
}

void CNameInputDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kPromptTimer) {
        KillTimer(kPromptTimer);
        SetDlgItemText(IDC_NAME_PROMPT, m_strPrompt);
    }
    CDialog::OnTimer(nIDEvent);
}

HBRUSH CNameInputDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return theApp.MakeCtlColorBrush(pDC, nCtlColor, &m_brush);
}

void CNameInputDlg::OnChangeName()
{
    UpdateData(TRUE);
    // Once shown, OK stays, even when the text is deleted again.
    if (!m_strName.IsEmpty())
        GetDlgItem(IDC_NAME_OK)->ShowWindow(SW_SHOW);
}

void CNameInputDlg::OnClickedOk()
{
    if (!UpdateData(TRUE))
        return;
    m_strName = AfxTrimName(m_strName);
    UpdateData(FALSE);
    // Enter presses OK from the start, while OK is still hidden: a name asked for and not typed yet
    // is told to be missing, in the interface language, and the dialog stays for it.
    if (m_bNoNameCheck != 1 && m_strName.IsEmpty()) {
        AfxMessageBox(NativeLanguageMode != 0 ? IDS_NAME_EMPTY + 10000 : IDS_NAME_EMPTY, MB_OK);
        GotoDlgCtrl(GetDlgItem(IDC_NAME_EDIT));
        return;
    }
    // The trimmed text stays in sight for a moment before the dialog closes.
    Sleep(1000);
    if (m_bNoNameCheck == 1 || NativeLanguageMode != 0 || theApp.CheckIdentifier(m_strName)) {
        const CString refusal = m_judge && !m_strName.IsEmpty() ? m_judge(m_strName) : CString();
        if (!refusal.IsEmpty()) {
            AfxMessageBox(refusal, MB_OK);
            // The refused name is selected: what is typed next replaces it.
            GotoDlgCtrl(GetDlgItem(IDC_NAME_EDIT));
            return;
        }
        EndDialog(IDOK);
        return;
    }
    // The check has shown its warning: the user edits on or gives up.
    ConfirmCancel(this);
}

void CNameInputDlg::OnClickedCancel()
{
    ConfirmCancel(this);
}
