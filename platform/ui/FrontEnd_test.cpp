// The front-end interface: an attached front end hears of every change a person could see, as it
// happens and in order, whoever makes it (program or user); the dialog layout asks it for the
// base units of the dialog font.

#include "platform/ui/Caret.h"
#include "platform/ui/FrontEnd.h"

#include "platform/testdata/WindowTestIds.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Edit.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/Resources.h"
#include "platform/ui/TestParentWnd_test.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WindowTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

class RecordingFrontEnd : public CFrontEnd
{
public:
    RecordingFrontEnd() { AfxAttachFrontEnd(this); }
    ~RecordingFrontEnd() override { AfxAttachFrontEnd(nullptr); }

    void WindowChanged(HWND hWnd, WindowChange change) override
    {
        // A front end sees the record as it is when told: made before its first message.
        if (change == WindowChange::Created) {
            EXPECT_NE(AfxFindWindow(hWnd), nullptr);
        }
        m_changes.emplace_back(hWnd, change);
    }
    CSize DialogBaseUnits(const LOGFONT&) override { return CSize(8, 16); }
    void WindowPainted(HWND hWnd, const CDisplayList& list, LPCRECT lpUpdate) override
    {
        m_painted.push_back(Painting{hWnd, list.Dump(), lpUpdate != nullptr, lpUpdate ? CRect(lpUpdate) : CRect()});
    }

    bool Heard(HWND hWnd, WindowChange change) const
    {
        return std::find(m_changes.begin(), m_changes.end(), std::make_pair(hWnd, change)) != m_changes.end();
    }

    std::vector<std::pair<HWND, WindowChange>> m_changes;
    struct Painting
    {
        HWND hWnd;
        CString dump;
        bool paintDC;
        CRect update;
    };
    std::vector<Painting> m_painted;
};

TEST(FrontEnd, HearsEveryVisibleChangeOfAWindowRecord)
{
    RecordingFrontEnd frontEnd;
    TestParentWnd parent;
    CListBox list;
    list.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | LBS_NOTIFY, CRect(0, 0, 100, 100), &parent, 10);
    CEdit edit;
    edit.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 110, 100, 130), &parent, 11);
    CButton check;
    check.Create("Check", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(0, 140, 100, 160), &parent, 12);
    HWND hList = list.m_hWnd, hEdit = edit.m_hWnd, hCheck = check.m_hWnd;
    EXPECT_TRUE(frontEnd.Heard(hList, WindowChange::Created));

    struct Case
    {
        const char* what;
        std::function<void()> act;
        HWND hWnd;
        WindowChange change;
    };
    const Case cases[] = {
        {"a line added", [&] { list.AddString("Order"); }, hList, WindowChange::Items},
        {"a line picked by the program", [&] { list.SetCurSel(0); }, hList, WindowChange::Selection},
        {"a line picked by the user", [&] { UserSelect(hList, 0); }, hList, WindowChange::State},
        {"text set", [&] { edit.SetWindowText("x"); }, hEdit, WindowChange::Text},
        {"text typed", [&] { UserType(hEdit, "Order"); }, hEdit, WindowChange::State},
        {"focus", [&] { edit.SetFocus(); list.SetFocus(); }, hList, WindowChange::Focus},
        {"checked", [&] { check.SetCheck(BST_CHECKED); }, hCheck, WindowChange::Check},
        {"moved", [&] { list.MoveWindow(5, 5, 100, 100); }, hList, WindowChange::Geometry},
        {"hidden", [&] { list.ShowWindow(SW_HIDE); }, hList, WindowChange::Visibility},
        {"disabled", [&] { edit.EnableWindow(FALSE); }, hEdit, WindowChange::Enabled},
        {"styled", [&] { edit.ModifyStyle(0, ES_READONLY); }, hEdit, WindowChange::Style},
        {"scrolled", [&] { parent.SetScrollPos(SB_VERT, 3); }, parent.m_hWnd, WindowChange::Scroll},
        {"invalidated", [&] { parent.Invalidate(); }, parent.m_hWnd, WindowChange::Invalidated},
        {"caret made", [&] { CreateCaret(hEdit, nullptr, 2, 16); }, hEdit, WindowChange::Caret},
        {"caret shown", [&] { ShowCaret(hEdit); }, hEdit, WindowChange::Caret},
        {"caret moved", [&] { SetCaretPos(5, 7); }, hEdit, WindowChange::Caret},
        {"caret hidden", [&] { HideCaret(hEdit); }, hEdit, WindowChange::Caret},
        {"caret taken", [&] { CreateCaret(parent.m_hWnd, nullptr, 2, 16); }, hEdit, WindowChange::Caret},
        {"caret gone", [&] { DestroyCaret(); }, parent.m_hWnd, WindowChange::Caret},
        {"mouse captured", [&] { SetCapture(hEdit); }, hEdit, WindowChange::Capture},
        {"capture moved", [&] { SetCapture(parent.m_hWnd); }, hEdit, WindowChange::Capture},
        {"capture released", [&] { ReleaseCapture(); }, parent.m_hWnd, WindowChange::Capture},
        {"destroyed", [&] { list.DestroyWindow(); }, hList, WindowChange::Destroyed},
    };
    for (const Case& c : cases) {
        frontEnd.m_changes.clear();
        c.act();
        EXPECT_TRUE(frontEnd.Heard(c.hWnd, c.change)) << c.what;
    }
    // What only reads changes nothing a person sees.
    frontEnd.m_changes.clear();
    CString text;
    edit.GetWindowText(text);
    check.GetCheck();
    EXPECT_TRUE(frontEnd.m_changes.empty());
}

