// The scroll bars of a view on the offscreen screen, as a person reads them: the thumb is the
// darker block on the lighter track, and it lies where the view stands. A form view taller than
// its window, at its top and at its end.

#include "platform/qt/QtTestSupport_test.h"

#include "platform/ui/FormView.h"
#include "platform/ui/WindowApi.h"
#include "resource.h"

#include <QImage>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Where a person sees the thumb of a vertical bar: the rows of its track (between its arrow
// buttons, each as long as the bar is wide) drawn in the darker of the two shades that fill the
// track, the thumb's face and the track itself (the thumb's edges and the arrows are neither).
// Rows count from the track's top; first is -1 when the track shows one shade only.
struct ThumbRows
{
    int first = -1;
    int last = -1;
    int track = 0;
};

ThumbRows DarkerRowsOfTrack(const QImage& bar)
{
    ThumbRows rows;
    const int arrow = bar.width();
    rows.track = bar.height() - 2 * arrow;
    // The mean grey of each row across the bar's middle half (the edges are the frames').
    std::vector<int> shade;
    std::map<int, int> rowsOfShade;
    for (int y = arrow; y < arrow + rows.track; ++y) {
        int sum = 0, count = 0;
        for (int x = bar.width() / 4; x < bar.width() - bar.width() / 4; ++x, ++count)
            sum += qGray(bar.pixel(x, y));
        shade.push_back(sum / std::max(1, count));
        ++rowsOfShade[shade.back()];
    }
    std::vector<std::pair<int, int>> common; // (rows, shade), the most common first
    for (const auto& [value, count] : rowsOfShade)
        common.push_back({count, value});
    std::sort(common.rbegin(), common.rend());
    if (common.size() < 2)
        return rows;
    const int face = std::min(common[0].second, common[1].second);
    for (int y = 0; y < (int)shade.size(); ++y) {
        if (shade[y] != face)
            continue;
        if (rows.first < 0)
            rows.first = y;
        rows.last = y;
    }
    return rows;
}

} // namespace

TEST(QtScrollBarsTest, ATallFormViewShowsItsThumbWhereTheViewStands)
{
    auto frontEnd = AttachTestFrontEnd(false);
    CWnd holder;
    ASSERT_TRUE(holder.CreateEx(0, "TestScrollHolder", "Tall form", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 420, 260,
                                nullptr, nullptr));
    CRect client;
    holder.GetClientRect(&client);
    // The view deletes itself when its window goes with the holder's.
    auto* view = new CFormView(IDD_FIELD_NAME_LIST);
    ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, client, &holder, AFX_IDW_PANE_FIRST));
    ASSERT_GT(view->GetScrollLimit(SB_VERT), 0) << "the form is taller than its window";

    QWidget* peer = frontEnd->PeerWidget(view->m_hWnd);
    ASSERT_NE(peer, nullptr);
    struct Case
    {
        const char* where;
        UINT nCode;
        bool atEnd;
    };
    const Case cases[] = {{"top", SB_TOP, false}, {"end", SB_BOTTOM, true}, {"top again", SB_TOP, false}};
    for (const Case& c : cases) {
        view->SendMessage(WM_VSCROLL, c.nCode);
        frontEnd->Flush();
        QScrollBar* bar = nullptr;
        for (QScrollBar* b : peer->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly))
            if (!b->isHidden() && b->orientation() == Qt::Vertical)
                bar = b;
        ASSERT_NE(bar, nullptr) << c.where;
        EXPECT_EQ(bar->value(), view->GetScrollPos(SB_VERT)) << c.where;
        const ThumbRows thumb = DarkerRowsOfTrack(bar->grab().toImage());
        ASSERT_GE(thumb.first, 0) << c.where << ": no thumb stands out from the track";
        // The thumb's length is the window's share of the form; a raised edge may take a few rows.
        SCROLLINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = SIF_RANGE | SIF_PAGE;
        ASSERT_TRUE(::GetScrollInfo(view->m_hWnd, SB_VERT, &info));
        const int page = (int)(thumb.track * (double)info.nPage / (info.nMax - info.nMin + 1));
        EXPECT_NEAR(thumb.last - thumb.first + 1, page, 5) << c.where;
        if (c.atEnd)
            EXPECT_GE(thumb.last, thumb.track - 4) << c.where << ": the thumb of a view at its end lies at the end";
        else
            EXPECT_LE(thumb.first, 3) << c.where << ": the thumb of a view at its top lies at the top";
    }
    holder.DestroyWindow();
}
