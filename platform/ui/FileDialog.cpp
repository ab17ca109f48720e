#include "platform/ui/FileDialog.h"

#include "platform/core/Path.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowStyles.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

namespace {

FileDialogPresenter& TheFileDialogPresenter()
{
    static FileDialogPresenter presenter;
    return presenter;
}

bool IsAbsolutePath(const CString& path)
{
    if (path.IsEmpty())
        return false;
    if (path[0] == '/' || path[0] == '\\')
        return true;
    return path.GetLength() >= 2 && path[1] == ':' && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

} // namespace

void AfxSetFileDialogPresenter(FileDialogPresenter presenter)
{
    TheFileDialogPresenter() = std::move(presenter);
}

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog), m_strFilter(lpszFilter)
{
    m_pParentWnd = pParentWnd;
    m_ofn.Flags = dwFlags;
    m_ofn.lpstrDefExt = lpszDefExt;
    m_ofn.lpstrFilter = lpszFilter ? m_strFilter.GetString() : nullptr;
    m_ofn.lpstrFile = m_szFileName;
    m_ofn.nMaxFile = sizeof m_szFileName;
    if (lpszFileName)
        std::strncpy(m_szFileName, lpszFileName, sizeof m_szFileName - 1);
}

std::vector<CFileDialog::FilterEntry> CFileDialog::GetFilterEntries() const
{
    std::vector<FilterEntry> entries;
    CString filter(m_ofn.lpstrFilter);
    int pos = 0;
    while (pos < filter.GetLength()) {
        int bar = filter.Find('|', pos);
        if (bar < 0 || bar == pos)
            break; // "||" ends the filter
        FilterEntry entry;
        entry.description = filter.Mid(pos, bar - pos);
        int next = filter.Find('|', bar + 1);
        entry.patterns = next < 0 ? filter.Mid(bar + 1) : filter.Mid(bar + 1, next - bar - 1);
        entry.patterns.Trim();
        entries.push_back(entry);
        if (next < 0)
            break;
        pos = next + 1;
    }
    return entries;
}

CString CFileDialog::GetInitialFolder() const
{
    CString folder(m_ofn.lpstrInitialDir);
    if (folder.IsEmpty())
        folder = AfxFullPath(".");
    return NormalizePath(folder);
}

CString CFileDialog::GetFileName() const
{
    return AfxPathFileName(m_strPathName);
}

CString CFileDialog::GetFileTitle() const
{
    return AfxPathFileTitle(m_strPathName);
}

