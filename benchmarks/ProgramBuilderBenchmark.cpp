// How fast the Program Builder's Send lists the variables of a process: Send on "<<identifier>>",
// whose replacing rule lists the process's variables, on a model with 5,000 process variables (a
// tenth typed by objects), next to reading the same PROCESS_VARIABLE_DEFINITION rows once. Built
// with the tests, run by hand:
//
//     build/bin/orvo_benchmark_program_builder

#include "app/ToolServices.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "expression/builder/ProgramBuilderDlg.h"
#include "platform/core/Path.h"
#include "platform/ui/ListBox.h"
#include "testing/SystemModelFixture.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kVariables = 5000;
constexpr long kProcess = 1;

struct Host
{
    Host()
    {
        model = std::make_unique<ModelFixture>("Bench");
        CDatabase* db = theModelDatabase.m_pDatabase;
        db->ExecuteSQL("BEGIN");
        for (int i = 0; i < kVariables; ++i) {
            const bool object = i % 10 == 0;
            std::string sql;
            if (object) {
                const std::string id = std::to_string(1000 + i);
                db->ExecuteSQL(("INSERT INTO Matter (Matter_ID, Name, Data_Type) VALUES (" + id + ", 'Object" + id +
                                "', 'Type" + id + "')").c_str());
                db->ExecuteSQL(("INSERT INTO User_Data_Type_Definition (Data_Type, Class_Name) VALUES ('Type" + id +
                                "', 'CClass" + id + "')").c_str());
                sql = "INSERT INTO PROCESS_VARIABLE_DEFINITION (Process_ID, Class_Name, Class_ObjectID, Variable_Name, "
                      "Is_Local_Variable, Is_Defined_Constant, Tag) VALUES (1, 'Object', " + id + ", 'Var" +
                      std::to_string(i) + "_L', 1, 0, " + std::to_string(i) + ")";
            } else
                sql = "INSERT INTO PROCESS_VARIABLE_DEFINITION (Process_ID, Class_Name, Class_ObjectID, Variable_Name, "
                      "Is_Local_Variable, Is_Defined_Constant, Tag) VALUES (1, 'long', 0, 'Var" + std::to_string(i) +
                      "_L', 1, 0, " + std::to_string(i) + ")";
            db->ExecuteSQL(sql.c_str());
        }
        db->ExecuteSQL("COMMIT");
        dlg.m_nProcessId = kProcess;
        dlg.m_nSourceFlags = BUILDER_SOURCE_PROCESS;
        dlg.m_strSection = "[Statement]";
        dlg.m_strProgram = "<<identifier>> = <<expression>> ;";
        dlg.Create(226, nullptr);
    }
    ~Host() { dlg.DestroyWindow(); }
    std::unique_ptr<ModelFixture> model;
    CProgramBuilderDlg dlg;
};

std::unique_ptr<Host> g_host;

Host& TheHost()
{
    if (!g_host)
        g_host = std::make_unique<Host>();
    return *g_host;
}

void SendListingVariables(benchmark::State& state)
{
    Host& host = TheHost();
    for (auto _ : state) {
        host.dlg.m_pEditor->SetSel(2, 0, 2, 0);
        host.dlg.OnSendItemName();
        if (((CListBox*)host.dlg.GetDlgItem(914))->GetCount() != kVariables)
            state.SkipWithError("the variables were not listed");
    }
}

void ReadRowsAlone(benchmark::State& state)
{
    TheHost();
    for (auto _ : state) {
        CProcessVariableSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Is_Defined_Constant = 0 AND (Is_Local_Variable <> 0 AND Process_ID = 1 OR Is_Local_Variable = 0)";
        set.Open();
        long n = 0;
        for (; !set.IsEOF(); set.MoveNext())
            n += set.m_Variable_Name.GetLength();
        set.Close();
        benchmark::DoNotOptimize(n);
    }
}

} // namespace

BENCHMARK(SendListingVariables)->Name("Send5000Variables/Send")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadRowsAlone)->Name("Send5000Variables/ReadRowsAlone")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    ProgramDirectory = AfxGetProgramFolder();
    InstallToolServices();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_host.reset();
    return 0;
}
