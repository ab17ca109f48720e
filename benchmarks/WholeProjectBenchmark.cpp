// The whole project written by Create Files on a model of 10,000 objects (WholeProjectModel.h:
// 200 tables, 50 form views of 20 items, 20 object trees with 500 processes): the record sets,
// the forms, the object classes, the main program and the application's database, next to
// writing the same bytes into the same folder layout with the C library. The model's preparation
// runs outside the measure, once per round. Built with the tests, run by hand:
//
//     build/bin/orvo_benchmark_whole_project [--dialogs=N]
//
// --dialogs=N adds N dialogs of 20 items on further tables (beside the 50 form views);
// --copy-to=FOLDER keeps a copy of the written project there, to compare two builds' output.

#include "app/UserCalculationLibrary.h"
#include "benchmarks/WholeProjectModel.h"
#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "generator/CodeGenerator.h"
#include "platform/core/Path.h"
#include "testing/TempFolder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

WholeProjectShape g_shape;
std::string g_copyTo;

struct Bench
{
    Bench()
    {
        // The user data folder of the run is a folder of its own, holding the remainders of the
        // user's calculation library as opening a model writes them.
        setenv("XDG_DATA_HOME", (data.Path() + "/data").GetString(), 1);
        ConvertUserCalculationLibrary();
        objects = AddWholeProjectModel(fixture, g_shape);
    }

    // A prepared generator writing into a fresh folder of the project.
    std::unique_ptr<CCodeGenerator> Prepare()
    {
        std::filesystem::remove_all(NormalizePath(output.Path() + "/Bench").Str());
        std::filesystem::create_directories(NormalizePath(output.Path() + "/Bench").Str());
        auto generator = fixture.Prepare("Bench");
        generator->m_bProgram = 1;
        generator->m_bDataError = 0;
        GenerationErrorText.Empty();
        generator->m_strOutputFolder = output.Path() + "/Bench";
        generator->m_strProjectFolder = output.Path() + "/Bench\\";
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

void WholeProject(benchmark::State& state)
{
    Bench& bench = TheBench();
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<CCodeGenerator> generator = bench.Prepare();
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

std::string FileBytes(const std::filesystem::path& path)
{
    std::string bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    char buffer[65536];
    size_t n;
    while (file && (n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        bytes.append(buffer, n);
    if (file)
        std::fclose(file);
    return bytes;
}

// The files the generator wrote, written again below a folder of their own, sub-folders made.
void PlainWrite(benchmark::State& state)
{
    namespace fs = std::filesystem;
    Bench& bench = TheBench();
    const fs::path written = NormalizePath(bench.output.Path() + "/Bench").Str();
    const fs::path plain = NormalizePath(bench.output.Path() + "/Plain").Str();
    std::vector<std::pair<fs::path, std::string>> files;
    for (const auto& entry : fs::recursive_directory_iterator(written))
        if (entry.is_regular_file())
            files.emplace_back(fs::relative(entry.path(), written), FileBytes(entry.path()));
    if (files.empty())
        state.SkipWithError("run the whole project first");
    size_t total = 0;
    for (const auto& file : files)
        total += file.second.size();
    for (auto _ : state) {
        fs::remove_all(plain);
        for (const auto& [relative, bytes] : files) {
            const fs::path path = plain / relative;
            fs::create_directories(path.parent_path());
            std::FILE* file = std::fopen(path.c_str(), "wb");
            std::fwrite(bytes.data(), 1, bytes.size(), file);
            std::fclose(file);
        }
    }
    state.counters["bytes"] = (double)total;
    state.counters["files"] = (double)files.size();
}

} // namespace

BENCHMARK(WholeProject)->Name("WholeProject10000Objects/Generator")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PlainWrite)->Name("WholeProject10000Objects/PlainWrite")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    ProgramDirectory = AfxGetProgramFolder();
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--dialogs=", 10) == 0 || std::strncmp(argv[i], "--copy-to=", 10) == 0) {
            if (argv[i][2] == 'd')
                g_shape.dialogs = std::atol(argv[i] + 10);
            else
                g_copyTo = argv[i] + 10;
            for (int j = i; j + 1 < argc; ++j)
                argv[j] = argv[j + 1];
            --argc;
            --i;
        }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_bench.reset();
    return 0;
}
