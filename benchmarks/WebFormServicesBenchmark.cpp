// The web-form services of the model service on a model of 10,000 objects, each next to the
// record-set reads it makes alone: the visible variables of a web form of 100 boxes bound to 10
// tables, and the transfer check over 100 submit targets. Built with the tests, run by hand:
//
//     build/bin/orvo_benchmark_webforms

#include "app/ToolServices.h"
#include "benchmarks/BenchmarkModel.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "model/ModelService.h"
#include "platform/core/Path.h"
#include "testing/SystemModelFixture.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

const int kObjects = 10000;
const int kTables = 10;
const int kColumnsPerTable = 10;
const int kTargets = 100;

// The model: 10 tables of 10 columns, a web form with a box for every column and a transfer
// button, 100 submit targets of the button naming three columns each, and plain objects (some
// grouped under owners) up to 10,000 objects in all.
class BenchModel
{
public:
    BenchModel()
    {
        CDatabase* db = theModelDatabase.m_pDatabase;
        db->BeginTrans();
        form = AddObject("Order Page", "Web Form");
        button = AddObject("Send", "Button Transfer");
        AddMember(form, button);
        AddBox(form, button, "Button Transfer", -1);
        for (int t = 0; t < kTables; ++t) {
            const long table = AddObject("Table " + Number(t), "Database Table");
            tables.push_back(table);
            for (int c = 0; c < kColumnsPerTable; ++c) {
                const long column = AddObject("Column " + Number(t) + " " + Number(c), c == 0 ? "Database Key" : "Text");
                AddMember(table, column);
                AddBox(form, column, "EditBox", table);
            }
        }
        for (int i = 2 + kTables * (kColumnsPerTable + 1); i < kObjects; ++i) {
            const long object = AddObject("Customer Order " + Number(i), "Text");
            if (i % 10 == 0)
                owner = object;
            else if (owner > 0)
                AddMember(owner, object);
        }
        for (int i = 0; i < kTargets; ++i) {
            CSubmitTargetsSet set(db);
            set.m_strFilter = "1 = 0";
            set.Open();
            set.AddNew();
            set.m_FormingMatterID = form;
            set.m_SubMatterID = button;
            const CString t = Number(i % kTables);
            set.m_Target_Data_List = "Column " + t + " 1;Column " + t + " 2;Column " + t + " 3";
            set.Update();
            set.Close();
        }
        db->CommitTrans();
    }

    long form = -1, button = -1, owner = -1;
    std::vector<long> tables;

private:
    static CString Number(int value)
    {
        CString text;
        text.Format("%d", value);
        return text;
    }
    long AddObject(const CString& name, LPCTSTR type)
    {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "1 = 0";
        set.Open();
        set.AddNew();
        set.m_Name = name;
        set.m_Data_Type = type;
        set.Update();
        const long id = set.GetLastInsertedKey();
        set.Close();
        return id;
    }
    void AddMember(long ownerId, long member)
    {
        CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "1 = 0";
        set.Open();
        set.AddNew();
        set.m_Matter_ID = ownerId;
        set.m_SubMatter_ID = member;
        set.Update();
        set.Close();
    }
    void AddBox(long formId, long item, LPCTSTR type, long table)
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "1 = 0";
        set.Open();
        set.AddNew();
        set.m_FormingMatter_ID = formId;
        set.m_SubMatter_ID = item;
        set.m_Web_SubMatter_ID = item;
        set.m_Item_Type = type;
        set.m_Database_TableID = table;
        set.Update();
        set.Close();
    }
};

CString IdText(long id)
{
    CString text;
    text.Format("%ld", id);
    return text;
}

// The reads of listing the visible variables of the form: its row and its boxes; the member table,
// the columns of each table and the whole object table only when the check has not read them yet
// (it reads them once for all its targets).
void ReadsOfVisibleVariables(const BenchModel& model, bool tablesRead = false)
{
    BenchmarkReadRows<CMatterSet>("Matter_ID = " + IdText(model.form));
    BenchmarkReadRows<CFormSubMatterSet>("FormingMatter_ID = " + IdText(model.form));
    if (tablesRead)
        return;
    BenchmarkReadRows<CMatterSubMatterSet>("");
    for (long table : model.tables)
        BenchmarkReadRows<CMatterSubMatterSet>("Matter_ID = " + IdText(table));
    benchmark::DoNotOptimize(BenchmarkReadRows<CMatterSet>(""));
}

std::unique_ptr<ModelFixture> g_model;
std::unique_ptr<BenchModel> g_bench;

const BenchModel& Bench()
{
    if (!g_bench) {
        g_model = std::make_unique<ModelFixture>("Bench");
        g_bench = std::make_unique<BenchModel>();
    }
    return *g_bench;
}

void CollectVariables(benchmark::State& state)
{
    const BenchModel& model = Bench();
    for (auto _ : state) {
        long matter = model.form;
        CString type;
        const CString list =
            theModelService.Collect_Variables_For_MatterData_Or_Process(matter, -1, -1, -1, type, TRUE, TRUE, 0, 0);
        if (list.IsEmpty())
            state.SkipWithError("nothing collected");
    }
}

void CollectVariablesReads(benchmark::State& state)
{
    const BenchModel& model = Bench();
    for (auto _ : state)
        ReadsOfVisibleVariables(model);
}

void ResetSendLists(benchmark::State& state)
{
    state.PauseTiming();
    theModelDatabase.m_pDatabase->ExecuteSQL("UPDATE SUBMIT_TARGETS SET Send_Same_Data_List = ''");
    state.ResumeTiming();
}

void CheckAllTargets(benchmark::State& state)
{
    Bench();
    for (auto _ : state) {
        ResetSendLists(state);
        theModelService.CheckAllTransferTargets();
    }
    if (BenchmarkReadRows<CSubmitTargetsSet>("Send_Same_Data_List = ''") != 0)
        state.SkipWithError("a target was left without data");
}

// Per target, the button's owner found once and the reads of the two collections the check makes
// for the button, the object and member tables once for all targets; then the walk over the
// targets.
void CheckAllTargetsReads(benchmark::State& state)
{
    const BenchModel& model = Bench();
    for (auto _ : state) {
        ResetSendLists(state);
        CSubmitTargetsSet targets(theModelDatabase.m_pDatabase);
        targets.Open();
        bool tablesRead = false;
        for (; !targets.IsEOF(); targets.MoveNext()) {
            BenchmarkReadRows<CMatterSubMatterSet>("SubMatter_ID = " + IdText(model.button));
            for (int pass = 0; pass < 2; ++pass) {
                ReadsOfVisibleVariables(model, tablesRead);
                tablesRead = true;
            }
        }
        targets.Close();
    }
}

} // namespace

BENCHMARK(CollectVariables)->Name("VisibleVariables100Boxes/Service")->Unit(benchmark::kMillisecond);
BENCHMARK(CollectVariablesReads)->Name("VisibleVariables100Boxes/ReadsAlone")->Unit(benchmark::kMillisecond);
BENCHMARK(CheckAllTargets)->Name("TransferCheck100Targets/Service")->Unit(benchmark::kMillisecond);
BENCHMARK(CheckAllTargetsReads)->Name("TransferCheck100Targets/ReadsAlone")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    ProgramDirectory = AfxGetProgramFolder();
    InstallToolServices();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_bench.reset();
    g_model.reset();
    return 0;
}
