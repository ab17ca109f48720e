// The page scan of the web page capture on a page of about 1 MB (40 forms of 50 boxes, 500
// links, 200 tables), next to the plain work it cannot do without: the page's parse, and one walk
// over the page reading the same element properties through the same interfaces. The first two
// scans of a shown page (the one after loading and the second) should stay within 3 times the
// parse and the walk; the parse alone under 100 ms. And a page of 20 forms of 20 boxes and 40
// buttons captured to state 1 on a model of 10,000 objects, next to the plain record-set adds of
// the rows that capture writes; within 3 times. Built with the tests, run by hand:
//
//     build/bin/orvo_benchmark_pagescan

#include "app/ToolServices.h"
#include "browser/IEHtmlView.h"
#include "browser/WebCaptureSink.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "model/MatterObject.h"
#include "platform/core/Path.h"
#include "platform/html/HtmlDom.h"
#include "testing/SystemDirectoryFixture.h"
#include "testing/SystemModelFixture.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string MakePage()
{
    std::string page = "<html><head><title>Bench</title></head><body>\n";
    for (int f = 0; f < 40; ++f) {
        page += "<form name=\"Form" + std::to_string(f) + "\" action=\"/bin/form" + std::to_string(f) +
                ".cgi\" method=\"post\">\n";
        for (int b = 0; b < 50; ++b) {
            const std::string n = std::to_string(f) + "_" + std::to_string(b);
            page += "<p>Box " + n + " <input type=\"text\" name=\"Field" + n + "\" id=\"id" + n +
                    "\" class=\"plain\" value=\"value of box " + n + "\" size=\"20\"></p>\n";
        }
        page += "<input type=\"submit\" name=\"Send" + std::to_string(f) + "\" value=\"Send\"></form>\n";
    }
    for (int l = 0; l < 500; ++l)
        page += "<a href=\"/bin/program" + std::to_string(l) + ".cgi?item=" + std::to_string(l) + "\">link " +
                std::to_string(l) + "</a>\n";
    for (int t = 0; t < 200; ++t)
        page += "<table class=\"grid\"><tr><th>Name" + std::to_string(t) + "</th><th>Price" + std::to_string(t) +
                "</th></tr><tr><td></td><td></td></tr></table>\n";
    // Text to about 1 MB, as a page's prose.
    while (page.size() < 1000000)
        page += "<p>Our shop delivers every order within three working days; returns are free of charge.</p>\n";
    page += "</body></html>\n";
    return page;
}

const std::string& Page()
{
    static const std::string page = MakePage();
    return page;
}

std::unique_ptr<ModelFixture> g_model;
long g_pageId = -1;

void OpenModel()
{
    if (g_model)
        return;
    g_model = std::make_unique<ModelFixture>("Bench");
    g_pageId = g_model->AddRow<CMatterSet>([](CMatterSet& s) {
        s.m_Name = "Bench Page";
        s.m_Data_Type = "Web Page";
    });
}

CString Text(BSTR text) { return TakeBstr(text); }

template <class TSet>
long BenchmarkCount()
{
    TSet set(theModelDatabase.m_pDatabase);
    set.Open();
    long rows = 0;
    for (; !set.IsEOF(); set.MoveNext())
        ++rows;
    set.Close();
    return rows;
}

void Parse(benchmark::State& state)
{
    for (auto _ : state) {
        const CHtmlSource source = DecodeHtmlBytes(Page());
        CHtmlDocument* doc = CHtmlDocument::Parse(source.text, "file:///bench/page.html");
        benchmark::DoNotOptimize(doc->Elements().size());
        doc->Release();
    }
    state.counters["bytes"] = (double)Page().size();
}

// The parse and one walk reading what the scans read of every element.
void ParseAndWalk(benchmark::State& state)
{
    for (auto _ : state) {
        const CHtmlSource source = DecodeHtmlBytes(Page());
        CHtmlDocument* doc = CHtmlDocument::Parse(source.text, "file:///bench/page.html");
        IHTMLElementCollection* all = nullptr;
        doc->get_all(&all);
        long count = 0;
        all->get_length(&count);
        size_t read = 0;
        for (long n = 0; n < count; ++n) {
            VARIANT index;
            index.vt = VT_I4;
            index.lVal = n;
            IDispatch* item = nullptr;
            all->item(index, index, &item);
            IHTMLElement* e = nullptr;
            item->QueryInterface(IID_IHTMLElement, reinterpret_cast<void**>(&e));
            BSTR text = nullptr;
            e->get_tagName(&text);
            const CString tag = Text(text);
            e->get_id(&text);
            read += Text(text).GetLength();
            e->get_className(&text);
            read += Text(text).GetLength();
            e->get_innerText(&text);
            read += Text(text).GetLength();
            if (tag == "INPUT") {
                IHTMLInputTextElement* input = nullptr;
                e->QueryInterface(IID_IHTMLInputTextElement, reinterpret_cast<void**>(&input));
                input->get_name(&text);
                read += Text(text).GetLength();
                input->get_type(&text);
                read += Text(text).GetLength();
                input->get_value(&text);
                read += Text(text).GetLength();
                input->Release();
            } else if (tag == "A") {
                IHTMLAnchorElement* anchor = nullptr;
                e->QueryInterface(IID_IHTMLAnchorElement, reinterpret_cast<void**>(&anchor));
                anchor->get_href(&text);
                read += Text(text).GetLength();
                anchor->Release();
            }
            e->Release();
            item->Release();
        }
        all->Release();
        doc->Release();
        benchmark::DoNotOptimize(read);
    }
}

