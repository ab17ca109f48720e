// The colour edit window: its picture (cells, colours, runs, selection), metrics, notifications
// and focus, its scrolling and its undo, all through what a host calls.

#include "editor/ColorEditWnd.h"

#include "common/Globals.h"
#include "common/TextConversions.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/Caret.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/TestParentWnd_test.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowStyles.h"
#include "testing/OrvoTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

const CString Chinese = "\xE4\xB8\xAD";

// Keeps the last picture a window painted, with the area it painted.
class PictureFrontEnd : public CFrontEnd
{
public:
    PictureFrontEnd() { AfxAttachFrontEnd(this); }
    ~PictureFrontEnd() override { AfxAttachFrontEnd(nullptr); }
    void WindowChanged(HWND, WindowChange) override {}
    CSize DialogBaseUnits(const LOGFONT&) override { return CSize(8, 16); }
    void WindowPainted(HWND hWnd, const CDisplayList& list, LPCRECT lpUpdate) override
    {
        if (hWnd != m_hWatched || !lpUpdate)
            return;
        m_picture = list;
        m_update = *lpUpdate;
        ++m_paints;
    }
    HWND m_hWatched = nullptr;
    CDisplayList m_picture;
    CRect m_update;
    int m_paints = 0;
};

struct Notification
{
    UINT id;
    UINT code;
    HWND hWnd;
    bool operator==(const Notification&) const = default;
};

class Host : public TestParentWnd
{
public:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        m_notes.push_back({LOWORD(wParam), HIWORD(wParam), (HWND)lParam});
        return TRUE;
    }
    std::vector<Notification> m_notes;
};

// One run of text as drawn: its text, left edge, colours and advances.
struct DrawnRun
{
    CString text;
    int x;
    int y;
    COLORREF fore;
    COLORREF back;
    std::vector<int> widths;
};

class ColorEditTest : public OrvoTest
{
protected:
    // Creates and prepares the editor as every host does.
    void Make(UINT nId = 0)
    {
        m_editor = std::make_unique<CColorEditWnd>(&m_host, CRect(0, 0, 400, 300), nId, 4, 100, "Courier New", TRUE);
        m_editor->AddCharSpacing(1);
        m_editor->SetColorizer(&m_colorizer);
        m_editor->SetSelectionBkColor(RGB(0, 0, 0));
        m_editor->m_bReadOnly = 1;
        m_editor->SetSel(0, 0, 0, 0);
        m_editor->SetText("");
        m_editor->ClearUndo();
        m_colorizer.LoadKeywords("Keywords.ini");
        m_editor->SetFocus();
        m_editor->UpdateCaret(TRUE);
        m_frontEnd.m_hWatched = m_editor->m_hWnd;
    }
    // Sizes the editor so that its client area holds exactly the lines and columns.
    void SizeTo(int lines, int columns)
    {
        CRect window, client;
        m_editor->GetWindowRect(&window);
        m_editor->GetClientRect(&client);
        int cw = m_editor->m_nCharWidth, lh = m_editor->m_nLineHeight;
        m_editor->MoveWindow(0, 0, window.Width() - client.Width() + (columns + 1) * cw,
                             window.Height() - client.Height() + lines * lh);
    }
    std::vector<DrawnRun> Paint()
    {
        m_editor->Invalidate(FALSE);
        m_editor->UpdateWindow();
        return Runs();
    }
    std::vector<DrawnRun> Runs() const
    {
        std::vector<DrawnRun> runs;
        for (const DrawCall& call : m_frontEnd.m_picture.Calls())
            if (call.kind == DrawCall::ExtTextOut) {
                const DrawState& state = m_frontEnd.m_picture.StateOf(call);
                runs.push_back({call.text, (int)call.rect.left, (int)call.rect.top, state.textColor, state.bkColor, call.widths.ToVector()});
            }
        return runs;
    }
    CString Text() const
    {
        CString text;
        m_editor->GetText(text);
        return text;
    }

