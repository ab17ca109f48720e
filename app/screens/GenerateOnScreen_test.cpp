// File > Code Generator > Window Software taken as a person takes it on an X display: the program
// started with a new project, Designing chosen, and the command picked from the menu bar the
// window shows (the directory window's English menu, or the frame's own native menu once every
// window is closed); the name, the folder and the file run answered, the end question answered
// Yes. Then the first build of a session: the end question answered No, make really builds, and
// the "Building The Program" window ends with make while nobody touches mouse or keyboard. Runs
// under xvfb-run (CTest starts it so when xvfb-run is installed, and skips it otherwise).

#include "app/BuildProgressDlg.h"
#include "app/MainFrame.h"
#include "dialogs/NameInputDlg.h"
#include "dialogs/ProgramDirectoryDlg.h"
#include "app/StartupDialogs.h"
#include "common/FileUtilities.h"
#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "dialogs/CreateFilesDlg.h"
#include "platform/core/Path.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/sys/TickClock.h"
#include "platform/ui/ModalScripts.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinApp.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"
#include "testing/SystemGeneratedProgram.h"
#include "testing/TempFolder.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

struct MenuRun
{
    bool english = true;
    // Built after generating: the end question answered No.
    bool build = false;
    bool enabled = false;
    // Entry (its menu path joined by " > ") and whether it was enabled, in Designing.
    std::vector<std::pair<QString, bool>> states;
    CString outputFolder;
    QImage menuPicture;
    // The build's window as it showed, and when (wall clock, in seconds) the box after it came.
    QImage buildPicture;
    double builtBoxAt = 0;
    std::vector<CString> boxes;
};

