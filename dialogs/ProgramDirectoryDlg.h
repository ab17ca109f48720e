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

class CSelectDirectoryDlg;

// The "Directory:" box of the folder chooser: it takes every key. Tab goes on to Accept, Enter
// settles the typed folder (offering to create a missing one) without closing the dialog, and
// typing completes a folder name that only one folder of the place begins with.
class CSelectDirectoryEdit : public CEdit
{
public:
    CSelectDirectoryDlg* m_pChooser = nullptr;

protected:
    UINT OnGetDlgCode();
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

    DECLARE_MESSAGE_MAP()

private:
    // Enter or line feed.
    void SettleEntry();
    // The steps after a character or Delete changed the text; completion only after a character.
    void AfterChange(BOOL bComplete);
    void Complete(const CString& typed);
};

class CSelectDirectoryDlg : public CFileDialog
{
public:
    // The second text (a file-type filter of the caller) is not used.
    CSelectDirectoryDlg(CString initialFolder, CString unused, CWnd* pParent = nullptr);

    CString GetDirectory() const { return m_strFolder; }

    CString m_strFolder;
    CString m_strFilterBuffer;
    int m_nSelChangeCredit = 1;
    CSelectDirectoryEdit m_editDirectory;
    CButton m_btnAccept;

    // Accept (command 182): the rules that take the edit box's text as the folder, or refuse it
    // with a message and keep the dialog open.
    void OnAccept();
    // The folder the dialog shows (its "Look in:" folder).
    CString GetFolderPath() const;
    // The dialog opened another folder: it becomes the folder and fills the edit box.
    void OnFolderChange();
    // The selection of the file list changed: the first change after a folder change keeps the
    // folder, every further one empties it, so a folder is taken by opening it, not selecting it.
    void OnFileNameChange();
    // Takes the edit box's text as the folder ("\" appended when missing); the caret goes to
    // the end.
    void TakeEditFolder();
    // Asks whether to make the missing folder; Yes makes it (one level, a failure unreported).
    BOOL OfferToCreate(const CString& typed, const CString& tested);

protected:
    BOOL OnInitDialog() override;
    // The standard Open path never closes the dialog.
    void OnOK() override;
    // Shows the folder in the edit box, all of it selected.
    void ShowFolder();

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
