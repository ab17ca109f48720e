#include "common/OrvoApp.h"

#include "common/Globals.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"


COrvoApp theApp;

BEGIN_MESSAGE_MAP(COrvoApp, CWinApp)
    ON_COMMAND(ID_VIEW_NATIVE_LANGUAGE, OnShowNativeLanguage)
    ON_UPDATE_COMMAND_UI(ID_VIEW_NATIVE_LANGUAGE, OnUpdateShowNativeLanguage)
    ON_COMMAND(ID_TOGGLE_NATIVE_NAMES, OnToggleNativeNames)
    ON_UPDATE_COMMAND_UI(ID_TOGGLE_NATIVE_NAMES, OnUpdateToggleNativeNames)
    ON_COMMAND(ID_NEW_PROJECT, OnNewProject)
    ON_COMMAND(57600, OnNewProject)
    ON_UPDATE_COMMAND_UI(ID_NEW_PROJECT, OnUpdateNewProject)
    ON_COMMAND(ID_OPEN_PROJECT, OnOpenProject)
    ON_COMMAND(57601, OnOpenProject)
    ON_UPDATE_COMMAND_UI(ID_OPEN_PROJECT, OnUpdateOpenProject)
    ON_COMMAND(ID_SAVE_PROJECT, OnSaveProject)
    ON_COMMAND(57603, OnSaveProject)
    ON_UPDATE_COMMAND_UI(ID_SAVE_PROJECT, OnUpdateSaveProject)
    ON_COMMAND(ID_SAVE_PROJECT_AS, OnSaveProjectAs)
    ON_COMMAND(ID_CLOSE_PROJECT, OnCloseProject)
    ON_COMMAND(ID_PROJECT_COVER_PAGE, OnProjectCoverPage)
    ON_UPDATE_COMMAND_UI(ID_PROJECT_COVER_PAGE, OnUpdateProjectCoverPage)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
END_MESSAGE_MAP()

COrvoApp::COrvoApp() : CWinApp(nullptr)
{
}

COrvoApp::~COrvoApp() = default;

BOOL COrvoApp::OnIdle(LONG lCount)
{
    return CWinApp::OnIdle(lCount);
}
