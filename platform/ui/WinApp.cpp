#include "platform/ui/WinApp.h"

#include "platform/ui/Cursor.h"
#include "platform/ui/MessageBox.h"

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace {
CWinApp* g_app = nullptr;
} // namespace

const AFX_MSGMAP* CWinApp::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {&CCmdTarget::GetThisMessageMap, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CWinApp::GetMessageMap() const
{
    return GetThisMessageMap();
}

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

BOOL CWinApp::OnIdle(LONG lCount)
{
    return CWinThread::OnIdle(lCount);
}

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    m_strRegistryKey = lpszRegistryKey;
    if (m_strProfileName.IsEmpty())
        m_strProfileName = m_strAppName;
}

void CWinApp::DoWaitCursor(int nCode)
{
    AfxDoWaitCursor(nCode);
}

HCURSOR CWinApp::LoadStandardCursor(LPCTSTR lpszCursorName) const
{
    return ::LoadCursor(nullptr, lpszCursorName);
}

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const
{
    return ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource));
}

HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    // Icons are only shown by the on-screen front end; a handle names the resource.
    return FindResource(nullptr, MAKEINTRESOURCE(nIDResource), RT_GROUP_ICON) ? reinterpret_cast<HICON>((UINT_PTR)nIDResource) : nullptr;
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
