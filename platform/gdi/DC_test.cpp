#include "platform/gdi/DC.h"

#include "platform/gdi/SysColor.h"
#include "platform/gdi/TextMetrics.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

namespace {

LOGFONT Font(LPCTSTR face, LONG height)
{
    LOGFONT lf = {};
    lf.lfHeight = height;
    lf.lfWeight = FW_NORMAL;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

} // namespace

TEST(DC, EveryCallIsRecordedWithTheStateItRanUnder)
{
    CDC dc;
    CPen dotted(PS_DOT, 1, RGB(0, 0, 0));
    CBrush yellow(RGB(255, 255, 220));
    CBrush red(RGB(255, 0, 0));

    dc.Rectangle(0, 0, 10, -10);
    CPen* oldPen = dc.SelectObject(&dotted);
    CBrush* oldBrush = dc.SelectObject(&yellow);
    int oldRop = dc.SetROP2(R2_XORPEN);
    dc.MoveTo(5, -10);
    dc.LineTo(5, -20);
    dc.Ellipse(1, 2, 3, 4);
    EXPECT_EQ(dc.SetROP2(oldRop), R2_XORPEN);
    EXPECT_EQ(dc.SelectObject(oldPen)->m_hObject, dotted.m_hObject);
    EXPECT_EQ(dc.SelectObject(oldBrush)->m_hObject, yellow.m_hObject);
    dc.FillRect(CRect(0, 0, 4, -4), &red);
    dc.SetROP2(R2_NOT);
    dc.Rectangle(CRect(1, 1, 2, 2));
    dc.SetROP2(R2_NOTXORPEN);
    dc.InvertRect(CRect(0, 0, 4, -4));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 255));
    int widths[] = {10, 10, 10};
    dc.ExtTextOut(5, -5, ETO_CLIPPED | ETO_OPAQUE, CRect(5, -5, 40, -20), CString("A\"b"), widths);
    CRect box(0, 0, 100, -20);
    dc.DrawText("&Save", -1, box, DT_SINGLELINE);

    EXPECT_EQ(dc.GetDisplayList().Dump(),
              "Rectangle 0,0,10,-10 pen=solid/1/#000000 rop=copy brush=solid/#FFFFFF\n"
              "Line 5,-10 5,-20 pen=dot/1/#000000 rop=xor\n"
              "Ellipse 1,2,3,4 pen=dot/1/#000000 rop=xor brush=solid/#FFFFDC\n"
              "FillRect 0,0,4,-4 brush=solid/#FF0000\n"
              "Rectangle 1,1,2,2 pen=solid/1/#000000 rop=not brush=solid/#FFFFFF\n"
              "InvertRect 0,0,4,-4\n"
              "ExtTextOut 5,-5 options=0x6 clip=5,-5,40,-20 \"A\\\"b\" widths=10,10,10"
              " font=\"MS Sans Serif\"/-11 color=#0000FF bk=transparent/#FFFFFF\n"
              "DrawText 0,0,100,-20 format=0x20 \"Save\" font=\"MS Sans Serif\"/-11 color=#0000FF bk=transparent/#FFFFFF\n");
    // Calls that ran under one state share it.
    const CDisplayList& list = dc.GetDisplayList();
    EXPECT_EQ(list[1].state, list[2].state);
    EXPECT_NE(list[0].state, list[1].state);
    EXPECT_EQ(list.StateOf(list[4]).rop2, R2_NOT);

    dc.ClearDisplayList();
    EXPECT_EQ(dc.GetDisplayList().GetCount(), 0);
    dc.LineTo(0, 0);
    EXPECT_EQ(dc.GetDisplayList().StateOf(dc.GetDisplayList()[0]).rop2, R2_NOTXORPEN);
}

TEST(DC, TextIsMeasuredFromTheTableInBothMappingModes)
{
    struct Case
    {
        LPCTSTR face;
        LONG height;
        int mapMode;
        LPCTSTR text;
        CSize extent;
    };
    const Case cases[] = {
        {"Arial", -16, MM_TEXT, "Hi", CSize(16, 18)},
        {"Arial", -16, MM_LOENGLISH, "Hi", CSize(15, 18)},
        {"Arial", -16, MM_TEXT, "\xE4\xB8\xAD\xE6\x96\x87", CSize(28, 18)}, // two Chinese characters
        {"Times New Roman", -20, MM_TEXT, "Hi", CSize(20, 22)},
        {"Courier New", -10, MM_TEXT, "abc", CSize(18, 11)},
        {"SimSun", -12, MM_LOENGLISH, "\xE4\xB8\xAD" "a", CSize(19, 13)},
        {"No Such Face", -16, MM_TEXT, "Hi", CSize(16, 18)}, // measured as the sans-serif face
        {"Arial", -16, MM_TEXT, "", CSize(0, 18)},
    };
    for (const Case& c : cases) {
        CDC dc;
        LOGFONT lf = Font(c.face, c.height);
        CFont font;
        font.CreateFontIndirect(&lf);
        dc.SetMapMode(c.mapMode);
        dc.SelectObject(&font);
        EXPECT_EQ(dc.GetTextExtent(c.text), c.extent) << c.face << " " << c.text << " mode " << c.mapMode;
        SIZE size;
        ASSERT_TRUE(GetTextExtentPoint32(dc, c.text, (int)std::strlen(c.text), &size));
        EXPECT_EQ(CSize(size), c.extent);
    }

    // The metrics: height and average width, and a character beyond ASCII takes two averages.
    CDC dc;
    LOGFONT lf = Font("Arial", -16);
    CFont font;
    font.CreateFontIndirect(&lf);
    dc.SelectObject(&font);
    TEXTMETRIC tm;
    ASSERT_TRUE(dc.GetTextMetrics(&tm));
    EXPECT_EQ(tm.tmHeight, 18);
    EXPECT_EQ(tm.tmAveCharWidth, 7);
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    EXPECT_EQ(dc.GetTextExtent("\xC3\xA9").cx, 2 * tm.tmAveCharWidth);
}

