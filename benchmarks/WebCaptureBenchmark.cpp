// The double-click capture on a page of 5 forms of 60 boxes, on a model of 5,000 Matter rows: 100
// double clicks, each recording and selecting the box it hits, next to the plain work one click
// could at most take (reading the Matter and Matter_SubMatter tables once). The clicks should stay
// within 3 times that reading, and one double click under 100 ms.
//
// Show Setting 100 times on a model of 5,000 objects and 20,000 memberships, its form holding the
// items of 10 tables linked one after the other, next to reading Matter and Matter_SubMatter once
// per run: within 2 times that reading; one value-link check under 50 ms. Built with the tests,
// run by hand:
//
//     build/bin/orvo_benchmark_webcapture

#include "app/ToolServices.h"
#include "benchmarks/BenchmarkModel.h"
#include "browser/IEHtmlView.h"
#include "browser/WebCaptureSink.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "dialogs/FormItemDefinitionDlg.h"
#include "designer/DesignerGlobals.h"
#include "platform/ui/ModalScripts.h"
#include "model/MatterObject.h"
#include "platform/core/Path.h"
#include "platform/html/HtmlDom.h"
#include "testing/SystemDirectoryFixture.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kForms = 5;
constexpr int kBoxes = 60;
constexpr int kClicks = 100;

std::string BoxName(int form, int box) { return "Field" + std::to_string(form) + "_" + std::to_string(box); }

std::string MakePage()
{
    std::string page = "<html><body>\n";
    for (int f = 0; f < kForms; ++f) {
        page += "<form name=\"Form" + std::to_string(f) + "\">\n";
        for (int b = 0; b < kBoxes; ++b)
            page += "<input type=\"text\" name=\"" + BoxName(f, b) + "\" id=\"" + BoxName(f, b) + "\">\n";
        page += "</form>\n";
    }
    page += "</body></html>\n";
    return page;
}

// The model with its 5,000 Matter rows, the page captured once, and the sink that hears it.
struct Capture
{
    std::unique_ptr<DirectoryModelFixture> model;
    CHtmlDocument* doc = nullptr;
    std::unique_ptr<CIEHtmlDoc> page;
    std::unique_ptr<CWebCaptureSink> sink;
};

// The two models (the capture's and Show Setting's) live side by side: the model database is
// opened, with its directories, on the one whose benchmark runs, so that the benchmarks run in
// any order and repeated.
const ModelFixture* g_openModel = nullptr;

void Use(const ModelFixture& model)
{
    if (g_openModel == &model)
        return;
    theModelDatabase.Close();
    ModelConnectString = model.ConnectText();
    theModelDatabase.OpenIfClosed();
    theApp.PrepareOpenedModel();
    g_openModel = &model;
}

Capture* g_capture = nullptr;

Capture& Captured()
{
    if (g_capture) {
        Use(*g_capture->model);
        return *g_capture;
    }
    g_capture = new Capture;
    Capture& c = *g_capture;
    c.model = std::make_unique<DirectoryModelFixture>("Bench");
    g_openModel = c.model.get();
    long pageId = c.model->AddRow<CMatterSet>([](CMatterSet& s) {
        s.m_Name = "Bench Page";
        s.m_Data_Type = "Web Page";
    });
    theModelDatabase.m_pDatabase->ExecuteSQL(
        "INSERT INTO Matter (Name, Data_Type) WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n "
        "WHERE x < 4700) SELECT 'Filler' || x, 'Text' FROM n");
    // The page object takes its members from the object directory, as in the program.
    c.model->OpenDirectories();
    c.doc = CHtmlDocument::Parse(MakePage(), "file:///bench/page.html");
    c.page = std::make_unique<CIEHtmlDoc>();
    c.page->m_pPageObject = CMatterObject::LoadOrCreate(pageId);
    c.page->m_bCaptureAllowed = TRUE;
    c.sink = std::make_unique<CWebCaptureSink>();
    c.sink->m_xObjectWithSite.SetSite(static_cast<IHTMLDocument2*>(c.doc));
    c.sink->m_pPageObject = c.page->m_pPageObject;
    c.sink->m_pDoc = c.page.get();
    for (int scan = 0; scan < 2; ++scan)
        c.sink->ScanPage(1, IID_NULL, 0, 0, nullptr, nullptr, nullptr, nullptr);
    // The web forms are members of the page now.
    delete c.page->m_pPageObject;
    c.page->m_pPageObject = CMatterObject::LoadOrCreate(pageId);
    c.sink->m_pPageObject = c.page->m_pPageObject;
    WebPageDesignStage = 1;
    return c;
}

