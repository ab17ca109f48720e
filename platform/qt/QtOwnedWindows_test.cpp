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
