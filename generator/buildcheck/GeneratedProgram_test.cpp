// The first generated program: the fixture model without forms, generated with Window Software
// and answered No, is copied into its release folder, built there with cmake and make over the
// platform package, cleaned and run headless. The failures of the build step are checked with a
// stand-in make, so that the project is compiled once per run of this program.

#include "app/ProgramBuild.h"
#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "generator/CodeGenerator.h"
#include "platform/core/Path.h"
#include "platform/db/Database.h"
#include "app/BuildProgressDlg.h"
#include "dialogs/NameInputDlg.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/SqliteQuery.h"
#include "testing/SystemEnglishTest.h"
#include "testing/SystemGeneratedProgram.h"
#include "testing/SystemFormTesting.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

CString CurrentFolder()
{
    char buffer[4096] = "";
    return getcwd(buffer, sizeof buffer) ? CString(buffer) : CString();
}

std::vector<std::string> FolderNames(const CString& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(folder.GetString(), error), end; !error && it != end; it.increment(error))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class GeneratedProgramTest : public EnglishTest
{
};

TEST_F(GeneratedProgramTest, TheFixtureBuildsIsCleanedAndRunsHeadless)
{
    CString before = CurrentFolder();
    const GeneratedProgram& program = FixtureProgram();
    EXPECT_EQ(CurrentFolder(), before);
    ASSERT_TRUE(program.built) << program.Explain();
    EXPECT_EQ(program.nFlagged, 0);

    // The completion message, then the notice with the invitation to run the program.
    int completed = -1, invited = -1;
    for (int i = 0; i < (int)program.boxes.size(); ++i) {
        if (program.boxes[i].Find("Encoding process has been completed") == 0)
            completed = i;
        if (program.boxes[i].Find("Now, you can try to exetute the designed software!") >= 0)
            invited = i;
    }
    EXPECT_GE(completed, 0) << program.Explain();
    EXPECT_GT(invited, completed) << program.Explain();

    // The release folder keeps what a user runs: the program, stripped, its database and
    // resources; the build's log stays in the project folder.
    std::vector<std::string> names = FolderNames(program.releaseFolder);
    for (const char* kept : {"Shop", "db", "res"})
        EXPECT_NE(std::find(names.begin(), names.end(), kept), names.end()) << kept;
    for (const std::string& name : names) {
        EXPECT_EQ(name.find(".cpp"), std::string::npos) << name;
        EXPECT_EQ(name.find(".h"), std::string::npos) << name;
        EXPECT_NE(name, "build");
    }
    EXPECT_TRUE(AfxIsRegularFile(program.releaseFolder + "/db/Depot.mdb"));
    ExpectTheReleaseFolderHoldsNothingOfTheBuild(program.releaseFolder, program.outputFolder);
    EXPECT_NE(ReadFileBytes(program.outputFolder + "/Build_Log.txt").find("Shop"), std::string::npos);

    // The main program's fixed include lines name "stdafx.h" and "_convert.h" in small letters;
    // the source names the files as they are spelled, so that this file system finds them.
    std::string mainSource = ReadFileBytes(program.outputFolder + "/main_start_program.cpp");
    EXPECT_NE(mainSource.find("#include \"_Convert.h\""), std::string::npos);
    EXPECT_NE(mainSource.find("#include \"StdAfx.h\""), std::string::npos);

    // Run with an empty script: it opens its database by the file's name and ends well, leaving
    // the account's data sources (this test's odbc.ini) as they were.
    const char* odbcIni = std::getenv("ODBCINI");
    ASSERT_NE(odbcIni, nullptr);
    const std::string sourcesBefore = ReadFileBytes(odbcIni);
    std::string output;
    EXPECT_EQ(RunProgramHeadless(program.program, "", output), 0) << output;
    EXPECT_EQ(ReadFileBytes(odbcIni), sourcesBefore);
}

