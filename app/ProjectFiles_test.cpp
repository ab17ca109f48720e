// The project file commands on a working copy of their own: the open checks, the save and its
// backups, failed copies that keep the work, the replace question and Close Project.

#include "app/MainFrame.h"
#include "app/ModelLock.h"
#include "app/StartupDialogs.h"
#include "app/WorkingCopy.h"

#include "common/FileUtilities.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/OrvoApp.h"
#include "platform/core/Path.h"
#include "platform/db/DBException.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/Hook.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/FileSizeLimit.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"
#include "testing/SqliteQuery.h"
#include "testing/SystemModelRows.h"
#include "testing/SystemEnglishTest.h"
#include "testing/TempFolder.h"
#include "testing/Unprivileged.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const char kReplaceQuestionStart[] = "save the current new model，and close Marlo Language System. Are you sure? \n\n";

class ProjectFilesTest : public EnglishTest
{
protected:
    void SetUp() override
    {
        EnglishTest::SetUp();
        theApp.RegisterModelDsn();
        m_strModel = m_folder.Path() + "/shop.mdb";
        ASSERT_TRUE(CopyToModelFile(GetProgramDirectory() + "/res/empty.mdb", m_strModel));
    }
    void TearDown() override
    {
        theModelDatabase.Close();
        theApp.FreeDirectoryDiagrams();
        AfxDeleteFile(theApp.m_strWorkingCopyPath);
        // Its note of the model goes too, as when the program closes the model: left behind, it
        // would make the next start keep the copy as a killed run's work.
        ForgetWorkingCopyModel(theApp.m_strWorkingCopyPath);
        RemoveModelDataSource(ModelDataSourceName);
        UnlockWorkingCopy(theApp.m_nWorkingCopyLock, theApp.m_strWorkingCopyPath, TRUE);
        theApp.m_nWorkingCopyLock = -1;
        theApp.m_bSaveModel = 0;
        theApp.m_bAutoSaveRequest = 0;
        theApp.m_bKeepWorkingCopy = 0;
        EnglishTest::TearDown();
    }
    static void ChooseDesigning(DialogScript& dialogs)
    {
        dialogs.Add<CWorkingPhaseDlg>([](CWorkingPhaseDlg&) { UserClick(IDC_WP_DESIGNING); });
    }
    void OpenModel(const CString& path)
    {
        DialogScript dialogs;
        ChooseDesigning(dialogs);
        ASSERT_TRUE(theApp.OpenDocumentFile(path));
        ASSERT_TRUE(COrvoApp::IsModelOpen());
    }

    // What opening a model sets in the program, given back to the tests after each one.
    SavedValue<CString> m_modelPath{theApp.m_strModelPath}, m_projectFolder{theApp.m_strProjectFolder};
    SavedValue<int> m_phase{theApp.m_nWorkingPhase};
    TempFolder m_folder;
    CString m_strModel;
};

} // namespace

// What the Open dialog accepts: refused choices say why (or nothing for a name without a point)
// and the dialog comes again; a file that is no model is reported and the dialog comes again.
TEST_F(ProjectFilesTest, OpenChecksTheChosenFileAndAsksAgain)
{
    FILE* text = AfxFopen(m_folder.Path() + "/notes.txt", "wb");
    std::fputs("notes", text);
    std::fclose(text);
    ASSERT_TRUE(AfxCopyFile(m_folder.Path() + "/notes.txt", m_folder.Path() + "/plain.mdb", FALSE));
    ASSERT_TRUE(AfxCopyFile(m_strModel, m_folder.Path() + "/UPPER.MDB", FALSE));
    struct Case
    {
        CString typed;
        CString message;
    };
    const Case cases[] = {
        {m_folder.Path() + "/missing/shop.mdb", "The directory: " + m_folder.Path() + "/missing name cannot be recognized!\n"},
        {m_folder.Path() + "/gone.mdb", "The file: " + m_folder.Path() + "/gone.mdb name cannot be recognized!\n"},
        {m_folder.Path() + "/notes.txt",
         "The file Your selected is not a designing model 'XXX.mdb' nor 'XXX.model!\nYou need select a model again."},
        {m_folder.Path() + "/plain.mdb",
         "Error opening an incorrect software process model.\n\nNo whole backup of this model was found beside it."},
    };
    DialogScript dialogs;
    MessageBoxScript boxes;
    for (const Case& c : cases) {
        CString typed = c.typed;
        dialogs.Add<CFileDialog>([typed](CFileDialog&) {
            UserType(edt1, typed);
            UserClick(IDOK);
        });
        if (!c.message.IsEmpty())
            boxes.Answer(IDOK);
    }
    dialogs.Add<CFileDialog>([this](CFileDialog&) {
        UserType(edt1, m_folder.Path() + "/UPPER.MDB");
        UserClick(IDOK);
    });
    ChooseDesigning(dialogs);
    EXPECT_TRUE(theApp.OpenDocumentFile(nullptr));
    std::vector<CString> expected;
    for (const Case& c : cases)
        if (!c.message.IsEmpty())
            expected.push_back(c.message);
    EXPECT_EQ(boxes.Texts(), expected);
    EXPECT_EQ(theApp.m_strModelFileName, "UPPER.MDB");
    EXPECT_EQ(theApp.m_strModelBaseName, "UPPER");
    EXPECT_EQ(theApp.m_strProjectFolder, m_folder.Path());
}

TEST_F(ProjectFilesTest, SavesRotateTheBackupsAndAnAutoSaveRequestWritesItsOwn)
{
    OpenModel(m_strModel);
    AfxDeleteFile(m_strModel + "_KeepLast1");
    const CString keep = m_strModel + "_KeepLast";
    const std::vector<std::pair<bool, bool>> slots = {{true, false}, {true, true}, {true, false}};
    long id = 7100;
    for (const auto& expected : slots) {
        AddObjectRow(++id, "Saved Object", "Folder"); // every save writes a changed model
        theApp.OnSaveProject();
        EXPECT_EQ(AfxFileExists(keep + "1") != 0, expected.first);
        EXPECT_EQ(AfxFileExists(keep + "2") != 0, expected.second);
    }
    theApp.m_bAutoSaveRequest = 1;
    AddObjectRow(++id, "Saved Object", "Folder");
    theApp.OnSaveProject();
    EXPECT_TRUE(AfxIsRegularFile(m_folder.Path() + "\\~shop.mdb_AutoSave1"));
    EXPECT_EQ(theApp.m_bAutoSaveRequest, 0);
    EXPECT_TRUE(COrvoApp::IsModelOpen());
}

// A model shared by the users of one group (0660) keeps backups they can all rotate, whatever the
// umask of the user whose open or save makes them: a new backup takes the model's permission bits.
TEST_F(ProjectFilesTest, ABackupTakesTheModelsPermissionsWhateverTheUmask)
{
    ASSERT_EQ(::chmod(m_strModel, 0660), 0);
    const mode_t previous = ::umask(077);
    OpenModel(m_strModel);
    // The open backs the model up; the second save backs up the first one's model beside it.
    for (long id : {7200, 7201}) {
        AddObjectRow(id, "Saved Object", "Folder");
        theApp.OnSaveProject();
    }
    ::umask(previous);
    for (const char* slot : {"_KeepLast1", "_KeepLast2"}) {
        struct stat status;
        if (::stat(m_strModel + slot, &status) == 0)
            EXPECT_EQ(status.st_mode & 0777, 0660u) << slot;
        else
            ADD_FAILURE() << slot << " was not made";
    }
}

