// The form store's deletion guard of an object that nothing uses, so that it walks every
// definition, on a model of 10,000 objects, 3,000 processes, 20,000 form items and 2,000 submit
// targets; next to the record-set reads the guard makes, alone (the same opens, walks and keyed
// reads in the same order, without looking at the rows; the form items and targets it reads once). Built with the tests, run by hand:
//
//     build/bin/orvo_benchmark_deletion_guard

#include "app/ToolServices.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "formrules/FormStore.h"
#include "platform/core/Path.h"
#include "platform/ui/MessageBox.h"
#include "benchmarks/BenchmarkModel.h"
#include "testing/TempFolder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr long kObjects = 10000;
constexpr long kProcesses = 3000;
constexpr long kFormItems = 20000;
constexpr long kSubmitTargets = 2000;
constexpr long kForms = 100;
// The object the guard is asked about: a member of object 1998 with five members of its own
// (9991 to 9995). No definition names any of them.
constexpr long kTarget = 9990;
constexpr long kTargetMembers = 5;
// Definitions refer to objects 1 to 9000 only.
constexpr long kReferred = 9000;

std::string N(long value)
{
    return std::to_string(value);
}

// Objects 1 to 100 are forms, the rest plain data; every object from 5 on is a member of its id
// divided by 5, except the target's members. Each process works on an object and lies below
// another; every tenth is a form's process. Form items of every kind carry references, filters,
// conditions and final operations that name other objects, and submit targets send other objects.
class GuardModel
{
public:
    GuardModel()
    {
        m_path = m_folder.File("Guard.mdb");
        sqlite3* db = OpenEmptyModelCopy(m_path);
        BenchmarkExec(db, "BEGIN");
        for (long id = 1; id <= kObjects; ++id) {
            BenchmarkExec(db, "INSERT INTO Matter (Matter_ID, Name, FormShow_Name, Data_Type) VALUES (" + N(id) +
                                  ", 'Object " + N(id) + "', 'Object " + N(id) + "', '" +
                                  (id <= kForms ? "Form" : "Text") + "')");
            const long owner = id > kTarget && id <= kTarget + kTargetMembers ? kTarget : id / 5;
            if (owner > 0)
                BenchmarkExec(db, "INSERT INTO Matter_SubMatter (Matter_ID, SubMatter_ID) VALUES (" + N(owner) + ", " +
                                      N(id) + ")");
        }
        for (long id = 1; id <= kProcesses; ++id) {
            const bool formProcess = id % 10 == 0;
            const std::string name = formProcess ? N(id / 10 % kForms + 1) + "::Show " + N(id) : "Process " + N(id);
            BenchmarkExec(db, "INSERT INTO PROCESS (Process_ID, Name, Process_Category, Programming_Name) VALUES (" +
                                  N(id) + ", '" + name + "', '" + (formProcess ? "Program Form" : "Process") +
                                  "', 'Process_" + N(id) + "')");
            BenchmarkExec(db, "INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES (" + N(id) + ", " +
                                  N(id * 3) + ")");
            if (id > 1)
                BenchmarkExec(db, "INSERT INTO PROCESS_SUBPROCESS (Process_ID, Sub_ID) VALUES (" + N(id / 2) + ", " +
                                      N(id) + ")");
            BenchmarkExec(db, "INSERT INTO PROCESS_SUBMATTER (Process_ID, SubMatter_ID, Matter_ID, Equal_To_Data, "
                              "Filter_Rule, ResetData) VALUES (" +
                                  N(id) + ", " + N(id % kReferred + 1) + ", " + N(id * 3) + ", " +
                                  N((id * 7) % kReferred + 1) + ", ':" + N((id * 11) % kReferred + 1) + " > 0', '')");
            BenchmarkExec(db, "INSERT INTO WORKFLOW_STATE (Tag, Condition, WorkflowProcess_ID) VALUES (" + N(id) +
                                  ", ':" + N((id * 13) % kReferred + 1) + " = 1 AND :" +
                                  N((id * 17) % kReferred + 1) + " > 2', " + N(id) + ")");
        }
        const char* types[] = {"EditBox", "Label", "Button OK", "EditBox", "Button Run", "ComboBox", "Button Close",
                               "EditBox", "Button Add", "ListBox"};
        for (long i = 0; i < kFormItems; ++i) {
            const long form = i % kForms + 1;
            const long item = i % kReferred + 1;
            const std::string type = types[i % 10];
            const bool button = type.compare(0, 6, "Button") == 0;
            const std::string ref = N((i * 7) % kReferred + 1);
            BenchmarkExec(db, "INSERT INTO FORM_SUBMATTER (FormingMatter_ID, SubMatter_ID, Item_Type, Equal_To_Data, "
                              "Filter_Rule, ResetData, Form_Special, Same_Database_Data, Condition_Of_Hiding, "
                              "Condition_Of_Unable, Run_Process_Form_Dialog, Group_ID) VALUES (" +
                                  N(form) + ", " + N(item) + ", '" + type + "', " + (i % 3 == 0 ? ref : "-1") +
                                  ", '" + (i % 4 == 1 ? ":" + ref + " > 0" : "") + "', '" +
                                  (i % 7 == 2 ? ":" + ref + " + 1" : "") + "', '" + (button ? ":" + ref : "") +
                                  "', '" + (button && i % 2 == 0 ? ":" + ref : "") + "', '" +
                                  (i % 5 == 3 ? ":" + ref + " = 1" : "") + "', '" + (i % 6 == 4 ? ":" + ref : "") +
                                  "', '" + (button ? "Save(:" + ref + ")" : "") + "', '" + N(item) + "')");
        }
        for (long t = 0; t < kSubmitTargets; ++t)
            BenchmarkExec(db, "INSERT INTO SUBMIT_TARGETS (FormingMatterID, Send_Same_Data_List) VALUES (" +
                                  N(t % kForms + 1) + ", ';" + N(t * 3 % kReferred + 1) + ";" +
                                  N(t * 5 % kReferred + 1) + ";" + N(t * 7 % kReferred + 1) + ";')");
        for (long form = 1; form <= kForms; ++form)
            BenchmarkExec(db, "INSERT INTO Form_And_Transfer (FormingMatter_ID, Dialog_Return_Variables) VALUES (" +
                                  N(form) + ", 'a:" + N(form * 50) + ";b:" + N(form * 50 + 1) + "')");
        BenchmarkExec(db, "COMMIT");
        sqlite3_close(db);
        theApp.m_strModelPath = m_path;
        ModelConnectString = "ODBC;DRIVER=SQLite3;Database=" + m_path + ";";
        theModelDatabase.OpenIfClosed();
    }
    ~GuardModel() { theModelDatabase.Close(); }
    GuardModel(const GuardModel&) = delete;
    GuardModel& operator=(const GuardModel&) = delete;

private:
    TempFolder m_folder;
    CString m_path;
};

