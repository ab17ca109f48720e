// The workflow document on a generated workflow of 1,000 boxes, 1,000 states and 2,000 links (20
// boxes run processes with workflows of their own, 10 boxes are button steps): a load, and a save
// after one box moved; next to the plain work: reading the workflow's rows of the three tables
// and the PROCESS rows of its steps once, and, for the save, writing one row besides. And the
// window: one full paint of the diagram into a recording device context and its replay with
// QPainter, next to reading the same rows once and recording and replaying the same shapes and
// texts. Built with the tests, run by hand (no display needed):
//
//     build/bin/orvo_benchmark_workflow
//
// Printing and export: File > Export Diagram To EMF (the .emf and the .wmf written into the
// project's folder) and File > Print Direct to the PDF printer (the pages written by Qt into a
// PDF file), next to the platform's metafile writer and PDF printing of the same drawing: the
// diagram recorded once, written as an EMF file and converted into a Windows metafile; and the
// diagram recorded once and the printed pages' display lists written as a PDF file.
//
// A group drag: in a second workflow a box linked to 200 others (a star, ten of them in its column
// and ten in its row), pressed, moved 20 times and released in Crossing Line, with the release's
// save and the repaint that follows; next to writing the moved rows once and the plain drawing
// (the star's rows read once, the recorded shapes drawn and replayed).

#include "app/MainFrame.h"
#include "app/ToolServices.h"
#include "benchmarks/BenchmarkDrawing.h"
#include "benchmarks/BenchmarkModel.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "model/ProcessObject.h"
#include "platform/core/Path.h"
#include "platform/ui/MessageBox.h"
#include "testing/TempFolder.h"
#include "platform/qt/QtPainting.h"
#include "platform/qt/QtPrinting.h"
#include "platform/gdi/MetaFile.h"
#include "platform/ui/Printing.h"
#include "platform/ui/PaintDC.h"
#include "resource.h"
#include "workflow/WorkflowDoc.h"
#include "workflow/WorkflowView.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr long kWorkflow = 1;      // the process that owns the workflow
constexpr long kBoxes = 1000;      // boxes 1..1000 run the steps 1001..2000
constexpr long kLinks = 2000;
constexpr long kInner = 20;        // steps 1001..1020 have workflows of their own
constexpr long kButtons = 10;      // steps 1021..1030 are button steps
constexpr long kFirstStep = 1000;
constexpr long kGroupWorkflow = 3;  // the star's workflow
constexpr long kGroupCentre = 30000; // box Tag of the pressed box; the others follow it
constexpr long kGroupOthers = 200;

std::string N(long value)
{
    return std::to_string(value);
}