    PictureFrontEnd m_frontEnd;
    Host m_host;
    CGrammarColorizer m_colorizer;
    std::unique_ptr<CColorEditWnd> m_editor;
    const COLORREF m_info = GetSysColor(COLOR_INFOBK);
};

} // namespace

TEST_F(ColorEditTest, ANewEditorHasOneEmptyLineNoScrollingAndTheCaretAtTheStart)
{
    Make();
    EXPECT_EQ(m_editor->GetLineCount(), 1);
    EXPECT_EQ(Text(), "");
    for (int bar : {SB_VERT, SB_HORZ}) {
        int low = -1, high = -1;
        m_editor->GetScrollRange(bar, &low, &high);
        EXPECT_EQ(low, 0);
        EXPECT_EQ(high, 0);
    }
    EXPECT_EQ(m_editor->GetStyle() & (WS_VSCROLL | WS_HSCROLL | WS_CHILD | WS_VISIBLE), WS_VSCROLL | WS_HSCROLL | WS_CHILD | WS_VISIBLE);
    EXPECT_EQ(m_editor->m_nCaretCol, 0);
    EXPECT_EQ(m_editor->m_nCaretLine, 0);
    EXPECT_EQ(AfxGetCaretState().hOwner, m_editor->m_hWnd);
    EXPECT_EQ(CPoint(AfxGetCaretState().position), CPoint(9, 0));
    EXPECT_EQ(m_editor->SendMessage(WM_GETDLGCODE), DLGC_WANTALLKEYS);
}

TEST_F(ColorEditTest, CellsAreColouredByWordKindAndDrawnInRunsOnTheGrid)
{
    Make();
    m_editor->SetText("x = TRUE;\nswitch (x)\nplain text");
    const int w = m_editor->m_nCharWidth, h = m_editor->m_nLineHeight;
    const COLORREF blue = 0x00A00000, white = 0x00FFFFFF, black = 0;
    std::vector<DrawnRun> runs = Paint();
    ASSERT_EQ(runs.size(), 6u);
    struct Expected
    {
        const char* text;
        int column;
        int line;
        COLORREF fore;
        COLORREF back;
    };
    const Expected expected[] = {
        {"x = ", 0, 0, black, m_info}, {"TRUE", 4, 0, blue, white},   {";", 8, 0, black, m_info},
        {"switch", 0, 1, blue, m_info}, {" (x)", 6, 1, black, m_info}, {"plain text", 0, 2, black, m_info},
    };
    for (size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(runs[i].text, expected[i].text);
        EXPECT_EQ(runs[i].x, 10 + expected[i].column * w);
        EXPECT_EQ(runs[i].y, expected[i].line * h);
        EXPECT_EQ(runs[i].fore, expected[i].fore);
        EXPECT_EQ(runs[i].back, expected[i].back);
        EXPECT_EQ(runs[i].widths, std::vector<int>(CString(expected[i].text).GetLength(), w));
    }

    // Scrolled right by two columns, every cell moves two cells left.
    m_editor->m_nFirstVisibleCol = 2;
    runs = Paint();
    EXPECT_EQ(runs.back().text, "ain text");
    EXPECT_EQ(runs.back().x, 10);

    // A selection over two lines is drawn white on black.
    m_editor->m_nFirstVisibleCol = 0;
    m_editor->SetSel(6, 0, 3, 1);
    runs = Paint();
    std::vector<CString> selected;
    for (const DrawnRun& run : runs)
        if (run.fore == white && run.back == black)
            selected.push_back(run.text);
    EXPECT_EQ(selected, (std::vector<CString>{"UE;", "swi"}));
}

