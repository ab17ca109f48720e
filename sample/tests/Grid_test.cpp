// The grid control on windows of known sizes (headless metrics): geometry, scrolling, counts,
// sizing, cells, the mouse and the selection, and what it paints.

#include "_CommonOpenSource.h"

#include "platform/sys/Module.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WindowStyles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <vector>

namespace {

// The window the grid lies in; it records the grid's notifications.
class CGridParent : public CWnd
{
public:
    struct Notice
    {
        int code, row, col;
        bool operator==(const Notice&) const = default;
    };

    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) override
    {
        auto* notify = reinterpret_cast<_BasicGridNotify*>(lParam);
        notices.push_back({(int)notify->hdr.code, notify->iRow, notify->iColumn});
        *pResult = 0;
        return TRUE;
    }
    std::vector<Notice> notices;
};

// A grid of the given counts in a window whose client area is width x height, with the given
// column widths and row heights (the rest keep the default cells' sizes).
struct GridOnScreen
{
    GridOnScreen(int rows, int cols, int fixedRows, int fixedCols, int width, int height,
                 std::vector<int> widths = {}, std::vector<int> heights = {})
        : grid(rows, cols, fixedRows, fixedCols)
    {
        parent.CreateEx(0, "HalvaneGridTestParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr);
        for (size_t i = 0; i < widths.size(); i++)
            grid.SetColumnWidth((int)i, widths[i]);
        for (size_t i = 0; i < heights.size(); i++)
            grid.SetRowHeight((int)i, heights[i]);
        grid.CreateEx(0, BASICGRIDCTRL_CLASSNAME, "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 10 + width, 10 + height), &parent, 100);
        grid.UpdateScrollBars();
    }
    ~GridOnScreen()
    {
        grid.DestroyWindow();
        parent.DestroyWindow();
    }

    CRect Client()
    {
        CRect rect;
        grid.GetClientRect(&rect);
        return rect;
    }
    // The cells whose selected bit is set.
    std::set<std::pair<int, int>> SelectedCells()
    {
        std::set<std::pair<int, int>> cells;
        for (int row = 0; row < grid.GetRowCount(); row++)
            for (int col = 0; col < grid.GetColumnCount(); col++)
                if (grid.IsCellSelected(row, col))
                    cells.insert({row, col});
        return cells;
    }
    std::set<std::pair<int, int>> MappedCells()
    {
        std::set<std::pair<int, int>> cells;
        for (const auto& [key, cell] : grid.GetSelectedCellMap())
            cells.insert({cell.row, cell.col});
        return cells;
    }
    void Click(CPoint point, UINT flags = 0)
    {
        UserMouse(grid.m_hWnd, WM_LBUTTONDOWN, point, flags | MK_LBUTTON);
        UserMouse(grid.m_hWnd, WM_LBUTTONUP, point, flags);
    }
    // The middle of a cell on screen.
    CPoint At(int row, int col)
    {
        CRect rect;
        EXPECT_TRUE(grid.GetCellRect(row, col, &rect)) << row << "," << col;
        return CPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }

    CGridParent parent;
    _BasicGridCtrl grid;
};

// A cell class of the program's own: it shows its text with a mark and counts the texts it is given.
class CMarkedCell : public _BasicGrid4
{
    DECLARE_DYNCREATE(CMarkedCell)

public:
    void SetText(LPCTSTR szText) override
    {
        m_nTextsSet++;
        _BasicGrid4::SetText(szText);
    }
    LPCTSTR GetText() const override
    {
        m_strShown = CString(_BasicGrid4::GetText()) + " (marked)";
        return m_strShown;
    }
    int m_nTextsSet = 0;
    mutable CString m_strShown;
};
IMPLEMENT_DYNCREATE(CMarkedCell, _BasicGrid4)

// A grid whose cells are marked cells.
class CMarkedGrid : public _BasicGridCtrl
{
public:
    CMarkedGrid() { m_pRtcDefault = RUNTIME_CLASS(CMarkedCell); }
};

} // namespace

TEST(Grid, CellRectanglesAndHitTestsFollowTheSizesWithFixedAndHiddenRows)
{
    // Row 3 is hidden; nothing needs a scroll bar (140 x 70 in a 200 x 100 client).
    GridOnScreen g(5, 4, 1, 1, 200, 100, {20, 30, 40, 50}, {10, 20, 20, 0, 20});
    ASSERT_EQ(g.Client(), CRect(0, 0, 200, 100));
    EXPECT_EQ(g.grid.GetScrollBarsShown(), 0);
    struct RectCase { int row, col; CRect rect; };
    const RectCase rects[] = {
        {0, 0, CRect(0, 0, 19, 9)},
        {1, 1, CRect(20, 10, 49, 29)},
        {2, 3, CRect(90, 30, 139, 49)},
        {4, 2, CRect(50, 50, 89, 69)},
        {3, 1, CRect(20, 50, 49, 49)}, // hidden: no height
    };
    for (const RectCase& c : rects) {
        CRect rect;
        ASSERT_TRUE(g.grid.GetCellRect(c.row, c.col, &rect)) << c.row << "," << c.col;
        EXPECT_EQ(rect, c.rect) << c.row << "," << c.col;
        CPoint topLeft;
        EXPECT_TRUE(g.grid.GetCellTopLeft(c.row, c.col, &topLeft));
        EXPECT_EQ(topLeft, c.rect.TopLeft());
    }
    CRect none;
    EXPECT_FALSE(g.grid.GetCellRect(5, 0, &none));
    EXPECT_FALSE(g.grid.GetCellRect(0, -1, &none));

    struct HitCase { int x, y; BOOL allowFixed; int row, col; };
    const HitCase hits[] = {
        {5, 5, TRUE, 0, 0},     {5, 5, FALSE, -1, -1},  {25, 15, TRUE, 1, 1},  {25, 15, FALSE, 1, 1},
        {5, 35, TRUE, 2, 0},    {5, 35, FALSE, -1, -1}, {150, 15, TRUE, -1, -1}, {60, 75, TRUE, -1, -1},
        {-1, 5, TRUE, -1, -1},  {60, 50, TRUE, 4, 2},   {60, 55, TRUE, 4, 2},  {139, 49, TRUE, 2, 3},
        {140, 49, TRUE, -1, -1},
    };
    for (const HitCase& c : hits) {
        _BasicGridCellId cell = g.grid.HitTestCell(c.x, c.y, c.allowFixed);
        EXPECT_EQ(cell.row, c.row) << c.x << "," << c.y << " fixed " << c.allowFixed;
        EXPECT_EQ(cell.col, c.col) << c.x << "," << c.y << " fixed " << c.allowFixed;
    }
    EXPECT_EQ(g.grid.GetPointInCell(2, 3, CPoint(100, 35)), CPoint(10, 5));
    EXPECT_EQ(g.grid.GetPointInCell(9, 9, CPoint(100, 35)), CPoint(0, 0));
}

TEST(Grid, ScrollLimitsPagesAndTheLineAtTheLimit)
{
    // 180 pixels of rows and 120 of columns scroll in a 100 x 60 client.
    GridOnScreen g(10, 5, 1, 1, 100, 60, {20, 30, 30, 30, 30}, std::vector<int>(10, 20));
    EXPECT_EQ(g.grid.GetScrollBarsShown(), 3);
    EXPECT_EQ(g.grid.GetVertScrollLimit(), 179);
    EXPECT_EQ(g.grid.GetHorzScrollLimit(), 119);
    CRect client = g.Client();
    EXPECT_LT(client.Width(), 100) << "the bars take room from the client area";

    struct Step { UINT bar, code; int from, to; };
    int page = client.Height() - 20;
    const Step steps[] = {
        {WM_VSCROLL, SB_LINEDOWN, 0, 20},
        {WM_VSCROLL, SB_PAGEDOWN, 20, 20 + page},
        {WM_VSCROLL, SB_LINEUP, 20 + page, page},
        {WM_VSCROLL, SB_TOP, page, 0},
        {WM_HSCROLL, SB_LINERIGHT, 0, 30},
        {WM_HSCROLL, SB_PAGELEFT, 30, 0},
    };
    for (const Step& s : steps) {
        int bar = s.bar == WM_VSCROLL ? SB_VERT : SB_HORZ;
        g.grid.SetScrollPosition(bar, s.from);
        g.grid.SendMessage(s.bar, s.code);
        EXPECT_EQ(g.grid.GetScrollPosition(bar), s.to) << s.bar << " code " << s.code;
    }
    g.grid.SetScrollPosition(SB_VERT, 40);
    _BasicGridCellId first = g.grid.GetFirstScrolledCell(TRUE);
    EXPECT_EQ(first.row, 3);
    EXPECT_EQ(first.col, 1);

    // At the end of the range a line to the right neither moves nor repaints.
    g.grid.SendMessage(WM_HSCROLL, SB_RIGHT);
    int end = g.grid.GetScrollPosition(SB_HORZ);
    EXPECT_GT(end, 0);
    g.grid.ValidateRect(nullptr);
    g.grid.SendMessage(WM_HSCROLL, SB_LINERIGHT);
    EXPECT_EQ(g.grid.GetScrollPosition(SB_HORZ), end);
    CRect update;
    EXPECT_FALSE(::GetUpdateRect(g.grid.m_hWnd, &update, FALSE));

    // With the bars off nothing scrolls.
    g.grid.SetScrollBarsOff(TRUE);
    g.grid.UpdateScrollBars();
    EXPECT_EQ(g.grid.GetScrollBarsShown(), 0);
    EXPECT_EQ(g.grid.GetVertScrollLimit(), 0);
    EXPECT_EQ(g.grid.GetHorzScrollLimit(), 0);
}

TEST(Grid, CountsFixedCountsFocusAndTheFormatsOfNewCells)
{
    _BasicGridCtrl grid(0, 0, 0, 0);
    grid.SetColumnAlignments("01");
    grid.SetRowCount(4);
    grid.SetColumnCount(4);
    grid.SetFixedRowCount(2);
    EXPECT_EQ(grid.GetRowHeight(3), grid.GetDefaultCell(FALSE, FALSE)->GetHeight()) << "a new row: the normal default";
    EXPECT_EQ(grid.GetColumnWidth(3), grid.GetDefaultCell(FALSE, TRUE)->GetWidth()) << "a new column: the fixed-column default";
    const DWORD base = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
    struct FormatCase { int row, col; DWORD format; };
    const FormatCase formats[] = {
        {0, 0, base | DT_CENTER}, {0, 3, base | DT_CENTER}, {2, 0, base | DT_LEFT},
        {2, 1, base | DT_CENTER}, {2, 2, base | DT_RIGHT},  {3, 3, base | DT_RIGHT},
    };
    for (const FormatCase& c : formats)
        EXPECT_EQ(grid.GetCell(c.row, c.col)->GetFormat(), c.format) << c.row << "," << c.col;
    EXPECT_EQ(grid.GetItemState(1, 2) & (GVIS_FIXED | GVIS_FIXEDROW), (UINT)(GVIS_FIXED | GVIS_FIXEDROW));

    grid.SetFocusCell(3, 1);
    EXPECT_EQ(grid.GetItemState(3, 1) & GVIS_FOCUSED, (UINT)GVIS_FOCUSED);
    grid.SetRowCount(3);
    EXPECT_FALSE(grid.GetFocusCell().IsValid()) << "the focus row went";
    grid.SetRowCount(1);
    EXPECT_EQ(grid.GetFixedRowCount(), 1) << "the fixed rows go with the rows";
    EXPECT_EQ(grid.GetCell(1, 0), nullptr);

    // Lowering the fixed rows gives the cells back their defaults.
    grid.SetRowCount(4);
    grid.SetFixedRowCount(3);
    grid.SetItemBackColor(2, 1, RGB(1, 2, 3));
    grid.SetFixedRowCount(1);
    EXPECT_EQ(grid.GetItemState(2, 1) & (GVIS_FIXED | GVIS_FIXEDROW), 0u);
    EXPECT_EQ(grid.GetCell(2, 1)->GetBackColor(), (COLORREF)CLR_DEFAULT);
    EXPECT_TRUE(grid.DeleteAllCells());
    EXPECT_EQ(grid.GetRowCount() + grid.GetColumnCount() + grid.GetFixedRowCount(), 0);
}

TEST(Grid, AutoSizeWidensNarrowColumnsOnlyAndPagesRows)
{
    {
        GridOnScreen g(3, 2, 1, 0, 400, 100);
        g.grid.SetItemText(1, 0, "ab");
        g.grid.SetItemText(1, 1, "a somewhat longer text");
        g.grid.AutoSize();
        EXPECT_GE(g.grid.GetTotalWidth(), 398);
        EXPECT_LE(g.grid.GetTotalWidth(), 400);
        EXPECT_LT(g.grid.GetColumnWidth(0), g.grid.GetColumnWidth(1));
    }
    {
        GridOnScreen g(3, 2, 1, 0, 60, 100);
        g.grid.SetItemText(1, 0, "a text far wider than the grid");
        g.grid.AutoSize();
        CClientDC dc(&g.grid);
        EXPECT_EQ(g.grid.GetColumnWidth(0), g.grid.GetCell(1, 0)->GetCellExtent(&dc).cx) << "as measured";
        EXPECT_EQ(g.grid.GetHorzScrollLimit(), (int)g.grid.GetTotalWidth() - 1);
    }
    {
        GridOnScreen g(6, 2, 1, 0, 300, 203);
        g.grid.SetRowsPerPage(4);
        g.grid.SetColumnsPerPage(1);
        EXPECT_TRUE(g.grid.GetPicturesOn()) << "page mode draws pictures";
        g.grid.AutoSize();
        for (int row = 0; row < 6; row++)
            EXPECT_EQ(g.grid.GetRowHeight(row), 50) << row;
    }
}

// Sizing gives each column the widest and each row the tallest extent its cells report: the grid's
// own cells (read from their fields, with a header row and column, empty texts, a font and a margin
// of their own, a format that breaks lines) and cells of a class of the program's (asked).
TEST(Grid, AutoSizeTakesTheExtentsTheCellsReport)
{
    CGridParent parent;
    parent.CreateEx(0, "HalvaneGridTestParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr);
    static const char* const texts[4][4] = {{"", "Name", "A wide header", "W"},
                                            {"1", "ab", "", "a somewhat longer text"},
                                            {"22", "Vaxigen 20", "x", ""},
                                            {"333", "", "two\nlines", "y"}};
    auto fillAndSize = [&](_BasicGridCtrl& grid) {
        grid.CreateEx(0, BASICGRIDCTRL_CLASSNAME, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 20, 100), &parent, 100);
        grid.SetRowCount(4);
        grid.SetColumnCount(4);
        grid.SetFixedRowCount(1);
        grid.SetFixedColumnCount(1);
        for (int row = 0; row < 4; row++)
            for (int col = 0; col < 4; col++)
                grid.SetItemText(row, col, texts[row][col]);
        _BasicGridItem item;
        item.row = 2;
        item.col = 1;
        item.mask = GVIF_FONT;
        item.lfFont = *grid.GetDefaultCell(FALSE, FALSE)->GetFont();
        item.lfFont.lfHeight = -20;
        grid.SetItem(&item);
        item.row = 1;
        item.col = 3;
        item.mask = GVIF_MARGIN;
        item.nMargin = 6;
        grid.SetItem(&item);
        item.row = 3;
        item.col = 2;
        item.mask = GVIF_FORMAT;
        item.nFormat = DT_WORDBREAK;
        grid.SetItem(&item);
        grid.AutoSize();
        CClientDC dc(&grid);
        for (int col = 0; col < 4; col++) {
            int widest = 0;
            for (int row = 0; row < 4; row++)
                widest = std::max(widest, (int)grid.GetCell(row, col)->GetCellExtent(&dc).cx);
            EXPECT_EQ(grid.GetColumnWidth(col), widest) << "column " << col;
        }
        for (int row = 0; row < 4; row++) {
            int tallest = 1;
            for (int col = 0; col < 4; col++)
                tallest = std::max(tallest, (int)grid.GetCell(row, col)->GetCellExtent(&dc).cy);
            EXPECT_EQ(grid.GetRowHeight(row), tallest) << "row " << row;
        }
    };
    _BasicGridCtrl plain;
    fillAndSize(plain);
    EXPECT_GT(plain.GetRowHeight(2), plain.GetRowHeight(1)) << "the larger font of a cell counts";
    EXPECT_GT(plain.GetRowHeight(3), plain.GetRowHeight(1)) << "so do the lines of a text that breaks";
    CMarkedGrid marked;
    fillAndSize(marked);
    auto* pCell = dynamic_cast<CMarkedCell*>(marked.GetCell(1, 1));
    ASSERT_NE(pCell, nullptr);
    EXPECT_EQ(pCell->m_nTextsSet, 1) << "the cell's own setter takes the text";
    EXPECT_TRUE(marked.GetModified(1, 1));
    EXPECT_GT(marked.GetColumnWidth(1), plain.GetColumnWidth(1)) << "the cell's own text is measured";
    marked.DestroyWindow();
    plain.DestroyWindow();
    parent.DestroyWindow();
}

TEST(GridCells, DefaultsMarginsAndPictureNames)
{
    _BasicGridCtrl grid(2, 2, 1, 0);
    _BasicGrid3* pCell = grid.GetCell(1, 1);
    _BasicGrid5* pDefault = grid.GetDefaultCell(FALSE, FALSE);
    EXPECT_EQ(pCell->GetTextColor(), (COLORREF)CLR_DEFAULT);
    EXPECT_TRUE(pDefault->IsReadOnly());
    pDefault->SetState(0);
    EXPECT_TRUE(pDefault->IsReadOnly()) << "a default cell is always read-only";
    pDefault->SetBackColor(RGB(10, 20, 30));
    pDefault->SetTextColor(RGB(40, 50, 60));
    pCell->SetText("x");
    pCell->SetMargin(0);
    EXPECT_EQ(pCell->GetMargin(), 2u);
    pCell->SetMargin((UINT)-1);
    EXPECT_EQ(pCell->GetMargin(), pDefault->GetMargin());

    CDC dc;
    ASSERT_TRUE(pCell->Draw(&dc, FALSE, 1, 1, CRect(0, 0, 30, 20), TRUE));
    const CDisplayList& list = dc.GetDisplayList();
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list[0].fillColor, RGB(10, 20, 30)) << "the default cell's background";
    EXPECT_EQ(list.StateOf(list[1]).textColor, RGB(40, 50, 60)) << "the default cell's text colour";
    EXPECT_FALSE(pCell->Draw(&dc, FALSE, 1, 1, CRect(0, 0, 0, 20), TRUE)) << "no width";

