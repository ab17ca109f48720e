// The main frame: its status bar and fonts, the commit rule before commands, the timers, Close
// All and closing, the auto-save command and the keyboard hook on edit boxes.

#include "app/MainFrame.h"

#include "app/AutoSaveDlg.h"
#include "app/MainFrameTestSupport_test.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/TreeDoc.h"
#include "diagram/TreeView.h"
#include "platform/gdi/GdiObject.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Menu.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowApi.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"
#include "testing/SystemModelFixture.h"

#include <gtest/gtest.h>

namespace {

const char kReminder[] = "Now, you can choose the menu [File/Save Project] to save the project design document, or\n"
                         "Option menu [file]/code generator] to generate a variety of software products.";

} // namespace

TEST_F(MainFrameTest, CreationMakesThreePanesTheFourDisplayFontsAndTheHook)
{
    ASSERT_EQ(theStatusBar.GetCount(), 3);
    EXPECT_EQ(theStatusBar.GetItemID(0), 0u);
    EXPECT_EQ(theStatusBar.GetItemID(1), (UINT)IDS_MAIN_NOTICE);
    EXPECT_EQ(theStatusBar.GetItemID(2), 0u);
    EXPECT_NE(theStatusBar.GetPaneStyle(0) & SBPS_STRETCH, 0u);
    CRect pane2;
    theStatusBar.GetItemRect(2, &pane2);
    EXPECT_GE(pane2.Width(), GetSystemMetrics(SM_CXSCREEN) / 4) << "the progress pane is a quarter screen wide";

    // The idle update gives the notice pane its text.
    theStatusBar.SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    CString notice;
    notice.LoadString(IDS_MAIN_NOTICE);
    EXPECT_FALSE(notice.IsEmpty());
    EXPECT_EQ(theStatusBar.GetPaneText(1), notice);

    const LONG heights[4] = {-16, -16, -15, -14};
    for (int i = 0; i < 4; ++i) {
        ASSERT_NE(theApp.m_pDisplayFont[i], nullptr) << i;
        LOGFONT lf = {};
        ASSERT_TRUE(theApp.m_pDisplayFont[i]->GetLogFont(&lf));
        EXPECT_EQ(lf.lfHeight, heights[i]) << i;
        EXPECT_EQ(lf.lfWeight, 700) << i;
        EXPECT_EQ(lf.lfCharSet, 1) << i;
        EXPECT_STREQ(lf.lfFaceName, "Arial") << i;
        EXPECT_EQ(theApp.m_lfDisplayFont[i].lfHeight, heights[i]) << i;
    }
    EXPECT_NE(KeyboardHookHandle, nullptr);
}

TEST_F(MainFrameTest, StatusProgressCoversPaneTwoWithSixteenBitRangeAndStep)
{
    frame->CreateStatusProgress(0, 100, 1);
    ASSERT_NE(frame->m_wndProgress.m_hWnd, nullptr);
    EXPECT_EQ(frame->m_wndProgress.GetParent(), &theStatusBar);
    EXPECT_EQ(frame->m_wndProgress.GetDlgCtrlID(), MAIN_STATUS_PROGRESS_ID);
    EXPECT_TRUE(frame->m_wndProgress.IsWindowVisible());
    CRect pane, control;
    theStatusBar.GetItemRect(2, &pane);
    frame->m_wndProgress.GetWindowRect(&control);
    theStatusBar.ScreenToClient(&control);
    EXPECT_EQ(control, pane);
    frame->m_wndProgress.StepIt();
    frame->m_wndProgress.StepIt();
    EXPECT_EQ(frame->m_wndProgress.GetPos(), 2);
    frame->m_wndProgress.DestroyWindow();

    // The bounds are taken as 16-bit values: 70000 wraps to 4464.
    frame->CreateStatusProgress(-5, 70000, 7);
    int lower = 0, upper = 0;
    frame->m_wndProgress.GetRange(lower, upper);
    EXPECT_EQ(lower, -5);
    EXPECT_EQ(upper, (int)(short)70000);
    frame->m_wndProgress.StepIt();
    EXPECT_EQ(frame->m_wndProgress.GetPos(), 7);
    frame->m_wndProgress.DestroyWindow();
}

TEST_F(MainFrameTest, StatusTextShowsAStringAndKeepsThePaneForAMissingOne)
{
    frame->SetStatusText(IDS_MAIN_NOTICE);
    CString notice;
    notice.LoadString(IDS_MAIN_NOTICE);
    EXPECT_EQ(theStatusBar.GetPaneText(0), notice);
    frame->SetStatusText(65001);
    EXPECT_EQ(theStatusBar.GetPaneText(0), notice);
}