CString CFileDialog::GetFileExt() const
{
    CString name = GetFileName();
    int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

BOOL CFileDialog::AcceptFileName(LPCTSTR lpszName)
{
    CString name(lpszName);
    name.Trim();
    if (name.GetLength() >= 2 && name[0] == '"' && name[name.GetLength() - 1] == '"')
        name = name.Mid(1, name.GetLength() - 2);
    if (name.IsEmpty() || name.FindOneOf("*?") >= 0)
        return FALSE;
    // A name without an extension gets the default one, as Windows adds it.
    CString defExt(m_ofn.lpstrDefExt);
    if (!defExt.IsEmpty() && AfxPathFileName(name).Find('.') < 0)
        name += "." + defExt;
    CString path = IsAbsolutePath(name) ? name : GetInitialFolder() + "/" + name;
    m_strPathName = NormalizePath(path);
    if (m_ofn.lpstrFile && m_ofn.nMaxFile > 0) {
        if ((DWORD)m_strPathName.GetLength() < m_ofn.nMaxFile)
            std::memcpy(m_ofn.lpstrFile, m_strPathName.GetString(), (size_t)m_strPathName.GetLength() + 1);
        else
            m_ofn.lpstrFile[0] = '\0'; // too long for the caller's buffer: GetPathName still has it
    }
    return TRUE;
}

const ResDialogTemplate* CFileDialog::GetDialogTemplate() const
{
    return &m_template;
}

INT_PTR CFileDialog::DoModal()
{
    m_strPathName.Empty();
    if (TheFileDialogPresenter()) {
        CString chosen;
        if (!TheFileDialogPresenter()(*this, chosen) || !AcceptFileName(chosen))
            return IDCANCEL;
        return IDOK;
    }

    // The layout, in dialog units, made afresh so that the settings of the moment show.
    m_template = ResDialogTemplate();
    m_template.cx = 262;
    m_template.cy = 82;
    m_template.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    CString title(m_ofn.lpstrTitle);
    m_template.caption = title.IsEmpty() ? CString(m_bOpenFileDialog ? "Open" : "Save As") : title;
    auto& controls = m_template.controls;
    const auto Control = AfxCommonDialogControl;
    controls.push_back(Control("STATIC", "Look in:", stc4, 7, 8, 48, 8, SS_LEFT));
    controls.push_back(Control("STATIC", "", stc1, 60, 8, 195, 8, SS_LEFT));
    controls.push_back(Control("STATIC", "File &name:", stc3, 7, 24, 48, 8, SS_LEFT));
    controls.push_back(Control("EDIT", "", edt1, 60, 22, 135, 12, ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP));
    controls.push_back(Control("STATIC", "Files of &type:", stc2, 7, 42, 48, 8, SS_LEFT));
    controls.push_back(Control("COMBOBOX", "", cmb1, 60, 40, 135, 60, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP));
    if (!(m_ofn.Flags & OFN_HIDEREADONLY))
        controls.push_back(Control("BUTTON", "Open as &read-only", chx1, 60, 60, 135, 10, BS_AUTOCHECKBOX | WS_TABSTOP));
    controls.push_back(Control("BUTTON", m_bOpenFileDialog ? "&Open" : "&Save", IDOK, 203, 21, 52, 14,
                               BS_DEFPUSHBUTTON | WS_TABSTOP));
    controls.push_back(Control("BUTTON", "Cancel", IDCANCEL, 203, 39, 52, 14, BS_PUSHBUTTON | WS_TABSTOP));
    return CDialog::DoModal();
}

BOOL CFileDialog::OnInitDialog()
{
    SetDlgItemText(stc1, GetInitialFolder());
    SetDlgItemText(edt1, m_ofn.lpstrFile ? m_ofn.lpstrFile : "");
    CComboBox* pTypes = static_cast<CComboBox*>(GetDlgItem(cmb1));
    std::vector<FilterEntry> entries = GetFilterEntries();
    for (const FilterEntry& entry : entries)
        pTypes->AddString(entry.description);
    if (!entries.empty()) {
        DWORD index = m_ofn.nFilterIndex == 0 ? 1 : m_ofn.nFilterIndex;
        pTypes->SetCurSel(index <= entries.size() ? (int)index - 1 : 0);
    }
    if (!(m_ofn.Flags & OFN_HIDEREADONLY))
        CheckDlgButton(chx1, (m_ofn.Flags & OFN_READONLY) ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CFileDialog::OnOK()
{
    CString typed;
    GetDlgItemText(edt1, typed);
    if (!AcceptFileName(typed))
        return;
    if (!m_bOpenFileDialog && (m_ofn.Flags & OFN_OVERWRITEPROMPT) && AfxFileExists(m_strPathName) &&
        AfxMessageBox(m_strPathName + " already exists.\nDo you want to replace it?", MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    int type = static_cast<CComboBox*>(GetDlgItem(cmb1))->GetCurSel();
    if (type >= 0)
        m_ofn.nFilterIndex = (DWORD)type + 1;
    if (!(m_ofn.Flags & OFN_HIDEREADONLY)) {
        if (IsDlgButtonChecked(chx1))
            m_ofn.Flags |= OFN_READONLY;
        else
            m_ofn.Flags &= ~OFN_READONLY;
    }
    EndDialog(IDOK);
}