TEST(DC, DrawTextCalculatesWithPrefixesAndLinesAndRecordsNothing)
{
    CDC dc;
    dc.SetMapMode(MM_LOENGLISH);
    auto calc = [&dc](LPCTSTR text, UINT format) {
        CRect r(10, -4, 10, -14);
        dc.DrawText(text, -1, r, DT_CALCRECT | format);
        return r;
    };
    CRect plain = calc("AB", DT_NOCLIP);
    EXPECT_EQ(plain.left, 10);
    EXPECT_EQ(plain.top, -4);
    EXPECT_GT(plain.right, 10);
    EXPECT_EQ(plain.top - plain.bottom, dc.GetTextExtent("AB").cy); // below the top: y grows upwards
    // "&" is a prefix: it takes no width, "&&" takes one "&", and with DT_NOPREFIX each counts.
    EXPECT_EQ(calc("A&B", DT_NOCLIP), plain);
    EXPECT_EQ(calc("A&&B", DT_NOCLIP).right, calc("A&B", DT_NOPREFIX).right);
    EXPECT_GT(calc("A&B", DT_NOPREFIX).right, plain.right);
    EXPECT_EQ(calc("AB&", DT_NOCLIP), plain);
    // Two lines are as high as two lines (converted once, so within a unit) and as wide as the
    // wider.
    CRect two = calc("AB\nA", 0);
    EXPECT_EQ(two.right, plain.right);
    EXPECT_NEAR(two.top - two.bottom, 2 * (plain.top - plain.bottom), 1);
    EXPECT_EQ(calc("AB\nA", DT_SINGLELINE).top - calc("AB\nA", DT_SINGLELINE).bottom, plain.top - plain.bottom);
    EXPECT_EQ(dc.GetDisplayList().GetCount(), 0);

    CDC text;
    CRect r(0, 0, 0, 0);
    text.DrawText("AB", -1, r, DT_CALCRECT);
    EXPECT_GT(r.bottom, 0); // y grows downwards in MM_TEXT
}

TEST(DC, PointsMapToPixelsAndBackByOneRoundingRule)
{
    CDC dc;
    dc.SetMapMode(MM_LOENGLISH);
    // Logical 13 is 12.48 pixels, rounded to 12; pixel 12 is 12.5 units, rounded away from zero.
    CPoint p(13, -13);
    dc.LPtoDP(&p);
    EXPECT_EQ(p, CPoint(12, 12));
    dc.DPtoLP(&p);
    EXPECT_EQ(p, CPoint(13, -13));
    CPoint half(-1, 1); // -0.96 pixels round to -1 both ways
    dc.LPtoDP(&half);
    EXPECT_EQ(half, CPoint(-1, -1));

    // Every pixel comes back to itself, also with origins.
    dc.SetViewportOrg(7, 9);
    dc.SetWindowOrg(-20, 30);
    for (int d = -300; d <= 300; d += 7) {
        CPoint q(d, -d);
        dc.DPtoLP(&q);
        dc.LPtoDP(&q);
        EXPECT_EQ(q, CPoint(d, -d));
    }
    CPoint origin(-20, 30);
    dc.LPtoDP(&origin);
    EXPECT_EQ(origin, CPoint(7, 9));
    CRect r(0, 0, 100, -100);
    dc.SetViewportOrg(0, 0);
    dc.SetWindowOrg(0, 0);
    dc.LPtoDP(r);
    EXPECT_EQ(r, CRect(0, 0, 96, 96));
    CSize s(96, 96);
    dc.DPtoLP(&s);
    EXPECT_EQ(s, CSize(100, 100));

    CDC text;
    CPoint t(13, -13);
    text.LPtoDP(&t);
    EXPECT_EQ(t, CPoint(13, -13));
}

