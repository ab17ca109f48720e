// The colour edit window: its picture (cells, colours, runs, selection), metrics, notifications
// and focus, its scrolling and its undo, all through what a host calls; then typing, the keys,
// the mouse, the clipboard and the edit commands, all as a person does them.

#include "editor/ColorEditWnd.h"

#include "dialogs/HelpEditDlg.h"
#include "common/Globals.h"
#include "common/TextConversions.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/Caret.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/CommandIds.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/TestParentWnd_test.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowStyles.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"
#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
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

// Scrolled sideways past the end of a short line, that line draws nothing while a longer one
// draws from the first visible column, a selection in it included; a line with a wider character
// on the same picture finds its first visible character by its columns.
TEST_F(ColorEditTest, LinesScrolledSidewaysStartAtTheFirstVisibleColumn)
{
    Make();
    m_editor->SetText("ab\nabcdefgh\n" + Chinese + "cdefgh");
    const int w = m_editor->m_nCharWidth;
    m_editor->m_nFirstVisibleCol = 4;
    std::vector<DrawnRun> runs = Paint();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].text, "efgh");
    EXPECT_EQ(runs[0].x, 10);
    EXPECT_EQ(runs[0].y, m_editor->m_nLineHeight);
    EXPECT_EQ(runs[1].text, "efgh");
    EXPECT_EQ(runs[1].x, 10);

    m_editor->SetSel(5, 1, 7, 1);
    runs = Paint();
    std::vector<CString> texts;
    for (const DrawnRun& run : runs)
        texts.push_back(run.text + (run.back == RGB(0, 0, 0) ? "*" : ""));
    EXPECT_EQ(texts, (std::vector<CString>{"e", "fg*", "h", "efgh"}));
    EXPECT_EQ(runs[1].x, 10 + w);
}

// Colours are kept per line between paints: a paint colours a line again only when what coloured
// it changed (the cell colour of the system, the colorizer's words), and a run stops at the first
// character starting past the right edge.
TEST_F(ColorEditTest, KeptColoursFollowTheCellColourAndTheWordsAtTheNextPaint)
{
    Make();
    SizeTo(3, 12);
    m_editor->SetText("x = TRUE and more words;\nswitch");
    const int w = m_editor->m_nCharWidth;
    std::vector<DrawnRun> runs = Paint();
    ASSERT_EQ(runs.size(), 4u);
    // Thirteen cells across: the last run ends with the cell that starts before the edge.
    EXPECT_EQ(runs[2].text, " and");
    EXPECT_EQ(runs[2].widths, std::vector<int>(4, w));
    EXPECT_EQ(runs[3].fore, (COLORREF)0x00A00000);

    const COLORREF scheme = GetSysColor(COLOR_INFOBK);
    AfxSetSysColor(COLOR_INFOBK, RGB(1, 2, 3));
    runs = Paint();
    AfxSetSysColor(COLOR_INFOBK, scheme);
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].back, RGB(1, 2, 3));
    EXPECT_EQ(runs[3].back, RGB(1, 2, 3));
    EXPECT_EQ(Paint()[0].back, scheme);

    // Words loaded again into an emptied table: "switch" is no longer marked.
    m_colorizer.m_Keywords.clear();
    m_colorizer.LoadKeywords("no such word file");
    runs = Paint();
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[3].text, "switch");
    EXPECT_EQ(runs[3].fore, ColorPlainText);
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

// ---- Typing, keys, mouse, clipboard and commands, as a person does them ----

