// Start-up and shutdown as the program runs them: the working copy and its data source, a start
// with a project name, the cover page, the project file commands and the end through the main
// window's close.

#include "app/MainFrame.h"
#include "common/RegistryValues.h"
#include "app/StartupDialogs.h"
#include "app/WorkingCopy.h"

#include "common/FileUtilities.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/OrvoApp.h"
#include "platform/core/Path.h"
#include "platform/db/DataSource.h"
#include "platform/sys/Profile.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WindowApi.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"
#include "testing/SqliteQuery.h"
#include "testing/SystemEnglishTest.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

CString Number(int n)
{
    CString text;
    text.Format("%d", n);
    return text;
}

CString RecycleFolder()
{
    return AfxGetTempFolder() + "/recyclebin";
}

// Another running instance: a child process that holds the lock of a working copy until it is
// told to go (its pipe closes).
class OtherInstance
{
public:
    explicit OtherInstance(const CString& path)
    {
        int ready[2];
        int go[2];
        if (::pipe(ready) != 0 || ::pipe(go) != 0)
            return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            ::close(go[1]);
            int fd = LockWorkingCopy(path);
            char c = fd >= 0 ? '1' : '0';
            (void)!::write(ready[1], &c, 1);
            (void)!::read(go[0], &c, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(go[0]);
        m_go = go[1];
        char c = 0;
        (void)!::read(ready[0], &c, 1);
        ::close(ready[0]);
        m_holds = c == '1';
    }
    ~OtherInstance()
    {
        if (m_go >= 0)
            ::close(m_go);
        if (m_pid > 0)
            ::waitpid(m_pid, nullptr, 0);
    }
    bool Holds() const { return m_holds; }

private:
    pid_t m_pid = -1;
    int m_go = -1;
    bool m_holds = false;
};

void Touch(const CString& path)
{
    FILE* file = AfxFopen(path, "wb");
    ASSERT_NE(file, nullptr) << path.GetString();
    std::fputs("x", file);
    std::fclose(file);
}

// Clears the recycle folder of what earlier cases and tests left there, every part of a working
// copy included (its model note, journal, write-ahead log): a note left over would make the next
// start keep that copy as a killed run's work. The folder itself stays.
void EmptyRecycleFolder()
{
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(RecycleFolder().GetString(), ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

class WorkingCopyTest : public EnglishTest
{
protected:
    void TearDown() override
    {
        UnlockWorkingCopy(theApp.m_nWorkingCopyLock, theApp.m_strWorkingCopyPath, TRUE);
        theApp.m_nWorkingCopyLock = -1;
        if (!theApp.m_strWorkingCopyPath.IsEmpty())
            AfxDeleteFile(theApp.m_strWorkingCopyPath);
        theApp.m_strWorkingCopyPath.Empty();
        EmptyRecycleFolder();
        EnglishTest::TearDown();
    }
};

} // namespace

// The number a start chooses from the copies that lie in the folder, stale or held by other
// running instances; stale copies of the numbers the rule names go, held ones stay.
TEST_F(WorkingCopyTest, ChoosesItsNumberFromTheCopiesLeftAndNeverTouchesAHeldOne)
{
    struct Case
    {
        const char* what;
        std::vector<int> stale;
        std::vector<int> held;
        int chosen;
        std::vector<int> deleted;
    };
    const Case cases[] = {
        {"nothing left", {}, {}, 2, {}},
        {"2-5 stale", {2, 3, 4, 5, 7, 8, 9, 10}, {}, 6, {7, 8, 9, 10}},
        {"2-10 stale", {2, 3, 4, 5, 6, 7, 8, 9, 10}, {}, 2, {3, 4, 5}},
        {"2-10 held", {}, {2, 3, 4, 5, 6, 7, 8, 9, 10}, 11, {}},
        {"2 held, 3 stale", {3}, {2}, 4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyRecycleFolder();
        ::mkdir(RecycleFolder(), 0700);
        for (int n : c.stale)
            Touch(RecycleFolder() + "/http" + Number(n));
        std::vector<std::unique_ptr<OtherInstance>> others;
        for (int n : c.held) {
            Touch(RecycleFolder() + "/http" + Number(n));
            others.push_back(std::make_unique<OtherInstance>(RecycleFolder() + "/http" + Number(n)));
            ASSERT_TRUE(others.back()->Holds());
        }
        theApp.CreateWorkingCopy();
        EXPECT_EQ(theApp.m_strWorkingCopyPath, RecycleFolder() + "/http" + Number(c.chosen));
        EXPECT_EQ(ModelDataSourceName, "Marlo Model  (" + Number(c.chosen) + ")");
        EXPECT_TRUE(AfxIsRegularFile(theApp.m_strWorkingCopyPath));
        for (int n : c.deleted)
            EXPECT_FALSE(AfxFileExists(RecycleFolder() + "/http" + Number(n))) << n;
        for (int n : c.held)
            EXPECT_TRUE(AfxFileExists(RecycleFolder() + "/http" + Number(n))) << n;
        // This instance now holds its copy.
        EXPECT_LT(LockWorkingCopy(theApp.m_strWorkingCopyPath), 0);
        UnlockWorkingCopy(theApp.m_nWorkingCopyLock, theApp.m_strWorkingCopyPath, TRUE);
        theApp.m_nWorkingCopyLock = -1;
        // The last one first: each child keeps the ends of the pipes made before it.
        while (!others.empty())
            others.pop_back();
    }
    EXPECT_EQ(theApp.m_strEmptyModelPath, GetProgramDirectory() + "\\res\\empty.mdb");
}

// What killed runs left in the recycle folder (a working copy with its journal, write-ahead log,
// shared index and lock file, or only some of them) goes with the next start, whatever number the
// start chooses; a copy that a running instance holds stays with all its parts.
TEST_F(WorkingCopyTest, AStartDeletesWhatKilledRunsLeftWithEverythingOfIt)
{
    const std::vector<CString> parts = {"", "-journal", "-wal", "-shm", ".lock"};
    struct Case
    {
        const char* what;
        std::vector<CString> stale;
        int chosen;
    };
    const Case cases[] = {
        {"a whole run and a lone journal", {"http2", "http7-journal"}, 4},
        {"a lone journal at the chosen number", {"http2-journal", "http2-wal"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EmptyRecycleFolder();
        ::mkdir(RecycleFolder(), 0700);
        for (const CString& name : c.stale)
            for (const CString& part : name.Find('-') < 0 ? parts : std::vector<CString>{""})
                Touch(RecycleFolder() + "/" + name + part);
        const CString held = RecycleFolder() + "/http3";
        Touch(held);
        Touch(held + "-journal");
        OtherInstance other(held);
        ASSERT_TRUE(other.Holds());
        theApp.CreateWorkingCopy();
        EXPECT_EQ(theApp.m_strWorkingCopyPath, RecycleFolder() + "/http" + Number(c.chosen));
        const CString ours = "http" + Number(c.chosen);
        for (const CString& name : {CString("http2"), CString("http7")}) {
            for (const CString& part : parts) {
                if (name + part != ours && name + part != ours + ".lock") {
                    EXPECT_FALSE(AfxFileExists(RecycleFolder() + "/" + name + part)) << (name + part).GetString();
                }
            }
        }
        for (const char* part : {"-journal", "-wal", "-shm"})
            EXPECT_FALSE(AfxFileExists(theApp.m_strWorkingCopyPath + part));
        EXPECT_TRUE(AfxFileExists(held));
        EXPECT_TRUE(AfxFileExists(held + "-journal"));
        UnlockWorkingCopy(theApp.m_nWorkingCopyLock, theApp.m_strWorkingCopyPath, TRUE);
        theApp.m_nWorkingCopyLock = -1;
        AfxDeleteFile(held + "-journal");
    }
}

// A killed run's working copy that holds a model's work (its note names the model) is kept beside
// that model before the start clears the number, and the start says where; one whose note is gone
// (its work was written back) goes without a word. The kept file opens on its own: a copy killed
// inside a large write is first rolled back with its journal and checked, so that it is kept
// whole and alone; one that cannot be made whole (here no database at all) is kept as the run
// left it, journal and all, and the box says so.
TEST_F(WorkingCopyTest, AKilledRunsWorkIsKeptBesideItsModelWholeAndTheStartSaysWhere)
{
    TempFolder models;
    const CString model = models.Path() + "/shop.qel";
    Touch(model);
    // The message goes to the error log as well: the log of the model last opened.
    SavedValue<CString> modelPath(theApp.m_strModelPath);
    theApp.m_strModelPath = model;
    EmptyRecycleFolder();
    ::mkdir(RecycleFolder(), 0700);
    // Number 2: a model with the run's work committed, caught inside a large write.
    const CString work = models.Path() + "/work.db";
    ASSERT_TRUE(CopyFromModelFile(GetProgramDirectory() + "/res/empty.mdb", work));
    ASSERT_EQ(QueryWithSqlite(work, "SELECT count(*) FROM Matter"), std::vector<std::string>{"0"});
    ASSERT_TRUE(LeaveModelCaughtInsideALargeEdit(work, "work of run 2", RecycleFolder() + "/http2"));
    // Number 7 (a number the start clears): no database, with a journal; 8: a copy without a note.
    for (int n : {2, 7, 8}) {
        const CString copy = RecycleFolder() + "/http" + Number(n);
        if (n != 2) {
            FILE* file = AfxFopen(copy, "wb");
            ASSERT_NE(file, nullptr);
            std::fputs(n == 8 ? "saved" : "work of run 7", file);
            std::fclose(file);
        }
        Touch(copy + ".lock");
        if (n != 8)
            NoteWorkingCopyModel(copy, model);
    }
    Touch(RecycleFolder() + "/http7-journal");
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    theApp.CreateWorkingCopy();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    const CString text = boxes.LastText();
    EXPECT_EQ(text.Find("Orvo ended last time without closing its model"), 0) << text.GetString();
    // Two files beside the model, named after it, holding the two runs' work; run 7's journal
    // went along with its copy, with the record that the two belong together, and run 2's was
    // rolled back.
    std::vector<std::string> copies, journals;
    for (const auto& entry : std::filesystem::directory_iterator(models.Path().GetString())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("shop (recovered ", 0) == 0 && name.find("-journal.owner") == std::string::npos)
            (name.size() > 8 && name.substr(name.size() - 8) == "-journal" ? journals : copies)
                .push_back(entry.path().string());
    }
    ASSERT_EQ(copies.size(), 2u);
    ASSERT_EQ(journals.size(), 1u);
    std::sort(copies.begin(), copies.end());
    CString whole, damaged;
    for (const std::string& path : copies) {
        EXPECT_GE(text.Find(CString(path.c_str())), 0) << path;
        (ReadFileBytes(path.c_str()) == "work of run 7" ? damaged : whole) = CString(path.c_str());
    }
    ASSERT_FALSE(whole.IsEmpty());
    ASSERT_FALSE(damaged.IsEmpty());
    EXPECT_EQ(CString(journals[0].c_str()), damaged + "-journal");
    EXPECT_TRUE(IsRecordedDatabaseJournal(damaged));
    EXPECT_FALSE(AfxFileExists(whole + "-journal.owner"));
    EXPECT_EQ(QueryWithSqlite(whole, "PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    EXPECT_EQ(QueryWithSqlite(whole, "SELECT Name FROM Matter"), std::vector<std::string>{"work of run 2"});
    // The box names the one that could not be made whole, after the list of all.
    const int notWhole = text.Find("These could not be made whole");
    EXPECT_GT(notWhole, 0) << text.GetString();
    EXPECT_GT(text.Find(damaged + ": ", notWhole), notWhole) << text.GetString();
    EXPECT_LT(text.Find(whole + ": "), 0) << text.GetString();
    // The stale copies are cleared as before, their notes with them; the start took number 3.
    for (int n : {2, 7, 8}) {
        EXPECT_FALSE(AfxFileExists(RecycleFolder() + "/http" + Number(n))) << n;
        EXPECT_FALSE(AfxFileExists(RecycleFolder() + "/http" + Number(n) + ".model")) << n;
    }
    EXPECT_EQ(theApp.m_strWorkingCopyPath, RecycleFolder() + "/http3");
    EXPECT_FALSE(AfxFileExists(theApp.m_strWorkingCopyPath + ".model"));
}

TEST_F(WorkingCopyTest, ARecycleFolderThatIsALinkIsNotUsed)
{
    TempFolder elsewhere;
    ::rmdir(RecycleFolder());
    EmptyRecycleFolder();
    ::rmdir(RecycleFolder());
    ASSERT_EQ(::symlink(elsewhere.Path(), RecycleFolder()), 0);
    CString saved = ProgramDirectory;
    theApp.CreateWorkingCopy();
    ::unlink(RecycleFolder());
    EXPECT_EQ(theApp.m_strWorkingCopyPath, GetProgramDirectory() + "\\~~Marlo Model0.mdb");
    EXPECT_EQ(ModelDataSourceName, "Marlo Model0");
    EXPECT_FALSE(AfxFileExists(elsewhere.Path() + "/http2"));
    ProgramDirectory = saved;
}

TEST(ProgramDirectory, CutsOneBuildFolder)
{
    EXPECT_EQ(CutBuildFolder("/opt/orvo/Release"), "/opt/orvo");
    EXPECT_EQ(CutBuildFolder("C:\\Orvo\\Release\\debug"), "C:\\Orvo\\Release");
    EXPECT_EQ(CutBuildFolder("/opt/orvo/bin"), "/opt/orvo/bin");
}

TEST_F(WorkingCopyTest, TheDataSourceIsRegisteredInOrderAndReachesTheWorkingCopy)
{
    MessageBoxScript boxes;
    ASSERT_EQ(theApp.CheckAccessDriver(), ERROR_SUCCESS);
    theApp.RegisterModelDsn();
    const CString key = "SOFTWARE\\ODBC\\odbc.ini\\" + ModelDataSourceName;
    EXPECT_EQ(ModelConnectString, "ODBC;DSN=" + ModelDataSourceName);
    EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, key, "DBQ"), NormalizePath(theApp.m_strWorkingCopyPath));
    EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, key, "UID"), "admin");
    EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, key, "Description"), "_ Marlo Language");
    EXPECT_EQ(AfxGetDataSourceValue(ModelDataSourceName, "DriverID"), "25");
    EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, key + "\\Engines\\Jet", "UserCommitSync"), "Yes");
    EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, "SOFTWARE\\ODBC\\odbc.ini\\ODBC Data Sources", ModelDataSourceName),
              "Microsoft Access Driver (*.mdb)");
    // The working copy opens through the driver manager once it holds a model.
    ASSERT_TRUE(CopyFromModelFile(GetProgramDirectory() + "/res/empty.mdb", theApp.m_strWorkingCopyPath));
    CDatabase db;
    EXPECT_TRUE(db.Open(nullptr, FALSE, FALSE, ModelConnectString, TRUE));
    db.Close();
    RemoveModelDataSource(ModelDataSourceName);
    EXPECT_FALSE(AfxIsDataSourceRegistered(ModelDataSourceName));
    EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, key + "\\Engines\\Jet", "UserCommitSync"), "");
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST(RegistryValues, ReadsTrimsAndDeletes)
{
    MessageBoxScript boxes;
    const CString key = "Software\\Orvo Test\\Values";
    SetRegString(HKEY_CURRENT_USER, key, "Padded", "text   ");
    SetRegString(HKEY_CURRENT_USER, key, "One", "x");
    SetRegDWord(HKEY_CURRENT_USER, key, "Number", 7);
    EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, key, "Padded"), "text");
    EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, key, "One"), "");
    EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, "Software\\Orvo Test\\Missing", "Padded"), "");
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(DeleteRegValue(HKEY_CURRENT_USER, key, "Padded"), ERROR_SUCCESS);
    EXPECT_EQ(DeleteRegValue(HKEY_CURRENT_USER, key, "Padded"), ERROR_FILE_NOT_FOUND);
    boxes.Answer(IDOK);
    EXPECT_EQ(GetRegString(HKEY_CURRENT_USER, key, "Padded"), "");
    EXPECT_EQ(boxes.LastText(), "GetRegString::RegQueryValueEX failed!");
}