TEST(DC, ShapesTextBlitsAndClippingAreRecordedInTheOneList)
{
    CDC dc;
    CBrush hatch(HS_DIAGCROSS, RGB(0, 128, 0));
    dc.SelectObject(&hatch);
    dc.TextOut(3, 4, CString("Order"));
    dc.RoundRect(0, 0, 40, 20, 8, 6);
    dc.Arc(0, 0, 40, 40, 40, 20, 20, 0);
    POINT line[] = {{0, 0}, {10, 5}, {20, 0}};
    dc.Polyline(line, 3);
    EXPECT_FALSE(dc.Polyline(line, 1));
    dc.FillRect(CRect(0, 0, 2, 2), &hatch);

    // Blits copy the bitmap selected into the source; without one there is nothing to copy.
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    EXPECT_FALSE(dc.BitBlt(0, 0, 2, 1, &memory, 0, 0, SRCCOPY));
    const unsigned char bits[] = {0x00, 0x00, 0xFF, 0, 0xFF, 0x00, 0x00, 0}; // red, blue
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(2, 1, 1, 32, bits));
    CBitmap* old = memory.SelectObject(&bitmap);
    EXPECT_TRUE(dc.BitBlt(5, 6, 2, 1, &memory, 0, 0, SRCCOPY));
    EXPECT_TRUE(dc.StretchBlt(0, 0, 20, 10, &memory, 1, 0, 1, 1, SRCINVERT));
    memory.SelectObject(old);
    // Pixels set after a blit do not change what it drew.
    const unsigned char black[8] = {};
    EXPECT_EQ(bitmap.SetBitmapBits(sizeof black, black), 8u);

    // The clip is kept in device pixels as it was set, narrowed by each call, and SaveDC/RestoreDC
    // bring back the state around it.
    int saved = dc.SaveDC();
    dc.SetMapMode(MM_LOMETRIC);
    EXPECT_EQ(dc.IntersectClipRect(0, 0, 254, -254), SIMPLEREGION);
    dc.SetMapMode(MM_TEXT);
    EXPECT_EQ(dc.IntersectClipRect(48, 48, 200, 200), SIMPLEREGION);
    CRect box;
    EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(box, CRect(48, 48, 96, 96));
    dc.Rectangle(0, 0, 10, 10);
    EXPECT_EQ(dc.IntersectClipRect(0, 0, 10, 10), NULLREGION);
    EXPECT_TRUE(dc.RestoreDC(saved));
    EXPECT_FALSE(dc.RestoreDC(saved));
    EXPECT_EQ(dc.GetClipBox(&box), NULLREGION);
    dc.Ellipse(0, 0, 4, 4);
    dc.IntersectClipRect(1, 1, 3, 3);
    dc.SelectClipRgn(nullptr);
    dc.Ellipse(0, 0, 4, 4);

    const CDisplayList& list = dc.GetDisplayList();
    EXPECT_EQ(list.Dump(),
              "ExtTextOut 3,4 options=0x0 clip=0,0,0,0 \"Order\" font=\"MS Sans Serif\"/-11 color=#000000 bk=opaque/#FFFFFF\n"
              "RoundRect 0,0,40,20 corner=8,6 pen=solid/1/#000000 rop=copy brush=hatch5/#008000\n"
              "Arc 0,0,40,40 40,20 20,0 pen=solid/1/#000000 rop=copy\n"
              "Polyline 0,0 10,5 20,0 pen=solid/1/#000000 rop=copy\n"
              "FillRect 0,0,2,2 brush=hatch5/#008000\n"
              "Bitmap 5,6,7,7 from=0,0,2,1 of=2x1 rop=0x00CC0020\n"
              "Bitmap 0,0,20,10 from=1,0,2,1 of=2x1 rop=0x00660046\n"
              "Rectangle 0,0,10,10 pen=solid/1/#000000 rop=copy clip=48,48,96,96 brush=hatch5/#008000\n"
              "Ellipse 0,0,4,4 pen=solid/1/#000000 rop=copy brush=hatch5/#008000\n"
              "Ellipse 0,0,4,4 pen=solid/1/#000000 rop=copy brush=hatch5/#008000\n");
    ASSERT_TRUE(list[5].bitmap);
    EXPECT_EQ(list[5].bitmap->pixels, (std::vector<uint32_t>{0xFF0000, 0x0000FF}));
    EXPECT_EQ(bitmap.GetPixels()->pixels, (std::vector<uint32_t>{0, 0}));
}

namespace {

// A measure that makes every character 7 pixels wide and every font 20 high.
class WideMeasure : public CTextMeasure
{
public:
    const FontMetrics& Metrics(const LOGFONT& lf) override
    {
        m_lastHeight = lf.lfHeight;
        m_metrics.height = 20;
        m_metrics.aveCharWidth = 7;
        return m_metrics;
    }
    int TextWidth(const LOGFONT&, LPCTSTR, int nCount) override { return 7 * nCount; }

    FontMetrics m_metrics;
    LONG m_lastHeight = 0;
};

} // namespace

