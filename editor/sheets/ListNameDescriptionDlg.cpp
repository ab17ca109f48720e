#include "editor/sheets/ListNameDescriptionDlg.h"

#include "common/Globals.h"
#include "common/ListText.h"
#include "common/OrvoApp.h"
#include "common/TextFiles.h"
#include "platform/core/Path.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

const int kListNameDescriptionDialogIdEntry = 47;
// The most bytes of a sheet read for its description.
const int kDescriptionReadLimit = 30000;

// The resolved on-disk form of a path; empty when it does not exist.
CString ResolvedPath(const CString& path)
{
    char resolved[PATH_MAX];
    if (::realpath(NormalizePath(path), resolved) == nullptr)
        return CString();
    return CString(resolved);
}

} // namespace

BOOL IsLibraryFilePath(const CString& text)
{
    const CString library = ResolvedPath(ProgramDirectory + "\\Library");
    const CString file = ResolvedPath(text);
    if (library.IsEmpty() || file.IsEmpty() || !AfxIsRegularFile(file))
        return FALSE;
    return file.Left(library.GetLength() + 1) == library + "/";
}

BEGIN_MESSAGE_MAP(CListNameDescriptionDlg, CDialog)
    // Accept is the plain OK: the description is read back and the dialog ends with IDOK.
    ON_BN_CLICKED(IDC_LND_ACCEPT, OnOK)
    ON_LBN_SELCHANGE(IDC_LND_NAMES, OnSelchangeNameList)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CListNameDescriptionDlg::CListNameDescriptionDlg(CString names, int nEntryCount, CString* pEntries, CWnd* pParent)
    : CDialog((UINT)DialogIdTable[kListNameDescriptionDialogIdEntry], pParent), m_strNames(names), m_nEntryCount(nEntryCount),
      m_pEntries(pEntries)
{
    ResetDialogIdTable();
}

CListNameDescriptionDlg::~CListNameDescriptionDlg() = default;

void CListNameDescriptionDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LND_DESCRIPTION, m_strDescription);
}

BOOL CListNameDescriptionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_strCaption.IsEmpty())
        SetWindowText(m_strCaption);
    if (!m_strLabel.IsEmpty())
        SetDlgItemText(IDC_LND_DESCRIPTION_LABEL, m_strLabel);
    if (!m_strAcceptText.IsEmpty())
        SetDlgItemText(IDC_LND_ACCEPT, m_strAcceptText);
    CListBox* pList = static_cast<CListBox*>(GetDlgItem(IDC_LND_NAMES));
    FillListBoxFromText(m_strNames, pList, ";");
    if (pList->GetCount() > 0) {
        pList->SetCurSel(0);
        OnSelchangeNameList();
    }
    return TRUE;
}

void CListNameDescriptionDlg::OnSelchangeNameList()
{
    m_nSelection = static_cast<CListBox*>(GetDlgItem(IDC_LND_NAMES))->GetCurSel();
    if (m_nSelection < 0 || m_nSelection >= m_nEntryCount)
        return;
    const CString& entry = m_pEntries[m_nSelection];
    // Only a file of the program's library is read as a sheet; every other entry (an initial
    // value, a note, a path elsewhere) is shown as it stands.
    FILE* file = IsLibraryFilePath(entry) ? AfxFopen(entry, "rb") : nullptr;
    if (file == nullptr) {
        m_strDescription = entry;
    } else {
        CString text;
        ReadTextFromFile(text, kDescriptionReadLimit, file);
        std::fclose(file);
        text.Trim();
        const CString heading = "[%Description]";
        const int start = text.Find(heading);
        if (start >= 0) {
            const CString rest = text.Mid(start + heading.GetLength());
            const int end = rest.Find("[%Program Codes]");
            if (end >= 0)
                m_strDescription = rest.Left(end);
        }
        m_strDescription.Trim();
    }
    UpdateData(FALSE);
}

HBRUSH CListNameDescriptionDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    return theApp.MakeCtlColorBrush(pDC, nCtlColor, &m_brush);
}
