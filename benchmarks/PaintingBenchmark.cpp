// How fast a diagram reaches the screen: 10,000 boxes (a 100 x 100 grid), each framed, filled and
// labelled, with a link to its right-hand and lower neighbours, painted into an offscreen
// surface. Through CDC, the boxes are recorded into the display list and the list is replayed with
// QPainter, as a window paints; directly, QPainter draws the same primitives. Built with the
// tests, run by hand (no display needed):
//
//     build/bin/orvo_benchmark_painting

#include "platform/gdi/DC.h"
#include "platform/qt/QtFonts.h"
#include "platform/qt/QtPainting.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kSide = 100; // boxes a row and rows
constexpr int kPitchX = 60, kPitchY = 32, kBoxWidth = 48, kBoxHeight = 18;

QImage Surface()
{
    QImage image(kSide * kPitchX, kSide * kPitchY, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

LOGFONT LabelFont()
{
    LOGFONT lf = {};
    lf.lfHeight = -11;
    lf.lfWeight = FW_NORMAL;
    std::strcpy(lf.lfFaceName, "MS Sans Serif");
    return lf;
}

const std::vector<CString>& Labels()
{
    static std::vector<CString> labels = [] {
        std::vector<CString> all;
        for (int i = 0; i < kSide * kSide; ++i)
            all.push_back(CString("Obj ") + CString(std::to_string(i)));
        return all;
    }();
    return labels;
}

void DrawThroughDC(CDC& dc)
{
    CPen frame(PS_SOLID, 1, RGB(0, 0, 0)), link(PS_SOLID, 1, RGB(0, 0, 160));
    CBrush fill(RGB(255, 255, 220));
    CFont font;
    LOGFONT lf = LabelFont();
    font.CreateFontIndirect(&lf);
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    const std::vector<CString>& labels = Labels();
    for (int row = 0; row < kSide; ++row)
        for (int col = 0; col < kSide; ++col) {
            int x = col * kPitchX + 4, y = row * kPitchY + 4;
            dc.SelectObject(&link);
            if (col + 1 < kSide) {
                dc.MoveTo(x + kBoxWidth, y + kBoxHeight / 2);
                dc.LineTo(x + kPitchX, y + kBoxHeight / 2);
            }
            if (row + 1 < kSide) {
                dc.MoveTo(x + kBoxWidth / 2, y + kBoxHeight);
                dc.LineTo(x + kBoxWidth / 2, y + kPitchY);
            }
            dc.SelectObject(&frame);
            dc.SelectObject(&fill);
            dc.Rectangle(x, y, x + kBoxWidth, y + kBoxHeight);
            CRect box(x, y, x + kBoxWidth, y + kBoxHeight);
            dc.DrawText(labels[(size_t)(row * kSide + col)], box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        }
    dc.SelectStockObject(BLACK_PEN);
    dc.SelectStockObject(WHITE_BRUSH);
    dc.SelectStockObject(DEFAULT_GUI_FONT);
}

void DrawDirectly(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(AfxQtFont(LabelFont()));
    QPen frame(Qt::black, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPen link(QColor(0, 0, 160), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QBrush fill(QColor(255, 255, 220));
    const std::vector<CString>& labels = Labels();
    for (int row = 0; row < kSide; ++row)
        for (int col = 0; col < kSide; ++col) {
            int x = col * kPitchX + 4, y = row * kPitchY + 4;
            p.setPen(link);
            if (col + 1 < kSide)
                p.drawLine(x + kBoxWidth, y + kBoxHeight / 2, x + kPitchX, y + kBoxHeight / 2);
            if (row + 1 < kSide)
                p.drawLine(x + kBoxWidth / 2, y + kBoxHeight, x + kBoxWidth / 2, y + kPitchY);
            p.setPen(frame);
            p.setBrush(fill);
            p.drawRect(x, y, kBoxWidth - 1, kBoxHeight - 1);
            const CString& label = labels[(size_t)(row * kSide + col)];
            p.drawText(QRect(x, y, kBoxWidth, kBoxHeight), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine,
                       QString::fromUtf8(label.GetString(), label.GetLength()));
        }
}

void BM_PaintThroughCDC(benchmark::State& state)
{
    QImage surface = Surface();
    for (auto _ : state) {
        CDC dc;
        DrawThroughDC(dc);
        QPainter painter(&surface);
        AfxPaintDisplayList(painter, dc.GetDisplayList());
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_PaintThroughCDC)->Unit(benchmark::kMillisecond);

// The recording alone.
void BM_RecordOnly(benchmark::State& state)
{
    for (auto _ : state) {
        CDC dc;
        DrawThroughDC(dc);
        benchmark::DoNotOptimize(dc.GetDisplayList().GetCount());
    }
}
BENCHMARK(BM_RecordOnly)->Unit(benchmark::kMillisecond);

// The replay alone, of a list recorded once (a repaint of an unchanged window).
void BM_ReplayRecordedList(benchmark::State& state)
{
    QImage surface = Surface();
    CDC dc;
    DrawThroughDC(dc);
    for (auto _ : state) {
        QPainter painter(&surface);
        AfxPaintDisplayList(painter, dc.GetDisplayList());
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_ReplayRecordedList)->Unit(benchmark::kMillisecond);

void BM_PaintDirectly(benchmark::State& state)
{
    QImage surface = Surface();
    for (auto _ : state) {
        QPainter painter(&surface);
        DrawDirectly(painter);
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_PaintDirectly)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Fonts need a GUI application; the offscreen platform needs no display.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
