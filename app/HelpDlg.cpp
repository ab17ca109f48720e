#include "app/HelpDlg.h"

#include "common/Globals.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/WindowStyles.h"
#include "resource.h"

namespace {

const int kDialogIdEntry = 19;

} // namespace

BEGIN_MESSAGE_MAP(CHelpDlg, CScrollingDlg)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CHelpDlg::CHelpDlg(CWnd* pParent) : CScrollingDlg((UINT)DialogIdTable[kDialogIdEntry], pParent)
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

    // The editor takes the place of the frame, 2 pixels inside it.
    CRect area;
    GetDlgItem(IDC_HELP_EDITOR_FRAME)->GetWindowRect(&area);
    ScreenToClient(&area);
    area.DeflateRect(2, 2);
    m_pEditor = std::make_unique<CEdit>();
    m_pEditor->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_HSCROLL | WS_VSCROLL | ES_MULTILINE | ES_AUTOHSCROLL |
                          ES_AUTOVSCROLL | ES_WANTRETURN,
                      area, this, 0);
    m_pEditor->SetReadOnly(m_bReadOnly);
    // The editor keeps its lines apart by line feeds; the box needs carriage return and line feed.
    m_pEditor->SetWindowText(NormalizeLineEnds(m_strText));
    m_pEditor->EmptyUndoBuffer();
    m_pEditor->SetFocus();
    return FALSE;
}

void CHelpDlg::OnOK()
{
    CString text;
    m_pEditor->GetWindowText(text);
    text.Replace("\r\n", "\n");
    m_strText = text;
    EndDialog(IDOK);
}

HBRUSH CHelpDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    CScrollingDlg::OnCtlColor(pDC, pWnd, nCtlColor);
    return theApp.MakeCtlColorBrush(pDC, nCtlColor, &m_brush);
}
