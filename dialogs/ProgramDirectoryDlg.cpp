#include "dialogs/ProgramDirectoryDlg.h"

#include "dialogs/ConfirmCancel.h"
#include "common/Globals.h"
#include "platform/core/FileFind.h"
#include "platform/core/Path.h"
#include "platform/ui/Button.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

#include <cctype>

namespace {

// The entry of the dialog-template table that names the program-directory template.
const int kProgramDirectoryDialogIdEntry = 35;

BOOL IsDriveLetterColon(const CString& text)
{
    return text.GetLength() >= 2 && std::isalpha((unsigned char)text[0]) && text[1] == ':';
}

BOOL IsDriveRoot(const CString& text)
{
    return text.GetLength() == 3 && IsDriveLetterColon(text) && text[2] == '\\';
}

// "\\server" without a share after it.
BOOL IsBareServer(const CString& text)
{
    if (text.Left(2) != "\\\\")
        return FALSE;
    int server = text.Find('\\', 2);
    return server < 0 || text.Find('\\', server + 1) < 0;
}

} // namespace

BOOL IsDriveValid(const CString& path)
{
    if (path.IsEmpty() || !std::isalpha((unsigned char)path[0]))
        return FALSE;
    CString letter = path.Left(1);
    letter.MakeLower();
    return AfxIsDirectory(AfxGetDrivesFolder() + "/" + letter);
}

// ---- CSelectDirectoryDlg ----

BEGIN_MESSAGE_MAP(CSelectDirectoryDlg, CFileDialog)
    ON_BN_CLICKED(IDC_SELECT_DIRECTORY_ACCEPT, OnAccept)
END_MESSAGE_MAP()

CSelectDirectoryDlg::CSelectDirectoryDlg(CString initialFolder, CString, CWnd* pParent)
    : CFileDialog(TRUE, nullptr, nullptr, 2054, nullptr, pParent), m_strFolder(initialFolder),
      m_strInitialFolder(initialFolder)
{
    // The one filter lists folders only.
    m_strFilterBuffer = "Show Folders Only|.||";
    m_ofn.lpstrFilter = m_strFilterBuffer;
    m_ofn.lpstrTitle = "Select A Directory (By double click)";
    m_ofn.lpstrInitialDir = m_strInitialFolder.IsEmpty() ? nullptr : (LPCTSTR)m_strInitialFolder;
}

BOOL CSelectDirectoryDlg::OnInitDialog()
{
    CFileDialog::OnInitDialog();
    // The "Directory:" box over the file types, "Accept" over Open; the file name and Open go.
    CRect typesRect(7, 30, 200, 42), openRect(210, 30, 260, 44);
    if (CWnd* types = GetDlgItem(0x470)) {
        types->GetWindowRect(&typesRect);
        ScreenToClient(&typesRect);
    }
    if (CWnd* open = GetDlgItem(IDOK)) {
        open->GetWindowRect(&openRect);
        ScreenToClient(&openRect);
    }
    // A combo box's window reaches over its dropped list here; the box keeps one line's height,
    // that of the file-name box it replaces.
    if (CWnd* name = GetDlgItem(0x480)) {
        CRect nameRect;
        name->GetWindowRect(&nameRect);
        typesRect.bottom = typesRect.top + nameRect.Height();
    }
    typesRect.OffsetRect(-1, -26);
    m_editDirectory.m_pChooser = this;
    m_editDirectory.Create(0x50010080, typesRect, this, IDC_SELECT_DIRECTORY_EDIT);
    m_btnAccept.Create("Accept", 0x50010001, openRect, this, IDC_SELECT_DIRECTORY_ACCEPT);
    if (CWnd* label = GetDlgItem(0x442))
        label->SetWindowText("Directory:");
    if (CWnd* open = GetDlgItem(IDOK))
        open->ShowWindow(SW_HIDE);
    if (CWnd* name = GetDlgItem(0x480))
        name->ShowWindow(SW_HIDE);
    if (!m_strInitialFolder.IsEmpty()) {
        m_editDirectory.SetWindowText(m_strInitialFolder);
        m_editDirectory.SetSel(0, -1);
    }
    return TRUE;
}

void CSelectDirectoryDlg::OnOK()
{
}

void CSelectDirectoryDlg::TakeEditFolder()
{
    GetDlgItemText(IDC_SELECT_DIRECTORY_EDIT, m_strFolder);
    if (!m_strFolder.IsEmpty() && m_strFolder.Right(1) != "\\" && m_strFolder.Right(1) != "/")
        m_strFolder += "\\";
    if (m_editDirectory.GetSafeHwnd()) {
        int end = m_editDirectory.GetWindowTextLength();
        m_editDirectory.SetSel(end, end);
    }
}

BOOL CSelectDirectoryDlg::OfferToCreate(const CString& typed, const CString& tested)
{
    CString question = NativeLanguageMode != 0 ? typed + "\n此文件夹不存在.\n\n你要创建它?"
                                               : typed + "\nThis folder does not exist.\n\nDo you want to create it?";
    if (AfxMessageBox(question, MB_YESNO) != IDYES)
        return FALSE;
    if (!AfxFileExists(tested))
        AfxCreateDirectory(tested + "\\");
    return TRUE;
}

