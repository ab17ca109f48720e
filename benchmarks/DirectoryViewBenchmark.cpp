// The Object directory of 10,000 Objects (four levels) in its view, headless: 200 drops of leaves
// onto other nodes through the mouse (each a re-link with its row writes and the write-back of the
// directories) and 100 Delete commands with their cascade, next to the same re-links and
// deletions called on the container alone; then 20 paints through WM_PAINT and a scroll through
// the whole height page by page, next to 20 drawings of the container into a recording device
// context; Find Name and Find ID over every node, next to a plain walk over the same labels. The
// edits run once each, first, so that the paints and searches work on the edited directory. Built
// with the tests, run by hand:
//
//     build/bin/orvo_benchmark_directory_view

#include "app/MainFrame.h"
#include "benchmarks/BenchmarkProgram.h"
#include "dialogs/NameInputDlg.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/OrvoApp.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/TreeDoc.h"
#include "diagram/TreeView.h"
#include "model/MatterObject.h"
#include "platform/sys/TickClock.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ModalScripts.h"
#include "platform/core/Path.h"
#include "platform/gdi/DC.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UserActions.h"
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

// The Work directory of the planning section (at the end of the file).
void MakeWorkDirectory();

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
    MakeWorkDirectory();
}

std::unique_ptr<ModelFixture> g_model;
CMainFrame* g_frame = nullptr;
CTreeView* g_view = nullptr;

// The benchmarks that change the directory (the drops, moves, deletions, adds and copies) mark
// it changed; the next benchmark that wants the directory as made gets the model and its window
// made anew, so that every benchmark gives the same figure repeated and in any order. The figures
// named "...AfterAdding" are taken on what the adds before them left (g_keepChanges).
bool g_changed = false;
bool g_keepChanges = false;
// Forgets the Work directory's view of the planning section (at the end of the file).
void ForgetWorkView();

void MarkChanged()
{
    g_changed = true;
}

// The searches and Show Short Directory change only how the directory shows (which branches are
// open, which nodes marked, ids shown): a benchmark that runs one shows the directory as it was
// made again when it ends, without making it anew, so that the paints and the scroll after it
// draw the same nodes in any order (a scroll of the roots alone takes microseconds: the library
// took thousands of iterations for it and ran them all again on the whole directory).
struct ShownAsMadeAfter
{
    int showIds = ShowElementIds, marked = MarkedNodesMode, shortDirectory = ShortDirectoryFilter;
    ~ShownAsMadeAfter()
    {
        ShowElementIds = showIds;
        MarkedNodesMode = marked;
        ShortDirectoryFilter = shortDirectory;
        CGraphicsContainer* pContainer = g_view->GetContainer();
        for (POSITION pos = pContainer->m_treeNodes.GetHeadPosition(); pos;) {
            auto* pNode = static_cast<CGraphicsTreeNode*>(pContainer->m_treeNodes.GetNext(pos));
            pNode->m_bOpened = 1;
            pNode->SetFlags(-GRAPHICS_SELECTED);
        }
        g_view->SendMessage(WM_VSCROLL, SB_TOP);
        g_view->Invalidate();
        g_view->UpdateWindow();
    }
};

void CloseWindowAndModel()
{
    if (g_frame && g_frame->m_hWnd)
        g_frame->DestroyWindow();
    theApp.m_pMainWnd = nullptr;
    theApp.m_pMainFrame = nullptr;
    theApp.FreeDirectoryDiagrams();
    ForgetWorkView();
    g_frame = nullptr;
    g_view = nullptr;
    g_model.reset();
}

