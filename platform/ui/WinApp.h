#pragma once
// The application object's base. One object of a class derived from CWinApp exists per program;
// AfxGetApp returns it. It is the last stop of command routing and runs the message loop.

#include "platform/core/String.h"
#include "platform/core/StringArray.h"
#include "platform/ui/WinThread.h"

#include <functional>
#include <vector>

class CCommandLineInfo;
class CDocTemplate;
class CDocument;
class CWnd;

// Files of CWinApp:
//   platform/ui/CommandLineInfo.cpp
//   platform/ui/Printing.cpp
//   platform/ui/WinApp.cpp
class CWinApp : public CWinThread
{
    DECLARE_DYNAMIC(CWinApp)

public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    BOOL OnIdle(LONG lCount) override;

    // File > Exit (ID_APP_EXIT): closes the main window through its close path. Having a handler
    // is what keeps the menu item enabled.
    void OnAppExit();

    // The registry key under which the profile settings are kept.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);

    // The recent-file list: LoadStdProfileSettings reads up to nMaxMRU entries ("File1" ...) of
    // the key "Software\<registry key>\<profile name>\Recent File List" of the current user;
    // AddToRecentFileList puts a path first (once); SaveStdProfileSettings writes the list back.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    virtual void AddToRecentFileList(LPCTSTR lpszPathName);
    void SaveStdProfileSettings();
    CStringArray m_recentFiles;
    UINT m_nMaxRecentFiles = 0;

    // The standard command line (CommandLineInfo.h): the program's arguments into the record, and
    // the record carried out (no argument: a new document). FALSE when that fails.
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);

    // The program's document types, for File > New and File > Open (the first type serves both).
    // The application owns them and deletes them with itself.
    void AddDocTemplate(CDocTemplate* pTemplate);
    CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    void OnFileNew();
    void OnFileOpen();
    void OnFilePrintSetup();
    std::vector<CDocTemplate*> m_templates;

    // The wait cursor: +1 begins, -1 ends, 0 restores.
    virtual void DoWaitCursor(int nCode);
    HCURSOR LoadStandardCursor(LPCTSTR lpszCursorName) const;
    HCURSOR LoadCursor(UINT nIDResource) const;
    HICON LoadIcon(UINT nIDResource) const;

    CString m_strAppName;      // the title; string resource AFX_IDS_APP_TITLE when none is given
    CString m_strRegistryKey;  // set by SetRegistryKey
    CString m_strProfileName;  // the profile name, the title by default
    CString m_strCmdLine;      // the command line after the program name
    int m_nCmdShow = 1;

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;
};

// The string resource with the application title.
#define AFX_IDS_APP_TITLE 0xE000

CWinApp* AfxGetApp();
CString AfxGetAppName();

// The program's entry: takes the command line, runs InitInstance and, when it succeeds, Run;
// when it fails, ExitInstance. Returns the exit code.
int AfxWinMain(int argc, char** argv);
// The program's arguments after its name, as AfxWinMain was given them.
const std::vector<CString>& AfxGetCommandLineArguments();
// Work to do once InitInstance has succeeded, before the message loop (the headless script
// player of HeadlessScript.h). An empty function removes it.
void AfxSetAfterInitInstance(std::function<void()> work);