namespace {

class ColorEditTypingTest : public ColorEditTest
{
protected:
    // An editor with the text, the focus and the caret (and anchor) placed; no undo steps and no
    // notifications yet.
    void Prepare(const char* text, int col = 0, int line = 0)
    {
        NativeLanguageMode = 0;
        Make();
        m_editor->m_bReadOnly = 0;
        m_editor->SetText(text);
        m_editor->ClearUndo();
        m_editor->SetSel(col, line, col, line);
        m_host.m_notes.clear();
    }
    int Changes() const
    {
        return (int)std::count_if(m_host.m_notes.begin(), m_host.m_notes.end(),
                                  [](const Notification& n) { return n.code == EN_CHANGE; });
    }
    CPoint Caret() const { return CPoint(m_editor->m_nCaretCol, m_editor->m_nCaretLine); }
    SavedValue<int> m_language{NativeLanguageMode};
    CPoint Anchor() const { return CPoint(m_editor->m_nAnchorCol, m_editor->m_nAnchorLine); }
    // Where the caret is drawn for the editor's caret position.
    CPoint CaretPoint() const
    {
        return CPoint((m_editor->m_nCaretCol - m_editor->m_nFirstVisibleCol) * m_editor->m_nCharWidth + 9,
                      (m_editor->m_nCaretLine - m_editor->m_nFirstVisibleLine) * m_editor->m_nLineHeight);
    }
    // The client point of the left edge of a cell, plus dx pixels.
    CPoint Cell(int col, int line, int dx = 1) const
    {
        return CPoint(10 + col * m_editor->m_nCharWidth + dx, line * m_editor->m_nLineHeight + 2);
    }
    void Mouse(UINT message, CPoint point, UINT flags = 0) { UserMouse(m_editor->m_hWnd, message, point, flags); }
    void Type(const char* text) { UserType(m_editor->m_hWnd, text); }
    static void SetClipboard(const char* text)
    {
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        if (text) {
            HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, strlen(text) + 1);
            memcpy(GlobalLock(h), text, strlen(text) + 1);
            GlobalUnlock(h);
            SetClipboardData(CF_TEXT, h);
        }
        CloseClipboard();
    }
};

const CString Zhong = "\xE4\xB8\xAD";
const CString Wen = "\xE6\x96\x87";

} // namespace