// The Open dialog speaks the menus' language, lists the model files the program writes (".qel"
// first) and starts in the folder of the model worked on; its Cancel leaves the open model open.
TEST_F(ProjectFilesTest, TheOpenDialogOffersTheModelsOwnTypesAndItsCancelChangesNothing)
{
    OpenModel(m_strModel);
    const CString workingCopy = theApp.m_strWorkingCopyPath;
    DialogScript dialogs;
    MessageBoxScript boxes;
    boxes.Answer(IDNO); // 1921: the question before another model replaces this one
    dialogs.Add<CFileDialog>([&](CFileDialog& dlg) {
        CString caption;
        dlg.GetWindowText(caption);
        EXPECT_EQ(caption, "Open Project");
        const std::vector<CFileDialog::FilterEntry> types = dlg.GetFilterEntries();
        ASSERT_EQ(types.size(), 2u);
        EXPECT_EQ(types[0].description, "Software Process Model (*.qel;*.model;*.mdb)");
        EXPECT_EQ(types[0].patterns, "*.qel;*.model;*.mdb");
        EXPECT_EQ(types[1].patterns, "*.*");
        EXPECT_EQ(dlg.GetInitialFolder(), NormalizePath(m_folder.Path()));
        UserClick(IDCANCEL);
    });
    theApp.OnOpenProject();
    EXPECT_TRUE(COrvoApp::IsModelOpen());
    EXPECT_EQ(theApp.m_strModelPath, m_strModel);
    EXPECT_EQ(theApp.m_strWorkingCopyPath, workingCopy);
}

// A backup that holds the model file as it is stands for it: opening the same model twice, as a
// start with a project name does, and saving a model that did not change keep the backup of the
// state before the last save.
TEST_F(ProjectFilesTest, TheModelAsItIsIsNotBackedUpTwice)
{
    const CString keep = m_strModel + "_KeepLast";
    ASSERT_TRUE(WriteFileBytes(keep + "1", "before the last save"));
    AfxDeleteFile(keep + "2");
    OpenModel(m_strModel);
    EXPECT_EQ(ReadFileBytes(keep + "2"), ReadFileBytes(m_strModel));
    MessageBoxScript boxes;
    boxes.Answer(IDNO); // the work of the first open is not wanted
    OpenModel(m_strModel);
    EXPECT_EQ(ReadFileBytes(keep + "1"), "before the last save");
    EXPECT_EQ(ReadFileBytes(keep + "2"), ReadFileBytes(m_strModel));

    // The first save keeps the model as opened (slot 2 has it); a second one without a change
    // finds the model as it is in a slot as well.
    theApp.OnSaveProject();
    const std::string saved = ReadFileBytes(m_strModel);
    theApp.OnSaveProject();
    EXPECT_EQ(ReadFileBytes(keep + "1"), "before the last save");
    EXPECT_EQ(ReadFileBytes(m_strModel), saved);
}

// A model file that cannot be written (a file stands where its folder should be): nothing says it
// was saved, one box says what failed, and the working copy keeps the work and opens again.
TEST_F(ProjectFilesTest, AFailedSaveReportsItAndKeepsTheWork)
{
    OpenModel(m_strModel);
    FILE* blocker = AfxFopen(m_folder.Path() + "/blocked", "wb");
    std::fclose(blocker);
    const CString model = NormalizePath(m_folder.Path() + "/blocked/shop.mdb");
    theApp.SetModelPath(model);
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    theApp.OnSaveProject();
    const CString reason = std::strerror(ENOTDIR);
    const CString failures = "File Copy Error while mirroring back.\n\nThe file '" + model + "' could not be read: " +
                             reason + ".\nThe file '" + model + "' could not be written: " + reason + ".";
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(boxes.LastText().Left(failures.GetLength()), failures);
    EXPECT_TRUE(COrvoApp::IsModelOpen());
    EXPECT_TRUE(AfxIsRegularFile(theApp.m_strWorkingCopyPath));

    // Close Project answered Yes cannot write back either: the working copy stays for the exit.
    MessageBoxScript closing;
    closing.Answer(IDYES).Answer(IDOK);
    theApp.OnCloseProject();
    EXPECT_EQ(closing.LastText().Find("File Copy Error while mirroring back.\n\nThe file '" + model +
                                      "' could not be written: " + reason + "."),
              0);
    EXPECT_EQ(theApp.m_bKeepWorkingCopy, 1);
    EXPECT_TRUE(AfxIsRegularFile(theApp.m_strWorkingCopyPath));
}

