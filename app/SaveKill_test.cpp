// Saves killed at a random moment: a child process of the test opens a model, adds an object and
// saves, again and again, and is killed (SIGKILL) while one of its saves runs; a second child then
// starts cleanly, opens the model and ends. The model file must always be whole and hold the last
// save the first child finished or the one it was killed in, and nothing of the killed run
// (working copy, journal, lock file, temporary file) may stay after the clean start.
//
// The children are this test program again, running the disabled test SaveKillChild.Run with the
// role and the paths in their environment; each has its own temporary, configuration and data
// folders and data-source file below the test's folder.

#include "app/KillChildren_test.h"
#include "app/MainFrameTestSupport_test.h"
#include "app/StartupDialogs.h"
#include "app/WorkingCopy.h"

#include "common/FileUtilities.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "dialogs/FieldNameListDlg.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/TreeView.h"
#include "platform/core/Path.h"
#include "platform/gdi/DC.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"
#include "testing/SqliteQuery.h"
#include "testing/SavedValue.h"
#include "testing/SystemEnglishTest.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"
#include "testing/Unprivileged.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <pwd.h>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

using namespace killchild;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::vector<std::string> ObjectsOf(const std::string& model, const std::string& scratch, std::string& integrity)
{
    std::vector<std::string> objects;
    integrity.clear();
    fs::remove(scratch);
    if (!CopyFromModelFile(CString(model.c_str()), CString(scratch.c_str())))
        return objects;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(scratch.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        auto collect = [](void* target, int, char** values, char**) {
            static_cast<std::vector<std::string>*>(target)->push_back(values[0] ? values[0] : "");
            return 0;
        };
        std::vector<std::string> verdict;
        sqlite3_exec(db, "PRAGMA integrity_check", collect, &verdict, nullptr);
        for (const std::string& line : verdict)
            integrity += line;
        sqlite3_exec(db, "SELECT Name FROM Matter WHERE Name LIKE 'Killed run object %' ORDER BY Matter_ID", collect,
                     &objects, nullptr);
    }
    sqlite3_close(db);
    fs::remove(scratch);
    return objects;
}

std::vector<std::string> Leftovers(const std::string& folder)
{
    std::vector<std::string> found;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.find("(recovered ") != std::string::npos)
            continue; // the killed run's work, kept on purpose
        if (name.find(".orvo-new-") != std::string::npos || name.find("-journal") != std::string::npos ||
            name.find("-wal") != std::string::npos || name.rfind("http", 0) == 0)
            found.push_back(entry.path().string());
    }
    return found;
}

std::string ObjectName(int n)
{
    return "Killed run object " + std::to_string(n);
}

// The objects a killed edit added one by one before its large edit.
const int kCommittedObjects = 40;

// The members of the object, and the objects that belong to no other object but the root given.
void CountMembersAndLoose(long owner, long root, int& members, int& loose)
{
    std::vector<long> belonging;
    members = 0;
    CMatterSubMatterSet pairs(theModelDatabase.m_pDatabase);
    pairs.Open();
    for (; !pairs.IsEOF(); pairs.MoveNext()) {
        belonging.push_back(pairs.m_SubMatter_ID);
        members += pairs.m_Matter_ID == owner;
    }
    pairs.Close();
    loose = 0;
    CMatterSet objects(theModelDatabase.m_pDatabase);
    objects.Open();
    for (; !objects.IsEOF(); objects.MoveNext())
        loose += objects.m_Matter_ID != root &&
                 std::find(belonging.begin(), belonging.end(), objects.m_Matter_ID) == belonging.end();
    objects.Close();
}

} // namespace

