#pragma once
// The first generated program, for end-to-end tests: the fixture model without forms (a database
// table with its key, actors, a process without a start state) generated with File > Code
// Generator > Window Software, answered No to "end?", so that the build step copies the project
// into the release folder, builds it with cmake and make over the platform package and leaves the
// program there. The generated project is built with -O0, no debug information and warnings as
// errors (and with the sanitizer flags of a sanitizer build). Building costs time: FixtureProgram() builds once per
// test program and hands the same result to every later caller.
//
//     GeneratorFixture model;            // the model database, boxes answered and recorded
//     const GeneratedProgram& program = FixtureProgram();
//     ASSERT_TRUE(program.built) << program.Explain();
//     std::string output;
//     EXPECT_EQ(RunProgramHeadless(program.program, "", output), 0) << output;

#include "common/OrvoApp.h"
#include "platform/core/String.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Resources.h"
#include "testing/SystemGeneratorFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct GeneratedProgram
{
    CString projectName;
    CString outputFolder;  // the folder the project was generated into (on disk)
    CString releaseFolder; // the release folder of the build (on disk)
    CString program;       // the program in the release folder (on disk)
    BOOL built = FALSE;    // the program exists after the command
    int nFlagged = 0;      // the generator's error flag after the build
    std::vector<CString> boxes; // the message boxes of the command, in order
    CString log;           // the error log after the command
    double buildSeconds = 0; // wall time of the whole command (generation, build, clean-up)

    // What went wrong, for a failed assertion: the boxes and the log.
    std::string Explain() const;
};

// The resources of a generated program as the program reads them: the platform's command ids,
// the project's resource header and its script ("<project>.rc"), and the files the script names,
// all from the folder the project was generated into.
class GeneratedResources
{
public:
    explicit GeneratedResources(const GeneratedProgram& program);
    GeneratedResources(const GeneratedResources&) = delete;
    GeneratedResources& operator=(const GeneratedResources&) = delete;

    CResourceTable table;
    bool parsed = false; // every file parsed without an error (table.GetErrors() says which did not)

private:
    // A file the script names, with its name and bytes, kept for the table's life.
    struct NamedFile
    {
        std::string name, data;
        AfxEmbeddedFile file;
    };
    std::vector<std::string> m_contents;
    std::vector<std::unique_ptr<NamedFile>> m_named;
};

// The cautions, warnings and error boxes among the boxes of a generation ("Caution", "Warning" or
// "Error" first), but the caution that a process has no starting state: the fixture's process
// starts from the menus on purpose.
std::vector<CString> CautionsAndErrors(const std::vector<CString>& boxes);

// The fixture model without forms, written into the model of the fixture: the staff table and
// the rest.
void AddFixtureWithoutForms(GeneratorFixture& model);
// The staff table (20) with its key User_Name (21) and Hours (22), kept in the database Depot (40).
void AddDepotStaffTable();
// The fixture without its database: the object Order (12), the administrator (3) over a clerk (5)
// and the process Sell (1) on the order, without a start state (the program starts from its
// menus).
void AddFixtureWithoutDatabase(GeneratorFixture& model);

// The fixture model without forms with a start workflow: Sell (on Order) starts at Start and
// calls Add_Ann (box 200), then Add_Bob (box 201); each adds one row to Staff, "Ann|1" and
// "Bob|2", through the generated table class.
void AddStartWorkflowFixture(GeneratorFixture& model);

// The environment of a generated project's build in a test: no optimisation, no debug
// information, a sanitizer build's flags, the compilers the platform package was built with (or
// clang while a ClangBuilds lives). Warnings are errors: generated code compiles clean with
// either compiler.
void SetBuildEnvironment();

// While one lives, the generated projects are built with clang and clang++ (found in PATH) in
// place of the compilers the platform package was built with, warnings still errors.
class ClangBuilds
{
public:
    ClangBuilds();
    ~ClangBuilds();
    ClangBuilds(const ClangBuilds&) = delete;
    ClangBuilds& operator=(const ClangBuilds&) = delete;
};

// What clang says of a generated project's sources (ClangSyntaxCheck).
struct ClangSyntaxCheck
{
    bool clean = false;     // CMake configured the project and every source compiled without a diagnostic
    std::string output;     // what CMake and clang wrote
    double cpuSeconds = 0;  // the processor time of the check, its compilers' included
};

