// The Developing Worker's process form in a model of 5,000 objects, on a process with 200
// workflow steps, 500 variables and 5,000 bytes of program codes in a side file: opening the form
// and OK, each next to the plain reads and writes of the same rows; and the automatic choice of a
// module over a library of 1,000 sheets with the load of the chosen one, next to the library
// search and the sheet read alone. The Technical Leader's form on a process with 1,000 variables and
// 1,000 entries in each list of its step: opening it (construction, initial update, first load,
// first paint) next to reading each table once and filling the list boxes. Built with the tests,
// run by hand:
//
//     build/bin/orvo_benchmark_process_form

#include "app/MainFrame.h"
#include "benchmarks/BenchmarkModel.h"
#include "benchmarks/BenchmarkProgram.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/FunctionLibrary.h"
#include "common/OrvoApp.h"
#include "editor/sheets/FunctionSheet.h"
#include "forms/process/ProcessDevelopView.h"
#include "forms/process/ProcessSpecifyView.h"
#include "forms/process/ProcessValidateView.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "editor/modular/ModularRows.h"
#include "platform/ui/ModalScripts.h"
#include "common/ListText.h"
#include "platform/ui/ListBox.h"
#include "model/ModelItem.h"
#include "model/ProcessObject.h"
#include "platform/core/Path.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"
#include "testing/SystemModelFixture.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

const int kObjects = 5000;
const int kSteps = 200;
const int kVariables = 500;
const int kCodeBytes = 5000;

CString Number(long value)
{
    CString text;
    text.Format("%ld", value);
    return text;
}

std::unique_ptr<ModelFixture> g_model;
CMainFrame* g_frame = nullptr;
long g_process = 0; // the process of the form
long g_firstTag = 0;

long LastProcessId()
{
    CProcessSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Process_ID = (SELECT MAX(Process_ID) FROM PROCESS)";
    set.Open();
    const long id = set.m_Process_ID;
    set.Close();
    return id;
}

void MakeModel()
{
    CDatabase* db = theModelDatabase.m_pDatabase;
    db->BeginTrans();
    for (int i = 0; i < kObjects; ++i)
        db->ExecuteSQL("INSERT INTO Matter (Name, FormShow_Name, Data_Type) VALUES ('Item" + Number(i) + "', 'Item" +
                       Number(i) + "', 'Text')");
    db->ExecuteSQL("INSERT INTO PROCESS (Name, Programming_Name, Process_Category, Method_Function) VALUES "
                   "('Packer', 'Packer', 'Process', 'Packer(a, b)')");
    g_process = LastProcessId();
    g_firstTag = 100000;
    for (int i = 0; i < kSteps; ++i) {
        db->ExecuteSQL("INSERT INTO PROCESS (Name, ProcessShow_Name, Process_Category) VALUES ('Owner" + Number(i) +
                       "', 'Owner" + Number(i) + "', 'Process')");
        const long owner = LastProcessId();
        db->ExecuteSQL("INSERT INTO WORKFLOW_PROCESS (Sub_Process_ID, WorkflowProcess_ID, Tag, "
                       "Function_Parameter_Values, Technical_Specification) VALUES (" +
                       Number(g_process) + ", " + Number(owner) + ", " + Number(g_firstTag + i) +
                       ", 'x;y', 'Packs the parcel.')");
    }
    for (int i = 0; i < kVariables; ++i)
        db->ExecuteSQL("INSERT INTO PROCESS_VARIABLE_DEFINITION (Tag, Class_Name, Variable_Name, Process_ID, "
                       "Is_Local_Variable, Is_Defined_Constant) VALUES (" +
                       Number(i + 1) + ", 'int', 'v" + Number(i) + "', " + Number(g_process) + ", 1, 0)");
    db->CommitTrans();
    // The codes live in their side file; the row names it.
    const CString path = LongTextPath("Packer", g_process, LONG_TEXT_PROCESS);
    const CString folder = LongTextPath("", 0, LONG_TEXT_PROCESS, TRUE);
    for (int at = folder.Find('\\', 1); at >= 0; at = folder.Find('\\', at + 1))
        if (!AfxIsDirectory(folder.Left(at)))
            AfxCreateDirectory(folder.Left(at));
    AfxCreateDirectory(folder);
    FILE* file = AfxFopen(path, "wb");
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", path.GetString());
        std::exit(1);
    }
    const std::string codes(kCodeBytes, 'c');
    std::fwrite(codes.data(), 1, codes.size(), file);
    std::fclose(file);
    db->ExecuteSQL("UPDATE PROCESS SET Program_Codes = '" + CString(LONG_TEXT_REFERENCE) + path +
                   "' WHERE Process_ID = " + Number(g_process));
}