TEST_F(ProjectFilesTest, TheReplaceQuestionWritesTheModelOrANewSavedCopyOrGoesBack)
{
    ASSERT_TRUE(AfxCreateDirectory(m_folder.Path() + "/a.b"));
    ASSERT_TRUE(AfxCopyFile(m_strModel, m_folder.Path() + "/a.b/shop", FALSE));
    ASSERT_TRUE(AfxCopyFile(m_strModel, m_folder.Path() + "/shop.model", FALSE));
    struct Case
    {
        CString model;
        CString newSaved;
    };
    const Case cases[] = {
        {m_strModel, m_folder.Path() + "/shop.mdb_NewSaved"},
        {m_folder.Path() + "/shop.model", m_folder.Path() + "/shop.mdb_NewSaved"},
        {m_folder.Path() + "/a.b/shop", m_folder.Path() + "/a.b/shop.mdb_NewSaved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model.GetString());
        AfxDeleteFile(c.newSaved);
        OpenModel(c.model);
        MessageBoxScript boxes;
        boxes.Answer(IDCANCEL).Answer(IDNO);
        EXPECT_EQ(theApp.ConfirmSaveModel(), IDCANCEL);
        EXPECT_TRUE(COrvoApp::IsModelOpen());
        EXPECT_EQ(theApp.ConfirmSaveModel(), IDNO);
        EXPECT_EQ(boxes.Texts()[0].Left((int)std::strlen(kReplaceQuestionStart)), kReplaceQuestionStart);
        EXPECT_FALSE(COrvoApp::IsModelOpen());
        EXPECT_TRUE(AfxIsRegularFile(c.newSaved));
        EXPECT_EQ(theApp.m_bSaveModel, 0);
    }
    {
        // The Chinese interface asks in Chinese.
        OpenModel(m_strModel);
        SavedValue<int> native(NativeLanguageMode);
        NativeLanguageMode = 1;
        MessageBoxScript boxes;
        boxes.Answer(IDCANCEL);
        EXPECT_EQ(theApp.ConfirmSaveModel(), IDCANCEL);
        EXPECT_EQ(boxes.Texts()[0].Find("保存当前的新模型, 并关闭 Marlo 语言系统. 你确定吗?"), 0);
        EXPECT_EQ(theApp.ConfirmSaveModel(IDNO), IDNO);
    }
    // Yes writes the model file itself.
    OpenModel(m_strModel);
    AfxDeleteFile(m_strModel);
    MessageBoxScript boxes;
    boxes.Answer(IDYES);
    EXPECT_EQ(theApp.ConfirmSaveModel(), IDYES);
    EXPECT_TRUE(AfxIsRegularFile(m_strModel));
}

TEST_F(ProjectFilesTest, CloseProjectAsksAndResetsTheVersion)
{
    OpenModel(m_strModel);
    theApp.m_nModelVersion = 5;
    MessageBoxScript boxes;
    boxes.Answer(IDCANCEL).Answer(IDNO);
    theApp.OnCloseProject();
    EXPECT_TRUE(COrvoApp::IsModelOpen());
    EXPECT_EQ(theApp.m_nModelVersion, 5);
    theApp.OnCloseProject();
    EXPECT_FALSE(COrvoApp::IsModelOpen());
    EXPECT_EQ(theApp.m_nModelVersion, 0);
    EXPECT_EQ(boxes.Texts()[0], "Are  You  Sure  To  Save The  New  Project  Work,  And  Delete  The  Old  Model ?");
}

TEST_F(ProjectFilesTest, SaveAsMovesToTheNewFileAndKeepsTheOldPathWhenTheCopyFails)
{
    OpenModel(m_strModel);
    const CString target = m_folder.Path() + "/copy_QEL.qel";
    DialogScript dialogs;
    dialogs.Add<CFileDialog>([&](CFileDialog&) {
        UserType(edt1, target);
        UserClick(IDOK);
    });
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    theApp.m_recentFiles.RemoveAll();
    theApp.OnSaveProjectAs();
    EXPECT_EQ(theApp.m_strModelPath, target);
    EXPECT_EQ(theApp.m_strModelFileName, "copy_QEL.qel");
    EXPECT_TRUE(AfxIsRegularFile(target));
    EXPECT_EQ(theApp.m_recentFiles.GetSize(), 0);

    FILE* blocker = AfxFopen(m_folder.Path() + "/blocked", "wb");
    std::fclose(blocker);
    dialogs.Add<CFileDialog>([&](CFileDialog&) {
        UserType(edt1, m_folder.Path() + "/blocked/other.qel");
        UserClick(IDOK);
    });
    boxes.Answer(IDOK);
    theApp.OnSaveProjectAs();
    EXPECT_EQ(theApp.m_strModelPath, target);
    EXPECT_EQ(boxes.LastText().Find("File Copy Error while mirroring back.\n\nThe file '" +
                                    NormalizePath(m_folder.Path() + "/blocked/other.qel") +
                                    "' could not be written: " + std::strerror(ENOTDIR) + "."),
              0);
    EXPECT_TRUE(COrvoApp::IsModelOpen());
}

namespace {

// Keeps what is drawn straight onto windows (client device contexts) while it is attached.
class BlitRecorder : public CFrontEnd
{
public:
    BlitRecorder() { AfxAttachFrontEnd(this); }
    ~BlitRecorder() override { AfxAttachFrontEnd(nullptr); }
    void WindowChanged(HWND, WindowChange) override {}
    CSize DialogBaseUnits(const LOGFONT&) override { return CSize(6, 13); }
    void WindowPainted(HWND hWnd, const CDisplayList& list, LPCRECT lpUpdate) override
    {
        if (lpUpdate)
            return;
        for (const DrawCall& call : list.Calls())
            if (call.kind == DrawCall::Bitmap && call.bitmap)
                m_blits.push_back(Blit{hWnd, CRect(call.rect), call.bitmap->width, call.bitmap->height});
    }
    struct Blit
    {
        HWND hWnd;
        CRect target;
        int width;
        int height;
    };
    std::vector<Blit> m_blits;
};

// A plain model file without the ACTOR table: it opens, but its directories cannot be built.
void WriteModelWithoutActors(const CString& source, const CString& path)
{
    ASSERT_TRUE(CopyFromModelFile(source, path));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(NormalizePath(path), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "DROP TABLE ACTOR", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

} // namespace

// Each choice in the Open dialog puts the picture over the main window while the model is read;
// a model whose directories cannot be built is reported, closed, and the dialog comes again.
// Close Project puts the picture back over the whole window.
TEST_F(ProjectFilesTest, OpenShowsThePictureAndAsksAgainWhenTheModelCannotBePrepared)
{
    const CString broken = m_folder.Path() + "/noactor.mdb";
    WriteModelWithoutActors(m_strModel, broken);
    CMainFrame* frame = new CMainFrame;
    ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME));
    SavedValue<CWnd*> mainWnd(theApp.m_pMainWnd);
    SavedValue<CMainFrame*> mainFrame(theApp.m_pMainFrame);
    theApp.m_pMainWnd = frame;
    theApp.m_pMainFrame = frame;
    frame->MoveWindow(0, 0, 1280, 1000);
    BlitRecorder recorder;

    DialogScript dialogs;
    for (const CString& path : {broken, m_strModel})
        dialogs.Add<CFileDialog>([path](CFileDialog&) {
            UserType(edt1, path);
            UserClick(IDOK);
        });
    ChooseDesigning(dialogs);
    MessageBoxScript boxes;
    boxes.Answer(IDOK).Answer(IDOK);
    EXPECT_TRUE(theApp.OpenDocumentFile(nullptr));

    // The record set's own message on the missing table, then the model's.
    CString modelError;
    modelError.LoadString(IDS_MODEL_OPEN_ERROR);
    EXPECT_EQ(boxes.LastText(), modelError + "\n\nNo whole backup of this model was found beside it.");
    EXPECT_EQ(theApp.m_strModelPath, m_strModel);
    EXPECT_TRUE(COrvoApp::IsModelOpen());
    EXPECT_EQ(frame->m_strTitle, "Tavi Language");
    // The whole picture, scaled to the main window's client area (here wider than the picture).
    CRect client;
    ::GetClientRect(frame->m_hWndMDIClient, &client);
    ASSERT_GT(client.Width(), 870);
    ASSERT_EQ(recorder.m_blits.size(), 2u);
    for (const BlitRecorder::Blit& blit : recorder.m_blits) {
        EXPECT_EQ(blit.hWnd, frame->m_hWndMDIClient);
        EXPECT_EQ(blit.target, client);
        EXPECT_EQ(blit.width, 870);
        EXPECT_EQ(blit.height, 620);
    }

    // Close Project leaves the main window with the whole picture, whichever way it is answered.
    for (int answer : {IDNO, IDYES}) {
        if (!COrvoApp::IsModelOpen()) {
            dialogs.Add<CFileDialog>([&](CFileDialog&) {
                UserType(edt1, m_strModel);
                UserClick(IDOK);
            });
            ChooseDesigning(dialogs);
            EXPECT_TRUE(theApp.OpenDocumentFile(nullptr));
        }
        recorder.m_blits.clear();
        boxes.Answer(answer);
        UserCommand(ID_CLOSE_PROJECT);
        EXPECT_FALSE(COrvoApp::IsModelOpen()) << answer;
        // Every directory window went with the model (the frame is not shown here: the children
        // pass the activation on by their own style).
        EXPECT_EQ(::GetWindow(frame->m_hWndMDIClient, GW_CHILD), nullptr) << answer;
        ASSERT_EQ(recorder.m_blits.size(), 1u) << answer;
        EXPECT_EQ(recorder.m_blits[0].hWnd, frame->m_hWndMDIClient);
        EXPECT_EQ(recorder.m_blits[0].target, client) << answer;
    }
    frame->DestroyWindow();
    if (KeyboardHookHandle) {
        UnhookWindowsHookEx(KeyboardHookHandle);
        KeyboardHookHandle = nullptr;
    }
}

namespace {

// What a model file holds: SQLite's verdict on it and the names of its objects.
struct ModelFileFacts
{
    std::string integrity;
    std::vector<std::string> objects;
};

ModelFileFacts ReadModelFile(const CString& model, const CString& scratch)
{
    ModelFileFacts facts;
    AfxDeleteFile(scratch);
    if (!CopyFromModelFile(model, scratch))
        return facts;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(NormalizePath(scratch), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        auto collect = [](void* target, int, char** values, char**) {
            static_cast<std::vector<std::string>*>(target)->push_back(values[0] ? values[0] : "");
            return 0;
        };
        std::vector<std::string> verdict;
        sqlite3_exec(db, "PRAGMA integrity_check", collect, &verdict, nullptr);
        for (const std::string& line : verdict)
            facts.integrity += line;
        sqlite3_exec(db, "SELECT Name FROM Matter ORDER BY Matter_ID", collect, &facts.objects, nullptr);
    }
    sqlite3_close(db);
    AfxDeleteFile(scratch);
    return facts;
}

// The journal of another database caught in the middle of a write that was then killed: a hot
// journal, whose pages SQLite rolls into whatever file it finds at the journal's database path.
std::string HotJournalOfAnotherDatabase(const CString& path)
{
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(NormalizePath(path), &db), SQLITE_OK);
    sqlite3_exec(db,
                 "CREATE TABLE Filler (Bytes BLOB);"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600) "
                 "INSERT INTO Filler SELECT randomblob(600) FROM n;"
                 "PRAGMA cache_size = 2; BEGIN; UPDATE Filler SET Bytes = randomblob(600);",
                 nullptr, nullptr, nullptr);
    std::string journal = ReadFileBytes(path + "-journal");
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return journal;
}

