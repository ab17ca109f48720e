// The working phases and the Open dialog taken as a person takes them on an X display. The cover
// page's phase buttons are pressed where the screen shows them; the files are chosen in Qt's file
// chooser, where the model's name is typed. One run closes the start's project and opens a model
// through the chooser (the wait from Enter to the cover page measured); the other chooses the
// second phase on the cover page, finds the phase's commands enabled in the menu bar and runs the
// model check from File > Check Project > Definition Forms. Runs under xvfb-run (CTest starts it
// so when xvfb-run is installed, and skips it otherwise); the pictures go to build/screenshots/.

#include "app/MainFrame.h"
#include "app/StartupDialogs.h"
#include "check/CheckProgressDlg.h"
#include "common/FileUtilities.h"
#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "common/RegistryValues.h"
#include "platform/core/Path.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ModalScripts.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinApp.h"
#include "resource.h"
#include "testing/MessageBoxScript.h"
#include "testing/TempFolder.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

namespace {

void SavePicture(const QImage& image, const QString& name)
{
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    EXPECT_TRUE(image.save(QString("%1/%2").arg(ORVO_SCREENSHOT_DIR, name))) << name.toStdString();
}

// A press and release of the left button at a point of the screen, given to the widget that the
// screen shows there.
bool ClickAtScreenPoint(QPoint global)
{
    QWidget* target = QApplication::widgetAt(global);
    if (!target)
        return false;
    const QPointF local = target->mapFromGlobal(QPointF(global));
    QMouseEvent press(QEvent::MouseButtonPress, local, QPointF(global), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, QPointF(global), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
    return true;
}

// The cover page when it is the dialog open on top; its phase button is pressed in the middle of
// where the screen shows it.
bool PressPhaseButton(CQtFrontEnd& frontEnd, int nButton)
{
    const std::vector<CDialog*>& modal = AfxGetModalDialogs();
    CWorkingPhaseDlg* pCover = modal.empty() ? nullptr : dynamic_cast<CWorkingPhaseDlg*>(modal.back());
    if (!pCover)
        return false;
    frontEnd.Flush();
    CWnd* pButton = pCover->GetDlgItem(nButton);
    QWidget* peer = pButton ? frontEnd.PeerWidget(pButton->m_hWnd) : nullptr;
    if (!peer || !peer->isVisible())
        return false;
    return ClickAtScreenPoint(peer->mapToGlobal(peer->rect().center()));
}

// Keys as the keyboard gives them to the widget that has the focus.
void TypeText(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        const int key = c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(widget, &release);
    }
}

void PressKey(QWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

QFileDialog* OpenChooser()
{
    return qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
}

// Whether the chooser's file list shows a file of that name.
bool ListShows(QFileDialog* chooser, const QString& name)
{
    QListView* list = chooser->findChild<QListView*>("listView");
    if (!list || !list->model())
        return false;
    const QModelIndex root = list->rootIndex();
    for (int row = 0; row < list->model()->rowCount(root); ++row)
        if (list->model()->index(row, 0, root).data().toString() == name)
            return true;
    return false;
}

// The program as main runs it, with a project name on the command line, every file dialog shown
// in Qt's chooser and the message boxes answered by the caller's script; the caller's step runs
// every 50 ms on the program's own event loop until it says it is done.
void RunProgram(const CString& project, CQtFrontEnd& frontEnd, std::function<bool()> step)
{
    AfxSetFileDialogPresenter(
        [&frontEnd](CFileDialog& dialog, CString& path) { return frontEnd.PresentFileDialog(dialog, path); });
    // A program that stops answering fails the test instead of hanging it.
    QElapsedTimer running;
    running.start();
    std::function<void()> poll = [&] {
        if (running.elapsed() > 60000) {
            ADD_FAILURE() << "the program did not get through in 60 s";
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
            if (theApp.m_pMainFrame)
                theApp.m_pMainFrame->PostMessage(WM_CLOSE);
            return;
        }
        if (!step())
            QTimer::singleShot(50, poll);
    };
    QTimer::singleShot(0, poll);
    char program[] = "orvo";
    QByteArray argument(project.GetString());
    char* argv[] = {program, argument.data(), nullptr};
    AfxWinMain(2, argv);
    theApp.m_strCmdLine.Empty();
    AfxSetFileDialogPresenter(nullptr);
}

CQtFrontEnd::Options ScriptedBoxes()
{
    CQtFrontEnd::Options options;
    options.bPresentMessageBoxes = false; // answered by the tests' scripts
    options.bRunMessageLoop = true;
    return options;
}

} // namespace

// The start opens the project named on the command line and asks for no other; once it is closed,
// File > Open Project shows the chooser: it starts in that model's folder, lists the ".qel"
// models among its types and its files, and takes a name typed without extension. The wait from
// Enter to the cover page stays within 10 s.
TEST(PhasesOnScreen, AModelIsOpenedThroughTheFileChooserByTypingItsName)
{
    if (!UnderXvfb())
        GTEST_SKIP() << "xvfb-run is not installed: the program is not started on a display";
    NativeLanguageMode = 0;
    const CString modelPath = "C:\\ORVO\\odbcchooser.qel";
    AfxDeleteFile(modelPath);
    TestApplication();
    CQtFrontEnd frontEnd(ScriptedBoxes());
    MessageBoxScript boxes;

    enum Stage { FirstCover, Working, Chooser, Typed, SecondCover, Opened } stage = FirstCover;
    QElapsedTimer clock;
    qint64 waitMs = -1;
    QString chooserFolder;
    QStringList chooserTypes;
    bool listed = false;
    std::vector<CString> startBoxes;
    QImage chooserPicture, windowPicture;
    RunProgram("chooser", frontEnd, [&] {
        switch (stage) {
        case FirstCover:
            if (PressPhaseButton(frontEnd, IDC_WP_DESIGNING))
                stage = Working;
            return false;
        case Working: {
            // The project is closed without its work, and another is asked for from the menu bar.
            if (!COrvoApp::IsModelOpen() || !AfxGetModalDialogs().empty() || !theApp.m_pMainFrame)
                return false;
            startBoxes = boxes.Texts();
            QWidget* top = frontEnd.PeerWidget(theApp.m_pMainFrame->m_hWnd);
            QAction* close = MenuEntry(top, {"File", "Close Project"});
            if (!close || !close->isEnabled())
                return false;
            boxes.Answer(IDNO); // 1921: the work is not kept
            close->trigger();
            frontEnd.Flush(); // the frame's own menu, now that every window is closed
            QAction* open = MenuEntry(top, {"File", "Open Project"});
            if (!open || !open->isEnabled()) {
                ADD_FAILURE() << "File > Open Project is not offered once the project is closed";
                return true;
            }
            // Chosen once this step has returned: the chooser waits for the next steps.
            QTimer::singleShot(0, open, &QAction::trigger);
            clock.start();
            stage = Chooser;
            return false;
        }
        case Chooser: {
            QFileDialog* chooser = OpenChooser();
            if (!chooser)
                return false;
            // The list is read in the background: it gets a few seconds to show the model.
            listed = ListShows(chooser, "odbcchooser.qel");
            if (!listed && clock.elapsed() < 5000)
                return false;
            chooserFolder = chooser->directory().absolutePath();
            chooserTypes = chooser->nameFilters();
            chooserPicture = chooser->grab().toImage();
            QLineEdit* name = chooser->findChild<QLineEdit*>("fileNameEdit");
            if (!name)
                return false;
            name->setFocus();
            TypeText(name, "odbcchooser");
            PressKey(name, Qt::Key_Return);
            clock.start();
            stage = Typed;
            return false;
        }
        case Typed:
            if (!PressPhaseButton(frontEnd, IDC_WP_DESIGNING))
                return false;
            waitMs = clock.elapsed();
            stage = SecondCover;
            return false;
        case SecondCover: {
            if (!COrvoApp::IsModelOpen() || !AfxGetModalDialogs().empty() || !theApp.m_pMainFrame)
                return false;
            QWidget* top = frontEnd.PeerWidget(theApp.m_pMainFrame->m_hWnd);
            frontEnd.Flush();
            QCoreApplication::processEvents();
            if (top)
                windowPicture = top->grab().toImage();
            stage = Opened;
            boxes.Answer(IDYES); // the replace question at the end
            if (top)
                top->close();
            return true;
        }
        case Opened:
            return true;
        }
        return true;
    });

    EXPECT_EQ(stage, Opened);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_EQ(startBoxes, std::vector<CString>{}) << "the start asked something before the work began";
    const QString modelFolder =
        QString::fromStdString(std::filesystem::absolute(NormalizePath("C:\\ORVO").GetString()).string());
    EXPECT_EQ(QDir(chooserFolder).canonicalPath(), QDir(modelFolder).canonicalPath());
    ASSERT_FALSE(chooserTypes.isEmpty());
    EXPECT_EQ(chooserTypes.first(), "Software Process Model (*.qel *.model *.mdb)");
    EXPECT_TRUE(listed) << "the chooser's list did not show the model";
    EXPECT_GE(waitMs, 0);
    EXPECT_LT(waitMs, 10000) << "from Enter in the chooser to the cover page";
    RecordProperty("open_wait_ms", std::to_string(waitMs));
    std::printf("Open: %lld ms from Enter in the file chooser to the cover page\n", (long long)waitMs);
    ASSERT_FALSE(chooserPicture.isNull());
    SavePicture(chooserPicture, "open-project-chooser.png");
    if (!windowPicture.isNull())
        SavePicture(windowPicture, "open-project-opened.png");
}

// The second phase chosen on the cover page is the phase worked in, with nothing more asked at
// the start; the phase's commands are enabled in the menu bar (and Project Information is not);
// File > Check Project > Definition Forms writes the check report named in the chooser.
TEST(PhasesOnScreen, TheModelCheckRunsFromTheMenuInTheSecondPhase)
{
    if (!UnderXvfb())
        GTEST_SKIP() << "xvfb-run is not installed: the program is not started on a display";
    NativeLanguageMode = 0;
    const CString modelPath = "C:\\ORVO\\odbcphasecheck.qel";
    AfxDeleteFile(modelPath);
    TempFolder reports;
    TestApplication();
    // The browser that shows the report: a program that does nothing, so that the test opens none.
    SetRegString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Iexplore.exe", "",
                 "true");
    CQtFrontEnd frontEnd(ScriptedBoxes());
    MessageBoxScript boxes;