void Prepare()
{
    if (g_model)
        return;
    g_model = std::make_unique<ModelFixture>("Bench");
    theApp.m_strProjectFolder = g_model->Folder().Path();
    theApp.m_strModelPath = g_model->ModelPath();
    theModelDatabase.m_projectInfo.m_strProjectName = "Bench";
    MakeModel();
    theApp.PrepareOpenedModel();
    g_frame = new CMainFrame;
    g_frame->LoadFrame(IDR_MAINFRAME);
    theApp.m_pMainWnd = g_frame;
    theApp.m_pMainFrame = g_frame;
}

CProcessDevelopView* Open()
{
    theApp.m_nWorkingPhase = 4;
    CurrentWorkflowStepTag = g_firstTag;
    long id = g_process;
    g_frame->OpenProcessForm(id);
    return dynamic_cast<CProcessDevelopView*>(g_frame->GetActiveView());
}

void OpenForm(benchmark::State& state)
{
    Prepare();
    for (auto _ : state) {
        CProcessDevelopView* pForm = Open();
        state.PauseTiming();
        if (!pForm || pForm->m_strProgramCodes.GetLength() < kCodeBytes) {
            state.SkipWithError("the form did not open on its process");
            g_frame->CloseAllChildren();
            break;
        }
        g_frame->CloseAllChildren();
        state.ResumeTiming();
    }
}

// The rows an opening reads: the process with its owners' rows per step, its steps, variables,
// sub-process and class links, the settings and categories, and the codes' side file.
void OpenFormReads(benchmark::State& state)
{
    Prepare();
    const CString id = Number(g_process);
    for (auto _ : state) {
        BenchmarkReadRows<CProcessSet>("Process_ID = " + id);
        CWorkflowSubProcessSet steps(theModelDatabase.m_pDatabase);
        steps.m_strFilter = "Sub_Process_ID = " + id;
        steps.Open();
        for (; !steps.IsEOF(); steps.MoveNext())
            BenchmarkReadRows<CProcessSet>("Process_ID = " + Number(steps.m_WorkflowProcess_ID));
        steps.Close();
        BenchmarkReadRows<CWorkflowSubProcessSet>("Tag = " + Number(g_firstTag));
        BenchmarkReadRows<CProcessVariableSet>("Process_ID = " + id + " AND Is_Defined_Constant = 0");
        BenchmarkReadRows<CProcessSubProcessSet>("Process_ID = " + id);
        BenchmarkReadRows<CProcessSubProcessSet>("Sub_ID = " + id);
        BenchmarkReadRows<CProcessMatterSet>("Process_ID = " + id);
        BenchmarkReadRows<CSystemDefinedNameSet>("");
        BenchmarkReadRows<CUserProcessTypeDefinitionSet>("");
        BenchmarkReadRows<CProcessUpdateCommentsSet>("Process_ID = " + id);
        BenchmarkReadRows<CProjectInfoSet>("");
        FILE* file = AfxFopen(LongTextPath("Packer", g_process, LONG_TEXT_PROCESS), "rb");
        char buffer[kCodeBytes + 1];
        benchmark::DoNotOptimize(std::fread(buffer, 1, sizeof buffer, file));
        std::fclose(file);
    }
}