// The indexes of the keyed reads that a plain model file holds.
int CountKeyIndexes(const CString& plainPath)
{
    sqlite3* db = nullptr;
    int count = -1;
    if (sqlite3_open_v2(NormalizePath(plainPath), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name LIKE 'IX!_%' ESCAPE '!'",
                           -1, &s, nullptr);
        if (sqlite3_step(s) == SQLITE_ROW)
            count = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return count;
}

} // namespace

// A journal that a killed run left at the working copy's name is not rolled into the model copied
// there: the model opens, takes an object, saves, and the saved file is whole and holds it.
TEST_F(ProjectFilesTest, AJournalLeftAtTheWorkingCopyIsNotRolledIntoTheModel)
{
    const std::string journal = HotJournalOfAnotherDatabase(m_folder.Path() + "/other.db");
    ASSERT_GT(journal.size(), 4096u);
    ASSERT_TRUE(WriteFileBytes(theApp.m_strWorkingCopyPath + "-journal", journal));
    std::vector<std::string> expected = ReadModelFile(m_strModel, m_folder.Path() + "/scratch.db").objects;
    OpenModel(m_strModel);
    AddObjectRow(7001, "Saved Object", "Folder");
    expected.push_back("Saved Object");
    theApp.OnSaveProject();
    ModelFileFacts facts = ReadModelFile(m_strModel, m_folder.Path() + "/scratch.db");
    EXPECT_EQ(facts.integrity, "ok");
    EXPECT_EQ(facts.objects, expected);
    EXPECT_FALSE(AfxFileExists(theApp.m_strWorkingCopyPath + "-journal"));
}

namespace {

// The objects of a plain model file, read with SQLite itself.
std::vector<std::string> ObjectsIn(const CString& file)
{
    return QueryWithSqlite(file, "SELECT Name FROM Matter ORDER BY rowid");
}

// The journals set aside beside a model file ("<model>-journal (set aside <date time>)"), with
// their bytes.
std::vector<std::string> SetAsideJournals(const CString& model)
{
    const std::filesystem::path path(NormalizePath(model).Str());
    const std::string prefix = path.filename().string() + "-journal (set aside ";
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            found.push_back(ReadFileBytes(entry.path().string().c_str()));
    return found;
}

// The question File > Open Project asks about a journal beside the model that is not known to be
// the model's, as far as it names the two files.
CString JournalQuestionStart(const CString& model)
{
    return "A journal lies beside the model '" + NormalizePath(model) + "': '" + NormalizePath(model) + "-journal'";
}

} // namespace

// A model file kept together with the journal of a write it was caught in, and recorded as its
// pair (as the start keeps a killed run's work it cannot make whole, and a backup keeps a model
// opened with its journal), opens with File > Open Project as the model that was committed, without
// a question: the journal comes along into the working copy and is rolled back there, the file
// and its journal are only read, and the backup keeps the pair. A recorded pair that cannot be
// made whole is refused with the reason, both files left as they are; a journal that changed
// since it was recorded is asked about like any other.
TEST_F(ProjectFilesTest, AModelRecordedWithItsJournalOpensAsCommittedWithoutAQuestion)
{
    const CString plain = m_folder.Path() + "/plain.db";
    ASSERT_TRUE(CopyFromModelFile(m_strModel, plain));
    const CString kept = m_folder.Path() + "/shop (recovered 2026-01-02 03-04-05).mdb";
    ASSERT_TRUE(LeaveModelCaughtInsideALargeEdit(plain, "Committed Object", kept,
                                                 "DELETE FROM Matter WHERE Name = 'Committed Object'"));
    // Without its journal the file is not what was committed.
    const CString alone = m_folder.Path() + "/alone.db";
    ASSERT_TRUE(CopyBytesWithStdio(kept, alone));
    auto state = [](const CString& file) {
        std::vector<std::string> rows = QueryWithSqlite(file, "PRAGMA integrity_check");
        for (const std::string& name : ObjectsIn(file))
            rows.push_back(name);
        return rows;
    };
    EXPECT_EQ(state(plain), (std::vector<std::string>{"ok", "Committed Object"}));
    EXPECT_NE(state(alone), state(plain));
    ASSERT_TRUE(RecordDatabaseJournal(kept));
    const std::string keptBytes = ReadFileBytes(kept), journalBytes = ReadFileBytes(kept + "-journal");
    // A database header over bytes that are none, with the same journal recorded as its own.
    const CString broken = m_folder.Path() + "/broken.mdb";
    ASSERT_TRUE(WriteFileBytes(broken, std::string("SQLite format 3\0", 16) + std::string(3000, 'x')));
    ASSERT_TRUE(WriteFileBytes(broken + "-journal", journalBytes));
    ASSERT_TRUE(RecordDatabaseJournal(broken));

    DialogScript dialogs;
    MessageBoxScript boxes;
    for (const CString& chosen : {broken, kept})
        dialogs.Add<CFileDialog>([chosen](CFileDialog&) {
            UserType(edt1, chosen);
            UserClick(IDOK);
        });
    ChooseDesigning(dialogs);
    boxes.Answer(IDOK);
    EXPECT_TRUE(theApp.OpenDocumentFile(nullptr));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.LastText().Find("The model '" + broken + "' was left in the middle of a write and could not be made whole: "),
              0)
        << boxes.LastText().GetString();
    EXPECT_EQ(ReadFileBytes(broken), std::string("SQLite format 3\0", 16) + std::string(3000, 'x'));
    EXPECT_EQ(ReadFileBytes(broken + "-journal"), journalBytes);

    EXPECT_EQ(theApp.m_strModelPath, kept);
    EXPECT_EQ(ReadFileBytes(kept), keptBytes);
    EXPECT_EQ(ReadFileBytes(kept + "-journal"), journalBytes);
    EXPECT_EQ(theModelDatabase.m_pDatabase->CheckIntegrity(), "ok");
    EXPECT_EQ(ObjectsIn(theApp.m_strWorkingCopyPath), std::vector<std::string>{"Committed Object"});
    EXPECT_FALSE(AfxFileExists(theApp.m_strWorkingCopyPath + "-journal"));
    // The backup of the file as it was opened keeps its journal, recorded as its pair.
    EXPECT_EQ(ReadFileBytes(kept + "_KeepLast1-journal"), journalBytes);
    EXPECT_TRUE(IsRecordedDatabaseJournal(kept + "_KeepLast1"));

    // The same pair with one byte of the journal changed is no longer known to be a pair: it is
    // asked about, and Yes that cannot make the model whole records nothing.
    std::string changed = journalBytes;
    changed[changed.size() - 1] ^= 1;
    ASSERT_TRUE(WriteFileBytes(broken + "-journal", changed));
    boxes.Answer(IDNO).Answer(IDYES).Answer(IDOK); // the replace question, the journal's, not whole
    dialogs.Add<CFileDialog>([](CFileDialog&) { UserClick(IDCANCEL); });
    EXPECT_FALSE(theApp.OpenDocumentFile(broken));
    const std::vector<CString> texts = boxes.Texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[2].Find(JournalQuestionStart(broken)), 0) << texts[2].GetString();
    EXPECT_EQ(texts[3].Find("The model '" + broken + "' was left in the middle of a write"), 0) << texts[3].GetString();
    EXPECT_FALSE(IsRecordedDatabaseJournal(broken));
    EXPECT_EQ(ReadFileBytes(broken + "-journal"), changed);
}