// Which commands commit the active form first: the five exempt ones only when they come from a
// menu; an accelerator, a disabled command and a command without a handler commit.
TEST_F(MainFrameTest, TheCommitRuleExemptsOnlyMenuChoicesOfFiveCommands)
{
    CTestFormView* view = OpenForm("A");
    ASSERT_NE(view, nullptr);
    struct Case
    {
        UINT nID;
        WORD code;
        bool commits;
    };
    const Case cases[] = {
        {ID_EDIT_COPY, 0, false},      {ID_EDIT_CUT, 0, false},       {ID_EDIT_PASTE, 0, false},
        {ID_CLOSE_PROJECT, 0, false},  {ID_SAVE_PROJECT, 0, false},   {ID_EDIT_COPY, 1, true},
        {ID_EDIT_PASTE, 1, true},      {ID_SAVE_PROJECT, 1, true},    {ID_CLOSE_PROJECT, 1, true},
        {ID_TOOLS_DEBUG, 0, true}, // disabled without a model
        {ID_DATABASE_GENERATOR, 0, true}, // no handler at all
    };
    for (const Case& c : cases) {
        view->m_nSaves = 0;
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(c.nID, c.code), 0);
        EXPECT_EQ(view->m_nSaves, c.commits ? 1 : 0) << c.nID << " code " << c.code;
    }
}

TEST_F(MainFrameTest, ACommitCountsOnlyAStoreAndNeverLowersTheModelVersion)
{
    // No child: the commit does nothing and every command still runs.
    frame->CommitActiveView();
    EXPECT_EQ(theApp.m_nModelVersion, 0);

    CTestFormView* view = OpenForm("A");
    ASSERT_NE(view, nullptr);
    view->m_bStores = FALSE;
    int before = view->m_nVersion;
    frame->CommitActiveView();
    EXPECT_EQ(view->m_nSaves, 1);
    EXPECT_EQ(view->m_nVersion, before);
    EXPECT_EQ(theApp.m_nModelVersion, 0);

    view->m_bStores = TRUE;
    view->m_nVersion = 2;
    theApp.m_nModelVersion = 9; // another form has stored since
    frame->CommitActiveView();
    EXPECT_EQ(theApp.m_nModelVersion, 10);
    EXPECT_EQ(view->m_nVersion, 10);
}

TEST_F(MainFrameTest, TimerOneRaisesTheAutoSaveRequestEverySecondTickOnlyWithAModel)
{
    theApp.m_bAutoSaveRequest = 0;
    theApp.m_bAutoBackup = 0;
    for (int i = 0; i < 3; ++i)
        frame->SendMessage(WM_TIMER, MAIN_TIMER_AUTOSAVE);
    EXPECT_EQ(theApp.m_bAutoBackup, 1);
    EXPECT_EQ(frame->m_nAutoSaveTicks, 0);
    EXPECT_EQ(theApp.m_bAutoSaveRequest, 0) << "no model, no request";

    ModelFixture model;
    frame->SendMessage(WM_TIMER, MAIN_TIMER_AUTOSAVE);
    EXPECT_EQ(theApp.m_bAutoSaveRequest, 0);
    frame->SendMessage(WM_TIMER, MAIN_TIMER_AUTOSAVE);
    EXPECT_EQ(theApp.m_bAutoSaveRequest, 1);
    EXPECT_EQ(frame->m_nAutoSaveTicks, 0);
    theApp.m_bAutoSaveRequest = 0;
}

TEST_F(MainFrameTest, TimerThreeRepeatsTheReminderWhilePendingButNeverOpensTwo)
{
    MessageBoxScript boxes;
    frame->SendMessage(WM_TIMER, MAIN_TIMER_SAVE_REMINDER);
    EXPECT_TRUE(boxes.Boxes().empty()) << "nothing pending";

    SaveReminderPending = 1;
    // While the box is open its loop fires the timer again: no second box.
    int nested = 0;
    CMessageBoxService::Instance().SetPresenter([&](const MessageBoxRecord&) {
        if (nested++ == 0)
            frame->SendMessage(WM_TIMER, MAIN_TIMER_SAVE_REMINDER);
        return IDOK;
    });
    frame->SendMessage(WM_TIMER, MAIN_TIMER_SAVE_REMINDER);
    EXPECT_EQ(nested, 1);
    nested = 1;
    frame->SendMessage(WM_TIMER, MAIN_TIMER_SAVE_REMINDER);
    CMessageBoxService::Instance().SetPresenter(nullptr);
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{kReminder, kReminder}));
    EXPECT_EQ(SaveReminderPending, 1);
}

