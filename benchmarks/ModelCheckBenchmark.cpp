// The model check's report (step 1 of File > Check Project > Definition Forms) on a model of
// 10,000 objects (10,000 member rows), 3,000 processes, 2,000 object states with conditions and
// 100 relation types, and on models twice and four times as large in every count, each next to
// the plain work: the same record-set reads and an HTML writer writing as many rows as the
// report holds. The check grows linearly when the figure of the 4x model is at most four times
// and a half that of the 1x one. Built with the tests, run by hand:
//
//     build/bin/orvo_benchmark_modelcheck

#include "app/ToolServices.h"
#include "benchmarks/BenchmarkModel.h"
#include "common/HtmlWriter.h"
#include "check/ModelChecker.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "platform/core/Path.h"
#include "testing/SystemModelFixture.h"
#include "testing/TempFolder.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

const int kObjects = 10000;
const int kProcesses = 3000;
const int kStates = 2000;
const int kRelationTypes = 100;

std::string Number(int value)
{
    return std::to_string(value);
}

// At scale 1: objects 1 to 10,000 (every tenth without description, every hundredth with an
// invalid name), each a member of the object ten before it (and the first ten of object 1);
// processes with every third one lacking a category; states of the owners 1 to 2,000, each with a
// condition on a member's state; relation types of which half are used. Scale n has n times each
// count. The model is written through the C API into a copy of the empty model.
void AddCheckModel(const CString& path, int scale)
{
    const int objects = kObjects * scale, processes = kProcesses * scale, states = kStates * scale,
              relationTypes = kRelationTypes * scale;
    sqlite3* db = OpenEmptyModelCopy(path);
    BenchmarkExec(db, "BEGIN");
    for (int i = 1; i <= objects; ++i)
        BenchmarkExec(db, "INSERT INTO Matter (Name, Description, Data_Type) VALUES ('" +
                              std::string(i % 100 == 0 ? "1/" : "Object ") + Number(i) + "', '" +
                              (i % 10 == 0 ? "" : "described") + "', 'Text')");
    for (int i = 1; i <= objects; ++i)
        BenchmarkExec(db, "INSERT INTO Matter_SubMatter (Matter_ID, SubMatter_ID) VALUES (" +
                              Number(i > 10 ? i - 10 : 1) + ", " + Number(i) + ")");
    for (int i = 1; i <= processes; ++i)
        BenchmarkExec(db, "INSERT INTO PROCESS (Name, Description, Informal_Spec, Process_Category) VALUES "
                          "('Process " +
                              Number(i) + "', 'd', 't', '" + (i % 3 == 0 ? "" : "Business") + "')");
    for (int i = 1; i <= processes; ++i)
        BenchmarkExec(db, "INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES (" + Number(i) + ", " +
                              Number(i % 50 == 0 ? objects + i : i) + ")");
    for (int i = 1; i <= states; ++i)
        BenchmarkExec(db, "INSERT INTO WORKFLOW_STATE (WorkflowProcess_ID, Workflow_State_Name, Condition) "
                          "VALUES (" +
                              Number(i) + ", 'Open', 'state-of(Object " + Number(i + 10) + ") = Open AND state-of(Object " +
                              Number(i + 10) + " : " + Number(i + 10) + ") = Open')");
    for (int i = 1; i <= relationTypes; ++i)
        BenchmarkExec(db, "INSERT INTO Inherit_Type_Definition (Name, Description) VALUES ('Relation " +
                              Number(i) + "', 'r')");
    for (int i = 1; i <= relationTypes / 2; ++i)
        BenchmarkExec(db, "INSERT INTO INHERIT_MATTER (FromMatter_ID, ToMatter_ID, Rela_ID) VALUES (" + Number(i) +
                              ", " + Number(i + 1) + ", " + Number(i) + ")");
    BenchmarkExec(db, "COMMIT");
    sqlite3_close(db);
}

