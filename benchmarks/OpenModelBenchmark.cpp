// Opening a model as Open Project does: a model file of 10,000 Objects (four levels), 3,000
// processes and 100 actors, through COrvoApp::OpenDocumentFile with the main frame standing and
// the cover page answered Designing, next to the plain work the open makes, issued alone: the
// copy of the model file to the working copy, and the record-set reads of the directories, the
// repair pass, the user functions and the settings. The designed pauses (10 s after the copy and
// 100 progress steps of 50 ms) pass on the manual clock and cost nothing here; a real open adds
// them. Built with the tests, run by hand (it keeps its data sources and settings in a temporary
// folder of its own):
//
//     build/bin/orvo_benchmark_open --benchmark_repetitions=3

#include "app/MainFrame.h"
#include "app/ProgramHeap.h"
#include "app/StartupDialogs.h"
#include "benchmarks/BenchmarkModel.h"
#include "benchmarks/BenchmarkProgram.h"
#include "common/FileUtilities.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "platform/core/Path.h"
#include "platform/ui/ModalScripts.h"
#include "platform/ui/UserActions.h"
#include "resource.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

CString g_folder;
CString g_modelPath;

// Element rows with ids 1 to count and their parent links: the first `roots` ids at the top, each
// later id under the id (id - roots - 1) / fanOut + 1.
std::string TreeRows(const char* table, const char* key, const char* linkTable, const char* parent, const char* child,
                     int count, int roots, int fanOut, const char* extraColumn, const char* extraValue)
{
    const std::string ids = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                            std::to_string(count) + ") ";
    return "INSERT INTO " + std::string(table) + " (" + key + ", Name" + extraColumn + ") " + ids +
           "SELECT i, 'Element ' || i" + extraValue + " FROM n; INSERT INTO " + linkTable + " (" + parent + ", " +
           child + ") " + ids + "SELECT (i - " + std::to_string(roots) + " - 1) / " + std::to_string(fanOut) +
           " + 1, i FROM n WHERE i > " + std::to_string(roots) + ";";
}

void MakeModelFile()
{
    const CString plain = g_folder + "/plain.mdb";
    sqlite3* db = OpenEmptyModelCopy(plain);
    BenchmarkExec(db, "BEGIN");
    for (const char* table : {"Matter", "Matter_SubMatter", "PROCESS", "PROCESS_SUBPROCESS", "ACTOR",
                              "ACTOR_SUBACTOR", "INHERIT_MATTER", "PROCESS_MATTER"})
        BenchmarkExec(db, std::string("DELETE FROM ") + table);
    BenchmarkExec(db, TreeRows("Matter", "Matter_ID", "Matter_SubMatter", "Matter_ID", "SubMatter_ID", 10000, 10, 10,
                               ", Data_Type", ", 'Folder'"));
    BenchmarkExec(db, TreeRows("PROCESS", "Process_ID", "PROCESS_SUBPROCESS", "Process_ID", "Sub_ID", 3000, 300, 9,
                               "", ""));
    BenchmarkExec(db, TreeRows("ACTOR", "Actor_ID", "ACTOR_SUBACTOR", "Actor_ID", "SubActor_ID", 100, 10, 9, "", ""));
    BenchmarkExec(db, "INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) WITH RECURSIVE n(i) AS (SELECT 10 UNION "
                      "ALL SELECT i + 10 FROM n WHERE i < 3000) SELECT i, i FROM n");
    BenchmarkExec(db, "COMMIT");
    sqlite3_close(db);
    g_modelPath = g_folder + "/shop.qel";
    WriteBenchmarkModelFile(plain, g_modelPath);
}

void ScriptCoverPage()
{
    AfxScriptDialog<CWorkingPhaseDlg>([](CWorkingPhaseDlg&) { UserClick(IDC_WP_DESIGNING); });
}

void Open()
{
    ScriptCoverPage();
    if (!theApp.OpenDocumentFile(g_modelPath) || !COrvoApp::IsModelOpen()) {
        std::fprintf(stderr, "the model did not open\n");
        std::exit(1);
    }
}

// The program as start-up leaves it: the main frame, the working copy and the data source.
void StartProgram()
{
    auto* pFrame = new CMainFrame;
    if (!pFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW)) {
        std::fprintf(stderr, "no main frame\n");
        std::exit(1);
    }
    theApp.m_pMainFrame = pFrame;
    theApp.m_pMainWnd = pFrame;
    theApp.RegisterModelDsn();
}

// The program as start-up leaves it, and the model opened once and saved back, so that every
// measured open finds its rows tidied.
void Prepare()
{
    if (!g_modelPath.IsEmpty())
        return;
    MakeModelFile();
    StartProgram();
    Open();
    theApp.m_bSaveModel = 1;
    theApp.CloseModel();
    theApp.m_bSaveModel = 0;
}

void OpenModel(benchmark::State& state)
{
    Prepare();
    long faults = 0;
    for (auto _ : state) {
        struct rusage before = {}, after = {};
        getrusage(RUSAGE_SELF, &before);
        Open();
        getrusage(RUSAGE_SELF, &after);
        faults += after.ru_minflt - before.ru_minflt;
        state.PauseTiming();
        theApp.m_pMainFrame->CloseAllChildren();
        theApp.CloseModel();
        state.ResumeTiming();
    }
    state.counters["page_faults"] = benchmark::Counter((double)faults, benchmark::Counter::kAvgIterations);
}

CString Equals(const char* column, long id)
{
    CString text;
    text.Format("%s = %ld", column, id);
    return text;
}