void Prepare()
{
    if (g_view && (!g_changed || g_keepChanges))
        return;
    if (g_view)
        CloseWindowAndModel();
    g_changed = false;
    g_model = std::make_unique<ModelFixture>("Bench");
    MakeModel();
    // The preparation's progress bar pauses five seconds in all for the user to see it: a pause of
    // the bar, not work of the directory, left out on the manual clock (the setting is kept, as a
    // benchmark may have set it).
    const bool manual = AfxIsManualTickClock();
    AfxUseManualTickClock(true);
    theApp.PrepareOpenedModel();
    AfxUseManualTickClock(manual);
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

CGraphicsObject* Element(long id)
{
    return g_view->GetContainer()->FindNode(Number(id));
}

CPoint ClientCentre(long id)
{
    CPoint p = Element(id)->m_rectNormal.CenterPoint();
    CClientDC dc(g_view);
    g_view->OnPrepareDC(&dc);
    dc.LPtoDP(&p);
    return p;
}

// Leaves (ids 1111 to 10000) dropped onto the first 30 nodes of the third level (ids 111 to
// 140), each onto one that is not its parent: near the top of the page, where mouse messages
// still carry the points (their coordinates have 16 bits).
long TargetOf(long leaf)
{
    long parent = (leaf - 11) / 10 + 1;
    long target = 111 + (leaf * 7) % 30;
    return target == parent ? (target == 140 ? 111 : target + 1) : target;
}

// Opens the branches above the node, so that it is drawn and a press can reach it.
void OpenAbove(long id)
{
    for (long parent = id > 10 ? (id - 11) / 10 + 1 : 0; parent > 0; parent = parent > 10 ? (parent - 11) / 10 + 1 : 0)
        static_cast<CGraphicsTreeNode*>(Element(parent))->m_bOpened = 1;
}

// A window tall enough for the whole tree, so that no drag reaches an edge and scrolls.
void TallWindow()
{
    g_frame->MoveWindow(0, 0, 1200, 420000);
    g_view->GetParentFrame()->MoveWindow(0, 0, 1000, 400000);
    g_view->SendMessage(WM_VSCROLL, SB_TOP);
    g_view->Invalidate();
    g_view->UpdateWindow();
}

void Drops200ThroughTheMouse(benchmark::State& state)
{
    Prepare();
    MarkChanged();
    CRect normal, frameNormal;
    g_frame->GetWindowRect(&frameNormal);
    g_view->GetParentFrame()->GetWindowRect(&normal);
    g_view->GetParentFrame()->GetParent()->ScreenToClient(&normal);
    for (long leaf = 1111; leaf < 1311; ++leaf) {
        OpenAbove(leaf);
        OpenAbove(TargetOf(leaf));
    }
    TallWindow();
    theApp.m_nWorkingPhase = 2;
    for (auto _ : state)
        for (long leaf = 1111; leaf < 1311; ++leaf) {
            // Unanswered, a question takes its default button: Yes to the move.
            const CPoint from = ClientCentre(leaf), to = ClientCentre(TargetOf(leaf));
            UserMouse(g_view->m_hWnd, WM_LBUTTONDOWN, from, MK_LBUTTON);
            UserMouse(g_view->m_hWnd, WM_MOUSEMOVE, from + CPoint(40, 0), MK_LBUTTON);
            UserMouse(g_view->m_hWnd, WM_MOUSEMOVE, to, MK_LBUTTON);
            UserMouse(g_view->m_hWnd, WM_LBUTTONUP, to, 0);
        }
    g_view->GetParentFrame()->MoveWindow(normal);
    g_frame->MoveWindow(frameNormal);
    int moved = 0;
    for (long leaf = 1111; leaf < 1311; ++leaf)
        moved += static_cast<CGraphicsTreeNode*>(Element(leaf))->m_strParentName == Number(TargetOf(leaf));
    state.counters["moved"] = moved;
}

void MoveNodeToParent200(benchmark::State& state)
{
    Prepare();
    MarkChanged();
    CGraphicsContainer* pContainer = g_view->GetContainer();
    for (auto _ : state)
        for (long leaf = 3001; leaf < 3201; ++leaf)
            pContainer->MoveNodeToParent(Number(leaf), Number(TargetOf(leaf)));
}

void Deletions100ThroughTheCommand(benchmark::State& state)
{
    Prepare();
    MarkChanged();
    theApp.m_nWorkingPhase = 2;
    CGraphicsContainer* pContainer = g_view->GetContainer();
    int deleted = 0;
    for (auto _ : state)
        for (long leaf = 4001; leaf < 4101; ++leaf) {
            pContainer->m_pClicked = Element(leaf);
            g_view->OnDeleteOne();
            deleted += Element(leaf) == nullptr;
        }
    state.counters["deleted"] = deleted;
}

void DeleteNode100(benchmark::State& state)
{
    Prepare();
    MarkChanged();
    CGraphicsContainer* pContainer = g_view->GetContainer();
    for (auto _ : state)
        for (long leaf = 5001; leaf < 5101; ++leaf)
            pContainer->DeleteNode(Element(leaf));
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
    ShownAsMadeAfter shown;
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
    ShownAsMadeAfter shown;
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


// ---- Adding and copying nodes ----
// 500 Objects added as a person adds them: the Add Object command, a name typed into its dialog,
// a press and a release on a third-level node (the placement checks, the row, the node, the
// completion of the new Object and the write-back); next to the same 500 CreateNew row inserts
// and node constructions issued alone. Then a root with its subtree (1,111 nodes) copied by Copy
// and a click, next to 1,111 CreateNew inserts and node constructions alone, in one transaction. The paints and Find ID
// run again on the grown directory.

// The window's size before TallWindow, put back afterwards for the paints and the scroll.
struct NormalWindows
{
    NormalWindows()
    {
        g_frame->GetWindowRect(&frame);
        g_view->GetParentFrame()->GetWindowRect(&view);
        g_view->GetParentFrame()->GetParent()->ScreenToClient(&view);
    }
    ~NormalWindows()
    {
        g_view->GetParentFrame()->MoveWindow(view);
        g_frame->MoveWindow(frame);
    }
    CRect frame, view;
};

// One drawing of the container into the view's device context, as an add's repaint of its tree
// does.
void DrawDiagramOnce()
{
    CClientDC dc(g_view);
    g_view->OnPrepareDC(&dc);
    g_view->GetContainer()->DrawDiagram(&dc);
    benchmark::DoNotOptimize(dc.GetDisplayList().GetCount());
}

void Adds500ThroughCommandAndClick(benchmark::State& state)
{
    Prepare();
    MarkChanged();
    theApp.m_nWorkingPhase = 2;
    for (long target = 111; target < 141; ++target)
        OpenAbove(target);
    NormalWindows normal;
    TallWindow();
    const int before = g_view->GetContainer()->m_treeNodes.GetCount();
    // The name dialog shows the trimmed name for a second before it closes: a pause of the
    // dialog, not work of the directory, left out on the manual clock.
    AfxUseManualTickClock(true);
    for (auto _ : state)
        for (int i = 0; i < 500; ++i) {
            const CString name = "Added" + Number(i);
            AfxScriptDialog<CNameInputDlg>([name](CNameInputDlg&) {
                UserType(IDC_NAME_EDIT, name);
                UserClick(IDC_NAME_OK);
            });
            g_view->m_strNewNodeType.Empty();
            UserCommand(ID_TREE_ADD_NODE);
            const CPoint at = ClientCentre(111 + i % 30);
            UserMouse(g_view->m_hWnd, WM_LBUTTONDOWN, at, MK_LBUTTON);
            UserMouse(g_view->m_hWnd, WM_LBUTTONUP, at, 0);
        }
    AfxUseManualTickClock(false);
    state.counters["added"] = g_view->GetContainer()->m_treeNodes.GetCount() - before;
}

// The row inserts and node constructions of n new Objects, without the command, the checks, the
// placement or the write-back: each committed alone (as each add is), or all in one transaction
// (as one copy is).
void InsertAndConstruct(int n, const char* prefix, bool oneTransaction)
{
    CGraphicsContainer* pContainer = g_view->GetContainer();
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    if (oneTransaction)
        pDatabase->BeginTrans();
    for (int i = 0; i < n; ++i) {
        CMatterObject* pObject = CMatterObject::CreateNew();
        if (!pObject)
            continue;
        CString native;
        auto* pNode = new CGraphicsTreeNode(Number(pObject->m_nMatterID), prefix + Number(i), native, "Matter", "",
                                            new CGraphicsTextBox);
        pContainer->AddObject(pNode);
        delete pObject;
    }
    if (oneTransaction)
        pDatabase->CommitTrans();
}

void CreateNew500Alone(benchmark::State& state)
{
    Prepare();
    MarkChanged();
    for (auto _ : state)
        InsertAndConstruct(500, "Alone", false);
}

// The plain work an add shows the user: the same insert and node under the same third-level node,
// committed alone, then one drawing of the container in the same tall window: an add draws the
// directory again so that the new node shows, and in that window every opened node is visible.
void CreateNewAndDraw500(benchmark::State& state)
{
    Prepare();
    MarkChanged();
    NormalWindows normal;
    TallWindow();
    CGraphicsContainer* pContainer = g_view->GetContainer();
    for (auto _ : state)
        for (int i = 0; i < 500; ++i) {
            CMatterObject* pObject = CMatterObject::CreateNew();
            if (!pObject)
                continue;
            CString native;
            auto* pNode = new CGraphicsTreeNode(Number(pObject->m_nMatterID), "Drawn" + Number(i), native, "Matter",
                                                "", new CGraphicsTextBox);
            pContainer->AddObject(pNode);
            pContainer->SetNodeParent(pNode->m_strName, Number(111 + i % 30));
            delete pObject;
            DrawDiagramOnce();
        }
}

void CopySubtree1111ThroughCommandAndClick(benchmark::State& state)
{
    Prepare();
    MarkChanged();
    NormalWindows normal;
    TallWindow();
    CGraphicsContainer* pContainer = g_view->GetContainer();
    const int before = pContainer->m_treeNodes.GetCount();
    for (auto _ : state) {
        // The second root: 10 + 100 + 1,000 nodes below it.
        pContainer->BeginCopyNode(Element(2));
        // Right of every box: empty space, where the copy becomes a root.
        CPoint at(990, -20);
        CClientDC dc(g_view);
        g_view->OnPrepareDC(&dc);
        dc.LPtoDP(&at);
        UserMouse(g_view->m_hWnd, WM_LBUTTONDOWN, at, MK_LBUTTON);
        UserMouse(g_view->m_hWnd, WM_LBUTTONUP, at, 0);
    }
    state.counters["copied"] = pContainer->m_treeNodes.GetCount() - before;
}

void CreateNew1111Alone(benchmark::State& state)
{
    Prepare();
    MarkChanged();
    for (auto _ : state)
        InsertAndConstruct(1111, "Copy", true);
}

// The plain work a copy shows the user: the same inserts and nodes in one transaction (each node a
// root, so that every one is drawn, as the copied tree is), then one drawing of the container in
// the same tall window.
void CreateNewAndDraw1111(benchmark::State& state)
{
    Prepare();
    MarkChanged();
    NormalWindows normal;
    TallWindow();
    for (auto _ : state) {
        InsertAndConstruct(1111, "DrawnCopy", true);
        DrawDiagramOnce();
    }
}

} // namespace

BENCHMARK(Drops200ThroughTheMouse)->Name("DirectoryView10000Objects/Drops200ThroughTheMouse")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(MoveNodeToParent200)->Name("DirectoryView10000Objects/MoveNodeToParent200")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Deletions100ThroughTheCommand)->Name("DirectoryView10000Objects/Deletions100ThroughTheCommand")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(DeleteNode100)->Name("DirectoryView10000Objects/DeleteNode100")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Paint20)->Name("DirectoryView10000Objects/Paint20")->Unit(benchmark::kMillisecond);
BENCHMARK(DrawDiagram20)->Name("DirectoryView10000Objects/DrawDiagram20")->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollWholeHeight)->Name("DirectoryView10000Objects/ScrollPageByPage")->Unit(benchmark::kMillisecond);
BENCHMARK(DrawDiagramPerPage)->Name("DirectoryView10000Objects/DrawDiagramPerPage")->Unit(benchmark::kMillisecond);
BENCHMARK(FindName)->Name("DirectoryView10000Objects/FindName")->Unit(benchmark::kMillisecond);
BENCHMARK(FindId)->Name("DirectoryView10000Objects/FindId")->Unit(benchmark::kMillisecond);
BENCHMARK(PlainWalk)->Name("DirectoryView10000Objects/PlainWalk")->Unit(benchmark::kMillisecond);
BENCHMARK(Adds500ThroughCommandAndClick)->Name("DirectoryView10000Objects/Adds500ThroughCommandAndClick")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CreateNew500Alone)->Name("DirectoryView10000Objects/CreateNew500Alone")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CreateNewAndDraw500)->Name("DirectoryView10000Objects/CreateNewAndDraw500")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CopySubtree1111ThroughCommandAndClick)->Name("DirectoryView10000Objects/CopySubtree1111ThroughCommandAndClick")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CreateNew1111Alone)->Name("DirectoryView10000Objects/CreateNew1111Alone")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(CreateNewAndDraw1111)->Name("DirectoryView10000Objects/CreateNewAndDraw1111")->Iterations(1)->Unit(benchmark::kMillisecond);
// A figure taken on the directory as the adds before it left it.
template <void (*Measure)(benchmark::State&)> void OnTheAddedNodes(benchmark::State& state)
{
    g_keepChanges = true;
    Measure(state);
    g_keepChanges = false;
}