// The parse and the first two scans of a freshly shown page.
void ParseAndTwoScans(benchmark::State& state)
{
    OpenModel();
    long pageId = g_pageId;
    for (auto _ : state) {
        const CHtmlSource source = DecodeHtmlBytes(Page());
        CHtmlDocument* doc = CHtmlDocument::Parse(source.text, "file:///bench/page.html");
        auto pDoc = std::make_unique<CIEHtmlDoc>();
        pDoc->m_pPageObject = CMatterObject::LoadOrCreate(pageId);
        pDoc->m_bCaptureAllowed = TRUE;
        {
            CWebCaptureSink sink;
            sink.m_xObjectWithSite.SetSite(static_cast<IHTMLDocument2*>(doc));
            sink.m_pPageObject = pDoc->m_pPageObject;
            sink.m_pDoc = pDoc.get();
            for (int scan = 0; scan < 2; ++scan)
                sink.ScanPage(1, IID_NULL, 0, 0, nullptr, nullptr, nullptr, nullptr);
            if (sink.m_scan.formSlots.size() != 51 || sink.m_nCaptureState != 1)
                state.SkipWithError("the page was not scanned as expected");
        }
        doc->Release();
    }
}

// The capture of a smaller page on a large model: 20 forms of 20 boxes and two buttons each.
constexpr int kCaptureForms = 20;
constexpr int kCaptureBoxes = 20;

std::string MakeCapturePage(int round)
{
    const std::string r = std::to_string(round);
    std::string page = "<html><body>\n";
    for (int f = 0; f < kCaptureForms; ++f) {
        const std::string form = "R" + r + "Form" + std::to_string(f);
        page += "<form name=\"" + form + "\" action=\"save.cgi\">\n";
        for (int b = 0; b < kCaptureBoxes; ++b)
            page += "<input type=\"text\" name=\"" + form + "Box" + std::to_string(b) + "\">\n";
        page += "<input type=\"submit\" name=\"" + form + "Save\" value=\"Save\">"
                "<input type=\"submit\" name=\"" + form + "Next\" value=\"Next\"></form>\n";
    }
    return page + "</body></html>\n";
}

// The tables the capture writes, each with its row count.
struct TableRows
{
    long matter, pairs, items, processes, processMatter, steps, states, links, transfers, targets;
};

TableRows CountTables()
{
    return {BenchmarkCount<CMatterSet>(),          BenchmarkCount<CMatterSubMatterSet>(),
            BenchmarkCount<CFormSubMatterSet>(),   BenchmarkCount<CProcessSet>(),
            BenchmarkCount<CProcessMatterSet>(),   BenchmarkCount<CWorkflowSubProcessSet>(),
            BenchmarkCount<CWorkflowStateSet>(),   BenchmarkCount<CWorkflowLinkSet>(),
            BenchmarkCount<CFormAndTransferSet>(), BenchmarkCount<CSubmitTargetsSet>()};
}

std::unique_ptr<DirectoryModelFixture> g_large;
int g_round = 0;
TableRows g_added{};

void OpenLargeModel()
{
    if (g_large)
        return;
    g_model.reset();
    g_large = std::make_unique<DirectoryModelFixture>("Large");
    const long database = g_large->AddObject("Shop Data", "Database");
    const long table = g_large->AddObject("Customer", "Database Table", database);
    g_large->AddObject("Customer_ID", "Database Auto Key Long", table);
    theModelDatabase.m_pDatabase->ExecuteSQL(
        "INSERT INTO Matter (Name, Data_Type) WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n "
        "WHERE x < 10000) SELECT 'Filler' || x, 'Text' FROM n");
    g_large->OpenDirectories();
}

