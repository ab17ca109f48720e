#include "platform/ui/WinApp.h"

#include "platform/ui/DocTemplate.h"

#include "platform/sys/Registry.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace {
CWinApp* g_app = nullptr;
} // namespace

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
END_MESSAGE_MAP()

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
    for (CDocTemplate* pTemplate : m_templates)
        delete pTemplate;
    if (g_app == this)
        g_app = nullptr;
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    return CWinThread::OnIdle(lCount);
}

void CWinApp::OnAppExit()
{
    // Exit closes the main window as its close box does, so the frame's own close handling (and
    // any question to save) decides whether the program ends.
    if (m_pMainWnd && ::IsWindow(m_pMainWnd->m_hWnd))
        m_pMainWnd->SendMessage(WM_CLOSE);
}

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    m_strRegistryKey = lpszRegistryKey;
    if (m_strProfileName.IsEmpty())
        m_strProfileName = m_strAppName;
}

namespace {

CString RecentFileKey(const CWinApp& app)
{
    return "Software\\" + app.m_strRegistryKey + "\\" +
           (app.m_strProfileName.IsEmpty() ? app.m_strAppName : app.m_strProfileName) + "\\Recent File List";
}

CString RecentFileValue(int n)
{
    CString name;
    name.Format("File%d", n);
    return name;
}

} // namespace

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    m_nMaxRecentFiles = nMaxMRU;
    m_recentFiles.RemoveAll();
    HKEY hKey = nullptr;
    if (m_strRegistryKey.IsEmpty() || RegOpenKeyEx(HKEY_CURRENT_USER, RecentFileKey(*this), 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return;
    for (UINT i = 1; i <= nMaxMRU; ++i) {
        char buffer[1024] = {};
        DWORD size = sizeof(buffer) - 1;
        DWORD type = 0;
        if (RegQueryValueEx(hKey, RecentFileValue((int)i), nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) ==
                ERROR_SUCCESS &&
            type == REG_SZ && size > 0)
            m_recentFiles.Add(CString(buffer, (int)size));
    }
    RegCloseKey(hKey);
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    CString path(lpszPathName);
    for (INT_PTR i = m_recentFiles.GetSize() - 1; i >= 0; --i)
        if (m_recentFiles[i].CompareNoCase(path) == 0)
            m_recentFiles.RemoveAt(i);
    m_recentFiles.InsertAt(0, path);
    UINT nMax = m_nMaxRecentFiles ? m_nMaxRecentFiles : 4;
    while ((UINT)m_recentFiles.GetSize() > nMax)
        m_recentFiles.RemoveAt(m_recentFiles.GetSize() - 1);
}

void CWinApp::SaveStdProfileSettings()
{
    if (m_strRegistryKey.IsEmpty() || m_nMaxRecentFiles == 0)
        return;
    HKEY hKey = nullptr;
    if (RegCreateKeyEx(HKEY_CURRENT_USER, RecentFileKey(*this), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                       nullptr, &hKey, nullptr) != ERROR_SUCCESS)
        return;
    for (UINT i = 1; i <= m_nMaxRecentFiles; ++i) {
        if ((INT_PTR)i <= m_recentFiles.GetSize()) {
            const CString& path = m_recentFiles[(INT_PTR)i - 1];
            RegSetValueEx(hKey, RecentFileValue((int)i), 0, REG_SZ, reinterpret_cast<const BYTE*>(path.GetString()),
                          (DWORD)path.GetLength());
        } else {
            RegDeleteValue(hKey, RecentFileValue((int)i));
        }
    }
    RegCloseKey(hKey);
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

static std::vector<CString>& CommandLineArguments()
{
    static std::vector<CString> arguments;
    return arguments;
}

const std::vector<CString>& AfxGetCommandLineArguments()
{
    return CommandLineArguments();
}

static std::function<void()>& AfterInitInstance()
{
    static std::function<void()> work;
    return work;
}

void AfxSetAfterInitInstance(std::function<void()> work)
{
    AfterInitInstance() = std::move(work);
}

int AfxWinMain(int argc, char** argv)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return 1;
    CString cmdLine;
    CommandLineArguments().clear();
    for (int i = 1; i < argc; ++i) {
        CommandLineArguments().push_back(argv[i]);
        if (i > 1)
            cmdLine += ' ';
        cmdLine += argv[i];
    }
    app->m_strCmdLine = cmdLine;
    if (!app->InitInstance())
        return app->ExitInstance();
    if (AfterInitInstance())
        AfterInitInstance()();
    return app->Run();
}