// The whole run, as main runs it: a start with a project name, the cover page, Save, Close
// Project, Open Project again and the end through the main window's close.
TEST(StartupRun, StartWorkSaveCloseReopenAndEnd)
{
    // The run opens and closes the project as the program does: the interface language, the model's
    // path, the project's folder and the working phase are given back to the tests after it.
    SavedValue<int> language(NativeLanguageMode), phase(theApp.m_nWorkingPhase);
    SavedValue<CString> openedModel(theApp.m_strModelPath), projectFolder(theApp.m_strProjectFolder);
    NativeLanguageMode = 0;
    EmptyRecycleFolder();
    CString modelPath = "C:\\ORVO\\odbcshop.qel";
    for (const char* file : {"", "_KeepLast1", "_KeepLast2"})
        AfxDeleteFile(modelPath + file);
    theApp.m_strCmdLine = "shop";

    DialogScript dialogs;
    MessageBoxScript boxes;
    auto chooseDesigning = [](CWorkingPhaseDlg& dlg) {
        EXPECT_TRUE(dlg.GetDlgItem(IDC_WP_DESIGNING)->IsWindowEnabled());
        EXPECT_TRUE(dlg.GetDlgItem(IDC_WP_MANAGING)->IsWindowEnabled());
        EXPECT_TRUE(dlg.GetDlgItem(IDC_WP_EXIT)->IsWindowEnabled());
        UserClick(IDC_WP_DESIGNING);
    };
    auto chooseModel = [&](CFileDialog&) {
        UserType(edt1, NormalizePath(modelPath));
        UserClick(IDOK);
    };
    // The model named on the command line is the project: the cover page comes once, and no
    // other project is asked for.
    dialogs.Add<CWorkingPhaseDlg>(chooseDesigning);
    ASSERT_TRUE(theApp.InitInstance());
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{});
    EXPECT_EQ(theApp.m_nWorkingPhase, 2);
    EXPECT_TRUE(COrvoApp::IsModelOpen());
    EXPECT_TRUE(AfxIsRegularFile(modelPath));
    CString workingCopy = theApp.m_strWorkingCopyPath;
    CString dataSource = ModelDataSourceName;
    EXPECT_TRUE(AfxIsDataSourceRegistered(dataSource));
    EXPECT_TRUE(AfxFileExists(workingCopy));
    EXPECT_TRUE(AfxFileExists(workingCopy + ".lock"));
    // The three directories are open, the object directory last and active: the caption names
    // it after the frame's title.
    CString caption;
    theApp.m_pMainFrame->GetWindowText(caption);
    EXPECT_EQ(caption, "Tavi Language -  Data_Object Directory        Show [ Database Key Words ] In Some "
                       "Pink Node");
    int children = 0;
    for (CWnd* pChild = theApp.m_pMainFrame->MDIGetActive()->GetWindow(GW_HWNDFIRST); pChild;
         pChild = pChild->GetWindow(GW_HWNDNEXT))
        ++children;
    EXPECT_EQ(children, 3);

    // The one open kept the new model as its backup; the save finds the model as it is there and
    // keeps it.
    const std::string first = ReadFileBytes(NormalizePath(modelPath + "_KeepLast1"));
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, ReadFileBytes(NormalizePath(modelPath)));
    EXPECT_FALSE(AfxFileExists(modelPath + "_KeepLast2"));
    theApp.OnSaveProject();
    EXPECT_EQ(ReadFileBytes(NormalizePath(modelPath + "_KeepLast1")), first);
    EXPECT_EQ(theStatusBar.GetPaneText(0), "Process saved");
    EXPECT_TRUE(COrvoApp::IsModelOpen());

    boxes.Answer(IDYES);
    theApp.OnCloseProject();
    EXPECT_FALSE(COrvoApp::IsModelOpen());
    EXPECT_EQ(theApp.m_nModelVersion, 0);

    dialogs.Add<CFileDialog>(chooseModel);
    dialogs.Add<CWorkingPhaseDlg>(chooseDesigning);
    theApp.OnOpenProject();
    EXPECT_TRUE(COrvoApp::IsModelOpen());

    boxes.Answer(IDYES); // the replace question
    theApp.m_pMainFrame->SendMessage(WM_CLOSE);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    theApp.ExitInstance();

    EXPECT_FALSE(AfxFileExists(workingCopy));
    EXPECT_FALSE(AfxFileExists(workingCopy + ".lock"));
    EXPECT_FALSE(AfxIsDataSourceRegistered(dataSource));
    EXPECT_EQ(GetPrivateProfileInt("Marlo Language Editor", "AutoBackupMinutes", -1, AfxGetAppName()), 5u);
    // The model file holds the empty model's project row.
    TempFolder folder;
    CString plain = folder.Path() + "/plain.db";
    ASSERT_TRUE(CopyFromModelFile(modelPath, plain));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(plain, &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM PROJECT_INFO", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_GE(sqlite3_column_int(stmt, 0), 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    theApp.m_strCmdLine.Empty();
    AfxResetMessageQueue();
    // The backups the run kept stand beside the model file that the other tests open, whose
    // messages would name them: they go with the run.
    for (const char* file : {"_KeepLast1", "_KeepLast2"})
        AfxDeleteFile(modelPath + file);
}