void DoubleClicks(benchmark::State& state)
{
    Capture& c = Captured();
    const long matterRows = BenchmarkReadRows<CMatterSet>();
    int selected = 0;
    int n = 0;
    for (auto _ : state) {
        for (int click = 0; click < kClicks; ++click, ++n) {
            const std::string name = BoxName(n % kForms, (n / kForms) % kBoxes);
            c.doc->FireEvent(DISPID_DBLCLICK, c.doc->Find(name.c_str()));
            selected += theSelectedItem.FormShow_Name == name.c_str();
        }
    }
    if (selected != n)
        state.SkipWithError("a double click did not select its box");
    state.counters["matter_rows"] = (double)matterRows;
}

void ReadTablesPerClick(benchmark::State& state)
{
    Captured();
    long rows = 0;
    for (auto _ : state)
        for (int click = 0; click < kClicks; ++click)
            rows += BenchmarkReadRows<CMatterSet>() + BenchmarkReadRows<CMatterSubMatterSet>();
    benchmark::DoNotOptimize(rows);
}

// ---- Show Setting ----

constexpr int kTables = 10;
constexpr int kFieldsPerTable = 5;
constexpr int kObjects = 5000;
constexpr int kMemberships = 20000;
constexpr int kSettings = 100;

// The model, its page document and the view that defines its items.
struct Setting
{
    std::unique_ptr<DirectoryModelFixture> model;
    std::unique_ptr<CIEHtmlDoc> page;
    std::unique_ptr<CIEHtmlView> view;
    long form = -1, firstItem = -1;
};

Setting* g_setting = nullptr;

Setting& Prepared()
{
    if (g_setting) {
        Use(*g_setting->model);
        return *g_setting;
    }
    g_setting = new Setting;
    Setting& s = *g_setting;
    s.model = std::make_unique<DirectoryModelFixture>("BenchSetting");
    g_openModel = s.model.get();
    DirectoryModelFixture& m = *s.model;
    const long database = m.AddObject("Bench Data", "Database");
    long pageId = m.AddObject("Setting Page", "Web Page");
    s.form = m.AddObject("Setting Form", "Web Form", pageId);
    std::vector<std::vector<long>> fields(kTables);
    for (int t = 0; t < kTables; ++t) {
        const long table = m.AddObject(("Table" + std::to_string(t)).c_str(), "Database Table", database);
        for (int f = 0; f < kFieldsPerTable; ++f)
            fields[(size_t)t].push_back(m.AddObject(("T" + std::to_string(t) + "_F" + std::to_string(f)).c_str(),
                                                    f == 0 ? "Database Auto Key Long" : "Text", table));
    }
    // Each table's items take their values from the table before it.
    for (int t = 0; t < kTables; ++t)
        for (int f = 0; f < kFieldsPerTable; ++f) {
            const long id = fields[(size_t)t][(size_t)f];
            const long from = t > 0 ? fields[(size_t)t - 1][(size_t)f] : -1;
            m.AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& row) {
                row.m_FormingMatter_ID = s.form;
                row.m_SubMatter_ID = id;
                row.m_Web_SubMatter_ID = id;
                row.m_Item_Type = "EditBox";
                row.m_Equal_To_Data = from;
                row.m_Y1 = -20 - 45 * (t * kFieldsPerTable + f);
            });
        }
    s.firstItem = fields[1][1];  // a linked item: no Auto Key notice
    CString sql;
    sql.Format("INSERT INTO Matter (Name, Data_Type) WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n "
               "WHERE x < %ld) SELECT 'Filler' || x, 'Text' FROM n",
               (long)kObjects - m.CountRows("Matter"));
    theModelDatabase.m_pDatabase->ExecuteSQL(sql);
    sql.Format("INSERT INTO Matter_SubMatter (Matter_ID, SubMatter_ID) WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL "
               "SELECT x + 1 FROM n WHERE x < %ld) SELECT 200 + (x %% 4700), 200 + ((x * 7) %% 4700) FROM n",
               (long)kMemberships - m.CountRows("Matter_SubMatter"));
    theModelDatabase.m_pDatabase->ExecuteSQL(sql);
    m.OpenDirectories();
    s.page = std::make_unique<CIEHtmlDoc>();
    s.page->m_pPageObject = CMatterObject::LoadOrCreate(pageId);
    s.page->LoadFormItems();
    s.view = std::make_unique<CIEHtmlView>();
    s.view->m_pDocument = s.page.get();
    s.view->FillCaches();
    return s;
}

