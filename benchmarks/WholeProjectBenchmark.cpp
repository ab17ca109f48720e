// The whole project written by Create Files on a model of 10,000 objects (WholeProjectModel.h:
// 200 tables, 50 form views of 20 items, 20 object trees with 500 processes): the record sets,
// the forms, the object classes, the main program and the application's database, next to
// writing the same bytes into the same folder layout with the C library. The model's preparation
// runs outside the measure, once per round. Built with the tests, run by hand:
//
//     build/bin/orvo_benchmark_whole_project [--dialogs=N]
//
// --dialogs=N adds N dialogs of 20 items on further tables (beside the 50 form views);
// --scale=N makes the model N times as large (objects, tables, forms, dialogs, trees, processes);
// --items=N gives every form N items (20 when not given), each edit box on a field of its own, so
// that a form's writing can be counted against one of more items;
// --copy-to=FOLDER keeps a copy of the written project there, to compare two builds' output;
// --build[=JOBS] also builds the written project as the build step does (CMake and Ninja over the
// program folder's sdk, no compiler cache, JOBS compile steps at once, 8 when not given), once,
// and reports its compile steps and, as the floor no build goes below, the precompiled header's
// compilation and the link, which nothing else runs beside.

#include "app/ProgramHeap.h"
#include "app/ToolServices.h"
#include "model/UserCalculationLibrary.h"
#include "benchmarks/PlainWrites.h"
#include "benchmarks/WholeProjectModel.h"
#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "generator/CodeGenerator.h"
#include "platform/core/Path.h"
#include "testing/TempFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace {

WholeProjectShape g_shape;
long g_scale = 1;
std::string g_copyTo;
int g_buildJobs = 0; // 0: the project is not built

struct Bench
{
    Bench()
    {
        // The user data folder of the run is a folder of its own, holding the remainders of the
        // user's calculation library as opening a model writes them.
        setenv("XDG_DATA_HOME", (data.Path() + "/data").GetString(), 1);
        ConvertUserCalculationLibrary();
        objects = AddWholeProjectModel(fixture, g_shape.Scaled(g_scale));
    }

    // An empty project folder for the next run.
    void ClearOutput()
    {
        std::filesystem::remove_all(NormalizePath(output.Path() + "/Bench").Str());
        std::filesystem::create_directories(NormalizePath(output.Path() + "/Bench").Str());
    }

    // A prepared generator writing into the project folder.
    std::unique_ptr<CCodeGenerator> Prepare()
    {
        auto generator = fixture.Prepare("Bench");
        generator->m_bProgram = 1;
        generator->m_bDataError = 0;
        GenerationErrorText.Empty();
        generator->m_strOutputFolder = output.Path() + "/Bench";
        generator->m_strProjectFolder = output.Path() + "/Bench\\";
        // A project to build takes the frame's resources (icons, toolbar) as the command gives them.
        if (g_buildJobs > 0)
            generator->m_strFramesFolder = ProgramDirectory + "\\Language\\Project Frames\\GeneralApplication\\";
        return generator;
    }

    TempFolder data;
    GeneratorFixture fixture;
    TempFolder output;
    long objects = 0;
};

std::unique_ptr<Bench> g_bench;

Bench& TheBench()
{
    if (!g_bench)
        g_bench = std::make_unique<Bench>();
    return *g_bench;
}

// The argument 1 times the model's preparation with the writing, as Generate runs both; 0 the
// writing alone.
void WholeProject(benchmark::State& state)
{
    Bench& bench = TheBench();
    const bool withPreparation = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.ClearOutput();
        if (withPreparation)
            state.ResumeTiming();
        std::unique_ptr<CCodeGenerator> generator = bench.Prepare();
        if (!withPreparation)
            state.ResumeTiming();
        generator->WriteProjectFiles(nullptr, nullptr);
        if (generator->m_bDataError) {
            std::fprintf(stderr, "%s\n%s\n", GenerationErrorText.GetString(), bench.fixture.LogText().GetString());
            for (const CString& box : bench.fixture.BoxTexts())
                std::fprintf(stderr, "box: %s\n", box.GetString());
            state.SkipWithError("the project was not written whole");
            break;
        }
    }
    state.counters["objects"] = (double)bench.objects;
    if (!g_copyTo.empty()) {
        std::filesystem::remove_all(g_copyTo);
        std::filesystem::copy(NormalizePath(bench.output.Path() + "/Bench").Str(), g_copyTo,
                              std::filesystem::copy_options::recursive);
    }
}

// The files the generator wrote, written again below a folder of their own, sub-folders made.
void PlainWrite(benchmark::State& state)
{
    namespace fs = std::filesystem;
    Bench& bench = TheBench();
    const CString written = bench.output.Path() + "/Bench";
    // Run first (the benchmarks in any order), the plain writes have the project written once to
    // copy.
    if (!fs::is_directory(NormalizePath(written).Str()) || fs::is_empty(NormalizePath(written).Str())) {
        bench.ClearOutput();
        bench.Prepare()->WriteProjectFiles(nullptr, nullptr);
    }
    const std::map<std::string, std::string> files = ReadFilesBelow(written);
    if (files.empty())
        state.SkipWithError("run the whole project first");
    TimePlainWrites(state, NormalizePath(bench.output.Path() + "/Plain").Str(), files);
}

