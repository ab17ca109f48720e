// Generate All of the web program, without building, on a model of 200 web forms (200 pages, 20
// tables of 20 fields, 20 items on each form): one generator per submit entry (made as the web
// program command makes them: the model prepared once, each entry a copy), each project into
// its own folder, as the web program command runs it. Next to it the same bytes written into the
// same folder layout with the C library, and the whole command as a designer runs it (Command).
// Built with the tests, run by hand:
//
//     build/bin/orvo_benchmark_webprogram [--forms=N] [--items=N] [--prepare-each] [--output=DIR] [--build]
//
// --forms=N makes a model of N web forms in place of 200, for a quicker run while profiling.
// --items=N gives every table N fields and every form N items in place of 20 (at most 98), so
// that a web form's writing can be counted against one of more items.
// --build runs Command with the build of every project (cmake and the compiler, as the command
// runs them: side by side, as many as the processors the run may use; the release folders go to
// a data folder of the run's own) and checks that every project's program was built.

#include "app/ToolServices.h"
#include "dialogs/NameInputDlg.h"
#include "dialogs/SelectOneDlg.h"
#include "model/UserCalculationLibrary.h"
#include "app/WebProgramCommands.h"
#include "benchmarks/PlainWrites.h"
#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "generator/CodeGenerator.h"
#include "dialogs/CreateFilesDlg.h"
#include "platform/core/Path.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/SavedValue.h"
#include "testing/SystemGeneratedProgram.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <system_error>

namespace {

int kForms = 200;
// --prepare-each: every entry's generator prepares the model on its own, as before the shared
// preparation, for comparing both in the same minutes.
bool g_prepareEach = false;
bool g_build = false;
// --output=DIR: the projects are written below DIR/generated and kept, for comparing both ways.
std::string g_outputFolder;
const int kTables = 20;
int g_fields = 20; // a table's fields, and a form's items

long TableId(int t) { return 1000 + t * 100; }
long FieldId(int t, int f) { return TableId(t) + 1 + f; }
long FormId(int i) { return 10000 + i * 10; }
long SiteId(int i) { return 70000 + i; }

struct Bench
{
    Bench()
    {
        ConvertUserCalculationLibrary();
        AddObjectRow(40, "Depot", "Database");
        for (int t = 0; t < kTables; ++t) {
            const CString table = CString("Table_") + std::to_string(t).c_str();
            AddObjectRow(TableId(t), table, "Database Table");
            AddMemberRow(40, TableId(t));
            for (int f = 0; f < g_fields; ++f) {
                AddObjectRow(FieldId(t, f), table + "_Field_" + std::to_string(f).c_str(),
                             f == 0 ? "Database Key Text" : "Database Text");
                AddMemberRow(TableId(t), FieldId(t, f));
            }
        }
        for (int i = 0; i < kForms; ++i) {
            const long form = FormId(i);
            const int t = i % kTables;
            const CString name = CString("Page_Form_") + std::to_string(i).c_str();
            AddObjectRow(form, name, "Web Form");
            // The web program command names each project after the object that holds its submit
            // form: a site of its own per form, whose programming name is not the project's name.
            AddObjectRow(SiteId(i), CString("Site ") + std::to_string(i).c_str(), "Object");
            AddMemberRow(SiteId(i), form);
            for (int f = 0; f < g_fields; ++f) {
                AddFormItemRow(form, FieldId(t, f), "EditBox");
                GeneratorFixture::SetFormItemColumn(form, FieldId(t, f), "Database_TableID", std::to_string(TableId(t)).c_str());
            }
            const long page = 50000 + i;
            AddObjectRow(page, CString("Page_") + std::to_string(i).c_str(), "Web Page");
            CString sql;
            sql.Format("UPDATE Matter SET FormShow_Name = 'C:\\site\\WWW\\page%d.htm' WHERE Matter_ID = %ld", i, page);
            ExecuteModelSql(sql);
            AddSaveLoadWebForm(page, form);
        }
        ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = REPLACE(Name, ' ', '_')");
        ExecuteModelSql("UPDATE Matter SET X = 400, Y = 300 WHERE Data_Type = 'Web Form'");
        ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = 'Site_Object_' || Matter_ID "
                        "WHERE Name LIKE 'Site %'");
        // Placed items, one below the other: the command deletes the items a designer never placed.
        ExecuteModelSql("UPDATE FORM_SUBMATTER SET X1 = 10, X2 = 210, Y1 = 10 + 25 * (rowid % 22), "
                        "Y2 = 30 + 25 * (rowid % 22)");
    }