void OpenAndOk(benchmark::State& state)
{
    Prepare();
    for (auto _ : state) {
        CProcessDevelopView* pForm = Open();
        // The closing question and the boxes after it take their default answer (Yes, OK).
        pForm->SendMessage(WM_COMMAND, MAKEWPARAM(481, BN_CLICKED), 0);
        state.PauseTiming();
        if (g_frame->GetActiveView() == pForm) {
            // Timing cannot resume once an error is flagged: the run ends here.
            state.SkipWithError("OK did not close the form");
            break;
        }
        CMessageBoxService::Instance().ClearRecords();
        state.ResumeTiming();
    }
}

// The rows an opening and OK read and write: the opening's reads, the steps read three times,
// the process row, the step's row and the diary row written, and the side file written.
void OpenAndOkReadsAndWrites(benchmark::State& state)
{
    Prepare();
    const CString id = Number(g_process);
    const std::string codes(kCodeBytes, 'c');
    for (auto _ : state) {
        BenchmarkReadRows<CProcessSet>("Process_ID = " + id);
        CWorkflowSubProcessSet steps(theModelDatabase.m_pDatabase);
        steps.m_strFilter = "Sub_Process_ID = " + id;
        steps.Open();
        for (; !steps.IsEOF(); steps.MoveNext())
            BenchmarkReadRows<CProcessSet>("Process_ID = " + Number(steps.m_WorkflowProcess_ID));
        steps.Close();
        BenchmarkReadRows<CProcessVariableSet>("Process_ID = " + id + " AND Is_Defined_Constant = 0");
        BenchmarkReadRows<CSystemDefinedNameSet>("");
        BenchmarkReadRows<CUserProcessTypeDefinitionSet>("");
        for (int pass = 0; pass < 3; ++pass)
            BenchmarkReadRows<CWorkflowSubProcessSet>("Sub_Process_ID = " + id);
        {
            CProcessSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "Process_ID = " + id;
            set.Open();
            set.Edit();
            set.m_Net_Host = set.m_Net_Host;
            set.Update();
            set.Close();
        }
        {
            CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "Tag = " + Number(g_firstTag);
            set.Open();
            set.Edit();
            set.m_Formal_Spec = set.m_Formal_Spec;
            set.Update();
            set.Close();
        }
        BenchmarkReadRows<CProcessUpdateCommentsSet>("Process_ID = " + id);
        FILE* file = AfxFopen(LongTextPath("Packer", g_process, LONG_TEXT_PROCESS), "wb");
        std::fwrite(codes.data(), 1, codes.size(), file);
        std::fclose(file);
    }
}

// ---- The Technical Leader's form on large lists ----

const int kListEntries = 1000;
long g_specified = 0;
const long kSpecifiedTag = 300000;
CString g_entries;     // 1,000 entries joined with ";"
CString g_parameters;  // 1,000 parameters of the call

void PrepareSpecified()
{
    Prepare();
    if (g_specified)
        return;
    for (int i = 0; i < kListEntries; ++i) {
        g_entries += (i ? ";" : "") + CString("(int)  v") + Number(i);
        g_parameters += (i ? ", " : "") + CString("a") + Number(i);
    }
    CDatabase* db = theModelDatabase.m_pDatabase;
    db->BeginTrans();
    db->ExecuteSQL("INSERT INTO PROCESS (Name, Programming_Name, Process_Category, Method_Function) VALUES "
                   "('Specified', 'Specified', 'Process', 'Specified(" +
                   g_parameters + ")')");
    g_specified = LastProcessId();
    db->ExecuteSQL("INSERT INTO PROCESS (Name, ProcessShow_Name, Process_Category) VALUES ('Holder', 'Holder', "
                   "'Process')");
    const long owner = LastProcessId();
    db->ExecuteSQL("INSERT INTO WORKFLOW_PROCESS (Sub_Process_ID, WorkflowProcess_ID, Tag, Function_Parameter_Values, "
                   "Function_May_Use_Variables, Function_Return_Value_Variables, Function_Monitoring_Variables, "
                   "End_Conditions, Link_To_End_States) VALUES (" +
                   Number(g_specified) + ", " + Number(owner) + ", " + Number(kSpecifiedTag) + ", '" + g_entries +
                   "', '" + g_entries + "', '" + g_entries + "', '" + g_entries + "', '" + g_entries + "', '" +
                   g_entries + "')");
    for (int i = 0; i < kListEntries; ++i)
        db->ExecuteSQL("INSERT INTO PROCESS_VARIABLE_DEFINITION (Tag, Class_Name, Variable_Name, Process_ID, "
                       "Is_Local_Variable, Is_Defined_Constant) VALUES (" +
                       Number(50000 + i) + ", 'int', 'v" + Number(i) + "', " + Number(g_specified) + ", 0, 0)");
    db->CommitTrans();
}