class WorkflowModel
{
public:
    WorkflowModel()
    {
        m_path = m_folder.File("Workflow.mdb");
        sqlite3* db = OpenEmptyModelCopy(m_path);
        BenchmarkExec(db, "BEGIN");
        BenchmarkExec(db, "INSERT INTO Matter (Matter_ID, Name, FormShow_Name, Data_Type) VALUES (1, 'Order', "
                          "'Order', 'Folder')");
        BenchmarkExec(db, "INSERT INTO PROCESS (Process_ID, Name, ProcessShow_Name, Process_Category) VALUES (1, "
                          "'Handle', 'Handle', 'Process')");
        BenchmarkExec(db, "INSERT INTO PROCESS_MATTER (Process_ID, Matter_ID) VALUES (1, 1)");
        for (long box = 1; box <= kBoxes; ++box) {
            const long step = kFirstStep + box;
            const bool button = box > kInner && box <= kInner + kButtons;
            const std::string name = button ? N(5000 + box) + "::Button Save" : "Step " + N(box);
            BenchmarkExec(db, "INSERT INTO PROCESS (Process_ID, Name, ProcessShow_Name, Process_Category, "
                              "Node_Color) VALUES (" +
                                  N(step) + ", '" + name + "', '" + name + "', '" +
                                  (button ? "Program Command" : "Process") + "', 'RGB(1,2,3)')");
            BenchmarkExec(db, "INSERT INTO PROCESS_SUBPROCESS (Process_ID, Sub_ID) VALUES (1, " + N(step) + ")");
            BenchmarkExec(db, "INSERT INTO WORKFLOW_PROCESS (Tag, WorkflowProcess_ID, Sub_Process_ID, X1, Y1, X2, Y2, "
                              "Function_Parameter_Values, Function_May_Use_Variables, End_Conditions, "
                              "Link_To_End_States) VALUES (" +
                                  N(box) + ", 1, " + N(step) + ", " + N(box % 40 * 120) + ", " + N(-box / 40 * 90) +
                                  ", " + N(box % 40 * 120 + 100) + ", " + N(-box / 40 * 90 - 50) +
                                  ", 'a:1', 'b:2;', 'x > 1;', 'done:" + N(box) + ";')");
            BenchmarkExec(db, "INSERT INTO WORKFLOW_STATE (Tag, WorkflowProcess_ID, Workflow_State_Name, "
                              "Workflow_StateShow_Name, Condition, Description) VALUES (" +
                                  N(box) + ", 1, 'State_" + N(box) + "', 'State " + N(box) + "', '', 'state')");
        }
        for (long link = 1; link <= kLinks; ++link) {
            const long previous = link % kBoxes + 1;
            const long next = link == kLinks ? -1 : (link * 7) % kBoxes + 1;
            BenchmarkExec(db, "INSERT INTO WORKFLOW_PROCESS_LINK_BY_STATE (Tag, WorkflowProcess_ID, "
                              "PreviousProcessTag, PreviousProcessEndState_Tags, NextProcessTag, "
                              "NextProcessBeginState_Tag, WorkflowState_Tag, X1, Y1, X2, Y2) VALUES (" +
                                  N(link) + ", 1, " + N(previous) + ", ',0,', " + N(next) + ", 0, " +
                                  N(link % kBoxes + 1) + ", 10, -10, 70, -25)");
        }
        // The inner workflows: one box, a begin link and an end link each.
        for (long inner = 1; inner <= kInner; ++inner) {
            const long step = kFirstStep + inner;
            const long box = 10000 + inner, begin = 20000 + 2 * inner, end = begin + 1;
            BenchmarkExec(db, "INSERT INTO WORKFLOW_PROCESS (Tag, WorkflowProcess_ID, Sub_Process_ID) VALUES (" +
                                  N(box) + ", " + N(step) + ", 2)");
            for (long state : {begin, end}) {
                BenchmarkExec(db, "INSERT INTO WORKFLOW_STATE (Tag, WorkflowProcess_ID, Workflow_State_Name, "
                                  "Workflow_StateShow_Name) VALUES (" +
                                      N(state) + ", " + N(step) + ", 'S" + N(state) + "', 'S" + N(state) + "')");
                BenchmarkExec(db, "INSERT INTO WORKFLOW_PROCESS_LINK_BY_STATE (Tag, WorkflowProcess_ID, "
                                  "PreviousProcessTag, NextProcessTag, WorkflowState_Tag) VALUES (" +
                                      N(state) + ", " + N(step) + ", " + (state == begin ? "-1, " + N(box) : N(box) + ", -1") +
                                      ", " + N(state) + ")");
            }
        }
        // The star: the centre at (600, -500); ten boxes in its column, ten in its row, the rest on
        // a grid away from both.
        BenchmarkExec(db, "INSERT INTO PROCESS (Process_ID, Name, ProcessShow_Name, Process_Category) VALUES (" +
                              N(kGroupWorkflow) + ", 'Star', 'Star', 'Process')");
        for (long i = 0; i <= kGroupOthers; ++i) {
            const long tag = kGroupCentre + i, step = 3000 + i;
            long x = 600, y = -500;
            if (i >= 1 && i <= 10)
                y = -500 - 60 * i;
            else if (i > 10 && i <= 20)
                x = 600 + 120 * (i - 10);
            else if (i > 20)
                x = 2000 + (i % 20) * 120, y = -1200 - (i / 20) * 70;
            BenchmarkExec(db, "INSERT INTO PROCESS (Process_ID, Name, ProcessShow_Name, Process_Category) VALUES (" +
                                  N(step) + ", 'Star " + N(i) + "', 'Star " + N(i) + "', 'Process')");
            BenchmarkExec(db, "INSERT INTO PROCESS_SUBPROCESS (Process_ID, Sub_ID) VALUES (" + N(kGroupWorkflow) + ", " +
                                  N(step) + ")");
            BenchmarkExec(db, "INSERT INTO WORKFLOW_PROCESS (Tag, WorkflowProcess_ID, Sub_Process_ID, X1, Y1, X2, Y2) "
                              "VALUES (" +
                                  N(tag) + ", " + N(kGroupWorkflow) + ", " + N(step) + ", " + N(x - 50) + ", " +
                                  N(y + 25) + ", " + N(x + 50) + ", " + N(y - 25) + ")");
            if (i == 0)
                continue;
            BenchmarkExec(db, "INSERT INTO WORKFLOW_STATE (Tag, WorkflowProcess_ID, Workflow_State_Name, "
                              "Workflow_StateShow_Name) VALUES (" +
                                  N(tag) + ", " + N(kGroupWorkflow) + ", 'g" + N(i) + "', 'g" + N(i) + "')");
            BenchmarkExec(db, "INSERT INTO WORKFLOW_PROCESS_LINK_BY_STATE (Tag, WorkflowProcess_ID, "
                              "PreviousProcessTag, NextProcessTag, WorkflowState_Tag, X1, Y1, X2, Y2) VALUES (" +
                                  N(tag) + ", " + N(kGroupWorkflow) + ", " + N(kGroupCentre) + ", " + N(tag) + ", " +
                                  N(tag) + ", " + N(x - 30) + ", " + N(y + 60) + ", " + N(x + 30) + ", " + N(y + 40) +
                                  ")");
        }
        BenchmarkExec(db, "COMMIT");
        sqlite3_close(db);
        theApp.m_strModelPath = m_path;
        ModelConnectString = "ODBC;DRIVER=SQLite3;Database=" + m_path + ";";
        theModelDatabase.OpenIfClosed();
    }
    ~WorkflowModel() { theModelDatabase.Close(); }
    WorkflowModel(const WorkflowModel&) = delete;
    WorkflowModel& operator=(const WorkflowModel&) = delete;

private:
    TempFolder m_folder;
    CString m_path;
};