// A journal beside a model file that is not known to be the model's (the journal of another model,
// an older one of the same model, or the model's own that nobody recorded) is rolled into the
// model only at the user's word. No sets it aside, renamed and whole, and the model opens as it
// is; Yes rolls it back into the working copy. Either way the save that follows writes a model
// with no journal beside it, and the journal's bytes stay under their new name: nothing is
// deleted.
TEST_F(ProjectFilesTest, AJournalNotKnownToBeTheModelsIsRolledInOnlyAtTheUsersWord)
{
    const CString empty = GetProgramDirectory() + "/res/empty.mdb";
    // The caught edit of a plain model committed with one object, as a killed run leaves it.
    auto caught = [&](const CString& plain, const char* committed, const CString& target, const std::string& more) {
        EXPECT_TRUE(CopyFromModelFile(empty, plain));
        EXPECT_TRUE(LeaveModelCaughtInsideALargeEdit(plain, committed, target, more));
        return ReadFileBytes(target + "-journal");
    };
    auto commit = [](const CString& file, const char* name) {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(NormalizePath(file), &db), SQLITE_OK);
        const std::string insert = "INSERT INTO Matter (Name, Data_Type) VALUES ('" + std::string(name) + "', 'Folder')";
        EXPECT_EQ(sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    };
    struct Case
    {
        const char* what;
        int answer;
        std::vector<std::string> opened; // the objects the working copy holds
    };
    const Case cases[] = {
        {"another model's journal", IDNO, {"Shop Object"}},
        {"an older journal of this model", IDNO, {"Shop Object", "Later Object"}},
        {"this model's own journal, not recorded", IDYES, {"Shop Object"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CString folder = m_folder.Path() + "/case" + CString(std::to_string(n).c_str());
        const CString shop = folder + "/shop.mdb";
        std::string journal;
        if (n == 0) {
            journal = caught(folder + "/other.mdb", "Other Object", folder + "/other caught.mdb", "");
            EXPECT_TRUE(CopyFromModelFile(empty, shop));
            commit(shop, "Shop Object");
        } else if (n == 1) {
            journal = caught(shop, "Shop Object", folder + "/shop caught.mdb", "");
            commit(shop, "Later Object");
        } else {
            journal = caught(folder + "/plain.mdb", "Shop Object", shop, "DELETE FROM Matter WHERE Name = 'Shop Object'");
        }
        ASSERT_GT(journal.size(), 4096u);
        ASSERT_TRUE(WriteFileBytes(shop + "-journal", journal));
        const std::string shopBytes = ReadFileBytes(shop);

        DialogScript dialogs;
        ChooseDesigning(dialogs);
        MessageBoxScript boxes;
        if (COrvoApp::IsModelOpen())
            boxes.Answer(IDNO); // the replace question: the last case's model is not saved again
        boxes.Answer(c.answer);
        ASSERT_TRUE(theApp.OpenDocumentFile(shop));
        ASSERT_FALSE(boxes.Boxes().empty());
        EXPECT_EQ(boxes.LastText().Find(JournalQuestionStart(shop)), 0) << boxes.LastText().GetString();
        EXPECT_EQ(ObjectsIn(theApp.m_strWorkingCopyPath), c.opened);
        EXPECT_EQ(ReadFileBytes(shop), shopBytes);
        if (c.answer == IDNO) {
            EXPECT_FALSE(AfxFileExists(shop + "-journal"));
            EXPECT_EQ(SetAsideJournals(shop), std::vector<std::string>{journal});
            EXPECT_FALSE(AfxFileExists(shop + "_KeepLast1-journal"));
        } else {
            // The user's word is recorded: the backup keeps the model with its journal.
            EXPECT_EQ(ReadFileBytes(shop + "-journal"), journal);
            EXPECT_TRUE(IsRecordedDatabaseJournal(shop));
            EXPECT_EQ(ReadFileBytes(shop + "_KeepLast1-journal"), journal);
        }

        AddObjectRow(7001 + n, "Saved Object", "Folder");
        theApp.OnSaveProject();
        EXPECT_FALSE(AfxFileExists(shop + "-journal"));
        EXPECT_FALSE(AfxFileExists(shop + "-journal.owner"));
        EXPECT_EQ(SetAsideJournals(shop), std::vector<std::string>{journal});
        ModelFileFacts facts = ReadModelFile(shop, folder + "/scratch.db");
        EXPECT_EQ(facts.integrity, "ok");
        std::vector<std::string> saved = c.opened;
        saved.push_back("Saved Object");
        EXPECT_EQ(facts.objects, saved);
        ++n;
    }

    // Cancel opens nothing and touches nothing: the model that was open stays open.
    const CString other = m_folder.Path() + "/case0/other.mdb";
    const std::string otherBytes = ReadFileBytes(other);
    ASSERT_TRUE(WriteFileBytes(other + "-journal", ReadFileBytes(m_folder.Path() + "/case0/other caught.mdb-journal")));
    const std::string journalBytes = ReadFileBytes(other + "-journal");
    DialogScript dialogs;
    dialogs.Add<CFileDialog>([](CFileDialog&) { UserClick(IDCANCEL); });
    MessageBoxScript boxes;
    boxes.Answer(IDNO).Answer(IDCANCEL);
    EXPECT_FALSE(theApp.OpenDocumentFile(other));
    EXPECT_TRUE(COrvoApp::IsModelOpen());
    EXPECT_EQ(theApp.m_strModelPath, m_folder.Path() + "/case2/shop.mdb");
    EXPECT_EQ(ReadFileBytes(other), otherBytes);
    EXPECT_EQ(ReadFileBytes(other + "-journal"), journalBytes);
    EXPECT_FALSE(AfxFileExists(other + "-journal.owner"));
    EXPECT_TRUE(SetAsideJournals(other).empty());
}

// A journal that cannot be set aside (its new name would be longer than a file name may be): the
// box names it with the system's reason, and the model opens as it is. The save cannot take the
// journal away either, so it does not put the new model beside it: the save is refused with the
// file and the reason, and the old model and its journal stay as they were.
TEST_F(ProjectFilesTest, AJournalThatCannotBeSetAsideKeepsTheSaveFromWritingBesideIt)
{
    const CString shop = m_folder.Path() + "/" + CString(std::string(216, 's').c_str()) + ".mdb";
    ASSERT_TRUE(CopyFromModelFile(GetProgramDirectory() + "/res/empty.mdb", shop));
    const CString other = m_folder.Path() + "/other.mdb";
    ASSERT_TRUE(CopyFromModelFile(shop, other));
    ASSERT_TRUE(LeaveModelCaughtInsideALargeEdit(other, "Other Object", m_folder.Path() + "/caught.mdb"));
    const std::string journal = ReadFileBytes(m_folder.Path() + "/caught.mdb-journal");
    ASSERT_TRUE(WriteFileBytes(shop + "-journal", journal));
    const std::string shopBytes = ReadFileBytes(shop);

    MessageBoxScript boxes;
    boxes.Answer(IDNO).Answer(IDOK);
    OpenModel(shop);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Texts()[1], "The journal '" + shop + "-journal' could not be set aside: " + std::strerror(ENAMETOOLONG) +
                                    ".\n\nThe model opens as it is, without the journal, which stays where it is.");
    EXPECT_TRUE(ObjectsIn(theApp.m_strWorkingCopyPath).empty());

    AddObjectRow(7001, "Unsaved Object", "Folder");
    boxes.Answer(IDOK);
    theApp.OnSaveProject();
    const std::vector<CString> texts = boxes.Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2], "File Copy Error while mirroring back.\n\nThe file '" + shop +
                            "' could not be written: " + std::strerror(ENAMETOOLONG) + ".");
    EXPECT_EQ(ReadFileBytes(shop), shopBytes);
    EXPECT_EQ(ReadFileBytes(shop + "-journal"), journal);
    EXPECT_TRUE(COrvoApp::IsModelOpen());
    EXPECT_EQ(ObjectsIn(theApp.m_strWorkingCopyPath), std::vector<std::string>{"Unsaved Object"});
}

