// Start-up and shutdown of the application object, and its editor settings.

#include "common/OrvoApp.h"

#include "app/MainFrame.h"
#include "common/TraceLink.h"
#include "app/WorkingCopy.h"
#include "app/ToolServices.h"
#include "common/FileUtilities.h"
#include "common/Globals.h"
#include "platform/core/Path.h"
#include "platform/sys/Profile.h"
#include "platform/sys/Registry.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowApi.h"
#include "resource.h"

namespace {

const char kSettingsSection[] = "Marlo Language Editor";

// The editor settings file: named by the application title, in the configuration folder.
CString SettingsFile()
{
    return AfxGetAppName();
}

} // namespace

BOOL COrvoApp::InitComModule()
{
    // No class objects are served: the module support has nothing to register.
    m_bComModuleInitialized = 1;
    return TRUE;
}

BOOL COrvoApp::LoadEditorSettings()
{
    m_bSyntaxChecking = (int)GetPrivateProfileInt(kSettingsSection, "SyntaxChecking", 1, SettingsFile());
    m_bAutoBackup = (int)GetPrivateProfileInt(kSettingsSection, "AutoBackup", 1, SettingsFile());
    m_nAutoBackupMinutes = (int)GetPrivateProfileInt(kSettingsSection, "AutoBackupMinutes", 5, SettingsFile());
    LoadStdProfileSettings(4);
    return TRUE;
}

void COrvoApp::SaveEditorSettings()
{
    CString text;
    text.Format("%d", m_bSyntaxChecking);
    WritePrivateProfileString(kSettingsSection, "SyntaxChecking", text, SettingsFile());
    text.Format("%d", m_bAutoBackup);
    WritePrivateProfileString(kSettingsSection, "AutoBackup", text, SettingsFile());
    text.Format("%d", m_nAutoBackupMinutes);
    WritePrivateProfileString(kSettingsSection, "AutoBackupMinutes", text, SettingsFile());
    SaveStdProfileSettings();
}

BOOL COrvoApp::InitInstance()
{
    ProgramDirectory = GetProgramDirectory();
    if (!AfxSocketInit()) {
        AfxMessageBox(IDS_SOCKETS_FAILED, MB_OK);
        return FALSE;
    }
    if (!InitComModule())
        return FALSE;
    SetRegistryKey("Pemberly");
    // The trace link's port may be set under the registry key; a port it cannot take leaves the
    // link off.
    m_pDebugListenSocket = new CDebugListenSocket;
    StartTraceLink(m_pDebugListenSocket);
    if (CheckAccessDriver() != ERROR_SUCCESS) {
        AfxMessageBox(IDS_ACCESS_DRIVER_REQUIRED, MB_OK);
        return FALSE;
    }
    LoadEditorSettings();
    InstallToolServices();
    CrossCursor = ::LoadCursor(nullptr, IDC_CROSS);
    WaitCursor = ::LoadCursor(nullptr, IDC_WAIT);
    ArrowCursor = ::LoadCursor(nullptr, IDC_ARROW);

    CMainFrame* pFrame = new CMainFrame;
    m_pMainFrame = pFrame;
    m_pMainWnd = pFrame;
    if (!pFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
        m_pMainWnd = nullptr;
        m_pMainFrame = nullptr;
        delete pFrame;
        return FALSE;
    }
    // In native-language mode the frame carries the native twin of its menu: it shows whenever no
    // document window puts its own menu up.
    if (NativeLanguageMode == 1) {
        if (HMENU hNative = ::LoadMenu(IDR_MAINFRAME_NATIVE)) {
            HMENU hLoaded = pFrame->m_hMenuDefault;
            ::SetMenu(pFrame->m_hWnd, hNative);
            pFrame->m_hMenuDefault = hNative;
            if (hLoaded)
                ::DestroyMenu(hLoaded);
        }
    }
    RegisterModelDsn();
    ProgramDirectory = CutBuildFolder(GetProgramDirectory());

    if (!m_strCmdLine.IsEmpty()) {
        // A model file of that name is made from the empty model the first time; a later start
        // with the same name opens the project made then.
        CString path = "C:\\ORVO\\odbc" + m_strCmdLine + ".qel";
        if (!AfxFileExists(path) && !CopyToModelFile(m_strEmptyModelPath, path))
            AfxMessageBox(IDS_EMPTY_MODEL_MISSING, MB_OK);
        else
            OpenDocumentFile(path);
    }
    if (!AfxGetMainWnd())
        return FALSE;

    m_hDefaultMenu = ::LoadMenu(NativeLanguageMode == 1 ? IDR_MAINFRAME_NATIVE : IDR_MAINFRAME);
    m_nCmdShow = SW_SHOWMAXIMIZED;
    pFrame->ShowWindow(m_nCmdShow);
    pFrame->UpdateWindow();
    pFrame->SetTimer(MAIN_TIMER_AUTOSAVE, 60000);
    pFrame->SetTimer(MAIN_TIMER_PHASE_TEXT, 6000);
    pFrame->SetTimer(MAIN_TIMER_SAVE_REMINDER, 30000);
    pFrame->m_strTitle = "Tavi Language main window";

    // The project to work on. A model opened from the command line is that project: nothing more
    // is asked. Otherwise a start that ends without a model ends the program, through the main
    // window's close, which guards unsaved work and removes the working copy at exit.
    if (!IsModelOpen() && !OpenDocumentFile(nullptr) && !IsModelOpen())
        CloseMainWindow();
    if (!AfxGetMainWnd())
        return FALSE;
    RepairModelAtStartup();
    return TRUE;
}

int COrvoApp::ExitInstance()
{
    CloseModel();
    // A main window still standing (a start that failed after making it) goes first.
    if (CWnd* pMainWnd = AfxGetMainWnd())
        pMainWnd->DestroyWindow();
    m_pMainFrame = nullptr;
    FreeDocTemplates();
    for (CFont*& pFont : m_pDisplayFont) {
        delete pFont;
        pFont = nullptr;
    }
    FreeDirectoryDiagrams();
    if (!m_strWorkingCopyPath.IsEmpty()) {
        if (m_bKeepWorkingCopy) {
            // The work that could not be written back stays where it is.
            CString text;
            AfxFormatString2(text, IDS_WORKING_COPY_KEPT, m_strWorkingCopyPath, ModelDataSourceName);
            AfxMessageBox(text, MB_OK);
            WriteLog(text);
            UnlockWorkingCopy(m_nWorkingCopyLock, m_strWorkingCopyPath, FALSE);
        } else {
            AfxDeleteFile(m_strWorkingCopyPath);
            ForgetWorkingCopyModel(m_strWorkingCopyPath);
            RemoveModelDataSource(ModelDataSourceName);
            UnlockWorkingCopy(m_nWorkingCopyLock, m_strWorkingCopyPath, TRUE);
        }
        m_nWorkingCopyLock = -1;
    }
    SaveEditorSettings();
    m_bComModuleInitialized = 0;
    delete m_pDebugListenSocket;
    m_pDebugListenSocket = nullptr;
    if (m_hDefaultMenu) {
        ::DestroyMenu(m_hDefaultMenu);
        m_hDefaultMenu = nullptr;
    }
    return CWinApp::ExitInstance();
}