// A folder of stand-in tools first in PATH: a "make" running the given shell lines (none: no
// make at all), and links to the real cmake and compiler when wanted.
class StandInTools
{
public:
    StandInTools(const TempFolder& folder, const char* makeLines, bool keepPath)
        : m_path(std::getenv("PATH") ? std::getenv("PATH") : "")
    {
        CString bin = folder.Path() + "/bin";
        fs::create_directories(bin.GetString());
        fs::remove((bin + "/make").GetString());
        if (makeLines) {
            folder.Write("bin/make", std::string("#!/bin/sh\n") + makeLines + "\n");
            fs::permissions((bin + "/make").GetString(), fs::perms::owner_all);
        }
        if (!keepPath) {
            // cmake and the compiler stay reachable, make does not.
            for (const char* tool : {"cmake", "c++"}) {
                std::string found;
                for (const char* dir : {"/usr/bin", "/usr/local/bin"})
                    if (fs::exists(std::string(dir) + "/" + tool))
                        found = std::string(dir) + "/" + tool;
                std::error_code exists;
                if (!found.empty() && !fs::is_symlink(std::string(bin.GetString()) + "/" + tool, exists))
                    fs::create_symlink(found, std::string(bin.GetString()) + "/" + tool);
            }
        }
        std::string path = std::string(bin.GetString()) + (keepPath ? ":" + m_path : std::string());
        setenv("PATH", path.c_str(), 1);
    }
    ~StandInTools() { setenv("PATH", m_path.c_str(), 1); }

private:
    std::string m_path;
};

// A folder's files copied aside while a test changes them, and put back when it ends.
class KeptFolder
{
public:
    KeptFolder(const CString& folder, const CString& copy) : m_folder(folder.GetString()), m_copy(copy.GetString())
    {
        fs::copy(m_folder, m_copy, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    }
    ~KeptFolder()
    {
        std::error_code error;
        fs::remove_all(m_folder, error);
        fs::copy(m_copy, m_folder, fs::copy_options::recursive | fs::copy_options::copy_symlinks, error);
        EXPECT_FALSE(error) << m_folder << " could not be put back: " << error.message();
    }
    KeptFolder(const KeptFolder&) = delete;
    KeptFolder& operator=(const KeptFolder&) = delete;

private:
    std::string m_folder, m_copy;
};

// The build step run again on the fixture's project (generated before) with stand-in tools. The
// steps rewrite the project's build log and the release folder (a failed build removes the
// program, a stand-in make leaves an empty one): both are put back after each test, so that the
// fixture program's own test finds them as its build left them, whatever ran before it.
class BuildStepTest : public GeneratedProgramTest
{
protected:
    // The fixture program is generated over a model of its own, which cannot be opened while a
    // test's model is: it is made before the suite's first test makes its fixture.
    static void SetUpTestSuite() { FixtureProgram(); }

    void SetUp() override
    {
        GeneratedProgramTest::SetUp();
        const GeneratedProgram& program = FixtureProgram();
        ASSERT_TRUE(program.built) << program.Explain();
        m_keptProject = std::make_unique<KeptFolder>(program.outputFolder, m_kept.Path() + "/project");
        m_keptRelease = std::make_unique<KeptFolder>(program.releaseFolder, m_kept.Path() + "/release");
        AddFixtureWithoutForms(m_model);
        m_generator = m_model.Prepare("Shop");
        m_generator->m_strProjectFolder = program.outputFolder + "/";
        m_release = program.releaseFolder;
        m_program = program.program;
        m_model.ClearBoxes();
    }

    int Build(CString& programPath, bool makeStarts = true)
    {
        DialogScript dialogs;
        if (makeStarts)
            AddBuildWaitScript(dialogs);
        theApp.m_pCodeGenerator = m_generator.get();
        CString before = CurrentFolder();
        int result = theApp.BuildGeneratedProject(m_generator.get(), programPath);
        EXPECT_EQ(CurrentFolder(), before);
        theApp.m_pCodeGenerator = nullptr;
        return result;
    }