// The models of the scales, written on first use into the fixture's folder; the model database is
// opened on the one of the scale being measured, so that the benchmarks run in any order.
class BenchModels
{
public:
    const ModelFixture& Open(int scale)
    {
        CString& path = m_paths[scale];
        if (path.IsEmpty()) {
            path = m_fixture.Folder().File(CString(("Check" + Number(scale) + ".mdb").c_str()));
            AddCheckModel(path, scale);
        }
        if (m_openScale != scale) {
            theModelDatabase.Close();
            ModelConnectString = "ODBC;DRIVER=SQLite3;Database=" + path + ";";
            theModelDatabase.OpenIfClosed();
            m_openScale = scale;
        }
        return m_fixture;
    }

private:
    ModelFixture m_fixture{"Bench"};
    std::map<int, CString> m_paths;
    int m_openScale = 0;
};

std::unique_ptr<BenchModels> g_models;

const ModelFixture& Model(int scale)
{
    if (!g_models)
        g_models = std::make_unique<BenchModels>();
    return g_models->Open(scale);
}

void CheckFormFields(benchmark::State& state)
{
    const CString report = Model((int)state.range(0)).Folder().Path() + "/report.htm";
    for (auto _ : state) {
        CModelChecker checker(report);
        checker.m_nStep = 1;
        checker.RunStep(nullptr, nullptr);
        if (checker.m_bFailed)
            state.SkipWithError("the check failed");
        benchmark::DoNotOptimize(checker.m_nTotalErrors);
    }
}

// The rows (<TR>) of the report the check writes on the model of the scale, counted once in the
// report of a check run for it.
long ReportRows(int scale)
{
    static std::map<int, long> counted;
    long& rows = counted[scale];
    if (rows == 0) {
        const CString report = Model(scale).Folder().Path() + "/counted.htm";
        {
            CModelChecker checker(report);
            checker.m_nStep = 1;
            checker.RunStep(nullptr, nullptr);
            checker.CloseReport();
        }
        const std::string text = ReadFileBytes(report);
        for (size_t at = text.find("<TR>"); at != std::string::npos; at = text.find("<TR>", at + 4))
            ++rows;
    }
    return rows;
}

// The same reads (the snapshot tables, the checked tables and the links) and a writer writing as
// many rows as the check's report holds.
void PlainWork(benchmark::State& state)
{
    const int scale = (int)state.range(0);
    const CString path = Model(scale).Folder().Path() + "/plain.htm";
    const long reportRows = ReportRows(scale);
    for (auto _ : state) {
        long rows = 0;
        rows += BenchmarkReadRows<CMatterSet>();
        rows += BenchmarkReadRows<CMatterSet>();
        rows += BenchmarkReadRows<CWorkflowStateSet>();
        rows += BenchmarkReadRows<CMatterSubMatterSet>();
        rows += BenchmarkReadRows<CProcessSet>();
        rows += BenchmarkReadRows<CProcessSet>();
        rows += BenchmarkReadRows<CProcessMatterSet>();
        rows += BenchmarkReadRows<CProcessSubProcessSet>();
        rows += BenchmarkReadRows<CInheritTypeDefinitionSet>();
        rows += BenchmarkReadRows<CInheritMatterSet>();
        rows += BenchmarkReadRows<CWorkflowLinkSet>();
        rows += BenchmarkReadRows<CProcessMatterSet>();
        rows += BenchmarkReadRows<CMatterSet>();
        rows += BenchmarkReadRows<CInheritTypeDefinitionSet>();
        rows += BenchmarkReadRows<CActorSet>();
        rows += BenchmarkReadRows<CProcessSet>();
        rows += BenchmarkReadRows<CWorkflowStateSet>();
        FILE* file = AfxFopen(path, "wt");
        CHtmlWriter writer;
        writer.SetFile(file);
        for (long i = 0; i < reportRows; ++i) {
            writer.BeginRow();
            writer.WriteCell("Object 1234 : 1234");
            writer.WriteCell("Warning");
            writer.WriteCell("Description Field Empty");
            writer.EndRow();
            writer.NewLine();
        }
        fclose(file);
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = (double)reportRows;
}

} // namespace

// The argument is the scale: 1x, 2x and 4x the 10,000-object model.
BENCHMARK(CheckFormFields)->Name("ModelCheck10000Objects/Report")->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainWork)->Name("ModelCheck10000Objects/ReadsAndWriterAlone")->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    ProgramDirectory = AfxGetProgramFolder();
    InstallToolServices();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_models.reset();
    return 0;
}
