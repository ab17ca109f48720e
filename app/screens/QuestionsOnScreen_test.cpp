// What the user meets on screen (offscreen) when adding the first process, leaving the program and
// choosing a phase again: Add in an empty Process directory gives one hint in the interface
// language and the first click places the process; File > Exit asks before any window closes and
// Cancel leaves every window open; a phase chosen again from the cover page brings the open
// directories forward instead of opening them twice; a project name typed on the cover page is
// kept, as Project Information keeps it, where the phase chosen may rename the project. Built into
// the front end's test program; the pictures go to build/screenshots/.

#include "app/screens/ScreenTestSupport_test.h"
#include "app/StartupDialogs.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "diagram/TreeDoc.h"
#include "diagram/TreeView.h"
#include "dialogs/NameInputDlg.h"
#include "dialogs/SelectOneDlg.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WindowRecord.h"
#include "platform/ui/WindowTable.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/SavedValue.h"
#include "testing/SqliteQuery.h"
#include "testing/SystemDirectoryFixture.h"
#include "testing/SystemModelRows.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class QuestionsOnScreenTest : public ModelScreenTest<DirectoryModelFixture>
{
protected:
    void SetUp() override
    {
        ModelScreenTest::SetUp();
        theApp.m_nWorkingPhase = 2;
        NativeLanguageMode = 0;
        frame->MoveWindow(0, 0, 1024, 700);
        Settle();
    }
    void Save(HWND hWnd, const char* file)
    {
        Settle();
        QWidget* peer = frontEnd->PeerWidget(hWnd);
        ASSERT_NE(peer, nullptr);
        QDir().mkpath(ORVO_SCREENSHOT_DIR);
        EXPECT_TRUE(peer->grab().toImage().save(QString("%1/%2").arg(ORVO_SCREENSHOT_DIR, file)));
    }
    // The document windows, by their captions.
    std::vector<CString> Windows() const
    {
        std::vector<CString> captions;
        if (const WindowRecord* client = AfxFindWindow(frame->m_hWndMDIClient))
            for (HWND hChild : client->children)
                captions.push_back(AfxGetWindowText(hChild));
        return captions;
    }
    // The entries of the Window menu that name document windows, as the menu bar shows it.
    int WindowMenuEntries()
    {
        auto* bar = frontEnd->PeerWidget(frame->m_hWnd)->findChild<QMenuBar*>();
        if (!bar)
            return -1;
        for (QAction* action : bar->actions())
            if (action->menu() && action->text().remove('&') == "Window") {
                emit action->menu()->aboutToShow();
                int listed = 0;
                for (QAction* entry : action->menu()->actions())
                    listed += entry->text().startsWith('&') ? 1 : 0;
                return listed;
            }
        return -1;
    }
    std::string StoredProjectName()
    {
        const auto rows = QueryWithSqlite(model->ModelPath(), "SELECT Project_Name FROM PROJECT_INFO");
        return rows.empty() ? std::string() : rows[0];
    }

    SavedValue<int> phase{theApp.m_nWorkingPhase};
    SavedValue<int> language{NativeLanguageMode};
};

} // namespace