    TempFolder m_kept;
    std::unique_ptr<KeptFolder> m_keptProject, m_keptRelease;
    GeneratorFixture m_model;
    std::unique_ptr<CCodeGenerator> m_generator;
    CString m_release, m_program;
    TempFolder m_tools;
};

TEST_F(BuildStepTest, FailedBuildsAreReportedWithTheirCause)
{
    struct Case
    {
        const char* what;
        const char* makeLines; // null: no make
        bool keepPath;
        const char* boxBegins;
        const char* cause; // in the box and in the error log
        int flagged;
    };
    const Case cases[] = {
        {"compile error", "echo 'building Shop'\necho 'ChildFrm.cpp:12:5: error: boom was not declared' >&2\nexit 2", true,
         "Error! Window operating system did not support to create codes!\nChildFrm.cpp:12:5: error: boom was not declared",
         "building Shop", 1},
        {"exit 0 without a program", "echo 'nothing to do'\nexit 0", true,
         "Error! Window operating system did not support to create codes!\nmake ended without making the program Shop.",
         "nothing to do", 1},
        {"make failing without a compiler line", "exit 3", true,
         "Error! Window operating system did not support to create codes!\nmake ended with status 3.", "status 3", 1},
        {"make missing alone", nullptr, false, "为什么“在结束设计与程序码生成后", "make was not found in PATH.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StandInTools tools(m_tools, c.makeLines, c.keepPath);
        m_generator->m_bDataError = 0;
        m_model.ClearBoxes();
        CString programPath;
        EXPECT_EQ(Build(programPath, c.makeLines != nullptr), 0);
        EXPECT_FALSE(AfxFileExists(m_program));
        std::vector<CString> boxes = m_model.BoxTexts();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Find(c.boxBegins), 0) << boxes[0].GetString();
        EXPECT_GE(m_model.LogText().Find(c.cause), 0) << m_model.LogText().GetString();
        EXPECT_EQ(m_generator->m_bDataError, c.flagged);
        // The whole output, errors too, is in the project folder's log.
        if (c.flagged && std::strcmp(c.cause, "status 3") != 0) {
            std::string log = ReadFileBytes(m_generator->m_strProjectFolder + "/Build_Log.txt");
            EXPECT_NE(log.find(c.cause), std::string::npos) << log;
            EXPECT_EQ(log.find("error: boom") != std::string::npos, std::strcmp(c.what, "compile error") == 0) << log;
        }
    }
}

TEST_F(BuildStepTest, ASecondBuildKeepsTheReleaseDatabaseAndItsRows)
{
    CString database = m_release + "/db/Depot.mdb";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(database.GetString(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "INSERT INTO Staff (User_Name, Hours) VALUES ('kept', 8)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    StandInTools tools(m_tools, "echo 'compiling Shop'\ntouch Shop", true);
    CString programPath;
    EXPECT_EQ(Build(programPath), 1) << m_model.LogText().GetString();
    // A successful build's output stays in the project's build log, out of the error log.
    EXPECT_GE(m_model.LogText().Find("ended with status 0: its output is in "), 0) << m_model.LogText().GetString();
    EXPECT_LT(m_model.LogText().Find("compiling Shop"), 0) << m_model.LogText().GetString();
    EXPECT_NE(ReadFileBytes(m_generator->m_strProjectFolder + "/Build_Log.txt").find("compiling Shop"), std::string::npos);
    EXPECT_EQ(NormalizePath(programPath), m_program);
    EXPECT_TRUE(AfxIsRegularFile(m_program));
    EXPECT_EQ(QueryWithSqlite(database, "SELECT User_Name, Hours FROM Staff"), (std::vector<std::string>{"kept|8"}));
    EXPECT_FALSE(AfxFileExists(m_release + "/db.kept"));
}

TEST_F(BuildStepTest, BuildingInPlaceKeepsTheSources)
{
    // The project generated into the release folder itself: the make file there is used as it is.
    CString inPlace = NormalizePath("C:\\Product_Released\\Shop");
    fs::copy(m_generator->m_strProjectFolder.GetString(), inPlace.GetString(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    m_generator->m_strProjectFolder = "C:\\Product_Released\\Shop\\";
    StandInTools tools(m_tools, "mkdir -p build\ntouch build/x.o Shop", true);
    CString programPath;
    EXPECT_EQ(Build(programPath), 1) << m_model.LogText().GetString();
    EXPECT_TRUE(AfxIsRegularFile(m_release + "/Shop.cpp"));
    EXPECT_TRUE(AfxIsRegularFile(m_release + "/CMakeLists.txt"));
    EXPECT_TRUE(AfxIsRegularFile(m_program));
    EXPECT_FALSE(AfxFileExists(m_release + "/build"));
}

TEST_F(BuildStepTest, CancelEndsMakeAndWhatItStarted)
{
    StandInTools tools(m_tools, "sleep 60 &\necho $! > child.pid\nsleep 60", true);
    DialogScript dialogs;
    dialogs.Add<CBuildProgressDlg>([](CBuildProgressDlg&) { UserClick(IDCANCEL); });
    theApp.m_pCodeGenerator = m_generator.get();
    CString programPath;
    auto begin = std::chrono::steady_clock::now();
    EXPECT_EQ(theApp.BuildGeneratedProject(m_generator.get(), programPath), 0);
    theApp.m_pCodeGenerator = nullptr;
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(30));
    std::vector<CString> boxes = m_model.BoxTexts();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Error! Window operating system did not support to create codes!\nThe build was cancelled.");
    EXPECT_EQ(m_generator->m_bDataError, 1);
}

// A designer generates many times into the same release folder. The model first has no
// database; then the database Depot with a table and a form on it comes, and the program built
// opens it and stores the row typed on the form; generated again unchanged, the release folder
// keeps that database with its row and says so; after a new column it keeps the old database aside
// under another name, says where, and the program gets the new one. Only the second build is
// real: the release folder is settled before make runs, whatever make does.
TEST_F(GeneratedProgramTest, GeneratingAgainGivesTheReleaseFolderTheDatabaseTheProgramOpens)
{
    GeneratorFixture model;
    AddFixtureWithoutDatabase(model);
    // The release folder starts empty (an earlier run of this test leaves its own).
    std::error_code ignored;
    fs::remove_all(NormalizePath("C:\\Product_Released\\Store").GetString(), ignored);
    TempFolder output, tools;
    SavedValue<CString> projectFolder(theApp.m_strProjectFolder);
    theApp.m_strProjectFolder = output.Path();
    // makeLines null: the real build. builds false: the build is not expected to start.
    auto generate = [&](const char* makeLines, bool builds = true) {
        ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = REPLACE(Name, ' ', '_')");
        std::unique_ptr<StandInTools> standIn;
        if (makeLines)
            standIn = std::make_unique<StandInTools>(tools, makeLines, true);
        return RunGeneratorCommand(model, &COrvoApp::OnGenerateWindowSoftware, "Store", output.Path() + "/Store", TRUE,
                                   builds, IDNO, TRUE);
    };
    auto boxesWith = [](const GeneratedProgram& program, const char* text) {
        std::vector<CString> found;
        for (const CString& box : program.boxes)
            if (box.Find(text) >= 0)
                found.push_back(box);
        return found;
    };

    const CString releaseDb = generate("touch Store").releaseFolder + "/db";
    ASSERT_TRUE(AfxIsRegularFile(releaseDb + "/Database_DefaultName.mdb"));

    // The database with its table, and a form on the menu with the table's items and Save.
    AddDepotStaffTable();
    AddObjectRow(60, "Staff Form", "Form On Menu");
    AddMemberRow(12, 60);
    for (long item : {21L, 22L}) {
        AddFormItemRow(60, item, "EditBox");
        GeneratorFixture::SetFormItemColumn(60, item, "Database_TableID", "20");
    }
    AddObjectRow(61, "Store", "Button Save");
    AddMemberRow(60, 61);
    AddFormItemRow(60, 61, "Button Save");
    GeneratedProgram second = generate(nullptr);
    ASSERT_TRUE(second.built) << second.Explain();
    const CString database = releaseDb + "/Depot.mdb";
    EXPECT_TRUE(AfxIsRegularFile(database));
    // The project keeps a backup of its earlier database from clearing its folder; the release
    // folder holds none of it, nor anything else of the build.
    EXPECT_TRUE(AfxIsRegularFile(second.outputFolder + "/db/Database_DefaultName.mdb_Old"));
    ExpectTheReleaseFolderHoldsNothingOfTheBuild(second.releaseFolder, second.outputFolder);
    // The first build's database stays; nothing was kept or set aside, so nothing is said.
    EXPECT_TRUE(AfxIsRegularFile(releaseDb + "/Database_DefaultName.mdb"));
    EXPECT_TRUE(boxesWith(second, "of the release folder").empty()) << second.Explain();
    auto control = [&](const char* item) { return ResourceIdOf(second, std::string("IDC_STAFF_FORM_60VIEW_FORM_") + item); };
    std::string shown;
    EXPECT_EQ(RunProgramHeadless(second.program,
                                 "command " + ResourceIdOf(second, "ID_STAFF_FORM_60VIEW_FORM") + "\ntype " +
                                     control("USER_NAME_21") + " Ann O'Hara\ntype " + control("HOURS_22") +
                                     " 3\nanswer ok\nclick " + control("STORE_61") + "\n",
                                 shown),
              0)
        << shown;
    EXPECT_EQ(shown.find("could not be opened"), std::string::npos) << shown;
    const char* const rows = "SELECT User_Name, Hours FROM Staff";
    ASSERT_EQ(QueryWithSqlite(database, rows), (std::vector<std::string>{"Ann O'Hara|3"})) << shown;

    // Generated again as it is: the program's row stays, and the designer hears why.
    GeneratedProgram third = generate("touch Store");
    EXPECT_EQ(QueryWithSqlite(database, rows), (std::vector<std::string>{"Ann O'Hara|3"}));
    // In the interface's language.
    EXPECT_EQ(boxesWith(third, NativeLanguageMode ? "发布文件夹中的数据库" : "of the release folder"),
              (std::vector<CString>{NativeLanguageMode
                                        ? "发布文件夹中的数据库 " + database + " 连同其记录被保留: 它的表和列正是程序所需要的."
                                        : "The database " + database + " of the release folder is kept with its rows: its "
                                                                       "tables and columns are those the program expects."}))
        << third.Explain();
    EXPECT_TRUE(ReleaseDatabaseKeptOnPurpose(third.releaseFolder));

    // A database held open (as a running program holds it) cannot be moved out of the copy's way:
    // nothing is copied over it and nothing is built.
    {
        CDatabase held;
        held.Open(nullptr, FALSE, FALSE, "ODBC;DRIVER=SQLite3;Database=" + database + ";");
        GeneratedProgram refused = generate("touch Store", false);
        EXPECT_FALSE(refused.built);
        EXPECT_EQ(boxesWith(refused, "of the release folder"),
                  (std::vector<CString>{"The database " + database + " of the release folder could not be kept: "
                                        "nothing was copied over it.\nThe reason: " + std::strerror(EBUSY)}))
            << refused.Explain();
    }
    EXPECT_EQ(QueryWithSqlite(database, rows), (std::vector<std::string>{"Ann O'Hara|3"}));

    // A new column: the old database goes aside with its row, the program gets the new one.
    AddObjectRow(23, "Rate", "Long");
    AddMemberRow(20, 23);
    GeneratedProgram fourth = generate("touch Store");
    const CString aside = releaseDb + "/Depot_SetAside1.mdb";
    EXPECT_EQ(QueryWithSqlite(aside, rows), (std::vector<std::string>{"Ann O'Hara|3"}));
    EXPECT_EQ(QueryWithSqlite(database, "SELECT (SELECT count(*) FROM Staff), (SELECT count(*) FROM "
                                        "pragma_table_info('Staff') WHERE name = 'Rate')"),
              (std::vector<std::string>{"0|1"}));
    EXPECT_EQ(boxesWith(fourth, "of the release folder"),
              (std::vector<CString>{"The database " + database + " of the release folder does not hold the tables and "
                                    "columns the program expects: it is kept aside as " + aside +
                                    ", and the program gets the new database."}))
        << fourth.Explain();
    EXPECT_GE(fourth.log.Find("kept aside as " + aside), 0);
    EXPECT_FALSE(ReleaseDatabaseKeptOnPurpose(fourth.releaseFolder));
}

TEST_F(GeneratedProgramTest, WithoutTheToolsNothingIsGenerated)
{
    GeneratorFixture model;
    AddFixtureWithoutForms(model);
    TempFolder output;
    SavedValue<CString> projectFolder(theApp.m_strProjectFolder);
    theApp.m_strProjectFolder = output.Path();
    const char* path = std::getenv("PATH");
    std::string saved = path ? path : "";
    setenv("PATH", "", 1);
    DialogScript dialogs;
    dialogs.Add<CNameInputDlg>([](CNameInputDlg&) {
        UserType(IDC_NAME_EDIT, "Bare");
        UserClick(IDC_NAME_OK);
    });
    CString before = CurrentFolder();
    theApp.OnGenerateWindowSoftware();
    setenv("PATH", saved.c_str(), 1);
    EXPECT_EQ(CurrentFolder(), before);
    std::vector<CString> boxes = model.BoxTexts();
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().Find("Reminder! Your computer window system"), 0);
    for (const char* package : {"\"cmake\"", "\"g++\"", "\"make\""})
        EXPECT_GE(boxes.back().Find(package), 0) << package;
    EXPECT_GE(model.LogText().Find("Missing for the build"), 0);
    EXPECT_TRUE(FolderNames(output.Path()).empty());
}

} // namespace
