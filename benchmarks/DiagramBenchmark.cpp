// How fast a directory is laid out and drawn: an Object directory of 10,000 nodes four levels
// deep (10 roots, 9 children each, 10 below each child and 10 below each of those), drawn 20
// times into the recording device context, next to recording the same boxes, symbols, lines and
// texts straight into a display list. Built with the tests, run by hand:
//
//     build/bin/orvo_benchmark_diagram

#include "common/OrvoApp.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/GraphicsContainer.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kDrawings = 20;

// The Object directory of the benchmark, held by the application as a model's would be, so
// that the label boxes find their nodes as they do in the program.
CGraphicsContainer* MakeDirectory()
{
    theApp.FreeDirectoryDiagrams();
    theApp.m_pObjectDiagram = new CObjectDirectoryDiagram;
    CGraphicsContainer* pContainer = theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_OBJECT);
    int next = 1;
    auto add = [&](const CString& parent) {
        CString name(std::to_string(next++));
        CGraphicsTreeNode* pNode = new CGraphicsTreeNode;
        pNode->m_strName = name;
        pNode->GetTextBox()->m_strName = name;
        CString label = "Object number " + name;
        CString native;
        pNode->SetLabels(label, native);
        pNode->SetKind("Matter");
        pNode->m_strDataType = "Text";
        pContainer->AddObject(pNode);
        // Linked in memory, as the directory builder links what it reads from the model.
        if (!parent.IsEmpty()) {
            pNode->m_strParentName = parent;
            static_cast<CGraphicsNode*>(pContainer->FindNode(parent))->AddChildName(name);
        }
        return name;
    };
    for (int r = 0; r < 10; ++r) {
        CString root = add("");
        for (int c = 0; c < 9; ++c) {
            CString child = add(root);
            for (int g = 0; g < 10; ++g) {
                CString grandchild = add(child);
                for (int l = 0; l < 10; ++l)
                    add(grandchild);
            }
        }
    }
    if (pContainer->m_treeNodes.GetCount() != 10000)
        std::abort();
    return pContainer;
}

void DrawDirectory(benchmark::State& state)
{
    CGraphicsContainer* pContainer = MakeDirectory();
    CDC dc;
    dc.SetMapMode(MM_LOENGLISH);
    for (auto _ : state) {
        for (int i = 0; i < kDrawings; ++i) {
            dc.ClearDisplayList();
            pContainer->DrawDiagram(&dc);
            benchmark::DoNotOptimize(dc.GetDisplayList().GetCount());
        }
    }
    state.counters["calls"] = dc.GetDisplayList().GetCount();
    theApp.FreeDirectoryDiagrams();
}

void RecordStraight(benchmark::State& state)
{
    // The calls of one drawing, with their states, recorded again as they stand.
    CGraphicsContainer* pContainer = MakeDirectory();
    CDC dc;
    dc.SetMapMode(MM_LOENGLISH);
    pContainer->DrawDiagram(&dc);
    std::vector<std::pair<DrawCall, DrawState>> calls;
    for (const DrawCall& call : dc.GetDisplayList().Calls())
        calls.emplace_back(call, dc.GetDisplayList().StateOf(call));
    theApp.FreeDirectoryDiagrams();
    for (auto _ : state) {
        for (int i = 0; i < kDrawings; ++i) {
            CDisplayList list;
            for (const auto& [call, drawState] : calls)
                list.Add(call, drawState);
            benchmark::DoNotOptimize(list.GetCount());
        }
    }
    state.counters["calls"] = (double)calls.size();
}

} // namespace

BENCHMARK(DrawDirectory)->Unit(benchmark::kMillisecond);
BENCHMARK(RecordStraight)->Unit(benchmark::kMillisecond);