BENCHMARK(OnTheAddedNodes<Paint20>)->Name("DirectoryView10000Objects/Paint20AfterAdding")->Unit(benchmark::kMillisecond);
BENCHMARK(OnTheAddedNodes<DrawDiagram20>)->Name("DirectoryView10000Objects/DrawDiagram20AfterAdding")->Unit(benchmark::kMillisecond);
BENCHMARK(OnTheAddedNodes<ScrollWholeHeight>)->Name("DirectoryView10000Objects/ScrollPageByPageAfterAdding")->Unit(benchmark::kMillisecond);
BENCHMARK(OnTheAddedNodes<FindId>)->Name("DirectoryView10000Objects/FindIdAfterAdding")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return RunBenchmarksInMainFrame(argc, argv, g_frame, g_model);
}

// ---- Printing and the metafile export of the same directory ----
// File > Export Diagram To EMF (the save dialog answered at once) and File > Print to the PDF
// printer (the pages written by Qt into a PDF file), next to DrawDiagram into a recording device
// context once per printed page, and the metafile writer alone on one page's drawing.

#include "platform/gdi/MetaFile.h"
#include "platform/qt/QtPrinting.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/PrintPreview.h"
#include "platform/ui/Printing.h"

#include <QGuiApplication>

namespace {

void PreparePrinting()
{
    Prepare();
    static QGuiApplication* application = nullptr;
    if (!application) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "orvo_benchmark_directory_view";
        static char* argv[] = {name, nullptr};
        application = new QGuiApplication(argc, argv);
    }
    AfxInstallQtPdfWriter();
    AfxSetPrinterSource([] { return std::vector<CString>{AfxPdfPrinterName}; });
    AfxSetPrintFolder(AfxGetTempFolder());
    AfxSetFileDialogPresenter([](CFileDialog&, CString& path) {
        path = NormalizePath(AfxGetTempFolder() + "/WholeTree.emf");
        return TRUE;
    });
    theApp.m_strProjectFolder = AfxGetTempFolder();
}