    GeneratorFixture fixture;
    TempFolder temporary;
    // Where the projects are written: --output=DIR, else a temporary folder.
    CString OutputPath() const { return g_outputFolder.empty() ? temporary.Path() : CString(g_outputFolder.c_str()); }
};

std::unique_ptr<Bench> g_bench;

Bench& TheBench()
{
    if (!g_bench)
        g_bench = std::make_unique<Bench>();
    return *g_bench;
}

CString ProjectFolder(int i)
{
    return TheBench().OutputPath() + "/generated/Project_" + std::to_string(i).c_str();
}

// Every entry generated as the web program command's Generate All does: a generator per entry
// with the web settings, each into its own folder, without a folder dialog. Adds the seconds of
// the entries' preparation and writing; the failure of an entry, empty when all went well.
std::string GenerateEntries(double& prepare, double& write)
{
    Bench& bench = TheBench();
    SavedValue<int> kind(theApp.m_nWebServerKind);
    theApp.m_nWebServerKind = 1;
    std::string failure;
    CWebEntryGenerators generators(!g_prepareEach);
    for (int i = 0; i < kForms; ++i) {
        auto begin = std::chrono::steady_clock::now();
        DialogScript dialogs;
        dialogs.Add<CCreateFilesDlg>([](CCreateFilesDlg&) { AdvanceClock(100); });
        std::unique_ptr<CCodeGenerator> generator =
            generators.Make(CString("Project_") + std::to_string(i).c_str(), FormId(i));
        SetUpWebGenerator(*generator, 1, ProjectFolder(i), TRUE);
        theApp.m_pCodeGenerator = generator.get();
        auto prepared = std::chrono::steady_clock::now();
        prepare += std::chrono::duration<double>(prepared - begin).count();
        if ((generator->m_bDataError != 0 || generator->Generate() != 1) && failure.empty())
            failure = "entry " + std::to_string(i) + " failed: " + bench.fixture.LogText().GetString();
        theApp.m_pCodeGenerator = nullptr;
        generators.EntryDone(FALSE);
        write += std::chrono::duration<double>(std::chrono::steady_clock::now() - prepared).count();
    }
    return failure;
}

void GenerateAll(benchmark::State& state)
{
    double prepare = 0, write = 0;
    // The model is made before the measured runs.
    TheBench();
    for (auto _ : state) {
        // Every run writes its projects into empty folders, as the plain writes do theirs.
        state.PauseTiming();
        std::filesystem::remove_all(NormalizePath(TheBench().OutputPath() + "/generated").GetString());
        state.ResumeTiming();
        const std::string failure = GenerateEntries(prepare, write);
        if (!failure.empty())
            state.SkipWithError(failure.c_str());
    }
    // Where the time goes: the model preparation of each entry, and its files.
    state.counters["prepare_s"] = prepare;
    state.counters["write_s"] = write;
}

