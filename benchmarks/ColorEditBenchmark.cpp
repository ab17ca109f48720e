// How fast the colour edit window takes and shows a long text: SetText of 50,000 lines of about
// 60 characters made of the shipped grammar's words, then Page Down (ScrollToLine) through the
// whole text with a paint after each page; next to the plain work of laying the same visible lines
// out as one TextOut per line into a display list. And one SetLineText in the middle of the text
// with its paint. Built with the tests, run by hand:
//
//     build/bin/orvo_benchmark_coloredit

#include "benchmarks/ColorEditBenchmarkHost.h"
#include "platform/ui/PaintDC.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace coloredit_bench;

void PageThrough(CColorEditWnd& editor)
{
    int page = editor.GetVisibleLineCount(TRUE);
    for (int first = 0; first < editor.GetLineCount(); first += page) {
        editor.ScrollToLine(first);
        editor.UpdateWindow();
    }
}

void BM_SetText(benchmark::State& state)
{
    Editor host;
    CString text = MakeText();
    for (auto _ : state)
        host.editor->SetText(text);
}
BENCHMARK(BM_SetText)->Unit(benchmark::kMillisecond);

// Page Down through the whole text, painting each page.
void BM_PageDown(benchmark::State& state)
{
    Editor host;
    host.editor->SetText(MakeText());
    for (auto _ : state)
        PageThrough(*host.editor);
}
BENCHMARK(BM_PageDown)->Unit(benchmark::kMillisecond);

// The plain work: the visible lines of every page as one TextOut each into a display list.
void BM_PlainLayout(benchmark::State& state)
{
    Editor host;
    int page = host.editor->GetVisibleLineCount(FALSE);
    int height = host.editor->m_nLineHeight;
    std::vector<CString> lines;
    for (int i = 0; i < kLines; ++i)
        lines.push_back(MakeLine(i));
    CFont font;
    font.CreatePointFont(100, "Courier New");
    for (auto _ : state) {
        for (int first = 0; first < kLines; first += page) {
            CClientDC dc(host.editor.get());
            dc.SelectObject(&font);
            for (int i = first; i < first + page + 1 && i < kLines; ++i)
                dc.TextOut(10, (i - first) * height, lines[(size_t)i]);
            benchmark::DoNotOptimize(dc.GetDisplayList().GetCount());
        }
    }
}
BENCHMARK(BM_PlainLayout)->Unit(benchmark::kMillisecond);

void BM_SetLineTextInTheMiddle(benchmark::State& state)
{
    Editor host;
    host.editor->SetText(MakeText());
    host.editor->ScrollToLine(25000 - 5);
    host.editor->UpdateWindow();
    int i = 0;
    for (auto _ : state) {
        host.editor->SetLineText(MakeLine(i++), 25000, FALSE, TRUE);
        host.editor->UpdateWindow();
    }
}
BENCHMARK(BM_SetLineTextInTheMiddle)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