// A backup that cannot be made at the open (where the backups and the log go, folders stand) is
// one box, with the file and the system's reason and the log's own failure; the save names the
// file and the reason too, and still writes the model.
TEST_F(ProjectFilesTest, ABackupThatCannotBeMadeNamesTheFileAndTheReasonInOneBox)
{
    for (const char* name : {"_KeepLast1", "_KeepLast2", "_Log"})
        ASSERT_TRUE(AfxCreateDirectory(m_strModel + name));
    const CString notWritten = "The file '" + m_strModel + "_KeepLast1' could not be written: " + std::strerror(EISDIR) + ".";
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    OpenModel(m_strModel);
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{notWritten + "\n\n19. The File Does Not Exist And Can Not Be Write: \n" +
                                                  m_strModel + "_Log: " + std::strerror(EISDIR)});

    AddObjectRow(7001, "Saved Object", "Folder");
    boxes.Answer(IDOK);
    theApp.OnSaveProject();
    const std::vector<CString> texts = boxes.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], "File Copy Error while mirroring back.\n\n" + notWritten);
    EXPECT_EQ(ReadModelFile(m_strModel, m_folder.Path() + "/scratch.db").objects, std::vector<std::string>{"Saved Object"});
}

// A file whose project table has other columns is refused and closed: no command works on it as
// the model. A command that fails all the same is reported and written to the log.
TEST_F(ProjectFilesTest, ARefusedModelIsClosedAndAFailedCommandIsLogged)
{
    const CString odd = m_folder.Path() + "/odd.mdb";
    ASSERT_TRUE(CopyFromModelFile(m_strModel, odd));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(NormalizePath(odd), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "DROP TABLE PROJECT_INFO; CREATE TABLE PROJECT_INFO (Other TEXT)", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    EXPECT_FALSE(theApp.OpenDocumentFile(odd));
    EXPECT_EQ(boxes.LastText(), "Error! One database table 'Project_Info' could not be opened. Please close the "
                                "current designing process!.");
    EXPECT_FALSE(COrvoApp::IsModelOpen());

    boxes.Answer(IDOK);
    CDBException* failure = new CDBException(-1, "HY000", "no such table: FORM_SUBMATTER");
    const MSG command = {nullptr, WM_COMMAND, ID_SAVE_PROJECT, 0, 0, {0, 0}};
    theApp.ProcessWndProcException(failure, &command);
    failure->Delete();
    EXPECT_EQ(boxes.LastText(), "no such table: FORM_SUBMATTER");
    EXPECT_NE(ReadFileBytes(odd + "_Log").find("no such table: FORM_SUBMATTER"), std::string::npos);
}

// Both backups stay when the new one cannot be written (a write limit stops the copy); once it can,
// the new backup stands in slot 1 and slot 2 goes.
TEST_F(ProjectFilesTest, BackupsStayUntilTheNewOneStands)
{
    const CString keep = m_strModel + "_KeepLast";
    ASSERT_TRUE(WriteFileBytes(keep + "1", "first"));
    ASSERT_TRUE(WriteFileBytes(keep + "2", "second"));
    theApp.SetModelPath(m_strModel);
    {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        FileSizeLimit limit(1024);
        EXPECT_FALSE(theApp.RotateBackup(keep));
    }
    EXPECT_EQ(ReadFileBytes(keep + "1"), "first");
    EXPECT_EQ(ReadFileBytes(keep + "2"), "second");
    EXPECT_TRUE(theApp.RotateBackup(keep));
    EXPECT_EQ(ReadFileBytes(keep + "1"), ReadFileBytes(m_strModel));
    EXPECT_FALSE(AfxFileExists(keep + "2"));
}

// A model file nobody may write is not replaced by Save, whoever runs the program: the failed write
// is reported and logged and the save says it failed. A model opened through a link is saved where
// the link points, and the link stays.
TEST_F(ProjectFilesTest, SaveRefusesAReadOnlyModelAndWritesThroughALink)
{
    OpenModel(m_strModel);
    AddObjectRow(7002, "Unsaved Object", "Folder");
    const std::string before = ReadFileBytes(m_strModel);
    ASSERT_EQ(::chmod(NormalizePath(m_strModel), 0444), 0);
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    theApp.OnSaveProject();
    const CString refused = "The file '" + m_strModel + "' could not be written: " + std::strerror(EACCES) + ".";
    EXPECT_EQ(boxes.Texts(), std::vector<CString>{"File Copy Error while mirroring back.\n\n" + refused});
    EXPECT_TRUE(ReadFileBytes(m_strModel) == before) << "the read-only model was replaced";
    EXPECT_NE(ReadFileBytes(m_strModel + "_Log").find(refused.Str()), std::string::npos);
    EXPECT_TRUE(COrvoApp::IsModelOpen());
    ASSERT_EQ(::chmod(NormalizePath(m_strModel), 0644), 0);

    MessageBoxScript closing;
    closing.Answer(IDNO);
    theApp.OnCloseProject();
    const CString link = m_folder.Path() + "/linked.mdb";
    ASSERT_EQ(::symlink(NormalizePath(m_strModel).GetString(), NormalizePath(link).GetString()), 0);
    OpenModel(link);
    AddObjectRow(7003, "Saved Through The Link", "Folder");
    theApp.OnSaveProject();
    EXPECT_TRUE(AfxIsSymbolicLink(link));
    std::vector<std::string> objects = ReadModelFile(m_strModel, m_folder.Path() + "/scratch.db").objects;
    EXPECT_EQ(objects.back(), "Saved Through The Link");
}

// A model file made before the indexes of the keyed reads existed: opening it gives its working
// copy the indexes and leaves the file as it was; the saved copy has them.
TEST_F(ProjectFilesTest, AModelWithoutIndexesGainsThemInItsWorkingCopyAndKeepsThemWhenSaved)
{
    const int nIndexes = CountKeyIndexes(GetProgramDirectory() + "/res/empty.mdb");
    ASSERT_GT(nIndexes, 20);
    const CString plain = m_folder.Path() + "/plain.mdb";
    ASSERT_TRUE(CopyFromModelFile(m_strModel, plain));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(NormalizePath(plain), &db), SQLITE_OK);
    std::vector<std::string> drops;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE 'IX!_%' ESCAPE '!'", -1, &s,
                       nullptr);
    while (sqlite3_step(s) == SQLITE_ROW)
        drops.push_back(std::string("DROP INDEX [") + reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) + "]");
    sqlite3_finalize(s);
    for (const std::string& drop : drops)
        EXPECT_EQ(sqlite3_exec(db, drop.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    ASSERT_EQ(CountKeyIndexes(plain), 0);
    ASSERT_TRUE(CopyToModelFile(plain, m_strModel));

    OpenModel(m_strModel);
    EXPECT_EQ(CountKeyIndexes(theApp.m_strWorkingCopyPath), nIndexes);
    const CString stored = m_folder.Path() + "/stored.mdb";
    ASSERT_TRUE(CopyFromModelFile(m_strModel, stored));
    EXPECT_EQ(CountKeyIndexes(stored), 0);

    theApp.OnSaveProject();
    ASSERT_TRUE(CopyFromModelFile(m_strModel, stored));
    EXPECT_EQ(CountKeyIndexes(stored), nIndexes);
}

// A model file cut short (as a full disk or a broken copy leaves it) is refused at every open, and
// no refused open touches the backups: both slots keep the whole models they held, and the box
// names the newest of them and how to take it. Taken as the box says, it opens with its objects.
TEST_F(ProjectFilesTest, ADamagedModelKeepsItsWholeBackupsAndTheBoxNamesTheNewest)
{
    const CString keep = m_strModel + "_KeepLast";
    AfxDeleteFile(keep + "1");
    AfxDeleteFile(keep + "2");
    long id = 7100;
    for (int round = 0; round < 2; ++round) {
        MessageBoxScript boxes;
        if (round > 0)
            boxes.Answer(IDNO); // the question before this model replaces itself: saved already
        OpenModel(m_strModel);
        AddObjectRow(++id, "Saved Object", "Folder");
        theApp.OnSaveProject();
    }
    MessageBoxScript closing;
    closing.Answer(IDNO);
    theApp.OnCloseProject();
    const std::string first = ReadFileBytes(keep + "1"), second = ReadFileBytes(keep + "2");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    ASSERT_NE(first, second);
    std::filesystem::resize_file(NormalizePath(m_strModel).Str(), 8192);
    // The newer backup dated years back (a clock set back at its save) is the newer all the same.
    const struct timespec longAgo[2] = {{315532800, 0}, {315532800, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, NormalizePath(keep + "2"), longAgo, 0), 0);

    CString refusal;
    refusal.LoadString(IDS_MODEL_OPEN_ERROR);
    const CString advice = "The newest whole backup of this model is '" + NormalizePath(keep + "2") +
                           "'. To take it, copy it to a file whose name ends in \".mdb\" and open that with File > "
                           "Open Project.";
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        DialogScript dialogs;
        dialogs.Add<CFileDialog>([](CFileDialog&) { UserClick(IDCANCEL); });
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        EXPECT_FALSE(theApp.OpenDocumentFile(m_strModel));
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.LastText().Find(refusal), 0) << boxes.LastText().GetString();
        EXPECT_GE(boxes.LastText().Find(advice), 0) << boxes.LastText().GetString();
        EXPECT_EQ(ReadFileBytes(keep + "1"), first);
        EXPECT_EQ(ReadFileBytes(keep + "2"), second);
    }
    // A temporary folder too full for a copy of a backup, or backups this user may not read, do
    // not make the backups damaged: the box says that they could not be checked and why.
    const std::string temporary = std::filesystem::path(NormalizePath(theApp.m_strWorkingCopyPath).Str()).parent_path();
    const CString list = "These backups of this model could not be checked (each is checked through a copy in the "
                         "temporary folder), and may be whole:\n'" +
                         NormalizePath(keep + "2") + "'\n'" + NormalizePath(keep + "1") + "'\n\n";
    const CString full = "The file '" + NormalizePath(theApp.m_strWorkingCopyPath) +
                         ".check' could not be written: " + std::strerror(ENOSPC) + ".";
    auto unread = [&](const CString& file) {
        return "The file '" + NormalizePath(file) + "' could not be read: " + std::strerror(EACCES) + ".";
    };
    struct Case
    {
        const char* what;
        size_t free; // the room left in the temporary folder; 0: as it is
        CString why;
    };
    const Case cases[] = {{"64 KB free", 64 * 1024, full},
                          {"200 KB free", 200 * 1024, full},
                          {"backups this user may not read", 0, unread(keep + "2") + "\n" + unread(keep + "1")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        if (c.free > 0 && !MountSmallFileSystem(temporary, c.free, why))
            ORVO_CANNOT_RUN_HERE(why);
        if (c.free == 0) {
            for (const char* slot : {"1", "2"})
                ASSERT_EQ(::chmod(NormalizePath(keep + slot), 0), 0);
        }
        DialogScript dialogs;
        dialogs.Add<CFileDialog>([](CFileDialog&) { UserClick(IDCANCEL); });
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        {
            WithoutRootsRights user;
            EXPECT_FALSE(theApp.OpenDocumentFile(m_strModel));
        }
        if (c.free > 0) {
            Unmount(temporary);
        } else {
            for (const char* slot : {"1", "2"})
                ::chmod(NormalizePath(keep + slot), 0644);
        }
        ASSERT_EQ(boxes.Texts().size(), 1u);
        const CString told = boxes.LastText();
        EXPECT_EQ(told.Find(refusal), 0) << told.Str();
        EXPECT_GE(told.Find(list + c.why), 0) << told.Str(); // a backup is larger than the space left
    }
    const CString taken = m_folder.Path() + "/shop taken.mdb";
    ASSERT_TRUE(AfxCopyFile(keep + "2", taken, FALSE));
    OpenModel(taken);
    EXPECT_EQ(ObjectsIn(theApp.m_strWorkingCopyPath), std::vector<std::string>{"Saved Object"});
}

