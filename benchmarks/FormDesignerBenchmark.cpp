// How fast the form designer repaints: a form of 500 items of mixed kinds (edit, combo and list
// boxes, grids, check boxes, radio buttons, labels, group boxes and buttons) open in a designer
// window, repainted through CFormingMatterView::OnDraw with nothing changed since the load (the
// item rows are read and left alone, the document is not saved) and the display list replayed
// with QPainter; next to the plain work, the same pens, shapes and texts recorded into a CDC and
// replayed. The designer should take at most three times the plain work.
//
// The mouse on the same form: a press on an item, 100 drag moves across the form and the release
// with its save and repaint, against the plain work of 100 outline pairs and one plain repaint (at
// most four times that); and 100 moves over items that write the status-bar text (at most two
// plain repaints). Built with the tests, run by hand (no display needed):
//
//     build/bin/orvo_benchmark_designer

#include "app/MainFrame.h"
#include "benchmarks/BenchmarkDrawing.h"
#include "benchmarks/BenchmarkProgram.h"
#include "common/OrvoApp.h"
#include "designer/FormingMatterView.h"
#include "model/MatterObject.h"
#include "platform/gdi/DC.h"
#include "platform/qt/QtPainting.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kItems = 500;
constexpr long kForm = 1;

const char* const kKinds[] = {"EditBox",  "ComboBox", "ListBox",      "Grid Table", "CheckBox",
                              "Radio Button", "Label", "GroupBox", "Button Save", "EditBoxPassword"};

struct Designer
{
    Designer()
    {
        ExecuteModelSql("INSERT INTO Matter (Matter_ID, Name, FormShow_Name, Data_Type, X, Y) VALUES (1, 'Big_Form', "
                        "'Big Form', 'Form', 1200, -2000)");
        theApp.m_nWorkingPhase = 2;
        theApp.m_strProjectFolder = model.Folder().Path() + "/projects";
        for (int i = 0; i < kItems; ++i) {
            const long id = 10 + i;
            const char* kind = kKinds[i % 10];
            CString sql;
            sql.Format("INSERT INTO Matter (Matter_ID, Name, FormShow_Name, Data_Type) VALUES (%ld, 'Item_%d', "
                       "'Item %d', '%s')",
                       id, i, i, kind);
            ExecuteModelSql(sql);
            AddMemberRow(kForm, id);
            const int x = 20 + (i % 5) * 220, y = -20 - (i / 5) * 60;
            sql.Format("INSERT INTO FORM_SUBMATTER (FormingMatter_ID, SubMatter_ID, Item_Type, X1, Y1, X2, Y2, "
                       "Line_Number, Equal_To_Data) VALUES (1, %ld, '%s', %d, %d, %d, %d, %d, %ld)",
                       id, kind, x, y, x + 200, y - 36, i % 10 == 2 || i % 10 == 7 ? 4 : 1, i % 25 == 0 ? id + 1 : -1L);
            ExecuteModelSql(sql);
        }
        frame = new CMainFrame;
        frame->LoadFrame(IDR_MAINFRAME);
        theApp.m_pMainWnd = frame;
        theApp.m_pMainFrame = frame;
        frame->ShowWindow(SW_SHOWNORMAL); // the mouse reaches shown windows only
        auto* pForm = new CMatterObject;
        pForm->Load(kForm);
        view = dynamic_cast<CFormingMatterView*>(frame->OpenFormDesigner(0, "", pForm, 0));
        view->m_bExportMetaFile = TRUE; // every item, whatever the window's size
        // The first repaint lays the items out and writes their sizes; the ones measured change nothing.
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        view->OnDraw(&dc);
    }
    ~Designer()
    {
        // The program's exit destroys a main window still standing; only one it left goes here.
        if (theApp.m_pMainFrame == frame)
            frame->DestroyWindow();
        theApp.m_pMainWnd = nullptr;
        theApp.m_pMainFrame = nullptr;
        theApp.FreeDocTemplates();
    }
    ModelFixture model{"Benchmark"};
    CMainFrame* frame = nullptr;
    CFormingMatterView* view = nullptr;
};

// Made by the first benchmark that needs it; closed before the program's Qt application ends
// (a window closed after it would reach a window system that is gone).
std::unique_ptr<Designer> g_designer;

Designer& TheDesigner()
{
    if (!g_designer)
        g_designer = std::make_unique<Designer>();
    return *g_designer;
}