// Captures a fresh page of new form names to state 1, as the view's first two events do.
BOOL CaptureOnce()
{
    long pageId = g_large->AddObject(("Page " + std::to_string(++g_round)).c_str(), "Web Page");
    CHtmlDocument* doc = CHtmlDocument::Parse(MakeCapturePage(g_round), "file:///bench/capture.html");
    auto pDoc = std::make_unique<CIEHtmlDoc>();
    pDoc->m_pPageObject = CMatterObject::LoadOrCreate(pageId);
    pDoc->m_bCaptureAllowed = TRUE;
    BOOL captured = FALSE;
    {
        CWebCaptureSink sink;
        sink.m_xObjectWithSite.SetSite(static_cast<IHTMLDocument2*>(doc));
        sink.m_pPageObject = pDoc->m_pPageObject;
        sink.m_pDoc = pDoc.get();
        for (int scan = 0; scan < 2; ++scan)
            sink.ScanPage(1, IID_NULL, 0, 0, nullptr, nullptr, nullptr, nullptr);
        captured = sink.m_nCaptureState == 1;
    }
    doc->Release();
    return captured;
}

// Captures once and keeps how many rows each table gained.
BOOL MeasuredCapture(benchmark::State* pState)
{
    if (pState)
        pState->PauseTiming();
    const TableRows before = CountTables();
    if (pState)
        pState->ResumeTiming();
    const BOOL captured = CaptureOnce();
    if (pState)
        pState->PauseTiming();
    const TableRows after = CountTables();
    g_added = {after.matter - before.matter,
               after.pairs - before.pairs,
               after.items - before.items,
               after.processes - before.processes,
               after.processMatter - before.processMatter,
               after.steps - before.steps,
               after.states - before.states,
               after.links - before.links,
               after.transfers - before.transfers,
               after.targets - before.targets};
    if (pState)
        pState->ResumeTiming();
    return captured;
}

long AddedRows()
{
    return g_added.matter + g_added.pairs + g_added.items + g_added.processes + g_added.processMatter +
           g_added.steps + g_added.states + g_added.links + g_added.transfers + g_added.targets;
}

void CaptureToStateOne(benchmark::State& state)
{
    OpenLargeModel();
    for (auto _ : state)
        if (!MeasuredCapture(&state))
            state.SkipWithError("the page was not captured to state 1");
    state.counters["matter_rows"] = (double)BenchmarkCount<CMatterSet>();
    state.counters["rows_added"] = (double)AddedRows();
}

// The same number of rows added to the same tables with plain record-set adds, each set opened
// on no rows, as the capture opens the sets it adds through.
template <class TSet>
void AddRows(long count)
{
    TSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "1 = 0";
    set.Open();
    for (long n = 0; n < count; ++n) {
        set.AddNew();
        set.Update();
    }
    set.Close();
}

void PlainAddsOfTheSameRows(benchmark::State& state)
{
    OpenLargeModel();
    // The rows one capture writes (measured here when the capture's own benchmark did not run).
    if (AddedRows() == 0 && !MeasuredCapture(nullptr))
        state.SkipWithError("the page was not captured to state 1");
    // In one transaction, as the capture writes its rows.
    for (auto _ : state) {
        theModelDatabase.m_pDatabase->BeginTrans();
        AddRows<CMatterSet>(g_added.matter);
        AddRows<CMatterSubMatterSet>(g_added.pairs);
        AddRows<CFormSubMatterSet>(g_added.items);
        AddRows<CProcessSet>(g_added.processes);
        AddRows<CProcessMatterSet>(g_added.processMatter);
        AddRows<CWorkflowSubProcessSet>(g_added.steps);
        AddRows<CWorkflowStateSet>(g_added.states);
        AddRows<CWorkflowLinkSet>(g_added.links);
        AddRows<CFormAndTransferSet>(g_added.transfers);
        AddRows<CSubmitTargetsSet>(g_added.targets);
        theModelDatabase.m_pDatabase->CommitTrans();
    }
    state.counters["rows_added"] = (double)AddedRows();
}

} // namespace

BENCHMARK(Parse)->Name("Page1MB/Parse")->Unit(benchmark::kMillisecond);
BENCHMARK(ParseAndWalk)->Name("Page1MB/ParseAndOneWalk")->Unit(benchmark::kMillisecond);
BENCHMARK(ParseAndTwoScans)->Name("Page1MB/ParseAndFirstTwoScans")->Unit(benchmark::kMillisecond);
BENCHMARK(CaptureToStateOne)->Name("Capture20x20x40/OnModelOf10000")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(PlainAddsOfTheSameRows)->Name("Capture20x20x40/PlainAddsOfTheSameRows")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    ProgramDirectory = AfxGetProgramFolder();
    InstallToolServices();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_model.reset();
    g_large.reset();
    return 0;
}
