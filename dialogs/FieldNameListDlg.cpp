#include "dialogs/FieldNameListDlg.h"

#include "common/CodeNames.h"
#include "common/Globals.h"
#include "platform/core/KeyText.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

#include <vector>

namespace {

// The entry of the dialog-template table that names this dialog's template.
const int kFieldNameListDialogIdEntry = 59;

} // namespace

BEGIN_MESSAGE_MAP(CFieldNameListDlg, CDialog)
    ON_WM_MOUSEMOVE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CFieldNameListDlg::CFieldNameListDlg(CWnd* pParent) : CDialog((UINT)DialogIdTable[kFieldNameListDialogIdEntry], pParent)
{
    ResetDialogIdTable();
}

void CFieldNameListDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    for (int i = 0; i < kMaxFields; ++i) {
        DDX_Text(pDX, IDC_FIELD_NAME_FIRST + i, m_strFieldNames[i]);
        DDX_Check(pDX, IDC_FIELD_NO_DUPLICATE_FIRST + i, m_bNoDuplicate[i]);
    }
}

BOOL CFieldNameListDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_strTitle);
    const BOOL bAutoKey = !m_strAutoKeyName.IsEmpty();
    ShowAutoKey(bAutoKey);
    GetDlgItem(IDC_FIELD_NO_DUPLICATE_HEADING)->ShowWindow(bAutoKey ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_FIELD_NAME_HEADING)->ShowWindow(SW_SHOW);
    if (!bAutoKey)
        SetDlgItemText(IDC_FIELD_NAME_HEADING, NativeLanguageMode ? "列出名字：" : "New Name List:");
    return TRUE;
}

void CFieldNameListDlg::ShowAutoKey(BOOL bShow)
{
    if (bShow)
        SetDlgItemText(IDC_FIELD_AUTO_KEY, m_strAutoKeyName);
    GetDlgItem(IDC_FIELD_AUTO_KEY)->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_FIELD_AUTO_KEY_NOTE)->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CFieldNameListDlg::CountFieldNames()
{
    m_nFieldCount = kMaxFields;
    for (int i = kMaxFields - 1; i >= 0; --i) {
        m_strFieldNames[i] = AfxTrimName(m_strFieldNames[i]);
        if (m_strFieldNames[i].IsEmpty())
            m_nFieldCount = i;
    }
}

// Over the background (the controls take their own mouse messages): only one field may carry the
// mark, so two or more marks among the counted names clear every box, and the automatic key is
// shown for as long as no counted name is marked.
void CFieldNameListDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    UpdateData(TRUE);
    int nMarked = 0;
    for (int i = 0; i < kMaxFields && !m_strFieldNames[i].IsEmpty(); ++i) {
        if (m_bNoDuplicate[i])
            ++nMarked;
    }
    if (nMarked > 1) {
        for (int& bFlag : m_bNoDuplicate)
            bFlag = 0;
        UpdateData(FALSE);
    }
    ShowAutoKey(nMarked != 1 && !m_strAutoKeyName.IsEmpty());
    CDialog::OnMouseMove(nFlags, point);
}

BOOL CFieldNameListDlg::RefusesNames()
{
    if (m_nMembersOf < 0)
        return FALSE;
    const std::vector<CString> refusals =
        TypedNewObjectNameRefusals(m_nMembersOf, std::vector<CString>(m_strFieldNames, m_strFieldNames + m_nFieldCount), "");
    if (refusals.empty())
        return FALSE;
    CString text;
    for (const CString& refusal : refusals)
        text += (text.IsEmpty() ? "" : "\n\n") + refusal;
    AfxMessageBox(text, MB_OK);
    return TRUE;
}

void CFieldNameListDlg::OnOK()
{
    UpdateData(TRUE);
    CountFieldNames();
    if (RefusesNames())
        return;
    const char* question = NativeLanguageMode ? "你一定要关闭这个窗口呢 ？" : "Are you sure to close this window ?";
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return;
    EndDialog(IDOK);
}

// Esc (and the close box) leaves at once, whatever the names: the caller writes nothing then, so
// there is nothing to judge.
void CFieldNameListDlg::OnCancel()
{
    CDialog::OnCancel();
}

// However the dialog ends, its count is of the names as they were read last.
void CFieldNameListDlg::OnDestroy()
{
    CountFieldNames();
    CDialog::OnDestroy();
}