TEST_F(ColorEditTest, AChineseCharacterIsDrawnOnceInItsFirstCellCoveringTwo)
{
    Make();
    m_editor->SetText("a" + Chinese + "b");
    const int w = m_editor->m_nCharWidth;
    std::vector<DrawnRun> runs = Paint();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "a" + Chinese + "b");
    EXPECT_EQ(runs[0].widths, (std::vector<int>{w, 2 * w, w}));
    EXPECT_EQ(m_editor->m_ScriptText.m_nLongestLine, 4);

    // A first column inside the character starts the picture after it.
    m_editor->m_nFirstVisibleCol = 2;
    runs = Paint();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "b");
    EXPECT_EQ(runs[0].x, 10 + w);
    // A position inside it snaps to its first column.
    m_editor->SetSel(2, 0, 2, 0);
    EXPECT_EQ(m_editor->m_nCaretCol, 1);
}

TEST_F(ColorEditTest, ShowingMeasuresTheFontAgainAndNegativeSpacingChangesNothing)
{
    Make();
    const int measured = m_editor->m_nCharWidth - 1;
    EXPECT_GT(measured, 1);
    EXPECT_GT(m_editor->m_nLineHeight, 1);
    m_editor->AddCharSpacing(-1);
    EXPECT_EQ(m_editor->m_nCharWidth, measured + 1);
    m_editor->ShowWindow(SW_HIDE);
    m_editor->ShowWindow(SW_SHOW);
    EXPECT_EQ(m_editor->m_nCharWidth, measured);
}

TEST_F(ColorEditTest, NotificationsCarryTheIdAndTheWindowWhileBothExist)
{
    for (UINT id : {0u, 7u}) {
        SCOPED_TRACE(id);
        Make(id);
        HWND hEditor = m_editor->m_hWnd;
        m_host.SetFocus();
        m_host.m_notes.clear();
        m_editor->SetFocus();
        m_editor->SetText("x");
        m_host.SetFocus();
        EXPECT_EQ(m_host.m_notes, (std::vector<Notification>{{id, EN_SETFOCUS, hEditor},
                                                              {id, EN_CHANGE, hEditor},
                                                              {id, EN_CHANGE, hEditor},
                                                              {id, EN_KILLFOCUS, hEditor}}));
        EXPECT_EQ(AfxGetCaretState().hOwner, nullptr);
        m_host.m_notes.clear();
        m_editor.reset();
        EXPECT_TRUE(m_host.m_notes.empty());
    }
}