// Compiles a generated project (its folder as the run wrote it) with clang++ for its diagnostics
// alone: CMake configures it as its build does with clang (the package's include paths and
// defines, the build's flags with warnings errors, the precompiled header, the unity batches), the
// precompiled header is made and every source is compiled with -fsyntax-only; nothing is linked.
// The full clang builds of the other generated-program tests cover the linking. The sources named
// in `batched` (files of the project, "Order.cpp") are compiled `batchSize` to a translation unit
// that includes them in turn, with the flags of one of them, in place of one compile each: the
// designer's own classes are one source each, and hundreds of them cost a fraction so.
ClangSyntaxCheck CheckWithClangSyntaxOnly(const CString& projectFolder, const std::vector<CString>& batched = {},
                                          size_t batchSize = 0);
// Expects that check to find nothing in the project, and prints its processor time.
void ExpectCleanUnderClang(const CString& projectFolder);

// Runs Window Software on the model in the fixture: the project name, the output folder (made
// when missing), Yes/No answered No. The model must be in the fixture already.
GeneratedProgram GenerateAndBuild(GeneratorFixture& model, const CString& projectName, const CString& outputFolder);

// Runs a Code Generator command on the model in the fixture with the build's environment: the
// name dialog (when askName) answered with projectName, the folder dialog with folder (made when
// missing, kept when it holds files), the build waited for (when the command builds), every
// Yes/No question answered with yesNoAnswer. projectName is the name of the program the build
// makes in "C:\Product_Released\" + projectName; that release folder goes first unless
// keepReleaseFolder (a designer generating again into it).
GeneratedProgram RunGeneratorCommand(GeneratorFixture& model, void (COrvoApp::*command)(), const CString& projectName,
                                     const CString& folder, BOOL askName, BOOL builds, int yesNoAnswer = IDNO,
                                     BOOL keepReleaseFolder = FALSE);

// Builds a generated project in its folder with the make file it wrote, in the build's
// environment; make's exit status, and its output in `output`.
int BuildWithOwnMakeFile(const CString& folder, const CString& makeFile, std::string& output);

// Expects the database folder of a release folder to be its owner's alone, as the build leaves
// it: db/ of mode 0700 and every file in it 0600.
void ExpectTheDatabaseFolderIsItsOwnersAlone(const CString& releaseFolder);

// Expects the release folder to hold what a user runs and nothing of the build: no build log, list
// or make file, no backup of a database ("..._Old"), no program with debugging information or
// symbols, and no file naming the folder the project was generated into or, unless this is a
// sanitizer build (whose runtime keeps the names of the sources for its reports), the build folder
// of the platform package.
void ExpectTheReleaseFolderHoldsNothingOfTheBuild(const CString& releaseFolder, const CString& projectFolder);

// The fixture program, generated and built once per test program (in a fixture of its own).
const GeneratedProgram& FixtureProgram();

// Runs a program without a display with a headless script of the given text; its exit code, and
// its output and errors in `output`. Extra "NAME=value" variables go into its environment.
int RunProgramHeadless(const CString& program, const std::string& script, std::string& output,
                       const std::vector<std::string>& environment = {});

// Runs a program that opens no window and ends by itself (the testing programs), without a
// display and without a script; its exit code, and its output and errors in `output`.
int RunProgramUnscripted(const CString& program, std::string& output, const std::vector<std::string>& environment = {});

// The same on the display of the test (DISPLAY kept): the program shows its windows and plays the
// script on them, and its "picture" steps save what the screen shows.
int RunProgramOnDisplay(const CString& program, const std::string& script, std::string& output);

// The same on Qt's offscreen screen, with no display needed: the program's windows get their
// on-screen peers and its "picture" steps save them.
int RunProgramOffscreen(const CString& program, const std::string& script, std::string& output);

// The script of the build's window: waits for make to end, then lets its timer see that.
void AddBuildWaitScript(class DialogScript& dialogs);

// The environment of a generated project's build in a test: no optimisation, no debug
// information, a sanitizer build's flags, the compilers the platform package was built with.
void SetBuildEnvironment();

// Waits (up to 20 s) until no process runs the program any more: the command starts the built
// program itself, and a test should not run it a second time alongside.
void WaitForProgramToEnd(const CString& program);