// The first process of an empty Process directory, asked for by the Add command: one hint, in the
// interface language, and the click it asks for places the process.
TEST_F(QuestionsOnScreenTest, TheFirstProcessTakesOneHintAndTheFirstClick)
{
    struct Case
    {
        int native;
        const char* name;
        const char* hintStart;
        const char* picture;
    };
    const Case cases[] = {{0, "Take_Order", "Please move you mouse cursor into the process directory",
                           "first-process-placed.png"},
                          {1, "Ship_Goods", "请移动你的滑鼠光标，进入进程目录", "first-process-placed-zh.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NativeLanguageMode = c.native;
        frame->CloseAllChildren();
        ExecuteModelSql("DELETE FROM PROCESS");
        model->OpenDirectories();
        frame->OnProcessDirectory();
        Settle();
        auto* pView = dynamic_cast<CTreeView*>(frame->GetActiveView());
        ASSERT_NE(pView, nullptr);
        QWidget* peer = frontEnd->PeerWidget(pView->m_hWnd);
        ASSERT_NE(peer, nullptr);
        const size_t shown = m_boxes.Texts().size();
        m_boxes.Answer(IDOK);
        DialogScript dialogs;
        dialogs.Add<CNameInputDlg>([&](CNameInputDlg&) {
            UserType(IDC_NAME_EDIT, c.name);
            UserClick(IDC_NAME_OK);
        });
        // The processes made before this one have made a class object each: the new process is
        // given one of its own.
        if (shown > 0)
            dialogs.Add<CSelectOneDlg>([](CSelectOneDlg&) { UserClick(IDC_SELECT_ONE_ACCEPT); });
        UserCommand(ID_TREE_ADD_NODE);
        Settle();
        ASSERT_EQ(m_boxes.Texts().size(), shown + 1);
        EXPECT_EQ(m_boxes.LastText().Find(c.hintStart), 0) << m_boxes.LastText().GetString();
        PressAndRelease(peer, QPoint(120, 80));
        Settle();
        EXPECT_EQ(m_boxes.Texts().size(), shown + 1) << m_boxes.LastText().GetString();
        EXPECT_EQ(QueryWithSqlite(model->ModelPath(), "SELECT Name FROM PROCESS"), std::vector<std::string>{c.name});
        Save(frame->m_hWnd, c.picture);
    }
}

// File > Exit asks while every window still stands; Cancel leaves the model and its windows open.
TEST_F(QuestionsOnScreenTest, ExitAsksBeforeAnyWindowClosesAndCancelChangesNothing)
{
    model->OpenDirectories();
    frame->OpenDirectoryWindows();
    Settle();
    const std::vector<CString> before = Windows();
    ASSERT_EQ(before.size(), 3u);
    m_boxes.Answer(IDCANCEL);
    UserCommand(ID_APP_EXIT);
    ASSERT_EQ(m_boxes.Texts().size(), 1u);
    EXPECT_EQ(m_boxes.Texts()[0].Find("save the current new model"), 0);
    EXPECT_TRUE(IsWindow(hFrame));
    EXPECT_EQ(Windows(), before);
    EXPECT_TRUE(COrvoApp::IsModelOpen());
    Save(frame->m_hWnd, "exit-cancelled.png");
}

// A phase chosen again from View > Project Cover Page brings the open directories forward: each
// stands once, and the Window menu lists each once.
TEST_F(QuestionsOnScreenTest, APhaseChosenAgainBringsTheOpenDirectoriesForward)
{
    model->AddShopDirectoryModel();
    model->OpenDirectories();
    frame->OpenDirectoryWindows();
    Settle();
    ASSERT_EQ(Windows().size(), 3u);
    for (int button : {IDC_WP_DESIGNING, IDC_WP_VALIDATING}) {
        DialogScript dialogs;
        dialogs.Add<CWorkingPhaseDlg>([&](CWorkingPhaseDlg&) { UserClick(button); });
        UserCommand(ID_PROJECT_COVER_PAGE);
        Settle();
        EXPECT_EQ(Windows().size(), 3u);
        EXPECT_EQ(WindowMenuEntries(), 3);
        // The objects come forward last, as when they were opened.
        auto* pView = dynamic_cast<CTreeView*>(frame->GetActiveView());
        ASSERT_NE(pView, nullptr);
        EXPECT_EQ(static_cast<CTreeDoc*>(pView->GetDocument())->m_nDeletionKind, 1);
    }
    EXPECT_EQ(theApp.m_nWorkingPhase, 8);
    Save(frame->m_hWnd, "cover-page-again.png");
}

// A name typed into the cover page's Project Name box is kept when Designing is chosen; a phase
// that may not rename the project says so and shows the stored name again.
TEST_F(QuestionsOnScreenTest, ANameTypedOnTheCoverPageIsKeptWhereThePhaseMayRenameTheProject)
{
    // The project's information is the program's own: later tests find it as it was.
    SavedValue<CString> name{theModelDatabase.m_projectInfo.m_strProjectName};
    SavedValue<CString> designer{theModelDatabase.m_projectInfo.m_strChiefDesigner};
    ASSERT_TRUE(theModelDatabase.m_projectInfo.Load());
    const std::string storedBefore = StoredProjectName();
    DialogScript dialogs;
    dialogs.Add<CWorkingPhaseDlg>([&](CWorkingPhaseDlg& dlg) {
        Settle();
        UserType(IDC_WP_PROJECT_NAME, "ShopDemo");
        m_boxes.Answer(IDOK);
        UserClick(IDC_WP_VALIDATING);
        ASSERT_TRUE(dlg.ContinueModal());
        EXPECT_EQ(m_boxes.LastText(), "Warning ! It can be done only in 'Model Design' phase, and mostly by designer. ");
        CString shown;
        dlg.GetDlgItemText(IDC_WP_PROJECT_NAME, shown);
        EXPECT_NE(shown, "ShopDemo");
        EXPECT_EQ(StoredProjectName(), storedBefore);
        UserType(IDC_WP_PROJECT_NAME, "ShopDemo");
        Save(dlg.m_hWnd, "cover-page-name-typed.png");
        UserClick(IDC_WP_DESIGNING);
    });
    EXPECT_TRUE(theApp.ShowCoverPage());
    EXPECT_EQ(theApp.m_nWorkingPhase, 2);
    EXPECT_EQ(theModelDatabase.m_projectInfo.m_strProjectName, "ShopDemo");
    EXPECT_EQ(StoredProjectName(), "ShopDemo");
}