TEST(FrontEnd, DialogsTakeTheirBaseUnitsFromTheFrontEndAndTheFixedOnesWithout)
{
    const ResDialogTemplate* tmpl = AfxGetResourceTable().FindDialog(IDD_FORM);
    ASSERT_NE(tmpl, nullptr);
    struct Case
    {
        bool attached;
        CSize units;
    };
    for (const Case& c : {Case{false, CSize(6, 13)}, Case{true, CSize(8, 16)}}) {
        std::unique_ptr<RecordingFrontEnd> frontEnd;
        if (c.attached)
            frontEnd = std::make_unique<RecordingFrontEnd>();
        CDialog dlg;
        ASSERT_TRUE(dlg.Create(IDD_FORM));
        CRect units(0, 0, 4, 8);
        dlg.MapDialogRect(&units);
        EXPECT_EQ(units, CRect(0, 0, c.units.cx, c.units.cy)) << c.attached;
        CRect client;
        dlg.GetClientRect(&client);
        EXPECT_EQ(client.Width(), tmpl->cx * c.units.cx / 4) << c.attached;
        EXPECT_EQ(client.Height(), tmpl->cy * c.units.cy / 8) << c.attached;
        dlg.DestroyWindow();
    }
}

// A window that paints one rectangle over its update rectangle.
class PaintingWnd : public TestParentWnd
{
public:
    void OnPaint()
    {
        CPaintDC dc(this);
        dc.Rectangle(&dc.m_ps.rcPaint);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaintingWnd, TestParentWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

TEST(FrontEnd, PaintingCollectsTheUpdateRegionAndHandsEachDrawingOver)
{
    RecordingFrontEnd frontEnd;
    PaintingWnd wnd;
    UpdateWindow(wnd.m_hWnd);
    frontEnd.m_painted.clear();
    CRect client;
    wnd.GetClientRect(&client);

    // Two parts invalidated paint once, over the rectangle around both; a part beyond the client
    // area is cut to it.
    CRect first(10, 10, 20, 20), second(30, 5, client.right + 50, 15);
    wnd.InvalidateRect(&first);
    wnd.InvalidateRect(&second);
    CRect update;
    EXPECT_TRUE(GetUpdateRect(wnd.m_hWnd, &update, FALSE));
    EXPECT_EQ(update, CRect(10, 5, client.right, 20));
    // Validating a part of it leaves the whole still to paint.
    CRect part(10, 5, 20, 20);
    wnd.ValidateRect(&part);
    UpdateWindow(wnd.m_hWnd);
    ASSERT_EQ(frontEnd.m_painted.size(), 1u);
    EXPECT_TRUE(frontEnd.m_painted[0].paintDC);
    EXPECT_EQ(frontEnd.m_painted[0].update, CRect(10, 5, client.right, 20));
    CString expected;
    expected.Format("Rectangle 10,5,%d,20 pen=solid/1/#000000 rop=copy brush=solid/#FFFFFF\n", (int)client.right);
    EXPECT_EQ(frontEnd.m_painted[0].dump, expected);
    EXPECT_FALSE(GetUpdateRect(wnd.m_hWnd, &update, FALSE));

    // A client DC hands over its drawing with no update region when it ends.
    {
        CClientDC dc(&wnd);
        dc.SetROP2(R2_XORPEN);
        dc.MoveTo(0, 0);
        dc.LineTo(5, 5);
    }
    ASSERT_EQ(frontEnd.m_painted.size(), 2u);
    EXPECT_FALSE(frontEnd.m_painted[1].paintDC);
    EXPECT_EQ(frontEnd.m_painted[1].dump, "Line 0,0 5,5 pen=solid/1/#000000 rop=xor\n");
}

} // namespace