    struct NameCase { const char* text; const char* path; };
    const NameCase names[] = {
        {"Demo\\res\\a.bmp", "/apps/Demo/res/a.bmp"},
        {"res\\a.bmp", "/apps/Demo/res/a.bmp"},
        {"res/a.bmp", "/apps/Demo/res/a.bmp"},
        {"Demo\\Demo\\a.bmp", "/apps/Demo/a.bmp"},
        {"logo.ico", ""},
        {"..\\x.bmp", ""},
        {"res\\..\\..\\x.bmp", ""},
        {"\\etc\\passwd", ""},
        {"/etc/passwd", ""},
        {"C:\\x\\a.bmp", ""},
    };
    for (const NameCase& c : names)
        EXPECT_EQ(AfxGridPicturePath("/apps/Demo", c.text), c.path) << c.text;
}

// A new desktop scheme reaches the grid through its top-level parent: the colours that followed the
// old scheme take the new one, a colour the program chose stays, and the next change compares with
// the new scheme.
TEST(GridCells, DefaultColoursFollowTheSystemColourChange)
{
    const int indexes[] = {COLOR_WINDOWTEXT, COLOR_WINDOW, COLOR_3DFACE, COLOR_3DSHADOW};
    COLORREF classic[4];
    for (int i = 0; i < 4; i++)
        classic[i] = GetSysColor(indexes[i]);
    struct RestoreScheme
    {
        const int* indexes;
        const COLORREF* colours;
        ~RestoreScheme() { SetSysColors(4, indexes, colours); }
    } restore{indexes, classic};

    GridOnScreen g(3, 3, 1, 1, 200, 100);
    g.grid.GetDefaultCell(TRUE, FALSE)->SetTextColor(RGB(1, 2, 3)); // the program's own choice
    const COLORREF dark[] = {RGB(230, 230, 230), RGB(30, 30, 30), RGB(60, 60, 60), RGB(10, 10, 10)};
    ::ValidateRect(g.grid.m_hWnd, nullptr);
    ASSERT_TRUE(SetSysColors(4, indexes, dark));
    EXPECT_TRUE(::GetUpdateRect(g.grid.m_hWnd, nullptr, FALSE)) << "drawn again in the new colours";
    EXPECT_EQ(g.grid.GetDefaultCell(FALSE, FALSE)->GetTextColor(), RGB(230, 230, 230));
    EXPECT_EQ(g.grid.GetDefaultCell(FALSE, FALSE)->GetBackColor(), RGB(30, 30, 30));
    EXPECT_EQ(g.grid.GetDefaultCell(TRUE, TRUE)->GetTextColor(), RGB(230, 230, 230));
    EXPECT_EQ(g.grid.GetDefaultCell(TRUE, FALSE)->GetTextColor(), RGB(1, 2, 3));
    EXPECT_EQ(g.grid.GetDefaultCell(FALSE, TRUE)->GetBackColor(), classic[2]) << "only the window colour is followed";
    EXPECT_EQ(g.grid.GetOutsideColor(), RGB(10, 10, 10));

    const COLORREF light[] = {RGB(0, 0, 90), RGB(250, 250, 240), RGB(200, 200, 200), RGB(100, 100, 100)};
    ASSERT_TRUE(SetSysColors(4, indexes, light));
    EXPECT_EQ(g.grid.GetDefaultCell(FALSE, FALSE)->GetTextColor(), RGB(0, 0, 90));
    EXPECT_EQ(g.grid.GetDefaultCell(FALSE, FALSE)->GetBackColor(), RGB(250, 250, 240));
    EXPECT_EQ(g.grid.GetOutsideColor(), RGB(100, 100, 100));
    const int outside[] = {99};
    EXPECT_FALSE(SetSysColors(1, outside, light)) << "an index outside the table";
}