// Anything at a model's path that is not a regular file is refused at once with a box naming it,
// given as a path (a start with a project name) or chosen in the Open dialog: a pipe would hang
// the copy into the working copy, and a device would fill the temporary folder without end.
TEST_F(ProjectFilesTest, AModelThatIsNoRegularFileIsRefusedAtOnce)
{
    const CString pipe = m_folder.Path() + "/pipe.mdb", zero = m_folder.Path() + "/zero.mdb",
                  folder = m_folder.Path() + "/folder.mdb";
    ASSERT_EQ(::mkfifo(NormalizePath(pipe), 0644), 0);
    ASSERT_EQ(::symlink("/dev/zero", NormalizePath(zero)), 0);
    ASSERT_TRUE(AfxCreateDirectory(folder));
    for (const CString& path : {pipe, zero, folder}) {
        SCOPED_TRACE(path.GetString());
        const CString refusal = "'" + NormalizePath(path) +
                                "' is not a regular file (it is a folder, a pipe, a device or a link to one) and "
                                "cannot be a model: it is not opened.";
        for (bool bChosen : {false, true}) {
            DialogScript dialogs;
            if (bChosen)
                dialogs.Add<CFileDialog>([path](CFileDialog&) {
                    UserType(edt1, path);
                    UserClick(IDOK);
                });
            dialogs.Add<CFileDialog>([](CFileDialog&) { UserClick(IDCANCEL); });
            MessageBoxScript boxes;
            boxes.Answer(IDOK);
            EXPECT_FALSE(theApp.OpenDocumentFile(bChosen ? nullptr : (LPCTSTR)path));
            EXPECT_EQ(boxes.Texts(), std::vector<CString>{refusal}) << bChosen;
        }
    }
    EXPECT_FALSE(COrvoApp::IsModelOpen());
}

// A save into a folder the user may not write, or onto a read-only file system, is one box: each
// file that could not be written, with the system's own reason. The work stays in the working copy.
// Root passes permission bits, so the folder is checked without root's rights; the read-only file
// system is a read-only view of the folder in a mount namespace of the test's own.
TEST_F(ProjectFilesTest, ASaveIntoAReadOnlyFolderIsOneBoxWithTheSystemsReason)
{
    struct Case
    {
        const char* what;
        bool fileSystem; // a read-only file system, else a folder without write permission
        int reason;
    };
    const Case cases[] = {{"a read-only folder", false, EACCES}, {"a read-only file system", true, EROFS}};
    long id = 7001;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CString project = m_folder.Path() + "/" + c.what, model = project + "/shop.mdb";
        ASSERT_TRUE(AfxCreateDirectory(project));
        ASSERT_TRUE(AfxCopyFile(m_strModel, model, FALSE));
        {
            MessageBoxScript replacing;
            if (COrvoApp::IsModelOpen())
                replacing.Answer(IDNO);
            OpenModel(model);
        }
        AddObjectRow(++id, "Unsaved Object", "Folder");
        AfxDeleteFile(model + "_KeepLast1"); // the save makes a backup first
        const std::string before = ReadFileBytes(model);
        const std::string folder = NormalizePath(project).Str();
        std::string why;
        if (c.fileSystem) {
            if (!MountReadOnly(folder, why))
                ORVO_CANNOT_RUN_HERE(why);
        } else {
            ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
        }
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        {
            WithoutRootsRights user;
            theApp.OnSaveProject();
        }
        if (c.fileSystem)
            Unmount(folder);
        else
            ::chmod(folder.c_str(), 0755);
        const CString reason = std::strerror(c.reason);
        const CString expected = "File Copy Error while mirroring back.\n\nThe file '" + NormalizePath(model) +
                                 "_KeepLast1' could not be written: " + reason + ".\nThe file '" +
                                 NormalizePath(model) + "' could not be written: " + reason + ".";
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(boxes.LastText().Left(expected.GetLength()), expected) << boxes.LastText().Str();
        EXPECT_EQ(ReadFileBytes(model), before);
        EXPECT_TRUE(COrvoApp::IsModelOpen());
        EXPECT_EQ(ObjectsIn(theApp.m_strWorkingCopyPath), std::vector<std::string>{"Unsaved Object"});
    }
}