// The children's side: "save" opens the model and saves an object after another until it is
// killed; "hold" opens the model, adds a row and says so, and saves once the file "<model>.go"
// appears; "edit" opens the model, adds objects one by one (each kept in the working copy at once)
// and then makes one large edit that it never ends; "start" is the clean start, which opens the
// model and ends as the program ends; "saveonce" opens the model, adds an object and saves once,
// with strace set to kill it at a system call of the save when ORVO_KILL_AT says so (see
// KillerAttached); "recover" is the clean start that then opens the work it
// kept with File > Open Project and reports what the model holds ("recoverfields": what it holds
// of the table whose field list was killed).
TEST(SaveKillChild, DISABLED_Run)
{
    const char* role = std::getenv("ORVO_KILL_ROLE");
    const char* model = std::getenv("ORVO_KILL_MODEL");
    ASSERT_TRUE(role && model);
    const std::string kind(role);
    BecomeTheUserAsked();
    MessageBoxScript boxes;
    StartAfterAKill();
    if (kind == "told" || kind == "opens") {
        // File > Open Project of the model, told that another program has it ("told <box>"), or
        // opened, with a row added and saved ("saved", or "not saved <box>").
        DialogScript trying;
        if (kind == "told") {
            trying.Add<CFileDialog>([](CFileDialog&) { UserClick(IDCANCEL); });
            boxes.Answer(IDOK);
            EXPECT_FALSE(theApp.OpenDocumentFile(model));
            Report("told " + (boxes.Texts().empty() ? std::string() : boxes.LastText().Str()));
        } else {
            trying.Add<CWorkingPhaseDlg>([](CWorkingPhaseDlg&) { UserClick(IDC_WP_DESIGNING); });
            ASSERT_TRUE(theApp.OpenDocumentFile(model));
            ExecuteModelSql("INSERT INTO Matter (Name, Data_Type) VALUES ('Row of the second user', 'Folder')");
            theApp.OnSaveProject();
            Report(boxes.Texts().empty() ? "saved" : "not saved " + boxes.LastText().Str());
            MessageBoxScript closing;
            closing.Answer(IDNO);
            theApp.OnCloseProject();
        }
        EndTheProgram();
        return;
    }
    DialogScript dialogs;
    dialogs.Add<CWorkingPhaseDlg>([](CWorkingPhaseDlg&) { UserClick(IDC_WP_DESIGNING); });
    if (kind == "recover" || kind == "recoverfields") {
        const std::vector<std::string> kept = KeptFiles(fs::path(model).parent_path().string());
        ASSERT_EQ(kept.size(), 1u);
        const CString chosen(kept[0]);
        dialogs.Add<CFileDialog>([chosen](CFileDialog&) {
            UserType(edt1, chosen);
            UserClick(IDOK);
        });
        theApp.OnOpenProject();
        ASSERT_TRUE(COrvoApp::IsModelOpen());
        if (kind == "recover") {
            CMatterSet objects(theModelDatabase.m_pDatabase);
            int committed = 0, uncommitted = 0;
            objects.Open();
            for (; !objects.IsEOF(); objects.MoveNext()) {
                committed += objects.m_Name.Find("Killed run object ") == 0;
                uncommitted += objects.m_Name.Find("Uncommitted ") == 0;
            }
            objects.Close();
            Report("objects " + std::to_string(committed) + " uncommitted " + std::to_string(uncommitted));
        } else {
            // The table's fields, and the objects that belong to nothing but the database.
            int fields = 0, loose = 0;
            CountMembersAndLoose(ObjectId("Parts"), ObjectId("Shop Database"), fields, loose);
            Report("fields " + std::to_string(fields) + " loose " + std::to_string(loose));
        }
        Report("integrity " + theModelDatabase.m_pDatabase->CheckIntegrity().Str());
    } else {
        ASSERT_TRUE(theApp.OpenDocumentFile(model));
    }
    if (kind == "save") {
        for (int n = 1; n <= 100; ++n) {
            ExecuteModelSql("INSERT INTO Matter (Name, Data_Type) VALUES ('" + CString(ObjectName(n).c_str()) +
                            "', 'Folder')");
            Report("saving " + std::to_string(n));
            theApp.OnSaveProject();
            Report("saved " + std::to_string(n));
        }
    }
    if (kind == "hold") {
        ExecuteModelSql("INSERT INTO Matter (Name, Data_Type) VALUES ('Row of the first program', 'Folder')");
        Report("opened");
        const std::string go = std::string(model) + ".go";
        for (int waited = 0; !fs::exists(go) && waited < 60000; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        theApp.OnSaveProject();
        Report("saved");
    }
    if (kind == "saveonce") {
        ExecuteModelSql("INSERT INTO Matter (Name, Data_Type) VALUES ('Saved Object', 'Folder')");
        if (const char* at = std::getenv("ORVO_KILL_AT")) {
            if (!KillerAttached(at)) {
                Report("untraced");
                return;
            }
        }
        Report("saving");
        theApp.OnSaveProject();
        Report("saved");
    }
    if (kind == "edit") {
        for (int n = 1; n <= kCommittedObjects; ++n)
            ExecuteModelSql("INSERT INTO Matter (Name, Data_Type) VALUES ('" + CString(ObjectName(n).c_str()) +
                            "', 'Folder')");
        // A large edit in one transaction: far more pages than a cache of a few pages holds, so
        // the database writes pages of it into the working copy before it ends, and only the
        // journal can undo them.
        theModelDatabase.m_pDatabase->ExecuteSQL("PRAGMA cache_size = 4");
        ASSERT_TRUE(theModelDatabase.m_pDatabase->BeginTrans());
        Report("begun");
        ExecuteModelSql("UPDATE Matter SET Description = hex(randomblob(200)) WHERE Name LIKE 'Killed run object %'");
        ExecuteModelSql("INSERT INTO Matter (Name, Data_Type, Description) WITH RECURSIVE n(i) AS (SELECT 1 "
                        "UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                        "SELECT 'Uncommitted ' || i, 'Folder', hex(randomblob(150)) FROM n");
        ExecuteModelSql("DELETE FROM Matter WHERE Name LIKE 'Killed run object 1_'");
        Report("inside");
        for (;;)
            ::pause();
    }
    EndTheProgram();
}

namespace {

// Object and member rows the program may insert before the child is killed; none left: no kill.
int g_objectInsertsBeforeKill = 0;

void CountObjectInsert(void*, int operation, const char*, const char* table, sqlite3_int64)
{
    if (operation != SQLITE_INSERT || g_objectInsertsBeforeKill <= 0 ||
        (sqlite3_stricmp(table, "Matter") != 0 && sqlite3_stricmp(table, "Matter_SubMatter") != 0))
        return;
    if (--g_objectInsertsBeforeKill > 0)
        return;
    // Inside the insert, the statement not yet ended: the kill falls in the middle of the edit.
    Report("inside");
    for (;;)
        ::pause();
}

int WatchObjectInserts(sqlite3* db, const char**, const sqlite3_api_routines*)
{
    sqlite3_update_hook(db, CountObjectInsert, nullptr);
    return SQLITE_OK;
}

const int kFieldNames = 20;

} // namespace

// The child that makes a table's field list in the Object directory as a person does: a Ctrl
// release on a table without fields, 20 names typed, OK, Yes. It is killed inside the list's
// writes: at the object or member row ORVO_KILL_AT gives, counted from the list's first, it says
// "inside" and waits for its kill; a count past the list lets it end the edit and say "done".
class SaveKillFieldsChild : public MainFrameTest
{
};

TEST_F(SaveKillFieldsChild, DISABLED_Run)
{
    const char* model = std::getenv("ORVO_KILL_MODEL");
    const char* killAt = std::getenv("ORVO_KILL_AT");
    ASSERT_TRUE(model && killAt);
    // Every connection the program makes to a database counts the object and member rows inserted
    // into it (the ODBC driver runs on the SQLite library this program links).
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(WatchObjectInserts));
    StartAfterAKill();
    DialogScript dialogs;
    dialogs.Add<CWorkingPhaseDlg>([](CWorkingPhaseDlg&) { UserClick(IDC_WP_DESIGNING); });
    ASSERT_TRUE(theApp.OpenDocumentFile(model));
    ExecuteModelSql("INSERT INTO Matter (Name, Data_Type) VALUES ('Shop Database', 'Database')");
    ExecuteModelSql("INSERT INTO Matter (Name, Data_Type) VALUES ('Parts', 'Database Table')");
    ExecuteModelSql("INSERT INTO Matter_SubMatter (Matter_ID, SubMatter_ID) SELECT d.Matter_ID, t.Matter_ID FROM "
                    "Matter d, Matter t WHERE d.Name = 'Shop Database' AND t.Name = 'Parts'");
    // The directories are made again with the table: the windows of the first ones go first.
    frame->CloseAllChildren();
    ASSERT_TRUE(theApp.PrepareOpenedModel());
    theApp.m_nWorkingPhase = 2;

    frame->OnObjectDirectory();
    CMDIChildWnd* child = frame->MDIGetActive();
    auto* view = child ? dynamic_cast<CTreeView*>(child->GetActiveView()) : nullptr;
    ASSERT_NE(view, nullptr);
    CGraphicsContainer* pObjects = view->GetContainer();
    const long table = ObjectId("Parts");
    const long database = ObjectId("Shop Database");
    auto node = [&](long id) { return DYNAMIC_DOWNCAST(CGraphicsTreeNode, pObjects->FindNode(IntToText((int)id))); };
    ASSERT_TRUE(node(database) && node(table));
    node(database)->m_bOpened = 1;
    CPoint at;
    {
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        view->OnDraw(&dc);
        at = node(table)->m_rectNormal.CenterPoint();
        dc.LPtoDP(&at);
    }
    dialogs.Add<CFieldNameListDlg>([&](CFieldNameListDlg&) {
        for (int n = 0; n < kFieldNames; ++n)
            UserType(IDC_FIELD_NAME_FIRST + n, "Part" + IntToText(n + 1));
        m_boxes.Answer(IDYES);
        UserClick(IDOK);
    });
    g_objectInsertsBeforeKill = std::atoi(killAt);
    Report("begun");
    UserMouse(view->m_hWnd, WM_LBUTTONDOWN, at, MK_LBUTTON);
    UserMouse(view->m_hWnd, WM_LBUTTONUP, at, MK_CONTROL);
    Report("done");
    for (;;)
        ::pause();
}

TEST(SaveKill, ASaveKilledAtAnyMomentLosesNothingSavedAndLeavesNothingAfterTheNextStart)
{
    TempFolder folder;
    const std::string project = folder.Path().Str() + "/project";
    const std::string model = project + "/shop.mdb";
    fs::create_directories(project);
    ASSERT_TRUE(CopyToModelFile(GetProgramDirectory() + "/res/empty.mdb", CString(model.c_str())));
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));

    // How long a save takes here, so that the kills fall within saves.
    double saveMs = 50;
    int saved = 0;           // objects in the model by the last save a child finished
    int temporariesLeft = 0; // kills that fell into a copy and left its temporary file
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const std::string runFolder = folder.Path().Str() + "/run" + std::to_string(run);
        int lastSaved = 0;
        {
            Child saver("save", runFolder, model);
            ASSERT_TRUE(saver.Started());
            // Objects are numbered from 1 in every run: a run adds them to the model anew.
            const int killAt = 1 + (int)(random() % 3);
            Clock::time_point began;
            for (;;) {
                std::string line = saver.NextLine();
                ASSERT_FALSE(line.empty()) << "the saving child ended before its kill:\n" << saver.Log();
                int n = std::atoi(line.c_str() + line.find(' ') + 1);
                if (line.rfind("saved ", 0) == 0) {
                    lastSaved = n;
                    saveMs = 0.8 * saveMs +
                             0.2 * std::chrono::duration<double, std::milli>(Clock::now() - began).count();
                    continue;
                }
                began = Clock::now();
                if (n == killAt) {
                    std::uniform_real_distribution<double> moment(0, 1.2 * saveMs);
                    std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(moment(random)));
                    saver.Kill();
                    break;
                }
            }
            for (std::string line; !(line = saver.NextLine(0)).empty();)
                if (line.rfind("saved ", 0) == 0)
                    lastSaved = std::atoi(line.c_str() + 6);
        }
        temporariesLeft += Leftovers(project).empty() ? 0 : 1;
        std::string integrity;
        std::vector<std::string> objects = ObjectsOf(model, runFolder + "/scratch.db", integrity);
        EXPECT_EQ(integrity, "ok");
        const int held = (int)objects.size() - saved;
        // The save that was killed may have finished its rename: then it counts too.
        EXPECT_TRUE(held == lastSaved || held == lastSaved + 1)
            << held << " objects of this run, last save " << lastSaved;
        saved = (int)objects.size();

        Child starter("start", runFolder, model);
        ASSERT_TRUE(starter.Started());
        const std::string said = starter.NextLine();
        EXPECT_EQ(starter.NextLine(), "ended") << starter.Log();
        EXPECT_EQ(starter.Wait(), 0) << starter.Log();
        EXPECT_EQ(Leftovers(runFolder + "/tmp"), std::vector<std::string>());
        EXPECT_EQ(Leftovers(project), std::vector<std::string>());
        // The killed run's work was kept beside the model when it held more than the model (the
        // start said so), and goes before the next run.
        int recovered = 0;
        for (const auto& entry : fs::directory_iterator(project))
            if (entry.path().filename().string().find("(recovered ") != std::string::npos &&
                entry.path().extension() == ".mdb") {
                ++recovered;
                fs::remove(entry.path());
                fs::remove(entry.path().string() + "-journal");
            }
        EXPECT_EQ("recovered " + std::to_string(recovered), said);
        std::vector<std::string> after = ObjectsOf(model, runFolder + "/scratch.db", integrity);
        EXPECT_EQ(integrity, "ok");
        EXPECT_EQ(after.size(), objects.size());
    }
    RecordProperty("KillsThatLeftATemporaryFile", temporariesLeft);
}

