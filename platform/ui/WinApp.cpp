#include "platform/ui/WinApp.h"

#include "platform/ui/MessageBox.h"

namespace {
CWinApp* g_app = nullptr;
} // namespace

CWinApp::CWinApp(LPCTSTR lpszAppName)
{
    g_app = this;
    // Without a name the application takes its title from the string table, as the class
    // library did.
    if (lpszAppName)
        m_strAppName = lpszAppName;
    else
        m_strAppName.LoadString(AFX_IDS_APP_TITLE);
}

CWinApp::~CWinApp()
{
    if (g_app == this)
        g_app = nullptr;
}

BOOL CWinApp::OnIdle(LONG)
{
    return FALSE;
}

int CWinApp::Run()
{
    return ExitInstance();
}

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    m_strRegistryKey = lpszRegistryKey;
    if (m_strProfileName.IsEmpty())
        m_strProfileName = m_strAppName;
}

CWinApp* AfxGetApp()
{
    return g_app;
}

CString AfxGetAppName()
{
    if (g_app && !g_app->m_strAppName.IsEmpty())
        return g_app->m_strAppName;
    CString title;
    title.LoadString(AFX_IDS_APP_TITLE);
    return title;
}

int AfxWinMain(int argc, char** argv)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return 1;
    CString cmdLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1)
            cmdLine += ' ';
        cmdLine += argv[i];
    }
    app->m_strCmdLine = cmdLine;
    if (!app->InitInstance())
        return app->ExitInstance();
    return app->Run();
}
