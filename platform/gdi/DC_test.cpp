#include "platform/gdi/DC.h"

#include <gtest/gtest.h>

#include <cstring>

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