// A run killed inside a large edit, one transaction of far more pages than its cache holds: the
// working copy it leaves is whole only with its journal. The next start keeps it beside the model
// made whole on its own, and File > Open Project opens it with every object added before the edit
// and nothing of the edit. The kills fall at random moments of the edit and after it.
TEST(SaveKill, WorkKilledInsideALargeEditIsKeptWholeAndOpensWithFileOpenProject)
{
    TempFolder folder;
    const std::string project = folder.Path().Str() + "/project";
    const std::string model = project + "/shop;'s model.mdb";
    fs::create_directories(project);
    ASSERT_TRUE(CopyToModelFile(GetProgramDirectory() + "/res/empty.mdb", CString(model.c_str())));
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    double editMs = 200;
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        const std::string runFolder = folder.Path().Str() + "/run" + std::to_string(run);
        {
            Child editor("edit", runFolder, model);
            ASSERT_TRUE(editor.Started());
            ASSERT_EQ(editor.NextLine(), "recovered 0") << editor.Log();
            ASSERT_EQ(editor.NextLine(), "begun") << editor.Log();
            const Clock::time_point began = Clock::now();
            if (run == 0) {
                ASSERT_EQ(editor.NextLine(), "inside") << editor.Log();
                editMs = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
            } else {
                std::uniform_real_distribution<double> moment(0.3, 1.0);
                std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(moment(random) * editMs));
            }
            editor.Kill();
        }
        Child recoverer("recover", runFolder, model);
        ASSERT_TRUE(recoverer.Started());
        EXPECT_EQ(recoverer.NextLine(), "recovered 1") << recoverer.Log();
        EXPECT_EQ(recoverer.NextLine(), "objects " + std::to_string(kCommittedObjects) + " uncommitted 0")
            << recoverer.Log();
        EXPECT_EQ(recoverer.NextLine(), "integrity ok") << recoverer.Log();
        EXPECT_EQ(recoverer.NextLine(), "ended") << recoverer.Log();
        EXPECT_EQ(recoverer.Wait(), 0) << recoverer.Log();
        // The kept file stands alone, whole, with every committed object.
        const std::vector<std::string> kept = KeptFiles(project);
        ASSERT_EQ(kept.size(), 1u);
        for (const char* companion : {"-journal", "-wal", "-shm"})
            EXPECT_FALSE(fs::exists(kept[0] + companion)) << companion;
        std::string integrity;
        EXPECT_EQ(ObjectsOf(kept[0], runFolder + "/scratch.db", integrity).size(), (size_t)kCommittedObjects);
        EXPECT_EQ(integrity, "ok");
        EXPECT_EQ(Leftovers(runFolder + "/tmp"), std::vector<std::string>());
        fs::remove(kept[0]);
        fs::remove(kept[0] + "_KeepLast1");
    }
}

