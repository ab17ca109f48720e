// The window tree and its messages: focus order, re-entrant sends and the posted queue.

#include "platform/core/File.h"
#include "platform/ui/Edit.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/TestParentWnd_test.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinThread.h"
#include "platform/ui/WindowStyles.h"
#include "testing/MessageBoxScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class CRecorder : public TestParentWnd
{
public:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        log.push_back(std::to_string(LOWORD(wParam)) + ":" + std::to_string(HIWORD(wParam)));
        return CWnd::OnCommand(wParam, lParam);
    }
    LRESULT OnApp(WPARAM wParam, LPARAM)
    {
        log.push_back("app " + std::to_string(wParam));
        return 0;
    }
    std::vector<std::string> log;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRecorder, TestParentWnd)
    ON_MESSAGE(WM_APP, OnApp)
END_MESSAGE_MAP()

// An edit box that, asked to show "outer", first shows "inner" by a nested send of its own.
class CNestingEdit : public CEdit
{
public:
    LRESULT OnSetText(WPARAM, LPARAM lParam)
    {
        if (CString(reinterpret_cast<LPCTSTR>(lParam)) == "outer")
            SendMessage(WM_SETTEXT, 0, (LPARAM) "inner");
        // Default passes on the message being handled now: the outer one again.
        return Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNestingEdit, CEdit)
    ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

// A window whose commands fail: 100 with a file exception, 101 with one that has no text; 102
// works.
class CFailingCommands : public TestParentWnd
{
public:
    void OnFailWithText() { AfxThrowFileException(CFileException::diskFull, -1, "shop.mdb"); }
    void OnFailWithoutText() { throw new CException; }
    void OnWork() { ++worked; }
    int worked = 0;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFailingCommands, TestParentWnd)
    ON_COMMAND(100, OnFailWithText)
    ON_COMMAND(101, OnFailWithoutText)
    ON_COMMAND(102, OnWork)
END_MESSAGE_MAP()

} // namespace

TEST(Wnd, FocusLeavesOneControlBeforeTheNextOneHasIt)
{
    CRecorder parent;
    CEdit first, second;
    ASSERT_TRUE(first.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &parent, 1));
    ASSERT_TRUE(second.Create(WS_CHILD | WS_VISIBLE, CRect(0, 30, 50, 50), &parent, 2));
    first.SetFocus();
    parent.log.clear();
    second.SetFocus();
    EXPECT_EQ(parent.log, (std::vector<std::string>{"1:512", "2:256"})); // EN_KILLFOCUS, then EN_SETFOCUS
    EXPECT_EQ(CWnd::GetFocus(), &second);
    // A window that goes takes the focus with it; a disabled one loses it.
    second.DestroyWindow();
    EXPECT_EQ(::GetFocus(), nullptr);
    first.SetFocus();
    first.EnableWindow(FALSE);
    EXPECT_EQ(::GetFocus(), nullptr);
}

TEST(Wnd, SendMessageReentersAndDefaultKeepsItsOwnMessage)
{
    CRecorder parent;
    CNestingEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &parent, 3));
    parent.log.clear();
    edit.SetWindowText("outer");
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(text, "outer");
    EXPECT_EQ(parent.log, (std::vector<std::string>{"3:1024", "3:768", "3:1024", "3:768"}));
}

TEST(Wnd, PostedMessagesWaitForThePumpInOrderAndDieWithTheirWindow)
{
    CRecorder parent;
    parent.PostMessage(WM_APP, 1);
    parent.PostMessage(WM_APP, 2);
    EXPECT_TRUE(parent.log.empty());
    AfxPumpPendingMessages();
    EXPECT_EQ(parent.log, (std::vector<std::string>{"app 1", "app 2"}));
    CRecorder gone;
    gone.PostMessage(WM_APP, 3);
    gone.DestroyWindow();
    AfxPumpPendingMessages();
    EXPECT_TRUE(gone.log.empty());
}

// An exception that a command handler lets escape is reported in a message box and the program
// goes on: the window stays and takes its next command, sent or posted.
TEST(Wnd, ACommandThatFailsWithAnExceptionIsReportedAndTheProgramGoesOn)
{
    CFailingCommands wnd;
    MessageBoxScript boxes;
    boxes.Answer(IDOK).Answer(IDOK);
    wnd.SendMessage(WM_COMMAND, 100);
    wnd.PostMessage(WM_COMMAND, 101);
    AfxPumpPendingMessages();
    wnd.SendMessage(WM_COMMAND, 102);
    ASSERT_EQ(boxes.Texts().size(), 2u);
    CFileException diskFull(CFileException::diskFull, -1, "shop.mdb");
    char text[512];
    ASSERT_TRUE(diskFull.GetErrorMessage(text, sizeof text));
    EXPECT_EQ(boxes.Texts()[0], text);
    EXPECT_EQ(boxes.Texts()[1], "Command failed.");
    EXPECT_EQ(wnd.worked, 1);
    EXPECT_TRUE(::IsWindow(wnd.m_hWnd));
}

TEST(Wnd, ACentredWindowLargerThanTheScreenKeepsItsCornerOnTheScreen)
{
    struct Case
    {
        int cx, cy;
        CPoint corner;
    };
    const int screenX = GetSystemMetrics(SM_CXSCREEN), screenY = GetSystemMetrics(SM_CYSCREEN);
    const Case cases[] = {
        {400, 300, CPoint((screenX - 400) / 2, (screenY - 300) / 2)}, // fits: centred
        {screenX + 142, 500, CPoint(0, (screenY - 500) / 2)},         // wider: at the left edge
        {300, screenY + 40, CPoint((screenX - 300) / 2, 0)},          // taller: at the top
    };
    for (const Case& c : cases) {
        CWnd wnd;
        ASSERT_TRUE(wnd.CreateEx(0, "TestParent", "Wide", WS_POPUP | WS_CAPTION, 0, 0, c.cx, c.cy, nullptr, nullptr));
        wnd.CenterWindow();
        CRect r;
        wnd.GetWindowRect(&r);
        EXPECT_EQ(r.TopLeft(), c.corner) << c.cx << "x" << c.cy;
        EXPECT_EQ(r.Size(), CSize(c.cx, c.cy));
        wnd.DestroyWindow();
    }
}
