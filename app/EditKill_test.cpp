// Edits killed inside their writes: a child process of the test opens a model and makes one edit
// as a person does (a process or an actor added with the directory's Add and a click on its
// parent), and is
// killed (SIGKILL) at the row of the edit that ORVO_KILL_AT counts to; a second child starts
// cleanly, which keeps the killed run's work beside the model, and opens it with File > Open
// Project. Whatever the row, that work holds all of the edit or none of it.
//
// The children are this test program again, running the disabled test EditKillChild.Run with the
// role and the paths in their environment (see KillChildren_test.h).

#include "app/KillChildren_test.h"
#include "app/MainFrameTestSupport_test.h"
#include "app/StartupDialogs.h"

#include "diagram/GraphicsContainer.h"
#include "diagram/GraphicsTree.h"
#include "diagram/TreeView.h"
#include "dialogs/NameInputDlg.h"
#include "platform/gdi/DC.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/SqliteQuery.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <random>
#include <string>
#include <vector>

using namespace killchild;

namespace {

// What the kept work holds of each edit: the counts of its rows, joined by spaces.
struct Edit
{
    const char* role;
    const char* setup;   // the model the edit starts from
    const char* parent;  // the node clicked, by its element's name
    int directory;       // 2 processes, 3 actors
    const char* typed;   // the name of the new element
    const char* query;   // one row: the counts of what the edit makes
    const char* whole;   // the counts when the whole edit is kept
    const char* nothing; // the counts when nothing of it is kept
};

// A sub-process under a process whose Object has no folder: its row, its parent link, its class
// row, the new "subject_" folder and that folder's place in the Object. A sub-actor: its row and
// its parent link.
const Edit kEdits[] = {
    {"process",
     "INSERT INTO Matter (Name, FormShow_Name, Data_Type) VALUES ('Shop', 'Shop', 'Folder');"
     "INSERT INTO PROCESS (Name, ProcessShow_Name, Process_Category) VALUES ('Selling', 'Selling', 'Process');"
     "INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) SELECT p.Process_ID, m.Matter_ID FROM PROCESS p, Matter m "
     "WHERE p.Name = 'Selling' AND m.Name = 'Shop';"
     "INSERT INTO PROCESS (Name, ProcessShow_Name, Process_Category) VALUES ('Billing', 'Billing', 'Process');"
     "INSERT INTO PROCESS_SUBPROCESS (Process_ID, Sub_ID) SELECT p.Process_ID, c.Process_ID FROM PROCESS p, PROCESS c "
     "WHERE p.Name = 'Selling' AND c.Name = 'Billing';",
     "Selling", 2, "Refund",
     "SELECT (SELECT count(*) FROM PROCESS WHERE Name = 'Refund') || ' ' || "
     "(SELECT count(*) FROM PROCESS_SUBPROCESS s, PROCESS p, PROCESS c WHERE s.Process_ID = p.Process_ID AND "
     "p.Name = 'Selling' AND s.Sub_ID = c.Process_ID AND c.Name = 'Refund') || ' ' || "
     "(SELECT count(*) FROM PROCESS_MATTER l, PROCESS p, Matter m WHERE l.Process_ID = p.Process_ID AND "
     "p.Name = 'Refund' AND l.Matter_ID = m.Matter_ID AND m.Name = 'subject_Refund') || ' ' || "
     "(SELECT count(*) FROM Matter WHERE Name = 'subject_Refund') || ' ' || "
     "(SELECT count(*) FROM Matter_SubMatter s, Matter o, Matter f WHERE s.Matter_ID = o.Matter_ID AND "
     "o.Name = 'Shop' AND s.SubMatter_ID = f.Matter_ID AND f.Name = 'subject_Refund')",
     "1 1 1 1 1", "0 0 0 0 0"},
    {"actor", "INSERT INTO ACTOR (Name, ActorShow_Name) VALUES ('Clerk', 'Clerk');", "Clerk", 3, "Cashier",
     "SELECT (SELECT count(*) FROM ACTOR WHERE Name = 'Cashier') || ' ' || "
     "(SELECT count(*) FROM ACTOR_SUBACTOR s, ACTOR p, ACTOR c WHERE s.Actor_ID = p.Actor_ID AND p.Name = 'Clerk' "
     "AND s.SubActor_ID = c.Actor_ID AND c.Name = 'Cashier')",
     "1 1", "0 0"},
};

const Edit* EditOfRole(const std::string& role)
{
    for (const Edit& edit : kEdits)
        if (role == edit.role)
            return &edit;
    return nullptr;
}

// The id of the process or actor of that name; -1 when there is none.
long ElementId(int directory, const CString& name)
{
    long id = -1;
    if (directory == 2) {
        CProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Name = '" + name + "'";
        set.Open();
        id = set.IsEOF() ? -1 : set.m_Process_ID;
        set.Close();
    } else {
        CActorSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Name = '" + name + "'";
        set.Open();
        id = set.IsEOF() ? -1 : set.m_Actor_ID;
        set.Close();
    }
    return id;
}

} // namespace