// A table's field list (20 names and the automatic key) killed at a random row of its writes (an
// object's row or the row that makes it the table's member) keeps none of its fields, and a list
// that ended keeps all of them; neither leaves an object that belongs to nothing. The next start
// keeps the work beside the model, and File > Open Project opens it whole.
TEST(SaveKill, AFieldListKilledInsideItsWritesKeepsAllOfItOrNone)
{
    TempFolder folder;
    const std::string project = folder.Path().Str() + "/project";
    const std::string model = project + "/parts.mdb";
    fs::create_directories(project);
    ASSERT_TRUE(CopyToModelFile(GetProgramDirectory() + "/res/empty.mdb", CString(model.c_str())));
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    const int fields = kFieldNames + 1;
    const int rows = 2 * fields;
    std::uniform_int_distribution<int> inside(1, rows);
    // A member's row always: a kill between an object's row and its member row is where an
    // edit of its own per field left an object in no table.
    const int killsAt[] = {2 * std::uniform_int_distribution<int>(1, fields)(random), inside(random), rows + 1000};
    for (int run = 0; run < 3; ++run) {
        const int killAt = killsAt[run];
        SCOPED_TRACE("run " + std::to_string(run) + ", row " + std::to_string(killAt));
        const std::string runFolder = folder.Path().Str() + "/run" + std::to_string(run);
        const bool killedInside = killAt <= rows;
        {
            Child editor("fields", runFolder, model, {"ORVO_KILL_AT=" + std::to_string(killAt)});
            ASSERT_TRUE(editor.Started());
            ASSERT_EQ(editor.NextLine(), "recovered 0") << editor.Log();
            ASSERT_EQ(editor.NextLine(), "begun") << editor.Log();
            ASSERT_EQ(editor.NextLine(), killedInside ? "inside" : "done") << editor.Log();
            editor.Kill();
        }
        Child recoverer("recoverfields", runFolder, model);
        ASSERT_TRUE(recoverer.Started());
        EXPECT_EQ(recoverer.NextLine(), "recovered 1") << recoverer.Log();
        EXPECT_EQ(recoverer.NextLine(), "fields " + std::to_string(killedInside ? 0 : fields) + " loose 0")
            << recoverer.Log();
        EXPECT_EQ(recoverer.NextLine(), "integrity ok") << recoverer.Log();
        EXPECT_EQ(recoverer.NextLine(), "ended") << recoverer.Log();
        EXPECT_EQ(recoverer.Wait(), 0) << recoverer.Log();
        for (const std::string& kept : KeptFiles(project)) {
            fs::remove(kept);
            fs::remove(kept + "_KeepLast1");
        }
    }
}

