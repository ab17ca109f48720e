// The record-set and database steps of a generation run on a model of about 10,000 objects (a
// database of 300 tables of 30 fields), each next to writing the same bytes with the C library.
// Built with the tests, run by hand:
//
//     build/bin/orvo_benchmark_generation

#include "app/ToolServices.h"
#include "common/Globals.h"
#include "generator/CodeGenerator.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "generator/project/TreeToDatabase.h"
#include "platform/core/Path.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/TempFolder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

const int kTables = 300;
const int kFieldsPerTable = 30;

struct Bench
{
    Bench()
    {
        generator = fixture.Prepare("Bench");
        CCodeGenerator& g = *generator;
        GeneratorFixture::ClearObjectLists(g);
        g.m_strOutputFolder = output.Path();
        GeneratorFixture::AddObjectRecord(g, 1, "Shop", "Database");
        long id = 10;
        for (int t = 0; t < kTables; ++t) {
            const long table = id++;
            GeneratorFixture::AddObjectRecord(g, table, CString("Table_") + std::to_string(t).c_str(), "Database Table");
            GeneratorFixture::AddMemberRecord(g, 1, table);
            for (int f = 0; f < kFieldsPerTable; ++f) {
                const long field = id++;
                CGenMatterRecord* record = GeneratorFixture::AddObjectRecord(
                    g, field, CString("Field_") + std::to_string(f).c_str(), f % 3 ? "Text" : "Long",
                    f % 3 ? "CString" : "long");
                SetObjectSqlCode(*record, f % 3 ? "Text(255) NULL" : "LONG NULL");
                GeneratorFixture::AddMemberRecord(g, table, field);
            }
        }
    }

    GeneratorFixture fixture;
    TempFolder output;
    std::unique_ptr<CCodeGenerator> generator;
};

std::unique_ptr<Bench> g_bench;

Bench& TheBench()
{
    if (!g_bench)
        g_bench = std::make_unique<Bench>();
    return *g_bench;
}

// The bytes of every file below the folder but the databases and the plain writes' own.
std::string AllBytes(const CString& folder)
{
    std::string bytes;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(NormalizePath(folder).Str()))
        if (entry.is_regular_file() && entry.path().extension() != ".mdb" && entry.path().extension() != ".out") {
            std::FILE* file = std::fopen(entry.path().c_str(), "rb");
            char buffer[65536];
            size_t n;
            while (file && (n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
                bytes.append(buffer, n);
            if (file)
                std::fclose(file);
        }
    return bytes;
}

// The record-set files of every table; false when one failed.
bool WriteRecordSets()
{
    CCodeGenerator& g = *TheBench().generator;
    for (int t = 0; t < kTables; ++t)
        if (!g.WriteDatabaseTableSets("Bench", 10 + t * (kFieldsPerTable + 1), "Shop",
                                      CString("Table_") + std::to_string(t).c_str()))
            return false;
    return true;
}

void RecordSets(benchmark::State& state)
{
    for (auto _ : state)
        if (!WriteRecordSets())
            state.SkipWithError("a record set failed");
}

void Database(benchmark::State& state)
{
    CCodeGenerator& g = *TheBench().generator;
    for (auto _ : state) {
        CTree_To_Database database;
        database.m_pMatters = g.m_pObjectList;
        database.m_pMemberLinks = g.m_pMemberList;
        database.m_pDataTypes = g.m_pDataTypeList;
        database.m_pActors = g.m_pActorList;
        if (!database.ImportModelFromTxt(g.m_strOutputFolder, "", nullptr, 0, "Bench") || database.m_bStatementFailed)
            state.SkipWithError("the database failed");
    }
}

// The same bytes as the record sets, written file by file with the C library.
void PlainWrite(benchmark::State& state)
{
    Bench& bench = TheBench();
    if (!std::filesystem::exists(NormalizePath(bench.output.Path() + "/Table_0Set.cpp").Str()))
        WriteRecordSets(); // the files the record sets write, when they have not run before
    const std::string bytes = AllBytes(bench.output.Path());
    // As many files as the record sets, each written again at every run as theirs are (one file
    // truncated over and over waits on its own writing back at every open on a busy disk).
    const std::string folder = NormalizePath(bench.output.Path() + "/Plain").Str();
    std::filesystem::create_directories(folder);
    for (auto _ : state) {
        const size_t piece = bytes.size() / (2 * kTables) + 1;
        for (size_t at = 0; at < bytes.size(); at += piece) {
            const std::string path = folder + "/" + std::to_string(at / piece) + ".out";
            std::FILE* file = std::fopen(path.c_str(), "wb");
            std::fwrite(bytes.data() + at, 1, std::min(piece, bytes.size() - at), file);
            std::fclose(file);
        }
    }
    state.counters["bytes"] = (double)bytes.size();
}

} // namespace

BENCHMARK(RecordSets)->Name("RecordSets300Tables/Generator")->Unit(benchmark::kMillisecond);
BENCHMARK(PlainWrite)->Name("RecordSets300Tables/PlainWrite")->Unit(benchmark::kMillisecond);
BENCHMARK(Database)->Name("Database300Tables/Builder")->Unit(benchmark::kMillisecond);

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
