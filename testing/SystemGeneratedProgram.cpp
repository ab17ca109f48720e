#include "testing/SystemGeneratedProgram.h"

#include "app/BuildProgressDlg.h"
#include "dialogs/NameInputDlg.h"
#include "dialogs/ProgramDirectoryDlg.h"
#include "app/ProgramBuild.h"
#include "model/UserCalculationLibrary.h"
#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "dialogs/CreateFilesDlg.h"
#include "platform/core/Path.h"
#include "platform/sys/Process.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

std::string Quote(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

} // namespace

std::string GeneratedProgram::Explain() const
{
    std::string text = "boxes:\n";
    for (const CString& box : boxes)
        text += std::string("  [") + box.GetString() + "]\n";
    return text + "log:\n" + log.GetString();
}

std::vector<CString> CautionsAndErrors(const std::vector<CString>& boxes)
{
    std::vector<CString> told;
    for (const CString& box : boxes) {
        CString head = box.Left(8);
        head.MakeLower();
        const BOOL cautionOrError =
            head.Left(7) == "caution" || head.Left(5) == "error" || head.Left(7) == "warning";
        if (cautionOrError && box.Find("'starting state'") < 0)
            told.push_back(box);
    }
    return told;
}

void AddDepotStaffTable()
{
    AddObjectRow(40, "Depot", "Database");
    AddObjectRow(20, "Staff", "Database Table");
    AddObjectRow(21, "User_Name", "Database Key Text");
    AddObjectRow(22, "Hours", "Long");
    AddMemberRow(40, 20);
    AddMemberRow(20, 21);
    AddMemberRow(20, 22);
}

void AddFixtureWithoutForms(GeneratorFixture& model)
{
    AddDepotStaffTable();
    AddFixtureWithoutDatabase(model);
}

void AddFixtureWithoutDatabase(GeneratorFixture& model)
{
    AddObjectRow(12, "Order", "Object");
    ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = REPLACE(Name, ' ', '_')");
    // The administrator over a clerk.
    model.AddActor(3, "Administrator", "Administrator");
    model.AddActor(5, "Clerk", "Clerk");
    model.AddSubActor(3, 5);
    // A process on the order, without a start state: the program starts from its menus.
    model.AddProcess(1, "Sell", "Program Process", "Sell");
    model.AddProcessObject(1, 12);
    model.AddProcessActor(1, 5);
}

void AddStartWorkflowFixture(GeneratorFixture& model)
{
    AddFixtureWithoutForms(model);
    // A sub-process that adds the staff member through the table class of Staff (object 20 of
    // the database Depot).
    auto addStaff = [](const char* name, int hours) {
        return CString("CStaff__20 staff;\r\n*staff.User_Name = \"") + name + "\";\r\n*staff.Hours = " +
               std::to_string(hours).c_str() + ";\r\nstaff.Save(true, false);";
    };
    model.SetProcessText(1, "Include_Source", "#include \"Depot.h\"");
    model.AddProcess(2, "Add_Ann", "Process", "Add_Ann");
    model.AddProcess(3, "Add_Bob", "Process", "Add_Bob");
    model.SetProcessText(2, "Program_Codes", addStaff("Ann", 1));
    model.SetProcessText(3, "Program_Codes", addStaff("Bob", 2));
    model.AddSubProcess(1, 2);
    model.AddSubProcess(1, 3);
    model.AddState(100, 1, "Start");
    model.AddState(101, 1, "Mid");
    model.AddState(102, 1, "End");
    model.AddWorkflowCall(200, 1, 2);
    model.AddWorkflowCall(201, 1, 3);
    model.AddStateLink(300, 1, 100, 200);
    model.AddStateLink(301, 1, 101, 201);
    model.AddStateLink(302, 1, 102, -1);
    ExecuteModelSql("UPDATE WORKFLOW_PROCESS_LINK_BY_STATE SET NextProcessBeginState_Tag = WorkflowState_Tag");
    ExecuteModelSql("UPDATE WORKFLOW_PROCESS_LINK_BY_STATE SET PreviousProcessTag = 200 WHERE Tag = 301");
    ExecuteModelSql("UPDATE WORKFLOW_PROCESS_LINK_BY_STATE SET PreviousProcessTag = 201 WHERE Tag = 302");
    model.SetProjectStart(100, -1);
}

namespace {

int g_clangBuilds = 0;

} // namespace