CString CSelectDirectoryDlg::GetFolderPath() const
{
    CString folder;
    if (GetSafeHwnd())
        GetDlgItemText(stc1, folder);
    return folder.IsEmpty() ? GetInitialFolder() : folder;
}

void CSelectDirectoryDlg::ShowFolder()
{
    m_editDirectory.SetWindowText(m_strFolder);
    m_editDirectory.SetSel(0, -1);
}

void CSelectDirectoryDlg::OnFolderChange()
{
    m_strFolder = GetFolderPath();
    if (!m_strFolder.IsEmpty() && m_strFolder.Right(1) != "\\")
        m_strFolder += "\\";
    m_nSelChangeCredit = 1;
    ShowFolder();
}

void CSelectDirectoryDlg::OnFileNameChange()
{
    m_strFolder = GetFolderPath();
    if (!m_strFolder.IsEmpty() && m_strFolder.Right(1) != "\\")
        m_strFolder += "\\";
    if (--m_nSelChangeCredit < 0)
        m_strFolder.Empty();
    ShowFolder();
    m_editDirectory.SetFocus();
}

void CSelectDirectoryDlg::OnAccept()
{
    CString text;
    GetDlgItemText(IDC_SELECT_DIRECTORY_EDIT, text);
    CWnd* edit = GetDlgItem(IDC_SELECT_DIRECTORY_EDIT);
    auto refuse = [&](LPCTSTR why) {
        AfxMessageBox(text + why, MB_OK);
        if (edit)
            edit->SetFocus();
    };
    const int length = text.GetLength();
    BOOL take = FALSE;
    if (length == 0 || text == "\\") {
        take = TRUE;
    } else if (length == 2 && text == "\\\\") {
        return refuse("\nThis is not a valid folder.");
    } else if (length == 2 && IsDriveLetterColon(text)) {
        if (!IsDriveValid(text))
            return refuse("\nThe drive is invalid.");
        take = TRUE;
    } else if (IsDriveRoot(text)) {
        if (!IsDriveValid(text))
            return refuse("\nThe drive is invalid.");
        take = TRUE;
    }
    if (!take) {
        CString tested = text;
        if (tested.Right(1) == "\\")
            tested = tested.Left(tested.GetLength() - 1);
        if (AfxFileExists(tested)) {
            if (!AfxIsDirectory(tested))
                return refuse("\nThis is a file not a directory.");
        } else if (IsDriveLetterColon(tested) && !IsDriveValid(tested)) {
            return refuse("\nThe drive is invalid.");
        } else if (IsBareServer(tested)) {
            return refuse("\nThis is not a valid folder.");
        } else if (!OfferToCreate(text, tested)) {
            if (edit)
                edit->SetFocus();
            return;
        }
    }
    TakeEditFolder();
    if (m_strFolder.IsEmpty()) {
        AfxMessageBox(CString("Wrong! the directory name is a NULL string.\n") +
                          "You should 'Double Click' a directory name to get a correct name.\n",
                      MB_OK);
        return;
    }
    EndDialog(IDOK);
}

// ---- CSelectDirectoryEdit ----

BEGIN_MESSAGE_MAP(CSelectDirectoryEdit, CEdit)
    ON_WM_GETDLGCODE()
    ON_WM_CHAR()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

UINT CSelectDirectoryEdit::OnGetDlgCode()
{
    return CEdit::OnGetDlgCode() | DLGC_WANTALLKEYS;
}

void CSelectDirectoryEdit::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == '\t') {
        if (m_pChooser)
            m_pChooser->m_btnAccept.SetFocus();
        return;
    }
    if (nChar == '\r' || nChar == '\n') {
        SettleEntry();
        return;
    }
    CEdit::OnChar(nChar, nRepCnt, nFlags);
    AfterChange(nChar != VK_BACK);
}

void CSelectDirectoryEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
    if (nChar == VK_DELETE)
        AfterChange(FALSE);
}

void CSelectDirectoryEdit::SettleEntry()
{
    if (!m_pChooser)
        return;
    CString text;
    GetWindowText(text);
    if (text != "\\" && text != "\\\\" && !IsDriveRoot(text) && text.Right(1) == "\\")
        text = text.Left(text.GetLength() - 1);
    // A server without anything after its name, a drive or nothing: taken as it stands.
    const BOOL serverOnly = text.Left(2) == "\\\\" && text.Find('\\', 2) < 0;
    if (text.IsEmpty() || text == "\\" || serverOnly || (text.GetLength() == 2 && IsDriveLetterColon(text)) ||
        IsDriveRoot(text)) {
        m_pChooser->TakeEditFolder();
        SetFocus();
        return;
    }
    BOOL exists = AfxFileExists(text);
    if (!exists && !(IsDriveLetterColon(text) && !IsDriveValid(text)) && !m_pChooser->OfferToCreate(text, text))
        return;
    m_pChooser->TakeEditFolder();
    CString shown;
    GetWindowText(shown);
    if (shown.Right(1) != "\\") {
        SetWindowText(shown + "\\");
        int end = GetWindowTextLength();
        SetSel(end, end);
    }
    SetFocus();
}

