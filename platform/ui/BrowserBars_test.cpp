// The bars of a browser window: toolbar buttons made by code with drop-down arrows, the rebar's
// bands, the extended combo box's Enter and picks, and the animation's playing state.

#include "platform/testdata/resource.h"
#include "platform/ui/AnimateCtrl.h"
#include "platform/ui/ComboBoxEx.h"
#include "platform/ui/ControlProcs.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/ReBar.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WinThread.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A frame that records the commands and drop-down notifications that reach it.
class BarFrame : public CFrameWnd
{
public:
    BarFrame() { CreateEx(0, "TestParent", "Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 400, nullptr, nullptr); }
    ~BarFrame() override
    {
        if (m_hWnd)
            DestroyWindow();
    }
    BOOL OnCommand(WPARAM wParam, LPARAM) override
    {
        commands.push_back({LOWORD(wParam), HIWORD(wParam)});
        return TRUE;
    }
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) override
    {
        const auto* info = reinterpret_cast<const NMTOOLBAR*>(lParam);
        if (info->hdr.code == TBN_DROPDOWN)
            dropDowns.push_back(info->iItem);
        *pResult = 0;
        return TRUE;
    }
    std::vector<std::pair<UINT, UINT>> commands;  // id, notification code
    std::vector<int> dropDowns;
};

} // namespace

TEST(BrowserBars, CodedToolbarButtonsSendCommandsAndDropDownsToTheFrame)
{
    BarFrame frame;
    CReBar rebar;
    ASSERT_TRUE(rebar.Create(&frame));
    CToolBar bar;
    ASSERT_TRUE(bar.CreateEx(&frame, TBSTYLE_FLAT));
    bar.SetButtonWidth(50, 150);
    bar.SetExtendedStyle(TBSTYLE_EX_DRAWDDARROWS);
    ASSERT_TRUE(bar.SetButtons(nullptr, 3));
    bar.SetButtonInfo(0, 101, TBSTYLE_BUTTON, 0);
    bar.SetButtonInfo(1, 102, TBSTYLE_DROPDOWN, 1);
    bar.SetButtonInfo(2, 103, TBSTYLE_BUTTON, 2);
    bar.SetButtonText(0, "Back");
    bar.SetButtonText(1, "Favorites");
    EXPECT_EQ(bar.GetButtonText(1), "Favorites");
    EXPECT_EQ(bar.GetButtonText(3), "");
    EXPECT_TRUE(rebar.AddBar(&bar));
    EXPECT_EQ(bar.GetParent(), &rebar);

    CRect r0, r1, r2;
    bar.GetItemRect(0, &r0);
    bar.GetItemRect(1, &r1);
    bar.GetItemRect(2, &r2);
    EXPECT_EQ(r0.Width(), 50);                                // the least width
    EXPECT_EQ(r1.Width(), 9 * 7 + 8 + CToolBar::s_cxDropArrow);  // its text, and the arrow
    EXPECT_EQ(r1.left, r0.right);
    EXPECT_EQ(r2.left, r1.right);
    bar.SetSizes(r0.Size(), CSize(30, 20));
    bar.GetItemRect(1, &r1);
    EXPECT_EQ(r1.Width(), r0.Width() + CToolBar::s_cxDropArrow);

    // The arrow part sends TBN_DROPDOWN; faces send their commands; both reach the frame.
    bar.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(r1.right - 2, r1.top + 4));
    EXPECT_EQ(frame.dropDowns, (std::vector<int>{102}));
    EXPECT_TRUE(frame.commands.empty());
    for (const CRect& face : {r1, r2}) {
        bar.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(face.left + 3, face.top + 4));
        bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(face.left + 3, face.top + 4));
    }
    EXPECT_EQ(frame.commands, (std::vector<std::pair<UINT, UINT>>{{102, 0}, {103, 0}}));
    EXPECT_EQ(frame.dropDowns.size(), 1u);
}