TEST(GridCells, APictureIsDrawnFromTheProgramFolderWithoutChangingTheCurrentFolder)
{
    namespace fs = std::filesystem;
    fs::path folder = fs::temp_directory_path() / "halvane_grid_pictures" / "Debug";
    fs::create_directories(folder.parent_path() / "res");
    {
        std::ofstream bmp(folder.parent_path() / "res" / "a.bmp", std::ios::binary);
        bmp << "BM" << std::string(60, '\0');
    }
    AfxSetModuleFileName((folder / "Halvane").string().c_str());
    fs::path before = fs::current_path();
    _BasicGridCtrl grid(2, 2, 1, 0);
    struct Case { const char* text; bool picture; };
    const Case cases[] = {{"res\\a.bmp", true}, {"res\\missing.bmp", false}, {"a.bmp", false}, {"..\\res\\a.bmp", false}};
    for (const Case& c : cases) {
        grid.SetItemText(1, 1, c.text);
        CDC dc;
        grid.GetCell(1, 1)->Draw(&dc, TRUE, 1, 1, CRect(0, 0, 40, 20), FALSE);
        bool drawn = false;
        for (const DrawCall& call : dc.GetDisplayList().Calls())
            drawn = drawn || (call.kind == DrawCall::Bitmap && call.bitmap && call.bitmap->encoded.size() == 62);
        EXPECT_EQ(drawn, c.picture) << c.text;
    }
    EXPECT_EQ(fs::current_path(), before);
    AfxSetModuleFileName(nullptr);
    fs::remove_all(folder.parent_path());
}

