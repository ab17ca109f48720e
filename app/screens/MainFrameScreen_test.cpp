// The main frame on screen (offscreen): its menu bar, a definition form in a child window and the
// three panes of the status bar, saved as a picture. Built into the front end's test program,
// which runs with the offscreen platform.

#include "app/MainFrameTestSupport_test.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/ui/Menu.h"
#include "platform/ui/WinThread.h"

#include <QDir>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class CScreenFormView : public COrvoFormView
{
    DECLARE_DYNCREATE(CScreenFormView)

public:
    CScreenFormView() : COrvoFormView(IDD_AUTO_SAVE) {}
};
IMPLEMENT_DYNCREATE(CScreenFormView, COrvoFormView)

} // namespace

TEST(QtMainFrame, TheFrameShowsItsMenuAFormChildAndThePanes)
{
    auto frontEnd = AttachTestFrontEnd(false);
    CWinThread* pThread = AfxGetThread();
    ASSERT_NE(pThread, nullptr);
    auto* frame = new CMainFrame;
    ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    pThread->m_pMainWnd = frame;
    {
        CMultiDocTemplate tmpl(28, RUNTIME_CLASS(COrvoDoc), RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CScreenFormView));
        CDocument* pDoc = tmpl.OpenDocumentFile(nullptr);
        ASSERT_NE(pDoc, nullptr);
        pDoc->SetTitle("Object Definition Form - Order");
        theStatusBar.SetPaneText(0, "Ready");
        frame->CreateStatusProgress(0, 100, 1);
        for (int i = 0; i < 40; ++i)
            frame->m_wndProgress.StepIt();
        theStatusBar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
        frontEnd->Flush();
        QCoreApplication::processEvents();
        frontEnd->Flush();

        QWidget* top = frontEnd->PeerWidget(frame->m_hWnd);
        ASSERT_NE(top, nullptr);
        EXPECT_NE(frontEnd->PeerWidget(theStatusBar.m_hWnd), nullptr);
        EXPECT_NE(frontEnd->PeerWidget(frame->MDIGetActive()->m_hWnd), nullptr);
        EXPECT_NE(frontEnd->PeerWidget(frame->m_wndProgress.m_hWnd), nullptr);
        QImage image = top->grab().toImage();
        EXPECT_FALSE(image.isNull());
        QDir().mkpath(ORVO_SCREENSHOT_DIR);
        EXPECT_TRUE(image.save(QString("%1/main-frame.png").arg(ORVO_SCREENSHOT_DIR)));

        frame->m_wndProgress.DestroyWindow();
        pThread->m_pMainWnd = nullptr;
        frame->DestroyWindow();
        if (KeyboardHookHandle) {
            UnhookWindowsHookEx(KeyboardHookHandle);
            KeyboardHookHandle = nullptr;
        }
    }
    AfxResetMessageQueue();
    AfxAttachFrontEnd(nullptr);
}
