// The reporter's installer: the box reporter (dialogs/BoxReporter.cpp) stays in use until another
// reporter is installed.
#include "common/UserReport.h"

#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "platform/core/Path.h"
#include "resource.h"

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

namespace {

CGenerationReporter* s_pReporter = nullptr;

} // namespace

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

void ReportFileNotWritten(const CString& path, int nErrno)
{
    const CString text = FileNotWrittenText(path, nErrno);
    TellUser(text, MB_OK);
    theApp.WriteLog(text);
}