TEST_F(ColorEditTest, ScrollRequestsOnAHundredLinesWithTwentyVisible)
{
    Make();
    CString text;
    for (int i = 0; i < 100; ++i)
        text += "line " + IntToText(i) + "\n";
    m_editor->SetText(text);
    SizeTo(20, 30);
    ASSERT_EQ(m_editor->GetVisibleLineCount(TRUE), 20);
    const int h = m_editor->m_nLineHeight;
    CRect client;
    m_editor->GetClientRect(&client);
    struct Case
    {
        const char* what;
        int from;
        UINT message;
        int code;
        int value; // thumb position, or wheel delta
        int first;
        int stripTop; // -1: the whole window was painted
        int stripBottom;
    };
    const Case cases[] = {
        {"line down", 0, WM_VSCROLL, SB_LINEDOWN, 0, 1, 19 * h, 20 * h},
        {"line up", 10, WM_VSCROLL, SB_LINEUP, 0, 9, 0, h},
        {"line down at the bottom", 80, WM_VSCROLL, SB_LINEDOWN, 0, 80, -2, 0},
        {"page down", 0, WM_VSCROLL, SB_PAGEDOWN, 0, 15, -1, 0},
        {"page down clamped", 90, WM_VSCROLL, SB_PAGEDOWN, 0, 80, -1, 0},
        {"page up", 10, WM_VSCROLL, SB_PAGEUP, 0, 0, -1, 0},
        {"thumb down three", 0, WM_VSCROLL, SB_THUMBPOSITION, 3, 3, 17 * h, 20 * h},
        {"thumb up two", 10, WM_VSCROLL, SB_THUMBTRACK, 8, 8, 0, 2 * h},
        {"thumb far", 0, WM_VSCROLL, SB_THUMBTRACK, 40, 40, -1, 0},
        {"top", 50, WM_VSCROLL, SB_TOP, 0, 0, -1, 0},
        {"bottom", 0, WM_VSCROLL, SB_BOTTOM, 0, 80, -1, 0},
        {"wheel one notch down", 0, WM_MOUSEWHEEL, 0, -120, 5, -1, 0},
        {"wheel one notch up", 10, WM_MOUSEWHEEL, 0, 120, 5, -1, 0},
        {"wheel two notches up", 20, WM_MOUSEWHEEL, 0, 240, 10, -1, 0},
        {"wheel two notches down", 0, WM_MOUSEWHEEL, 0, -240, 10, -1, 0},
        {"wheel with Ctrl", 10, WM_MOUSEWHEEL, MK_CONTROL, -120, 10, -2, 0},
        {"wheel below the top", 3, WM_MOUSEWHEEL, 0, 120, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_editor->ScrollToLine(c.from);
        m_editor->UpdateWindow();
        int paints = m_frontEnd.m_paints;
        if (c.message == WM_MOUSEWHEEL)
            m_editor->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(c.code, (WORD)(short)c.value), 0);
        else
            m_editor->SendMessage(c.message, MAKEWPARAM(c.code, c.value), 0);
        m_editor->UpdateWindow();
        EXPECT_EQ(m_editor->m_nFirstVisibleLine, c.first);
        EXPECT_EQ(m_editor->GetScrollPos(SB_VERT), c.first);
        if (c.stripTop == -2) {
            EXPECT_EQ(m_frontEnd.m_paints, paints);
        } else if (c.stripTop == -1) {
            EXPECT_EQ(m_frontEnd.m_update, client);
        } else {
            EXPECT_EQ(m_frontEnd.m_update.top, c.stripTop);
            EXPECT_EQ(std::min<LONG>(m_frontEnd.m_update.bottom, client.bottom), c.stripBottom);
        }
    }

    // Small wheel steps add up: 30 and then 90 of delta scroll one notch.
    m_editor->ScrollToLine(10);
    m_editor->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 30), 0);
    EXPECT_EQ(m_editor->m_nFirstVisibleLine, 10);
    m_editor->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 90), 0);
    EXPECT_EQ(m_editor->m_nFirstVisibleLine, 5);
}