std::unique_ptr<WorkflowModel> g_model;
long g_boxes = 0; // message boxes shown (the button steps' checks)

std::unique_ptr<CWorkflowDoc> OpenDocument()
{
    if (!g_model)
        g_model = std::make_unique<WorkflowModel>();
    CMessageBoxService::Instance().SetPresenter([](const MessageBoxRecord&) {
        ++g_boxes;
        return IDOK;
    });
    auto pDoc = std::make_unique<CWorkflowDoc>();
    long id = kWorkflow;
    pDoc->m_pProcess = CProcessObject::LoadOrCreate(id);
    pDoc->LoadFromDatabase();
    return pDoc;
}

long PlainReads()
{
    long rows = BenchmarkReadRows<CWorkflowSubProcessSet>("WorkflowProcess_ID = 1");
    rows += BenchmarkReadRows<CWorkflowStateSet>("WorkflowProcess_ID = 1");
    rows += BenchmarkReadRows<CWorkflowLinkSet>("WorkflowProcess_ID = 1");
    rows += BenchmarkReadRows<CProcessSet>("Process_ID > 1000 AND Process_ID <= 2000");
    return rows;
}

void Load(benchmark::State& state)
{
    auto pDoc = OpenDocument();
    for (auto _ : state)
        if (pDoc->LoadFromDatabase() != 3 || pDoc->m_linkList.GetCount() != kLinks)
            state.SkipWithError("the workflow did not load whole");
    state.counters["boxes"] = (double)g_boxes;
}

void LoadPlainWork(benchmark::State& state)
{
    OpenDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainReads());
}

void SaveOneMovedBox(benchmark::State& state)
{
    auto pDoc = OpenDocument();
    auto* pBox = static_cast<CWorkflowProcessObject*>(pDoc->m_processList.GetHead());
    for (auto _ : state) {
        pBox->m_rcBox.OffsetRect(pBox->m_rcBox.left > 200 ? -10 : 10, 0);
        pDoc->m_bChanged = TRUE;
        if (!pDoc->SaveToDatabase())
            state.SkipWithError("nothing was saved");
    }
}

void SavePlainWork(benchmark::State& state)
{
    OpenDocument();
    int x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlainReads());
        CWorkflowSubProcessSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Tag = 1";
        set.Open();
        set.Edit();
        set.m_X1 = ++x % 2 ? 10 : 20;
        set.Update();
        set.Close();
    }
}