// The plain work: the copy, then each element table whole (the directory's pass and the repair
// pass), the class links and the partner of each link as the tree nodes take them, the link
// tables, the user functions and the project row.
void PlainWork(benchmark::State& state)
{
    Prepare();
    Open();
    const CString copy = g_folder + "/copy.mdb";
    for (auto _ : state) {
        CopyFromModelFile(g_modelPath, copy);
        long rows = 0;
        for (int pass = 0; pass < 2; ++pass)
            rows += BenchmarkReadRows<CMatterSet>() + BenchmarkReadRows<CProcessSet>() + BenchmarkReadRows<CActorSet>();
        // The class links, whole, once for the Objects and once for the processes: each link's
        // process and Object by its key (the model links every tenth process to its Object).
        for (int pass = 0; pass < 2; ++pass)
            rows += BenchmarkReadRows<CProcessMatterSet>();
        for (long id = 10; id <= 3000; id += 10)
            rows += BenchmarkReadRows<CProcessSet>(Equals("Process_ID", id)) + BenchmarkReadRows<CMatterSet>(Equals("Matter_ID", id));
        rows += BenchmarkReadRows<CMatterSubMatterSet>() + BenchmarkReadRows<CProcessSubProcessSet>() + BenchmarkReadRows<CActorSubActorSet>() +
                BenchmarkReadRows<CInheritMatterSet>() + BenchmarkReadRows<CUser_Function_Type_DefinitionSet>() + BenchmarkReadRows<CProjectInfoSet>();
        benchmark::DoNotOptimize(rows);
    }
    theApp.m_pMainFrame->CloseAllChildren();
    theApp.CloseModel();
}

double Seconds(clockid_t clock)
{
    timespec now;
    clock_gettime(clock, &now);
    return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

const char* const kFirstOpenOption = "--first-open=";

// The program started again for one first open (this program with --first-open=<model file>,
// in the run's folder): it starts as a person's program does, opens the model once and prints
// "first-open <wall seconds> <CPU seconds of its main thread>" for that open alone.
int FirstOpenProgram(const char* modelPath)
{
    ProgramDirectory = AfxGetProgramFolder();
    theApp.m_strEmptyModelPath = ProgramDirectory + "/res/empty.mdb";
    AfxUseManualTickClock(true);
    g_modelPath = modelPath;
    StartProgram();
    struct rusage before = {}, after = {};
    getrusage(RUSAGE_SELF, &before);
    const double wall = Seconds(CLOCK_MONOTONIC), cpu = Seconds(CLOCK_THREAD_CPUTIME_ID);
    Open();
    const double took = Seconds(CLOCK_MONOTONIC) - wall, used = Seconds(CLOCK_THREAD_CPUTIME_ID) - cpu;
    getrusage(RUSAGE_SELF, &after);
    std::printf("first-open %.6f %.6f %ld\n", took, used, after.ru_minflt - before.ru_minflt);
    std::fflush(stdout);
    theApp.m_pMainFrame->CloseAllChildren();
    theApp.CloseModel();
    theApp.ExitInstance();
    return 0;
}

// Starts the program for one first open and reads its figures; FALSE when it failed.
bool RunFirstOpen(double& wall, double& cpu, double& faults)
{
    int output[2];
    if (pipe(output) != 0)
        return false;
    const std::string option = kFirstOpenOption + std::string(g_modelPath.GetString());
    const std::string program = AfxGetProgramPath().GetString();
    const pid_t child = fork();
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        char* const arguments[] = {const_cast<char*>("orvo_benchmark_open"), const_cast<char*>(option.c_str()), nullptr};
        execv(program.c_str(), arguments);
        _exit(127);
    }
    close(output[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, (size_t)got);
    close(output[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return false;
    const size_t at = text.find("first-open ");
    return at != std::string::npos && std::sscanf(text.c_str() + at, "first-open %lf %lf %lf", &wall, &cpu, &faults) == 3;
}

// The first open in a fresh program, of the model the repeated opens open (made and tidied once
// here): what a person waits for at the first Open Project after starting Orvo. Timed by the
// program's clock (wall time); its CPU time is the counter cpu_s.
void FirstOpen(benchmark::State& state)
{
    Prepare();
    double cpuTotal = 0, faultTotal = 0;
    for (auto _ : state) {
        double wall = 0, cpu = 0, faults = 0;
        if (!RunFirstOpen(wall, cpu, faults)) {
            state.SkipWithError("the program did not open the model");
            break;
        }
        state.SetIterationTime(wall);
        cpuTotal += cpu;
        faultTotal += faults;
    }
    state.counters["cpu_s"] = benchmark::Counter(cpuTotal, benchmark::Counter::kAvgIterations);
    // The pages the open touched for the first time: a fresh program grows its heap page by page.
    state.counters["page_faults"] = benchmark::Counter(faultTotal, benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(OpenModel)->Name("OpenModel10000Objects/OpenDocumentFile")->Unit(benchmark::kMillisecond);
BENCHMARK(FirstOpen)->Name("OpenModel10000Objects/FirstOpen")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PlainWork)->Name("OpenModel10000Objects/PlainWorkAlone")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The program's heap, as the program sets it up at its start.
    PrepareProgramHeap();
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], kFirstOpenOption, std::strlen(kFirstOpenOption)) == 0)
            return FirstOpenProgram(argv[i] + std::strlen(kFirstOpenOption));
    return RunBenchmarksInFolderOfTheirOwn(argc, argv, "open", g_folder);
}