TEST(GridMouse, ClicksSelectMoveTheFocusAndNotifyTheOwner)
{
    using Notice = CGridParent::Notice;
    GridOnScreen g(6, 4, 1, 1, 300, 200, {20, 30, 30, 30}, std::vector<int>(6, 20));
    CPoint outside(250, 180);

    // A header click selects nothing, anchors there and moves the focus below it on button-up.
    g.Click(g.At(0, 2));
    EXPECT_TRUE(g.SelectedCells().empty());
    EXPECT_EQ(g.grid.GetSelectionAnchor(), _BasicGridCellId(0, 2));
    EXPECT_EQ(g.grid.GetFocusCell(), _BasicGridCellId(1, 2));
    EXPECT_EQ(g.parent.notices.back(), (Notice{(int)NM_CLICK, 0, 2}));

    g.Click(g.At(2, 2));
    EXPECT_EQ(g.SelectedCells(), (std::set<std::pair<int, int>>{{2, 2}}));
    EXPECT_EQ(g.grid.GetFocusCell(), _BasicGridCellId(2, 2));
    g.Click(g.At(4, 3), MK_SHIFT);
    EXPECT_EQ(g.SelectedCells().size(), 6u) << "from the anchor (2,2) to (4,3)";
    EXPECT_EQ(g.grid.GetSelectionAnchor(), _BasicGridCellId(2, 2));

    g.Click(outside);
    EXPECT_EQ(g.parent.notices.back(), (Notice{(int)NM_CLICK, -1, -1}));
    size_t count = g.parent.notices.size();
    UserMouse(g.grid.m_hWnd, WM_LBUTTONDBLCLK, outside, MK_LBUTTON);
    EXPECT_EQ(g.parent.notices.size(), count) << "a double click outside sends nothing";
    UserMouse(g.grid.m_hWnd, WM_LBUTTONDBLCLK, g.At(3, 2), MK_LBUTTON);
    EXPECT_EQ(g.parent.notices.back(), (Notice{(int)NM_DBLCLK, 3, 2}));
    UserMouse(g.grid.m_hWnd, WM_RBUTTONDOWN, g.At(5, 1), MK_RBUTTON);
    UserMouse(g.grid.m_hWnd, WM_RBUTTONUP, g.At(5, 1));
    EXPECT_EQ(g.parent.notices.back(), (Notice{(int)NM_RCLICK, 5, 1}));
    EXPECT_EQ(g.grid.GetFocusCell(), _BasicGridCellId(5, 1));

    // The first Shift-click without an anchor starts from the focus.
    GridOnScreen fresh(6, 4, 1, 1, 300, 200, {20, 30, 30, 30}, std::vector<int>(6, 20));
    fresh.grid.SetFocusCell(3, 1);
    fresh.Click(fresh.At(1, 2), MK_SHIFT);
    EXPECT_EQ(fresh.SelectedCells(), (std::set<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}, {3, 2}}));
}