TEST_F(MainFrameTest, CloseAllClosesEveryChildArmsTheReminderAndOpeningTheDirectoryMenuClearsIt)
{
    OpenForm("A");
    OpenForm("B");
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    frame->SendMessage(WM_COMMAND, ID_CLOSE_ALL);
    EXPECT_EQ(frame->MDIGetActive(), nullptr);
    EXPECT_EQ(SaveReminderPending, 1);
    EXPECT_EQ(boxes.LastText(),
              CString(kReminder) + "Note, if you did not save designed file, your new designing result would be lost.");

    // Opening the Directory menu runs the update of Matter_Objects, which clears the reminder.
    CMenu* pBar = frame->GetMenu();
    CMenu* pDirectory = nullptr;
    for (int i = 0; i < (int)pBar->GetMenuItemCount(); ++i) {
        CString text;
        pBar->GetMenuString((UINT)i, text, MF_BYPOSITION);
        if (text == "Directory")
            pDirectory = pBar->GetSubMenu(i);
    }
    ASSERT_NE(pDirectory, nullptr);
    frame->SendMessage(WM_INITMENUPOPUP, (WPARAM)pDirectory->m_hMenu, 3);
    EXPECT_EQ(SaveReminderPending, 0);
    EXPECT_NE(pDirectory->GetMenuState(ID_DIRECTORY_MATTERS, MF_BYCOMMAND) & MF_GRAYED, 0u) << "no model";
}

// Close Project closes every window of the model before the model; a form that keeps its window
// keeps the model open under it, and nothing of the model is closed. (The menu offers the command
// only with a model open; the handler runs here without one.)
TEST_F(MainFrameTest, CloseProjectStopsAtAFormThatKeepsItsWindow)
{
    OpenForm("A");
    CTestFormView* pKeeper = OpenForm("B");
    ASSERT_NE(pKeeper, nullptr);
    pKeeper->m_bKeepsWindow = TRUE;
    theApp.m_nModelVersion = 5;
    MessageBoxScript boxes;
    boxes.Answer(IDNO); // close without writing the work back
    theApp.OnCloseProject();
    EXPECT_EQ(frame->GetActiveView(), pKeeper);
    EXPECT_EQ(theApp.m_nModelVersion, 5) << "the model was not closed";

    pKeeper->m_bKeepsWindow = FALSE;
    boxes.Answer(IDNO);
    theApp.OnCloseProject();
    EXPECT_EQ(frame->MDIGetActive(), nullptr);
    EXPECT_EQ(theApp.m_nModelVersion, 0);
}

TEST_F(MainFrameTest, ClosingClosesTheChildrenFirstAndRemovesTheHook)
{
    OpenForm("A");
    ASSERT_NE(KeyboardHookHandle, nullptr);
    frame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(IsWindow(hFrame));
    EXPECT_EQ(KeyboardHookHandle, nullptr);
}

TEST_F(MainFrameTest, TheEndOfTheSessionIsAgreedWithoutAModel)
{
    OpenForm("A");
    EXPECT_TRUE(UserEndSession());
    EXPECT_FALSE(IsWindow(hFrame)) << "the session ends with the frame";
}

TEST_F(MainFrameTest, AutoSaveSettingsChangeOnlyOnOkAndOnlyOutsideDesigning)
{
    theApp.m_nAutoBackupMinutes = 5;
    theApp.m_bAutoBackup = 1;
    DialogScript dialogs;
    dialogs.Add<CAutoSaveDlg>([](CAutoSaveDlg& dlg) {
        EXPECT_TRUE(dlg.GetDlgItem(IDC_AUTO_SAVE_MINUTES)->IsWindowVisible());
        UserType(IDC_AUTO_SAVE_MINUTES, "12");
        UserClick(IDOK);
    });
    EXPECT_TRUE(UserCommand(ID_SET_AUTO_SAVE));
    EXPECT_EQ(theApp.m_nAutoBackupMinutes, 12);

    // Cancel asks first; Yes cancels and nothing changes.
    MessageBoxScript boxes;
    boxes.Answer(IDYES);
    dialogs.Add<CAutoSaveDlg>([](CAutoSaveDlg&) {
        UserType(IDC_AUTO_SAVE_MINUTES, "30");
        UserClick(IDCANCEL);
    });
    EXPECT_TRUE(UserCommand(ID_SET_AUTO_SAVE));
    EXPECT_EQ(theApp.m_nAutoBackupMinutes, 12);
    EXPECT_EQ(boxes.LastText(), "Are You Sure To Cancel  ?");

    // Without automatic saving only OK and Cancel show.
    theApp.m_bAutoBackup = 0;
    dialogs.Add<CAutoSaveDlg>([](CAutoSaveDlg& dlg) {
        EXPECT_FALSE(dlg.GetDlgItem(IDC_AUTO_SAVE_EVERY)->IsWindowVisible());
        EXPECT_FALSE(dlg.GetDlgItem(IDC_AUTO_SAVE_MINUTES)->IsWindowVisible());
        EXPECT_FALSE(dlg.GetDlgItem(IDC_AUTO_SAVE_UNIT)->IsWindowVisible());
        UserClick(IDOK);
    });
    EXPECT_TRUE(UserCommand(ID_SET_AUTO_SAVE));

    theApp.m_nWorkingPhase = 2;
    EXPECT_FALSE(UserCommand(ID_SET_AUTO_SAVE)) << "disabled while Designing";
    theApp.m_bAutoBackup = 1;
    theApp.m_nAutoBackupMinutes = 5;
}

