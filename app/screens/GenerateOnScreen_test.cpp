// File > Code Generator > Window Software taken as a person takes it on an X display: the program
// started with a new project, Designing chosen, and the command picked from the menu bar the
// window shows (the directory window's English menu, or the frame's own native menu once every
// window is closed); the name, the folder and the file run answered, the end question answered
// Yes. Runs under xvfb-run (CTest starts it so when xvfb-run is installed, and skips it otherwise).

#include "app/MainFrame.h"
#include "dialogs/NameInputDlg.h"
#include "dialogs/ProgramDirectoryDlg.h"
#include "app/StartupDialogs.h"
#include "common/FileUtilities.h"
#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "generator/CreateFilesDlg.h"
#include "platform/core/Path.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ModalScripts.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinApp.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

#include <filesystem>

#include <gtest/gtest.h>

namespace {

struct MenuRun
{
    bool english = true;
    bool enabled = false;
    // Entry (its menu path joined by " > ") and whether it was enabled, in Designing.
    std::vector<std::pair<QString, bool>> states;
    CString outputFolder;
    QImage menuPicture;
};

// Starts the program with a new project, generates from the menu and ends the program.
void GenerateFromTheMenu(MenuRun& run)
{
    NativeLanguageMode = run.english ? 0 : 1;
    CString project = run.english ? "menushop" : "menushopcn";
    CString modelPath = "C:\\ORVO\\odbc" + project + ".qel";
    AfxDeleteFile(modelPath);

    TestApplication();
    CQtFrontEnd::Options options;
    options.bPresentMessageBoxes = false; // answered by the script below
    options.bRunMessageLoop = true;
    CQtFrontEnd frontEnd(options);

    DialogScript dialogs;
    MessageBoxScript boxes;
    auto chooseDesigning = [](CWorkingPhaseDlg&) { UserClick(IDC_WP_DESIGNING); };
    dialogs.Add<CWorkingPhaseDlg>(chooseDesigning);
    boxes.Answer(IDYES); // the open model goes back before another is opened
    dialogs.Add<CFileDialog>([&](CFileDialog&) {
        // The whole path, whatever folder the dialog starts in.
        UserType(edt1, CString(std::filesystem::absolute(NormalizePath(modelPath).GetString()).c_str()));
        UserClick(IDOK);
    });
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
                UserType(IDC_NAME_EDIT, "Menu Shop");
                UserClick(IDC_NAME_OK);
            });
            dialogs.Add<CProgramDirectoryDlg>([&](CProgramDirectoryDlg& dlg) {
                run.outputFolder = dlg.m_strInitialDir;
                UserClick(IDC_PROGRAM_DIRECTORY_OK);
            });
            dialogs.Add<CCreateFilesDlg>([](CCreateFilesDlg&) { AdvanceClock(100); });
            boxes.Answer(IDOK);  // a new model has no starting state: the program starts from its menu
            boxes.Answer(IDYES); // the code is written: end without a build
            entry->trigger();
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

TEST(GenerateOnScreen, WindowSoftwareFromTheNativeMenu)
{
    if (!UnderXvfb())
        GTEST_SKIP() << "xvfb-run is not installed: the program is not started on a display";
    ExpectGenerated(false);
}