// The workflow open in its window, in a main frame of its own.
struct Window
{
    explicit Window(long workflow = kWorkflow)
    {
        if (!g_model)
            g_model = std::make_unique<WorkflowModel>();
        CMessageBoxService::Instance().SetPresenter([](const MessageBoxRecord&) {
            ++g_boxes;
            return IDOK;
        });
        frame = new CMainFrame;
        frame->LoadFrame(IDR_MAINFRAME);
        theApp.m_pMainWnd = frame;
        theApp.m_pMainFrame = frame;
        long id = workflow;
        frame->OpenProcessWorkflow(CProcessObject::LoadOrCreate(id), -1);
        view = dynamic_cast<CWorkflowView*>(frame->GetActiveView());
        view->m_bExportMetaFile = TRUE; // every box, whatever the window's size
        // The first paint fits the boxes; the ones measured change nothing.
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        view->OnDraw(&dc);
    }
    ~Window()
    {
        frame->DestroyWindow();
        theApp.m_pMainWnd = nullptr;
        theApp.m_pMainFrame = nullptr;
        theApp.FreeDocTemplates();
    }
    CMainFrame* frame = nullptr;
    CWorkflowView* view = nullptr;
};

// One window is open at a time: the benchmark's workflow (g_window) or the star's (g_groupWindow),
// whichever the benchmark being run needs, so that they run in any order and repeated.
std::unique_ptr<Window> g_window;
std::unique_ptr<Window> g_groupWindow;

Window& TheWindow()
{
    if (!g_window) {
        g_groupWindow.reset();
        g_window = std::make_unique<Window>();
    }
    return *g_window;
}

QImage Surface()
{
    QImage image(1600, 1200, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void Paint(benchmark::State& state)
{
    Window& w = TheWindow();
    QImage surface = Surface();
    int calls = 0;
    for (auto _ : state) {
        CClientDC dc(w.view);
        w.view->OnPrepareDC(&dc);
        dc.ClearDisplayList();
        w.view->OnDraw(&dc);
        QPainter painter(&surface);
        AfxPaintDisplayList(painter, dc.GetDisplayList());
        calls = dc.GetDisplayList().GetCount();
    }
    state.counters["calls"] = calls;
}

void PaintPlainWork(benchmark::State& state)
{
    Window& w = TheWindow();
    CClientDC first(w.view);
    w.view->OnPrepareDC(&first);
    first.ClearDisplayList();
    w.view->OnDraw(&first);
    const CDisplayList recorded = first.GetDisplayList();
    QImage surface = Surface();
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlainReads());
        CClientDC dc(w.view);
        w.view->OnPrepareDC(&dc);
        dc.ClearDisplayList();
        DrawPlain(dc, recorded);
        QPainter painter(&surface);
        AfxPaintDisplayList(painter, dc.GetDisplayList());
    }
}

Window& TheGroupWindow()
{
    if (!g_groupWindow) {
        g_window.reset();
        g_groupWindow = std::make_unique<Window>(kGroupWorkflow);
        g_groupWindow->frame->MoveWindow(0, 0, 1800, 1400);
        g_groupWindow->view->GetParentFrame()->MoveWindow(0, 0, 1700, 1300);
    }
    return *g_groupWindow;
}

CPoint ClientPoint(CWorkflowView* view, int x, int y)
{
    CClientDC dc(view);
    view->OnPrepareDC(&dc);
    CPoint p(x, y);
    dc.LPtoDP(&p);
    return p;
}

void SendMouse(CWorkflowView* view, UINT message, CPoint p, UINT flags)
{
    view->SendMessage(message, flags, MAKELPARAM(p.x, p.y));
}

// The repaint after a release, as the window shows it.
void Repaint(CWorkflowView* view, QImage& surface)
{
    CClientDC dc(view);
    view->OnPrepareDC(&dc);
    dc.ClearDisplayList();
    view->OnDraw(&dc);
    QPainter painter(&surface);
    AfxPaintDisplayList(painter, dc.GetDisplayList());
}