double WallSeconds()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Starts the program with a new project, generates from the menu and ends the program.
void GenerateFromTheMenu(MenuRun& run)
{
    NativeLanguageMode = run.english ? 0 : 1;
    CString project = run.build ? "menubuild" : run.english ? "menushop" : "menushopcn";
    CString modelPath = "C:\\ORVO\\odbc" + project + ".qel";
    AfxDeleteFile(modelPath);

    TestApplication();
    CQtFrontEnd::Options options;
    options.bPresentMessageBoxes = false; // answered by the script below
    options.bRunMessageLoop = true;
    CQtFrontEnd frontEnd(options);

    DialogScript dialogs;
    MessageBoxScript boxes;
    // The build's window is pictured once it shows; from then on nothing of the test wakes the
    // loop, and the person's next move is far off.
    QTimer look, nextMove;
    nextMove.setSingleShot(true);
    QObject::connect(&look, &QTimer::timeout, [&] {
        const std::vector<CDialog*>& open = AfxGetModalDialogs();
        if (open.empty() || !dynamic_cast<CBuildProgressDlg*>(open.back()))
            return;
        look.stop();
        nextMove.start(300000);
        frontEnd.Flush();
        if (QWidget* peer = frontEnd.PeerWidget(open.back()->m_hWnd))
            run.buildPicture = peer->grab().toImage();
    });
    auto chooseDesigning = [](CWorkingPhaseDlg&) { UserClick(IDC_WP_DESIGNING); };
    // The project named on the command line is the one worked on: Designing, and nothing more is asked.
    dialogs.Add<CWorkingPhaseDlg>(chooseDesigning);

    std::function<void()> act = [&] {
        CMainFrame* pFrame = theApp.m_pMainFrame;
        if (!pFrame || !AfxGetModalDialogs().empty() || !COrvoApp::IsModelOpen()) {
            QTimer::singleShot(50, act);
            return;
        }
        QWidget* top = frontEnd.PeerWidget(pFrame->m_hWnd);
        QStringList path = {"File", "Code Generator", "Window  Software"};
        if (!run.english) {
            // Every window closed: the frame's own menu, in the native language.
            boxes.Answer(IDOK);
            UserCommand(ID_CLOSE_ALL);
            frontEnd.Flush();
            path = QStringList{"文件(F)", "代码生成器", "窗口软件"};
        }
        // The other entries and their rules in Designing (each opening refills the menus, so the
        // entry to take is looked up last).
        const QStringList others = run.english
                                       ? QStringList{"File/Code Generator/Class-Set",
                                                     "File/Code Generator/Server-Services",
                                                     "File/Code Generator/Testing-Program/Statement-Testing",
                                                     "File/Code Generator/Testing-Program/Group Data Testing",
                                                     "File/Code Generator/Testing-Program/Global State Testing",
                                                     "File/Code Generator/Remote-Control-Executing",
                                                     "File/Code Generator/Web Software  ( for Apache Server )",
                                                     "File/Code Generator/Web Software  ( for IIS Server )",
                                                     "File/Code Generator/Application Software ( no web server)",
                                                     "File/Output Web Project Initial File",
                                                     "Tools/Database Design/Sevice Generator",
                                                     "Tools/Internet Design/Generator"}
                                       : QStringList{"文件(F)/代码生成器/测试程序/语句测试",
                                                     "文件(F)/代码生成器/网络软件 ( Apache 服务器 )",
                                                     "工具(T)/数据库设计/服务生成器"};
        for (const QString& other : others) {
            // "Design/Sevice" is one entry: split at the menu levels only.
            QStringList parts = other.split('/');
            if (parts.size() > 2 && (parts.last() == "Sevice Generator" || parts.last() == "Generator" ||
                                     parts.last() == "服务生成器")) {
                parts[parts.size() - 2] += "/" + parts.last();
                parts.removeLast();
            }
            QAction* action = MenuEntry(top, parts);
            run.states.push_back({parts.join(" > "), action && action->isEnabled()});
            EXPECT_NE(action, nullptr) << other.toStdString();
        }
        QAction* entry = MenuEntry(top, path);
        run.enabled = entry && entry->isEnabled();
        if (run.enabled) {
            frontEnd.Flush();
            QCoreApplication::processEvents();
            if (top)
                run.menuPicture = top->grab().toImage();
            dialogs.Add<CNameInputDlg>([&](CNameInputDlg&) {
                UserType(IDC_NAME_EDIT, run.build ? "Menu Build" : "Menu Shop");
                UserClick(IDC_NAME_OK);
            });
            dialogs.Add<CProgramDirectoryDlg>([&](CProgramDirectoryDlg& dlg) {
                run.outputFolder = dlg.m_strInitialDir;
                UserClick(IDC_PROGRAM_DIRECTORY_OK);
            });
            boxes.Answer(IDOK); // a new model has no starting state: the program starts from its menu
            if (run.build) {
                // The file run and the build wait on the real clock, as on a person's screen.
                AfxUseManualTickClock(false);
                boxes.Answer(IDNO); // not the end: the program is built and started
                boxes.Answer(IDOK); // what the build needs
                // Built: the program can be tried.
                CMessageBoxService::Instance().SetPresenter([&](const MessageBoxRecord&) {
                    run.builtBoxAt = WallSeconds();
                    return IDOK;
                });
                look.start(100);
            } else {
                dialogs.Add<CCreateFilesDlg>([](CCreateFilesDlg&) { AdvanceClock(100); });
                boxes.Answer(IDYES); // the code is written: end without a build
            }
            entry->trigger();
            CMessageBoxService::Instance().SetPresenter(nullptr);
            AfxUseManualTickClock(true);
            run.boxes = boxes.Texts();
        }
        // The close box; the replace question is answered Yes.
        boxes.Answer(IDYES);
        if (top)
            top->close();
    };
    QTimer::singleShot(0, act);

    char program[] = "orvo";
    QByteArray projectArgument = QByteArray(project.GetString());
    char* argv[] = {program, projectArgument.data(), nullptr};
    AfxWinMain(2, argv);
    theApp.m_strCmdLine.Empty();
}

// The generated project's source files in a folder.
int SourceFiles(const CString& folder)
{
    int count = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(NormalizePath(folder).GetString(), error))
        count += entry.path().extension() == ".cpp";
    return count;
}

// The tools of the build: make is the real one, run through a stand-in that notes when it ends.
struct TimedMake
{
    TempFolder tools;
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    CString ended = tools.File("make.ended");

    TimedMake()
    {
        const std::string make = QStandardPaths::findExecutable("make").toStdString();
        tools.Write("bin/make", "#!/bin/sh\n\"" + make + "\" \"$@\"\nstatus=$?\ndate +%s.%N > \"" +
                                    ended.GetString() + "\"\nexit $status\n");
        chmod(tools.File("bin/make").GetString(), 0755);
        setenv("PATH", (std::string(tools.File("bin").GetString()) + ":" + path).c_str(), 1);
        // The program the command starts at the end plays an empty script and ends.
        setenv("ORVO_HEADLESS_SCRIPT", tools.Write("empty_script.txt", "").GetString(), 1);
        SetBuildEnvironment();
    }
    ~TimedMake()
    {
        setenv("PATH", path.c_str(), 1);
        unsetenv("ORVO_HEADLESS_SCRIPT");
    }
    // When make ended (wall clock, in seconds); 0 when it did not.
    double EndedAt() const { return std::strtod(ReadFileBytes(ended).c_str(), nullptr); }
};

} // namespace