    enum Stage { Cover, Menu, Report, Done } stage = Cover;
    bool workingInThePhase = false;
    std::vector<CString> startBoxes;
    std::vector<std::pair<QString, bool>> states;
    QImage menuPicture;
    QWidget* top = nullptr;
    RunProgram("phasecheck", frontEnd, [&] {
        switch (stage) {
        case Cover:
            if (PressPhaseButton(frontEnd, IDC_WP_TECH_SPEC))
                stage = Menu;
            return false;
        case Menu: {
            if (!COrvoApp::IsModelOpen() || !AfxGetModalDialogs().empty() || !theApp.m_pMainFrame ||
                QApplication::activeModalWidget())
                return false;
            workingInThePhase = theApp.m_nWorkingPhase == 32;
            startBoxes = boxes.Texts();
            top = frontEnd.PeerWidget(theApp.m_pMainFrame->m_hWnd);
            const QList<QStringList> entries = {{"File", "Check Project", "Definition Forms"},
                                                {"File", "Set Project Auto Saving"},
                                                {"File", "Code Generator", "Server-Services"},
                                                {"File", "Code Generator", "Testing-Program", "Statement-Testing"},
                                                {"Definitions", "Class Source"},
                                                {"Definitions", "System  Symbol  Naming"},
                                                {"Definitions", "User Data Type"},
                                                {"View", "Project Information"}};
            for (const QStringList& path : entries) {
                QAction* action = MenuEntry(top, path);
                states.push_back({path.join(" > "), action && action->isEnabled()});
            }
            QAction* check = MenuEntry(top, {"File", "Check Project", "Definition Forms"});
            frontEnd.Flush();
            QCoreApplication::processEvents();
            if (top)
                menuPicture = top->grab().toImage();
            stage = Report;
            // Chosen once this step has returned: the command's chooser waits for the next steps.
            if (check && check->isEnabled())
                QTimer::singleShot(0, check, &QAction::trigger);
            return false;
        }
        case Report: {
            // The report's chooser: its name typed; the check then runs in its progress dialog.
            if (QFileDialog* chooser = OpenChooser()) {
                QLineEdit* name = chooser->findChild<QLineEdit*>("fileNameEdit");
                if (!name)
                    return false;
                chooser->setDirectory(QString::fromUtf8(NormalizePath(reports.Path()).GetString()));
                name->setFocus();
                TypeText(name, "check-report");
                PressKey(name, Qt::Key_Return);
                return false;
            }
            if (!AfxGetModalDialogs().empty()) {
                // The check's steps run on the program's timer: the test's clock lets it tick.
                if (dynamic_cast<CCheckProgressDlg*>(AfxGetModalDialogs().back()))
                    AdvanceClock(100);
                return false;
            }
            stage = Done;
            boxes.Answer(IDYES); // the replace question at the end
            if (top)
                top->close();
            return true;
        }
        case Done:
            return true;
        }
        return true;
    });

    EXPECT_EQ(stage, Done);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_TRUE(workingInThePhase) << "the model named on the command line is worked on in the phase chosen";
    EXPECT_EQ(startBoxes, std::vector<CString>{}) << "the start asked something before the work began";
    const std::vector<std::pair<QString, bool>> expected = {
        {"File > Check Project > Definition Forms", true},
        {"File > Set Project Auto Saving", true},
        {"File > Code Generator > Server-Services", true},
        {"File > Code Generator > Testing-Program > Statement-Testing", true},
        {"Definitions > Class Source", true},
        {"Definitions > System  Symbol  Naming", true},
        {"Definitions > User Data Type", true},
        {"View > Project Information", false}};
    EXPECT_EQ(states, expected);
    const std::string report = ReadFileBytes(reports.File("check-report.HTM"));
    EXPECT_NE(report.find("<"), std::string::npos) << "no check report was written";
    ASSERT_FALSE(menuPicture.isNull());
    SavePicture(menuPicture, "phase-two-model-check.png");
}