void CSelectDirectoryEdit::AfterChange(BOOL bComplete)
{
    if (!m_pChooser)
        return;
    CString text;
    GetWindowText(text);
    if (text == "\\\\") {
    } else if (text == "\\") {
        m_pChooser->TakeEditFolder();
    } else if (IsDriveRoot(text)) {
        if (IsDriveValid(text))
            m_pChooser->TakeEditFolder();
    } else if (text.Right(1) == "\\") {
        if (AfxIsDirectory(text.Left(text.GetLength() - 1)))
            m_pChooser->TakeEditFolder();
    } else if (bComplete) {
        int start = 0, end = 0;
        GetSel(start, end);
        if (start == end && end == text.GetLength())
            Complete(text);
    }
    SetFocus();
}

void CSelectDirectoryEdit::Complete(const CString& typed)
{
    // The one folder whose name begins with the typed part of the last component.
    CString name;
    int folders = 0;
    CFileFind finder;
    for (BOOL more = finder.FindFile(typed + "*"); more;) {
        more = finder.FindNextFile();
        if (finder.IsDirectory() && !finder.IsDots()) {
            name = finder.GetFileName();
            ++folders;
        }
    }
    finder.Close();
    if (folders != 1 || name.IsEmpty())
        return;
    // A name in capitals only (no blank) is shown with a capital first letter.
    BOOL hasLower = FALSE;
    for (int i = 0; i < name.GetLength(); ++i)
        if (std::islower((unsigned char)name[i]))
            hasLower = TRUE;
    if (!hasLower && name.Find(' ') < 0) {
        CString rest = name.Mid(1);
        rest.MakeLower();
        name = name.Left(1) + rest;
    }
    int cut = typed.ReverseFind('\\');
    if (cut < 0)
        cut = typed.ReverseFind('/');
    if (cut < 0)
        cut = typed.ReverseFind(':');
    const int typedLength = typed.GetLength() - (cut + 1);
    if (typedLength > 0 && typedLength <= name.GetLength()) {
        const char last = typed[typed.GetLength() - 1];
        if (name[typedLength - 1] != last) {
            if (std::isupper((unsigned char)last))
                name.MakeUpper();
            else
                name.MakeLower();
        }
    }
    if (typedLength > name.GetLength())
        return;
    SetWindowText(typed + name.Mid(typedLength));
    SetSel(typed.GetLength(), typed.GetLength() + name.GetLength() - typedLength);
}

// ---- CProgramDirectoryDlg ----

BEGIN_MESSAGE_MAP(CProgramDirectoryDlg, CDialog)
    ON_BN_CLICKED(IDC_PROGRAM_DIRECTORY_BROWSE, OnBrowse)
    ON_BN_CLICKED(IDC_PROGRAM_DIRECTORY_BROWSE_AGAIN, OnBrowse)
    ON_BN_CLICKED(IDC_PROGRAM_DIRECTORY_OK, OnClickedOk)
END_MESSAGE_MAP()

CProgramDirectoryDlg::CProgramDirectoryDlg(CWnd* pParent) : CDialog((UINT)DialogIdTable[kProgramDirectoryDialogIdEntry], pParent)
{
    ResetDialogIdTable();
}

void CProgramDirectoryDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PROGRAM_DIRECTORY, m_strDirectory);
}

BOOL CProgramDirectoryDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_strDirectory = m_strInitialDir;
    UpdateData(FALSE);
    GetDlgItem(IDC_PROGRAM_DIRECTORY_BROWSE)->ShowWindow(SW_SHOW);
    GetDlgItem(IDC_PROGRAM_DIRECTORY_BROWSE_AGAIN)->ShowWindow(SW_HIDE);
    return TRUE;
}

void CProgramDirectoryDlg::OnBrowse()
{
    CSelectDirectoryDlg chooser(m_strInitialDir, "", this);
    if (chooser.DoModal() == IDOK)
        m_strDirectory = chooser.GetDirectory();
    if (m_strDirectory.Right(1) == "\\" || m_strDirectory.Right(1) == "/")
        m_strDirectory = m_strDirectory.Left(m_strDirectory.GetLength() - 1);
    UpdateData(FALSE);
    GetDlgItem(IDC_PROGRAM_DIRECTORY_OK)->ShowWindow(SW_SHOW);
    GetDlgItem(IDC_PROGRAM_DIRECTORY_BROWSE_AGAIN)->ShowWindow(SW_SHOW);
    GetDlgItem(IDC_PROGRAM_DIRECTORY_BROWSE)->ShowWindow(SW_HIDE);
}

void CProgramDirectoryDlg::OnClickedOk()
{
    CDialog::OnOK();
}

void CProgramDirectoryDlg::OnCancel()
{
    ConfirmCancel(this);
}
