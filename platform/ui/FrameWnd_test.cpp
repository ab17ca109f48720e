// Menus from the resource scripts and the route of menu commands: view, frame, application, with
// update handlers deciding what a user may choose.

#include "platform/testdata/WindowTestIds.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowStyles.h"

#include <gtest/gtest.h>

namespace {

class CTestApp : public CWinApp
{
public:
    CTestApp() : CWinApp("Test") {}
    void OnRun() { ++m_nRuns; }
    void OnLocked() { ++m_nLockedRuns; }
    void OnUpdateLocked(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
    int m_nRuns = 0;
    int m_nLockedRuns = 0;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
    ON_COMMAND(ID_FORM_RUN, OnRun)
    ON_COMMAND(ID_FORM_LOCKED, OnLocked)
    ON_UPDATE_COMMAND_UI(ID_FORM_LOCKED, OnUpdateLocked)
END_MESSAGE_MAP()

class CTestFrame : public CFrameWnd
{
public:
    CTestFrame()
    {
        CreateEx(0, "TestFrame", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 600, 400, nullptr, LoadMenu(IDR_FORM_MENU));
    }
    ~CTestFrame() override { DestroyWindow(); }
};

} // namespace

TEST(FrameWnd, MenuCommandsRouteToTheApplicationUnlessDisabled)
{
    CTestApp app;
    CTestFrame frame;
    app.m_pMainWnd = &frame;
    CMenu* menu = frame.GetMenu();
    ASSERT_NE(menu, nullptr);
    CMenu* popup = menu->GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    CString text;
    popup->GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_EQ(text, "&Run");
    EXPECT_EQ(popup->GetMenuItemID(2), (UINT)ID_FORM_LOCKED);

    EXPECT_TRUE(UserCommand(ID_FORM_RUN));
    EXPECT_FALSE(UserCommand(ID_FORM_LOCKED));
    EXPECT_FALSE(UserCommand(ID_FORM_RUN + 100)) << "a command nobody handles is disabled";
    EXPECT_EQ(app.m_nRuns, 1);
    EXPECT_EQ(app.m_nLockedRuns, 0);
    // A WM_COMMAND that bypasses the menu is still refused by the update handler.
    frame.SendMessage(WM_COMMAND, ID_FORM_LOCKED);
    EXPECT_EQ(app.m_nLockedRuns, 0);

    // Opening the popup asks the update handlers.
    popup->EnableMenuItem(ID_FORM_LOCKED, MF_BYCOMMAND | MF_ENABLED);
    frame.SendMessage(WM_INITMENUPOPUP, (WPARAM)popup->m_hMenu, 0);
    EXPECT_TRUE(popup->GetMenuState(ID_FORM_LOCKED, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_FALSE(popup->GetMenuState(ID_FORM_RUN, MF_BYCOMMAND) & MF_GRAYED);
    app.m_pMainWnd = nullptr;
}

TEST(FrameWnd, AcceleratorsRunCommandsUnlessADialogHoldsTheFrame)
{
    CTestApp app;
    CTestFrame frame;
    app.m_pMainWnd = &frame;
    frame.SetAccelerators(IDR_FORM_KEYS);
    EXPECT_TRUE(UserKey(VK_F5));
    EXPECT_TRUE(UserKey('R', MK_CONTROL));
    EXPECT_TRUE(UserKey('R'));
    EXPECT_EQ(app.m_nRuns, 2);
    // The same table by handle, as a window that translates its own keys uses it.
    HACCEL hAccel = LoadAccelerators(IDR_FORM_KEYS);
    ASSERT_NE(hAccel, nullptr);
    EXPECT_EQ(LoadAccelerators(IDR_FORM_KEYS + 1000), nullptr);
    MSG f5 = {frame.m_hWnd, WM_KEYDOWN, VK_F5, 0, 0, {0, 0}};
    EXPECT_TRUE(TranslateAccelerator(frame.m_hWnd, hAccel, &f5));
    MSG f6 = {frame.m_hWnd, WM_KEYDOWN, VK_F6, 0, 0, {0, 0}};
    EXPECT_FALSE(TranslateAccelerator(frame.m_hWnd, hAccel, &f6));
    EXPECT_EQ(app.m_nRuns, 3);
    // While the frame is disabled (a modal dialog runs) the keys stay with the focused window.
    frame.EnableWindow(FALSE);
    EXPECT_FALSE(UserKey(VK_F5));
    EXPECT_EQ(app.m_nRuns, 3);
    app.m_pMainWnd = nullptr;
}

namespace {

// A frame whose close handling may refuse, as a frame does that asks whether to save first.
class CClosingFrame : public CTestFrame
{
public:
    void OnClose()
    {
        ++m_nCloseRequests;
        if (m_bMayClose)
            CFrameWnd::OnClose();
    }
    int m_nCloseRequests = 0;
    BOOL m_bMayClose = FALSE;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CClosingFrame, CTestFrame)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

} // namespace

TEST(FrameWnd, ExitIsEnabledAndClosesTheMainWindowThroughItsClosePath)
{
    CWinApp app("Test");
    CClosingFrame frame;
    app.m_pMainWnd = &frame;
    CMenu* popup = frame.GetMenu()->GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    popup->AppendMenu(MF_STRING | MF_GRAYED, ID_APP_EXIT, "E&xit");
    frame.SendMessage(WM_INITMENUPOPUP, (WPARAM)popup->m_hMenu, 0);
    EXPECT_FALSE(popup->GetMenuState(ID_APP_EXIT, MF_BYCOMMAND) & MF_GRAYED);

    // The frame refuses (the person cancelled the save question): the window stays.
    EXPECT_TRUE(UserCommand(ID_APP_EXIT));
    EXPECT_EQ(frame.m_nCloseRequests, 1);
    EXPECT_TRUE(::IsWindow(frame.m_hWnd));
    EXPECT_EQ(app.m_pMainWnd, &frame);

    frame.m_bMayClose = TRUE;
    EXPECT_TRUE(UserCommand(ID_APP_EXIT));
    EXPECT_EQ(frame.m_nCloseRequests, 2);
    EXPECT_FALSE(::IsWindow(frame.m_hWnd));
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    // With no main window left, Exit does nothing.
    app.OnAppExit();
}
