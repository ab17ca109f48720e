#pragma once
// CProgramDirectoryDlg: asks for the folder of a generated program: the folder in an edit box,
// Browse to pick one with the folder chooser. The caller sets m_strInitialDir, runs it modally
// and on IDOK reads m_strDirectory. Cancel asks first (the confirm-cancel step).
//
// CSelectDirectoryDlg: the open-file dialog made a folder chooser: it lists folders only, a
// "Directory:" edit box and an "Accept" button take the place of the file name and Open, and
// accepting a folder that does not exist offers to create it. On IDOK GetDirectory gives the
// folder, ending in "\".

#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FileDialog.h"

class CSelectDirectoryDlg : public CFileDialog
{
public:
    // The second text (a file-type filter of the caller) is not used.
    CSelectDirectoryDlg(CString initialFolder, CString unused, CWnd* pParent = nullptr);

    CString GetDirectory() const { return m_strFolder; }

    CString m_strFolder;
    CString m_strFilterBuffer;
    int m_nSelChangeCredit = 1;
    CEdit m_editDirectory;
    CButton m_btnAccept;

    // Accept (command 182): the rules that take the edit box's text as the folder, or refuse it
    // with a message and keep the dialog open.
    void OnAccept();

protected:
    BOOL OnInitDialog() override;
    // The standard Open path never closes the dialog.
    void OnOK() override;
    // Takes the edit box's text as the folder ("\" appended when missing).
    void TakeEditFolder();

    DECLARE_MESSAGE_MAP()

private:
    CString m_strInitialFolder;
};

class CProgramDirectoryDlg : public CDialog
{
public:
    explicit CProgramDirectoryDlg(CWnd* pParent = nullptr);

    CString m_strInitialDir;
    CString m_strDirectory;
    // Set by some callers; the dialog does not show it.
    CString m_strPrompt;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnBrowse();
    void OnClickedOk();

    DECLARE_MESSAGE_MAP()
};

// Whether the drive of a path's first letter exists (through the layer's mapping of drive
// letters to folders).
BOOL IsDriveValid(const CString& path);
