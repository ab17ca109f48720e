#include "dialogs/HelpDlg.h"

#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/WindowStyles.h"
#include "resource.h"

namespace {

const int kHelpDialogIdEntry = 19;

} // namespace

BEGIN_MESSAGE_MAP(CHelpDlg, CScrollingDlg)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CHelpDlg::CHelpDlg(CWnd* pParent) : CScrollingDlg((UINT)DialogIdTable[kHelpDialogIdEntry], pParent)
{
    ResetDialogIdTable();
    m_strTitle = NativeLanguageMode != 0 ? "数据显示" : "Help File";
    m_hIcon = AfxGetApp() ? AfxGetApp()->LoadIcon(1) : nullptr;
}

CHelpDlg::~CHelpDlg() = default;

BOOL CHelpDlg::OnInitDialog()
{
    CScrollingDlg::OnInitDialog();
    SetWindowText(m_strTitle);
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    // The editor takes the place of the frame, 2 pixels inside it, prepared as every host does.
    CRect area;
    GetDlgItem(IDC_HELP_EDITOR_FRAME)->GetWindowRect(&area);
    ScreenToClient(&area);
    area.DeflateRect(2, 2);
    m_pEditor = std::make_unique<CColorEditWnd>(this, area, 0, 4, 100, "Courier New", TRUE);
    m_pEditor->AddCharSpacing(1);
    m_pEditor->SetColorizer(m_pColorizer.get());
    m_pEditor->SetSelectionBkColor(RGB(0, 0, 0));
    m_pEditor->m_bReadOnly = m_bReadOnly;
    m_pEditor->SetSel(0, 0, 0, 0);
    m_pEditor->SetText(m_strText);
    m_pEditor->ClearUndo();
    m_pColorizer->LoadKeywords("Keywords.ini");
    m_pEditor->SetFocus();
    m_pEditor->UpdateCaret(TRUE);
    return FALSE;
}

void CHelpDlg::OnOK()
{
    m_pEditor->GetText(m_strText);
    EndDialog(IDOK);
}

HBRUSH CHelpDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    CScrollingDlg::OnCtlColor(pDC, pWnd, nCtlColor);
    return theApp.MakeCtlColorBrush(pDC, nCtlColor, &m_brush);
}