void ExportToMetaFile(benchmark::State& state)
{
    PreparePrinting();
    for (auto _ : state) {
        UserCommand(ID_TREE_EXPORT_EMF);
        if (CPrintPreviewWnd* preview = AfxGetPrintPreview())
            preview->DestroyWindow();
    }
}

void PrintToPdf(benchmark::State& state)
{
    PreparePrinting();
    for (auto _ : state)
        g_view->OnFilePrintDirect();
    state.counters["pages"] = (double)AfxGetLastPrintJob().pages.size();
}

void DrawDiagramPerPrintedPage(benchmark::State& state)
{
    PreparePrinting();
    // The print lays the pages out; a window made anew since the last print has not been printed.
    if (g_view->m_nPageColumns * g_view->m_nPageRows == 0)
        g_view->OnFilePrintDirect();
    const int pages = std::max(1, g_view->m_nPageColumns * g_view->m_nPageRows);
    state.counters["pages"] = pages;
    for (auto _ : state)
        for (int i = 0; i < pages; ++i) {
            CDC dc;
            dc.SetMapMode(MM_LOENGLISH);
            g_view->GetContainer()->DrawDiagram(&dc);
            benchmark::DoNotOptimize(dc.GetDisplayList().GetCount());
        }
}

void MetaFileWriterAlone(benchmark::State& state)
{
    PreparePrinting();
    CDC dc;
    dc.SetMapMode(MM_LOENGLISH);
    g_view->OnDraw(&dc);
    const CString path = NormalizePath(AfxGetTempFolder() + "/Alone.emf");
    for (auto _ : state)
        AfxWriteEnhMetaFile(path, dc.GetDisplayList());
}

} // namespace