// The child: "recover" is the clean start that opens the work the killed run kept with File >
// Open Project and says whether the database is whole; every other role is an edit of kEdits,
// made on the model after its setup, killed at the row ORVO_KILL_AT gives ("inside"), or left to
// end ("done" and the number of rows it wrote) when the count passes the edit.
class EditKillChild : public MainFrameTest
{
};

TEST_F(EditKillChild, DISABLED_Run)
{
    const char* role = std::getenv("ORVO_KILL_ROLE");
    const char* model = std::getenv("ORVO_KILL_MODEL");
    ASSERT_TRUE(role && model);
    // Every connection the program makes to a database counts the rows written into it (the ODBC
    // driver runs on the SQLite library this program links).
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(WatchRowWrites));
    StartAfterAKill();
    DialogScript dialogs;
    dialogs.Add<CWorkingPhaseDlg>([](CWorkingPhaseDlg&) { UserClick(IDC_WP_DESIGNING); });
    if (std::string(role) == "recover") {
        const std::vector<std::string> kept = KeptFiles(fs::path(model).parent_path().string());
        ASSERT_EQ(kept.size(), 1u);
        const CString chosen(kept[0]);
        dialogs.Add<CFileDialog>([chosen](CFileDialog&) {
            UserType(edt1, chosen);
            UserClick(IDOK);
        });
        theApp.OnOpenProject();
        ASSERT_TRUE(COrvoApp::IsModelOpen());
        Report("integrity " + theModelDatabase.m_pDatabase->CheckIntegrity().Str());
        // The directories' windows close before their diagrams go, as at the end of the program.
        frame->CloseAllChildren();
        EndTheProgram();
        return;
    }
    const Edit* edit = EditOfRole(role);
    const char* killAt = std::getenv("ORVO_KILL_AT");
    ASSERT_TRUE(edit && killAt);
    ASSERT_TRUE(theApp.OpenDocumentFile(model));
    for (std::string rest = edit->setup; !rest.empty();) {
        const size_t end = rest.find(';');
        ExecuteModelSql(CString(rest.substr(0, end).c_str()));
        rest.erase(0, end == std::string::npos ? rest.size() : end + 1);
    }
    // The directories are made again with the setup's rows: the windows of the first ones go first.
    frame->CloseAllChildren();
    ASSERT_TRUE(theApp.PrepareOpenedModel());
    theApp.m_nWorkingPhase = 2;

    if (edit->directory == 2)
        frame->OnProcessDirectory();
    else
        frame->OnActorDirectory();
    CMDIChildWnd* child = frame->MDIGetActive();
    auto* view = child ? dynamic_cast<CTreeView*>(child->GetActiveView()) : nullptr;
    ASSERT_NE(view, nullptr);
    auto* node = DYNAMIC_DOWNCAST(CGraphicsTreeNode,
                                  view->GetContainer()->FindNode(IntToText((int)ElementId(edit->directory, edit->parent))));
    ASSERT_NE(node, nullptr);
    CPoint at;
    {
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        view->OnDraw(&dc);
        at = node->m_rectNormal.CenterPoint();
        dc.LPtoDP(&at);
    }
    // The directory's Add with the new name, then a click on the parent, where the new node goes.
    const CString typed = edit->typed;
    dialogs.Add<CNameInputDlg>([typed](CNameInputDlg&) {
        UserType(IDC_NAME_EDIT, typed);
        UserClick(IDC_NAME_OK);
    });
    UserCommand(ID_TREE_ADD_NODE);
    g_rowWritesBeforeKill = std::atoi(killAt);
    Report("begun");
    UserMouse(view->m_hWnd, WM_LBUTTONDOWN, at, MK_LBUTTON);
    UserMouse(view->m_hWnd, WM_LBUTTONUP, at, 0);
    Report("done " + std::to_string(g_rowWritesCounted));
    for (;;)
        ::pause();
}