// A model whole only with its own journal, whose journal was set aside at the question (No),
// cannot be opened as it is: the box names the journal set aside and how to take it. Taken as the
// box says (renamed back, Yes to the question), the model opens whole with what was committed.
TEST_F(ProjectFilesTest, AModelWholeOnlyWithItsSetAsideJournalSaysHowToTakeIt)
{
    const CString plain = m_folder.Path() + "/plain.mdb", shop = m_folder.Path() + "/caught.mdb";
    ASSERT_TRUE(CopyFromModelFile(GetProgramDirectory() + "/res/empty.mdb", plain));
    ASSERT_TRUE(LeaveModelCaughtInsideALargeEdit(plain, "Committed Object", shop, "DROP TABLE ACTOR"));
    const std::string journal = ReadFileBytes(shop + "-journal");

    DialogScript dialogs;
    dialogs.Add<CFileDialog>([](CFileDialog&) { UserClick(IDCANCEL); });
    MessageBoxScript boxes;
    boxes.Answer(IDNO).Answer(IDOK).Answer(IDOK);
    EXPECT_FALSE(theApp.OpenDocumentFile(shop));
    const std::vector<std::string> aside = SetAsideJournals(shop);
    ASSERT_EQ(aside, std::vector<std::string>{journal});
    CString asideName;
    for (const auto& entry : std::filesystem::directory_iterator(NormalizePath(m_folder.Path()).Str()))
        if (entry.path().filename().string().find("-journal (set aside ") != std::string::npos)
            asideName = CString(entry.path().string().c_str());
    const CString advice = "The journal '" + asideName +
                           "' was set aside beside it and may be what makes it whole. To take it, rename it "
                           "'caught.mdb-journal' and open the model again, answering Yes to the question about its "
                           "journal.";
    EXPECT_GE(boxes.LastText().Find(advice), 0) << boxes.LastText().GetString();

    ASSERT_TRUE(AfxMoveFile(asideName, shop + "-journal"));
    MessageBoxScript taking;
    taking.Answer(IDYES);
    OpenModel(shop);
    EXPECT_EQ(ObjectsIn(theApp.m_strWorkingCopyPath), std::vector<std::string>{"Committed Object"});
}

// A save puts a new file in the model's place; the model file's own lock follows it, so that a
// second name of the model (a hard link) made after a Save or a Save As is refused to another
// program as the model itself is.
TEST_F(ProjectFilesTest, AHardLinkMadeAfterASaveIsRefusedToAnotherProgram)
{
    OpenModel(m_strModel);
    const CString savedAs = m_folder.Path() + "/other.mdb";
    long id = 7300;
    for (const bool bSaveAs : {false, true}) {
        SCOPED_TRACE(bSaveAs ? "Save As" : "Save");
        AddObjectRow(++id, "Saved Object", "Folder");
        DialogScript dialogs;
        MessageBoxScript boxes;
        if (bSaveAs) {
            dialogs.Add<CFileDialog>([&](CFileDialog&) {
                UserType(edt1, savedAs);
                UserClick(IDOK);
            });
            boxes.Answer(IDOK);
            theApp.OnSaveProjectAs();
        } else {
            theApp.OnSaveProject();
        }
        ASSERT_EQ(theApp.m_strModelPath, bSaveAs ? savedAs : m_strModel);
        const std::string hard = NormalizePath(theApp.m_strModelPath).Str() + ".hard.mdb";
        ASSERT_EQ(::link(NormalizePath(theApp.m_strModelPath), hard.c_str()), 0);
        CModelLock other;
        CString holder;
        EXPECT_FALSE(other.Take(hard.c_str(), holder));
    }
}

// Where the lock file's name holds what cannot be a lock file (a link, which is never followed, a
// named pipe), File > Open Project of a model another program has open is refused at once, naming
// nobody. Once that program gives the model back, it opens beside the link; the pipe is named as
// the file to remove.
TEST_F(ProjectFilesTest, AModelWhoseLockFileCannotBeUsedIsStillRefusedWhileAnotherProgramHasIt)
{
    const std::string target = NormalizePath(m_folder.Path()).Str() + "/target";
    ASSERT_TRUE(WriteFileBytes(target.c_str(), "target"));
    struct Case
    {
        const char* what;
        bool bLink;
    };
    for (const Case& c : {Case{"a link", true}, Case{"a pipe", false}}) {
        SCOPED_TRACE(c.what);
        const CString model = m_folder.Path() + (c.bLink ? "/linked.mdb" : "/piped.mdb");
        ASSERT_TRUE(AfxCopyFile(m_strModel, model, FALSE));
        const std::string lock = NormalizePath(model).Str() + ".lock";
        ASSERT_EQ(c.bLink ? ::symlink(target.c_str(), lock.c_str()) : ::mkfifo(lock.c_str(), 0644), 0);
        const CString told = "The model '" + NormalizePath(model) +
                             "' is open in another program. A model is worked on in one program at a time, so that "
                             "no save writes over the work of another: close it there first, then open it here.";
        const CString inTheWay = "The model '" + NormalizePath(model) + "' cannot be opened: '" + CString(lock.c_str()) +
                                 "' stands at the name of its lock file and cannot be used by this program (a lock "
                                 "file that a program of another user left, or no regular file). No program has the "
                                 "model open: remove '" + CString(lock.c_str()) + "', then open the model again.";
        // Beside the pipe the other program has the model by a second name, whose lock file is
        // another.
        const CString held = c.bLink ? model : model + ".hard.mdb";
        if (!c.bLink) {
            ASSERT_EQ(::link(NormalizePath(model), NormalizePath(held)), 0);
        }
        CModelLock other;
        CString holder;
        ASSERT_TRUE(other.Take(held, holder));
        for (const bool bHeld : {true, false}) {
            if (!bHeld)
                other.Release();
            DialogScript dialogs;
            const bool bOpens = !bHeld && c.bLink;
            if (bOpens)
                ChooseDesigning(dialogs);
            else
                dialogs.Add<CFileDialog>([](CFileDialog&) { UserClick(IDCANCEL); });
            MessageBoxScript boxes;
            if (!bOpens)
                boxes.Answer(IDOK);
            EXPECT_EQ(theApp.OpenDocumentFile(model) != 0, bOpens) << bHeld;
            EXPECT_EQ(boxes.Texts(), bOpens ? std::vector<CString>() : std::vector<CString>{bHeld ? told : inTheWay})
                << bHeld;
        }
        if (c.bLink) {
            MessageBoxScript closing;
            closing.Answer(IDNO);
            theApp.OnCloseProject();
        }
    }
    EXPECT_EQ(ReadFileBytes(target.c_str()), "target");
}

// A Save after the model file was renamed or deleted outside the program writes the work into a
// new file at the model's name and says so: no copy error for the backup of a model that is gone.
TEST_F(ProjectFilesTest, ASaveAfterTheModelWasRenamedOrDeletedSaysWhatHappened)
{
    OpenModel(m_strModel);
    const std::string model = NormalizePath(m_strModel).Str(), renamed = model + ".renamed";
    const CString said = "The model file '" + CString(model.c_str()) +
                         "' was no longer there when the work was saved (it was renamed or deleted outside this "
                         "program): the work is saved in a new file '" + CString(model.c_str()) +
                         "'. No backup of the earlier model could be made.";
    long id = 7400;
    for (const bool bRenamed : {true, false}) {
        SCOPED_TRACE(bRenamed ? "renamed" : "deleted");
        AddObjectRow(++id, "Saved Object", "Folder");
        if (bRenamed)
            std::filesystem::rename(model, renamed);
        else
            std::filesystem::remove(model);
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        theApp.OnSaveProject();
        EXPECT_EQ(boxes.Texts(), std::vector<CString>{said});
        const CString plain = m_folder.Path() + "/plain.db";
        AfxDeleteFile(plain);
        ASSERT_TRUE(CopyFromModelFile(m_strModel, plain));
        EXPECT_EQ(QueryWithSqlite(plain, "SELECT COUNT(*) FROM Matter WHERE Name = 'Saved Object'"),
                  std::vector<std::string>{bRenamed ? "1" : "2"});
    }
    EXPECT_TRUE(std::filesystem::exists(renamed));
}