// The process form of one role opened on the specified process: the technical leader's (phase 32)
// or the general form (phase 1), with the same lists to fill.
void OpenRoleForm(benchmark::State& state, int phase)
{
    PrepareSpecified();
    for (auto _ : state) {
        theApp.m_nWorkingPhase = phase;
        CurrentWorkflowStepTag = kSpecifiedTag;
        long id = g_specified;
        g_frame->OpenProcessForm(id);
        auto* pForm = dynamic_cast<CProcessDesignView*>(g_frame->GetActiveView());
        if (pForm)
            pForm->UpdateWindow();
        state.PauseTiming();
        const CProcessFormRole& role = phase == 32 ? ProcessSpecifyRole() : ProcessGeneralRole();
        if (!pForm || &pForm->Role() != &role ||
            static_cast<CListBox*>(pForm->GetDlgItem(416))->GetCount() != kListEntries ||
            pForm->m_pVariableList->GetCount() != kListEntries) {
            state.SkipWithError("the form did not open on its process");
            g_frame->CloseAllChildren();
            break;
        }
        g_frame->CloseAllChildren();
        state.ResumeTiming();
    }
}

void OpenSpecifyForm(benchmark::State& state)
{
    OpenRoleForm(state, 32);
}

void OpenGeneralForm(benchmark::State& state)
{
    OpenRoleForm(state, 1);
}

// Each table the opening needs read once with one record set, and the list boxes filled.
void OpenSpecifyFormPlainWork(benchmark::State& state)
{
    PrepareSpecified();
    const CString id = Number(g_specified);
    CListBox lists[7];
    for (int i = 0; i < 7; ++i)
        lists[i].Create(WS_CHILD | LBS_NOTIFY, CRect(0, 0, 100, 100), g_frame, 60000 + i);
    for (auto _ : state) {
        BenchmarkReadRows<CProcessSet>("Process_ID = " + id);
        BenchmarkReadRows<CWorkflowSubProcessSet>("Sub_Process_ID = " + id);
        BenchmarkReadRows<CProcessVariableSet>("Process_ID = " + id + " AND Is_Defined_Constant = 0");
        BenchmarkReadRows<CProcessSubProcessSet>("Process_ID = " + id);
        BenchmarkReadRows<CProcessMatterSet>("Process_ID = " + id);
        BenchmarkReadRows<CProcessActorSet>("Process_ID = " + id);
        BenchmarkReadRows<CSystemDefinedNameSet>("");
        BenchmarkReadRows<CUserProcessTypeDefinitionSet>("");
        BenchmarkReadRows<CProcessUpdateCommentsSet>("Process_ID = " + id);
        BenchmarkReadRows<CProjectInfoSet>("");
        BenchmarkReadRows<CWorkflowLinkSet>("PreviousProcessTag = " + Number(kSpecifiedTag));
        for (int i = 0; i < 6; ++i)
            FillListBoxFromText(g_entries, &lists[i], ";");
        lists[6].ResetContent();
        for (int i = 0; i < kListEntries; ++i)
            lists[6].InsertString(i, "a" + Number(i) + "  _Var" + Number(i + 1));
    }
    for (CListBox& list : lists)
        list.DestroyWindow();
}

// ---- The Quality Examiner's state-checking chooser ----