TEST_F(ColorEditTest, TheCaretIsKeptInViewBothWays)
{
    Make();
    CString text;
    for (int i = 0; i < 100; ++i)
        text += CString('x', 200) + "\n";
    m_editor->SetText(text);
    SizeTo(20, 40);
    const int visible = m_editor->GetVisibleColCount();
    ASSERT_EQ(visible, 40);
    struct Case
    {
        const char* what;
        int firstLine, firstCol, caretCol, caretLine;
        int expectLine, expectCol;
    };
    const Case cases[] = {
        {"below: the caret line becomes the last visible", 0, 0, 0, 50, 31, 0},
        {"above: the caret line becomes the first visible", 40, 0, 0, 10, 10, 0},
        {"inside: nothing moves", 10, 0, 5, 15, 10, 0},
        {"right: a quarter from the right edge", 0, 0, 150, 0, 0, 150 - 40 + 10},
        {"left: a quarter from the left edge", 0, 100, 50, 0, 0, 40},
        {"left near the start", 0, 100, 5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_editor->m_nFirstVisibleLine = c.firstLine;
        m_editor->m_nFirstVisibleCol = c.firstCol;
        m_editor->m_nCaretCol = c.caretCol;
        m_editor->m_nCaretLine = c.caretLine;
        m_editor->EnsureCaretVisible();
        EXPECT_EQ(m_editor->m_nFirstVisibleLine, c.expectLine);
        EXPECT_EQ(m_editor->m_nFirstVisibleCol, c.expectCol);
    }
}

TEST_F(ColorEditTest, SetTextIsOneStepThatUndoEmptiesAndRedoRestores)
{
    Make();
    m_editor->SetText("first\r\nsecond\n");
    EXPECT_EQ(m_editor->GetLineCount(), 2);
    EXPECT_EQ(Text(), "first\nsecond\n");
    ASSERT_EQ(m_editor->m_UndoStack.size(), 1u);
    std::vector<int> kinds;
    for (const UndoAction& a : m_editor->m_UndoStack.back().m_Actions)
        kinds.push_back(a.m_nKind);
    EXPECT_EQ(kinds, (std::vector<int>{1, 0, 0}));
    m_editor->Undo();
    EXPECT_EQ(m_editor->GetLineCount(), 1);
    EXPECT_EQ(Text(), "");
    m_editor->Redo();
    EXPECT_EQ(Text(), "first\nsecond\n");
    // Read back and set again, the text stays the same.
    m_editor->SetText(Text());
    EXPECT_EQ(Text(), "first\nsecond\n");
}

TEST_F(ColorEditTest, AHostStepIsUndoneAndRedoneWithItsCaretAndAnchor)
{
    Make();
    m_editor->SetText("one\ntwo\nthree");
    m_editor->ClearUndo();
    m_editor->SetSel(1, 0, 2, 1);
    m_editor->BeginUndoGroup();
    m_editor->SetLineText("ONE", 0, FALSE, TRUE);
    m_editor->InsertLine("inserted", 1, TRUE, FALSE);
    m_editor->DeleteLine(3, FALSE, TRUE);
    m_editor->SetSel(0, 2, 3, 2);
    m_editor->EndUndoGroup();
    EXPECT_EQ(Text(), "ONE\ninserted\ntwo\n");

    m_editor->Undo();
    EXPECT_EQ(Text(), "one\ntwo\nthree\n");
    EXPECT_EQ(CPoint(m_editor->m_nAnchorCol, m_editor->m_nAnchorLine), CPoint(1, 0));
    EXPECT_EQ(CPoint(m_editor->m_nCaretCol, m_editor->m_nCaretLine), CPoint(2, 1));
    EXPECT_EQ(m_editor->m_ScriptText.m_ForeColors.size(), 3u);

    m_editor->Redo();
    EXPECT_EQ(Text(), "ONE\ninserted\ntwo\n");
    EXPECT_EQ(CPoint(m_editor->m_nAnchorCol, m_editor->m_nAnchorLine), CPoint(0, 2));
    EXPECT_EQ(CPoint(m_editor->m_nCaretCol, m_editor->m_nCaretLine), CPoint(3, 2));

    // A new step drops what could be redone.
    m_editor->Undo();
    EXPECT_EQ(m_editor->m_RedoStack.size(), 1u);
    m_editor->BeginUndoGroup();
    m_editor->SetLineText("changed", 0, FALSE, TRUE);
    m_editor->EndUndoGroup();
    EXPECT_TRUE(m_editor->m_RedoStack.empty());
}

TEST_F(ColorEditTest, EmptyStepsAndEmptyStacksStillTellTheParent)
{
    Make();
    m_host.m_notes.clear();
    m_editor->BeginUndoGroup();
    m_editor->EndUndoGroup();
    m_editor->Undo();
    m_editor->Redo();
    EXPECT_TRUE(m_editor->m_UndoStack.empty());
    ASSERT_EQ(m_host.m_notes.size(), 3u);
    for (const Notification& note : m_host.m_notes)
        EXPECT_EQ(note.code, (UINT)EN_CHANGE);
}

TEST_F(ColorEditTest, TheUndoStackKeepsTheLatestThousandSteps)
{
    Make();
    m_editor->SetText("0");
    m_editor->ClearUndo();
    for (int i = 1; i <= UndoStepLimit + 1; ++i) {
        m_editor->BeginUndoGroup();
        m_editor->SetLineText(IntToText(i), 0, FALSE, TRUE);
        m_editor->EndUndoGroup();
    }
    EXPECT_EQ(m_editor->m_UndoStack.size(), (size_t)UndoStepLimit);
    while (!m_editor->m_UndoStack.empty())
        m_editor->Undo();
    EXPECT_EQ(Text(), "1");
}