BENCHMARK(ExportToMetaFile)->Name("DirectoryView10000Objects/ExportToMetaFile")->Unit(benchmark::kMillisecond);
BENCHMARK(PrintToPdf)->Name("DirectoryView10000Objects/PrintToPdf")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawDiagramPerPrintedPage)->Name("DirectoryView10000Objects/DrawDiagramPerPrintedPage")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(MetaFileWriterAlone)->Name("DirectoryView10000Objects/MetaFileWriterAlone")->Unit(benchmark::kMillisecond);

// ---- The planner's tools on a Work directory of 10,000 processes ----
// The same model holds a Work directory shaped as the Objects are (10 roots, 10 children each,
// four levels) with planning columns on every process, and 2,000 workflow steps: each root's
// workflow holds its 10 children, each second-level process's its 10 children, and 90 third-level
// processes' their leaves, every workflow a chain of its steps from a begin link to an end link.
// The roll-up after a date changed on a second-level process (on a view without a window, as the
// process forms call it), Check Not Completed Work (23585) in the Work directory's window, and
// Longest Completion Time (23630) of the first root, next to one read and write of every PROCESS
// and WORKFLOW_PROCESS row in one transaction. A row whose values did not change is not written
// again: the roll-up writes the changed date's branch each time, the checks their reset pass once.