TEST(BrowserBars, RebarBandsFormRowsAndTheFrameGivesThemTheTop)
{
    BarFrame frame;
    CReBar rebar;
    ASSERT_TRUE(rebar.Create(&frame));
    CWnd first, second, third;
    ASSERT_TRUE(first.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 100, 30), &frame, 1));
    ASSERT_TRUE(second.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 20, 20), &frame, 2));
    ASSERT_TRUE(third.Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 200, 21), &frame, 3));
    rebar.AddBar(&first, nullptr, nullptr, RBBS_GRIPPERALWAYS);
    rebar.AddBar(&second, nullptr, nullptr, RBBS_FIXEDSIZE);
    rebar.AddBar(&third, "Address", nullptr, RBBS_BREAK);
    ASSERT_EQ(rebar.GetBandCount(), 3);
    EXPECT_EQ(rebar.GetBandText(2), "Address");
    EXPECT_TRUE(second.GetStyle() & WS_VISIBLE);  // a band shows its child
    REBARBANDINFO info;
    info.fMask = RBBIM_CHILDSIZE;
    info.cxMinChild = 0;
    info.cyMinChild = 31;
    ASSERT_TRUE(rebar.SetBandInfo(2, &info));
    frame.RecalcLayout();

    CRect b0, b1, b2;
    rebar.GetRect(0, &b0);
    rebar.GetRect(1, &b1);
    rebar.GetRect(2, &b2);
    EXPECT_EQ(b0.top, b1.top);       // one row
    EXPECT_GT(b2.top, b0.bottom - 1);  // the break starts the next
    EXPECT_EQ(b2.Height(), 31);
    CRect client;
    rebar.GetClientRect(&client);
    EXPECT_EQ(b1.right, client.right);  // the last of a row takes the rest
    EXPECT_EQ(b2.right, client.right);
    CRect fixed;
    second.GetWindowRect(&fixed);
    EXPECT_EQ(fixed.Width(), 20);  // a fixed band keeps its child's size
    // The frame puts the rebar at its top, as high as its bands.
    CRect bar;
    rebar.GetWindowRect(&bar);
    EXPECT_EQ(bar.Height(), rebar.GetBarHeight());
    CRect frameClient;
    frame.GetClientRect(&frameClient);
    EXPECT_EQ(bar.Width(), frameClient.Width());
}

TEST(BrowserBars, AddressBoxEnterAndPickReachTheFrame)
{
    BarFrame frame;
    CReBar rebar;
    ASSERT_TRUE(rebar.Create(&frame));
    CComboBoxEx box;
    ASSERT_TRUE(box.Create(CBS_DROPDOWN | WS_CHILD, CRect(0, 0, 200, 120), &frame, 59393));
    rebar.AddBar(&box, "Address", nullptr, RBBS_BREAK);
    COMBOBOXEXITEM item;
    item.mask = CBEIF_TEXT;
    item.pszText = "file:///a.html";
    EXPECT_EQ(box.InsertItem(&item), 0);
    item.iItem = 0;
    item.pszText = "file:///b.html";
    EXPECT_EQ(box.InsertItem(&item), 0);
    item.mask = 0;
    EXPECT_EQ(box.InsertItem(&item), CB_ERR);
    ASSERT_EQ(box.GetCount(), 2);

    box.SetWindowText("typed");
    box.SendMessage(WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(box.GetEditText(), "typed");
    box.SendMessage(WM_AFX_COMBOPICK, 1, 0);
    EXPECT_EQ(box.GetEditText(), "file:///a.html");
    // Enter as IDOK; the pick's CBN_SELENDOK passed on by the rebar.
    bool ok = false, selEndOk = false;
    for (const auto& [id, code] : frame.commands) {
        ok = ok || (id == IDOK && code == 0);
        selEndOk = selEndOk || (id == 59393 && code == (UINT)CBN_SELENDOK);
    }
    EXPECT_TRUE(ok);
    EXPECT_TRUE(selEndOk);
}

TEST(BrowserBars, AnimationPlaysStopsAndSeeks)
{
    BarFrame frame;
    CAnimateCtrl animation;
    ASSERT_TRUE(animation.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &frame, 9));
    EXPECT_FALSE(animation.Play(0, (UINT)-1, (UINT)-1));  // nothing open
    EXPECT_FALSE(animation.Open(IDB_NOT_A_PICTURE));
    ASSERT_TRUE(animation.Open(IDB_FRAME_STRIP));
    EXPECT_EQ(animation.GetFrameCount(), 4);
    CRect size;
    animation.GetWindowRect(&size);
    EXPECT_EQ(size.Width(), 12);  // one frame
    EXPECT_EQ(size.Height(), 12);

    ASSERT_TRUE(animation.Play(0, (UINT)-1, (UINT)-1));
    EXPECT_TRUE(animation.IsPlaying());
    std::vector<int> frames;
    for (int i = 0; i < 5; ++i) {
        AdvanceClock(CAnimateCtrl::s_nFrameMs);
        AfxPumpPendingMessages();
        frames.push_back(animation.GetFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 0, 1}));  // round and round
    animation.Stop();
    EXPECT_FALSE(animation.IsPlaying());
    AdvanceClock(5 * CAnimateCtrl::s_nFrameMs);
    AfxPumpPendingMessages();
    EXPECT_EQ(animation.GetFrame(), 1);  // held
    animation.Seek(3);
    EXPECT_EQ(animation.GetFrame(), 3);
    // Once through frames 1 to 2, then it stops on the last.
    ASSERT_TRUE(animation.Play(1, 2, 1));
    for (int i = 0; i < 3; ++i) {
        AdvanceClock(CAnimateCtrl::s_nFrameMs);
        AfxPumpPendingMessages();
    }
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_EQ(animation.GetFrame(), 2);
}