TEST(DC, AnInstalledMeasureAnswersForTheTable)
{
    CDC dc;
    CSize table = dc.GetTextExtent(CString("abc"));
    WideMeasure measure;
    AfxSetTextMeasure(&measure);
    // Asked in device pixels, answered in logical units; the context notices the new measure.
    dc.SetMapMode(MM_LOMETRIC);
    CFont font;
    LOGFONT lf = Font("Arial", -254);
    font.CreateFontIndirect(&lf);
    dc.SelectObject(&font);
    EXPECT_EQ(dc.GetTextExtent(CString("abc")), CSize(56, 53));
    EXPECT_EQ(measure.m_lastHeight, -96);
    CRect calc(0, 0, 0, 0);
    dc.DrawText("ab\nabcd", -1, calc, DT_CALCRECT);
    EXPECT_EQ(calc, CRect(0, 0, 74, -106));
    AfxSetTextMeasure(nullptr);
    dc.SetMapMode(MM_TEXT);
    dc.SelectStockObject(DEFAULT_GUI_FONT);
    EXPECT_EQ(dc.GetTextExtent(CString("abc")), table);
}

TEST(DC, WordBreakWrapsAtBlanksWithinTheRectangle)
{
    CDC dc;
    auto width = [&dc](LPCTSTR text) { return (int)dc.GetTextExtent(text, (int)std::strlen(text)).cx; };
    int lineHeight = dc.GetTextExtent("W", 1).cy;
    struct Case
    {
        LPCTSTR text;
        LPCTSTR box;    // the rectangle is as wide as this text
        int lines;
        LPCTSTR widest; // the widest line
    };
    const Case cases[] = {
        {"WW WW WW", "WW WW", 2, "WW WW"},
        {"WW WW", "WW WW", 1, "WW WW"},
        {"WW WW  ", "WW WW", 1, "WW WW"}, // blanks at the break start no line
        {"WWWWWW WW", "WW", 2, "WWWWWW"}, // a word wider than the box stands alone
        {"WW\nWW WW", "WW", 3, "WW"},
        {"", "WW", 1, ""},
    };
    for (const Case& c : cases) {
        CRect r(0, 0, width(c.box), 0);
        dc.DrawText(c.text, -1, r, DT_CALCRECT | DT_WORDBREAK);
        EXPECT_EQ(r.Height(), c.lines * lineHeight) << c.text;
        EXPECT_EQ(r.Width(), width(c.widest)) << c.text;
        // Drawing returns the same height.
        CRect box(0, 0, width(c.box), 100);
        EXPECT_EQ(dc.DrawText(c.text, -1, box, DT_WORDBREAK), c.lines * lineHeight) << c.text;
    }
}

TEST(DC, AMemoryContextCopiesItsDrawingPlacedAndClippedWhereTheBlitPutsIt)
{
    CDC target;
    target.IntersectClipRect(0, 0, 200, 200);
    CDC memory;
    memory.CreateCompatibleDC(&target);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&target, 50, 40));
    CBitmap* pOld = memory.SelectObject(&bitmap);
    RECT box;
    EXPECT_EQ(memory.GetClipBox(&box), SIMPLEREGION) << "the bitmap bounds a memory context";
    EXPECT_EQ(CRect(box), CRect(0, 0, 50, 40));
    // The memory context draws in the target's coordinates of the area it stands for.
    memory.SetWindowOrg(100, 100);
    memory.FillSolidRect(100, 100, 50, 40, RGB(1, 2, 3));
    EXPECT_EQ(memory.GetBkColor(), RGB(1, 2, 3)) << "filling leaves the colour as the background";
    memory.FillSolidRect(140, 130, 30, 30, RGB(4, 5, 6)); // runs off the bitmap
    ASSERT_TRUE(target.BitBlt(100, 100, 50, 40, &memory, 100, 100, SRCCOPY));
    memory.SelectObject(pOld);

    const CDisplayList& list = target.GetDisplayList();
    ASSERT_EQ(list.GetCount(), 2) << "the drawing, not the bitmap's pixels";
    for (const DrawCall& call : list.Calls()) {
        EXPECT_EQ(call.kind, DrawCall::FillRect);
        const DrawState& state = list.StateOf(call);
        EXPECT_TRUE(state.clipped);
        EXPECT_EQ(CRect(state.clipRect), CRect(100, 100, 150, 140));
        POINT corner = AfxLogicalToDevice(state, POINT{call.rect.left, call.rect.top});
        EXPECT_EQ(corner.x, call.rect.left) << "logical 100 lands on device 100";
        EXPECT_EQ(corner.y, call.rect.top);
    }
    // An untouched memory context copies its bitmap as before.
    CDC plain;
    plain.CreateCompatibleDC(&target);
    plain.SelectObject(&bitmap);
    ASSERT_TRUE(target.BitBlt(0, 0, 50, 40, &plain, 0, 0, SRCCOPY));
    EXPECT_EQ(list[list.GetCount() - 1].kind, DrawCall::Bitmap);
}

