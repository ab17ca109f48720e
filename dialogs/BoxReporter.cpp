// The box reporter: what the model, the rules and the generator tell and ask the user, shown in
// the program's ordinary boxes and dialogs.
#include "dialogs/BoxReporter.h"

#include "common/Globals.h"
#include "dialogs/CreateFilesDlg.h"
#include "dialogs/HelpDlg.h"
#include "dialogs/HelpEditDlg.h"
#include "dialogs/NameInputDlg.h"
#include "dialogs/ProgramDirectoryDlg.h"
#include "dialogs/SelectOneDlg.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"

namespace {

// The entry of the dialog id table that the name input dialog reads.
const int kNameInputDialogEntry = 14;

} // namespace

int CBoxReporter::Tell(const CString& text, UINT flags)
{
    return AfxMessageBox(text, flags);
}

int CBoxReporter::TellResource(UINT nIDPrompt, UINT flags)
{
    return AfxMessageBox(nIDPrompt, flags);
}

void CBoxReporter::ShowErrorList(const CString& title, const CString& text)
{
    CHelpEditDlg dlg;
    dlg.m_strText = text;
    dlg.m_strTitle = title;
    dlg.m_bHideCancel = 1;
    dlg.DoModal();
}

BOOL CBoxReporter::AskText(const CString& title, const CString& prompt, CString& answer)
{
    DialogIdTable[kNameInputDialogEntry] = NativeLanguageMode ? IDD_NAME_INPUT + 10000 : IDD_NAME_INPUT;
    CNameInputDlg dialog(nullptr);
    dialog.m_strTitle = title;
    dialog.m_strPrompt = prompt;
    dialog.m_strName = answer;
    // An answer is no identifier: the name check would refuse it.
    dialog.m_bNoNameCheck = 1;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    answer = dialog.m_strName;
    return TRUE;
}

int CBoxReporter::ChooseOne(const CString& title, const CString& nameList, const CString& compareList,
                            long& selectedId)
{
    CSelectOneDlg dialog(nullptr);
    dialog.m_strTitle = title;
    dialog.m_strNameList = nameList;
    dialog.m_strCompareList = compareList;
    const int answer = (int)dialog.DoModal();
    selectedId = dialog.m_nSelectedID;
    return answer;
}

BOOL CBoxReporter::ChooseFileToOpen(const CString& title, const CString& initialFolder, LPCTSTR lpszDefExt,
                                    LPCTSTR lpszFileName, DWORD flags, const CString& filter, CString& path)
{
    CFileDialog dialog(TRUE, lpszDefExt, lpszFileName, flags, filter);
    dialog.m_ofn.lpstrTitle = title;
    dialog.m_ofn.lpstrInitialDir = initialFolder;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    path = dialog.GetPathName();
    return TRUE;
}

CString CBoxReporter::ShowHelpText(const CString& text, BOOL bEditor, BOOL bReadOnly)
{
    if (bEditor) {
        CHelpEditDlg dlg;
        dlg.m_strText = text;
        dlg.m_bReadOnly = bReadOnly ? 1 : 0;
        dlg.DoModal();
        return dlg.m_strText;
    }
    CHelpDlg dlg;
    dlg.m_strText = text;
    dlg.m_bReadOnly = bReadOnly ? 1 : 0;
    dlg.DoModal();
    return dlg.m_strText;
}

BOOL CBoxReporter::ChooseProgramFolder(const CString& prompt, const CString& initialFolder, CString& folder)
{
    CProgramDirectoryDlg dialog;
    dialog.m_strPrompt = prompt;
    dialog.m_strInitialDir = initialFolder;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    folder = dialog.m_strDirectory;
    return TRUE;
}

BOOL CBoxReporter::RunCreatingFiles(const CString& caption, const std::function<void(CWnd* pTitle, CWnd* pLine)>& work)
{
    CCreateFilesDlg dialog;
    dialog.m_strCaption = caption;
    dialog.m_work = work;
    dialog.DoModal();
    return !dialog.m_bCancelled;
}
