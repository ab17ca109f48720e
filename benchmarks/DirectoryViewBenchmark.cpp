// The Object directory of 10,000 Objects (four levels) in its view, headless: 20 paints through
// WM_PAINT and a scroll through the whole height page by page, next to 20 drawings of the
// container into a recording device context; Find Name and Find ID over every node, next to a
// plain walk over the same labels. Built with the tests, run by hand:
//
//     build/bin/orvo_benchmark_directory_view

#include "app/MainFrame.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/OrvoApp.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/TreeView.h"
#include "platform/core/Path.h"
#include "platform/gdi/DC.h"
#include "platform/ui/PaintDC.h"
#include "resource.h"
#include "testing/SystemModelFixture.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const int kObjects = 10000;

CString Number(long value)
{
    CString text;
    text.Format("%ld", value);
    return text;
}

// 10 roots of 10 children each: 10 + 100 + 1,000 + 8,890 Objects in four levels.
void MakeModel()
{
    CDatabase* db = theModelDatabase.m_pDatabase;
    db->BeginTrans();
    for (int id = 1; id <= kObjects; ++id) {
        db->ExecuteSQL("INSERT INTO Matter (Name, Data_Type) VALUES ('Element " + Number(id) + "', 'Folder')");
        if (id > 10)
            db->ExecuteSQL("INSERT INTO Matter_SubMatter (Matter_ID, SubMatter_ID) VALUES (" +
                           Number((id - 11) / 10 + 1) + ", " + Number(id) + ")");
    }
    db->CommitTrans();
}

std::unique_ptr<ModelFixture> g_model;
CMainFrame* g_frame = nullptr;
CTreeView* g_view = nullptr;

void Prepare()
{
    if (g_view)
        return;
    g_model = std::make_unique<ModelFixture>("Bench");
    MakeModel();
    theApp.PrepareOpenedModel();
    g_frame = new CMainFrame;
    g_frame->LoadFrame(IDR_MAINFRAME);
    theApp.m_pMainWnd = g_frame;
    theApp.m_pMainFrame = g_frame;
    g_frame->ShowWindow(SW_SHOW);
    g_frame->OnObjectDirectory();
    CMDIChildWnd* child = g_frame->MDIGetActive();
    g_view = child ? dynamic_cast<CTreeView*>(child->GetActiveView()) : nullptr;
    if (!g_view) {
        std::fprintf(stderr, "no Object directory view\n");
        std::exit(1);
    }
    g_view->Invalidate();
    g_view->UpdateWindow();
}

void Paint20(benchmark::State& state)
{
    Prepare();
    for (auto _ : state)
        for (int i = 0; i < 20; ++i) {
            g_view->Invalidate();
            g_view->UpdateWindow();
        }
}

void DrawDiagram20(benchmark::State& state)
{
    Prepare();
    for (auto _ : state)
        for (int i = 0; i < 20; ++i) {
            CClientDC dc(g_view);
            g_view->OnPrepareDC(&dc);
            g_view->GetContainer()->DrawDiagram(&dc);
            benchmark::DoNotOptimize(dc.GetDisplayList().GetCount());
        }
}

void ScrollWholeHeight(benchmark::State& state)
{
    Prepare();
    int pages = 0;
    for (auto _ : state) {
        g_view->SendMessage(WM_VSCROLL, SB_TOP);
        g_view->UpdateWindow();
        pages = 0;
        for (int last = -1; g_view->GetScrollPos(SB_VERT) != last; ++pages) {
            last = g_view->GetScrollPos(SB_VERT);
            g_view->SendMessage(WM_VSCROLL, SB_PAGEDOWN);
            g_view->UpdateWindow();
        }
    }
    state.counters["pages"] = pages;
}

// The same number of drawings as the scroll's pages, for comparison.
void DrawDiagramPerPage(benchmark::State& state)
{
    Prepare();
    g_view->SendMessage(WM_VSCROLL, SB_TOP);
    int pages = 0;
    for (int last = -1; g_view->GetScrollPos(SB_VERT) != last; ++pages) {
        last = g_view->GetScrollPos(SB_VERT);
        g_view->SendMessage(WM_VSCROLL, SB_PAGEDOWN);
    }
    for (auto _ : state)
        for (int i = 0; i < pages; ++i) {
            CClientDC dc(g_view);
            g_view->OnPrepareDC(&dc);
            g_view->GetContainer()->DrawDiagram(&dc);
        }
}

void FindName(benchmark::State& state)
{
    Prepare();
    CGraphicsContainer* pContainer = g_view->GetContainer();
    for (auto _ : state) {
        // What Find Name does once its dialog is answered.
        for (POSITION pos = pContainer->m_treeNodes.GetHeadPosition(); pos;) {
            auto* pNode = static_cast<CGraphicsTreeNode*>(pContainer->m_treeNodes.GetNext(pos));
            if (IsRootParentName(pNode->GetParentName()))
                pNode->m_bOpened = g_view->MarkNameMatchesBelow(pNode, "ELEMENT 9999");
        }
    }
}

void FindId(benchmark::State& state)
{
    Prepare();
    for (auto _ : state)
        g_view->FindNodesById(";9999;10000;");
}

// Every label in upper case compared with the key: the least any search over the nodes does.
void PlainWalk(benchmark::State& state)
{
    Prepare();
    CGraphicsContainer* pContainer = g_view->GetContainer();
    for (auto _ : state) {
        int found = 0;
        for (POSITION pos = pContainer->m_treeNodes.GetHeadPosition(); pos;) {
            auto* pNode = static_cast<CGraphicsObject*>(pContainer->m_treeNodes.GetNext(pos));
            CString label = pNode->m_strLabel;
            label.MakeUpper();
            found += label.Find("ELEMENT 9999") >= 0;
        }
        benchmark::DoNotOptimize(found);
    }
}

} // namespace

BENCHMARK(Paint20)->Name("DirectoryView10000Objects/Paint20")->Unit(benchmark::kMillisecond);
BENCHMARK(DrawDiagram20)->Name("DirectoryView10000Objects/DrawDiagram20")->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollWholeHeight)->Name("DirectoryView10000Objects/ScrollPageByPage")->Unit(benchmark::kMillisecond);
BENCHMARK(DrawDiagramPerPage)->Name("DirectoryView10000Objects/DrawDiagramPerPage")->Unit(benchmark::kMillisecond);
BENCHMARK(FindName)->Name("DirectoryView10000Objects/FindName")->Unit(benchmark::kMillisecond);
BENCHMARK(FindId)->Name("DirectoryView10000Objects/FindId")->Unit(benchmark::kMillisecond);
BENCHMARK(PlainWalk)->Name("DirectoryView10000Objects/PlainWalk")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    ProgramDirectory = AfxGetProgramFolder();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_frame && g_frame->m_hWnd)
        g_frame->DestroyWindow();
    theApp.m_pMainWnd = nullptr;
    theApp.m_pMainFrame = nullptr;
    theApp.FreeDirectoryDiagrams();
    g_model.reset();
    return 0;
}
