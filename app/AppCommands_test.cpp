#include "common/OrvoApp.h"

#include "app/RegistryValues.h"
#include "common/FileUtilities.h"
#include "common/Globals.h"
#include "platform/core/CoreTestSupport_test.h"
#include "platform/core/StdioFile.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelFixture.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

namespace {

class CEnableState : public CCmdUI
{
public:
    void Enable(BOOL bOn) override { m_bEnabled = bOn; }
    BOOL m_bEnabled = -1;
};

BOOL AppEnables(UINT nID)
{
    CEnableState state;
    state.m_nID = nID;
    state.DoUpdate(&theApp, FALSE);
    return state.m_bEnabled;
}

} // namespace

TEST(AppCommands, UpdateRulesByPhaseAndOpenModel)
{
    SavedValue<int> phase(theApp.m_nWorkingPhase);
    struct Case
    {
        UINT id;
        // enabled in: Designing, the technical phase, Organizing with a model; the technical phase without
        BOOL designing, technical, organizing, closed;
    };
    const Case cases[] = {
        {ID_CHECK_DEFINITION_FORMS, 0, 1, 0, 1}, {ID_PROJECT_INFORMATION, 1, 0, 1, 0},
        {ID_USER_DEFINED_CATEGORY, 1, 1, 1, 0},  {ID_CLASS_SOURCE, 0, 1, 0, 1},
        {ID_SYSTEM_SYMBOL_NAMING, 0, 1, 0, 1},   {ID_USER_DATA_TYPE, 0, 1, 0, 1},
        {1972, 0, 1, 1, 0},                      {1974, 0, 1, 1, 0},
        {1975, 0, 1, 1, 0},                      {1976, 0, 1, 1, 0},
        {1970, 1, 1, 1, 0},                      {1971, 0, 0, 0, 0},
        {1977, 0, 0, 0, 0},                      {23204, 0, 0, 0, 0},
        {23239, 0, 0, 0, 0},                     {23158, 1, 1, 1, 1},
    };
    {
        ModelFixture model;
        for (const Case& c : cases) {
            theApp.m_nWorkingPhase = 2;
            EXPECT_EQ(AppEnables(c.id), c.designing) << c.id << " designing";
            theApp.m_nWorkingPhase = 32;
            EXPECT_EQ(AppEnables(c.id), c.technical) << c.id << " technical";
            theApp.m_nWorkingPhase = 16;
            EXPECT_EQ(AppEnables(c.id), c.organizing) << c.id << " organizing";
        }
    }
    theApp.m_nWorkingPhase = 32;
    for (const Case& c : cases)
        EXPECT_EQ(AppEnables(c.id), c.closed) << c.id << " without a model";
}

TEST(AppCommands, TechnicalCommandsWarnOutsideTheirPhaseAndSyntaxCheckingToggles)
{
    SavedValue<int> phase(theApp.m_nWorkingPhase);
    theApp.m_nWorkingPhase = 2;
    MessageBoxScript boxes;
    boxes.Answer(IDOK).Answer(IDOK);
    theApp.OnCmdMsg(ID_SYSTEM_SYMBOL_NAMING, CN_COMMAND, nullptr, nullptr);
    theApp.OnCmdMsg(ID_USER_DATA_TYPE, CN_COMMAND, nullptr, nullptr);
    const CString warning =
        "Warning! It can be done only in 'Technique Spesify' phase, and mostly by the technical leader. ";
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{warning, warning}));

    SavedValue<int> syntax(theApp.m_bSyntaxChecking);
    theApp.m_bSyntaxChecking = 0;
    theApp.OnSyntaxChecking();
    EXPECT_EQ(theApp.m_bSyntaxChecking, 1);
    theApp.OnSyntaxChecking();
    EXPECT_EQ(theApp.m_bSyntaxChecking, 0);
}

// The check command: Cancel in the file dialog does nothing; OK writes the report and starts the
// registered browser with the report's path as one argument, blanks and all; with no browser
// registered and none on the path nothing starts and the program goes on.
TEST(AppCommands, CheckCommandCancelledOrLaunchingTheReport)
{
    TempFolder folder;
    DialogScript dialogs;
    dialogs.Add<CFileDialog>([](CFileDialog&) { UserClick(IDCANCEL); });
    theApp.OnCheckDefinitionForms();
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path().GetString()));

    // A browser that records its arguments, one a line.
    const CString browserKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Iexplore.exe";
    const CString record = folder.File("arguments.txt");
    CString browser = folder.Write("browser.sh", "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" +
                                                     std::string(record.GetString()) + ".part\"\nmv \"" +
                                                     std::string(record.GetString()) + ".part\" \"" +
                                                     std::string(record.GetString()) + "\"\n");
    ASSERT_EQ(::chmod(browser, 0755), 0);
    SetRegString(HKEY_LOCAL_MACHINE, browserKey, "", browser);
    const CString reportPath = folder.File("check report.htm");
    dialogs.Add<CFileDialog>([&](CFileDialog&) {
        UserType(edt1, reportPath);
        UserClick(IDOK);
    });
    theApp.OnCheckDefinitionForms();
    EXPECT_TRUE(AfxIsRegularFile(reportPath));
    for (int i = 0; i < 200 && !AfxIsRegularFile(record); ++i)
        ::usleep(10000);
    CStdioFile file;
    ASSERT_TRUE(file.Open(record, CFile::modeRead | CFile::typeText));
    std::vector<CString> arguments;
    CString line;
    while (file.ReadString(line))
        arguments.push_back(line);
    EXPECT_EQ(arguments, std::vector<CString>{reportPath});

    // No browser: the registry names none and no xdg-open can be found.
    ASSERT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, browserKey), ERROR_SUCCESS);
    EnvGuard path("PATH", folder.Path() + "/nowhere");
    MessageBoxScript boxes;
    dialogs.Add<CFileDialog>([&](CFileDialog&) {
        UserType(edt1, folder.File("second.htm"));
        UserClick(IDOK);
    });
    theApp.OnCheckDefinitionForms();
    EXPECT_TRUE(AfxIsRegularFile(folder.File("second.htm")));
    EXPECT_TRUE(boxes.Texts().empty());
}
