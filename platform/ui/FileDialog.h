#pragma once
// CFileDialog: the dialog in which the user names a file to open or to save. Headless it is a
// dialog of the window layer like every other, laid out by the class itself instead of a
// template: the folder it starts in, a "File name:" box (edt1), the file types of the filter
// (cmb1), the read-only check box (chx1, unless OFN_HIDEREADONLY) and Open or Save and Cancel.
// A modal script answers it as a user would (UserType(edt1, "page.html"), UserClick(IDOK)); with
// no script it ends with IDCANCEL, as every dialog of the layer does.
//
// On OK the typed name becomes the path: a relative name is taken in the initial folder (the
// working folder when none is given), the default extension is added to a name without one, and
// the path is given in its on-disk form (NormalizePath). A name with a wildcard only filters the
// list on Windows; the dialog then stays open.
//
// The seam for the screen: a front end that shows a native file chooser installs a presenter
// (AfxSetFileDialogPresenter); every file dialog then asks it instead of opening its own window.

#include "platform/ui/CommonDialogs.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Resources.h"

#include <functional>
#include <vector>

// The flags of OPENFILENAME that the layer honours.
#define OFN_READONLY 0x00000001u
#define OFN_HIDEREADONLY 0x00000004u
// A save dialog asks before it accepts a file that exists.
#define OFN_OVERWRITEPROMPT 0x00000002u


// The settings of a file dialog, under Windows' names. The filter is the class library's form:
// description and pattern pairs separated by "|", ended by "||". Pointers are the caller's and
// must live until DoModal returns.
struct OPENFILENAME
{
    DWORD lStructSize = sizeof(OPENFILENAME);
    HWND hwndOwner = nullptr;
    LPCTSTR lpstrFilter = nullptr;
    DWORD nFilterIndex = 0; // 1-based; 0 takes the first
    LPTSTR lpstrFile = nullptr; // in: the initial file name; out: the chosen path, when it fits
    DWORD nMaxFile = 0;
    LPCTSTR lpstrInitialDir = nullptr;
    LPCTSTR lpstrTitle = nullptr; // NULL: "Open" or "Save As"
    DWORD Flags = 0;
    LPCTSTR lpstrDefExt = nullptr; // without the point
};

class CFileDialog : public CDialog
{
    DECLARE_DYNAMIC(CFileDialog)

public:
    explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                         DWORD dwFlags = OFN_HIDEREADONLY, LPCTSTR lpszFilter = nullptr, CWnd* pParentWnd = nullptr);

    INT_PTR DoModal() override;

    // The chosen file's full path, its name, its name without extension, and its extension.
    CString GetPathName() const { return m_strPathName; }
    CString GetFileName() const;
    CString GetFileTitle() const;
    CString GetFileExt() const;
    BOOL GetReadOnlyPref() const { return (m_ofn.Flags & OFN_READONLY) != 0; }
    BOOL IsOpenDialog() const { return m_bOpenFileDialog; }

    // The entries of the filter: what the file-type list shows and the patterns each stands for.
    struct FilterEntry
    {
        CString description;
        CString patterns;
    };
    std::vector<FilterEntry> GetFilterEntries() const;
    // The folder the dialog starts in: lpstrInitialDir, else the working folder (on-disk form).
    CString GetInitialFolder() const;
    // Takes a name as the user typed or chose it; FALSE (the dialog stays open) for an empty name
    // or a wildcard pattern. On TRUE the path is set and written to lpstrFile when it fits.
    BOOL AcceptFileName(LPCTSTR lpszName);

    OPENFILENAME m_ofn;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    const ResDialogTemplate* GetDialogTemplate() const override;

private:
    BOOL m_bOpenFileDialog;
    CString m_strFilter;
    CString m_strPathName;
    char m_szFileName[4096] = {0};
    ResDialogTemplate m_template;
};

// The on-screen seam: a presenter shows a native chooser for the dialog's settings and returns
// TRUE with the chosen path, FALSE when the user cancelled. Empty removes it.
typedef std::function<BOOL(CFileDialog& dialog, CString& chosenPath)> FileDialogPresenter;
void AfxSetFileDialogPresenter(FileDialogPresenter presenter);
