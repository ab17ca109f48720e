#include "app/ListNameDescriptionDlg.h"

#include "common/Globals.h"
#include "platform/core/StdioFile.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

namespace {

// The entry of the dialog-template table that names this dialog's template.
const int kDialogIdEntry = 47;

// The "[%Description]" section of a file, up to the next "[%" section; FALSE when the file cannot
// be read.
BOOL ReadDescriptionSection(const CString& path, CString& description)
{
    CStdioFile file;
    if (path.IsEmpty() || !file.Open(path, CFile::modeRead | CFile::typeText))
        return FALSE;
    CString line, text;
    while (file.ReadString(line))
        text += line + "\r\n";
    file.Close();
    static const char kMarker[] = "[%Description]";
    int start = text.Find(kMarker);
    if (start < 0) {
        description.Empty();
        return TRUE;
    }
    text = text.Mid(start + (int)(sizeof(kMarker) - 1));
    int end = text.Find("[%");
    description = end >= 0 ? text.Left(end) : text;
    description.Trim();
    return TRUE;
}

} // namespace

BEGIN_MESSAGE_MAP(CListNameDescriptionDlg, CDialog)
    ON_LBN_SELCHANGE(IDC_LND_LIST, OnSelectionChange)
    ON_BN_CLICKED(IDC_LND_ACCEPT, OnOK)
END_MESSAGE_MAP()

CListNameDescriptionDlg::CListNameDescriptionDlg(CString names, int count, CString* texts, CWnd* pParent)
    : CDialog((UINT)DialogIdTable[kDialogIdEntry], pParent), m_strNames(names), m_nCount(texts ? count : 0),
      m_pTexts(texts)
{
    ResetDialogIdTable();
}

BOOL CListNameDescriptionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_strCaption.IsEmpty())
        SetWindowText(m_strCaption);
    if (!m_strDescriptionLabel.IsEmpty())
        SetDlgItemText(IDC_LND_DESCRIPTION_LABEL, m_strDescriptionLabel);
    if (!m_strAcceptText.IsEmpty())
        SetDlgItemText(IDC_LND_ACCEPT, m_strAcceptText);
    auto* pList = static_cast<CListBox*>(GetDlgItem(IDC_LND_LIST));
    if (pList) {
        for (int start = 0; start < m_strNames.GetLength();) {
            int end = m_strNames.Find(';', start);
            if (end < 0)
                end = m_strNames.GetLength();
            pList->AddString(m_strNames.Mid(start, end - start));
            start = end + 1;
        }
        if (pList->GetCount() > 0)
            pList->SetCurSel(0);
    }
    ShowDescription(0);
    return TRUE;
}

void CListNameDescriptionDlg::ShowDescription(int index)
{
    CString description;
    if (index >= 0 && index < m_nCount && !ReadDescriptionSection(m_pTexts[index], description))
        description = m_pTexts[index];
    SetDlgItemText(IDC_LND_DESCRIPTION, description);
}

void CListNameDescriptionDlg::OnSelectionChange()
{
    auto* pList = static_cast<CListBox*>(GetDlgItem(IDC_LND_LIST));
    ShowDescription(pList ? pList->GetCurSel() : -1);
}

void CListNameDescriptionDlg::OnOK()
{
    auto* pList = static_cast<CListBox*>(GetDlgItem(IDC_LND_LIST));
    m_nChosen = pList ? pList->GetCurSel() : -1;
    CDialog::OnOK();
}