#include "common/ModelTables.h"

namespace {

const long kProcesses = 10000;
long g_firstProcess = 0; // the Process_ID of the first root
CTreeView* g_workView = nullptr;

void ForgetWorkView()
{
    g_workView = nullptr;
}

long ParentOf(long n) // n counts from 1; 0: a root
{
    return n > 10 ? (n - 11) / 10 + 1 : 0;
}

void InsertLink(CDatabase* db, long& tag, long owner, long previous, long next)
{
    ++tag;
    db->ExecuteSQL("INSERT INTO WORKFLOW_PROCESS_LINK_BY_STATE (Tag, WorkflowProcess_ID, PreviousProcessTag, "
                   "PreviousProcessEndState_Tags, NextProcessTag, NextProcessBeginState_Tag, WorkflowState_Tag) "
                   "VALUES (" + Number(tag) + ", " + Number(owner) + ", " + Number(previous) + ", '', " +
                   Number(next) + ", -1, " + Number(tag) + ")");
}

void MakeWorkDirectory()
{
    CDatabase* db = theModelDatabase.m_pDatabase;
    long last = 0;
    {
        CProcessSet rows(db);
        rows.Open();
        for (; !rows.IsEOF(); rows.MoveNext())
            last = std::max(last, rows.m_Process_ID);
        rows.Close();
    }
    g_firstProcess = last + 1;
    auto id = [](long n) { return g_firstProcess + n - 1; };
    db->BeginTrans();
    for (long n = 1; n <= kProcesses; ++n) {
        // Leaves of 1 to 5 days for 1 or 2 people, a fifth of them done; the dates of 2010.
        const long days = n > 1110 ? n % 5 + 1 : 0;
        const CString rate = n % 5 == 0 ? "100" : Number(n % 97);
        db->ExecuteSQL("INSERT INTO PROCESS (Process_ID, Name, Process_Category, Planning_Date, "
                       "Plan_Days_To_Complete, Day_Staff_Amount, Have_Done_Rate) VALUES (" +
                       Number(id(n)) + ", 'Work " + Number(n) + "', 'Process', '" + Number(n % 12 + 1) +
                       "/1/2010', " + Number(days) + ", " + Number(n % 2 + 1) + ", " + rate + ")");
        if (ParentOf(n))
            db->ExecuteSQL("INSERT INTO PROCESS_SUBPROCESS (Process_ID, Sub_ID) VALUES (" + Number(id(ParentOf(n))) +
                           ", " + Number(id(n)) + ")");
    }
    // The owners: the 10 roots, the 100 second-level processes and the third-level 111 to 200.
    long stepTag = 0, linkTag = 0;
    for (long owner = 1; owner <= 200; ++owner) {
        long previous = -1;
        for (long child = owner * 10 + 1; child <= owner * 10 + 10; ++child) {
            ++stepTag;
            db->ExecuteSQL("INSERT INTO WORKFLOW_PROCESS (Sub_Process_ID, WorkflowProcess_ID, Tag) VALUES (" +
                           Number(id(child)) + ", " + Number(id(owner)) + ", " + Number(stepTag) + ")");
            InsertLink(db, linkTag, id(owner), previous, stepTag);
            previous = stepTag;
        }
        InsertLink(db, linkTag, id(owner), previous, -1);
    }
    db->CommitTrans();
}

void PreparePlanning()
{
    Prepare();
    if (g_workView)
        return;
    g_frame->OnProcessDirectory();
    CMDIChildWnd* child = g_frame->MDIGetActive();
    g_workView = child ? dynamic_cast<CTreeView*>(child->GetActiveView()) : nullptr;
    if (!g_workView) {
        std::fprintf(stderr, "no Work directory view\n");
        std::exit(1);
    }
}

void RollUpPlanning(benchmark::State& state)
{
    PreparePlanning();
    CTreeView planner; // as the process forms use it: no window, no document
    CDatabase* db = theModelDatabase.m_pDatabase;
    int month = 0;
    for (auto _ : state) {
        // The date the form changed, another each time, so that its branch is written again.
        state.PauseTiming();
        db->ExecuteSQL("UPDATE PROCESS SET Planning_Date = '" + Number(month++ % 12 + 1) +
                       "/15/2011' WHERE Process_ID = " + Number(g_firstProcess + 10));
        state.ResumeTiming();
        planner.RollUpProcessPlanning(g_firstProcess + 10);
    }
}

void CheckNotCompletedWork(benchmark::State& state)
{
    PreparePlanning();
    int marked = 0;
    for (auto _ : state)
        UserCommand(ID_TREE_NOT_COMPLETED_WORK);
    CGraphicsContainer* pContainer = g_workView->GetContainer();
    for (POSITION pos = pContainer->m_treeNodes.GetHeadPosition(); pos;)
        marked += (static_cast<CGraphicsObject*>(pContainer->m_treeNodes.GetNext(pos))->m_nFlags & GRAPHICS_SELECTED) != 0;
    state.counters["marked"] = marked;
}

void LongestCompletionTime(benchmark::State& state)
{
    PreparePlanning();
    CurrentProcessId = Number(g_firstProcess);
    for (auto _ : state)
        UserCommand(ID_TREE_LONGEST_TIME);
}

void ReadAndWriteEveryRow(benchmark::State& state)
{
    PreparePlanning();
    CDatabase* db = theModelDatabase.m_pDatabase;
    for (auto _ : state) {
        db->BeginTrans();
        CProcessSet rows(db);
        rows.Open();
        for (; !rows.IsEOF(); rows.MoveNext()) {
            // A column the planner does not read, changed so that every row is written.
            rows.Edit();
            rows.m_Outlay += 1.0;
            rows.Update();
        }
        rows.Close();
        CWorkflowSubProcessSet steps(db);
        steps.Open();
        for (; !steps.IsEOF(); steps.MoveNext()) {
            steps.Edit();
            steps.m_X1 += 1;
            steps.Update();
        }
        steps.Close();
        db->CommitTrans();
    }
}

} // namespace

