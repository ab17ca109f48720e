#pragma once
// CBoxReporter: what the model, the rules and the generator tell and ask the user, shown in the
// program's ordinary boxes and dialogs (the name input, pick-one, file, help and help editor
// dialogs, the program folder dialog and the "Create Files:" window). Start-up installs it as the
// box reporter (InstallBoxReporter, common/UserReport.h).

#include "common/UserReport.h"

class CBoxReporter : public CGenerationReporter
{
public:
    int Tell(const CString& text, UINT flags) override;
    int TellResource(UINT nIDPrompt, UINT flags) override;
    void ShowErrorList(const CString& title, const CString& text) override;
    BOOL AskText(const CString& title, const CString& prompt, CString& answer) override;
    int ChooseOne(const CString& title, const CString& nameList, const CString& compareList,
                  long& selectedId) override;
    BOOL ChooseFileToOpen(const CString& title, const CString& initialFolder, LPCTSTR lpszDefExt,
                          LPCTSTR lpszFileName, DWORD flags, const CString& filter, CString& path) override;
    CString ShowHelpText(const CString& text, BOOL bEditor, BOOL bReadOnly) override;
    BOOL ChooseProgramFolder(const CString& prompt, const CString& initialFolder, CString& folder) override;
    BOOL RunCreatingFiles(const CString& caption, const std::function<void(CWnd* pTitle, CWnd* pLine)>& work) override;
};