void GroupDrag(benchmark::State& state)
{
    Window& w = TheGroupWindow();
    NodeMovingType = 1;
    theApp.m_nWorkingPhase = 2; // editing presses need the Designing phase
    QImage surface = Surface();
    // The drags go there and back, over the runs too, so that the star keeps its shape.
    static int direction = 1;
    for (auto _ : state) {
        auto* pCentre = static_cast<CWorkflowProcessObject*>(w.view->GetDocument()->m_processList.GetHead());
        for (POSITION pos = w.view->GetDocument()->m_processList.GetHeadPosition(); pos;) {
            auto* pBox = static_cast<CWorkflowProcessObject*>(w.view->GetDocument()->m_processList.GetNext(pos));
            if (pBox->m_nTag == kGroupCentre)
                pCentre = pBox;
        }
        const CPoint centre = pCentre->m_rcBox.CenterPoint();
        const CPoint from = ClientPoint(w.view, centre.x, centre.y);
        SendMouse(w.view, WM_LBUTTONDOWN, from, MK_LBUTTON);
        // The walk comes back to the pressed box through its links: it is listed as well.
        if (w.view->m_listConnectedBoxes.GetCount() != kGroupOthers + 1 || w.view->m_listColumnBoxes.GetCount() != 10 ||
            w.view->m_listRowBoxes.GetCount() != 10)
            state.SkipWithError("the press did not gather the star with its column and row");
        SendMouse(w.view, WM_MOUSEMOVE, from, MK_LBUTTON);
        CPoint at = from;
        for (int i = 1; i <= 20; ++i) {
            at = CPoint(from.x + direction * 2 * i, from.y + direction * i);
            SendMouse(w.view, WM_MOUSEMOVE, at, MK_LBUTTON);
        }
        SendMouse(w.view, WM_LBUTTONUP, at, 0);
        Repaint(w.view, surface);
        direction = -direction;
    }
    state.counters["followers"] = (double)(w.view->GetDocument()->m_processList.GetCount() - 1);
    NodeMovingType = 0;
    theApp.m_nWorkingPhase = 0;
}

void GroupDragPlainWork(benchmark::State& state)
{
    Window& w = TheGroupWindow();
    CClientDC first(w.view);
    w.view->OnPrepareDC(&first);
    first.ClearDisplayList();
    w.view->OnDraw(&first);
    const CDisplayList recorded = first.GetDisplayList();
    QImage surface = Surface();
    // The pressed box and its column and row, moved as one; a run of an odd number of moves puts
    // them back at its end, so that the star's window, opened again later, finds them in line.
    auto moveRows = [](int dx) {
        CDatabase* pDatabase = theModelDatabase.m_pDatabase;
        pDatabase->BeginTrans();
        CWorkflowSubProcessSet set(pDatabase);
        set.m_strFilter = "WorkflowProcess_ID = " + CString(N(kGroupWorkflow).c_str()) + " AND Tag <= " +
                          CString(N(kGroupCentre + 20).c_str());
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            set.Edit();
            set.m_X1 += dx;
            set.Update();
        }
        set.Close();
        pDatabase->CommitTrans();
    };
    int moves = 0;
    for (auto _ : state) {
        // The pressed box and its column and row, written once.
        moveRows(++moves % 2 ? 10 : -10);
        // The plain drawing: the star's rows read once, the recorded shapes drawn.
        const CString star = CString(N(kGroupWorkflow).c_str());
        long rows = BenchmarkReadRows<CWorkflowSubProcessSet>("WorkflowProcess_ID = " + star);
        rows += BenchmarkReadRows<CWorkflowStateSet>("WorkflowProcess_ID = " + star);
        rows += BenchmarkReadRows<CWorkflowLinkSet>("WorkflowProcess_ID = " + star);
        rows += BenchmarkReadRows<CProcessSet>("Process_ID >= 3000 AND Process_ID <= 3200");
        benchmark::DoNotOptimize(rows);
        CClientDC dc(w.view);
        w.view->OnPrepareDC(&dc);
        dc.ClearDisplayList();
        DrawPlain(dc, recorded);
        QPainter painter(&surface);
        AfxPaintDisplayList(painter, dc.GetDisplayList());
    }
    if (moves % 2)
        moveRows(-10);
}

// ---- Printing and export ----

void PreparePrinting()
{
    Window& w = TheWindow();
    AfxInstallQtPdfWriter();
    AfxSetPrinterSource([] { return std::vector<CString>{AfxPdfPrinterName}; });
    AfxSetPrintFolder(AfxGetTempFolder());
    theApp.m_strProjectFolder = AfxGetTempFolder();
    w.view->m_bExportMetaFile = FALSE;
}

void ExportEmfAndWmf(benchmark::State& state)
{
    PreparePrinting();
    Window& w = TheWindow();
    for (auto _ : state)
        w.view->OnExportDiagramToEmf();
    w.view->m_bExportMetaFile = FALSE;
}

