// The error log of the open model: the model file's path followed by "_Log", one time-stamped
// entry per reported failure. Every failure the program shows in a message box is appended here
// with the same text.

#include "common/OrvoApp.h"

#include "common/TextFiles.h"
#include "common/UserReport.h"
#include "platform/core/CLocale.h"
#include "platform/core/Path.h"
#include "platform/sys/Clock.h"
#include "platform/ui/MessageBox.h"

#include <cerrno>
#include <cstdio>
#include <set>

namespace {

// The log paths that could not be opened and were reported already in this run: the user hears
// of a log once, not at every failure that follows.
std::set<CString>& ReportedLogPaths()
{
    static std::set<CString> paths;
    return paths;
}

} // namespace

void COrvoApp::WriteLog(CString text)
{
    const CString failure = AppendToLog(text);
    if (!failure.IsEmpty())
        AfxMessageBox(failure, MB_OK);
}

CString COrvoApp::AppendToLog(CString text)
{
    if (text.IsEmpty())
        return CString();
    CString path = m_strModelPath + "_Log";
    FILE* file = AfxFopen(path, "a+b");
    if (!file) {
        const int error = errno;
        // The program keeps running without its log: ending it here would lose the unsaved model.
        // The user hears of a log once, with the system's reason (a read-only folder, a file where
        // its folder should be).
        if (ReportedLogPaths().insert(path).second)
            return "19. The File Does Not Exist And Can Not Be Write: \n" + path + ": " + SystemReason(error);
        return CString();
    }
    CString entry = "\r\n==========  ";
    entry += CString(CLocaleStrftime("%d %b %Y %I:%M:%S %p", AfxLocalTime(AfxGetCurrentTime())));
    entry += "  ==========\r\n";
    text.Remove('\r');
    text.Replace("\n", "\r\n");
    entry += text;
    WriteTextToFile(entry, file);
    std::fclose(file);
    return CString();
}

void COrvoApp::LogStringResource(UINT nID)
{
    CString text;
    AfxFormatString1(text, nID, "");
    WriteLog(text);
}

LRESULT COrvoApp::ProcessWndProcException(CException* e, const MSG* pMsg)
{
    WriteLog(AfxExceptionText(e));
    return CWinApp::ProcessWndProcException(e, pMsg);
}