TEST(GridMouse, TheSelectedCellMapAlwaysHoldsTheCellsWithTheSelectedBit)
{
    GridOnScreen g(12, 6, 1, 1, 200, 150, {20, 30, 30, 30, 30, 30}, std::vector<int>(12, 16));
    std::mt19937 random(20261215);
    for (int step = 0; step < 300; step++) {
        int row = (int)(random() % (unsigned)(g.grid.GetRowCount() + 1));
        int col = (int)(random() % 7);
        switch (random() % 6) {
        case 0:
        case 1:
            g.Click(CPoint((int)(random() % 220), (int)(random() % 170)));
            break;
        case 2:
            g.Click(CPoint((int)(random() % 220), (int)(random() % 170)), MK_SHIFT);
            break;
        case 3:
            g.grid.SelectCell(row, col);
            break;
        case 4:
            g.grid.SelectCellRange(row, col, row + 3, col + 2, random() % 2, random() % 2);
            break;
        case 5:
            if (random() % 4 == 0)
                g.grid.SetRowCount(6 + (int)(random() % 8));
            else
                g.grid.ClearSelection();
            break;
        }
        ASSERT_EQ(g.MappedCells(), g.SelectedCells()) << "step " << step;
    }
}

TEST(GridPaint, TheDisplayListOfASmallGridInEachLineMode)
{
    std::ostringstream dump;
    for (int mode = GVL_NONE; mode <= GVL_BOTH; mode++) {
        GridOnScreen g(3, 3, 1, 1, 130, 70, {30, 40, 40}, {20, 20, 20});
        g.grid.SetGridLines(mode);
        const char* texts[3][3] = {{"", "One", "Two"}, {"1", "a", "b"}, {"2", "c", "d"}};
        for (int row = 0; row < 3; row++)
            for (int col = 0; col < 3; col++)
                g.grid.SetItemText(row, col, texts[row][col]);
        // In the last two modes the focus on (1, 1) presses the headers of its row and column.
        if (mode >= GVL_VERT)
            g.grid.SelectCell(1, 1), g.grid.SetFocusCell(1, 1);
        CDC target;
        target.CreateCompatibleDC(nullptr);
        CBitmap surface;
        surface.CreateCompatibleBitmap(&target, 130, 70);
        target.SelectObject(&surface);
        g.grid.OnDraw(&target);
        dump << "== line mode " << mode << "\n" << target.GetDisplayList().Dump().GetString();
    }
    std::string golden = std::string(HALVANE_TESTDATA) + "/GridPaint.txt";
    if (std::getenv("HALVANE_UPDATE_GOLDEN")) {
        std::ofstream(golden) << dump.str();
    }
    std::ifstream in(golden);
    std::stringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(dump.str(), expected.str());
}
