// Generate killed over an earlier generation: a child process of the test generates the project
// of a model into a folder that holds the project of an earlier state of the model, and is killed
// (SIGKILL) at a random moment of the run. Every file of the project must then be whole: the
// earlier generation's or the new one's, never one cut off in the middle of its writing.
//
// The children are this test program again, running the disabled test GenerateKillChild.Run with
// the paths in their environment (see KillChildren_test.h).

#include "app/KillChildren_test.h"

#include "dialogs/CreateFilesDlg.h"
#include "dialogs/NameInputDlg.h"
#include "dialogs/ProgramDirectoryDlg.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/SavedValue.h"
#include "testing/SystemGeneratedProgram.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <map>
#include <random>
#include <string>
#include <thread>

using namespace killchild;

namespace {

using Clock = std::chrono::steady_clock;

// The files of the folder below it, by their path inside it, with their bytes; the temporary
// files of writes that were killed (left for the next write of their file to remove) aside.
std::map<std::string, std::string> ProjectFiles(const std::string& folder)
{
    std::map<std::string, std::string> files;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || name.find(kReplacementFileMark) != std::string::npos)
            continue;
        files[fs::relative(entry.path(), folder).string()] = ReadFileBytes(entry.path().string().c_str());
    }
    return files;
}

// The text with the names its include lines give in small letters. A source is written tidy as
// soon as it is made, naming the framework's headers as they will be spelt, and at the end of the
// run named again as the files the project holds then are: the new content is the source in
// either spelling.
std::string IncludesAnyCase(std::string text)
{
    for (size_t at = text.find("#include \""); at != std::string::npos; at = text.find("#include \"", at + 1))
        for (size_t c = at + 10; c < text.size() && text[c] != '"' && text[c] != '\n'; ++c)
            text[c] = (char)std::tolower((unsigned char)text[c]);
    return text;
}

void PutProjectFiles(const std::string& folder, const std::map<std::string, std::string>& files)
{
    fs::remove_all(folder);
    for (const auto& [path, bytes] : files) {
        fs::create_directories(fs::path(folder + "/" + path).parent_path());
        ASSERT_TRUE(WriteFileBytes((folder + "/" + path).c_str(), bytes)) << path;
    }
}

} // namespace

// The child: generates the project "Shop" of the fixture's model into the folder it suggests in
// ORVO_KILL_MODEL's folder ("Shop Program") as File > Code Generator > Window Software does,
// saying "generating" before and "generated" after the run; ORVO_GENERATE_LATER=1 gives the model a further process and actor first.
TEST(GenerateKillChild, DISABLED_Run)
{
    const char* folder = std::getenv("ORVO_KILL_MODEL");
    ASSERT_TRUE(folder);
    GeneratorFixture model;
    AddFixtureWithoutForms(model);
    if (std::getenv("ORVO_GENERATE_LATER")) {
        model.AddProcess(4, "Refund", "Program Process", "Refund");
        model.AddProcessObject(4, 12);
        model.AddProcessActor(4, 5);
        model.AddActor(7, "Manager", "Manager");
        model.AddSubActor(3, 7);
    }
    SavedValue<CString> projectFolder(theApp.m_strProjectFolder);
    theApp.m_strProjectFolder = folder;
    DialogScript dialogs;
    dialogs.Add<CNameInputDlg>([](CNameInputDlg&) {
        UserType(IDC_NAME_EDIT, "Shop");
        UserClick(IDC_NAME_OK);
    });
    dialogs.Add<CProgramDirectoryDlg>([](CProgramDirectoryDlg&) { UserClick(IDC_PROGRAM_DIRECTORY_OK); });
    dialogs.Add<CCreateFilesDlg>([](CCreateFilesDlg&) {
        Report("generating");
        AdvanceClock(100);
    });
    model.m_nYesNoAnswer = IDYES; // the menu question, then: end without a build
    theApp.OnGenerateWindowSoftware();
    Report("generated");
}

// The earlier project and the new one are generated whole first; then the new generation runs
// over the earlier project again and again, killed at random moments of its writing.
TEST(GenerateKill, AGenerateKilledOverAnEarlierProjectLeavesEveryFileWhole)
{
    TempFolder temp;
    const std::string folder = temp.Path().Str() + "/out";
    const std::string project = folder + "/Shop Program";
    fs::create_directories(folder);
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));

    // A whole run; its length, from "generating" to "generated".
    auto generate = [&](const std::string& run, bool later, double* ms) {
        Child generator("generate", temp.Path().Str() + "/" + run, folder,
                        later ? std::vector<std::string>{"ORVO_GENERATE_LATER=1"} : std::vector<std::string>{},
                        "GenerateKillChild.DISABLED_Run");
        ASSERT_TRUE(generator.Started());
        ASSERT_EQ(generator.NextLine(), "generating") << generator.Log();
        const Clock::time_point began = Clock::now();
        ASSERT_EQ(generator.NextLine(), "generated") << generator.Log();
        if (ms)
            *ms = std::chrono::duration<double, std::milli>(Clock::now() - began).count();
        EXPECT_EQ(generator.Wait(), 0) << generator.Log();
    };
    generate("earlier", false, nullptr);
    const std::map<std::string, std::string> earlier = ProjectFiles(project);
    double runMs = 0;
    generate("later", true, &runMs);
    const std::map<std::string, std::string> later = ProjectFiles(project);
    ASSERT_FALSE(earlier.empty());
    int changed = 0;
    for (const auto& [path, bytes] : later)
        changed += earlier.count(path) && earlier.at(path) != bytes;
    // Every file is written again, and some of them with other bytes.
    ASSERT_GT(changed, 0) << "the later model changes none of the earlier files";
    RecordProperty("GenerateMilliseconds", (int)runMs);

    for (int kill = 0; kill < 11; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        PutProjectFiles(project, earlier);
        {
            Child generator("generate", temp.Path().Str() + "/kill" + std::to_string(kill), folder,
                            {"ORVO_GENERATE_LATER=1"}, "GenerateKillChild.DISABLED_Run");
            ASSERT_TRUE(generator.Started());
            ASSERT_EQ(generator.NextLine(), "generating") << generator.Log();
            std::uniform_real_distribution<double> moment(0, runMs);
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(moment(random)));
            generator.Kill();
        }
        for (const auto& [path, bytes] : ProjectFiles(project)) {
            const bool old = earlier.count(path) && earlier.at(path) == bytes;
            const bool whole = later.count(path) && IncludesAnyCase(later.at(path)) == IncludesAnyCase(bytes);
            EXPECT_TRUE(old || whole) << path << " is cut: " << bytes.size() << " bytes, earlier "
                                      << (earlier.count(path) ? earlier.at(path).size() : 0) << ", later "
                                      << (later.count(path) ? later.at(path).size() : 0);
        }
    }
}
