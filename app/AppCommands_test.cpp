#include "common/OrvoApp.h"

#include "common/RegistryValues.h"
#include "check/CheckProgressDlg.h"
#include "common/ModelTables.h"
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

// Window Software (1970) and the Tools generators follow the frame's open-model rule: the menu
// test on screen reads them.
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
        {1971, 0, 0, 0, 0},                      {1977, 0, 0, 0, 0},
        {23204, 0, 0, 0, 0},                     {23239, 0, 0, 0, 0},
        {23158, 1, 1, 1, 1},                     {23161, 1, 1, 1, 1},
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

// The check command: Cancel in the file dialog does nothing; OK runs the check one step per
// timer tick in the progress window, then starts the registered browser with the report's path as
// one argument, blanks and all; with no browser to start, the report's path is shown.
TEST(AppCommands, CheckCommandRunsTheCheckAndLaunchesTheReport)
{
    ModelFixture model;
    SavedValue<int> language(NativeLanguageMode);
    NativeLanguageMode = 0;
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
    auto saveAs = [&dialogs](const CString& path) {
        dialogs.Add<CFileDialog>([path](CFileDialog&) {
            UserType(edt1, path);
            UserClick(IDOK);
        });
    };
    saveAs(reportPath);
    // An object related to itself is named with its relation type on the detail line in the
    // third step. A loaded object's name is its directory node's label; with no directory open
    // here, the object's part stays empty.
    const long order = model.AddRow<CMatterSet>([](CMatterSet& s) { s.m_Name = "Order"; });
    const long owns = model.AddRow<CInheritTypeDefinitionSet>([](CInheritTypeDefinitionSet& s) { s.m_Name = "Owns"; });
    model.AddRow<CInheritMatterSet>([&](CInheritMatterSet& s) {
        s.m_FromMatter_ID = order;
        s.m_ToMatter_ID = order;
        s.m_Rela_ID = owns;
    });
    std::vector<CString> steps;
    CString detail;
    dialogs.Add<CCheckProgressDlg>([&steps, &detail](CCheckProgressDlg& dlg) {
        for (int tick = 0; tick < 4; ++tick) {
            AdvanceClock(100);
            CString step;
            dlg.GetDlgItemText(IDC_CHECK_STEP_LINE, step);
            steps.push_back(step);
            if (tick == 2)
                dlg.GetDlgItemText(IDC_CHECK_DETAIL_LINE, detail);
        }
    });
    theApp.OnCheckDefinitionForms();
    // The fourth tick ends the run without a step text of its own.
    EXPECT_EQ(steps, (std::vector<CString>{"Preparing Check...", "Check form fields...", "Check same Objects...",
                                           "Check same Objects..."}));
    const std::string report = ReadFileBytes(reportPath);
    EXPECT_EQ(report.rfind("</HTML>\r\n"), report.size() - 9);
    EXPECT_EQ(detail, ", Owns");
    EXPECT_TRUE(AfxIsRegularFile(folder.File("CheckResult.mdl")));
    for (int i = 0; i < 200 && !AfxIsRegularFile(record); ++i)
        ::usleep(10000);
    CStdioFile file;
    ASSERT_TRUE(file.Open(record, CFile::modeRead | CFile::typeText));
    std::vector<CString> arguments;
    CString line;
    while (file.ReadString(line))
        arguments.push_back(line);
    EXPECT_EQ(arguments, std::vector<CString>{reportPath});
    file.Close();

    // Cancel answered No goes on to the end; answered Yes after the first step leaves an empty
    // report, which is still shown.
    MessageBoxScript boxes;
    // Each Save-As of the same report first asks to overwrite it.
    boxes.Answer(IDYES).Answer(IDNO).Answer(IDYES).Answer(IDYES);
    saveAs(reportPath);
    dialogs.Add<CCheckProgressDlg>([](CCheckProgressDlg&) {
        UserClick(IDCANCEL);
        for (int tick = 0; tick < 4; ++tick)
            AdvanceClock(100);
    });
    theApp.OnCheckDefinitionForms();
    EXPECT_GT(ReadFileBytes(reportPath).size(), 1000u);
    saveAs(reportPath);
    dialogs.Add<CCheckProgressDlg>([](CCheckProgressDlg&) {
        AdvanceClock(100);
        UserClick(IDCANCEL);
    });
    theApp.OnCheckDefinitionForms();
    EXPECT_EQ(ReadFileBytes(reportPath), "");
    EXPECT_EQ(ReadFileBytes(folder.File("CheckResult.mdl")), "");
    const std::vector<CString> texts = boxes.Texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[1], "Are You Sure To Cancel  ?");
    EXPECT_EQ(texts[3], "Are You Sure To Cancel  ?");

    // No browser: the registry names none and no xdg-open can be found; the path is shown.
    ASSERT_EQ(RegDeleteKey(HKEY_LOCAL_MACHINE, browserKey), ERROR_SUCCESS);
    EnvGuard path("PATH", folder.Path() + "/nowhere");
    MessageBoxScript shown;
    shown.Answer(IDOK);
    saveAs(folder.File("second.htm"));
    dialogs.Add<CCheckProgressDlg>([](CCheckProgressDlg&) {
        for (int tick = 0; tick < 4; ++tick)
            AdvanceClock(100);
    });
    theApp.OnCheckDefinitionForms();
    EXPECT_TRUE(AfxIsRegularFile(folder.File("second.htm")));
    EXPECT_EQ(shown.Texts(), std::vector<CString>{"The checking report is written to '" + folder.File("second.htm") +
                                                  "', but no web browser could be started to show it.\n\n"
                                                  "\"xdg-open\" could not be started."});

    // A browser that starts and dies at once (as one run as root without its sandbox does): the
    // path is shown, with the browser's own last words on why.
    const CString dying = folder.Write("dying.sh", "#!/bin/sh\necho 'starting' >&2\n"
                                                   "echo 'Running as root without --no-sandbox is not supported.' >&2\n"
                                                   "exit 1\n");
    ASSERT_EQ(::chmod(dying, 0755), 0);
    SetRegString(HKEY_LOCAL_MACHINE, browserKey, "", dying);
    shown.Answer(IDOK);
    saveAs(folder.File("third.htm"));
    dialogs.Add<CCheckProgressDlg>([](CCheckProgressDlg&) {
        for (int tick = 0; tick < 4; ++tick)
            AdvanceClock(100);
    });
    theApp.OnCheckDefinitionForms();
    EXPECT_EQ(shown.LastText(), "The checking report is written to '" + folder.File("third.htm") +
                                    "', but no web browser could be started to show it.\n\n"
                                    "Running as root without --no-sandbox is not supported.");
    RegDeleteKey(HKEY_LOCAL_MACHINE, browserKey);
}

// A report in a missing folder: message 1661, the same in both language modes, and no check.
TEST(AppCommands, CheckCommandWithAReportThatCannotBeWritten)
{
    ModelFixture model;
    // The box is also logged beside the model.
    SavedValue<CString> modelPath(theApp.m_strModelPath);
    theApp.m_strModelPath = model.ModelPath();
    SavedValue<int> language(NativeLanguageMode);
    NativeLanguageMode = 1;
    TempFolder folder;
    DialogScript dialogs;
    const CString missing = folder.File("nowhere/report.htm");
    dialogs.Add<CFileDialog>([&](CFileDialog&) {
        UserType(edt1, missing);
        UserClick(IDOK);
    });
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    theApp.OnCheckDefinitionForms();
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{"Warning! Cannot open the file '" + missing + "' for write."});
}
