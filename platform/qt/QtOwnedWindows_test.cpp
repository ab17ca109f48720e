// Windows that a top-level window owns (dialogs, tool windows) have their peers as Qt child
// windows of the owner's peer, so that the desktop keeps them above it. Qt disables a widget's
// child windows with it; Windows does not: disabling the owner, as every modal dialog does, leaves
// each owned window as its record says, and a window disabled on its own stays so when the owner
// comes back.

#include "platform/qt/QtTestSupport_test.h"

#include "platform/ui/Wnd.h"
#include "platform/ui/WindowStyles.h"

#include <gtest/gtest.h>

TEST(QtOwnedWindowsTest, DisablingTheOwnerLeavesEachOwnedWindowAsItsRecordSays)
{
    auto frontEnd = AttachTestFrontEnd(false);
    CWnd frame, tool, locked;
    ASSERT_TRUE(frame.CreateEx(0, "TestFrame", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    ASSERT_TRUE(tool.CreateEx(0, "TestTool", "Tool", WS_POPUP | WS_CAPTION | WS_VISIBLE, 20, 20, 120, 80, frame.m_hWnd, nullptr));
    ASSERT_TRUE(locked.CreateEx(0, "TestTool", "Locked", WS_POPUP | WS_CAPTION | WS_VISIBLE | WS_DISABLED, 40, 40, 120, 80,
                                frame.m_hWnd, nullptr));
    frontEnd->Flush();
    QWidget* framePeer = frontEnd->PeerWidget(frame.m_hWnd);
    QWidget* toolPeer = frontEnd->PeerWidget(tool.m_hWnd);
    QWidget* lockedPeer = frontEnd->PeerWidget(locked.m_hWnd);
    ASSERT_TRUE(framePeer && toolPeer && lockedPeer);
    // The owned windows are windows of their own, kept above the owner.
    EXPECT_TRUE(toolPeer->isWindow());
    EXPECT_EQ(toolPeer->parentWidget(), framePeer);

    struct Step
    {
        const char* what;
        CWnd* pWnd;
        BOOL bEnable;
        bool frame, tool, locked; // what the peers show afterwards
    };
    const Step steps[] = {
        {"the owner disabled", &frame, FALSE, false, true, false},
        {"an owned window enabled while the owner is disabled", &locked, TRUE, false, true, true},
        {"the owner enabled again", &frame, TRUE, true, true, true},
        {"an owned window disabled on its own", &tool, FALSE, true, false, true},
        {"the owner disabled again", &frame, FALSE, false, false, true},
        {"the owner enabled again", &frame, TRUE, true, false, true},
    };
    for (const Step& step : steps) {
        step.pWnd->EnableWindow(step.bEnable);
        frontEnd->Flush();
        EXPECT_EQ(framePeer->isEnabled(), step.frame) << step.what;
        EXPECT_EQ(toolPeer->isEnabled(), step.tool) << step.what;
        EXPECT_EQ(lockedPeer->isEnabled(), step.locked) << step.what;
    }
    locked.DestroyWindow();
    tool.DestroyWindow();
    frame.DestroyWindow();
}

#include "platform/sys/TickClock.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WinThread.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

namespace {

// A window that asks a question from its timer and is destroyed, by a second timer, while the
// question is still up (the test starts the second timer once it has seen the box, so a slow run
// cannot destroy the window before the box is looked at).
class CAskingWnd : public CWnd
{
public:
    int m_nAnswer = 0;

protected:
    void OnTimer(UINT_PTR nIDEvent)
    {
        KillTimer(nIDEvent);
        if (nIDEvent == 2) {
            DestroyWindow();
            return;
        }
        m_nAnswer = AfxMessageBox("Close it?", MB_OKCANCEL);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CAskingWnd, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

} // namespace

TEST(QtOwnedWindowsTest, AMessageBoxBelongsToTheActiveWindowAndOutlivesIt)
{
    AfxUseManualTickClock(false);
    TestApplication();
    CQtFrontEnd frontEnd;
    CAskingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "TestAsk", "Asking", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    QWidget* peer = frontEnd.PeerWidget(wnd.m_hWnd);
    ASSERT_NE(peer, nullptr);
    bool ownedByWindow = false;
    bool shownAfterOwnerWent = false;
    // Watches the box: first over its window, then, once the window is gone, answers it.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (!box || !box->isVisible())
                continue;
            if (box->parentWidget() == peer && !ownedByWindow) {
                ownedByWindow = true;
                wnd.SetTimer(2, 1);
            }
            if (::IsWindow(wnd.m_hWnd) || box->parentWidget())
                return;
            shownAfterOwnerWent = box->isEnabled();
            poll.stop();
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &press);
            return;
        }
    });
    poll.start(5);
    wnd.SetTimer(1, 10);
    // The message loop runs until the window is gone and the box answered (five seconds at most).
    DWORD start = GetTickCount();
    while ((::IsWindow(wnd.m_hWnd) || wnd.m_nAnswer == 0) && GetTickCount() - start < 5000) {
        AfxWaitForInput();
        AfxPumpPendingMessages();
    }
    AfxUseManualTickClock(true);
    EXPECT_TRUE(ownedByWindow);
    EXPECT_TRUE(shownAfterOwnerWent);
    EXPECT_EQ(wnd.m_nAnswer, IDOK);
}

// A box with a short text is still wide enough for its whole caption beside the title bar's
// buttons: "Wrong! Name is empty." under "Orvo Editor" is not cut to "O…r".
TEST(QtOwnedWindowsTest, AMessageBoxWithAShortTextHasRoomForItsCaption)
{
    AfxUseManualTickClock(false);
    TestApplication();
    CQtFrontEnd frontEnd;
    int width = 0;
    int captionWidth = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(top);
            if (!box || !box->isVisible())
                continue;
            poll.stop();
            width = box->width();
            captionWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(box->windowTitle());
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(box, &press);
            return;
        }
    });
    poll.start(5);
    const int answer = CMessageBoxService::Instance().Show("Wrong! Name is empty.", "Orvo Editor", MB_OK);
    AfxUseManualTickClock(true);
    EXPECT_EQ(answer, IDOK);
    EXPECT_GT(captionWidth, 0);
    EXPECT_GE(width, captionWidth + 100);
}