void ExpectGenerated(bool english)
{
    MenuRun run;
    run.english = english;
    GenerateFromTheMenu(run);
    EXPECT_TRUE(run.enabled);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    // In Designing: the testing programs and the server services wait for a later phase, the
    // Apache and IIS web software are always offered, Class-Set, Remote-Control, Application
    // Software (no web server) and the web project's initial file are always disabled, and the
    // Tools generators follow the open model.
    std::vector<std::pair<QString, bool>> expected;
    if (english)
        expected = {{"File > Code Generator > Class-Set", false},
                    {"File > Code Generator > Server-Services", false},
                    {"File > Code Generator > Testing-Program > Statement-Testing", false},
                    {"File > Code Generator > Testing-Program > Group Data Testing", false},
                    {"File > Code Generator > Testing-Program > Global State Testing", false},
                    {"File > Code Generator > Remote-Control-Executing", false},
                    {"File > Code Generator > Web Software  ( for Apache Server )", true},
                    {"File > Code Generator > Web Software  ( for IIS Server )", true},
                    {"File > Code Generator > Application Software ( no web server)", false},
                    {"File > Output Web Project Initial File", false},
                    {"Tools > Database Design/Sevice Generator", true},
                    {"Tools > Internet Design/Generator", true}};
    else
        expected = {{"文件(F) > 代码生成器 > 测试程序 > 语句测试", false},
                    {"文件(F) > 代码生成器 > 网络软件 ( Apache 服务器 )", true},
                    {"工具(T) > 数据库设计/服务生成器", true}};
    EXPECT_EQ(run.states, expected);
    ASSERT_FALSE(run.outputFolder.IsEmpty());
    EXPECT_GT(SourceFiles(run.outputFolder), 5) << run.outputFolder;
    ASSERT_FALSE(run.menuPicture.isNull());
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    EXPECT_TRUE(run.menuPicture.save(
        QString("%1/generate-from-menu-%2.png").arg(ORVO_SCREENSHOT_DIR, english ? "english" : "native")));
}

TEST(GenerateOnScreen, WindowSoftwareFromTheEnglishMenu)
{
    if (!UnderXvfb())
        GTEST_SKIP() << "xvfb-run is not installed: the program is not started on a display";
    ExpectGenerated(true);
}

// The first build of the program's run, as it went on a person's screen: with nobody at the
// keyboard, the build's window ends as soon as make has (not at the person's next move), and the
// program is built and started.
TEST(GenerateOnScreen, TheFirstBuildsWindowEndsWithMake)
{
    if (!UnderXvfb())
        GTEST_SKIP() << "xvfb-run is not installed: the program is not started on a display";
    const CString release = NormalizePath("C:\\Product_Released\\Menu_Build");
    std::error_code ignored;
    std::filesystem::remove_all(release.GetString(), ignored);
    TimedMake make;
    MenuRun run;
    run.build = true;
    GenerateFromTheMenu(run);
    ASSERT_TRUE(run.enabled);
    WaitForProgramToEnd(release + "/Menu_Build");

    ASSERT_GT(make.EndedAt(), 0);
    EXPECT_TRUE(AfxIsRegularFile(release + "/Menu_Build"));
    ASSERT_FALSE(run.boxes.empty());
    EXPECT_GE(run.boxes.back().Find("Now, you can try to exetute the designed software!"), 0)
        << run.boxes.back().GetString();
    // From make's end to the next box: the window ended and the release folder was cleaned.
    // (The main window's own timers would end a window that missed make's end within seconds.)
    EXPECT_LT(run.builtBoxAt - make.EndedAt(), 2.0);
    ASSERT_FALSE(run.buildPicture.isNull());
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    EXPECT_TRUE(run.buildPicture.save(QString("%1/build-window-on-screen.png").arg(ORVO_SCREENSHOT_DIR)));
}

TEST(GenerateOnScreen, WindowSoftwareFromTheNativeMenu)
{
    if (!UnderXvfb())
        GTEST_SKIP() << "xvfb-run is not installed: the program is not started on a display";
    ExpectGenerated(false);
}