// A model file whole only with its journal, recorded as its pair (the work of a killed run kept
// with its journal, or a model whose journal the user said was its own), is saved, and the save
// is killed at each rename and at each deletion it makes, one kill a run. Whatever the moment, the
// model file is never left beside a journal that is not its own: it is the old file with its
// journal, the old file with the journal set aside beside it, or the new file alone; the saved
// file is whole with the saved object; and the journal's bytes are never lost.
TEST(SaveKill, ASaveKilledAtEachStepLeavesNoModelBesideAJournalNotItsOwn)
{
    TempFolder folder;
    const std::string pair = folder.Path().Str() + "/pair";
    fs::create_directories(pair);
    const CString plain = CString((pair + "/plain.mdb").c_str()), torn = CString((pair + "/shop.mdb").c_str());
    ASSERT_TRUE(CopyFromModelFile(GetProgramDirectory() + "/res/empty.mdb", plain));
    ASSERT_TRUE(LeaveModelCaughtInsideALargeEdit(plain, "Committed Object", torn,
                                                 "DELETE FROM Matter WHERE Name = 'Committed Object'"));
    const std::string modelBytes = ReadFileBytes(torn), journalBytes = ReadFileBytes(torn + "-journal");

    for (const std::string calls : {"rename,renameat,renameat2", "unlink,unlinkat"}) {
        int kills = 0;
        for (int n = 1;; ++n) {
            ASSERT_LT(n, 40) << "the save never ended without a kill";
            SCOPED_TRACE(calls + " " + std::to_string(n));
            const std::string run = folder.Path().Str() + "/" + calls.substr(0, 6) + std::to_string(n);
            const std::string project = run + "/project", model = project + "/shop.mdb";
            fs::create_directories(project);
            ASSERT_TRUE(WriteFileBytes(model.c_str(), modelBytes));
            ASSERT_TRUE(WriteFileBytes((model + "-journal").c_str(), journalBytes));
            ASSERT_TRUE(RecordDatabaseJournal(model.c_str()));

            Child saver("saveonce", run, model, {"ORVO_KILL_AT=" + calls + ":" + std::to_string(n)});
            ASSERT_TRUE(saver.Started());
            std::vector<std::string> said;
            for (std::string line; !(line = saver.NextLine()).empty();)
                said.push_back(line);
            if (std::find(said.begin(), said.end(), "untraced") != said.end())
                GTEST_SKIP() << "strace cannot trace the saving program here";
            ASSERT_NE(std::find(said.begin(), said.end(), "saving"), said.end()) << saver.Log();
            const bool ended = saver.Wait() == 0;
            kills += ended ? 0 : 1;

            const bool oldModel = ReadFileBytes(model.c_str()) == modelBytes;
            if (fs::exists(model + "-journal")) {
                EXPECT_TRUE(oldModel) << "the saved model lies beside the old journal";
                EXPECT_EQ(ReadFileBytes((model + "-journal").c_str()), journalBytes);
            } else {
                std::vector<std::string> aside;
                for (const auto& entry : fs::directory_iterator(project))
                    if (entry.path().filename().string().rfind("shop.mdb-journal (set aside ", 0) == 0)
                        aside.push_back(ReadFileBytes(entry.path().string().c_str()));
                EXPECT_EQ(aside, std::vector<std::string>{journalBytes}) << "the journal was lost";
            }
            if (!oldModel) {
                EXPECT_EQ(QueryWithSqlite(model.c_str(), "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
                EXPECT_EQ(QueryWithSqlite(model.c_str(), "SELECT Name FROM Matter ORDER BY rowid"),
                          (std::vector<std::string>{"Committed Object", "Saved Object"}));
            }
            if (ended) {
                EXPECT_FALSE(oldModel);
                EXPECT_EQ(said.back(), "ended") << saver.Log();
                break;
            }
        }
        EXPECT_GT(kills, 0) << calls;
    }
}

namespace {

// This test program as the second of two programs on one model; the first is a child.
class TwoProgramsTest : public EnglishTest
{
protected:
    void SetUp() override
    {
        EnglishTest::SetUp();
        theApp.RegisterModelDsn();
    }
    void TearDown() override
    {
        if (COrvoApp::IsModelOpen()) {
            MessageBoxScript boxes;
            boxes.Answer(IDNO);
            theApp.OnCloseProject();
        }
        CloseTheWorkingCopy();
        theApp.m_bSaveModel = 0;
        EnglishTest::TearDown();
    }
    // File > Open Project of the model: the cover page when it opens, else the file dialog that
    // comes again, cancelled.
    BOOL Open(const CString& model, bool bOpens)
    {
        DialogScript dialogs;
        if (bOpens)
            dialogs.Add<CWorkingPhaseDlg>([](CWorkingPhaseDlg&) { UserClick(IDC_WP_DESIGNING); });
        else
            dialogs.Add<CFileDialog>([](CFileDialog&) { UserClick(IDCANCEL); });
        return theApp.OpenDocumentFile(model);
    }
    // What opening a model sets in the program, given back to the tests after each one.
    SavedValue<CString> m_modelPath{theApp.m_strModelPath}, m_projectFolder{theApp.m_strProjectFolder};
    SavedValue<int> m_phase{theApp.m_nWorkingPhase};
};

std::vector<std::string> RowsOf(const std::string& model, const std::string& scratch)
{
    fs::remove(scratch);
    if (!CopyFromModelFile(CString(model.c_str()), CString(scratch.c_str())))
        return {};
    return QueryWithSqlite(CString(scratch.c_str()), "SELECT Name FROM Matter ORDER BY rowid");
}

} // namespace

// Two programs on one model: the second is told that the first has it open and opens nothing, so
// that no save of one writes over the other's work; once the first has saved and ended, the
// second opens the model with the first one's row and keeps its own as well. A program killed
// while it has the model open leaves it free for the next.
TEST_F(TwoProgramsTest, AModelIsOpenInOneProgramAtATime)
{
    TempFolder folder;
    const std::string project = folder.Path().Str() + "/project", model = project + "/shop.mdb";
    fs::create_directories(project);
    ASSERT_TRUE(CopyToModelFile(GetProgramDirectory() + "/res/empty.mdb", CString(model.c_str())));
    {
        Child first("hold", folder.Path().Str() + "/first", model);
        ASSERT_TRUE(first.Started());
        ASSERT_EQ(first.NextLine(), "recovered 0") << first.Log();
        ASSERT_EQ(first.NextLine(), "opened") << first.Log();

        // Every name of the model is the one model: its own, a symbolic link to it, a hard link
        // (whose lock file is not the holder's: the box names no holder then). The holder's line
        // is always whole.
        const std::string symbolic = folder.Path().Str() + "/symbolic.mdb", hard = folder.Path().Str() + "/hard.mdb";
        fs::create_symlink(model, symbolic);
        fs::create_hard_link(model, hard);
        const char kRest[] = "A model is worked on in one program at a time, so that no save writes over the work "
                             "of another: close it there first, then open it here.";
        for (const std::string& name : {model, symbolic, hard}) {
            SCOPED_TRACE(name);
            MessageBoxScript boxes;
            boxes.Answer(IDOK);
            EXPECT_FALSE(Open(name.c_str(), false));
            EXPECT_FALSE(COrvoApp::IsModelOpen());
            ASSERT_EQ(boxes.Texts().size(), 1u);
            const std::string told = boxes.LastText().Str();
            const std::string start = "The model '" + name + "' is open in another program";
            ASSERT_EQ(told.rfind(start, 0), 0u) << told;
            if (name == hard) {
                EXPECT_EQ(told, start + ". " + kRest);
            } else {
                const std::string holder = told.substr(start.size(), told.find(')') + 1 - start.size());
                EXPECT_TRUE(holder.find('@') != std::string::npos && holder.find(", process ") != std::string::npos)
                    << holder;
                EXPECT_EQ(told.substr(start.size() + holder.size()), std::string(". ") + kRest);
            }
        }
        // File > New Project onto the model writes nothing over it.
        {
            const std::string held = ReadFileBytes(model.c_str());
            DialogScript dialogs;
            dialogs.Add<CFileDialog>([&](CFileDialog&) {
                UserType(edt1, CString(model.c_str()));
                UserClick(IDOK);
            });
            MessageBoxScript boxes;
            boxes.Answer(IDOK);
            theApp.OnNewProject();
            ASSERT_EQ(boxes.Texts().size(), 1u);
            EXPECT_EQ(boxes.LastText().Find("The model '" + CString(model.c_str()) + "' is open in another program ("), 0)
                << boxes.LastText().Str();
            EXPECT_EQ(ReadFileBytes(model.c_str()), held);
            EXPECT_FALSE(COrvoApp::IsModelOpen());
        }

        ASSERT_TRUE(WriteFileBytes((model + ".go").c_str(), ""));
        EXPECT_EQ(first.NextLine(), "saved") << first.Log();
        EXPECT_EQ(first.NextLine(), "ended") << first.Log();
        EXPECT_EQ(first.Wait(), 0) << first.Log();
    }
    ASSERT_TRUE(Open(model.c_str(), true));
    ExecuteModelSql("INSERT INTO Matter (Name, Data_Type) VALUES ('Row of the second program', 'Folder')");
    theApp.OnSaveProject();
    EXPECT_EQ(RowsOf(model, folder.Path().Str() + "/scratch.db"),
              (std::vector<std::string>{"Row of the first program", "Row of the second program"}));
    MessageBoxScript closing;
    closing.Answer(IDNO);
    theApp.OnCloseProject();

    fs::remove(model + ".go");
    {
        Child killed("hold", folder.Path().Str() + "/killed", model);
        ASSERT_TRUE(killed.Started());
        ASSERT_EQ(killed.NextLine(), "recovered 0") << killed.Log();
        ASSERT_EQ(killed.NextLine(), "opened") << killed.Log();
        killed.Kill();
    }
    MessageBoxScript none;
    EXPECT_TRUE(Open(model.c_str(), true));
    EXPECT_TRUE(none.Boxes().empty());
}

// Two users of one group on a shared folder (setgid, the model writable by the group), each with
// umask 077: the second is told while the first has the model open, and once the first saved and
// ended, the second opens the model with the first one's row and saves its own beside it.
// Here the first user is root and the second "nobody", sharing nobody's group.
TEST_F(TwoProgramsTest, TheSecondUserOfASharedFolderIsToldAndNothingIsLost)
{
    const passwd* second = ::getpwnam("nobody");
    if (::geteuid() != 0 || !second)
        ORVO_CANNOT_RUN_HERE("two users can be made only by root, with a user \"nobody\"");
    // The folders lie in the system's temporary folder: the second user must reach them, and this
    // test's own temporary folder may lie below a folder only its owner may enter (a checkout made
    // in a private folder).
    char made[] = "/tmp/orvo-two-users-XXXXXX";
    ASSERT_NE(::mkdtemp(made), nullptr);
    const std::string top = made, shared = top + "/shared", model = shared + "/shop.mdb";
    struct Removed
    {
        std::string path;
        ~Removed()
        {
            std::error_code error;
            fs::remove_all(path, error);
        }
    } removed{top};
    // The second user runs this program where it lies, as users of an installed program do: a folder
    // above the program folder that others may not enter (a checkout made in a private folder) is
    // opened to them for the search alone while the test runs, and closed again after it.
    struct OpenedToOthers
    {
        std::vector<std::pair<std::string, mode_t>> changed;
        ~OpenedToOthers()
        {
            for (const auto& [path, mode] : changed)
                ::chmod(path.c_str(), mode);
        }
    } opened;
    for (fs::path p = NormalizePath(GetProgramDirectory()).GetString(); p.has_relative_path(); p = p.parent_path()) {
        struct stat status;
        if (::stat(p.c_str(), &status) == 0 && !(status.st_mode & S_IXOTH)) {
            opened.changed.emplace_back(p.string(), status.st_mode & 07777);
            ASSERT_EQ(::chmod(p.c_str(), (status.st_mode & 07777) | S_IXOTH), 0) << p;
        }
    }
    fs::create_directories(shared);
    ASSERT_EQ(::chmod(top.c_str(), 0755), 0);
    ASSERT_EQ(::chown(shared.c_str(), 0, second->pw_gid), 0);
    ASSERT_EQ(::chmod(shared.c_str(), 02770), 0);
    ASSERT_TRUE(CopyToModelFile(GetProgramDirectory() + "/res/empty.mdb", CString(model.c_str())));
    ASSERT_EQ(::chmod(model.c_str(), 0660), 0);
    // The second user's own folders.
    auto secondsFolder = [&](const std::string& run) {
        for (const char* sub : {"", "/tmp", "/config", "/data"}) {
            fs::create_directories(run + sub);
            EXPECT_EQ(::chown((run + sub).c_str(), second->pw_uid, second->pw_gid), 0);
        }
        return run;
    };
    const std::vector<std::string> asSecond = {"ORVO_KILL_UMASK=077", "ORVO_KILL_USER=nobody"};
    {
        Child first("hold", top + "/first", model, {"ORVO_KILL_UMASK=077"});
        ASSERT_TRUE(first.Started());
        ASSERT_EQ(first.NextLine(), "recovered 0") << first.Log();
        ASSERT_EQ(first.NextLine(), "opened") << first.Log();
        {
            Child trying("told", secondsFolder(top + "/told"), model, asSecond);
            ASSERT_TRUE(trying.Started());
            ASSERT_EQ(trying.NextLine(), "user nobody") << trying.Log();
            ASSERT_EQ(trying.NextLine(), "recovered 0") << trying.Log();
            const std::string told = trying.NextLine();
            EXPECT_EQ(told.rfind("told The model '" + model + "' is open in another program (root@", 0), 0u) << told;
            EXPECT_EQ(trying.NextLine(), "ended") << trying.Log();
        }
        ASSERT_TRUE(WriteFileBytes((model + ".go").c_str(), ""));
        EXPECT_EQ(first.NextLine(), "saved") << first.Log();
        EXPECT_EQ(first.NextLine(), "ended") << first.Log();
        EXPECT_EQ(first.Wait(), 0) << first.Log();
    }
    Child opening("opens", secondsFolder(top + "/opens"), model, asSecond);
    ASSERT_TRUE(opening.Started());
    ASSERT_EQ(opening.NextLine(), "user nobody") << opening.Log();
    ASSERT_EQ(opening.NextLine(), "recovered 0") << opening.Log();
    EXPECT_EQ(opening.NextLine(), "saved") << opening.Log();
    EXPECT_EQ(opening.NextLine(), "ended") << opening.Log();
    EXPECT_EQ(opening.Wait(), 0) << opening.Log();
    EXPECT_EQ(RowsOf(model, top + "/scratch.db"),
              (std::vector<std::string>{"Row of the first program", "Row of the second user"}));
}
