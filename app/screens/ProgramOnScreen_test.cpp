// The whole program on an X display, as a person runs it with "./orvo.sh run shop": the start
// with a project name and Designing on the cover page, with no question and no other project
// asked for; a picture of the main window; then Save, Close Project (the start picture fills the
// window), Open Project and the end through the window's close box, answering Yes. Runs under xvfb-run (CTest starts it so when xvfb-run is installed,
// and skips it otherwise), with the openbox window manager where it is installed: the main window
// then starts maximized.

#include "app/MainFrame.h"
#include "app/StartupDialogs.h"
#include "common/FileUtilities.h"
#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "platform/core/Path.h"
#include "platform/db/DataSource.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ModalScripts.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinApp.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QImage>
#include <QTimer>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

TEST(ProgramOnScreen, StartShowSaveCloseReopenAndEndAsAPerson)
{
    if (!UnderXvfb())
        GTEST_SKIP() << "xvfb-run is not installed: the program is not started on a display";
    NativeLanguageMode = 0;
    CString modelPath = "C:\\ORVO\\odbcshop.qel";
    AfxDeleteFile(modelPath);

    TestApplication();
    // A window manager, as a person's desktop has one: it maximizes what asks to be.
    QProcess windowManager;
    const bool managed = !QStandardPaths::findExecutable("openbox").isEmpty();
    if (managed) {
        windowManager.start("openbox", {"--sm-disable"});
        ASSERT_TRUE(windowManager.waitForStarted());
        QThread::msleep(500); // until it manages the screen
    }
    CQtFrontEnd::Options options;
    options.bPresentMessageBoxes = false; // answered by the script below
    options.bRunMessageLoop = true;
    CQtFrontEnd frontEnd(options);

    DialogScript dialogs;
    MessageBoxScript boxes;
    auto chooseDesigning = [](CWorkingPhaseDlg&) { UserClick(IDC_WP_DESIGNING); };
    auto chooseModel = [&](CFileDialog&) {
        UserType(edt1, NormalizePath(modelPath));
        UserClick(IDOK);
    };
    dialogs.Add<CWorkingPhaseDlg>(chooseDesigning);

    std::vector<CString> startBoxes;
    CString workingCopy, dataSource, caption;
    bool copyWhileRunning = false, lockWhileRunning = false, sourceWhileRunning = false;
    bool reopened = false;
    int directoryWindows = 0;
    QImage picture, closedPicture;
    bool maximized = false;
    CRect frameRect, screenRect;
    int waits = 0;
    // What the person does once the program waits for them: runs in the program's own loop.
    std::function<void()> act = [&] {
        CMainFrame* pFrame = theApp.m_pMainFrame;
        if (!pFrame || !AfxGetModalDialogs().empty() || !COrvoApp::IsModelOpen()) {
            QTimer::singleShot(50, act);
            return;
        }
        // The window manager maximizes the main window in its own time; the record follows it.
        QWidget* topPeer = frontEnd.PeerWidget(pFrame->m_hWnd);
        pFrame->GetWindowRect(&frameRect);
        if (managed && (!topPeer || !topPeer->isMaximized() || frameRect.Width() <= 1024) && ++waits < 100) {
            QTimer::singleShot(50, act);
            return;
        }
        maximized = topPeer && topPeer->isMaximized() && pFrame->IsZoomed();
        if (topPeer && topPeer->screen())
            screenRect = CRect(0, 0, topPeer->screen()->availableGeometry().width(), topPeer->screen()->availableGeometry().height());
        startBoxes = boxes.Texts();
        workingCopy = theApp.m_strWorkingCopyPath;
        dataSource = ModelDataSourceName;
        copyWhileRunning = AfxFileExists(workingCopy);
        lockWhileRunning = AfxFileExists(workingCopy + ".lock");
        sourceWhileRunning = AfxIsDataSourceRegistered(dataSource);
        pFrame->GetWindowText(caption);
        for (CWnd* pChild = pFrame->MDIGetActive() ? pFrame->MDIGetActive()->GetWindow(GW_HWNDFIRST) : nullptr; pChild;
             pChild = pChild->GetWindow(GW_HWNDNEXT))
            ++directoryWindows;
        for (int i = 0; i < 3; ++i) {
            frontEnd.Flush();
            QCoreApplication::processEvents();
        }
        if (QWidget* top = frontEnd.PeerWidget(pFrame->m_hWnd))
            picture = top->grab().toImage();

        UserCommand(ID_SAVE_PROJECT);
        boxes.Answer(IDYES);
        UserCommand(ID_CLOSE_PROJECT);
        for (int i = 0; i < 3; ++i) {
            frontEnd.Flush();
            QCoreApplication::processEvents();
        }
        if (QWidget* client = frontEnd.PeerWidget(pFrame->m_hWndMDIClient))
            closedPicture = client->grab().toImage();
        dialogs.Add<CFileDialog>(chooseModel);
        dialogs.Add<CWorkingPhaseDlg>(chooseDesigning);
        UserCommand(ID_OPEN_PROJECT);
        reopened = COrvoApp::IsModelOpen();
        // The close box; the replace question is answered Yes.
        boxes.Answer(IDYES);
        if (QWidget* top = frontEnd.PeerWidget(pFrame->m_hWnd))
            top->close();
    };
    QTimer::singleShot(0, act);

    char program[] = "orvo";
    char project[] = "shop";
    char* argv[] = {program, project, nullptr};
    AfxWinMain(2, argv);

    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_EQ(startBoxes, std::vector<CString>{}) << "the start asked something before the work began";
    // The frame's title with the active window's: the object directory, opened last.
    EXPECT_EQ(caption, "Tavi Language -  Data_Object Directory        Show [ Database Key Words ] In Some "
                       "Pink Node");
    EXPECT_EQ(directoryWindows, 3);
    EXPECT_TRUE(copyWhileRunning);
    EXPECT_TRUE(lockWhileRunning);
    EXPECT_TRUE(sourceWhileRunning);
    EXPECT_TRUE(reopened);
    EXPECT_FALSE(AfxFileExists(workingCopy));
    EXPECT_FALSE(AfxFileExists(workingCopy + ".lock"));
    EXPECT_FALSE(AfxIsDataSourceRegistered(dataSource));
    EXPECT_TRUE(AfxIsRegularFile(modelPath));
    if (managed) {
        EXPECT_TRUE(maximized) << "the main window starts maximized";
        EXPECT_GT(frameRect.Width(), 1024) << "it has the screen's width, not the headless screen's";
        EXPECT_GE(frameRect.Width(), screenRect.Width() - 8);
    }
    if (managed) {
        windowManager.terminate();
        windowManager.waitForFinished(3000);
    }
    ASSERT_FALSE(picture.isNull());
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    EXPECT_TRUE(picture.save(QString("%1/main-window.png").arg(ORVO_SCREENSHOT_DIR)));
    // After Close Project the start picture fills the main window's client area whole: its blue
    // reaches the right and the bottom edge, where the window is wider than the picture.
    ASSERT_FALSE(closedPicture.isNull());
    EXPECT_TRUE(closedPicture.save(QString("%1/main-window-closed.png").arg(ORVO_SCREENSHOT_DIR)));
    EXPECT_GT(closedPicture.width(), 870);
    for (const QPoint& at : {QPoint(closedPicture.width() - 4, closedPicture.height() / 2),
                             QPoint(closedPicture.width() / 2, closedPicture.height() - 4),
                             QPoint(closedPicture.width() - 4, closedPicture.height() - 4)}) {
        const QColor color = closedPicture.pixelColor(at);
        EXPECT_GT(color.blue(), color.red() + 20) << at.x() << "," << at.y() << " is not the picture's blue";
    }
    theApp.m_strCmdLine.Empty();
}