// The 1,000 global variables of the Technical Leader's process each declared with an object of
// the model, so that every row of the chooser asks for its object's type and that type's class.
void PrepareValidated()
{
    PrepareSpecified();
    static bool bDone = false;
    if (bDone)
        return;
    bDone = true;
    CDatabase* db = theModelDatabase.m_pDatabase;
    db->BeginTrans();
    db->ExecuteSQL("UPDATE PROCESS_VARIABLE_DEFINITION SET Class_ObjectID = Tag - 49999 WHERE Tag >= 50000 AND "
                   "Tag < 51000");
    db->CommitTrans();
}

// Add of the state-checking list (406) on the validation form: the chooser's variable rows and
// object labels prepared, the chooser opened and cancelled.
void PrepareCheckingChooser(benchmark::State& state)
{
    PrepareValidated();
    theApp.m_nWorkingPhase = 8;
    CurrentWorkflowStepTag = kSpecifiedTag;
    long id = g_specified;
    g_frame->OpenProcessForm(id);
    auto* pForm = dynamic_cast<CProcessValidateView*>(g_frame->GetActiveView());
    if (!pForm) {
        state.SkipWithError("the validation form did not open");
        return;
    }
    const HWND hAdd = pForm->GetDlgItem(406)->m_hWnd;
    int offered = 0;
    for (auto _ : state) {
        state.PauseTiming();
        AfxScriptDialog<CNewMultiExistedDlg>([&offered](CNewMultiExistedDlg& dlg) {
            offered = dlg.m_pItemList ? (int)dlg.m_pItemList->GetCount() : 0;
            dlg.EndDialog(IDCANCEL);
        });
        state.ResumeTiming();
        pForm->SendMessage(WM_COMMAND, MAKEWPARAM(406, BN_CLICKED), (LPARAM)hAdd);
    }
    if (offered != kListEntries)
        state.SkipWithError("the chooser did not list the global variables");
    pForm->m_pProcess->m_bModified = FALSE;
    g_frame->CloseAllChildren();
}

// The three tables the chooser needs, each read once, and the same chooser opened on as many
// rows (the chooser fills its object tree itself, whoever prepares its lists).
void CheckingChooserTablesOnce(benchmark::State& state)
{
    PrepareValidated();
    for (auto _ : state) {
        CObList rows;
        {
            CProcessVariableSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = StepVariableFilter(-1, FALSE);
            set.Open();
            for (; !set.IsEOF(); set.MoveNext()) {
                auto* pItem = new CModelItem;
                pItem->m_nID = set.m_Tag;
                pItem->m_strName = pItem->m_strSecondText = "(" + set.m_Class_Name + ")  " + set.m_Variable_Name;
                rows.AddHead(pItem);
            }
            set.Close();
        }
        BenchmarkReadRows<CMatterSet>("");
        BenchmarkReadRows<CUserDataTypeDefinitionSet>("");
        CObList labels;
        AfxScriptDialog<CNewMultiExistedDlg>([](CNewMultiExistedDlg& dlg) { dlg.EndDialog(IDCANCEL); });
        CNewMultiExistedDlg dlg(1);
        dlg.m_nChoice = 1;
        dlg.m_bNewAllowed = 0;
        dlg.m_bUseList = 1;
        dlg.m_pItemList = &rows;
        dlg.m_pMarkedList = &labels;
        dlg.m_nRootID = -1;
        dlg.m_bNoCheck = 1;
        dlg.DoModal();
        DeleteAllObjects(&rows);
    }
}

const int kSheets = 1000;
CString g_programFolder;

// The library of the test's program folder: 1,000 sheets of one parameter type whose descriptions
// share the search words.
void PrepareLibrary()
{
    if (!g_programFolder.IsEmpty())
        return;
    g_programFolder = ProgramDirectory;
    CString folder = g_model->Folder().Path();
    for (const char* part : {"\\Library", "\\Modular Lib", "\\Bench"}) {
        folder += part;
        AfxCreateDirectory(folder);
    }
    for (int i = 0; i < kSheets; ++i) {
        FunctionSheet sheet;
        sheet.ParameterTypes = "CString";
        sheet.Description = "Show the text " + Number(i) + " on the screen in a box.";
        sheet.ProgramCodes = "\tAfxMessageBox(text);\r\n\treturn true;\r\n";
        sheet.IncludeSources = "#include \"afx.h\"";
        sheet.NetHost = "host";
        if (!WriteFunctionSheet(folder + "\\Sheet" + Number(i) + ".modular", sheet)) {
            std::fprintf(stderr, "cannot write the library\n");
            std::exit(1);
        }
    }
}

