// The first generated program: the fixture model without forms, generated with Window Software
// and answered No, is copied into its release folder, built there with cmake and make over the
// platform package, cleaned and run headless. The failures of the build step are checked with a
// stand-in make, so that the project is compiled once per run of this program.

#include "app/ProgramBuild.h"
#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "generator/CodeGenerator.h"
#include "platform/core/Path.h"
#include "app/BuildProgressDlg.h"
#include "dialogs/NameInputDlg.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/SqliteQuery.h"
#include "testing/SystemGeneratedProgram.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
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

class GeneratedProgramTest : public OrvoTest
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

    // The release folder keeps the program, its database and resources and the build's log.
    std::vector<std::string> names = FolderNames(program.releaseFolder);
    for (const char* kept : {"Shop", "db", "res", "Build_Log.txt"})
        EXPECT_NE(std::find(names.begin(), names.end(), kept), names.end()) << kept;
    for (const std::string& name : names) {
        EXPECT_EQ(name.find(".cpp"), std::string::npos) << name;
        EXPECT_EQ(name.find(".h"), std::string::npos) << name;
        EXPECT_EQ(name.find("_Old"), std::string::npos) << name;
        EXPECT_NE(name, "build");
    }
    EXPECT_TRUE(AfxIsRegularFile(program.releaseFolder + "/db/Depot.mdb"));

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

// The build step run again on the fixture's project (generated before) with stand-in tools.
class BuildStepTest : public GeneratedProgramTest
{
protected:
    void SetUp() override
    {
        const GeneratedProgram& program = FixtureProgram();
        ASSERT_TRUE(program.built) << program.Explain();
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
        // The whole output, errors too, is in the release folder's log.
        if (c.flagged && std::strcmp(c.cause, "status 3") != 0) {
            std::string log = ReadFileBytes(m_release + "/Build_Log.txt");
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
    StandInTools tools(m_tools, "touch Shop", true);
    CString programPath;
    EXPECT_EQ(Build(programPath), 1) << m_model.LogText().GetString();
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
