// The scrolling dialog base: ranges from the design area, the size grip, and scroll requests held
// within their range while the contents move with them.

#include "dialogs/ScrollingDlg.h"

#include "dialogs/DialogTestSupport_test.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WindowStyles.h"
#include "resource.h"

#include <gtest/gtest.h>

using ScrollingDlgTest = DialogTest;

namespace {

CPoint ClientPlace(CWnd& dlg, CWnd* pChild)
{
    CRect r;
    pChild->GetWindowRect(&r);
    dlg.ScreenToClient(&r);
    return r.TopLeft();
}

} // namespace

TEST_F(ScrollingDlgTest, OpensResizableWithTheGripAtTheDesignAreasCorner)
{
    DialogScript dialogs;
    dialogs.Add<CScrollingDlg>([](CScrollingDlg& dlg) {
        // The template's 400 by 300 dialog units are a client area of 600 by 487 pixels; the design
        // area leaves out the 100 pixels at the bottom.
        EXPECT_EQ(dlg.m_rcDesign, CRect(0, 0, 600, 387));
        EXPECT_EQ(dlg.m_nHorzRange, 73);
        EXPECT_EQ(dlg.m_nVertRange, 94);
        EXPECT_EQ(dlg.m_nHorzPos, 0);
        DWORD style = dlg.GetStyle();
        EXPECT_EQ(style & WS_OVERLAPPEDWINDOW, (DWORD)WS_OVERLAPPEDWINDOW);
        EXPECT_EQ(style & DS_MODALFRAME, 0u);
        CWnd* pGrip = dlg.GetDlgItem(IDC_SIZE_GRIP);
        ASSERT_EQ(pGrip, &dlg.m_wndSizeGrip);
        CRect grip;
        pGrip->GetWindowRect(&grip);
        dlg.ScreenToClient(&grip);
        EXPECT_EQ(grip, CRect(584, 371, 600, 387));
        EXPECT_EQ(pGrip->GetStyle() | WS_VISIBLE, 0x5000001Cu);
        EXPECT_EQ(pGrip->SendMessage(WM_NCHITTEST), HTBOTTOMRIGHT);
        // A design area that needs scroll bars hides the grip.
        EXPECT_FALSE(pGrip->IsWindowVisible());
        UserKey(VK_ESCAPE);
    });
    CScrollingDlg dlg(IDD_HELP);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(ScrollingDlgTest, RangesComeFromTheDesignAreaOnly)
{
    struct Case
    {
        int width;
        int height;
        int horz;
        int vert;
        bool grip;
    };
    const Case cases[] = {
        {810, 410, 100, 100, false}, {17, 13, 0, 0, true},  {18, 14, 1, 1, false},
        {10, 500, 0, 122, false},    {4, 6, -0, -1, true},  {0, 0, -1, -2, true},
    };
    DialogScript dialogs;
    dialogs.Add<CScrollingDlg>([&](CScrollingDlg& dlg) {
        for (const Case& c : cases) {
            dlg.m_rcDesign = CRect(0, 0, c.width, c.height);
            dlg.m_nHorzPos = 50;
            dlg.m_nVertPos = 50;
            dlg.RecalcScrollRanges();
            EXPECT_EQ(dlg.m_nHorzRange, c.horz) << c.width;
            EXPECT_EQ(dlg.m_nVertRange, c.vert) << c.height;
            EXPECT_EQ(dlg.m_nHorzMax, std::max(c.horz, 0));
            EXPECT_EQ(dlg.m_nVertMax, std::max(c.vert, 0));
            // Positions beyond the new maxima are pulled back.
            EXPECT_EQ(dlg.m_nHorzPos, std::min(50, dlg.m_nHorzMax));
            EXPECT_EQ(dlg.m_nVertPos, std::min(50, dlg.m_nVertMax));
            EXPECT_EQ(dlg.GetScrollPos(SB_VERT), dlg.m_nVertPos);
            int low = -1, high = -1;
            dlg.GetScrollRange(SB_HORZ, &low, &high);
            EXPECT_EQ(high, dlg.m_nHorzMax);
            EXPECT_EQ(dlg.m_wndSizeGrip.IsWindowVisible() != FALSE, c.grip) << c.width << "x" << c.height;
        }
        // A new size of the window changes neither ranges nor positions.
        dlg.m_rcDesign = CRect(0, 0, 810, 410);
        dlg.m_nVertPos = 50;
        dlg.RecalcScrollRanges();
        dlg.SetWindowPos(nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
        EXPECT_EQ(dlg.m_nHorzRange, 100);
        EXPECT_EQ(dlg.m_nVertPos, 50);
        UserKey(VK_ESCAPE);
    });
    CScrollingDlg dlg(IDD_HELP);
    dlg.DoModal();
}

TEST_F(ScrollingDlgTest, ScrollRequestsStayWithinTheRangeAndMoveTheContents)
{
    struct Case
    {
        UINT message;
        UINT code;
        UINT track;
        int position; // after the request
    };
    // Ranges of 100 both ways; the vertical page is the range.
    const Case cases[] = {
        {WM_HSCROLL, SB_LINELEFT, 0, 0},    {WM_HSCROLL, SB_LINERIGHT, 0, 1},  {WM_HSCROLL, SB_PAGERIGHT, 0, 9},
        {WM_HSCROLL, SB_THUMBTRACK, 95, 95}, {WM_HSCROLL, SB_PAGERIGHT, 0, 100}, {WM_HSCROLL, SB_LINERIGHT, 0, 100},
        {WM_HSCROLL, SB_THUMBTRACK, 400, 100}, {WM_HSCROLL, SB_THUMBPOSITION, 3, 100}, {WM_HSCROLL, SB_PAGELEFT, 0, 92},
        {WM_HSCROLL, SB_LEFT, 0, 0},        {WM_HSCROLL, SB_RIGHT, 0, 100},
        {WM_VSCROLL, SB_LINEDOWN, 0, 1},    {WM_VSCROLL, SB_PAGEDOWN, 0, 100}, {WM_VSCROLL, SB_PAGEUP, 0, 0},
        {WM_VSCROLL, SB_BOTTOM, 0, 100},    {WM_VSCROLL, SB_LINEUP, 0, 99},    {WM_VSCROLL, SB_TOP, 0, 0},
        {WM_VSCROLL, SB_ENDSCROLL, 0, 0},
    };
    DialogScript dialogs;
    dialogs.Add<CScrollingDlg>([&](CScrollingDlg& dlg) {
        dlg.m_rcDesign = CRect(0, 0, 810, 410);
        dlg.RecalcScrollRanges();
        CWnd* pOk = dlg.GetDlgItem(IDOK);
        const CPoint home = ClientPlace(dlg, pOk);
        for (const Case& c : cases) {
            dlg.SendMessage(c.message, MAKEWPARAM(c.code, c.track));
            int position = c.message == WM_HSCROLL ? dlg.m_nHorzPos : dlg.m_nVertPos;
            EXPECT_EQ(position, c.position) << c.message << " " << c.code;
            EXPECT_EQ(dlg.GetScrollPos(c.message == WM_HSCROLL ? SB_HORZ : SB_VERT), c.position);
            EXPECT_EQ(ClientPlace(dlg, pOk), home - CSize(dlg.m_nHorzPos * 8, dlg.m_nVertPos * 4));
        }
        // Back to the origin, contents included.
        dlg.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 40));
        dlg.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 7));
        dlg.ResetScrollPosition();
        EXPECT_EQ(dlg.m_nHorzPos, 0);
        EXPECT_EQ(dlg.GetScrollPos(SB_VERT), 0);
        EXPECT_EQ(ClientPlace(dlg, pOk), home);
        UserKey(VK_ESCAPE);
    });
    CScrollingDlg dlg(IDD_HELP);
    dlg.DoModal();
}