const char* const kSearch = "Show the text on the screen";

// Times the automatic module choice on an opened form: one choice first (the freshly written
// library reaches the file cache), then each run starts from a step with no module, no codes and
// the default returned type, and must load a sheet; the question takes its default answer (Yes,
// the best sheet).
void TimeAutomaticChoice(benchmark::State& state, CProcessDesignView* pForm)
{
    CString types[1] = {"CString"};
    pForm->m_strTechnicalDescription = kSearch;
    pForm->AutoChooseModular("CString", types, 1);
    CMessageBoxService::Instance().ClearRecords();
    for (auto _ : state) {
        state.PauseTiming();
        pForm->m_strTechnicalDescription = kSearch;
        pForm->m_strLinkedModularDescription.Empty();
        pForm->m_strModularFileName.Empty();
        pForm->m_strProgramCodes.Empty();
        pForm->m_strReturnedType = "bool";
        state.ResumeTiming();
        pForm->AutoChooseModular("CString", types, 1);
        state.PauseTiming();
        CMessageBoxService::Instance().ClearRecords();
        if (pForm->m_strProgramCodes.Find("AfxMessageBox") < 0) {
            state.SkipWithError("no sheet was loaded");
            break;
        }
        state.ResumeTiming();
    }
}

void ChooseAndLoadModule(benchmark::State& state)
{
    Prepare();
    PrepareLibrary();
    CProcessDevelopView* pForm = Open();
    // The form reads its grammar from the program folder; the library is the test's.
    ProgramDirectory = g_model->Folder().Path();
    theApp.m_nWorkingPhase = 2;
    TimeAutomaticChoice(state, pForm);
    ProgramDirectory = g_programFolder;
    pForm->m_pProcess->m_bModified = FALSE;
    g_frame->CloseAllChildren();
}

void SearchAndReadAlone(benchmark::State& state)
{
    Prepare();
    PrepareLibrary();
    ProgramDirectory = g_model->Folder().Path();
    CString types[1] = {"CString"};
    std::vector<CString> paths(LIBRARY_SEARCH_MAX_RESULTS);
    std::vector<double> scores(LIBRARY_SEARCH_MAX_RESULTS);
    for (auto _ : state) {
        int count = 0;
        FindMatchingAlgorithms(ModularLibraryFolder(), "CString", types, 1, kSearch, &count, paths.data(),
                               scores.data());
        FunctionSheet sheet;
        if (count <= 0 || ReadFunctionSheet(paths[0], sheet) != SheetRead) {
            state.SkipWithError("the library search found nothing");
            break;
        }
        benchmark::DoNotOptimize(sheet.ProgramCodes.GetLength());
    }
    ProgramDirectory = g_programFolder;
}

const int kGeneralSheets = 500;
CString g_generalProgramFolder;
std::vector<CString> g_generalSheets;

// A program folder of its own for the general form: its library holds 500 sheets.
void PrepareGeneralLibrary()
{
    if (!g_generalProgramFolder.IsEmpty())
        return;
    g_generalProgramFolder = g_model->Folder().Path() + "\\General";
    AfxCreateDirectory(g_generalProgramFolder);
    CString folder = g_generalProgramFolder;
    for (const char* part : {"\\Library", "\\Modular Lib", "\\Bench"}) {
        folder += part;
        AfxCreateDirectory(folder);
    }
    for (int i = 0; i < kGeneralSheets; ++i) {
        FunctionSheet sheet;
        sheet.ParameterTypes = "CString";
        sheet.Description = "Show the text " + Number(i) + " on the screen in a box.";
        sheet.ProgramCodes = "\tAfxMessageBox(text);\r\n\treturn true;\r\n";
        sheet.IncludeSources = "#include \"afx.h\"";
        sheet.NetHost = "host";
        const CString path = folder + "\\Sheet" + Number(i) + ".modular";
        if (!WriteFunctionSheet(path, sheet)) {
            std::fprintf(stderr, "cannot write the library\n");
            std::exit(1);
        }
        g_generalSheets.push_back(path);
    }
}

