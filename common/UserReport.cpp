// The reporter's installer: the box reporter stays in use until another reporter is installed.
// The box reporter itself is installed too (dialogs/BoxReporter.h); until it is, the boxes of this
// layer stand in for it.
#include "common/UserReport.h"

#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "platform/core/Path.h"
#include "platform/gdi/MetaFile.h"
#include "resource.h"

#include <cerrno>
#include <cstring>

int CGenerationReporter::TellResource(UINT nIDPrompt, UINT flags)
{
    CString text;
    text.LoadString(nIDPrompt);
    return Tell(text, flags);
}

BOOL CGenerationReporter::AskText(const CString& title, const CString& prompt, CString& answer)
{
    return BoxReporter().AskText(title, prompt, answer);
}

int CGenerationReporter::ChooseOne(const CString& title, const CString& nameList, const CString& compareList,
                                   long& selectedId)
{
    return BoxReporter().ChooseOne(title, nameList, compareList, selectedId);
}

BOOL CGenerationReporter::ChooseFileToOpen(const CString& title, const CString& initialFolder, LPCTSTR lpszDefExt,
                                           LPCTSTR lpszFileName, DWORD flags, const CString& filter, CString& path)
{
    return BoxReporter().ChooseFileToOpen(title, initialFolder, lpszDefExt, lpszFileName, flags, filter, path);
}

CString CGenerationReporter::ShowHelpText(const CString& text, BOOL bEditor, BOOL bReadOnly)
{
    return BoxReporter().ShowHelpText(text, bEditor, bReadOnly);
}

BOOL CGenerationReporter::ChooseProgramFolder(const CString& prompt, const CString& initialFolder, CString& folder)
{
    return BoxReporter().ChooseProgramFolder(prompt, initialFolder, folder);
}

BOOL CGenerationReporter::RunCreatingFiles(const CString& caption,
                                           const std::function<void(CWnd* pTitle, CWnd* pLine)>& work)
{
    return BoxReporter().RunCreatingFiles(caption, work);
}

namespace {

CGenerationReporter* s_pReporter = nullptr;
CGenerationReporter* s_pBoxReporter = nullptr;

// What can be told without the dialogs: messages, questions and the error list as message boxes;
// a question that needs a dialog is answered as cancelled (so is the "Create Files:" window, whose
// work does not run), and a help text stays as it was.
class CMessageBoxReporter : public CGenerationReporter
{
public:
    int Tell(const CString& text, UINT flags) override { return AfxMessageBox(text, flags); }
    int TellResource(UINT nIDPrompt, UINT flags) override { return AfxMessageBox(nIDPrompt, flags); }
    void ShowErrorList(const CString& title, const CString& text) override
    {
        AfxMessageBox(title + "\r\n\r\n" + text, MB_OK);
    }
    BOOL AskText(const CString&, const CString&, CString&) override { return FALSE; }
    int ChooseOne(const CString&, const CString&, const CString&, long& selectedId) override
    {
        selectedId = -1;
        return IDCANCEL;
    }
    BOOL ChooseFileToOpen(const CString&, const CString&, LPCTSTR, LPCTSTR, DWORD, const CString&, CString&) override
    {
        return FALSE;
    }
    CString ShowHelpText(const CString& text, BOOL, BOOL) override { return text; }
    BOOL ChooseProgramFolder(const CString&, const CString&, CString&) override { return FALSE; }
    BOOL RunCreatingFiles(const CString&, const std::function<void(CWnd*, CWnd*)>&) override { return FALSE; }
};

} // namespace

CGenerationReporter& BoxReporter()
{
    static CMessageBoxReporter s_messageBoxes;
    return s_pBoxReporter ? *s_pBoxReporter : s_messageBoxes;
}

void InstallBoxReporter(CGenerationReporter* reporter)
{
    s_pBoxReporter = reporter;
}

void InstallGenerationReporter(CGenerationReporter* reporter)
{
    s_pReporter = reporter;
}

CGenerationReporter& GenerationReporter()
{
    return s_pReporter ? *s_pReporter : BoxReporter();
}

int TellUser(const CString& text, UINT flags)
{
    return GenerationReporter().Tell(text, flags);
}

int TellUser(UINT nIDPrompt, UINT flags)
{
    return GenerationReporter().TellResource(nIDPrompt, flags);
}

CString FileNotWrittenText(const CString& path, const CString& reason)
{
    CString text;
    AfxFormatString2(text, NativeLanguageMode == 1 ? IDS_FILE_NOT_WRITTEN + 10000 : IDS_FILE_NOT_WRITTEN,
                     NormalizePath(path), reason);
    return text;
}

CString FileNotWrittenText(const CString& path, int nErrno)
{
    return FileNotWrittenText(path, SystemReason(nErrno));
}

CString SystemReason(int nErrno)
{
    return CString(nErrno ? std::strerror(nErrno) : "unknown");
}

CString FileNotReadText(const CString& path, int nErrno)
{
    CString text;
    AfxFormatString2(text, NativeLanguageMode == 1 ? IDS_FILE_NOT_READ + 10000 : IDS_FILE_NOT_READ,
                     NormalizePath(path), SystemReason(nErrno));
    return text;
}

void ReportFileNotWritten(const CString& path, int nErrno)
{
    ReportAndLog(FileNotWrittenText(path, nErrno));
}

void ReportAndLog(const CString& text)
{
    // A log that cannot be written either (the same read-only folder) is told in the same box.
    const CString logFailure = theApp.AppendToLog(text);
    TellUser(logFailure.IsEmpty() ? text : text + "\n\n" + logFailure, MB_OK);
}

HENHMETAFILE CloseMetaFileReporting(CMetaFileDC& dc)
{
    if (!dc.IsRecording())
        return nullptr;
    const CString file = dc.GetFilePath();
    HENHMETAFILE hemf = dc.CloseEnhanced();
    if (!hemf)
        ReportFileNotWritten(file, errno);
    return hemf;
}