QImage Surface()
{
    QImage image(1300, 2200, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void BM_DesignerRepaint(benchmark::State& state)
{
    Designer& d = TheDesigner();
    QImage surface = Surface();
    for (auto _ : state) {
        CClientDC dc(d.view);
        d.view->OnPrepareDC(&dc);
        dc.ClearDisplayList();
        d.view->OnDraw(&dc);
        QPainter painter(&surface);
        AfxPaintDisplayList(painter, dc.GetDisplayList());
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_DesignerRepaint)->Unit(benchmark::kMillisecond);

// What the designer draws once, kept for the plain work to draw again.
CDisplayList RecordDesignerOnce(Designer& d)
{
    CClientDC first(d.view);
    d.view->OnPrepareDC(&first);
    first.ClearDisplayList();
    d.view->OnDraw(&first);
    return first.GetDisplayList();
}

void BM_PlainRecordAndReplay(benchmark::State& state)
{
    Designer& d = TheDesigner();
    const CDisplayList recorded = RecordDesignerOnce(d);
    QImage surface = Surface();
    for (auto _ : state) {
        CClientDC dc(d.view);
        d.view->OnPrepareDC(&dc);
        dc.ClearDisplayList();
        DrawPlain(dc, recorded);
        QPainter painter(&surface);
        AfxPaintDisplayList(painter, dc.GetDisplayList());
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(BM_PlainRecordAndReplay)->Unit(benchmark::kMillisecond);

// The way the next drag goes: the drags go there and back over all runs of both drag benchmarks,
// in whatever order and however often they run, so that the item stays on the form.
int g_dragDirection = 1;

// One drag as the user makes it: press on the first item, 100 moves across the form, release.
// The release saves the moved item and the repaint that follows draws the form again.
void BM_DragAcrossTheForm(benchmark::State& state)
{
    Designer& d = TheDesigner();
    HWND hView = d.view->m_hWnd;
    CRect client;
    d.view->GetClientRect(&client);
    int& direction = g_dragDirection;
    for (auto _ : state) {
        const CFormSubMatterObject* pItem = nullptr;
        for (POSITION pos = d.view->GetDocument()->m_listItems.GetHeadPosition(); pos;) {
            auto* p = static_cast<CFormSubMatterObject*>(d.view->GetDocument()->m_listItems.GetNext(pos));
            if (p->SubMatter_ID == 10)
                pItem = p;
        }
        CClientDC dc(d.view);
        d.view->OnPrepareDC(&dc);
        CPoint press((pItem->X1 + pItem->X2) / 2, (pItem->Y1 + pItem->Y2) / 2);
        dc.LPtoDP(&press);
        const int start = pItem->X1;
        UserMouse(hView, WM_LBUTTONDOWN, press);
        UserMouse(hView, WM_MOUSEMOVE, press + CPoint(2 * direction, 0), MK_LBUTTON);
        CPoint at = press;
        for (int i = 1; i <= 100; ++i) {
            at = press + CPoint(direction * i * 3, direction * i * 2);
            UserMouse(hView, WM_MOUSEMOVE, at, MK_LBUTTON);
        }
        UserMouse(hView, WM_LBUTTONUP, at);
        d.view->UpdateWindow();
        if (pItem->X1 == start) {
            state.SkipWithError("the drag did not move the item");
            break;
        }
        direction = -direction;
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_DragAcrossTheForm)->Unit(benchmark::kMillisecond);

// The moves alone, without the press and the release: what the user waits for at each move.
void BM_DragMovesOnly(benchmark::State& state)
{
    Designer& d = TheDesigner();
    HWND hView = d.view->m_hWnd;
    int& direction = g_dragDirection;
    for (auto _ : state) {
        state.PauseTiming();
        const CFormSubMatterObject* pItem = nullptr;
        for (POSITION pos = d.view->GetDocument()->m_listItems.GetHeadPosition(); pos;) {
            auto* p = static_cast<CFormSubMatterObject*>(d.view->GetDocument()->m_listItems.GetNext(pos));
            if (p->SubMatter_ID == 10)
                pItem = p;
        }
        CClientDC dc(d.view);
        d.view->OnPrepareDC(&dc);
        CPoint press((pItem->X1 + pItem->X2) / 2, (pItem->Y1 + pItem->Y2) / 2);
        dc.LPtoDP(&press);
        UserMouse(hView, WM_LBUTTONDOWN, press);
        UserMouse(hView, WM_MOUSEMOVE, press + CPoint(2 * direction, 0), MK_LBUTTON);
        state.ResumeTiming();
        CPoint at = press;
        for (int i = 1; i <= 100; ++i) {
            at = press + CPoint(direction * i * 3, direction * i * 2);
            UserMouse(hView, WM_MOUSEMOVE, at, MK_LBUTTON);
        }
        state.PauseTiming();
        UserMouse(hView, WM_LBUTTONUP, at);
        d.view->UpdateWindow();
        direction = -direction;
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_DragMovesOnly)->Unit(benchmark::kMicrosecond);

// The plain work of a drag: 100 outline pairs on a client DC and one plain repaint.
void BM_PlainOutlinesAndRepaint(benchmark::State& state)
{
    Designer& d = TheDesigner();
    const CDisplayList recorded = RecordDesignerOnce(d);
    QImage surface = Surface();
    for (auto _ : state) {
        {
            CClientDC dc(d.view);
            d.view->OnPrepareDC(&dc);
            for (int i = 0; i < 100; ++i) {
                CRect r(20 + i, -56, 220 + i, -20);
                dc.DrawFocusRect(&r);
                r.OffsetRect(3, 2);
                dc.DrawFocusRect(&r);
            }
        }
        CClientDC dc(d.view);
        d.view->OnPrepareDC(&dc);
        dc.ClearDisplayList();
        DrawPlain(dc, recorded);
        QPainter painter(&surface);
        AfxPaintDisplayList(painter, dc.GetDisplayList());
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_PlainOutlinesAndRepaint)->Unit(benchmark::kMillisecond);

// 100 moves of the pointer over items, each writing the item's text into the status bar.
void BM_HoverOverItems(benchmark::State& state)
{
    Designer& d = TheDesigner();
    HWND hView = d.view->m_hWnd;
    CClientDC dc(d.view);
    d.view->OnPrepareDC(&dc);
    std::vector<CPoint> points;
    for (int i = 0; i < 100; ++i) {
        CPoint p(20 + (i % 5) * 220 + 100, -20 - ((i / 5) % 8) * 60 - 18);
        dc.LPtoDP(&p);
        points.push_back(p);
    }
    for (auto _ : state)
        for (const CPoint& p : points)
            UserMouse(hView, WM_MOUSEMOVE, p);
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_HoverOverItems)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    CString folder;
    const int result = RunBenchmarksInFolderOfTheirOwn(argc, argv, "designer", folder);
    g_designer.reset();
    return result;
}