TEST_F(ColorEditTypingTest, TypingEditsTheTextAsOneStepPerKeystroke)
{
    struct Case
    {
        const char* what;
        CString text;
        CPoint caret;
        std::function<void()> act;
        CString expected;
        CPoint expectedCaret;
        int changes;
    };
    const Case cases[] = {
        {"letters", "", {0, 0}, [&] { Type("aB1 "); }, "aB1 ", {4, 0}, 4},
        {"tab at column 5", "abcde", {5, 0}, [] { UserKey(VK_TAB); }, "abcde   ", {8, 0}, 1},
        {"tab at column 3", "abc", {3, 0}, [] { UserKey(VK_TAB); }, "abc ", {4, 0}, 1},
        {"enter in an indented line", "  ab cd", {5, 0}, [] { UserKey(VK_RETURN); }, "  ab \ncd\n", {0, 1}, 1},
        {"backspace at column 0 of line 3", "l0\nl1\nl2\nl3", {0, 3}, [] { UserKey(VK_BACK); }, "l0\nl1\nl2l3\n", {2, 2}, 1},
        {"backspace in a line", "abc", {2, 0}, [] { UserKey(VK_BACK); }, "ac", {1, 0}, 1},
        {"backspace at the start", "abc", {0, 0}, [] { UserKey(VK_BACK); }, "abc", {0, 0}, 1},
        {"delete at a line end", "ab\ncd", {2, 0}, [] { UserKey(VK_DELETE); }, "abcd", {2, 0}, 1},
        {"delete at the end of the last line", "ab\ncd", {2, 1}, [] { UserKey(VK_DELETE); }, "ab\ncd\n", {2, 1}, 1},
        {"delete in a line", "abc", {1, 0}, [] { UserKey(VK_DELETE); }, "ac", {1, 0}, 1},
        {"escape types its byte", "ab", {1, 0}, [] { UserKey(VK_ESCAPE); }, "a\x1B" "b", {2, 0}, 1},
        // Ctrl+Enter types its line feed into the line and then splits it.
        {"ctrl+enter", "ab", {1, 0}, [] { UserKey(VK_RETURN, MK_CONTROL); }, "a\n\nb\n", {0, 1}, 2},
        {"a chinese character", "ab", {1, 0}, [&] { Type(Zhong); }, "a" + Zhong + "b", {3, 0}, 1},
        {"backspace over a chinese character", "a" + Zhong + "b", {3, 0}, [] { UserKey(VK_BACK); }, "ab", {1, 0}, 1},
        {"delete of a chinese character", "a" + Zhong + "b", {1, 0}, [] { UserKey(VK_DELETE); }, "ab", {1, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare(c.text, c.caret.x, c.caret.y);
        c.act();
        EXPECT_EQ(Text(), c.expected);
        EXPECT_EQ(Caret(), c.expectedCaret);
        EXPECT_EQ(Anchor(), c.expectedCaret);
        EXPECT_EQ(Changes(), c.changes);
    }

    // Typing over a selection replaces it, in one step.
    Prepare("hello");
    m_editor->SetSel(1, 0, 4, 0);
    Type("X");
    EXPECT_EQ(Text(), "hXo");
    EXPECT_EQ(Caret(), CPoint(2, 0));
    EXPECT_EQ(m_editor->m_UndoStack.size(), 1u);
    UserKey('Z', MK_CONTROL);
    EXPECT_EQ(Text(), "hello");

    // A read-only editor refuses every key that would change it, and tells nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("read-only: ") + c.what);
        Prepare(c.text, c.caret.x, c.caret.y);
        m_editor->m_bReadOnly = 1;
        CString before = Text();
        c.act();
        EXPECT_EQ(Text(), before);
        EXPECT_EQ(Caret(), c.caret);
        EXPECT_EQ(Changes(), 0);
        EXPECT_TRUE(m_editor->m_UndoStack.empty());
    }
}

TEST_F(ColorEditTypingTest, ANameTypedAfterAnIndexedReferenceIsWarnedOfAndStillInserted)
{
    struct Case
    {
        const char* line;
        const char* typed;
        bool warned;
    };
    const Case cases[] = {
        {"a = x:1", "b", true},   {"a = f(x):12", "_", true}, {"a = x:1", "+", false},
        {"a = x:(1)", "b", false}, {"a = x:y", "b", false},   {"a = x: 2", "c", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.line) + c.typed);
        MessageBoxScript boxes;
        Prepare(c.line, 100, 0);
        if (c.warned)
            boxes.Answer(IDOK);
        Type(c.typed);
        EXPECT_EQ(Text(), CString(c.line) + c.typed);
        EXPECT_EQ(boxes.Texts(), c.warned ? std::vector<CString>{CString("Note, do not miss a operator in front of veriable ") + c.typed + "!"}
                                          : std::vector<CString>{});
        EXPECT_EQ(Changes(), 1);
    }
    // In the native language.
    MessageBoxScript boxes;
    Prepare("x:1", 3, 0);
    NativeLanguageMode = 1;
    boxes.Answer(IDOK);
    Type("k");
    EXPECT_EQ(boxes.LastText(), "\xE6\x8F\x90\xE9\x86\x92, \xE4\xB8\x8D\xE8\xA6\x81\xE5\xBF\x98\xE8\xAE\xB0\xE5\x9C\xA8"
                                "\xE5\xAD\x97\xE7\xAC\xA6\xE4\xB8\xB2 k\xE4\xB9\x8B\xE5\x89\x8D\xE5\x8A\xA0\xE8\xBF\x9B"
                                "\xE4\xB8\x80\xE4\xB8\xAA\xE5\xAD\x97\xE7\xAC\xA6\xE4\xB8\xB2\xE7\x9A\x84\xE8\xBF\x90"
                                "\xE7\xAE\x97\xE7\xAC\xA6!");
}