// Builds the project the generator wrote, once: configure and build, wall time.
void BuildProject(benchmark::State& state)
{
    namespace fs = std::filesystem;
    Bench& bench = TheBench();
    const fs::path project = NormalizePath(bench.output.Path() + "/Bench").Str();
    const fs::path build = project / "build";
    if (!fs::exists(project / "CMakeLists.txt"))
        state.SkipWithError("run the whole project first");
    const std::string sdk = NormalizePath(ProgramDirectory + "/sdk").Str();
    unsetenv("CMAKE_CXX_COMPILER_LAUNCHER");
    unsetenv("CMAKE_C_COMPILER_LAUNCHER");
    unsetenv("CXXFLAGS");
    struct rusage before = {}, after = {};
    getrusage(RUSAGE_CHILDREN, &before);
    for (auto _ : state) {
        fs::remove_all(build);
        const std::string log = (project / "build_log.txt").string();
        const std::string configure = "cmake -S '" + project.string() + "' -B '" + build.string() +
                                      "' -G Ninja -DCMAKE_BUILD_TYPE=None -DOrvoPlatform_ROOT='" + sdk + "' > '" + log +
                                      "' 2>&1";
        const std::string make =
            "cmake --build '" + build.string() + "' -j " + std::to_string(g_buildJobs) + " >> '" + log + "' 2>&1";
        if (std::system(configure.c_str()) != 0 || std::system(make.c_str()) != 0) {
            std::fprintf(stderr, "%s\n", ReadFileBytes(log.c_str()).c_str());
            state.SkipWithError("the project did not build");
            break;
        }
    }
    getrusage(RUSAGE_CHILDREN, &after);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    // The processor time of the build's processes: what the build costs whatever else the machine runs.
    state.counters["cpu_s"] = seconds(after.ru_utime) - seconds(before.ru_utime) + seconds(after.ru_stime) -
                              seconds(before.ru_stime);
    // The compile steps and the two serial steps, from Ninja's log (start and end in ms).
    std::FILE* log = std::fopen((build / ".ninja_log").c_str(), "r");
    char line[4096];
    double steps = 0, header = 0, link = 0;
    while (log && std::fgets(line, sizeof line, log)) {
        long start = 0, end = 0;
        char target[3000] = "";
        if (std::sscanf(line, "%ld %ld %*s %2999s", &start, &end, target) != 3)
            continue;
        const std::string name = target;
        if (name.find("cmake_pch.hxx.gch") != std::string::npos)
            header = (end - start) / 1000.0;
        else if (name.size() > 2 && name.compare(name.size() - 2, 2, ".o") == 0)
            ++steps;
        else if (name == "Bench" || (name.size() > 6 && name.compare(name.size() - 6, 6, "/Bench") == 0))
            link = (end - start) / 1000.0;
    }
    if (log)
        std::fclose(log);
    state.counters["compile_steps"] = steps;
    state.counters["floor_pch_s"] = header;
    state.counters["floor_link_s"] = link;
    state.counters["jobs"] = g_buildJobs;
}

} // namespace

BENCHMARK(WholeProject)->Name("WholeProject10000Objects/Generator")->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(WholeProject)->Name("WholeProject10000Objects/PreparationAndGenerator")->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PlainWrite)->Name("WholeProject10000Objects/PlainWrite")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The program's heap, as the program sets it up at its start.
    PrepareProgramHeap();
    ProgramDirectory = AfxGetProgramFolder();
    InstallToolServices();
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--dialogs=", 10) == 0 || std::strncmp(argv[i], "--copy-to=", 10) == 0 ||
            std::strncmp(argv[i], "--build", 7) == 0 || std::strncmp(argv[i], "--scale=", 8) == 0 ||
            std::strncmp(argv[i], "--items=", 8) == 0) {
            if (argv[i][2] == 's')
                g_scale = std::max(1L, std::atol(argv[i] + 8));
            else if (argv[i][2] == 'i')
                g_shape.WithItemsPerForm(std::max(5L, std::atol(argv[i] + 8)));
            else if (argv[i][2] == 'b')
                g_buildJobs = argv[i][7] == '=' ? std::max(1, std::atoi(argv[i] + 8)) : 8;
            else if (argv[i][2] == 'd')
                g_shape.dialogs = std::atol(argv[i] + 10);
            else
                g_copyTo = argv[i] + 10;
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            --i;
        }
    if (g_buildJobs > 0)
        benchmark::RegisterBenchmark("WholeProject10000Objects/Build", BuildProject)
            ->Unit(benchmark::kSecond)
            ->Iterations(1)
            ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_bench.reset();
    return 0;
}
