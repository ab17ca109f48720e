// Painting on screen: a recorded test picture with every kind of drawing call, replayed with
// QPainter, gives the image of QPainter called directly with the same primitives, in two mapping
// modes; XOR drawn twice restores the picture; a window's WM_PAINT and client-DC drawing reach its
// peer; text is measured in the font it is drawn with; a call's colours do not depend on the calls
// before it; a picture static and an owner-drawn button show the icon they draw.

#include "platform/qt/QtPainting.h"

#include "platform/gdi/DC.h"
#include "platform/qt/QtFonts.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/ui/Button.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Static.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/Wnd.h"
#include "resource.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace {

const int kWidth = 408, kHeight = 336;

// Where a test picture is drawn: device pixels (all multiples of 24, so both modes hit them
// exactly) become the mode's logical units.
struct Mode
{
    const char* name;
    int mapMode;
    POINT windowOrg, viewportOrg;
    // Logical x, y and extent of a device x, y and extent.
    std::function<int(int)> x, y, extent;
};

const Mode kModes[] = {
    // One to one, moved by both origins: device = logical - window origin + viewport origin.
    {"text", MM_TEXT, {5, 5}, {10, 20}, [](int px) { return px + 5 - 10; }, [](int py) { return py + 5 - 20; },
     [](int e) { return e; }},
    // Hundredths of an inch, y upwards: 25 units are 24 pixels.
    {"loenglish", MM_LOENGLISH, {0, 0}, {0, 0}, [](int px) { return px * 25 / 24; }, [](int py) { return -py * 25 / 24; },
     [](int e) { return e * 25 / 24; }},
};

LOGFONT Arial(LONG height)
{
    LOGFONT lf = {};
    lf.lfHeight = height;
    lf.lfWeight = FW_NORMAL;
    std::strcpy(lf.lfFaceName, "Arial");
    return lf;
}

const unsigned char kBits[] = {
    // A 2 x 2 bitmap: red, green / blue, white (blue, green, red, unused).
    0x00, 0x00, 0xFF, 0, 0x00, 0xFF, 0x00, 0, 0xFF, 0x00, 0x00, 0, 0xFF, 0xFF, 0xFF, 0};

// The test picture through CDC, in the mode.
void DrawThroughDC(CDC& dc, const Mode& m, bool xorTwice)
{
    dc.SetMapMode(m.mapMode);
    dc.SetWindowOrg(m.windowOrg.x, m.windowOrg.y);
    dc.SetViewportOrg(m.viewportOrg.x, m.viewportOrg.y);
    auto R = [&](int l, int t, int r, int b) { return CRect(m.x(l), m.y(t), m.x(r), m.y(b)); };
    auto P = [&](int px, int py) { return POINT{m.x(px), m.y(py)}; };

    CBrush blue(RGB(0, 0, 255)), cross(HS_CROSS, RGB(0, 128, 0)), yellow(RGB(255, 255, 0)), diagonal(HS_BDIAGONAL, RGB(255, 0, 0));
    dc.FillRect(R(24, 24, 120, 72), &blue);
    dc.FillRect(R(144, 24, 240, 72), &cross);
    CPen dash(PS_DASH, 1, RGB(0, 0, 0)), thick(PS_SOLID, m.extent(24) / 8, RGB(255, 0, 0)), plain(PS_SOLID, 1, RGB(0, 0, 128));
    CPen* oldPen = dc.SelectObject(&dash);
    CBrush* oldBrush = dc.SelectObject(&yellow);
    dc.Rectangle(R(264, 24, 360, 96));
    dc.SelectObject(&thick);
    dc.SelectObject(&diagonal);
    dc.Ellipse(R(24, 96, 120, 168));
    dc.SelectObject(&plain);
    dc.SelectObject(&yellow);
    dc.RoundRect(R(144, 96, 240, 168), CPoint(m.extent(48), m.extent(24)));
    dc.Arc(R(264, 120, 360, 216), P(360, 168), P(312, 120));
    dc.SelectStockObject(NULL_PEN);
    dc.SelectObject(&blue);
    POINT triangle[] = {P(24, 192), P(120, 192), P(72, 264)};
    dc.Polygon(triangle, 3);
    dc.SelectObject(&plain);
    POINT zigzag[] = {P(144, 192), P(192, 264), P(240, 192)};
    dc.Polyline(zigzag, 3);

    CFont font;
    LOGFONT lf = Arial(-m.extent(24));
    font.CreateFontIndirect(&lf);
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(128, 0, 0));
    CRect box = R(240, 216, 408, 264);
    dc.DrawText(CString("Orders \xE8\xAE\xA2\xE5\x8D\x95"), box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(RGB(255, 255, 0));
    dc.TextOut(m.x(24), m.y(288), CString("Text"));
    CRect clip = R(144, 288, 216, 312);
    dc.ExtTextOut(m.x(144), m.y(288), ETO_OPAQUE | ETO_CLIPPED, clip, CString("Clipped text"), nullptr);
    dc.SelectObject(oldFont);

    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap bitmap;
    bitmap.CreateBitmap(2, 2, 1, 32, kBits);
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);
    dc.StretchBlt(m.x(288), m.y(264), m.extent(48), m.mapMode == MM_TEXT ? 48 : -m.extent(48), &memory, 0, 0, 2, 2, SRCCOPY);
    memory.SelectObject(oldBitmap);

    dc.SaveDC();
    dc.IntersectClipRect(R(0, 0, 192, 336));
    dc.MoveTo(P(0, 180));
    dc.LineTo(P(384, 180));
    dc.RestoreDC(-1);
    dc.InvertRect(R(360, 288, 384, 312));

    if (xorTwice) {
        CPen white(PS_SOLID, 1, RGB(255, 255, 255));
        dc.SelectObject(&white);
        dc.SelectStockObject(NULL_BRUSH);
        dc.SetROP2(R2_XORPEN);
        for (int i = 0; i < 2; ++i)
            dc.Rectangle(R(48, 48, 336, 240));
        dc.SetROP2(R2_COPYPEN);
    }
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}