TEST_F(ColorEditTypingTest, KeysMoveTheCaretAndShiftExtendsFromTheAnchor)
{
    const char* text = "int a = b+c;\n  x\n\nlast line";
    struct Case
    {
        UINT key;
        UINT modifiers;
        CPoint from;
        CPoint to;
    };
    const Case cases[] = {
        {VK_HOME, 0, {5, 0}, {0, 0}},
        {VK_END, 0, {2, 0}, {12, 0}},
        {VK_HOME, MK_CONTROL, {2, 3}, {0, 0}},
        {VK_END, MK_CONTROL, {0, 0}, {9, 3}},
        {VK_LEFT, 0, {0, 1}, {12, 0}},
        {VK_LEFT, 0, {0, 0}, {0, 0}},
        {VK_RIGHT, 0, {12, 0}, {0, 1}},
        {VK_RIGHT, 0, {9, 3}, {9, 3}},
        {VK_UP, 0, {2, 1}, {2, 0}},
        {VK_UP, 0, {4, 0}, {4, 0}},
        {VK_DOWN, 0, {10, 0}, {3, 1}},
        {VK_DOWN, 0, {5, 3}, {5, 3}},
        {VK_UP, MK_CONTROL, {7, 3}, {0, 2}},
        // Word moves: blanks are passed, then letters and digits, up to an operator.
        {VK_LEFT, MK_CONTROL, {12, 0}, {11, 0}},
        {VK_LEFT, MK_CONTROL, {11, 0}, {10, 0}},
        {VK_LEFT, MK_CONTROL, {8, 0}, {7, 0}},
        {VK_LEFT, MK_CONTROL, {5, 0}, {4, 0}},
        {VK_LEFT, MK_CONTROL, {3, 0}, {0, 0}},
        {VK_LEFT, MK_CONTROL, {0, 1}, {12, 0}},
        {VK_LEFT, MK_CONTROL, {0, 0}, {0, 0}},
        {VK_RIGHT, MK_CONTROL, {0, 0}, {3, 0}},
        {VK_RIGHT, MK_CONTROL, {3, 0}, {5, 0}},
        {VK_RIGHT, MK_CONTROL, {5, 0}, {6, 0}},
        {VK_RIGHT, MK_CONTROL, {9, 0}, {10, 0}},
        {VK_RIGHT, MK_CONTROL, {12, 0}, {0, 1}},
        {VK_RIGHT, MK_CONTROL, {9, 3}, {9, 3}},
        {VK_RIGHT, MK_CONTROL, {0, 3}, {4, 3}},
    };
    for (const Case& c : cases) {
        for (UINT shift : {0u, (UINT)MK_SHIFT}) {
            SCOPED_TRACE(testing::Message() << "key " << c.key << " modifiers " << (c.modifiers | shift) << " from (" << c.from.x
                                            << ", " << c.from.y << ")");
            Prepare(text, c.from.x, c.from.y);
            UserKey(c.key, c.modifiers | shift);
            EXPECT_EQ(Caret(), c.to);
            EXPECT_EQ(Anchor(), shift ? c.from : c.to);
            EXPECT_EQ(CPoint(AfxGetCaretState().position), CaretPoint());
            EXPECT_EQ(AfxGetCaretState().hideCount, 0);
            EXPECT_TRUE(m_editor->m_UndoStack.empty());
        }
    }

    // A movement without Shift ends a selection where the caret goes.
    Prepare(text);
    m_editor->SetSel(1, 0, 5, 0);
    UserKey(VK_LEFT);
    EXPECT_EQ(Caret(), CPoint(4, 0));
    EXPECT_EQ(Anchor(), CPoint(4, 0));
    // Left and Right step over a Chinese character as a whole.
    Prepare("a" + Zhong + "b", 1, 0);
    UserKey(VK_RIGHT);
    EXPECT_EQ(Caret(), CPoint(3, 0));
    UserKey(VK_LEFT);
    EXPECT_EQ(Caret(), CPoint(1, 0));
}

