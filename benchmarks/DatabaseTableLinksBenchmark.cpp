// The database-table links repair pass, run at every model opening, on a model of 10,000 objects
// in 300 tables and 20,000 form items (repaired once before, as every later opening finds it), next to the record-set walks with their edits and updates
// alone (the same walks in one transaction, every row put in edit mode and updated). Built with
// the tests, run by hand:
//
//     build/bin/orvo_benchmark_tablelinks

#include "app/ToolServices.h"
#include "benchmarks/BenchmarkModel.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "model/ModelService.h"
#include "platform/core/Path.h"
#include "testing/SystemModelFixture.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const int kTables = 300;
const int kObjects = 10000;
const int kFormItems = 20000;

CString Number(long value)
{
    CString text;
    text.Format("%ld", value);
    return text;
}

// Tables with their columns up to 10,000 objects, and form boxes on 100 forms: a quarter bound to
// columns, a quarter with a filter code, the rest plain boxes and buttons.
void BuildModel()
{
    CDatabase* db = theModelDatabase.m_pDatabase;
    db->BeginTrans();
    const int columnsPerTable = kObjects / kTables - 1;
    long id = 1;
    for (int t = 0; t < kTables; ++t) {
        const long table = id++;
        db->ExecuteSQL("INSERT INTO Matter (Matter_ID, Name, Data_Type) VALUES (" + Number(table) + ", 'Table " +
                       Number(t) + "', 'Database Table')");
        for (int c = 0; c < columnsPerTable; ++c) {
            const long column = id++;
            db->ExecuteSQL("INSERT INTO Matter (Matter_ID, Name, Data_Type) VALUES (" + Number(column) + ", 'Column " +
                           Number(column) + "', '" + (c == 0 ? "Database Key Text" : "Text") + "')");
            db->ExecuteSQL("INSERT INTO Matter_SubMatter (Matter_ID, SubMatter_ID) VALUES (" + Number(table) + ", " +
                           Number(column) + ")");
        }
    }
    while (id <= kObjects) {
        db->ExecuteSQL("INSERT INTO Matter (Matter_ID, Name, Data_Type) VALUES (" + Number(id) + ", 'Object " +
                       Number(id) + "', 'Text')");
        ++id;
    }
    for (int i = 0; i < kFormItems; ++i) {
        const long item = 1 + i % kObjects;
        const char* type = i % 4 == 3 ? "Button Save" : "EditBox";
        const CString filter = i % 4 == 1 ? "\"[x] = \" + theCnv.Long_To_String(Item:" + Number(item) + ")" : "";
        db->ExecuteSQL("INSERT INTO FORM_SUBMATTER (FormingMatter_ID, SubMatter_ID, Web_SubMatter_ID, Item_Type, "
                       "Filter_Rule, Button_Attribute2) VALUES (" +
                       Number(20000 + i % 100) + ", " + Number(item) + ", " + Number(item) + ", '" + type + "', '" +
                       filter + "', '" + (i % 4 == 3 ? "3" : "") + "')");
    }
    for (int f = 0; f < 100; ++f)
        db->ExecuteSQL("INSERT INTO Form_And_Transfer (FormingMatter_ID) VALUES (" + Number(20000 + f) + ")");
    db->CommitTrans();
}

std::unique_ptr<ModelFixture> g_model;

void Prepare()
{
    if (!g_model) {
        g_model = std::make_unique<ModelFixture>("Bench");
        BuildModel();
        // The model as every later opening finds it: repaired once.
        theModelService.UpdateDatabaseTableLinks();
    }
}

template <class TSet>
void WalkEditingEveryRow(CDatabase* db)
{
    TSet set(db);
    set.Open();
    for (; !set.IsEOF(); set.MoveNext()) {
        set.Edit();
        set.Update();
    }
    set.Close();
}

void RepairPass(benchmark::State& state)
{
    Prepare();
    for (auto _ : state)
        theModelService.UpdateDatabaseTableLinks();
}

void WalksAlone(benchmark::State& state)
{
    Prepare();
    CDatabase* db = theModelDatabase.m_pDatabase;
    for (auto _ : state) {
        db->BeginTrans();
        benchmark::DoNotOptimize(BenchmarkReadRows<CMatterSet>(CString(), db));
        benchmark::DoNotOptimize(BenchmarkReadRows<CMatterSubMatterSet>(CString(), db));
        WalkEditingEveryRow<CMatterSet>(db);
        WalkEditingEveryRow<CFormSubMatterSet>(db);
        benchmark::DoNotOptimize(BenchmarkReadRows<CFormAndTransferSet>(CString(), db));
        db->CommitTrans();
    }
}

} // namespace

BENCHMARK(RepairPass)->Name("TableLinks10000Objects/Service")->Unit(benchmark::kMillisecond);
BENCHMARK(WalksAlone)->Name("TableLinks10000Objects/WalksAlone")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    ProgramDirectory = AfxGetProgramFolder();
    InstallToolServices();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_model.reset();
    return 0;
}