// The same primitives straight to QPainter, in device pixels, drawn as GDI draws them: the right
// and bottom edges of a framed shape outside it, the background behind hatches and opaque text.
void DrawDirectly(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBackground(QColor(255, 255, 255));
    p.setBackgroundMode(Qt::OpaqueMode);
    p.fillRect(QRect(24, 24, 96, 48), QColor(0, 0, 255));
    p.fillRect(QRect(144, 24, 96, 48), QBrush(QColor(0, 128, 0), Qt::CrossPattern));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine, Qt::FlatCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 255, 0));
    p.drawRect(QRect(264, 24, 95, 71));
    p.setPen(QPen(QColor(255, 0, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QBrush(QColor(255, 0, 0), Qt::BDiagPattern));
    p.drawEllipse(QRect(24, 96, 95, 71));
    p.setPen(QPen(QColor(0, 0, 128), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 255, 0));
    p.drawRoundedRect(QRect(144, 96, 95, 71), 24, 12);
    p.drawArc(QRect(264, 120, 95, 95), 0, 90 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 255));
    p.drawPolygon(QPolygon({QPoint(24, 192), QPoint(120, 192), QPoint(72, 264)}));
    p.setPen(QPen(QColor(0, 0, 128), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygon({QPoint(144, 192), QPoint(192, 264), QPoint(240, 192)}));

    QFont font = AfxQtFont(Arial(-24));
    p.setFont(font);
    p.setPen(QColor(128, 0, 0));
    p.setBackgroundMode(Qt::TransparentMode);
    p.drawText(QRect(240, 216, 168, 48), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, QString::fromUtf8("Orders 订单"));
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(QColor(255, 255, 0));
    int ascent = QFontMetrics(font).ascent();
    p.drawText(QPoint(24, 288 + ascent), "Text");
    p.save();
    p.setClipRect(QRect(144, 288, 72, 24));
    p.fillRect(QRect(144, 288, 72, 24), QColor(255, 255, 0));
    p.drawText(QPoint(144, 288 + ascent), "Clipped text");
    p.restore();

    QImage bitmap(2, 2, QImage::Format_RGB32);
    bitmap.setPixel(0, 0, qRgb(255, 0, 0));
    bitmap.setPixel(1, 0, qRgb(0, 255, 0));
    bitmap.setPixel(0, 1, qRgb(0, 0, 255));
    bitmap.setPixel(1, 1, qRgb(255, 255, 255));
    p.drawImage(QRect(288, 264, 48, 48), bitmap);

    p.setClipRect(QRect(0, 0, 192, 336));
    p.setPen(QPen(QColor(0, 0, 128), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPoint(0, 180), QPoint(384, 180));
    p.setClipping(false);
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    p.fillRect(QRect(360, 288, 24, 24), Qt::black);
}

QImage Blank()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// Pixels whose colour differs by more than a trace of antialiasing in some channel.
int Differences(const QImage& a, const QImage& b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            count += std::abs(qRed(p) - qRed(q)) > 32 || std::abs(qGreen(p) - qGreen(q)) > 32 ||
                     std::abs(qBlue(p) - qBlue(q)) > 32;
        }
    return count;
}

void Save(const QImage& image, const QString& name)
{
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    image.save(QString(ORVO_SCREENSHOT_DIR) + "/" + name + ".png");
}

} // namespace