void SetBuildEnvironment()
{
    setenv("BUILD_TYPE", "None", 1);
    const std::string flags = std::string(ORVO_GENERATED_CXX_FLAGS) + " -Werror";
    setenv("CXXFLAGS", flags.c_str(), 1);
    setenv("LDFLAGS", ORVO_GENERATED_LINK_FLAGS, 1);
    setenv("CXX", g_clangBuilds > 0 ? "clang++" : ORVO_GENERATED_CXX, 1);
    setenv("CC", g_clangBuilds > 0 ? "clang" : ORVO_GENERATED_CC, 1);
}

ClangBuilds::ClangBuilds()
{
    ++g_clangBuilds;
}

ClangBuilds::~ClangBuilds()
{
    --g_clangBuilds;
}

namespace {

// A command's exit status, its output and errors appended to `output`.
int RunAndKeepOutput(const std::string& command, std::string& output)
{
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[4096];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, read);
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

double ChildrenCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return (double)usage.ru_utime.tv_sec + (double)usage.ru_stime.tv_sec +
           ((double)usage.ru_utime.tv_usec + (double)usage.ru_stime.tv_usec) / 1e6;
}

// The compiler launcher of the check: the precompiled header is made as the build makes it, every
// other source is compiled for its diagnostics alone.
const char* const kSyntaxOnlyLauncher = "#!/bin/sh\n"
                                        "out=; prev=\n"
                                        "for a in \"$@\"; do [ \"$prev\" = -o ] && out=$a; prev=$a; done\n"
                                        "case \"$out\" in *.pch|*.gch) exec \"$@\";; esac\n"
                                        "exec \"$@\" -fsyntax-only\n";

} // namespace

namespace {

// The command that compiles one object of a configured build, without its dependency file and
// output (ninja's own line for it, run in the build's folder), or "" when ninja has none.
std::string CompileCommandOf(const std::string& binary, const std::string& object)
{
    std::string command;
    if (RunAndKeepOutput("ninja -C " + Quote(binary) + " -t commands -s " + Quote(object), command) != 0)
        return std::string();
    while (!command.empty() && (command.back() == '\n' || command.back() == '\r'))
        command.pop_back();
    const size_t tail = command.find(" -MD ");
    const size_t output = command.find(" -o ");
    if (tail == std::string::npos && output == std::string::npos)
        return std::string();
    return command.substr(0, std::min(tail, output));
}

} // namespace

ClangSyntaxCheck CheckWithClangSyntaxOnly(const CString& projectFolder, const std::vector<CString>& batched,
                                          size_t batchSize)
{
    ClangSyntaxCheck check;
    const double before = ChildrenCpuSeconds();
    const std::string source = NormalizePath(projectFolder).GetString();
    const std::string build = NormalizePath(AfxGetTempFolder() + "/clang syntax check").GetString();
    std::error_code ignored;
    std::filesystem::remove_all(build, ignored);
    std::filesystem::create_directories(build, ignored);
    const std::string launcher = build + "/syntax-only.sh";
    if (FILE* file = std::fopen(launcher.c_str(), "w")) {
        std::fputs(kSyntaxOnlyLauncher, file);
        std::fclose(file);
    }
    std::filesystem::permissions(launcher, std::filesystem::perms::owner_all, ignored);
    {
        ClangBuilds clang;
        SetBuildEnvironment();
    }
    const std::string binary = build + "/build";
    const std::string configure = "env OrvoPlatform_ROOT=" + Quote(ProgramPlatformPackage().GetString()) +
                                  " cmake -S " + Quote(source) + " -B " + Quote(binary) +
                                  " -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_COMPILER_LAUNCHER=" + Quote(launcher);
    // CMake's own lines are kept only when it fails.
    std::string configured, targets;
    const BOOL bConfigured = RunAndKeepOutput(configure, configured) == 0;
    if (!bConfigured)
        check.output = configured;
    if (bConfigured &&
        RunAndKeepOutput("ninja -C " + Quote(binary) + " -t targets all | sed -n 's/^\\(.*\\.o\\): .*/\\1/p'", targets) ==
            0) {
        // The objects alone: the compiles, with the precompiled header and the generated sources they
        // need, and no link. The batched sources' objects are left to their batches.
        std::set<std::string> batchedObjects;
        for (const CString& file : batched)
            batchedObjects.insert("/" + std::string(file.GetString()) + ".o");
        auto isBatched = [&](const std::string& object) {
            const size_t slash = object.rfind('/');
            return slash != std::string::npos && batchedObjects.count(object.substr(slash));
        };
        std::string objects, batchModel;
        size_t start = 0;
        for (size_t end; (end = targets.find('\n', start)) != std::string::npos; start = end + 1) {
            const std::string object = targets.substr(start, end - start);
            if (isBatched(object))
                batchModel = batchModel.empty() ? object : batchModel;
            else
                objects += " " + Quote(object);
        }
        check.clean = !objects.empty() &&
                      RunAndKeepOutput("ninja -C " + Quote(binary) + " -k 0 --quiet" + objects, check.output) == 0;
        // Each batch is one translation unit that includes its sources in turn, compiled as the
        // build compiles one of them (its flags and precompiled header, which the compiles above made).
        if (!batched.empty()) {
            const std::string command = batchModel.empty() ? std::string() : CompileCommandOf(binary, batchModel);
            if (command.empty()) {
                check.clean = false;
                check.output += "no compile command for the batched sources\n";
            }
            const size_t each = std::max<size_t>(batchSize, 1);
            for (size_t at = 0; !command.empty() && at < batched.size(); at += each) {
                const std::string unit = build + "/batch_" + std::to_string(at / each) + ".cpp";
                if (FILE* file = std::fopen(unit.c_str(), "w")) {
                    for (size_t i = at; i < batched.size() && i < at + each; ++i)
                        std::fprintf(file, "#include \"%s/%s\"\n", source.c_str(), batched[i].GetString());
                    std::fclose(file);
                }
                if (RunAndKeepOutput("cd " + Quote(binary) + " && " + command + " -o " + Quote(unit + ".o") + " -c " +
                                         Quote(unit),
                                     check.output) != 0)
                    check.clean = false;
            }
        }
    }
    SetBuildEnvironment();
    check.cpuSeconds = ChildrenCpuSeconds() - before;
    return check;
}

