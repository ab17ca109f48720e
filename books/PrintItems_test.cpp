#include "common/PrintItems.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/GdiObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The height of one line of text of the device context's current font.
int LineHeight(CDC& dc)
{
    CRect rect(0, 0, 1000, 0);
    return dc.DrawText("X", &rect, DT_CALCRECT | DT_WORDBREAK);
}

// The drawn texts and lines of the display list, with their rectangles.
std::vector<DrawCall> Calls(CDC& dc, DrawCall::Kind kind)
{
    std::vector<DrawCall> calls;
    for (const DrawCall& call : dc.GetDisplayList().Calls())
        if (call.kind == kind)
            calls.push_back(call);
    return calls;
}

} // namespace

// Heights: an empty text is the margins and what the platform measures for it; a field line takes
// the taller of its two columns.
TEST(PrintItems, ItemsMeasureTheirTextsWithTheMargins)
{
    CDC dc;
    const int line = LineHeight(dc);
    CRect empty(0, 0, 0, 0);
    const int emptyText = dc.DrawText("", &empty, DT_CALCRECT | DT_WORDBREAK);

    CPrintTextItem blank(0, "");
    RECT rect = {10, 100, 510, 0};
    EXPECT_EQ(blank.Measure(&dc, &rect), emptyText + 60);
    EXPECT_EQ(rect.bottom, 100 + emptyText + 60);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.right, 510);

    CPrintFieldItem field(1, "Name", "first\nsecond\nthird");
    rect = {0, 0, 500, 0};
    EXPECT_EQ(field.Measure(&dc, &rect), 3 * line + 60);
    CPrintTitleItem title(0, "Object Definition Form");
    EXPECT_EQ(title.Measure(&dc, &rect), line + 60);
    EXPECT_EQ(rect.bottom, line + 60);
}

// A field line 500 wide: the frame, the divider at the fifth, the label between 30 and 70 and the
// value between 130 and 470, both at the top. A title: the frame and its text inside the margin.
TEST(PrintItems, FieldAndTitleLinesDrawFrameDividerAndTexts)
{
    CDC dc;
    const int line = LineHeight(dc);
    CPrintFieldItem field(1, "Name", "first\nsecond\nthird");
    RECT rect = {0, 0, 500, 0};
    EXPECT_EQ(field.Draw(&dc, &rect), 3 * line + 60);
    const int bottom = 3 * line + 60;
    auto frames = Calls(dc, DrawCall::Rectangle);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(CRect(frames[0].rect), CRect(0, 0, 500, bottom));
    auto lines = Calls(dc, DrawCall::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(CRect(lines[0].rect), CRect(100, 0, 100, bottom));
    auto texts = Calls(dc, DrawCall::DrawText);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Name");
    EXPECT_EQ(CRect(texts[0].rect), CRect(30, 30, 70, bottom));
    EXPECT_EQ(texts[1].text, "first\nsecond\nthird");
    EXPECT_EQ(CRect(texts[1].rect), CRect(130, 30, 470, bottom));
    EXPECT_EQ(texts[0].options, (UINT)DT_WORDBREAK);

    dc.ClearDisplayList();
    CPrintTitleItem title(0, "Object Definition Form");
    rect = {0, 200, 500, 0};
    EXPECT_EQ(title.Draw(&dc, &rect), line + 60);
    frames = Calls(dc, DrawCall::Rectangle);
    texts = Calls(dc, DrawCall::DrawText);
    ASSERT_EQ(frames.size(), 1u);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(CRect(frames[0].rect), CRect(0, 200, 500, 260 + line));
    EXPECT_EQ(CRect(texts[0].rect), CRect(30, 230, 500, 260 + line));
}

// Texts are drawn left-aligned whatever the alignment; the item's font is selected for the
// drawing and the previous one selected back.
TEST(PrintItems, AlignmentChangesNothingDrawnAndTheFontIsRestored)
{
    CDC left, centred;
    CPrintTextItem a(1, "A line of text"), b(1, "A line of text");
    b.m_nAlignment = 2;
    RECT ra = {0, 0, 400, 0}, rb = {0, 0, 400, 0};
    a.Draw(&left, &ra);
    b.Draw(&centred, &rb);
    auto ta = Calls(left, DrawCall::DrawText), tb = Calls(centred, DrawCall::DrawText);
    ASSERT_EQ(ta.size(), 1u);
    ASSERT_EQ(tb.size(), 1u);
    EXPECT_EQ(CRect(ta[0].rect), CRect(tb[0].rect));
    EXPECT_EQ(CRect(ta[0].rect), CRect(30, 30, 400, ra.bottom));

    CFont font;
    font.CreatePointFont(240, "Arial");
    CDC dc;
    HGDIOBJ before = dc.GetCurrentFont();
    CPrintTextItem big(1, "X");
    big.m_pFont = &font;
    RECT rect = {0, 0, 400, 0};
    EXPECT_GT(big.Draw(&dc, &rect), LineHeight(dc) + 60);
    EXPECT_EQ(dc.GetCurrentFont(), before);
}