TEST(QtPainting, ARecordedPictureLooksAsQPainterDrawsItInBothMappingModes)
{
    TestApplication();
    QImage direct = Blank();
    {
        QPainter painter(&direct);
        DrawDirectly(painter);
    }
    Save(direct, "painting-direct");
    for (const Mode& mode : kModes) {
        CDC dc;
        DrawThroughDC(dc, mode, false);
        QImage replayed = Blank();
        {
            QPainter painter(&replayed);
            AfxPaintDisplayList(painter, dc.GetDisplayList());
        }
        Save(replayed, QString("painting-") + mode.name);
        // Within a small tolerance: a few pixels where rounding puts an edge one pixel over.
        EXPECT_LE(Differences(replayed, direct), kWidth * kHeight / 500) << mode.name;

        // XOR drawn twice leaves the picture as it was, pixel for pixel; once, it shows.
        CDC again;
        DrawThroughDC(again, mode, true);
        QImage twice = Blank();
        {
            QPainter painter(&twice);
            AfxPaintDisplayList(painter, again.GetDisplayList());
        }
        EXPECT_EQ(Differences(twice, replayed), 0) << mode.name;
        CDC once;
        once.SetROP2(R2_XORPEN);
        CPen white(PS_SOLID, 1, RGB(255, 255, 255));
        once.SelectObject(&white);
        once.SelectStockObject(NULL_BRUSH);
        once.Rectangle(48, 48, 336, 240);
        QImage xored = replayed;
        {
            QPainter painter(&xored);
            AfxPaintDisplayList(painter, once.GetDisplayList());
        }
        EXPECT_GT(Differences(xored, replayed), 500) << mode.name;
    }
}

namespace {

// A window that paints a blue square in its client area and counts its paintings.
class SquareWnd : public CWnd
{
public:
    void OnPaint()
    {
        CPaintDC dc(this);
        CBrush blue(RGB(0, 0, 255));
        dc.FillRect(CRect(10, 10, 50, 50), &blue);
        ++m_nPaints;
    }
    int m_nPaints = 0;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SquareWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

// The client area of a window as its peer shows it.
QImage ClientImage(CQtFrontEnd& frontEnd, CWnd& wnd)
{
    frontEnd.Flush();
    QWidget* widget = frontEnd.PeerWidget(wnd.m_hWnd);
    QImage image = widget ? widget->grab().toImage() : QImage();
    CRect client;
    wnd.GetClientRect(&client);
    // A top-level window's peer is its client area below the menu band (none here).
    return image.copy(0, image.height() - client.Height(), client.Width(), client.Height());
}

} // namespace

TEST(QtPainting, AWindowShowsWhatItPaintsAndWhatAClientDCDraws)
{
    auto frontEnd = AttachTestFrontEnd(false);
    SquareWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, "TestPaint", "Paint", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 200, 120, nullptr, nullptr));
    QImage shown = ClientImage(*frontEnd, wnd);
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(QColor(shown.pixel(30, 30)), QColor(0, 0, 255));
    EXPECT_NE(QColor(shown.pixel(60, 60)), QColor(0, 0, 255));
    int paints = wnd.m_nPaints;
    EXPECT_GE(paints, 1);

    // Shown again without a change, the peer shows its surface and the window is not asked.
    QImage again = ClientImage(*frontEnd, wnd);
    EXPECT_EQ(wnd.m_nPaints, paints);
    EXPECT_EQ(again, shown);

    // A rubber band drawn in XOR through a client DC shows, and drawn again goes.
    auto band = [&] {
        CClientDC dc(&wnd);
        CPen white(PS_SOLID, 1, RGB(255, 255, 255));
        dc.SelectObject(&white);
        dc.SelectStockObject(NULL_BRUSH);
        dc.SetROP2(R2_XORPEN);
        dc.Rectangle(5, 5, 100, 80);
    };
    band();
    QImage banded = ClientImage(*frontEnd, wnd);
    Save(banded, "painting-window");
    EXPECT_NE(banded.pixel(5, 30), shown.pixel(5, 30));
    EXPECT_EQ(banded.pixel(30, 30), shown.pixel(30, 30));
    band();
    EXPECT_EQ(ClientImage(*frontEnd, wnd), shown);

    // An invalidated part is painted again.
    CRect part(0, 0, 20, 20);
    wnd.InvalidateRect(&part);
    ClientImage(*frontEnd, wnd);
    EXPECT_EQ(wnd.m_nPaints, paints + 1);
    wnd.DestroyWindow();
}