BENCHMARK(RollUpPlanning)->Name("WorkDirectory10000Processes/RollUpPlanning")->Unit(benchmark::kMillisecond);
BENCHMARK(CheckNotCompletedWork)->Name("WorkDirectory10000Processes/CheckNotCompletedWork")->Unit(benchmark::kMillisecond);
BENCHMARK(LongestCompletionTime)->Name("WorkDirectory10000Processes/LongestCompletionTime")->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAndWriteEveryRow)->Name("WorkDirectory10000Processes/ReadAndWriteEveryRow")->Unit(benchmark::kMillisecond);

// ---- Context menus and find commands ----
// On the Object directory: 100 right clicks on the roots through the mouse, each a full click
// with its release, the look-up of the Object and its popup (opened and dismissed), next to 100
// presses and releases alone; Find Both Form And Dialog and Show Short Directory, next to the
// plain walk above; then the paints and the scroll again.

namespace {

// Opens every popup as the on-screen front end would, and dismisses it.
struct DismissPopups
{
    DismissPopups()
    {
        AfxSetPopupMenuPresenter([this](HMENU, int, int) {
            ++shown;
            return 0u;
        });
    }
    ~DismissPopups() { AfxSetPopupMenuPresenter(nullptr); }
    int shown = 0;
};

// The roots at the top of the window, where the clicks go.
void ScrollToTop()
{
    g_view->SendMessage(WM_VSCROLL, SB_TOP);
    g_view->Invalidate();
    g_view->UpdateWindow();
}

void RightClicks100WithTheirPopups(benchmark::State& state)
{
    Prepare();
    theApp.m_nWorkingPhase = 2;
    ScrollToTop();
    DismissPopups popups;
    for (auto _ : state)
        for (int i = 0; i < 100; ++i) {
            const CPoint at = ClientCentre(1 + i % 10);
            UserMouse(g_view->m_hWnd, WM_RBUTTONDOWN, at, MK_RBUTTON);
            UserMouse(g_view->m_hWnd, WM_RBUTTONUP, at, 0);
        }
    state.counters["popups"] = popups.shown;
}

void LeftClicks100Alone(benchmark::State& state)
{
    Prepare();
    ScrollToTop();
    for (auto _ : state)
        for (int i = 0; i < 100; ++i) {
            const CPoint at = ClientCentre(1 + i % 10);
            UserMouse(g_view->m_hWnd, WM_LBUTTONDOWN, at, MK_LBUTTON);
            UserMouse(g_view->m_hWnd, WM_LBUTTONUP, at, 0);
        }
}

void FindBothFormAndDialog(benchmark::State& state)
{
    Prepare();
    ShownAsMadeAfter shown;
    for (auto _ : state)
        g_view->SendMessage(WM_COMMAND, ID_TREE_FIND_FORM_AND_DIALOG);
}

void ShowShortDirectory(benchmark::State& state)
{
    Prepare();
    ShownAsMadeAfter shown;
    for (auto _ : state)
        g_view->SendMessage(WM_COMMAND, ID_TREE_SHOW_SHORT_DIRECTORY);
}

// A figure taken on the short directory (the roots alone), as Show Short Directory leaves it.
template <void (*Measure)(benchmark::State&)> void OnTheShortDirectory(benchmark::State& state)
{
    Prepare();
    ShownAsMadeAfter shown;
    g_view->SendMessage(WM_COMMAND, ID_TREE_SHOW_SHORT_DIRECTORY);
    Measure(state);
}

} // namespace

