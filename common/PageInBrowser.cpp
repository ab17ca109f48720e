#include "common/PageInBrowser.h"

#include "common/RegistryValues.h"
#include "platform/core/StdioFile.h"
#include "platform/core/Path.h"
#include "platform/sys/Process.h"

#include <unistd.h>

namespace {

// Long enough for a browser that cannot start to have said so and ended; short enough not to be
// noticed when it starts well.
const DWORD kWatchMilliseconds = 2000;

// The last line of the browser's output that says something.
CString LastWords(const CString& outputFile)
{
    CString words;
    CStdioFile file;
    if (!file.Open(outputFile, CFile::modeRead | CFile::typeText))
        return words;
    CString line;
    while (file.ReadString(line)) {
        line.Trim();
        if (!line.IsEmpty())
            words = line;
    }
    return words;
}

} // namespace

CString BrowserCommandLine(const CString& page)
{
    CString browser =
        GetRegString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Iexplore.exe", "");
    if (browser.IsEmpty())
        browser = "xdg-open";
    return browser + " \"" + page + "\"";
}

BOOL ShowPageInBrowser(const CString& page, CString& reason)
{
    reason.Empty();
    const CString commandLine = BrowserCommandLine(page);
    const CString browser = AfxSplitCommandLine(commandLine).front();
    AfxProgramStart start;
    CString pid;
    pid.Format("%d", (int)getpid());
    start.outputFile = AfxGetTempFolder() + "/orvo_browser_" + pid + ".txt";
    CProgramRun run;
    if (AfxStartProgramIn(commandLine, &run, start) < 32) {
        reason = "\"" + browser + "\" could not be started.";
        return FALSE;
    }
    BOOL bShown = TRUE;
    if (run.WaitForEnd(kWatchMilliseconds) && run.GetExitCode() != 0) {
        bShown = FALSE;
        reason = LastWords(start.outputFile);
        if (reason.IsEmpty())
            reason.Format("\"%s\" ended at once (exit code %d).", browser.GetString(), run.GetExitCode());
    }
    AfxDeleteFile(start.outputFile);
    return bShown;
}