// The command as a designer runs it: File > Code Generator > Web Software (for Apache), the
// pre-check, the list with "( Generate All above project codes )" chosen, and every project into
// the model's folder under its own name; the build of each project is stood in for.
void Command(benchmark::State& state)
{
    Bench& bench = TheBench();
    SavedValue<CString> folder(theApp.m_strProjectFolder);
    SavedValue<WebProjectBuilder> builder(TheWebProjectBuilder);
    SavedValue<BOOL> shares(TheWebRunSharesPreparation);
    theApp.m_strProjectFolder = bench.OutputPath() + "/command";
    TheWebRunSharesPreparation = !g_prepareEach;
    int built = 0;
    // With --build the command builds as a designer runs it (Generate All: side by side); the
    // programs in the release folders are counted afterwards.
    if (g_build)
        TheWebProjectBuilder = nullptr;
    else
        TheWebProjectBuilder = [&built](CCodeGenerator*, CString&) {
            ++built;
            return 1;
        };
    for (auto _ : state) {
        DialogScript dialogs;
        if (kForms > 1)
            dialogs.Add<CSelectOneDlg>([](CSelectOneDlg&) {
                UserSelect(IDC_SELECT_ONE_LIST, kForms);
                UserClick(IDC_SELECT_ONE_ACCEPT);
            });
        else
            dialogs.Add<CNameInputDlg>([](CNameInputDlg&) { UserClick(IDC_NAME_OK); });
        for (int i = 0; i < kForms; ++i) {
            dialogs.Add<CCreateFilesDlg>([](CCreateFilesDlg&) { AdvanceClock(100); });
            if (g_build)
                AddBuildWaitScript(dialogs);
        }
        theApp.OnGenerateWebApache();
        if (g_build)
            for (int i = 0; i < kForms; ++i) {
                const CString name = CString("Site_") + std::to_string(i).c_str();
                if (AfxIsRegularFile("C:\\Product_Released\\" + name + "\\" + name))
                    ++built;
            }
    }
    if (built != kForms * (int)state.iterations())
    {
        std::string boxes;
        for (const CString& box : bench.fixture.BoxTexts())
            boxes += std::string("\n") + box.GetString();
        state.SkipWithError(("the command built " + std::to_string(built) + " projects: " +
                             bench.fixture.LogText().GetString() + boxes).c_str());
    }
}

// The same bytes into the same folder layout, file by file.
void PlainWrite(benchmark::State& state)
{
    // The files Generate All writes: generated once here when it has not run before.
    if (!std::filesystem::is_directory(NormalizePath(TheBench().OutputPath() + "/generated").GetString())) {
        double prepare = 0, write = 0;
        const std::string failure = GenerateEntries(prepare, write);
        if (!failure.empty()) {
            state.SkipWithError(failure.c_str());
            return;
        }
    }
    TimePlainWrites(state, NormalizePath(TheBench().OutputPath() + "/plain").GetString(),
                    ReadFilesBelow(TheBench().OutputPath() + "/generated"));
}

} // namespace

BENCHMARK(GenerateAll)->Name("WebProgram200Forms/GenerateAll")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Command)->Name("WebProgram200Forms/Command")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(PlainWrite)->Name("WebProgram200Forms/PlainWrite")->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    // Each project registers the data source of its database in the user's data-source file:
    // a file of the run's own, so that other programs writing the user's file meanwhile (other
    // runs, tests started by hand) cannot change it under the run.
    char dataSourceFolder[] = "/tmp/orvo-webprogram-XXXXXX";
    if (mkdtemp(dataSourceFolder))
        setenv("ODBCINI", (std::string(dataSourceFolder) + "/odbc.ini").c_str(), 1);
    ProgramDirectory = AfxGetProgramFolder();
    InstallToolServices();
    InstallStrictUserInterface();
    for (int i = 1; i < argc;) {
        const std::string arg = argv[i];
        if (arg.rfind("--forms=", 0) == 0)
            kForms = std::max(1, std::atoi(argv[i] + 8));
        else if (arg.rfind("--items=", 0) == 0)
            g_fields = std::min(98, std::max(1, std::atoi(argv[i] + 8)));
        else if (arg == "--prepare-each")
            g_prepareEach = true;
        else if (arg == "--build")
            g_build = true;
        else if (arg.rfind("--output=", 0) == 0)
            g_outputFolder = arg.substr(9);
        else {
            ++i;
            continue;
        }
        for (int j = i; j + 1 < argc; ++j)
            argv[j] = argv[j + 1];
        --argc;
    }
    if (g_build) {
        // The release folders and the build's files under a data folder of the run's own; the
        // projects are built as the tests build generated programs.
        setenv("XDG_DATA_HOME", dataSourceFolder, 1);
        setenv("BUILD_TYPE", "None", 1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_bench.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dataSourceFolder, ignored);
    return 0;
}