BENCHMARK(RightClicks100WithTheirPopups)->Name("DirectoryView10000Objects/RightClicks100WithTheirPopups")->Unit(benchmark::kMillisecond);
BENCHMARK(LeftClicks100Alone)->Name("DirectoryView10000Objects/LeftClicks100Alone")->Unit(benchmark::kMillisecond);
BENCHMARK(FindBothFormAndDialog)->Name("DirectoryView10000Objects/FindBothFormAndDialog")->Unit(benchmark::kMillisecond);
BENCHMARK(ShowShortDirectory)->Name("DirectoryView10000Objects/ShowShortDirectory")->Unit(benchmark::kMillisecond);
BENCHMARK(OnTheShortDirectory<PlainWalk>)->Name("DirectoryView10000Objects/PlainWalkAfterMenus")->Unit(benchmark::kMillisecond);
BENCHMARK(OnTheShortDirectory<Paint20>)->Name("DirectoryView10000Objects/Paint20AfterMenus")->Unit(benchmark::kMillisecond);
BENCHMARK(OnTheShortDirectory<DrawDiagram20>)->Name("DirectoryView10000Objects/DrawDiagram20AfterMenus")->Unit(benchmark::kMillisecond);
BENCHMARK(OnTheShortDirectory<ScrollWholeHeight>)->Name("DirectoryView10000Objects/ScrollPageByPageAfterMenus")->Unit(benchmark::kMillisecond);