// The automatic choice on the general form (opened in Managing, the choice made in Designing):
// the library searched, the best sheet taken and read into the form.
void GeneralChooseModule(benchmark::State& state)
{
    Prepare();
    PrepareGeneralLibrary();
    theApp.m_nWorkingPhase = 1;
    CurrentWorkflowStepTag = g_firstTag;
    long id = g_process;
    g_frame->OpenProcessForm(id);
    auto* pForm = dynamic_cast<CProcessDesignView*>(g_frame->GetActiveView());
    if (!pForm || &pForm->Role() != &ProcessGeneralRole()) {
        state.SkipWithError("the general form did not open");
        return;
    }
    const CString programFolder = ProgramDirectory;
    ProgramDirectory = g_generalProgramFolder;
    theApp.m_nWorkingPhase = 2;
    TimeAutomaticChoice(state, pForm);
    ProgramDirectory = programFolder;
    pForm->m_pProcess->m_bModified = FALSE;
    g_frame->CloseAllChildren();
}

// The yardstick: every sheet of the same library read once.
void GeneralReadSheetsOnce(benchmark::State& state)
{
    Prepare();
    PrepareGeneralLibrary();
    for (auto _ : state) {
        long total = 0;
        for (const CString& path : g_generalSheets) {
            FunctionSheet sheet;
            if (ReadFunctionSheet(path, sheet) != SheetRead) {
                state.SkipWithError("a sheet could not be read");
                break;
            }
            total += sheet.ProgramCodes.GetLength();
        }
        benchmark::DoNotOptimize(total);
    }
}

} // namespace

// The benchmarks share one model, and the later ones add what the earlier would meet: the
// variables, sheets and links of the choosers and the opening forms. So the developing worker's
// opening and OK come first and the checking chooser's 1,000 global variables last.
BENCHMARK(OpenForm)->Name("ProcessDevelopForm/Open200Steps500Variables")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenFormReads)->Name("ProcessDevelopForm/OpenRowsAlone")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenAndOk)->Name("ProcessDevelopForm/OpenAndOk")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenAndOkReadsAndWrites)->Name("ProcessDevelopForm/OpenAndOkRowsAlone")->Unit(benchmark::kMillisecond);
BENCHMARK(ChooseAndLoadModule)->Name("ProcessDevelopForm/ChooseModuleOf1000Sheets")->Unit(benchmark::kMillisecond);
BENCHMARK(SearchAndReadAlone)->Name("ProcessDevelopForm/LibrarySearchAndSheetReadAlone")->Unit(benchmark::kMillisecond);
BENCHMARK(GeneralChooseModule)->Name("ProcessGeneralForm/ChooseModuleOf500Sheets")->Unit(benchmark::kMillisecond);
BENCHMARK(GeneralReadSheetsOnce)->Name("ProcessGeneralForm/Read500SheetsOnce")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenSpecifyForm)->Name("ProcessSpecifyForm/Open1000Variables1000ListEntries")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenGeneralForm)->Name("ProcessGeneralForm/Open1000Variables1000ListEntries")->Unit(benchmark::kMillisecond);
BENCHMARK(OpenSpecifyFormPlainWork)->Name("ProcessSpecifyForm/TablesOnceAndListsFilled")->Unit(benchmark::kMillisecond);
BENCHMARK(PrepareCheckingChooser)->Name("ProcessValidateForm/CheckingChooser1000Variables")->Unit(benchmark::kMillisecond);
BENCHMARK(CheckingChooserTablesOnce)->Name("ProcessValidateForm/ThreeTablesOnceAndTheChooser")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarksInMainFrame(argc, argv, g_frame, g_model);
}
