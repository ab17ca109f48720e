// How fast the expression builder's Dialog / Form button opens its chooser on a model of 500 forms
// with 50,000 item rows: the button up to the open chooser (which the script closes at once), next
// to what it cannot do without: one read of FORM_SUBMATTER and the 500 keyed Matter reads of the
// forms it finds. Built with the tests, run by hand:
//
//     build/bin/orvo_benchmark_coding_choosers

#include "app/ToolServices.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "expression/coding/ProgramCodingDlg.h"
#include "platform/core/Path.h"
#include "platform/ui/ModalScripts.h"
#include "testing/SystemModelFixture.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int kForms = 500;
constexpr int kItemsPerForm = 100;
constexpr long kFirstForm = 10000;

struct Host
{
    Host()
    {
        model = std::make_unique<ModelFixture>("Bench");
        CDatabase* pDb = theModelDatabase.m_pDatabase;
        pDb->ExecuteSQL("INSERT INTO PROCESS_SUBPROCESS (Process_ID, Sub_ID) VALUES (1, 2)");
        pDb->BeginTrans();
        for (int form = 0; form < kForms; ++form) {
            const std::string id = std::to_string(kFirstForm + form);
            pDb->ExecuteSQL(("INSERT INTO Matter (Matter_ID, Name, FormShow_Name, Data_Type) VALUES (" + id +
                             ", 'Form" + id + "', 'Form " + id + "', 'Form')")
                                .c_str());
            for (int item = 0; item < kItemsPerForm; ++item)
                pDb->ExecuteSQL(("INSERT INTO FORM_SUBMATTER (FormingMatter_ID, SubMatter_ID, Item_Type) VALUES (" + id +
                                 ", " + std::to_string(100000 + form * kItemsPerForm + item) + ", 'EditBox')")
                                    .c_str());
        }
        pDb->CommitTrans();
        theApp.m_nWorkingPhase = 2;
        doc.m_nTargetKind = BUILDER_KIND_PROCESS_CODE;
        doc.m_nElementId = 2;
        doc.m_strKindText = "Program Coding";
        dlg.m_pParams = &doc;
        dlg.Create((UINT)DialogIdTable[8], nullptr);
    }
    ~Host() { dlg.DestroyWindow(); }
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

// The button up to its open chooser, which the script cancels at once.
void DialogFormOpen(benchmark::State& state)
{
    Host& host = TheHost();
    int offered = 0;
    for (auto _ : state) {
        AfxScriptDialog<CNewMultiExistedDlg>([&offered](CNewMultiExistedDlg& chooser) {
            offered = chooser.m_pItemList ? chooser.m_pItemList->GetCount() : 0;
            chooser.EndDialog(IDCANCEL);
        });
        host.dlg.OnInsertForm();
    }
    if (offered != kForms)
        state.SkipWithError("the chooser did not offer every form once");
}

// One read of the item rows and the keyed reads of the forms they name.
void ReadsAlone(benchmark::State& state)
{
    TheHost();
    for (auto _ : state) {
        std::vector<long> forms;
        std::set<long> met;
        CFormSubMatterSet items(theModelDatabase.m_pDatabase);
        items.Open();
        for (; !items.IsEOF(); items.MoveNext())
            if (met.insert(items.m_FormingMatter_ID).second)
                forms.push_back(items.m_FormingMatter_ID);
        items.Close();
        int found = 0;
        for (long form : forms) {
            CMatterSet object(theModelDatabase.m_pDatabase);
            object.m_strFilter = "Matter_ID = " + IntToText((int)form);
            if (object.Open() && !object.IsEOF()) {
                benchmark::DoNotOptimize(object.m_Name);
                ++found;
            }
            object.Close();
        }
        if (found != kForms)
            state.SkipWithError("the forms were not all found");
    }
}

} // namespace

BENCHMARK(DialogFormOpen)->Name("DialogForm500Forms50000Items/OpenChooser")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadsAlone)->Name("DialogForm500Forms50000Items/ReadsAlone")->Unit(benchmark::kMillisecond);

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
