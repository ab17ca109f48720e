// The model preparation of the code generator (constructing CCodeGenerator) on a large model:
// 10,000 objects with 10,000 memberships, 3,000 processes each linked to an object and called by
// another, and 6,000 process calls in workflows. The progress pauses run on the manual clock, so
// the figure is the preparation's own work. Built with the tests, run by hand:
//
//     build/bin/orvo_benchmark_preparation

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/OrvoApp.h"
#include "generator/CodeGenerator.h"
#include "platform/core/Path.h"
#include "platform/sys/TickClock.h"
#include "platform/ui/MessageBox.h"
#include "benchmarks/BenchmarkModel.h"
#include "testing/TempFolder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr long kObjects = 10000;
constexpr long kProcesses = 3000;
constexpr long kCalls = 6000;

class PreparationModel
{
public:
    PreparationModel()
    {
        m_path = m_folder.File("Preparation.mdb");
        sqlite3* db = OpenEmptyModelCopy(m_path);
        BenchmarkExec(db, "BEGIN");
        for (long id = 1; id <= kObjects; ++id) {
            std::string n = std::to_string(id);
            BenchmarkExec(db, "INSERT INTO Matter (Matter_ID, Name, Programming_Object_Name, FormShow_Name, Data_Type) VALUES (" +
                         n + ", 'Object " + n + "', 'Object_" + n + "', 'Object " + n + "', 'Object')");
            // A binary tree of owners; the root also holds the last object a second time.
            long owner = id == 1 ? 1 : id / 2;
            long member = id == 1 ? kObjects : id;
            BenchmarkExec(db, "INSERT INTO Matter_SubMatter (Matter_ID, SubMatter_ID) VALUES (" + std::to_string(owner) +
                         ", " + std::to_string(member) + ")");
        }
        for (long id = 1; id <= kProcesses; ++id) {
            std::string n = std::to_string(id);
            BenchmarkExec(db, "INSERT INTO PROCESS (Process_ID, Name, Process_Category, Programming_Name) VALUES (" + n +
                         ", 'Process " + n + "', 'Program Process', 'Process_" + n + "')");
            BenchmarkExec(db, "INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES (" + n + ", " +
                         std::to_string(id * 3) + ")");
            if (id > 1)
                BenchmarkExec(db, "INSERT INTO PROCESS_SUBPROCESS (Process_ID, Sub_ID) VALUES (" + std::to_string(id / 2) +
                             ", " + n + ")");
        }
        for (long tag = 1; tag <= kCalls; ++tag)
            BenchmarkExec(db, "INSERT INTO WORKFLOW_PROCESS (Tag, WorkflowProcess_ID, Sub_Process_ID) VALUES (" +
                         std::to_string(tag) + ", " + std::to_string(tag % kProcesses + 1) + ", " +
                         std::to_string(tag * 7 % kProcesses + 1) + ")");
        BenchmarkExec(db, "COMMIT");
        sqlite3_close(db);
    }

    CString Path() const { return m_path; }
    CString ConnectText() const { return "ODBC;DRIVER=SQLite3;Database=" + m_path + ";"; }

private:
    TempFolder m_folder;
    CString m_path;
};

void PrepareModel(benchmark::State& state)
{
    PreparationModel model;
    theApp.m_strModelPath = model.Path();
    ModelConnectString = model.ConnectText();
    theModelDatabase.OpenIfClosed();
    AfxUseManualTickClock(true);
    long boxes = 0;
    CMessageBoxService::Instance().SetPresenter([&boxes](const MessageBoxRecord&) {
        ++boxes;
        return IDOK;
    });
    for (auto _ : state) {
        CCodeGenerator generator("Bench", -1);
        if (generator.m_bDataError)
            state.SkipWithError("the model has errors");
    }
    state.counters["boxes"] = (double)boxes;
    CMessageBoxService::Instance().SetPresenter(nullptr);
    AfxUseManualTickClock(false);
    theModelDatabase.Close();
}

} // namespace

BENCHMARK(PrepareModel)->Name("Model10000Objects3000Processes/Prepare")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    ProgramDirectory = AfxGetProgramFolder();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