void ExpectCleanUnderClang(const CString& projectFolder)
{
    const ClangSyntaxCheck check = CheckWithClangSyntaxOnly(projectFolder);
    EXPECT_TRUE(check.clean) << projectFolder.GetString() << "\n" << check.output;
    std::printf("clang -fsyntax-only of %s: %.1f s of processor time\n", projectFolder.GetString(), check.cpuSeconds);
}

GeneratedProgram GenerateAndBuild(GeneratorFixture& model, const CString& projectName, const CString& outputFolder)
{
    // Each run starts from a new project: a folder left by an earlier run holds a database whose
    // tables an older model made.
    std::error_code ignored;
    std::filesystem::remove_all(NormalizePath(outputFolder + "/" + projectName).GetString(), ignored);
    std::filesystem::create_directories(NormalizePath(outputFolder).GetString());
    SavedValue<CString> projectFolder(theApp.m_strProjectFolder);
    theApp.m_strProjectFolder = outputFolder;
    return RunGeneratorCommand(model, &COrvoApp::OnGenerateWindowSoftware, projectName, outputFolder + "/" + projectName,
                               TRUE, TRUE);
}

GeneratedProgram RunGeneratorCommand(GeneratorFixture& model, void (COrvoApp::*command)(), const CString& projectName,
                                     const CString& folder, BOOL askName, BOOL builds, int yesNoAnswer,
                                     BOOL keepReleaseFolder)
{
    GeneratedProgram result;
    result.projectName = projectName;
    result.outputFolder = NormalizePath(folder);
    // The release folder of an earlier run goes: its program would pass for this build's.
    std::error_code ignored;
    if (!keepReleaseFolder)
        std::filesystem::remove_all(NormalizePath("C:\\Product_Released\\" + projectName).GetString(), ignored);
    std::filesystem::create_directories(result.outputFolder.GetString(), ignored);

    // The user calculation library's remainders, which start-up writes, are copied into the project.
    ConvertUserCalculationLibrary();

    DialogScript dialogs;
    if (askName)
        dialogs.Add<CNameInputDlg>([projectName](CNameInputDlg&) {
            UserType(IDC_NAME_EDIT, projectName);
            UserClick(IDC_NAME_OK);
        });
    dialogs.Add<CProgramDirectoryDlg>([folder](CProgramDirectoryDlg&) {
        UserType(IDC_PROGRAM_DIRECTORY, folder);
        UserClick(IDC_PROGRAM_DIRECTORY_OK);
    });
    dialogs.Add<CCreateFilesDlg>([](CCreateFilesDlg&) { AdvanceClock(100); });
    if (builds)
        AddBuildWaitScript(dialogs);
    model.m_nYesNoAnswer = yesNoAnswer;
    model.ClearBoxes();

    // The program the command starts at the end runs headless and ends at once.
    CString script = NormalizePath(AfxGetTempFolder() + "/empty_headless_script.txt");
    if (FILE* file = std::fopen(script.GetString(), "w"))
        std::fclose(file);
    setenv("ORVO_HEADLESS_SCRIPT", script.GetString(), 1);
    // The display of a test that runs on one comes back after the command.
    std::vector<std::pair<const char*, std::string>> displays;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(name))
            displays.emplace_back(name, value);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    SetBuildEnvironment();

    auto begin = std::chrono::steady_clock::now();
    (theApp.*command)();
    result.buildSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    result.boxes = model.BoxTexts();
    result.log = model.LogText();
    result.releaseFolder = NormalizePath("C:\\Product_Released\\" + projectName);
    result.program = result.releaseFolder + "/" + projectName;
    result.built = AfxIsRegularFile(result.program);
    WaitForProgramToEnd(result.program);
    for (const auto& [name, value] : displays)
        setenv(name, value.c_str(), 1);
    return result;
}