TEST_F(ColorEditTypingTest, PageKeysMoveByTheVisibleLinesAndScrollTheCaretLineToTheTop)
{
    CString text;
    for (int i = 0; i < 100; ++i)
        text += "line " + CString(std::to_string(i).c_str()) + "\n";
    Prepare(text, 6, 0);
    const int page = m_editor->GetVisibleLineCount(TRUE);
    ASSERT_GT(page, 5);
    UserKey(VK_NEXT);
    EXPECT_EQ(Caret(), CPoint(6, page));
    EXPECT_EQ(m_editor->m_nFirstVisibleLine, page);
    EXPECT_EQ(CPoint(AfxGetCaretState().position), CaretPoint());
    UserKey(VK_PRIOR, MK_SHIFT);
    EXPECT_EQ(Caret(), CPoint(6, 0));
    EXPECT_EQ(Anchor(), CPoint(6, page));
    m_editor->SetSel(0, 97, 0, 97);
    UserKey(VK_NEXT);
    EXPECT_EQ(Caret(), CPoint(0, 99));
    m_editor->SetSel(7, 3, 7, 3);
    UserKey(VK_PRIOR);
    EXPECT_EQ(Caret(), CPoint(6, 0));
}

TEST_F(ColorEditTypingTest, UndoAndRedoByKeysRestoreTextAndCaret)
{
    // Three characters are three steps.
    Prepare("xy", 1, 0);
    Type("abc");
    for (int i = 0; i < 3; ++i)
        UserKey('Z', MK_CONTROL);
    EXPECT_EQ(Text(), "xy");
    EXPECT_EQ(Caret(), CPoint(1, 0));
    for (int i = 0; i < 3; ++i)
        UserKey('A', MK_CONTROL);
    EXPECT_EQ(Text(), "xabcy");

    struct Case
    {
        const char* what;
        const char* text;
        CPoint caret;
        std::function<void()> act;
        CString changed;
    };
    const Case cases[] = {
        {"enter in mid-line", "abcd", {2, 0}, [] { UserKey(VK_RETURN); }, "ab\ncd\n"},
        {"backspace joining lines", "ab\ncd", {0, 1}, [] { UserKey(VK_BACK); }, "abcd"},
        {"cut", "hello", {1, 0}, [&] { m_editor->SetSel(1, 0, 4, 0); UserKey('X', MK_CONTROL); }, "ho"},
        {"multi-line paste", "xy", {1, 0}, [&] { SetClipboard("ab\r\ncd\r\nef"); UserKey('V', MK_CONTROL); }, "xab\ncd\nefy\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare(c.text, c.caret.x, c.caret.y);
        CString before = Text();
        c.act();
        EXPECT_EQ(Text(), c.changed);
        CPoint after = Caret();
        m_host.m_notes.clear();
        UserKey('Z', MK_CONTROL);
        EXPECT_EQ(Text(), before);
        EXPECT_EQ(Caret(), c.caret);
        EXPECT_EQ(Changes(), 1);
        UserKey('A', MK_CONTROL);
        EXPECT_EQ(Text(), c.changed);
        EXPECT_EQ(Caret(), after);
    }

    // Typing after an undo drops what could be redone; Ctrl+A then does nothing.
    Prepare("");
    Type("ab");
    UserKey('Z', MK_CONTROL);
    Type("c");
    m_host.m_notes.clear();
    UserKey('A', MK_CONTROL);
    EXPECT_EQ(Text(), "ac");
    EXPECT_EQ(Changes(), 0);
}

TEST_F(ColorEditTypingTest, TheMousePlacesTheCaretSelectsAndDragsBeyondTheEdge)
{
    Prepare("abcdef\nghijklmno\npq\nrstu");
    const int w = m_editor->m_nCharWidth;
    // A click in the right half of a cell goes after it; past the line's end to its end.
    Mouse(WM_LBUTTONDOWN, Cell(2, 0, w / 2 + 1), MK_LBUTTON);
    Mouse(WM_LBUTTONUP, Cell(2, 0, w / 2 + 1));
    EXPECT_EQ(Caret(), CPoint(3, 0));
    EXPECT_TRUE(m_editor->GetClickedFlag());
    Mouse(WM_LBUTTONDOWN, Cell(2, 0, 1), MK_LBUTTON);
    Mouse(WM_LBUTTONUP, Cell(2, 0, 1));
    EXPECT_EQ(Caret(), CPoint(2, 0));
    Mouse(WM_LBUTTONDOWN, Cell(30, 2), MK_LBUTTON);
    Mouse(WM_LBUTTONUP, Cell(30, 2));
    EXPECT_EQ(Caret(), CPoint(2, 2));
    EXPECT_EQ(Anchor(), CPoint(2, 2));
    // Shift extends from the anchor.
    Mouse(WM_LBUTTONDOWN, Cell(4, 1), MK_LBUTTON | MK_SHIFT);
    Mouse(WM_LBUTTONUP, Cell(4, 1));
    EXPECT_EQ(Caret(), CPoint(4, 1));
    EXPECT_EQ(Anchor(), CPoint(2, 2));
    EXPECT_EQ(CPoint(AfxGetCaretState().position), CaretPoint());

    // A drag across three lines, then beyond the window's bottom right: the capture holds.
    Mouse(WM_LBUTTONDOWN, Cell(1, 0), MK_LBUTTON);
    EXPECT_EQ(GetCapture(), m_editor->m_hWnd);
    Mouse(WM_MOUSEMOVE, Cell(3, 2, w / 2), MK_LBUTTON);
    EXPECT_EQ(Caret(), CPoint(2, 2));
    EXPECT_EQ(Anchor(), CPoint(1, 0));
    CRect client;
    m_editor->GetClientRect(&client);
    UserMouse(m_editor->m_hWnd, WM_MOUSEMOVE, CPoint(client.right + 40, client.bottom + 40), MK_LBUTTON);
    EXPECT_EQ(Caret(), CPoint(4, 3));
    EXPECT_EQ(GetCapture(), m_editor->m_hWnd);
    UserMouse(m_editor->m_hWnd, WM_LBUTTONUP, CPoint(client.right + 40, client.bottom + 40));
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(Anchor(), CPoint(1, 0));
    CPoint start, end;
    CString selected;
    m_editor->GetSelection(start, end, selected);
    EXPECT_EQ(selected, "bcdef\r\nghijklmno\r\npq\r\nrstu");
    // Moves without the button change nothing.
    Mouse(WM_MOUSEMOVE, Cell(0, 0));
    EXPECT_EQ(Caret(), CPoint(4, 3));
}

TEST_F(ColorEditTypingTest, ADoubleClickSelectsTheWordAndShowsTheTextDialog)
{
    Prepare("x = my_name2 + b\nnext");
    DialogScript dialogs;
    dialogs.Add<CHelpEditDlg>([&](CHelpEditDlg& dlg) {
        // Lines end with CR LF; turning ids into names trims the end.
        EXPECT_EQ(dlg.m_strText, "x = my_name2 + b\r\nnext");
        EXPECT_EQ(dlg.m_strTitle, "Show text file:");
        // The word is selected while the dialog shows.
        EXPECT_EQ(Caret(), CPoint(4, 0));
        EXPECT_EQ(Anchor(), CPoint(12, 0));
        UserClick(IDCANCEL);
    });
    Mouse(WM_LBUTTONDOWN, Cell(7, 0), MK_LBUTTON);
    Mouse(WM_LBUTTONUP, Cell(7, 0));
    Mouse(WM_LBUTTONDBLCLK, Cell(7, 0), MK_LBUTTON);
    Mouse(WM_LBUTTONUP, Cell(7, 0));
    EXPECT_EQ(Text(), "x = my_name2 + b\nnext\n");

    // On "+" only the "+"; OK gives the dialog's text back as one step.
    dialogs.Add<CHelpEditDlg>([&](CHelpEditDlg&) {
        EXPECT_EQ(Caret(), CPoint(14, 0));
        EXPECT_EQ(Anchor(), CPoint(13, 0));
        UserType(IDC_HELP_EDIT_TEXT, "y = 1\r\nz");
        UserClick(IDOK);
    });
    Mouse(WM_LBUTTONDBLCLK, Cell(13, 0), MK_LBUTTON);
    Mouse(WM_LBUTTONUP, Cell(13, 0));
    EXPECT_EQ(Text(), "y = 1\nz\n");
    UserKey('Z', MK_CONTROL);
    EXPECT_EQ(Text(), "x = my_name2 + b\nnext\n");
}

TEST_F(ColorEditTypingTest, ClipboardCopyCutAndPaste)
{
    // Copy of a two-line selection: CR LF between the lines.
    Prepare("abc\ndef");
    m_editor->SetSel(1, 0, 2, 1);
    UserKey('C', MK_CONTROL);
    EXPECT_EQ(AfxGetClipboardText(), "bc\r\nde");
    EXPECT_EQ(Text(), "abc\ndef\n");
    // Nothing selected: the clipboard stays.
    m_editor->SetSel(1, 0, 1, 0);
    UserKey('C', MK_CONTROL);
    EXPECT_EQ(AfxGetClipboardText(), "bc\r\nde");
    // Cut is one step.
    m_editor->SetSel(1, 0, 2, 1);
    UserKey('X', MK_CONTROL);
    EXPECT_EQ(Text(), "af");
    EXPECT_EQ(m_editor->m_UndoStack.size(), 1u);

    struct Case
    {
        const char* what;
        const char* text;
        CPoint caret;
        CString clip;
        CString expected;
        CPoint expectedCaret;
    };
    const Case cases[] = {
        {"two lines at column 1", "xy", {1, 0}, "ab\r\ncd", "xab\ncdy\n", {3, 1}},
        {"ending in a line feed at the end", "xy", {2, 0}, "ab\n", "xyab", {0, 1}},
        {"a tab at column 3", "abcd", {3, 0}, "\tx\ty", "abc x   yd", {9, 0}},
        {"control bytes", "", {0, 0}, "a\x01" "b\x7F\x1B" "c\r", "abc", {3, 0}},
        {"chinese text and a broken byte", "xy", {1, 0}, Zhong + "\xFF" + Wen + "\xE4\xB8", "x" + Zhong + Wen + "y", {5, 0}},
        {"a lone line feed", "xy", {1, 0}, "\n", "x\ny\n", {1, 1}},
        {"nothing printable", "xy", {1, 0}, "\x01", "xy", {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prepare(c.text, c.caret.x, c.caret.y);
        SetClipboard(c.clip);
        UserKey('V', MK_CONTROL);
        EXPECT_EQ(Text(), c.expected);
        EXPECT_EQ(Caret(), c.expectedCaret);
        EXPECT_EQ(Anchor(), c.expectedCaret);
        EXPECT_EQ(Changes(), 1);
    }

    // Below the last line after a paste: typing appends a line, Backspace goes back to the end of
    // the text, Delete does nothing, Enter makes the line.
    Prepare("xy", 2, 0);
    SetClipboard("ab\n");
    UserKey('V', MK_CONTROL);
    UserKey(VK_DELETE);
    EXPECT_EQ(Text(), "xyab");
    Type("z");
    EXPECT_EQ(Text(), "xyab\nz\n");
    EXPECT_EQ(Caret(), CPoint(1, 1));
    Prepare("xy", 2, 0);
    UserKey('V', MK_CONTROL);
    UserKey(VK_BACK);
    EXPECT_EQ(Caret(), CPoint(4, 0));
    EXPECT_EQ(Text(), "xyab");
    UserKey(VK_END);
    UserKey('V', MK_CONTROL);
    UserKey(VK_RETURN);
    EXPECT_EQ(Text(), "xyabab\n\n");
    EXPECT_EQ(Caret(), CPoint(0, 1));

    // A read-only editor copies but neither cuts nor pastes.
    Prepare("hello");
    m_editor->m_bReadOnly = 1;
    m_editor->SetSel(0, 0, 2, 0);
    UserKey('X', MK_CONTROL);
    UserKey('V', MK_CONTROL);
    EXPECT_EQ(Text(), "hello");
    UserKey('C', MK_CONTROL);
    EXPECT_EQ(AfxGetClipboardText(), "he");
}

TEST_F(ColorEditTypingTest, TheContextMenuEnablesWhatCanBeDone)
{
    std::vector<std::pair<UINT, bool>> states;
    AfxSetPopupMenuPresenter([&](HMENU hMenu, int, int) {
        states.clear();
        for (int i = 0; i < GetMenuItemCount(hMenu); ++i) {
            UINT id = GetMenuItemID(hMenu, i);
            if (id != 0)
                states.push_back({id, (GetMenuState(hMenu, id, MF_BYCOMMAND) & MF_GRAYED) == 0});
        }
        return 0u;
    });
    auto rightClick = [&] {
        Mouse(WM_RBUTTONDOWN, Cell(1, 0), MK_RBUTTON);
        Mouse(WM_RBUTTONUP, Cell(1, 0));
    };
    using States = std::vector<std::pair<UINT, bool>>;
    const UINT undo = ID_EDIT_UNDO, redo = ID_EDIT_REDO, cut = ID_EDIT_CUT, copy = ID_EDIT_COPY, paste = ID_EDIT_PASTE,
               all = ID_EDIT_SELECT_ALL;

    // Nothing to undo, nothing selected, an empty clipboard.
    Prepare("abc\ndef");
    SetClipboard(nullptr);
    rightClick();
    EXPECT_EQ(states, (States{{undo, false}, {redo, false}, {cut, false}, {copy, false}, {paste, false}, {all, true}}));
    // A step, a selection and text on the clipboard; Shift+F10 opens it too.
    Type("x");
    m_editor->SetSel(0, 0, 2, 0);
    SetClipboard("q");
    states.clear();
    UserKey(VK_F10, MK_SHIFT);
    EXPECT_EQ(states, (States{{undo, true}, {redo, false}, {cut, true}, {copy, true}, {paste, true}, {all, true}}));
    // Read-only: only copying and selecting.
    m_editor->m_bReadOnly = 1;
    rightClick();
    EXPECT_EQ(states, (States{{undo, false}, {redo, false}, {cut, false}, {copy, true}, {paste, false}, {all, true}}));
    AfxSetPopupMenuPresenter(nullptr);

    // Select All: from the start to the end of the last line.
    m_editor->m_bReadOnly = 0;
    AfxQueuePopupMenuChoice(ID_EDIT_SELECT_ALL);
    rightClick();
    EXPECT_EQ(Anchor(), CPoint(0, 0));
    EXPECT_EQ(Caret(), CPoint(3, 1));
    // And a chosen command reaches the editor.
    AfxQueuePopupMenuChoice(ID_EDIT_CUT);
    rightClick();
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(AfxGetClipboardText(), "xabc\r\ndef");
}

TEST_F(ColorEditTypingTest, AGrammarWordTypedLetterByLetterTakesItsColourWhenComplete)
{
    Prepare("");
    const COLORREF blue = 0x00A00000, white = 0x00FFFFFF, black = 0;
    // Typing into the editor without the focus clicks into it first.
    m_host.SetFocus();
    Type("x TRU");
    EXPECT_EQ(GetFocus(), m_editor->m_hWnd);
    std::vector<DrawnRun> runs = Paint();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].fore, black);
    Type("E");
    runs = Paint();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].text, "TRUE");
    EXPECT_EQ(runs[1].fore, blue);
    EXPECT_EQ(runs[1].back, white);
    UserKey(VK_BACK);
    runs = Paint();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "x TRU");
    EXPECT_EQ(runs[0].fore, black);
    EXPECT_EQ(runs[0].back, m_info);
}
