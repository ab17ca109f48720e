#include "common/OrvoApp.h"

#include "common/Globals.h"
#include "platform/core/Path.h"
#include "platform/ui/MessageMap.h"
#include "resource.h"

#include <cstdio>

COrvoApp theApp;

BEGIN_MESSAGE_MAP(COrvoApp, CWinApp)
    ON_COMMAND(ID_CHECK_DEFINITION_FORMS, OnCheckDefinitionForms)
    ON_UPDATE_COMMAND_UI(ID_CHECK_DEFINITION_FORMS, OnUpdateTechnicalOnly)
    ON_COMMAND(ID_HTML_DOCUMENT, OnHtmlDocument)
    ON_COMMAND(ID_PROJECT_INFORMATION, OnProjectInformation)
    ON_UPDATE_COMMAND_UI(ID_PROJECT_INFORMATION, OnUpdateProjectInformation)
    ON_COMMAND(ID_USER_DEFINED_CATEGORY, OnUserDefinedCategory)
    ON_UPDATE_COMMAND_UI(ID_USER_DEFINED_CATEGORY, OnUpdateModelOpen)
    ON_COMMAND(ID_CLASS_SOURCE, OnClassSource)
    ON_UPDATE_COMMAND_UI(ID_CLASS_SOURCE, OnUpdateTechnicalOnly)
    ON_COMMAND(ID_SYSTEM_SYMBOL_NAMING, OnSystemSymbolNaming)
    ON_UPDATE_COMMAND_UI(ID_SYSTEM_SYMBOL_NAMING, OnUpdateTechnicalOnly)
    ON_COMMAND(ID_USER_DATA_TYPE, OnUserDataType)
    ON_UPDATE_COMMAND_UI(ID_USER_DATA_TYPE, OnUpdateUserDataType)
    ON_COMMAND(ID_ODBC_DATABASE_DRIVER, OnOdbcDatabaseDriver)
    ON_COMMAND(ID_MODULAR_SHEET, OnModularSheet)
    ON_COMMAND(ID_CREATE_MODULAR_SHEET, OnModularSheet)
    ON_COMMAND(ID_SYNTAX_CHECKING, OnSyntaxChecking)
    ON_COMMAND(ID_FILE_PRINT_SETUP, OnPrintSetup)
    ON_COMMAND_RANGE(ID_GENERATE_WINDOW_SOFTWARE, ID_GENERATE_REMOTE_CONTROL, OnLaterGeneratorCommand)
    ON_COMMAND_RANGE(ID_GENERATE_WEB_SOFTWARE, ID_GENERATE_WEB_SOFTWARE, OnLaterGeneratorCommand)
    ON_COMMAND_RANGE(ID_GENERATE_WEB_SOFTWARE_2, ID_GENERATE_WEB_SOFTWARE_2, OnLaterGeneratorCommand)
    ON_UPDATE_COMMAND_UI(ID_GENERATE_SERVER_SERVICES, OnUpdateGenerateCommands)
    ON_UPDATE_COMMAND_UI_RANGE(ID_GENERATE_STATEMENT_TESTING, ID_GENERATE_GLOBAL_STATE_TESTING, OnUpdateGenerateCommands)
    ON_UPDATE_COMMAND_UI(ID_GENERATE_WINDOW_SOFTWARE, OnUpdateModelOpen)
    ON_UPDATE_COMMAND_UI(ID_GENERATE_CLASS_SET, OnUpdateAlwaysDisabled)
    ON_UPDATE_COMMAND_UI(ID_GENERATE_REMOTE_CONTROL, OnUpdateAlwaysDisabled)
    ON_UPDATE_COMMAND_UI(ID_GENERATE_APPLICATION_NO_SERVER, OnUpdateAlwaysDisabled)
    ON_UPDATE_COMMAND_UI(ID_OUTPUT_WEB_PROJECT_FILE, OnUpdateAlwaysDisabled)
    ON_UPDATE_COMMAND_UI(ID_GENERATE_WEB_SOFTWARE, OnUpdateAlwaysEnabled)
    ON_UPDATE_COMMAND_UI(ID_GENERATE_WEB_SOFTWARE_2, OnUpdateAlwaysEnabled)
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