void ExportPlainWork(benchmark::State& state)
{
    PreparePrinting();
    Window& w = TheWindow();
    const CString path = NormalizePath(AfxGetTempFolder() + "/Plain.emf");
    const CString wmf = NormalizePath(AfxGetTempFolder() + "/Plain.wmf");
    w.view->m_bExportMetaFile = TRUE; // the whole diagram, as the export draws it
    for (auto _ : state) {
        CDC drawing;
        drawing.SetMapMode(MM_LOENGLISH);
        w.view->OnDraw(&drawing);
        AfxWriteEnhMetaFile(path, drawing.GetDisplayList());
        HENHMETAFILE hemf = GetEnhMetaFile(path);
        std::vector<BYTE> bytes(GetWinMetaFileBits(hemf, 0, nullptr, MM_TEXT, nullptr));
        GetWinMetaFileBits(hemf, (UINT)bytes.size(), bytes.data(), MM_TEXT, nullptr);
        if (FILE* file = std::fopen(wmf.GetString(), "wb")) {
            std::fwrite(bytes.data(), 1, bytes.size(), file);
            std::fclose(file);
        }
        DeleteEnhMetaFile(hemf);
    }
    w.view->m_bExportMetaFile = FALSE;
}

void PrintToPdf(benchmark::State& state)
{
    PreparePrinting();
    Window& w = TheWindow();
    for (auto _ : state)
        w.view->OnFilePrintDirect();
    state.counters["pages"] = (double)AfxGetLastPrintJob().pages.size();
}

void PrintPlainWork(benchmark::State& state)
{
    PreparePrinting();
    Window& w = TheWindow();
    w.view->OnFilePrintDirect();
    const std::vector<CDisplayList> pages = AfxGetLastPrintJob().pages;
    const CString path = NormalizePath(AfxGetTempFolder() + "/Plain.pdf");
    for (auto _ : state) {
        // The whole diagram drawn once, and the printed pages written.
        w.view->m_bExportMetaFile = TRUE;
        CDC drawing;
        drawing.SetMapMode(MM_LOENGLISH);
        w.view->OnDraw(&drawing);
        w.view->m_bExportMetaFile = FALSE;
        benchmark::DoNotOptimize(drawing.GetDisplayList().GetCount());
        AfxWritePdfPages(path, pages, AFX_PRINTER_PAGE_WIDTH * 96 / AFX_PRINTER_DPI,
                         AFX_PRINTER_PAGE_HEIGHT * 96 / AFX_PRINTER_DPI);
    }
}

} // namespace

BENCHMARK(Load)->Name("Workflow1000Boxes/Load")->Unit(benchmark::kMillisecond);
BENCHMARK(LoadPlainWork)->Name("Workflow1000Boxes/LoadPlainWork")->Unit(benchmark::kMillisecond);
BENCHMARK(SaveOneMovedBox)->Name("Workflow1000Boxes/SaveOneMovedBox")->Unit(benchmark::kMillisecond);
BENCHMARK(SavePlainWork)->Name("Workflow1000Boxes/SavePlainWork")->Unit(benchmark::kMillisecond);
BENCHMARK(Paint)->Name("Workflow1000Boxes/Paint")->Unit(benchmark::kMillisecond);
BENCHMARK(PaintPlainWork)->Name("Workflow1000Boxes/PaintPlainWork")->Unit(benchmark::kMillisecond);
BENCHMARK(ExportEmfAndWmf)->Name("Workflow1000Boxes/ExportEmfAndWmf")->Unit(benchmark::kMillisecond);
BENCHMARK(ExportPlainWork)->Name("Workflow1000Boxes/ExportPlainWork")->Unit(benchmark::kMillisecond);
BENCHMARK(PrintToPdf)->Name("Workflow1000Boxes/PrintToPdf")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PrintPlainWork)->Name("Workflow1000Boxes/PrintPlainWork")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(GroupDrag)->Name("WorkflowStar200/GroupDrag")->Unit(benchmark::kMillisecond);
BENCHMARK(GroupDragPlainWork)->Name("WorkflowStar200/GroupDragPlainWork")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ProgramDirectory = AfxGetProgramFolder();
    InstallToolServices();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_window.reset();
    g_groupWindow.reset();
    g_model.reset();
    CMessageBoxService::Instance().SetPresenter(nullptr);
    return 0;
}