TEST(QtPainting, TextIsMeasuredInTheFontItIsDrawnWith)
{
    std::unique_ptr<CQtFrontEnd> frontEnd = AttachTestFrontEnd(false);
    CDC dc;
    CFont font;
    LOGFONT lf = Arial(-16);
    font.CreateFontIndirect(&lf);
    dc.SelectObject(&font);
    const char* const texts[] = {"Order line", "iiii", "WWWW", "\xE8\xAE\xA2\xE5\x8D\x95"};
    QFontMetrics metrics(AfxQtDeviceFont(lf));
    for (const char* text : texts) {
        CSize extent = dc.GetTextExtent(CString(text));
        EXPECT_EQ(extent.cx, metrics.horizontalAdvance(QString::fromUtf8(text))) << text;
        EXPECT_EQ(extent.cy, metrics.height()) << text;
    }
    TEXTMETRIC tm;
    ASSERT_TRUE(dc.GetTextMetrics(&tm));
    EXPECT_EQ(tm.tmAscent, metrics.ascent());
    EXPECT_EQ(tm.tmAveCharWidth, metrics.averageCharWidth());
    CRect calc(0, 0, 0, 0);
    dc.DrawText("WWWW\niiii", -1, calc, DT_CALCRECT);
    EXPECT_EQ(calc, CRect(0, 0, metrics.horizontalAdvance("WWWW"), 2 * metrics.height()));

    // Without the front end, the fixed table answers again.
    frontEnd.reset();
    EXPECT_NE(dc.GetTextExtent(CString("iiii")).cx, metrics.horizontalAdvance("iiii"));
}