// Each edit is killed at its first row, at its last, at one between them and after it: the work
// kept holds the whole edit or nothing of it, never an element without its parent or its class.
TEST(EditKill, AnAddKilledAtAnyOfItsRowsKeepsAllOfItOrNone)
{
    TempFolder folder;
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    for (const Edit& edit : kEdits) {
        SCOPED_TRACE(edit.role);
        const std::string project = folder.Path().Str() + "/" + edit.role;
        const std::string model = project + "/shop.mdb";
        fs::create_directories(project);
        ASSERT_TRUE(CopyToModelFile(GetProgramDirectory() + "/res/empty.mdb", CString(model.c_str())));
        int rows = 0; // the rows the whole edit writes, counted by the first run
        std::vector<int> killsAt = {1000000};
        for (size_t run = 0; run < killsAt.size(); ++run) {
            const int killAt = killsAt[run];
            SCOPED_TRACE("row " + std::to_string(killAt));
            const std::string runFolder = project + "/run" + std::to_string(run);
            {
                Child editor(edit.role, runFolder, model, {"ORVO_KILL_AT=" + std::to_string(killAt)},
                             "EditKillChild.DISABLED_Run");
                ASSERT_TRUE(editor.Started());
                ASSERT_EQ(editor.NextLine(), "recovered 0") << editor.Log();
                ASSERT_EQ(editor.NextLine(), "begun") << editor.Log();
                const std::string said = editor.NextLine();
                if (run == 0) {
                    ASSERT_EQ(said.rfind("done ", 0), 0u) << said << editor.Log();
                    rows = std::atoi(said.c_str() + 5);
                    ASSERT_GT(rows, 1) << editor.Log();
                    killsAt = KillRows(rows, random);
                } else {
                    ASSERT_EQ(said, "inside") << editor.Log();
                }
                editor.Kill();
            }
            Child recoverer("recover", runFolder, model, {}, "EditKillChild.DISABLED_Run");
            ASSERT_TRUE(recoverer.Started());
            EXPECT_EQ(recoverer.NextLine(), "recovered 1") << recoverer.Log();
            EXPECT_EQ(recoverer.NextLine(), "integrity ok") << recoverer.Log();
            EXPECT_EQ(recoverer.NextLine(), "ended") << recoverer.Log();
            EXPECT_EQ(recoverer.Wait(), 0) << recoverer.Log();
            const std::vector<std::string> kept = KeptFiles(project);
            ASSERT_EQ(kept.size(), 1u);
            EXPECT_EQ(QueryWithSqlite(CString(kept[0].c_str()), edit.query),
                      std::vector<std::string>{run == 0 ? edit.whole : edit.nothing})
                << rows << " rows in the edit";
            for (const std::string& file : kept) {
                fs::remove(file);
                fs::remove(file + "_KeepLast1");
            }
        }
    }
}
