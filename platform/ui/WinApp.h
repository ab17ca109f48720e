#pragma once
// The application object's base. One object of a class derived from CWinApp exists per program;
// AfxGetApp returns it.

#include "platform/core/String.h"

class CWnd;

class CWinApp
{
public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return m_nExitCode; }
    virtual BOOL OnIdle(LONG lCount);
    // Runs the program: the message loop (none yet: returns at once), then ExitInstance.
    virtual int Run();

    // The registry key under which the profile settings are kept.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);

    CString m_strAppName;      // the title; string resource AFX_IDS_APP_TITLE when none is given
    CString m_strRegistryKey;  // set by SetRegistryKey
    CString m_strProfileName;  // the profile name, the title by default
    CString m_strCmdLine;      // the command line after the program name
    CWnd* m_pMainWnd = nullptr;
    int m_nCmdShow = 1;
    int m_nExitCode = 0;
};

// The string resource with the application title.
#define AFX_IDS_APP_TITLE 0xE000

CWinApp* AfxGetApp();
CString AfxGetAppName();

// The program's entry: takes the command line, runs InitInstance and, when it succeeds, Run;
// when it fails, ExitInstance. Returns the exit code.
int AfxWinMain(int argc, char** argv);