TEST(DC, EdgesAreOnePixelStripsInTheThreeDColoursAndAdjustTheRectangle)
{
    struct Case { UINT edge; COLORREF topLeft, bottomRight; };
    const Case cases[] = {
        {BDR_SUNKENINNER, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT)},
        {BDR_RAISEDINNER, GetSysColor(COLOR_3DHIGHLIGHT), GetSysColor(COLOR_3DSHADOW)},
        {BDR_SUNKENOUTER, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHIGHLIGHT)},
    };
    for (const Case& c : cases) {
        CDC dc;
        dc.SetBkColor(RGB(9, 9, 9));
        CRect r(10, 10, 30, 20);
        ASSERT_TRUE(dc.DrawEdge(&r, c.edge, BF_RECT | BF_ADJUST));
        EXPECT_EQ(r, CRect(11, 11, 29, 19)) << c.edge;
        EXPECT_EQ(dc.GetBkColor(), RGB(9, 9, 9)) << "an edge keeps the background colour";
        const CDisplayList& list = dc.GetDisplayList();
        ASSERT_EQ(list.GetCount(), 4);
        EXPECT_EQ(CRect(list[0].rect), CRect(10, 10, 11, 20));
        EXPECT_EQ(list[0].fillColor, c.topLeft);
        EXPECT_EQ(CRect(list[3].rect), CRect(10, 19, 30, 20));
        EXPECT_EQ(list[3].fillColor, c.bottomRight);
    }
    CDC none;
    RECT r = {0, 0, 5, 5};
    EXPECT_EQ(none.GetClipBox(&r), NULLREGION) << "a context without a surface has no clip box";
}

TEST(DC, AFocusOutlineIsADottedInvertingFrameUnderItsOwnState)
{
    CDC dc;
    CPen thick(PS_SOLID, 4, RGB(255, 0, 0));
    CBrush yellow(RGB(255, 255, 0));
    dc.SetMapMode(MM_LOENGLISH);
    dc.SelectObject(&thick);
    dc.SelectObject(&yellow);
    dc.SetROP2(R2_XORPEN);
    const CRect outline(10, -10, 110, -60);
    dc.DrawFocusRect(outline);
    dc.DrawFocusRect(outline);
    // What was selected draws on as before.
    dc.Rectangle(0, 0, 5, -5);
    EXPECT_EQ(dc.GetDisplayList().Dump(),
              "Rectangle 10,-10,110,-60 pen=dot/0/#000000 rop=not brush=null\n"
              "Rectangle 10,-10,110,-60 pen=dot/0/#000000 rop=not brush=null\n"
              "Rectangle 0,0,5,-5 pen=solid/4/#FF0000 rop=xor brush=solid/#FFFF00\n");
    EXPECT_EQ(dc.GetROP2(), R2_XORPEN);
    EXPECT_EQ(dc.GetDisplayList().StateOf(dc.GetDisplayList()[0]).mapMode, MM_LOENGLISH);
}

TEST(DC, ColoursSetAgainAfterAnotherChangeRecordTheChangedState)
{
    // Text drawn in a few colours takes the state recorded for its colours again; any other change
    // in between must reach the calls after it, and more colour pairs than are kept must still
    // record their own colours.
    CPen pen(PS_DASH, 2, RGB(1, 2, 3));
    CBrush brush(RGB(4, 5, 6));
    CFont font;
    LOGFONT lf = Font("Courier New", -13);
    font.CreateFontIndirect(&lf);
    struct Change
    {
        const char* name;
        void (*apply)(CDC&, CPen&, CBrush&, CFont&);
    };
    const Change changes[] = {
        {"background mode", [](CDC& dc, CPen&, CBrush&, CFont&) { dc.SetBkMode(TRANSPARENT); }},
        {"raster operation", [](CDC& dc, CPen&, CBrush&, CFont&) { dc.SetROP2(R2_XORPEN); }},
        {"mapping mode", [](CDC& dc, CPen&, CBrush&, CFont&) { dc.SetMapMode(MM_LOENGLISH); }},
        {"viewport origin", [](CDC& dc, CPen&, CBrush&, CFont&) { dc.SetViewportOrg(3, 4); }},
        {"window origin", [](CDC& dc, CPen&, CBrush&, CFont&) { dc.SetWindowOrg(5, 6); }},
        {"pen", [](CDC& dc, CPen& p, CBrush&, CFont&) { dc.SelectObject(&p); }},
        {"brush", [](CDC& dc, CPen&, CBrush& b, CFont&) { dc.SelectObject(&b); }},
        {"font", [](CDC& dc, CPen&, CBrush&, CFont& f) { dc.SelectObject(&f); }},
        {"clipping", [](CDC& dc, CPen&, CBrush&, CFont&) { dc.IntersectClipRect(0, 0, 50, 50); }},
        {"restored state",
         [](CDC& dc, CPen&, CBrush&, CFont&) {
             int saved = dc.SaveDC();
             dc.SetBkMode(TRANSPARENT);
             dc.SetTextColor(RGB(9, 9, 9));
             dc.TextOut(0, 0, "x", 1);
             dc.RestoreDC(saved);
         }},
        {"display list cleared", [](CDC& dc, CPen&, CBrush&, CFont&) { dc.ClearDisplayList(); }},
    };
    for (const Change& change : changes) {
        CDC dc;
        dc.IntersectClipRect(0, 0, 100, 100);
        for (COLORREF colour : {RGB(0, 0, 128), RGB(0, 0, 0)}) {
            dc.SetTextColor(colour);
            dc.TextOut(0, 0, "a", 1);
        }
        change.apply(dc, pen, brush, font);
        for (COLORREF colour : {RGB(0, 0, 128), RGB(0, 0, 0)}) {
            dc.SetTextColor(colour);
            dc.TextOut(0, 0, "b", 1);
            const CDisplayList& list = dc.GetDisplayList();
            EXPECT_TRUE(list.StateOf(list[list.GetCount() - 1]) == dc.GetDrawState()) << change.name;
        }
    }
    // Twelve pairs of colours, twice over: every call keeps its own.
    CDC dc;
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 12; ++i) {
            dc.SetTextColor(RGB(i, 0, 0));
            dc.SetBkColor(RGB(0, i % 3, 0));
            dc.TextOut(0, 0, "c", 1);
        }
    const CDisplayList& list = dc.GetDisplayList();
    for (int i = 0; i < list.GetCount(); ++i) {
        EXPECT_EQ(list.StateOf(list[i]).textColor, RGB(i % 12, 0, 0)) << i;
        EXPECT_EQ(list.StateOf(list[i]).bkColor, RGB(0, (i % 12) % 3, 0)) << i;
    }
}

