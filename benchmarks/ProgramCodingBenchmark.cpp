// How fast the expression builder's pad follows the caret: 1,000 pad ticks on a 5,000-line
// process code with the caret at the end of its last line, next to what a tick cannot do without
// (one keyed User_Data_Type_Definition read and one pass over the lines). And how fast Paste
// Function opens its chooser on 5,000 user functions, next to one read of the function table.
// Built with the tests, run by hand:
//
//     build/bin/orvo_benchmark_program_coding

#include "app/ToolServices.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "expression/coding/PasteFunctionDlg.h"
#include "expression/coding/ProgramCodingDlg.h"
#include "platform/core/Path.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ModalScripts.h"
#include "testing/SystemModelFixture.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kLines = 5000;
constexpr int kTicks = 1000;
constexpr int kFunctions = 5000;
// Fewer than the chooser's 20 categories, so that every row is read and listed.
constexpr int kCategories = 10;

CString MakeCode()
{
    std::string text;
    for (int i = 0; i < kLines; ++i)
        text += "nTotal_L = nTotal_L + nCount" + std::to_string(i) + "_L * 2;\n";
    text += "nTotal_L = nTotal_L +";
    return CString(text.c_str(), (int)text.size());
}

struct Host
{
    Host()
    {
        model = std::make_unique<ModelFixture>("Bench");
        theModelDatabase.m_pDatabase->ExecuteSQL("INSERT INTO PROCESS_SUBPROCESS (Process_ID, Sub_ID) VALUES (1, 2)");
        AddFunctions();
        doc.m_nTargetKind = BUILDER_KIND_PROCESS_CODE;
        doc.m_nElementId = 2;
        doc.m_strKindText = "Program Coding";
        doc.m_strGivenText = MakeCode();
        dlg.m_pParams = &doc;
        dlg.Create((UINT)DialogIdTable[8], nullptr);
        dlg.m_pEditor->SetSel(1000, kLines, 1000, kLines);
        dlg.m_strPlaceholder = "Double";
    }
    ~Host() { dlg.DestroyWindow(); }
    // 5,000 functions of two parameters in 10 categories, in one transaction.
    static void AddFunctions()
    {
        CDatabase* pDb = theModelDatabase.m_pDatabase;
        pDb->ExecuteSQL("DELETE FROM USER_FUNCTION_TYPE_DEFINITION");
        pDb->BeginTrans();
        for (int i = 0; i < kFunctions; ++i) {
            const std::string row = "INSERT INTO USER_FUNCTION_TYPE_DEFINITION (Function_Name, Function_Category, "
                                    "Return_Value_Class, String_To_Parameter_Classes, Parameter_Number, Description) "
                                    "VALUES ('Fn" +
                                    std::to_string(i) + "', 'Category " + std::to_string(i % kCategories) +
                                    "', 'Double', 'CString&,long*', 2, 'function " + std::to_string(i) + "')";
            pDb->ExecuteSQL(row.c_str());
        }
        pDb->CommitTrans();
    }
    std::unique_ptr<ModelFixture> model;
    CData_Reset_Program_DisplayDoc doc;
    CProgramCodingDlg dlg;
};

std::unique_ptr<Host> g_host;

Host& TheHost()
{
    if (!g_host)
        g_host = std::make_unique<Host>();
    return *g_host;
}

void PadTicks(benchmark::State& state)
{
    Host& host = TheHost();
    for (auto _ : state)
        for (int i = 0; i < kTicks; ++i)
            host.dlg.SendMessage(WM_TIMER, PAD_TIMER_ID, 0);
    state.counters["per_tick"] =
        benchmark::Counter((double)state.iterations() * kTicks, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void ReadAndPassAlone(benchmark::State& state)
{
    Host& host = TheHost();
    for (auto _ : state)
        for (int i = 0; i < kTicks; ++i) {
            CUserDataTypeDefinitionSet types(theModelDatabase.m_pDatabase);
            types.m_strFilter = "Data_Type = 'Double'";
            types.Open();
            benchmark::DoNotOptimize(types.m_Class_Name);
            types.Close();
            int length = 0;
            for (int line = host.dlg.m_pEditor->GetLineCount() - 1; line >= 0; --line)
                length += host.dlg.m_pEditor->GetLine(line).GetLength();
            benchmark::DoNotOptimize(length);
        }
    state.counters["per_tick"] =
        benchmark::Counter((double)state.iterations() * kTicks, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Paste Function up to its open chooser, which the script closes at once: the function table read
// with the fitting classes, the tables laid out, and the chooser's lists filled.
void PasteFunctionOpen(benchmark::State& state)
{
    Host& host = TheHost();
    host.dlg.m_strPlaceholder = "Boolean"; // every function fits
    int listed = 0;
    for (auto _ : state) {
        AfxScriptDialog<CPasteFunctionDlg>([&listed](CPasteFunctionDlg& chooser) {
            listed = ((CListBox*)chooser.GetDlgItem(23158))->GetCount();
            chooser.EndDialog(IDCANCEL);
        });
        host.dlg.PasteFunction(FALSE);
    }
    // The chooser opened on the first category, with all of its functions.
    if (listed != kFunctions / kCategories)
        state.SkipWithError("the chooser did not list the first category's functions");
}

void FunctionTableReadAlone(benchmark::State& state)
{
    TheHost();
    for (auto _ : state) {
        CUser_Function_Type_DefinitionSet functions(theModelDatabase.m_pDatabase);
        functions.Open();
        int rows = 0;
        for (; !functions.IsEOF(); functions.MoveNext()) {
            benchmark::DoNotOptimize(functions.m_Function_Name);
            ++rows;
        }
        functions.Close();
        if (rows != kFunctions)
            state.SkipWithError("the function table is not complete");
    }
}

} // namespace

BENCHMARK(PasteFunctionOpen)->Name("PasteFunction5000Functions/OpenChooser")->Unit(benchmark::kMillisecond);
BENCHMARK(FunctionTableReadAlone)->Name("PasteFunction5000Functions/TableReadAlone")->Unit(benchmark::kMillisecond);
BENCHMARK(PadTicks)->Name("PadTick5000Lines/Tick")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAndPassAlone)->Name("PadTick5000Lines/ReadAndPassAlone")->Unit(benchmark::kMillisecond);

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
