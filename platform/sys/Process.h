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
    // The exit status of an ended program; -1 while it runs, when it was ended by a signal or when
    // none was started.
    int GetExitCode() const;
    // Ends the program and every process it started (its process group, when it was started in one
    // of its own): asked to end, then killed when it is still there after a short grace.
    void EndProcessGroup();

    struct State;

private:
    std::shared_ptr<State> m_pState;
    friend UINT AfxStartProgram(LPCTSTR lpCmdLine, CProgramRun* pRun);
    friend UINT AfxStartProgramIn(LPCTSTR lpCmdLine, CProgramRun* pRun, const struct AfxProgramStart& start);
};

// Where and how AfxStartProgramIn starts a program: its working folder (empty: the starter's), a
// file that takes its output and errors together (empty: the starter's), variables added to its
// environment ("NAME=value"), and a process group of its own so that EndProcessGroup reaches
// everything it starts. The starter's own current folder never changes.
struct AfxProgramStart
{
    CString workingFolder;
    CString outputFile;
    std::vector<CString> environment;
    BOOL bOwnProcessGroup = FALSE;
};
// WinExec that also hands back the run of the started program (when pRun is not NULL).
UINT AfxStartProgram(LPCTSTR lpCmdLine, CProgramRun* pRun);
// AfxStartProgram with a working folder, an output file, added environment and a process group.
// A working folder or output file that cannot be used gives WINEXEC_PATH_NOT_FOUND.
UINT AfxStartProgramIn(LPCTSTR lpCmdLine, CProgramRun* pRun, const AfxProgramStart& start);
// The arguments of a command line, split as WinExec splits them.
std::vector<CString> AfxSplitCommandLine(LPCTSTR lpCmdLine);