// Ctrl+C and Ctrl+V on the edit box of a form, and on a list box.
TEST_F(MainFrameTest, TheKeyboardHookCopiesFromAndMarksPastesIntoEditBoxesOnly)
{
    CTestFormView* view = OpenForm("A");
    ASSERT_NE(view, nullptr);
    auto* pEdit = static_cast<CEdit*>(view->GetDlgItem(IDC_AUTO_SAVE_MINUTES));
    ASSERT_NE(pEdit, nullptr);

    AfxSetClipboardText("kept");
    pEdit->SetWindowText("");
    pEdit->SetFocus();
    UserKey('C', MK_CONTROL);
    EXPECT_EQ(AfxGetClipboardText(), "kept") << "an empty edit copies nothing";

    pEdit->SetWindowText("42");
    pEdit->SetSel(0, -1);
    UserKey('C', MK_CONTROL);
    EXPECT_EQ(AfxGetClipboardText(), "42");

    AfxSetClipboardText("7");
    pEdit->SetSel(0, -1);
    pEdit->SetModify(FALSE);
    UserKey('V', MK_CONTROL);
    CString text;
    pEdit->GetWindowText(text);
    EXPECT_EQ(text, "7") << "pasted once";
    EXPECT_TRUE(pEdit->GetModify());

    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), view, 4001));
    list.AddString("line");
    list.SetCurSel(0);
    list.SetFocus();
    AfxSetClipboardText("kept");
    UserKey('C', MK_CONTROL);
    UserKey('V', MK_CONTROL);
    EXPECT_EQ(AfxGetClipboardText(), "kept");
    EXPECT_EQ(list.GetCount(), 1);
    list.DestroyWindow();
}

// Each kind of view stores through its own document and counts its own copy of the version; the
// Object directory's view is asked twice and counts once.
TEST_F(MainFrameTest, TheCommitGoesThroughEachViewKindAndCountsTheObjectDirectoryOnce)
{
    theApp.m_pObjectDiagram = new CObjectDirectoryDiagram;
    CDocument* pDoc = theApp.GetObjectTreeTemplate()->OpenDocumentFile(nullptr);
    ASSERT_NE(pDoc, nullptr);
    auto* pTreeDoc = dynamic_cast<CTreeDoc*>(pDoc);
    ASSERT_NE(pTreeDoc, nullptr);
    pTreeDoc->m_nDeletionKind = 1;
    pTreeDoc->m_pDiagram = theApp.m_pObjectDiagram;
    pTreeDoc->m_pContainer = theApp.m_pObjectDiagram->m_pContainer;
    auto* pTree = dynamic_cast<CTreeInheritTypeView*>(frame->GetActiveView());
    ASSERT_NE(pTree, nullptr);

    frame->CommitActiveView();
    EXPECT_EQ(theApp.m_nModelVersion, 0) << "nothing changed in the directory";
    pTreeDoc->m_bTreeModified = TRUE;
    frame->CommitActiveView();
    EXPECT_EQ(theApp.m_nModelVersion, 1);
    EXPECT_EQ(pTree->m_nModelVersion, 1);
    EXPECT_FALSE(pTreeDoc->m_bTreeModified);

    // The workflow and form designer documents store nothing yet: no counter moves.
    for (CMultiDocTemplate* pTemplate : {theApp.GetWorkflowTemplate(), theApp.GetFormDesignTemplate(0)}) {
        ASSERT_NE(pTemplate->OpenDocumentFile(nullptr), nullptr);
        frame->CommitActiveView();
        EXPECT_EQ(theApp.m_nModelVersion, 1);
    }
    frame->CloseAllChildren();
    EXPECT_EQ(frame->MDIGetActive(), nullptr);
    theApp.FreeDirectoryDiagrams();
}