TEST(DC, RunsOfColouredTextKeepTheirOwnColoursAndAdvances)
{
    // A line drawn run by run, as the script editor does: each run sets its text and cell colour
    // (sometimes to what is already set) and writes its characters with one advance per character.
    CDC dc;
    int advances[8] = {8, 8, 8, 8, 8, 8, 8, 8};
    struct Run
    {
        COLORREF fore, back;
        LPCTSTR text;
    };
    const Run runs[] = {{RGB(0, 0, 128), RGB(255, 255, 255), "Let"},
                        {RGB(0, 0, 0), RGB(255, 255, 255), " x "},
                        {RGB(0, 0, 0), RGB(255, 255, 255), "= "},
                        {RGB(0, 0, 128), RGB(255, 255, 225), "Sum"},
                        {RGB(0, 0, 0), RGB(255, 255, 255), "(\xE4\xB8\xAD" "a)"}};
    int x = 10;
    for (const Run& run : runs) {
        dc.SetTextColor(run.fore);
        dc.SetBkColor(run.back);
        dc.SetBkMode(OPAQUE);
        dc.SetROP2(R2_COPYPEN);
        const CString text(run.text);
        dc.ExtTextOut(x, 0, ETO_OPAQUE, CRect(x, 0, x + 8 * text.GetLength(), 16), text, advances);
        x += 8 * CharCount(text);
    }
    EXPECT_EQ(dc.GetDisplayList().Dump(),
              "ExtTextOut 10,0 options=0x2 clip=10,0,34,16 \"Let\" widths=8,8,8"
              " font=\"MS Sans Serif\"/-11 color=#000080 bk=opaque/#FFFFFF\n"
              "ExtTextOut 34,0 options=0x2 clip=34,0,58,16 \" x \" widths=8,8,8"
              " font=\"MS Sans Serif\"/-11 color=#000000 bk=opaque/#FFFFFF\n"
              "ExtTextOut 58,0 options=0x2 clip=58,0,74,16 \"= \" widths=8,8"
              " font=\"MS Sans Serif\"/-11 color=#000000 bk=opaque/#FFFFFF\n"
              "ExtTextOut 74,0 options=0x2 clip=74,0,98,16 \"Sum\" widths=8,8,8"
              " font=\"MS Sans Serif\"/-11 color=#000080 bk=opaque/#FFFFE1\n"
              "ExtTextOut 98,0 options=0x2 clip=98,0,146,16 \"(\xE4\xB8\xAD" "a)\" widths=8,8,8,8"
              " font=\"MS Sans Serif\"/-11 color=#000000 bk=opaque/#FFFFFF\n");
    // Runs under equal colours share one state, whether the colours were set again or kept.
    const CDisplayList& list = dc.GetDisplayList();
    EXPECT_EQ(list[1].state, list[2].state);
    EXPECT_EQ(list[1].state, list[4].state);
    EXPECT_NE(list[0].state, list[1].state);
    EXPECT_NE(list[0].state, list[3].state);
    EXPECT_EQ(list[4].widths.size(), 4u) << "the Chinese character is one character of three bytes";
}