namespace {

// The image of a display list replayed on white.
QImage Replayed(const CDC& dc)
{
    QImage image = Blank();
    QPainter painter(&image);
    AfxPaintDisplayList(painter, dc.GetDisplayList());
    return image;
}

// Along columns from..to, whether each column has a non-white pixel within two rows of y.
std::vector<bool> Inked(const QImage& image, int y, int from, int to)
{
    std::vector<bool> inked;
    for (int x = from; x < to; ++x) {
        bool any = false;
        for (int row = y - 2; row <= y + 2; ++row)
            any = any || image.pixel(x, row) != qRgb(255, 255, 255);
        inked.push_back(any);
    }
    return inked;
}

int LongestRun(const std::vector<bool>& inked)
{
    int longest = 0, run = 0;
    for (bool ink : inked) {
        run = ink ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

} // namespace

TEST(QtPainting, DottedAndDashDotDotPensOfOneAndTwoPixelsShowTheirPattern)
{
    TestApplication();
    struct Case
    {
        int style, width; // the pen's width in hundredths of an inch: 1 is one pixel, 2 two
        int minRun, maxRun; // the longest stretch of ink along the line, in pixels
        bool gaps;
    };
    const Case cases[] = {
        {PS_DOT, 1, 1, 2, true},         {PS_DOT, 2, 2, 3, true},
        {PS_DASHDOTDOT, 1, 3, 5, true},  {PS_DASHDOTDOT, 2, 7, 9, true},
        {PS_SOLID, 2, 300, 400, false},  {PS_DOT, 5, 300, 400, false}, // wider patterns are solid
    };
    for (const Case& c : cases) {
        CDC dc;
        dc.SetMapMode(MM_LOENGLISH);
        CPen pen(c.style, c.width, RGB(0, 0, 0));
        dc.SelectObject(&pen);
        // Device row 100 from column 24 to 384.
        dc.MoveTo(25, -104);
        dc.LineTo(400, -104);
        std::vector<bool> inked = Inked(Replayed(dc), 100, 40, 360);
        const int ink = (int)std::count(inked.begin(), inked.end(), true);
        EXPECT_GE(LongestRun(inked), c.minRun) << c.style << "/" << c.width;
        EXPECT_LE(LongestRun(inked), c.maxRun) << c.style << "/" << c.width;
        if (c.gaps) {
            EXPECT_GT(ink, (int)inked.size() / 5) << c.style << "/" << c.width;
            EXPECT_LT(ink, (int)inked.size() * 3 / 4) << c.style << "/" << c.width;
        }
    }
}

// The replay keeps the painter's pen and brush across calls where it can: text drawn after a
// thick dashed frame of its own colour looks as text after any other pen, and a black or white
// raster operation does not leave its colour on the calls after it.
TEST(QtPainting, EachCallKeepsItsColoursWhateverWasDrawnBefore)
{
    TestApplication();
    CFont font;
    LOGFONT lf = Arial(-24);
    font.CreateFontIndirect(&lf);
    auto framedThenText = [&](bool blackPenBetween) {
        CDC dc;
        CPen frame(PS_DASH, 3, RGB(200, 0, 0)), black(PS_SOLID, 1, RGB(0, 0, 0));
        dc.SelectObject(&frame);
        dc.SelectStockObject(NULL_BRUSH);
        dc.Rectangle(24, 24, 200, 96);
        if (blackPenBetween)
            dc.SelectObject(&black);
        dc.SelectObject(&font);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextColor(RGB(200, 0, 0));
        CRect box(24, 120, 384, 168);
        dc.DrawText(CString("Text in red"), box, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        dc.SelectStockObject(BLACK_PEN);
        return Replayed(dc);
    };
    const QImage sameColour = framedThenText(false);
    EXPECT_EQ(sameColour, framedThenText(true));
    const std::vector<bool> inked = Inked(sameColour, 144, 24, 384);
    EXPECT_GT((int)std::count(inked.begin(), inked.end(), true), 50) << "the text shows";

    CDC dc;
    CPen blue(PS_SOLID, 1, RGB(0, 0, 255));
    CBrush yellow(RGB(255, 255, 0));
    dc.SelectObject(&blue);
    dc.SelectObject(&yellow);
    dc.SetROP2(R2_BLACK);
    dc.Rectangle(24, 24, 120, 96);
    dc.SetROP2(R2_COPYPEN);
    dc.Rectangle(144, 24, 240, 96);
    dc.MoveTo(24, 200);
    dc.LineTo(240, 200);
    const QImage image = Replayed(dc);
    EXPECT_EQ(image.pixel(70, 60), qRgb(0, 0, 0)) << "black raster operation fills black";
    EXPECT_EQ(image.pixel(190, 60), qRgb(255, 255, 0)) << "the next rectangle takes its own brush";
    EXPECT_EQ(image.pixel(144, 60), qRgb(0, 0, 255)) << "and its own pen";
    EXPECT_EQ(image.pixel(100, 200), qRgb(0, 0, 255)) << "a line after them keeps its pen";
    dc.SelectStockObject(BLACK_PEN);
    dc.SelectStockObject(WHITE_BRUSH);
}

TEST(QtPainting, AFocusOutlineShowsDottedAndDrawnAgainIsGone)
{
    TestApplication();
    CDC dc;
    CBrush grey(RGB(128, 128, 128));
    dc.FillRect(CRect(0, 0, 200, 200), &grey);
    const QImage under = Replayed(dc);
    dc.DrawFocusRect(CRect(48, 48, 336, 240));
    const QImage once = Replayed(dc);
    // The top edge alternates: inverted pixels and untouched ones, over grey and over white.
    int inverted = 0, kept = 0;
    for (int x = 60; x < 320; ++x) {
        QRgb before = under.pixel(x, 48), after = once.pixel(x, 48);
        inverted += after == qRgb(255 - qRed(before), 255 - qGreen(before), 255 - qBlue(before));
        kept += after == before;
    }
    EXPECT_GT(inverted, 60);
    EXPECT_GT(kept, 60);
    EXPECT_EQ(inverted + kept, 260);
    // Nothing inside is filled.
    EXPECT_EQ(once.pixel(150, 150), under.pixel(150, 150));
    dc.DrawFocusRect(CRect(48, 48, 336, 240));
    EXPECT_EQ(Differences(Replayed(dc), under), 0);
    EXPECT_EQ(Replayed(dc), under);
}

namespace {

// A button made owner-drawn after it was made, as a picture button class does: a grey face with
// an icon at (4, 4).
class CIconFaceButton : public CButton
{
public:
    void DrawItem(LPDRAWITEMSTRUCT item) override
    {
        CDC* pDC = CDC::FromHandle(item->hDC);
        pDC->FillSolidRect(&item->rcItem, RGB(192, 192, 192));
        pDC->DrawIcon(4, 4, reinterpret_cast<HICON>((UINT_PTR)IDI_TREE_GREEN));
    }
};

// The icon's own pixels, as Qt reads its file.
QImage IconImage()
{
    HRSRC hInfo = FindResource(nullptr, MAKEINTRESOURCE(IDI_TREE_GREEN), RT_GROUP_ICON);
    const auto* data = static_cast<const uchar*>(LockResource(LoadResource(nullptr, hInfo)));
    return QImage::fromData(data, (int)SizeofResource(nullptr, hInfo)).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// A picture static and an owner-drawn button show the icon's pixels where they draw it.
TEST(QtPainting, APictureStaticAndAnOwnerDrawnButtonShowTheirIcon)
{
    auto frontEnd = AttachTestFrontEnd(false);
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, "TestPictures", "Pictures", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr));
    CStatic picture;
    CString name;
    name.Format("#%d", IDI_TREE_GREEN);
    ASSERT_TRUE(picture.Create(name, WS_CHILD | WS_VISIBLE | SS_ICON, CRect(10, 10, 42, 42), &parent, 10));
    CIconFaceButton button;
    ASSERT_TRUE(button.Create("Save", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(60, 10, 140, 40), &parent, 11));
    button.ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);

    const QImage icon = IconImage();
    ASSERT_FALSE(icon.isNull());
    frontEnd->Flush();
    QCoreApplication::processEvents();
    frontEnd->Flush();
    QWidget* pictureWidget = frontEnd->PeerWidget(picture.m_hWnd);
    QWidget* buttonWidget = frontEnd->PeerWidget(button.m_hWnd);
    ASSERT_NE(pictureWidget, nullptr);
    ASSERT_NE(buttonWidget, nullptr);
    const QImage shownPicture = pictureWidget->grab().toImage();
    const QImage shownButton = buttonWidget->grab().toImage();
    int opaque = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            if (qAlpha(icon.pixel(x, y)) != 255)
                continue;
            ++opaque;
            EXPECT_EQ(QColor(shownPicture.pixel(x, y)), QColor(icon.pixel(x, y))) << x << "," << y;
            EXPECT_EQ(QColor(shownButton.pixel(4 + x, 4 + y)), QColor(icon.pixel(x, y))) << x << "," << y;
        }
    EXPECT_GT(opaque, 0);
    EXPECT_EQ(QColor(shownButton.pixel(2, 2)), QColor(192, 192, 192));
    QImage whole = parent.m_hWnd ? frontEnd->PeerWidget(parent.m_hWnd)->grab().toImage() : QImage();
    Save(whole, "picture-button");
    parent.DestroyWindow();
}