void ShowSettings(benchmark::State& state)
{
    Setting& s = Prepared();
    int opened = 0;
    for (auto _ : state) {
        for (int run = 0; run < kSettings; ++run) {
            theSelectedItem.SubMatter_ID = s.firstItem;
            theSelectedItem.Web_SubMatter_ID = s.firstItem;
            theSelectedItem.FormingMatter_ID = s.form;
            theSelectedItem.Name = "T1_F1";
            AfxScriptDialog<CFormItemDefinitionDlg>([&](CFormItemDefinitionDlg& dlg) {
                opened += dlg.m_nItemId == s.firstItem;
                dlg.EndDialog(IDCANCEL);
            });
            s.view->OnShowSetting();
        }
    }
    if (opened != kSettings * (int)state.iterations())
        state.SkipWithError("Show Setting did not open the item's dialog");
    state.counters["matter_rows"] = (double)BenchmarkReadRows<CMatterSet>();
    state.counters["memberships"] = (double)BenchmarkReadRows<CMatterSubMatterSet>();
}

void ReadTablesPerSetting(benchmark::State& state)
{
    Prepared();
    long rows = 0;
    for (auto _ : state)
        for (int run = 0; run < kSettings; ++run)
            rows += BenchmarkReadRows<CMatterSet>() + BenchmarkReadRows<CMatterSubMatterSet>();
    benchmark::DoNotOptimize(rows);
}

void OneValueLinkCheck(benchmark::State& state)
{
    Setting& s = Prepared();
    int ordered = 0;
    for (auto _ : state) {
        int nFree = 0, nTables = 0;
        std::vector<long> freeIds, tableIds;
        std::vector<int> counts;
        std::vector<CString> texts;
        if (s.view->CheckValueLinkCycles(s.form, nFree, freeIds, nTables, tableIds, counts, texts) == 1)
            ordered = nTables;
    }
    if (ordered != kTables)
        state.SkipWithError("the check did not order the form's tables");
}

} // namespace

BENCHMARK(ShowSettings)->Name("WebCapture/100ShowSettings")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadTablesPerSetting)->Name("WebCapture/100ReadsForShowSetting")->Unit(benchmark::kMillisecond);
BENCHMARK(OneValueLinkCheck)->Name("WebCapture/OneValueLinkCheck")->Unit(benchmark::kMillisecond);
BENCHMARK(DoubleClicks)->Name("WebCapture/100DoubleClicks")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadTablesPerClick)->Name("WebCapture/100ReadsOfMatterAndMatterSubMatter")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    ProgramDirectory = AfxGetProgramFolder();
    InstallToolServices();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_capture) {
        g_capture->sink.reset();
        g_capture->doc->Release();
        g_capture->page.reset();
        g_capture->model.reset();
        delete g_capture;
    }
    if (g_setting) {
        g_setting->view->m_pDocument = nullptr;
        g_setting->view.reset();
        g_setting->page.reset();
        g_setting->model.reset();
        delete g_setting;
    }
    return 0;
}