// A line drawn in one ExtTextOutRuns call records what setting each run's colours and writing it
// with ExtTextOut records: the same calls, texts (of every length the store copies differently),
// advances (given, or one for each character) and states, and the last run's colours stay set.
TEST(DC, RunsDrawnInOneCallRecordWhatTheSameRunsDrawnOneByOneRecord)
{
    const int wide[] = {16, 8, 16};
    const COLORREF blue = RGB(0, 0, 160), info = RGB(255, 255, 225), white = RGB(255, 255, 255), black = 0;
    const TEXTRUN runs[] = {
        {10, 26, "if", 2, blue, white, nullptr},
        {26, 34, " ", 1, black, info, nullptr},
        {34, 98, "theCnv.L", 8, blue, info, nullptr},
        {98, 218, "ToString( dRate ", 16, black, info, nullptr},
        {218, 362, "theCnv.DoubleToString", 21, blue, info, nullptr},
        {362, 402, "\xE4\xB8\xAD" "a\xE6\x96\x87", 7, black, info, wide},
        {402, 426, "\xE4\xB8\xAD" "b", 4, black, white, nullptr},
        {426, 426, "", 0, black, white, nullptr},
    };
    CDC one, each;
    for (CDC* dc : {&one, &each}) {
        dc->SetTextColor(RGB(1, 2, 3));
        dc->TextOut(0, 0, "before", 6);
    }
    one.ExtTextOutRuns(20, 16, ETO_OPAQUE, runs, (int)std::size(runs), 8);
    for (const TEXTRUN& run : runs) {
        std::vector<int> advances(run.nCount, 8);
        each.SetTextColor(run.crText);
        each.SetBkColor(run.crBack);
        each.ExtTextOut(run.x, 20, ETO_OPAQUE, CRect(run.x, 20, run.right, 36), run.lpszText, run.nCount,
                        run.lpDx ? const_cast<int*>(run.lpDx) : advances.data());
    }
    EXPECT_EQ(one.GetDisplayList().Dump(), each.GetDisplayList().Dump());
    ASSERT_EQ(one.GetDisplayList().GetCount(), each.GetDisplayList().GetCount());
    for (int i = 0; i < one.GetDisplayList().GetCount(); ++i)
        EXPECT_EQ(one.GetDisplayList()[i].state, each.GetDisplayList()[i].state) << i;
    EXPECT_EQ(one.GetDisplayList()[7].widths.ToVector(), std::vector<int>({8, 8})) << "two characters of four bytes";
    EXPECT_EQ(one.GetTextColor(), black);
    EXPECT_EQ(one.GetBkColor(), white);
    one.TextOut(0, 0, "after", 5);
    EXPECT_TRUE(one.GetDisplayList().StateOf(one.GetDisplayList()[9]) == one.GetDrawState());
}

// A line of single-byte cells drawn in one ExtTextOutCells call records what the same runs cut
// by hand record through ExtTextOutRuns: from the first byte asked for (runs before it passed
// over), up to the first cell starting at or past the right edge, and without a cell width
// every run whole.
TEST(DC, CellsDrawnInOneCallRecordWhatTheRunsCutByHandRecord)
{
    const char line[] = "if ( nCount > 5 ) theCnv.Go ;";
    const COLORREF blue = RGB(0, 0, 160), info = RGB(255, 255, 225), white = RGB(255, 255, 255), black = 0;
    const CELLRUN runs[] = {{2, blue, white}, {18, black, info}, {27, blue, white}, {29, black, info}};
    struct Case
    {
        const char* what;
        int first, x, advance, right;
        std::vector<TEXTRUN> expected; // x, right, text, count, colours
    };
    const Case cases[] = {
        {"whole line", 0, 10, 8, 1000,
         {{10, 26, line, 2, blue, white, nullptr}, {26, 154, line + 2, 16, black, info, nullptr},
          {154, 226, line + 18, 9, blue, white, nullptr}, {226, 242, line + 27, 2, black, info, nullptr}}},
        {"from byte 5, cut two cells into the third run", 5, 10, 8, 123,
         {{10, 114, line + 5, 13, black, info, nullptr}, {114, 130, line + 18, 2, blue, white, nullptr}}},
        {"the edge at the end of a run", 0, 10, 8, 154,
         {{10, 26, line, 2, blue, white, nullptr}, {26, 154, line + 2, 16, black, info, nullptr}}},
        {"the edge one pixel into a run", 0, 10, 8, 155,
         {{10, 26, line, 2, blue, white, nullptr}, {26, 154, line + 2, 16, black, info, nullptr},
          {154, 162, line + 18, 1, blue, white, nullptr}}},
        {"from the middle of the last run", 28, 0, 8, 1000, {{0, 8, line + 28, 1, black, info, nullptr}}},
        {"past the end", 29, 0, 8, 1000, {}},
        {"the start at the edge", 0, 50, 8, 50, {}},
        {"no cell width", 0, 10, 0, 12,
         {{10, 10, line, 2, blue, white, nullptr}, {10, 10, line + 2, 16, black, info, nullptr},
          {10, 10, line + 18, 9, blue, white, nullptr}, {10, 10, line + 27, 2, black, info, nullptr}}},
    };
    for (const Case& c : cases) {
        CDC cells, byRuns;
        for (CDC* dc : {&cells, &byRuns}) {
            dc->SetTextColor(RGB(1, 2, 3));
            dc->TextOut(0, 0, "before", 6);
        }
        std::vector<TEXTRUN> expected = c.expected;
        for (TEXTRUN& run : expected)
            run.bAscii = TRUE;
        EXPECT_TRUE(cells.ExtTextOutCells(c.x, 20, 16, ETO_OPAQUE, line, c.first, runs, (int)std::size(runs), c.advance, c.right));
        byRuns.ExtTextOutRuns(20, 16, ETO_OPAQUE, expected.data(), (int)expected.size(), c.advance);
        EXPECT_EQ(cells.GetDisplayList().Dump(), byRuns.GetDisplayList().Dump()) << c.what;
        ASSERT_EQ(cells.GetDisplayList().GetCount(), byRuns.GetDisplayList().GetCount()) << c.what;
        for (int i = 0; i < cells.GetDisplayList().GetCount(); ++i)
            EXPECT_EQ(cells.GetDisplayList()[i].state, byRuns.GetDisplayList()[i].state) << c.what << " " << i;
        EXPECT_EQ(cells.GetTextColor(), byRuns.GetTextColor()) << c.what;
        EXPECT_EQ(cells.GetBkColor(), byRuns.GetBkColor()) << c.what;
        cells.TextOut(0, 0, "after", 5);
        const CDisplayList& list = cells.GetDisplayList();
        EXPECT_TRUE(list.StateOf(list[list.GetCount() - 1]) == cells.GetDrawState()) << c.what;
    }
}

