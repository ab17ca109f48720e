#pragma once
// Starting programs. WinExec starts a program without waiting for it and without a shell: the
// command line splits into arguments at blanks outside double quotes (the quotes themselves are
// dropped), so a quoted path with blanks arrives as one argument and no character of it is ever
// interpreted. The result follows the Windows codes.

#include "platform/core/String.h"

#include <memory>
#include <vector>

// Results of WinExec: 32 and above is success.
#define WINEXEC_NO_RESOURCES 0
#define WINEXEC_FILE_NOT_FOUND 2
#define WINEXEC_PATH_NOT_FOUND 3
#define WINEXEC_BAD_FORMAT 11
#define WINEXEC_STARTED 33

// A program named without a folder is looked up in the program folder, the working folder and
// PATH; one with a folder goes through NormalizePath. uCmdShow has no meaning here.
UINT WinExec(LPCTSTR lpCmdLine, UINT uCmdShow);

// A program started with AfxStartProgram, for a starter that wants to know when it has ended.
class CProgramRun
{
public:
    // TRUE once the program has ended (also when none was started); waits for that up to
    // dwMilliseconds of real time.
    BOOL WaitForEnd(DWORD dwMilliseconds);

    struct State;

private:
    std::shared_ptr<State> m_pState;
    friend UINT AfxStartProgram(LPCTSTR lpCmdLine, CProgramRun* pRun);
};
// WinExec that also hands back the run of the started program (when pRun is not NULL).
UINT AfxStartProgram(LPCTSTR lpCmdLine, CProgramRun* pRun);
// The arguments of a command line, split as WinExec splits them.
std::vector<CString> AfxSplitCommandLine(LPCTSTR lpCmdLine);