int BuildWithOwnMakeFile(const CString& folder, const CString& makeFile, std::string& output)
{
    SetBuildEnvironment();
    std::string command = "cd " + Quote(NormalizePath(folder).GetString()) + " && env OrvoPlatform_ROOT=" +
                          Quote(ProgramPlatformPackage().GetString()) + " make -f " + Quote(makeFile.GetString());
    output.clear();
    return RunAndKeepOutput(command, output);
}

const GeneratedProgram& FixtureProgram()
{
    static std::unique_ptr<GeneratedProgram> program;
    if (!program) {
        // Built in the English interface, whose boxes its tests read, whichever test asks first.
        SavedValue<int> language(NativeLanguageMode);
        NativeLanguageMode = 0;
        GeneratorFixture model;
        AddFixtureWithoutForms(model);
        program = std::make_unique<GeneratedProgram>(
            GenerateAndBuild(model, "Shop", NormalizePath(AfxGetTempFolder() + "/fixture program")));
        std::printf("The fixture program was generated and built in %.1f s\n", program->buildSeconds);
    }
    return *program;
}

GeneratedResources::GeneratedResources(const GeneratedProgram& program)
{
    auto read = [](const CString& path) {
        std::ifstream in(NormalizePath(path).GetString(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::pair<CString, CString> files[] = {
        {"platform/ui/CommandIds.h", ProgramDirectory + "/sdk/include/platform/ui/CommandIds.h"},
        {"Resource.h", program.outputFolder + "/Resource.h"},
        {program.projectName + ".rc", program.outputFolder + "/" + program.projectName + ".rc"}};
    m_contents.reserve(std::size(files) * 2);
    std::vector<AfxEmbeddedFile> embedded;
    for (const auto& [name, path] : files) {
        m_contents.push_back(name.GetString());
        const std::string& kept = m_contents.back();
        m_contents.push_back(read(path));
        embedded.push_back({kept.c_str(), m_contents.back().data(), m_contents.back().size()});
    }
    const CString folder = program.outputFolder;
    table.SetFileSource([this, folder, read](const std::string& name) -> const AfxEmbeddedFile* {
        auto file = std::make_unique<NamedFile>();
        file->name = name;
        file->data = read(folder + "/" + name.c_str());
        file->file = {file->name.c_str(), file->data.data(), file->data.size()};
        m_named.push_back(std::move(file));
        return &m_named.back()->file;
    });
    parsed = table.Parse(embedded.data(), embedded.size());
}

namespace {

// Where a program of a test runs: without a display, on the test's display, or on Qt's offscreen
// screen.
enum class Screen { None, Display, Offscreen };

// Runs a program with a script (none when script is null) on the screen given.
int RunProgramWithScript(const CString& program, const std::string* script, std::string& output,
                         const std::vector<std::string>& environment, Screen screen)
{
    output.clear();
    // Offscreen, the program must believe it has a display to go on screen at all: DISPLAY names
    // one that no X server answers, and Qt draws into memory.
    std::string command = std::string("env ") + (screen == Screen::None        ? "-u DISPLAY -u WAYLAND_DISPLAY "
                                                 : screen == Screen::Offscreen ? "-u WAYLAND_DISPLAY DISPLAY=:offscreen "
                                                                                 "QT_QPA_PLATFORM=offscreen "
                                                                               : "");
    if (script) {
        CString scriptPath = NormalizePath(AfxGetTempFolder() + "/headless_script.txt");
        if (FILE* file = std::fopen(scriptPath.GetString(), "w")) {
            std::fputs(script->c_str(), file);
            std::fclose(file);
        }
        command += "ORVO_HEADLESS_SCRIPT=" + Quote(scriptPath.GetString());
    } else {
        command += "-u ORVO_HEADLESS_SCRIPT";
    }
    for (const std::string& variable : environment)
        command += " " + Quote(variable);
    command += " " + Quote(program.GetString()) + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[4096];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, read);
    int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

int RunProgramHeadless(const CString& program, const std::string& script, std::string& output,
                       const std::vector<std::string>& environment)
{
    return RunProgramWithScript(program, &script, output, environment, Screen::None);
}

int RunProgramUnscripted(const CString& program, std::string& output, const std::vector<std::string>& environment)
{
    return RunProgramWithScript(program, nullptr, output, environment, Screen::None);
}

int RunProgramOnDisplay(const CString& program, const std::string& script, std::string& output)
{
    return RunProgramWithScript(program, &script, output, {}, Screen::Display);
}

int RunProgramOffscreen(const CString& program, const std::string& script, std::string& output)
{
    return RunProgramWithScript(program, &script, output, {}, Screen::Offscreen);
}

void AddBuildWaitScript(DialogScript& dialogs)
{
    dialogs.Add<CBuildProgressDlg>([](CBuildProgressDlg& dlg) {
        dlg.m_pRun->WaitForEnd(600000);
        AdvanceClock(200);
    });
}

void WaitForProgramToEnd(const CString& program)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path wanted = fs::weakly_canonical(fs::path(program.GetString()), error);
    for (int i = 0; i < 200; ++i) {
        bool running = false;
        for (fs::directory_iterator it("/proc", error), end; !error && it != end; it.increment(error)) {
            std::error_code linkError;
            fs::path exe = fs::read_symlink(it->path() / "exe", linkError);
            if (!linkError && exe == wanted)
                running = true;
        }
        if (!running)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

void ExpectTheDatabaseFolderIsItsOwnersAlone(const CString& releaseFolder)
{
    namespace fs = std::filesystem;
    const fs::path db = NormalizePath(releaseFolder + "/db").GetString();
    ASSERT_TRUE(fs::is_directory(db)) << db;
    EXPECT_EQ(fs::status(db).permissions() & fs::perms::all, fs::perms::owner_all) << db;
    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(db)) {
        EXPECT_EQ(entry.status().permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
            << entry.path();
        ++files;
    }
    EXPECT_GT(files, 0) << db;
}

void ExpectTheReleaseFolderHoldsNothingOfTheBuild(const CString& releaseFolder, const CString& projectFolder)
{
    namespace fs = std::filesystem;
    bool sanitized = false;
#if defined(__SANITIZE_ADDRESS__)
    sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    sanitized = true;
#endif
#endif
    std::vector<std::string> folders = {NormalizePath(projectFolder).GetString()};
    const std::string programFolder = NormalizePath(ProgramDirectory).GetString();
    if (!sanitized)
        folders.push_back(programFolder.substr(0, programFolder.rfind('/')));
    int programs = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(NormalizePath(releaseFolder).GetString())) {
        const std::string name = entry.path().filename().string();
        EXPECT_NE(name, "Build_Log.txt") << entry.path();
        EXPECT_NE(name, "CMakeLists.txt") << entry.path();
        EXPECT_NE(entry.path().extension(), ".mak") << entry.path();
        EXPECT_FALSE(name.size() > 4 && name.compare(name.size() - 4, 4, "_Old") == 0) << entry.path();
        if (!entry.is_regular_file())
            continue;
        const std::string bytes = ReadFileBytes(entry.path().c_str());
        if (bytes.rfind("\x7f" "ELF", 0) == 0) {
            ++programs;
            for (const char* section : {".debug_info", ".debug_line", ".symtab"})
                EXPECT_EQ(bytes.find(section), std::string::npos) << entry.path() << ": " << section;
        }
        for (const std::string& folder : folders)
            EXPECT_EQ(bytes.find(folder), std::string::npos) << entry.path() << " names " << folder;
    }
    EXPECT_GT(programs, 0) << releaseFolder.GetString();
}
