// The model check's report (step 1 of File > Check Project > Definition Forms) on a model of
// 10,000 objects (10,000 member rows), 3,000 processes, 2,000 object states with conditions and
// 100 relation types, next to the plain work: the same record-set reads and an HTML writer
// writing as many rows. Built with the tests, run by hand:
//
//     build/bin/orvo_benchmark_modelcheck

#include "benchmarks/BenchmarkModel.h"
#include "books/HtmlWriter.h"
#include "check/ModelChecker.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "platform/core/Path.h"
#include "testing/SystemModelFixture.h"

#include <benchmark/benchmark.h>

#include <cstdio>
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

// Objects 1 to 10,000 (every tenth without description, every hundredth with an invalid name),
// each a member of the object ten before it (and the first ten of object 1); processes with
// every third one lacking a category; states of the owners 1 to 2,000, each with a condition on
// a member's state; relation types of which half are used.
class BenchModel
{
public:
    BenchModel()
    {
        CDatabase* db = theModelDatabase.m_pDatabase;
        db->BeginTrans();
        for (int i = 1; i <= kObjects; ++i)
            db->ExecuteSQL(("INSERT INTO Matter (Name, Description, Data_Type) VALUES ('" +
                            std::string(i % 100 == 0 ? "1/" : "Object ") + Number(i) + "', '" +
                            (i % 10 == 0 ? "" : "described") + "', 'Text')")
                               .c_str());
        for (int i = 1; i <= kObjects; ++i)
            db->ExecuteSQL(("INSERT INTO Matter_SubMatter (Matter_ID, SubMatter_ID) VALUES (" +
                            Number(i > 10 ? i - 10 : 1) + ", " + Number(i) + ")")
                               .c_str());
        for (int i = 1; i <= kProcesses; ++i)
            db->ExecuteSQL(("INSERT INTO PROCESS (Name, Description, Informal_Spec, Process_Category) VALUES "
                            "('Process " +
                            Number(i) + "', 'd', 't', '" + (i % 3 == 0 ? "" : "Business") + "')")
                               .c_str());
        for (int i = 1; i <= kProcesses; ++i)
            db->ExecuteSQL(("INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES (" + Number(i) + ", " +
                            Number(i % 50 == 0 ? kObjects + i : i) + ")")
                               .c_str());
        for (int i = 1; i <= kStates; ++i)
            db->ExecuteSQL(("INSERT INTO WORKFLOW_STATE (WorkflowProcess_ID, Workflow_State_Name, Condition) "
                            "VALUES (" +
                            Number(i) + ", 'Open', 'state-of(Object " + Number(i + 10) + ") = Open AND state-of(Object " +
                            Number(i + 10) + " : " + Number(i + 10) + ") = Open')")
                               .c_str());
        for (int i = 1; i <= kRelationTypes; ++i)
            db->ExecuteSQL(
                ("INSERT INTO Inherit_Type_Definition (Name, Description) VALUES ('Relation " + Number(i) + "', 'r')")
                    .c_str());
        for (int i = 1; i <= kRelationTypes / 2; ++i)
            db->ExecuteSQL(("INSERT INTO INHERIT_MATTER (FromMatter_ID, ToMatter_ID, Rela_ID) VALUES (" + Number(i) +
                            ", " + Number(i + 1) + ", " + Number(i) + ")")
                               .c_str());
        db->CommitTrans();
    }

    ModelFixture model{"Bench"};
};

std::unique_ptr<BenchModel> g_model;

BenchModel& Model()
{
    if (!g_model)
        g_model = std::make_unique<BenchModel>();
    return *g_model;
}

void CheckFormFields(benchmark::State& state)
{
    const CString report = Model().model.Folder().Path() + "/report.htm";
    for (auto _ : state) {
        CModelChecker checker(report);
        checker.m_nStep = 1;
        checker.RunStep(nullptr, nullptr);
        if (checker.m_bFailed)
            state.SkipWithError("the check failed");
        benchmark::DoNotOptimize(checker.m_nTotalErrors);
    }
}

// The same reads (the snapshot tables, the checked tables and the links) and a writer writing the
// rows of the report (about one per record read).
void PlainWork(benchmark::State& state)
{
    Model();
    const CString path = Model().model.Folder().Path() + "/plain.htm";
    for (auto _ : state) {
        long rows = 0;
        rows += BenchmarkReadRows<CMatterSet>();
        rows += BenchmarkReadRows<CWorkflowStateSet>();
        rows += BenchmarkReadRows<CMatterSubMatterSet>();
        rows += BenchmarkReadRows<CProcessSet>();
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
        for (long i = 0; i < kObjects + kProcesses + kStates; ++i) {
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
}

} // namespace

BENCHMARK(CheckFormFields)->Name("ModelCheck10000Objects/Report")->Unit(benchmark::kMillisecond);
BENCHMARK(PlainWork)->Name("ModelCheck10000Objects/ReadsAndWriterAlone")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    ProgramDirectory = AfxGetProgramFolder();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_model.reset();
    return 0;
}
