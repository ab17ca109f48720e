// The object class files of a model of 10,000 objects in 20 trees, next to writing the same
// bytes with the C library. Each tree is a root holding 24 objects of 20 typed items each, listed
// owners first, so that the class builder needs several passes. Built with the tests, run by hand:
//
//     build/bin/orvo_benchmark_classes

#include "app/ToolServices.h"
#include "common/Globals.h"
#include "generator/CodeGenerator.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "platform/core/ObList.h"
#include "platform/core/Path.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/TempFolder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

const int kTrees = 20;
const int kOwnersPerTree = 24;
const int kItemsPerOwner = 20;

struct Bench
{
    Bench()
    {
        generator = fixture.Prepare("Bench");
        CCodeGenerator& g = *generator;
        GeneratorFixture::ClearObjectLists(g);
        g.m_strProjectName = "Bench";
        g.m_strProjectFolder = output.Path() + "/Bench\\";
        auto* type = new CGenMatterRecord;
        SetDataTypeName(*type, "Long Number");
        SetDataTypeClassName(*type, "long");
        SetDataTypeInitialValue(*type, "0");
        g.m_pDataTypeList->AddTail(type);
        auto object = [&](long id, const std::string& name, LPCTSTR kind, long root) {
            auto* r = new CGenMatterRecord;
            SetObjectId(*r, id);
            SetObjectRootId(*r, root);
            SetObjectName(*r, name.c_str());
            SetObjectClassName(*r, id == root ? CString(name.c_str())
                                              : CString(("C" + name + "__" + std::to_string(id)).c_str()));
            SetObjectAccess(*r, "public");
            SetObjectDataType(*r, kind);
            g.m_pObjectList->AddTail(r);
        };
        auto item = [&](long owner, long id, const std::string& name) {
            auto* r = new CGenMatterRecord;
            SetMemberLinkContainerId(*r, owner);
            SetMemberLinkMemberId(*r, id);
            SetMemberLinkMemberName(*r, name.c_str());
            SetMemberLinkMemberAccess(*r, "public");
            g.m_pMemberList->AddTail(r);
        };
        long id = 1;
        for (int t = 0; t < kTrees; ++t) {
            const long root = id++;
            roots.emplace_back(root, ("Tree_" + std::to_string(t)).c_str());
            object(root, "Tree_" + std::to_string(t), "Database", root);
            std::vector<long> owners;
            for (int o = 0; o < kOwnersPerTree; ++o) {
                owners.push_back(id);
                object(id, "Part_" + std::to_string(o), "Database", root);
                item(root, id, "Part_" + std::to_string(o));
                ++id;
            }
            for (long owner : owners)
                for (int i = 0; i < kItemsPerOwner; ++i) {
                    object(id, "Value_" + std::to_string(i), "Long Number", root);
                    item(owner, id, "Value_" + std::to_string(i));
                    ++id;
                }
        }
        objects = id - 1;
    }

    GeneratorFixture fixture;
    TempFolder output;
    std::unique_ptr<CCodeGenerator> generator;
    std::vector<std::pair<long, CString>> roots;
    long objects = 0;
};

std::unique_ptr<Bench> g_bench;

Bench& TheBench()
{
    if (!g_bench)
        g_bench = std::make_unique<Bench>();
    return *g_bench;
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

void ClassFiles(benchmark::State& state)
{
    Bench& bench = TheBench();
    CCodeGenerator& g = *bench.generator;
    for (auto _ : state) {
        int files = 0;
        for (const auto& [root, name] : bench.roots)
            g.WriteObjectClassFiles(root, root, name, bench.output.Path() + "/Bench", files);
        if (g.m_bDataError)
            state.SkipWithError("the classes were not all built");
    }
    state.counters["objects"] = (double)bench.objects;
}

// The same files, written one by one with the C library.
void PlainWrite(benchmark::State& state)
{
    Bench& bench = TheBench();
    std::vector<std::pair<std::string, std::string>> files;
    const std::string plain = NormalizePath(bench.output.Path() + "/Plain").Str();
    std::filesystem::create_directories(plain);
    // Run first (the benchmarks in any order), the plain writes have the generator's files written
    // once to copy.
    const std::string written = NormalizePath(bench.output.Path() + "/Bench").Str();
    if (!std::filesystem::is_directory(written)) {
        int count = 0;
        for (const auto& [root, name] : bench.roots)
            bench.generator->WriteObjectClassFiles(root, root, name, bench.output.Path() + "/Bench", count);
    }
    for (const auto& entry : std::filesystem::directory_iterator(written))
        if (entry.is_regular_file())
            files.emplace_back(plain + "/" + entry.path().filename().string(), FileBytes(entry.path()));
    size_t total = 0;
    for (const auto& file : files)
        total += file.second.size();
    for (auto _ : state)
        for (const auto& [path, bytes] : files) {
            std::FILE* file = std::fopen(path.c_str(), "wb");
            std::fwrite(bytes.data(), 1, bytes.size(), file);
            std::fclose(file);
        }
    state.counters["bytes"] = (double)total;
    state.counters["files"] = (double)files.size();
}

} // namespace

BENCHMARK(ClassFiles)->Name("ClassFiles10000Objects/Generator")->Unit(benchmark::kMillisecond);
BENCHMARK(PlainWrite)->Name("ClassFiles10000Objects/PlainWrite")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    ProgramDirectory = AfxGetProgramFolder();
    InstallToolServices();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_bench.reset();
    return 0;
}