std::unique_ptr<GuardModel> g_model;

void Prepare()
{
    if (!g_model)
        g_model = std::make_unique<GuardModel>();
}

CString Text(long value)
{
    return N(value).c_str();
}

// The member ids of an object, read as the guard reads them.
std::vector<long> Members(long id)
{
    std::vector<long> members;
    CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Matter_ID = " + Text(id);
    set.Open();
    for (; !set.IsEOF(); set.MoveNext())
        members.push_back(set.m_SubMatter_ID);
    set.Close();
    return members;
}

// The reads of the forms check of one object: the guard reads the form items and the submit
// targets once for all its checks (the first check's walks), the rest are keyed reads.
long FormsCheckReads(long id, long form, bool& tablesRead)
{
    long rows = BenchmarkReadRows<CMatterSet>("Matter_ID = " + Text(id));
    if (!tablesRead)
        rows += BenchmarkReadRows<CFormSubMatterSet>();
    rows += BenchmarkReadRows<CFormSubMatterSet>("FormingMatter_ID = " + Text(form) + " AND SubMatter_ID = " + Text(id));
    rows += BenchmarkReadRows<CFormSubMatterSet>("FormingMatter_ID = " + Text(form) + " AND Web_SubMatter_ID = " + Text(id));
    if (!tablesRead)
        rows += BenchmarkReadRows<CSubmitTargetsSet>();
    tablesRead = true;
    return rows;
}

// The reads of the process-assignment check of one object and, first, of its members.
long AssignmentReads(long id, long form, bool& tablesRead)
{
    long rows = 0;
    const std::vector<long> members = Members(id);
    for (long member : members)
        rows += BenchmarkReadRows<CMatterSet>("Matter_ID = " + Text(member));
    rows += BenchmarkReadRows<CProcessSet>("Process_Category = 'Program Form' OR Process_Category = 'Program Dialog'"
                              " OR Process_Category = 'Program Form Waiting'"
                              " OR Process_Category = 'Program Dialog Waiting'"
                              " OR Process_Category = 'Program Command'");
    for (long member : members)
        rows += AssignmentReads(member, form, tablesRead);
    rows += FormsCheckReads(id, form, tablesRead);
    rows += BenchmarkReadRows<CFormAndTransferSet>();
    rows += BenchmarkReadRows<CProcessMatterSet>("Matter_ID = " + Text(id));
    return rows;
}

void Guard(benchmark::State& state)
{
    Prepare();
    long boxes = 0;
    CMessageBoxService::Instance().SetPresenter([&boxes](const MessageBoxRecord&) {
        ++boxes;
        return IDOK;
    });
    for (auto _ : state)
        if (!theFormStore.CanDeleteMatter(kTarget))
            state.SkipWithError("the guard refused an object that nothing uses");
    state.counters["boxes"] = (double)boxes;
    CMessageBoxService::Instance().SetPresenter(nullptr);
}

void ReadsAlone(benchmark::State& state)
{
    Prepare();
    const long container = kTarget / 5;
    for (auto _ : state) {
        long rows = BenchmarkReadRows<CMatterSubMatterSet>("SubMatter_ID = " + Text(kTarget));
        rows += BenchmarkReadRows<CMatterSet>();
        rows += BenchmarkReadRows<CProcessSubMatterSet>();
        std::vector<long> pending{kTarget};
        while (!pending.empty()) {
            const long id = pending.back();
            pending.pop_back();
            for (long member : Members(id))
                pending.push_back(member);
        }
        bool tablesRead = false;
        rows += FormsCheckReads(kTarget, container, tablesRead);
        rows += AssignmentReads(kTarget, container, tablesRead);
        rows += BenchmarkReadRows<CProcessSet>();
        rows += BenchmarkReadRows<CWorkflowStateSet>();
        rows += BenchmarkReadRows<CProcessSubMatterSet>();
        benchmark::DoNotOptimize(rows);
    }
}

} // namespace

BENCHMARK(Guard)->Name("DeletionGuard10000Objects/Guard")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadsAlone)->Name("DeletionGuard10000Objects/ReadsAlone")->Unit(benchmark::kMillisecond);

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
