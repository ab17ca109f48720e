// The double-click capture on a page of 5 forms of 60 boxes, on a model of 5,000 Matter rows: 100
// double clicks, each recording and selecting the box it hits, next to the plain work one click
// could at most take (reading the Matter and Matter_SubMatter tables once). The clicks should stay
// within 3 times that reading, and one double click under 100 ms. Built with the tests, run by
// hand:
//
//     build/bin/orvo_benchmark_webcapture

#include "benchmarks/BenchmarkModel.h"
#include "browser/IEHtmlView.h"
#include "browser/WebCaptureSink.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "designer/DesignerGlobals.h"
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

Capture* g_capture = nullptr;

Capture& Captured()
{
    if (g_capture)
        return *g_capture;
    g_capture = new Capture;
    Capture& c = *g_capture;
    c.model = std::make_unique<DirectoryModelFixture>("Bench");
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

} // namespace

BENCHMARK(DoubleClicks)->Name("WebCapture/100DoubleClicks")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadTablesPerClick)->Name("WebCapture/100ReadsOfMatterAndMatterSubMatter")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    ProgramDirectory = AfxGetProgramFolder();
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
    return 0;
}
