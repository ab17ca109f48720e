#include "common/OrvoApp.h"

#include "common/Globals.h"
#include "platform/core/Path.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

#include <cstdio>

COrvoApp theApp;

BEGIN_MESSAGE_MAP(COrvoApp, CWinApp)
    ON_COMMAND(ID_VIEW_NATIVE_LANGUAGE, OnShowNativeLanguage)
    ON_UPDATE_COMMAND_UI(ID_VIEW_NATIVE_LANGUAGE, OnUpdateShowNativeLanguage)
    ON_COMMAND(ID_TOGGLE_NATIVE_NAMES, OnToggleNativeNames)
    ON_UPDATE_COMMAND_UI(ID_TOGGLE_NATIVE_NAMES, OnUpdateToggleNativeNames)
END_MESSAGE_MAP()

COrvoApp::COrvoApp() : CWinApp(nullptr)
{
}

COrvoApp::~COrvoApp() = default;

BOOL COrvoApp::InitInstance()
{
    ProgramDirectory = AfxGetProgramFolder();
    m_strProgramTitle.LoadString(1);
    // STUB: the rest of start-up (sockets, data source, main frame, project open) comes with the
    // application shell; until then start-up ends here.
    std::printf("%s: start-up ends after the program folder (%s); the application shell is not built yet.\n",
                (LPCTSTR)AfxGetAppName(), (LPCTSTR)ProgramDirectory);
    return FALSE;
}

BOOL COrvoApp::OnIdle(LONG lCount)
{
    return CWinApp::OnIdle(lCount);
}

int COrvoApp::ExitInstance()
{
    // STUB: closing the model, freeing templates and diagrams, removing the working copy and its
    // data source and saving the editor settings come with the application shell.
    return CWinApp::ExitInstance();
}