// The texts of a list live in its text store: a copy, a moved list, a list cleared and drawn
// into again and a call added to another list keep every text, long ones (beyond a block of the
// store) included, and the points and mixed advances of their calls.
TEST(DC, TextsPointsAndAdvancesSurviveCopiesMovesAndClearing)
{
    const CString longText(_T('x'), 40000);
    auto draw = [&](CDC& dc) {
        dc.TextOut(0, 0, "first", 5);
        dc.TextOut(0, 10, longText, longText.GetLength());
        int advances[3] = {5, 9, 5};
        dc.ExtTextOut(0, 20, 0, nullptr, "abc", 3, advances);
        POINT corners[3] = {{0, 0}, {10, 0}, {5, 8}};
        dc.Polygon(corners, 3);
        RECT box = {0, 30, 100, 50};
        dc.DrawText("last", -1, &box, 0);
    };
    auto check = [&](const CDisplayList& list) {
        ASSERT_EQ(list.GetCount(), 5);
        EXPECT_EQ(list[0].text, "first");
        EXPECT_EQ(list[1].text, longText);
        EXPECT_EQ(list[2].text, "abc");
        EXPECT_EQ(list[2].widths.ToVector(), (std::vector<int>{5, 9, 5}));
        ASSERT_EQ(list[3].points.size(), 3u);
        EXPECT_EQ(list[3].points[2].y, 8);
        EXPECT_EQ(list[4].text, "last");
        EXPECT_EQ(std::strlen(list[4].text.GetString()), 4u) << "a text is NUL-terminated";
    };

    CDisplayList copy, moved;
    CString dump;
    {
        CDC dc;
        draw(dc);
        dump = dc.GetDisplayList().Dump();
        copy = dc.GetDisplayList();
        CDisplayList source = dc.GetDisplayList();
        moved = std::move(source);
        EXPECT_EQ(source.GetCount(), 0);
        source.Add(moved[0], moved.StateOf(moved[0]));
        EXPECT_EQ(source[0].text, "first");
    }
    check(copy);
    check(moved);
    EXPECT_EQ(copy.Dump(), dump);

    CDC dc;
    draw(dc);
    dc.ClearDisplayList();
    draw(dc);
    check(dc.GetDisplayList());
    CDisplayList other;
    for (const DrawCall& call : dc.GetDisplayList().Calls())
        other.Add(call, dc.GetDisplayList().StateOf(call));
    dc.ClearDisplayList();
    dc.TextOut(0, 0, "overwrite", 9);
    check(other);
}

// A blit's bitmap is held by the list that recorded it: a copied list, a call added to another
// list and a call copied by value and taken into a list (TakeHeld) keep it after the drawing's
// list is gone.
TEST(DC, BitmapsSurviveTheListThatRecordedThem)
{
    CDisplayList copy, added, taken;
    {
        CDC dc;
        auto picture = std::make_shared<BitmapPixels>();
        picture->width = 2;
        picture->height = 1;
        picture->pixels = {0x112233, 0x445566};
        picture->encoded = {1, 2, 3};
        RECT box = {0, 0, 20, 10};
        ASSERT_TRUE(dc.DrawPicture(&box, picture));
        const CDisplayList& list = dc.GetDisplayList();
        copy = list;
        added.Add(list[0], list.StateOf(list[0]));
        DrawCall& call = taken.Append(list[0].kind, taken.AddState(list.StateOf(list[0])));
        call = list[0];
        call.state = 0;
        taken.TakeHeld(call);
    }
    for (const CDisplayList* list : {&copy, &added, &taken}) {
        ASSERT_EQ(list->GetCount(), 1);
        ASSERT_TRUE((*list)[0].bitmap);
        EXPECT_EQ((*list)[0].bitmap->pixels, (std::vector<uint32_t>{0x112233, 0x445566}));
        EXPECT_EQ(list->Dump(), "Bitmap 0,0,20,10 from=0,0,0,0 of=2x1 rop=0x00CC0020\n");
    }
}
