// Saving a model as Save Project does: a model file of 10,000 Objects and their member links,
// opened through COrvoApp::OpenDocumentFile, saved through COrvoApp::OnSaveProject (the backup
// copy, the copy of the working copy over the model file, the database closed and opened again),
// once with every written file and its folder synced to the disk, as the program saves, and once
// with the syncs left out, to show what they cost. Built with the tests, run by hand (it keeps its
// data sources, settings and files in a temporary folder of its own, on the file system of /tmp):
//
//     build/bin/orvo_benchmark_save --benchmark_repetitions=5

#include "app/StartupDialogs.h"
#include "benchmarks/BenchmarkModel.h"
#include "benchmarks/BenchmarkProgram.h"
#include "common/FileUtilities.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/OrvoApp.h"
#include "platform/core/Path.h"
#include "platform/core/ReplacementFile.h"
#include "platform/ui/ModalScripts.h"
#include "platform/ui/UserActions.h"
#include "resource.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

CString g_folder;
CString g_modelPath;

void MakeModelFile()
{
    const CString plain = g_folder + "/plain.mdb";
    sqlite3* db = OpenEmptyModelCopy(plain);
    BenchmarkExec(db, "BEGIN");
    BenchmarkExec(db, "DELETE FROM Matter; DELETE FROM Matter_SubMatter");
    BenchmarkExec(db, "INSERT INTO Matter (Matter_ID, Name, FormShow_Name, Data_Type) WITH RECURSIVE n(i) AS "
                      "(SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) SELECT i, 'Element ' || i, "
                      "'Shown element ' || i, 'Folder' FROM n");
    BenchmarkExec(db, "INSERT INTO Matter_SubMatter (Matter_ID, SubMatter_ID) WITH RECURSIVE n(i) AS (SELECT 11 "
                      "UNION ALL SELECT i + 1 FROM n WHERE i < 10000) SELECT (i - 11) / 10 + 1, i FROM n");
    BenchmarkExec(db, "COMMIT");
    sqlite3_close(db);
    g_modelPath = g_folder + "/shop.qel";
    WriteBenchmarkModelFile(plain, g_modelPath);
}

void Prepare()
{
    if (!g_modelPath.IsEmpty())
        return;
    MakeModelFile();
    theApp.RegisterModelDsn();
    AfxScriptDialog<CWorkingPhaseDlg>([](CWorkingPhaseDlg&) { UserClick(IDC_WP_DESIGNING); });
    if (!theApp.OpenDocumentFile(g_modelPath) || !COrvoApp::IsModelOpen()) {
        std::fprintf(stderr, "the model did not open\n");
        std::exit(1);
    }
    std::printf("model file: %lld bytes\n", (long long)std::filesystem::file_size(NormalizePath(g_modelPath).Str()));
}

int NoSync(int)
{
    return 0;
}

void Save(benchmark::State& state, bool synced)
{
    Prepare();
    AfxSetFileSyncFunction(synced ? nullptr : NoSync);
    for (auto _ : state) {
        theApp.OnSaveProject();
        if (!COrvoApp::IsModelOpen())
            state.SkipWithError("the model did not open again");
    }
    AfxSetFileSyncFunction(nullptr);
}

void Synced(benchmark::State& state)
{
    Save(state, true);
}

void Unsynced(benchmark::State& state)
{
    Save(state, false);
}

} // namespace

BENCHMARK(Synced)->Name("SaveModel10000Objects/Synced")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(Unsynced)->Name("SaveModel10000Objects/WithoutSyncs")->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return RunBenchmarksInFolderOfTheirOwn(argc, argv, "save", g_folder);
}
