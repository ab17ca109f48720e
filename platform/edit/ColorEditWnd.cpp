#include "platform/edit/ColorEditWnd.h"

#include "platform/edit/ColorEditHooks.h"
#include "platform/edit/MemDC.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/Caret.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/CommandIds.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowStyles.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

// The text area starts this many pixels right of the client area's left edge.
const int LeftMargin = 10;

// Lines per wheel notch (120 of delta).
const int WheelLines = 5;

// Digits, with a sign and blanks around them allowed.
BOOL IsIntegerText(CString text)
{
    text.Trim();
    int i = (!text.IsEmpty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
    if (i >= text.GetLength())
        return FALSE;
    for (; i < text.GetLength(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return FALSE;
    return TRUE;
}

// Word moves class characters on ASCII: blanks, letters and digits, and everything else (any
// character of several bytes included), the same choice the colorizers make.
enum class CharClass
{
    Blank,
    Word,
    Other
};

CharClass ClassOf(const CString& line, int pos)
{
    unsigned char c = (unsigned char)line[pos];
    if (IsBlankByte((char)c))
        return CharClass::Blank;
    return IsKeywordByte(c) ? CharClass::Word : CharClass::Other;
}

// One line per line feed, a CR before it dropped; a final line feed ends the last line rather
// than starting an empty one, so that a text read back with GetText and set again stays the same.
std::vector<CString> SplitTextLines(const CString& text)
{
    std::vector<CString> lines;
    int length = text.GetLength();
    for (int start = 0; start < length || lines.empty();) {
        int feed = text.Find('\n', start);
        int end = feed < 0 ? length : feed;
        int cut = end;
        if (feed >= 0 && cut > start && text[cut - 1] == '\r')
            --cut;
        lines.push_back(text.Mid(start, cut - start));
        if (feed < 0)
            break;
        start = feed + 1;
    }
    return lines;
}

// The length of a well-formed UTF-8 character of several bytes at pos, or 0.
int ValidCharLength(const char* text, int length, int pos)
{
    unsigned char lead = (unsigned char)text[pos];
    int bytes = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
    if (lead >= 0xF5 || bytes == 0 || pos + bytes > length)
        return 0;
    unsigned char second = (unsigned char)text[pos + 1];
    // Overlong forms, surrogates and code points above U+10FFFF are not characters.
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second > 0x8F))
        return 0;
    for (int i = 1; i < bytes; ++i)
        if (((unsigned char)text[pos + i] & 0xC0) != 0x80)
            return 0;
    return bytes;
}

bool ShiftDown()
{
    return (GetKeyState(VK_SHIFT) & 0xF0) != 0;
}

bool ControlDown()
{
    return (GetKeyState(VK_CONTROL) & 0xF000) == 0xF000;
}

} // namespace

IMPLEMENT_DYNAMIC(CColorEditWnd, CWnd)

BEGIN_MESSAGE_MAP(CColorEditWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SHOWWINDOW()
    ON_WM_SETCURSOR()
    ON_WM_GETDLGCODE()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_COMMAND(ID_EDIT_CUT, OnEditCut)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_COMMAND(ID_EDIT_SELECT_ALL, OnEditSelectAll)
    ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
    ON_COMMAND(ID_EDIT_REDO, OnEditRedo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateEditCopy)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateEditCut)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdateEditPaste)
    ON_UPDATE_COMMAND_UI(ID_EDIT_SELECT_ALL, OnUpdateEditSelectAll)
    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateEditUndo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_REDO, OnUpdateEditRedo)
END_MESSAGE_MAP()

CColorEditWnd::CColorEditWnd(CWnd* pParent, const RECT& rect, UINT nControlId, int nTabSize, int nPointSize,
                             LPCTSTR lpszFaceName, BOOL bHorzScrollBar)
    : m_nTabSize(std::max(1, nTabSize)), m_crBackground(GetSysColor(COLOR_INFOBK)), m_nControlId(nControlId)
{
    m_hAccel = ColorEditLoadKeys();
    if (!m_Font.CreatePointFont(nPointSize, lpszFaceName))
        return;
    DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_VSCROLL | (bHorzScrollBar ? WS_HSCROLL : 0);
    if (!Create(nullptr, nullptr, style, rect, pParent, nControlId))
        return;
    // A window made visible hears it is shown as it is created: the font is measured then.
    MeasureFont();
    ResetState();
}

CColorEditWnd::~CColorEditWnd()
{
    if (m_bCaretCreated && m_hWnd && ::GetFocus() == m_hWnd)
        ::DestroyCaret();
    if (m_hWnd)
        DestroyWindow();
}

void CColorEditWnd::ResetState()
{
    ClearText();
    m_nFirstVisibleCol = m_nFirstVisibleLine = 0;
    m_nAnchorCol = m_nAnchorLine = m_nCaretCol = m_nCaretLine = 0;
    m_bSelection = m_bMouseDown = 0;
    ClearUndo();
}

int CColorEditWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    m_bCaretCreated = 0;
    m_hCursor = ::LoadCursor(nullptr, IDC_IBEAM);
    return 0;
}

void CColorEditWnd::MeasureFont()
{
    if (!m_hWnd)
        return;
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(&m_Font);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    dc.SelectObject(pOld);
    m_nCharWidth = std::max(1, (int)(tm.tmAveCharWidth * 7 / 8));
    m_nLineHeight = std::max(1, (int)tm.tmHeight);
}

void CColorEditWnd::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CWnd::OnShowWindow(bShow, nStatus);
    if (bShow)
        MeasureFont();
}

void CColorEditWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    UpdateScrollSizes();
}

BOOL CColorEditWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

BOOL CColorEditWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    CRect client;
    GetClientRect(&client);
    if (client.PtInRect(point)) {
        ::SetCursor(m_hCursor);
        return TRUE;
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

UINT CColorEditWnd::OnGetDlgCode()
{
    return DLGC_WANTALLKEYS;
}

void CColorEditWnd::NotifyParent(UINT nCode)
{
    if (!m_hWnd || !::IsWindow(m_hWnd))
        return;
    HWND hParent = ::GetParent(m_hWnd);
    if (!hParent || !::IsWindow(hParent))
        return;
    ::SendMessage(hParent, WM_COMMAND, MAKEWPARAM(m_nControlId, nCode), (LPARAM)m_hWnd);
}

void CColorEditWnd::OnSetFocus(CWnd* pOldWnd)
{
    UpdateCaret(TRUE);
    NotifyParent(EN_SETFOCUS);
    CWnd::OnSetFocus(pOldWnd);
}

void CColorEditWnd::OnKillFocus(CWnd* pNewWnd)
{
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (m_bCaretCreated) {
        HideCaret();
        ::DestroyCaret();
        m_bCaretCreated = 0;
    }
    NotifyParent(EN_KILLFOCUS);
    CWnd::OnKillFocus(pNewWnd);
}

// ---- Geometry ----

int CColorEditWnd::GetVisibleLineCount(BOOL bBounded) const
{
    if (!m_hWnd)
        return 0;
    CRect client;
    GetClientRect(&client);
    int count = std::max(0, client.Height() / m_nLineHeight);
    return bBounded ? std::min(count, GetLineCount()) : count;
}

int CColorEditWnd::GetVisibleColCount() const
{
    if (!m_hWnd)
        return 0;
    CRect client;
    GetClientRect(&client);
    return client.Width() / m_nCharWidth - 1;
}

int CColorEditWnd::GetVisibleLineEnd() const
{
    if (!m_hWnd)
        return -1;
    return std::min(m_nFirstVisibleLine + GetVisibleLineCount(TRUE), GetLineCount());
}

CRect CColorEditWnd::GetLineRect(int nLine) const
{
    CRect client;
    GetClientRect(&client);
    int top = (nLine - m_nFirstVisibleLine) * m_nLineHeight;
    return CRect(client.left, top, client.right, top + m_nLineHeight);
}

void CColorEditWnd::AddCharSpacing(int nPixels)
{
    if (nPixels >= 0)
        m_nCharWidth += nPixels;
}

void CColorEditWnd::SetColorizer(CColorizer* pColorizer)
{
    m_ScriptText.SetColorizer(pColorizer);
    m_ScriptText.RecolorAll();
    Invalidate(TRUE);
}

void CColorEditWnd::SetSelectionBkColor(COLORREF color)
{
    m_crSelBack = color;
    Invalidate(TRUE);
}

// ---- Painting ----

void CColorEditWnd::OnPaint()
{
    CPaintDC paintDC(this);
    CMemDC dc(&paintDC);
    CFont* pOldFont = m_Font.GetSafeHandle() ? dc->SelectObject(&m_Font) : nullptr;
    dc->SetBkMode(TRANSPARENT);
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(&client, m_crBackground);
    // Lines outside the area being painted are clipped away anyway: they are neither coloured
    // nor drawn.
    CRect area = paintDC.m_ps.rcPaint;
    area.IntersectRect(&area, &client);
    int last = std::min(GetVisibleLineEnd() + 1, GetLineCount());
    // Each line drawn is coloured again where its colours are out of date: the colorizer, its
    // words or the cell colour changed since it was coloured. What colours the lines is checked
    // here once.
    m_ScriptText.CheckColorSources();
    int y = 0;
    for (int line = m_nFirstVisibleLine; line < last; ++line, y += m_nLineHeight) {
        CRect lineRect(client.left, y, client.right, y + m_nLineHeight);
        CRect meet;
        if (!meet.IntersectRect(&lineRect, &area))
            continue;
        DrawLine(dc.GetDC(), line, y, client.right);
    }
    if (pOldFont)
        dc->SelectObject(pOldFont);
}

void CColorEditWnd::DrawLine(CDC* pDC, int nLine, int y, int right)
{
    const CString& text = m_ScriptText.m_Lines.ElementAt(nLine);
    LPCTSTR bytes = text.GetString();
    int length = text.GetLength();
    // The line's runs, the line coloured again first where its colours are out of date. A line
    // of one-byte characters has a column per byte: its columns are found without a scan (a
    // long line typed into while scrolled sideways is drawn at every key).
    bool ascii = false;
    const std::vector<CScriptText::ColorRun>& runs =
        m_ScriptText.GetColorRuns(nLine, ColorPlainText, m_crBackground, ascii);
    int selFirst = 0, selPast = 0;
    if (m_nAnchorCol != m_nCaretCol || m_nAnchorLine != m_nCaretLine)
        SelectedColumns(nLine, selFirst, selPast);
    // Start at the first character whose first column is visible (without a sideways scroll,
    // the first).
    int pos = 0, col = 0;
    if (m_nFirstVisibleCol > 0) {
        pos = ascii ? std::min(m_nFirstVisibleCol, length) : ScriptColumnToByte(text, m_nFirstVisibleCol);
        col = ascii ? pos : ScriptByteToColumn(text, pos);
        if (col < m_nFirstVisibleCol) {
            col += 2;
            pos = NextCharPos(bytes, length, pos);
        }
    }
    int x = LeftMargin + (col - m_nFirstVisibleCol) * m_nCharWidth;
    if (selFirst >= selPast || selPast <= col || selFirst >= (ascii ? length : ScriptByteToColumn(text, length))) {
        // No selected cell on the line: its kept runs are drawn as they are.
        DrawRuns(pDC, text, runs, ascii, pos, x, y, right);
        return;
    }
    const CColorVector& fore = m_ScriptText.GetForeColors(nLine);
    const CColorVector& back = m_ScriptText.GetBackColors(nLine);
    // Runs of characters of one text and one cell colour are drawn as one call, each character
    // advancing by its cells.
    int runStart = pos, runX = x;
    COLORREF runFore = 0, runBack = 0;
    m_RunWidths.clear();
    auto flush = [&](int runEnd) {
        if (m_RunWidths.empty())
            return;
        CRect cellsRect(runX, y, x, y + m_nLineHeight);
        pDC->SetTextColor(runFore);
        pDC->SetBkColor(runBack);
        pDC->ExtTextOut(runX, y, ETO_OPAQUE, &cellsRect, bytes + runStart, (UINT)(runEnd - runStart), m_RunWidths.data());
        m_RunWidths.clear();
    };
    while (pos < length && x < right) {
        unsigned char lead = (unsigned char)bytes[pos];
        int next = lead < 0x80 ? pos + 1 : NextCharPos(bytes, length, pos);
        int cols = lead < 0x80 ? 1 : 2;
        COLORREF textColor, cellColor;
        if (col >= selFirst && col < selPast) {
            textColor = m_crSelText;
            cellColor = m_crSelBack;
        } else {
            textColor = (size_t)col < fore.size() ? fore[(size_t)col] : ColorPlainText;
            cellColor = (size_t)col < back.size() ? back[(size_t)col] : m_crBackground;
        }
        if (!m_RunWidths.empty() && (textColor != runFore || cellColor != runBack))
            flush(pos);
        if (m_RunWidths.empty()) {
            runStart = pos;
            runX = x;
            runFore = textColor;
            runBack = cellColor;
        }
        m_RunWidths.push_back(cols * m_nCharWidth);
        x += cols * m_nCharWidth;
        col += cols;
        pos = next;
    }
    flush(pos);
}

void CColorEditWnd::DrawRuns(CDC* pDC, const CString& text, const std::vector<CScriptText::ColorRun>& runs, bool ascii,
                             int pos, int x, int y, int right)
{
    LPCTSTR bytes = text.GetString();
    int length = text.GetLength();
    if (ascii) {
        // A character per byte and a cell per character: the kept runs go to the device context
        // as they are, which cuts them at the right edge.
        pDC->ExtTextOutCells(x, y, m_nLineHeight, ETO_OPAQUE, bytes, pos, runs.data(), (int)runs.size(), m_nCharWidth,
                             right);
        return;
    }
    // A line with wider characters: each run's characters advance by their cells. Written in
    // place into a list kept between lines with room for every run of the line.
    if (m_TextRuns.size() < runs.size())
        m_TextRuns.resize(runs.size());
    TEXTRUN* out = m_TextRuns.data();
    int nRuns = 0;
    // The advances of the runs, one after another; room for every character of the line, so that
    // the runs' pointers into it stay valid.
    m_RunWidths.clear();
    m_RunWidths.reserve((size_t)length);
    int runStart = 0; // the first byte of the run below: the end of the one before
    for (const CScriptText::ColorRun& run : runs) {
        if (pos >= length || x >= right)
            break;
        const int runEnd = (int)run.nEnd;
        const int start = std::max(pos, runStart);
        runStart = runEnd;
        if (runEnd <= pos)
            continue;
        // The run from the first visible character, up to the first character starting at or
        // past the right edge.
        int runX = x, end;
        const int* advances = m_RunWidths.data() + m_RunWidths.size();
        for (end = start; end < runEnd && x < right;) {
            int cols = (unsigned char)bytes[end] < 0x80 ? 1 : 2;
            m_RunWidths.push_back(cols * m_nCharWidth);
            x += cols * m_nCharWidth;
            end = (unsigned char)bytes[end] < 0x80 ? end + 1 : NextCharPos(bytes, length, end);
        }
        out[nRuns++] = TEXTRUN{runX, x, bytes + start, (UINT)(end - start), run.crText, run.crBack, advances, FALSE};
        pos = end;
    }
    pDC->ExtTextOutRuns(y, m_nLineHeight, ETO_OPAQUE, out, nRuns, m_nCharWidth);
}

// ---- Caret and selection ----

void CColorEditWnd::SelectedColumns(int nLine, int& nFirst, int& nPast) const
{
    nFirst = nPast = 0;
    if (m_nAnchorCol == m_nCaretCol && m_nAnchorLine == m_nCaretLine)
        return;
    bool caretFirst = m_nCaretLine < m_nAnchorLine || (m_nCaretLine == m_nAnchorLine && m_nCaretCol < m_nAnchorCol);
    int startCol = caretFirst ? m_nCaretCol : m_nAnchorCol, startLine = caretFirst ? m_nCaretLine : m_nAnchorLine;
    int endCol = caretFirst ? m_nAnchorCol : m_nCaretCol, endLine = caretFirst ? m_nAnchorLine : m_nCaretLine;
    if (nLine >= startLine && nLine <= endLine) {
        nFirst = nLine == startLine ? startCol : INT_MIN;
        nPast = nLine == endLine ? endCol : INT_MAX;
    }
}

BOOL CColorEditWnd::IsSelected(int nCol, int nLine) const
{
    int first, past;
    SelectedColumns(nLine, first, past);
    return nCol >= first && nCol < past;
}

void CColorEditWnd::ClampPosition(int& nCol, int& nLine) const
{
    nLine = std::clamp(nLine, 0, std::max(0, GetLineCount() - 1));
    nCol = ScriptSnapColumn(m_ScriptText.GetLine(nLine), nCol);
}

void CColorEditWnd::SetSel(int nAnchorCol, int nAnchorLine, int nCaretCol, int nCaretLine)
{
    ClampPosition(nAnchorCol, nAnchorLine);
    ClampPosition(nCaretCol, nCaretLine);
    m_nAnchorCol = nAnchorCol;
    m_nAnchorLine = nAnchorLine;
    m_nCaretCol = nCaretCol;
    m_nCaretLine = nCaretLine;
    UpdateCaret(TRUE);
    Invalidate(TRUE);
}

void CColorEditWnd::SetSelStart(int nCol, int nLine)
{
    SetSel(nCol, nLine, m_nCaretCol, m_nCaretLine);
}

void CColorEditWnd::SetSelEnd(int nCol, int nLine)
{
    SetSel(m_nAnchorCol, m_nAnchorLine, nCol, nLine);
}

void CColorEditWnd::UpdateCaret(BOOL bShow)
{
    if (!m_hWnd || ::GetFocus() != m_hWnd)
        return;
    if (!bShow) {
        if (m_bCaretCreated) {
            HideCaret();
            ::DestroyCaret();
            m_bCaretCreated = 0;
        }
    } else if (!m_bCaretCreated) {
        CreateSolidCaret(2, m_nLineHeight);
        ShowCaret();
        m_bCaretCreated = 1;
    }
    SetCaretPos(CPoint((m_nCaretCol - m_nFirstVisibleCol) * m_nCharWidth + LeftMargin - 1,
                       (m_nCaretLine - m_nFirstVisibleLine) * m_nLineHeight));
}

// ---- Line and text operations ----

void CColorEditWnd::Record(int nKind, int nLine, const CString& oldText)
{
    UndoAction action;
    action.m_strText = oldText;
    action.m_nKind = nKind;
    action.m_nLine = nLine;
    action.m_nCaretCol = m_nCaretCol;
    action.m_nCaretLine = m_nCaretLine;
    action.m_nAnchorCol = m_nAnchorCol;
    action.m_nAnchorLine = m_nAnchorLine;
    m_CurrentUndo.AddAction(action);
}

void CColorEditWnd::InsertLine(const CString& text, int nLine, BOOL bUpdate, BOOL bNoUndo)
{
    nLine = std::clamp(nLine, 0, GetLineCount());
    if (!bNoUndo)
        Record(UndoAction::Inserted, nLine, CString());
    m_ScriptText.InsertLine(text, nLine, bUpdate);
    if (bUpdate)
        UpdateScrollSizes();
}

void CColorEditWnd::DeleteLine(int nLine, BOOL bNoUndo, BOOL bUpdate)
{
    if (nLine < 0 || nLine >= GetLineCount())
        return;
    if (!bNoUndo)
        Record(UndoAction::Deleted, nLine, m_ScriptText.GetLine(nLine));
    m_ScriptText.DeleteLine(nLine);
    if (bUpdate)
        UpdateScrollSizes();
}

void CColorEditWnd::SetLineText(const CString& text, int nLine, BOOL bNoUndo, BOOL bUpdate)
{
    if (nLine < 0 || nLine >= GetLineCount())
        return;
    if (!bNoUndo)
        Record(UndoAction::Replaced, nLine, m_ScriptText.GetLine(nLine));
    m_ScriptText.SetLine(text, nLine);
    Invalidate(FALSE);
    if (bUpdate)
        UpdateScrollSizes();
}

void CColorEditWnd::ClearText()
{
    m_ScriptText.Clear();
    UpdateScrollSizes();
    NotifyParent(EN_CHANGE);
}

void CColorEditWnd::SetText(LPCTSTR lpszText)
{
    ResetState();
    CString text(lpszText);
    if (!text.IsEmpty()) {
        DeleteLine(0, FALSE, FALSE);
        std::vector<CString> lines = SplitTextLines(text);
        for (int i = 0; i < (int)lines.size(); ++i)
            InsertLine(lines[(size_t)i], i, FALSE, FALSE);
    }
    m_nFirstVisibleCol = m_nFirstVisibleLine = 0;
    m_nAnchorCol = m_nAnchorLine = m_nCaretCol = m_nCaretLine = 0;
    m_bSelection = m_bMouseDown = 0;
    m_ScriptText.RecolorAll();
    EndUndoGroup();
    UpdateScrollSizes();
    Invalidate(TRUE);
    UpdateCaret(TRUE);
}

void CColorEditWnd::GetText(CString& out) const
{
    int count = GetLineCount();
    std::string joined;
    for (int i = 0; i < count; ++i) {
        const CString& line = m_ScriptText.m_Lines.ElementAt(i);
        joined.append(line.GetString(), (size_t)line.GetLength());
        if (count > 1)
            joined += '\n';
    }
    out = CString(joined.data(), (int)joined.size());
}

// ---- Undo ----

void CColorEditWnd::PushStep(std::deque<CUndoFrame>& stack, CUndoFrame&& step)
{
    stack.push_back(std::move(step));
    while ((int)stack.size() > UndoStepLimit)
        stack.pop_front();
}

void CColorEditWnd::ClearUndo()
{
    m_CurrentUndo.Clear();
    m_RedoStack.clear();
    m_UndoStack.clear();
}

void CColorEditWnd::BeginUndoGroup()
{
    m_CurrentUndo.Clear();
    m_RedoStack.clear();
}

void CColorEditWnd::EndUndoGroup()
{
    if (!m_CurrentUndo.IsEmpty()) {
        PushStep(m_UndoStack, std::move(m_CurrentUndo));
        m_CurrentUndo.Clear();
    }
    NotifyParent(EN_CHANGE);
}

void CColorEditWnd::Undo()
{
    ReplayUndoFrame(m_UndoStack, m_RedoStack);
    NotifyParent(EN_CHANGE);
}

void CColorEditWnd::Redo()
{
    ReplayUndoFrame(m_RedoStack, m_UndoStack);
    NotifyParent(EN_CHANGE);
}

void CColorEditWnd::ReplayUndoFrame(std::deque<CUndoFrame>& from, std::deque<CUndoFrame>& to)
{
    if (from.empty())
        return;
    CUndoFrame step = std::move(from.back());
    from.pop_back();
    UpdateCaret(FALSE);
    CUndoFrame inverse;
    CRect repaint;
    bool first = true;
    for (UndoAction action; step.TakeAction(action);) {
        CRect lineRect = GetLineRect(action.m_nLine);
        if (first)
            repaint = lineRect;
        else
            repaint.UnionRect(&repaint, &lineRect);
        first = false;
        EnsureLineVisible(action.m_nLine);
        UndoAction back;
        switch (action.m_nKind) {
        case UndoAction::Inserted:
            back.m_nKind = UndoAction::Deleted;
            back.m_strText = m_ScriptText.GetLine(action.m_nLine);
            DeleteLine(action.m_nLine, TRUE, FALSE);
            break;
        case UndoAction::Deleted:
            back.m_nKind = UndoAction::Inserted;
            InsertLine(action.m_strText, action.m_nLine, TRUE, TRUE);
            break;
        default:
            back.m_nKind = UndoAction::Replaced;
            back.m_strText = m_ScriptText.GetLine(action.m_nLine);
            SetLineText(action.m_strText, action.m_nLine, TRUE, FALSE);
            break;
        }
        back.m_nLine = action.m_nLine;
        back.m_nCaretCol = m_nCaretCol;
        back.m_nCaretLine = m_nCaretLine;
        back.m_nAnchorCol = m_nAnchorCol;
        back.m_nAnchorLine = m_nAnchorLine;
        m_nCaretCol = action.m_nCaretCol;
        m_nCaretLine = action.m_nCaretLine;
        m_nAnchorCol = action.m_nAnchorCol;
        m_nAnchorLine = action.m_nAnchorLine;
        inverse.AddAction(back);
    }
    PushStep(to, std::move(inverse));
    UpdateScrollSizes();
    UpdateCaret(TRUE);
    if (m_hWnd) {
        CRect client;
        GetClientRect(&client);
        repaint.bottom = client.bottom;
        InvalidateRect(&repaint, TRUE);
    }
}

// ---- Scrolling ----

void CColorEditWnd::UpdateScrollSizes()
{
    if (!m_hWnd)
        return;
    int lines = GetLineCount();
    int visibleLines = GetVisibleLineCount(TRUE);
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMin = 0;
    info.nMax = lines > visibleLines ? lines - 1 : 0;
    info.nPage = (UINT)std::max(0, visibleLines);
    info.nPos = m_nFirstVisibleLine;
    SetScrollInfo(SB_VERT, &info, TRUE);
    int visibleCols = std::max(0, GetVisibleColCount());
    int longest = m_ScriptText.m_nLongestLine;
    info.nMax = longest > visibleCols ? longest - 1 : 0;
    info.nPage = (UINT)visibleCols;
    info.nPos = m_nFirstVisibleCol;
    SetScrollInfo(SB_HORZ, &info, TRUE);
}

// The text area's drawing moves by the amounts; ScrollWindow invalidates the strip it uncovers.
// The margin left of it holds no text and stays.
void CColorEditWnd::ScrollTextArea(int dx, int dy)
{
    CRect area;
    GetClientRect(&area);
    area.left = LeftMargin;
    ScrollWindow(dx, dy, &area, &area);
}

void CColorEditWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    UpdateCaret(FALSE);
    int lines = GetLineCount();
    int bounded = GetVisibleLineCount(TRUE);
    int bottom = std::max(0, lines - bounded);
    int old = m_nFirstVisibleLine;
    switch (nSBCode) {
    case SB_LINEUP:
        if (m_nFirstVisibleLine >= 1) {
            --m_nFirstVisibleLine;
            ScrollTextArea(0, m_nLineHeight);
        }
        break;
    case SB_LINEDOWN:
        if (m_nFirstVisibleLine < lines - bounded) {
            ++m_nFirstVisibleLine;
            ScrollTextArea(0, -m_nLineHeight);
        }
        break;
    case SB_PAGEUP:
        m_nFirstVisibleLine = std::max(0, m_nFirstVisibleLine - bounded * 3 / 4);
        Invalidate(FALSE);
        break;
    case SB_PAGEDOWN:
        m_nFirstVisibleLine = std::min(m_nFirstVisibleLine + bounded * 3 / 4, bottom);
        Invalidate(FALSE);
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
        int pos = std::clamp((int)(nPos & 0xFFFF), 0, lines);
        if (pos == old)
            break;
        m_nFirstVisibleLine = pos;
        int moved = old - pos;
        if (std::abs(moved) >= GetVisibleLineCount(FALSE)) {
            Invalidate(FALSE);
            break;
        }
        ScrollTextArea(0, moved * m_nLineHeight);
        break;
    }
    case SB_TOP:
        m_nFirstVisibleLine = 0;
        Invalidate(FALSE);
        break;
    case SB_BOTTOM:
        m_nFirstVisibleLine = bottom;
        Invalidate(FALSE);
        break;
    default:
        break;
    }
    UpdateWindow();
    SetScrollPos(SB_VERT, m_nFirstVisibleLine, TRUE);
    UpdateCaret(TRUE);
}

void CColorEditWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    UpdateCaret(FALSE);
    CRect client;
    GetClientRect(&client);
    int visible = GetVisibleColCount();
    int rightmost = std::max(0, m_ScriptText.m_nLongestLine - visible);
    int page = client.Width() / m_nCharWidth;
    int old = m_nFirstVisibleCol;
    switch (nSBCode) {
    case SB_LINELEFT:
        if (m_nFirstVisibleCol >= 1) {
            --m_nFirstVisibleCol;
            ScrollTextArea(m_nCharWidth, 0);
        }
        break;
    case SB_LINERIGHT:
        if (m_nFirstVisibleCol < m_ScriptText.m_nLongestLine - visible) {
            ++m_nFirstVisibleCol;
            ScrollTextArea(-m_nCharWidth, 0);
        }
        break;
    case SB_PAGELEFT:
        m_nFirstVisibleCol = std::max(0, m_nFirstVisibleCol - page * 3 / 4);
        Invalidate(FALSE);
        break;
    case SB_PAGERIGHT:
        m_nFirstVisibleCol = std::min(m_nFirstVisibleCol + page * 3 / 4, rightmost);
        Invalidate(FALSE);
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: {
        int pos = std::clamp((int)(nPos & 0xFFFF), 0, rightmost);
        if (pos == old)
            break;
        m_nFirstVisibleCol = pos;
        int moved = old - pos;
        ScrollTextArea(moved * m_nCharWidth, 0);
        break;
    }
    case SB_LEFT:
        m_nFirstVisibleCol = 0;
        Invalidate(FALSE);
        break;
    case SB_RIGHT:
        m_nFirstVisibleCol = rightmost;
        Invalidate(FALSE);
        break;
    default:
        break;
    }
    UpdateWindow();
    SetScrollPos(SB_HORZ, m_nFirstVisibleCol, TRUE);
    UpdateCaret(TRUE);
}

BOOL CColorEditWnd::OnMouseWheel(UINT nFlags, short zDelta, CPoint)
{
    if ((nFlags & (MK_CONTROL | MK_SHIFT)) != 0 || (GetStyle() & WS_VSCROLL) == 0)
        return 0;
    // Whole notches scroll; what is left of a touchpad's small steps waits for the next ones.
    m_nWheelRemainder += zDelta;
    int notches = m_nWheelRemainder / WHEEL_DELTA;
    m_nWheelRemainder -= notches * WHEEL_DELTA;
    if (notches == 0)
        return 0;
    UpdateCaret(FALSE);
    int bottom = std::max(0, GetLineCount() - GetVisibleLineCount(TRUE));
    int first = std::min(std::max(0, m_nFirstVisibleLine - notches * WheelLines), bottom);
    if (first != m_nFirstVisibleLine) {
        m_nFirstVisibleLine = first;
        SetScrollPos(SB_VERT, first, TRUE);
        Invalidate(FALSE);
    }
    UpdateCaret(TRUE);
    return 0;
}

void CColorEditWnd::ScrollToLine(int nLine)
{
    m_nFirstVisibleLine = std::clamp(nLine, 0, std::max(0, GetLineCount() - 1));
    SetScrollPos(SB_VERT, m_nFirstVisibleLine, TRUE);
    Invalidate(FALSE);
}

void CColorEditWnd::EnsureLineVisible(int nLine)
{
    if (nLine < m_nFirstVisibleLine || nLine > m_nFirstVisibleLine + GetVisibleLineCount(FALSE) - 1)
        ScrollToLine(nLine);
}

void CColorEditWnd::EnsureCaretVisible()
{
    int end = GetVisibleLineEnd();
    if (m_nCaretLine > end - 1 && GetVisibleLineCount(TRUE) < GetLineCount() - 1) {
        m_nFirstVisibleLine = std::max(0, m_nFirstVisibleLine + m_nCaretLine - (end - 1));
        SetScrollPos(SB_VERT, m_nFirstVisibleLine, TRUE);
        Invalidate(FALSE);
    } else if (m_nCaretLine < m_nFirstVisibleLine) {
        m_nFirstVisibleLine = m_nCaretLine;
        SetScrollPos(SB_VERT, m_nFirstVisibleLine, TRUE);
        Invalidate(FALSE);
    }
    int visible = GetVisibleColCount();
    int quarter = visible / 4;
    int col = m_nFirstVisibleCol;
    if (m_nCaretCol > m_nFirstVisibleCol + visible)
        col = m_nCaretCol - visible + quarter;
    else if (m_nCaretCol < m_nFirstVisibleCol)
        col = std::max(0, m_nCaretCol - quarter);
    if (col != m_nFirstVisibleCol) {
        m_nFirstVisibleCol = col;
        SetScrollPos(SB_HORZ, col, TRUE);
        Invalidate(FALSE);
    }
}

// ---- Editing at the caret ----

void CColorEditWnd::InvalidateLine(int nLine, BOOL bErase)
{
    if (!m_hWnd)
        return;
    CRect rect = GetLineRect(nLine);
    rect.InflateRect(0, 4);
    InvalidateRect(&rect, bErase);
}

void CColorEditWnd::InvalidateBand(int nLine1, int nLine2, BOOL bErase)
{
    if (!m_hWnd)
        return;
    CRect top = GetLineRect(std::min(nLine1, nLine2));
    CRect bottom = GetLineRect(std::max(nLine1, nLine2));
    CRect band(top.left, top.top, top.right, bottom.bottom);
    InvalidateRect(&band, bErase);
}

CString CColorEditWnd::GetTabFill(int nColumn) const
{
    int blanks = m_nTabSize - std::max(0, nColumn) % m_nTabSize;
    return CString(std::string((size_t)blanks, ' ').c_str());
}

void CColorEditWnd::CheckOperator(const CString& left, const CString& text)
{
    int colon = left.ReverseFind(':');
    if (colon < 0 || colon <= left.ReverseFind(')'))
        return;
    unsigned char first = (unsigned char)text[0];
    if (!IsGrammarWordByte(first) || (first >= '0' && first <= '9'))
        return;
    CString index = left.Mid(colon + 1);
    index.TrimLeft(' ');
    if (!IsIntegerText(index))
        return;
    CString message = ColorEditNativeTexts()
                          ? "\xE6\x8F\x90\xE9\x86\x92, \xE4\xB8\x8D\xE8\xA6\x81\xE5\xBF\x98\xE8\xAE\xB0\xE5\x9C\xA8\xE5\xAD\x97\xE7\xAC\xA6"
                            "\xE4\xB8\xB2 " +
                                text +
                                "\xE4\xB9\x8B\xE5\x89\x8D\xE5\x8A\xA0\xE8\xBF\x9B\xE4\xB8\x80\xE4\xB8\xAA\xE5\xAD\x97\xE7\xAC\xA6\xE4\xB8\xB2"
                                "\xE7\x9A\x84\xE8\xBF\x90\xE7\xAE\x97\xE7\xAC\xA6!"
                          : "Note, do not miss a operator in front of veriable " + text + "!";
    AfxMessageBox(message, MB_OK);
}

void CColorEditWnd::InsertText(const CString& text, BOOL bRepaintLine)
{
    if (text.IsEmpty())
        return;
    if (m_nCaretLine >= GetLineCount()) {
        m_nCaretLine = GetLineCount();
        InsertLine(text, m_nCaretLine, bRepaintLine, FALSE);
        InvalidateLine(m_nCaretLine, FALSE);
        m_nCaretCol = DbcsLength(text);
        m_nAnchorCol = m_nCaretCol;
        m_nAnchorLine = m_nCaretLine;
        EnsureCaretVisible();
        return;
    }
    const CString& line = m_ScriptText.m_Lines.ElementAt(m_nCaretLine);
    int cut = ScriptColumnToByte(line, m_nCaretCol);
    CString left = line.Left(cut);
    CString right = line.Mid(cut);
    if (!right.IsEmpty())
        InvalidateLine(m_nCaretLine, FALSE);
    CheckOperator(left, text);
    SetLineText(left + text + right, m_nCaretLine, FALSE, TRUE);
    m_nCaretCol = DbcsLength(left) + DbcsLength(text);
    EnsureCaretVisible();
    m_nAnchorCol = m_nCaretCol;
    m_nAnchorLine = m_nCaretLine;
    if (bRepaintLine)
        InvalidateLine(m_nCaretLine, FALSE);
}

void CColorEditWnd::InsertChar(char ch, BOOL bRepaintLine)
{
    InsertText(CString(&ch, 1), bRepaintLine);
}

void CColorEditWnd::InsertTab()
{
    InsertText(GetTabFill(m_nCaretCol), TRUE);
}

void CColorEditWnd::DeleteBackward()
{
    int count = GetLineCount();
    if (m_nCaretLine >= count) {
        // Below the last line (after a paste that ended with a line feed) there is nothing to
        // delete: the caret goes back to the end of the text.
        m_nCaretLine = count - 1;
        m_nCaretCol = m_ScriptText.GetLineLength(m_nCaretLine);
    } else if (m_nCaretCol > 0) {
        const CString& line = m_ScriptText.m_Lines.ElementAt(m_nCaretLine);
        int end = ScriptColumnToByte(line, m_nCaretCol);
        int start = PrevCharPos(line, end);
        int width = DbcsLength(line.GetString() + start, end - start);
        SetLineText(line.Left(start) + line.Mid(end), m_nCaretLine, FALSE, TRUE);
        m_nCaretCol -= width;
    } else if (m_nCaretLine > 0) {
        CString joined = m_ScriptText.GetLine(m_nCaretLine);
        SetLineText(joined, m_nCaretLine, FALSE, FALSE);
        int previous = m_nCaretLine - 1;
        m_nCaretCol = m_ScriptText.GetLineLength(previous);
        SetLineText(m_ScriptText.GetLine(previous) + joined, previous, FALSE, FALSE);
        DeleteLine(m_nCaretLine, FALSE, TRUE);
        m_nCaretLine = previous;
        Invalidate(TRUE);
    } else {
        return;
    }
    InvalidateLine(m_nCaretLine, TRUE);
    m_nAnchorCol = m_nCaretCol;
    m_nAnchorLine = m_nCaretLine;
    EnsureCaretVisible();
}

void CColorEditWnd::DeleteForward()
{
    int count = GetLineCount();
    if (m_nCaretLine >= count)
        return;
    const CString& line = m_ScriptText.m_Lines.ElementAt(m_nCaretLine);
    int at = ScriptColumnToByte(line, m_nCaretCol);
    if (at >= line.GetLength()) {
        if (m_nCaretLine == count - 1)
            return;
        SetLineText(line + m_ScriptText.GetLine(m_nCaretLine + 1), m_nCaretLine, FALSE, FALSE);
        DeleteLine(m_nCaretLine + 1, FALSE, TRUE);
        Invalidate(TRUE);
    } else {
        SetLineText(line.Left(at) + line.Mid(NextCharPos(line, at)), m_nCaretLine, FALSE, TRUE);
    }
    m_nAnchorCol = m_nCaretCol;
    m_nAnchorLine = m_nCaretLine;
    InvalidateLine(m_nCaretLine, TRUE);
}

void CColorEditWnd::SplitLine()
{
    int top = m_nCaretLine;
    if (m_nCaretLine >= GetLineCount()) {
        // Below the last line Enter makes that line.
        m_nCaretLine = GetLineCount();
        InsertLine(CString(), m_nCaretLine, TRUE, FALSE);
        m_nCaretCol = 0;
    } else {
        const CString& line = m_ScriptText.m_Lines.ElementAt(m_nCaretLine);
        int cut = ScriptColumnToByte(line, m_nCaretCol);
        CString rest = line.Mid(cut);
        SetLineText(line.Left(cut), m_nCaretLine, FALSE, FALSE);
        ++m_nCaretLine;
        m_nCaretCol = 0;
        InsertLine(rest, m_nCaretLine, TRUE, FALSE);
    }
    EnsureCaretVisible();
    if (m_hWnd) {
        CRect area;
        GetClientRect(&area);
        area.top = GetLineRect(top).top;
        InvalidateRect(&area, TRUE);
    }
    m_nAnchorCol = m_nCaretCol;
    m_nAnchorLine = m_nCaretLine;
}

void CColorEditWnd::DeleteSelection()
{
    if (m_nAnchorCol == m_nCaretCol && m_nAnchorLine == m_nCaretLine)
        return;
    if (m_nCaretLine < m_nAnchorLine) {
        std::swap(m_nCaretLine, m_nAnchorLine);
        std::swap(m_nCaretCol, m_nAnchorCol);
    }
    int count = GetLineCount();
    if (m_nAnchorLine >= count) {
        m_nCaretCol = m_nAnchorCol;
        m_nCaretLine = m_nAnchorLine;
        return;
    }
    if (m_nCaretLine == m_nAnchorLine) {
        int from = std::min(m_nCaretCol, m_nAnchorCol), to = std::max(m_nCaretCol, m_nAnchorCol);
        const CString& line = m_ScriptText.m_Lines.ElementAt(m_nCaretLine);
        int a = ScriptColumnToByte(line, from), b = ScriptColumnToByte(line, to);
        m_nCaretCol = m_nAnchorCol = from;
        SetLineText(line.Left(a) + line.Mid(b), m_nCaretLine, FALSE, TRUE);
    } else {
        for (int middle = m_nCaretLine - 1; middle > m_nAnchorLine; --middle)
            DeleteLine(middle, FALSE, FALSE);
        int caretLine = m_nAnchorLine + 1;
        CString first = m_ScriptText.GetLine(m_nAnchorLine);
        CString rest;
        if (caretLine < GetLineCount()) {
            const CString& last = m_ScriptText.m_Lines.ElementAt(caretLine);
            rest = last.Mid(ScriptColumnToByte(last, m_nCaretCol));
        }
        m_nCaretLine = m_nAnchorLine + 1;
        SetLineText(first.Left(ScriptColumnToByte(first, m_nAnchorCol)) + rest, m_nAnchorLine, FALSE, FALSE);
        DeleteLine(caretLine, FALSE, TRUE);
    }
    m_nCaretCol = m_nAnchorCol;
    m_nCaretLine = m_nAnchorLine;
    Invalidate(TRUE);
}

BOOL CColorEditWnd::GetSelection(CPoint& start, CPoint& end, CString& text) const
{
    bool caretFirst = m_nCaretLine < m_nAnchorLine || (m_nCaretLine == m_nAnchorLine && m_nCaretCol < m_nAnchorCol);
    start = caretFirst ? CPoint(m_nCaretCol, m_nCaretLine) : CPoint(m_nAnchorCol, m_nAnchorLine);
    end = caretFirst ? CPoint(m_nAnchorCol, m_nAnchorLine) : CPoint(m_nCaretCol, m_nCaretLine);
    text.Empty();
    if (start == end)
        return TRUE;
    std::string out;
    int last = std::min(end.y, GetLineCount() - 1);
    for (int line = start.y; line <= last; ++line) {
        const CString& bytes = m_ScriptText.m_Lines.ElementAt(line);
        int from = line == start.y ? ScriptColumnToByte(bytes, start.x) : 0;
        int to = line == end.y ? ScriptColumnToByte(bytes, end.x) : bytes.GetLength();
        if (line > start.y)
            out += "\r\n";
        if (to > from)
            out.append(bytes.GetString() + from, (size_t)(to - from));
    }
    // A selection that reaches below the last line ends with that line's line feed.
    if (end.y > last && last >= start.y)
        out += "\r\n";
    text = CString(out.data(), (int)out.size());
    return TRUE;
}

BOOL CColorEditWnd::UpdateSelectionState()
{
    BYTE now = (m_nAnchorCol != m_nCaretCol || m_nAnchorLine != m_nCaretLine) ? 1 : 0;
    if (now != m_bSelection) {
        m_bSelection = now;
        if (now)
            InvalidateBand(m_nAnchorLine, m_nCaretLine, TRUE);
        else if (m_hWnd)
            Invalidate(FALSE);
    }
    return now;
}

void CColorEditWnd::UpdateAnchor(BOOL bExtend)
{
    if (bExtend && ShiftDown()) {
        InvalidateBand(m_nAnchorLine, m_nCaretLine, FALSE);
        return;
    }
    m_nAnchorCol = m_nCaretCol;
    m_nAnchorLine = m_nCaretLine;
}

void CColorEditWnd::ReplaceAllText(const CString& text)
{
    BeginUndoGroup();
    for (int line = GetLineCount() - 1; line >= 0; --line)
        DeleteLine(line, FALSE, FALSE);
    std::vector<CString> lines = SplitTextLines(text);
    for (int i = 0; i < (int)lines.size(); ++i)
        InsertLine(lines[(size_t)i], i, TRUE, FALSE);
    m_nAnchorCol = m_nAnchorLine = m_nCaretCol = m_nCaretLine = 0;
    m_nFirstVisibleCol = m_nFirstVisibleLine = 0;
    m_bSelection = 0;
    EndUndoGroup();
    UpdateScrollSizes();
    Invalidate(TRUE);
    UpdateCaret(TRUE);
}

// ---- Typing and keys ----

void CColorEditWnd::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Backspace is the key's work (OnKeyDown); its character adds no second step.
    if (m_bReadOnly || nChar == VK_BACK) {
        CWnd::Default();
        return;
    }
    HideCaret();
    BeginUndoGroup();
    DeleteSelection();
    if (nChar == '\t')
        InsertTab();
    else if (nChar == '\r')
        SplitLine();
    else
        InsertText(AfxTextOfChar(nChar), TRUE);
    EndUndoGroup();
    UpdateSelectionState();
    UpdateCaret(TRUE);
    ShowCaret();
    (void)nRepCnt;
    (void)nFlags;
    CWnd::Default();
}

void CColorEditWnd::MoveWordLeft()
{
    if (m_nCaretCol == 0) {
        if (m_nCaretLine > 0) {
            --m_nCaretLine;
            m_nCaretCol = m_ScriptText.GetLineLength(m_nCaretLine);
        }
        return;
    }
    const CString& line = m_ScriptText.m_Lines.ElementAt(m_nCaretLine);
    int caret = ScriptColumnToByte(line, m_nCaretCol);
    bool seen = false;
    for (int pos = PrevCharPos(line, caret);; pos = PrevCharPos(line, pos)) {
        CharClass c = ClassOf(line, pos);
        if (!(c == CharClass::Blank && !seen)) {
            seen = true;
            if (c != CharClass::Word) {
                int next = NextCharPos(line, pos);
                m_nCaretCol = ScriptByteToColumn(line, next == caret ? pos : next);
                return;
            }
        }
        if (pos == 0)
            break;
    }
    m_nCaretCol = 0;
}

void CColorEditWnd::MoveWordRight()
{
    const CString& line = m_ScriptText.m_Lines.ElementAt(m_nCaretLine);
    int caret = ScriptColumnToByte(line, m_nCaretCol);
    int length = line.GetLength();
    if (caret >= length) {
        if (m_nCaretLine < GetLineCount() - 1) {
            ++m_nCaretLine;
            m_nCaretCol = 0;
        } else {
            m_nCaretCol = m_ScriptText.GetLineLength(m_nCaretLine);
        }
        return;
    }
    bool seen = false;
    for (int pos = caret; pos < length; pos = NextCharPos(line, pos)) {
        CharClass c = ClassOf(line, pos);
        if (c == CharClass::Blank && !seen)
            continue;
        seen = true;
        if (c != CharClass::Word) {
            m_nCaretCol = ScriptByteToColumn(line, pos == caret ? NextCharPos(line, pos) : pos);
            return;
        }
    }
    m_nCaretCol = m_ScriptText.GetLineLength(m_nCaretLine);
}

void CColorEditWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    bool control = ControlDown();
    int count = GetLineCount();
    int last = count - 1;
    // Below the last line (after a paste ending with a line feed) a movement starts from the end
    // of the text; the editing keys handle that place themselves.
    if (m_nCaretLine > last && nChar >= VK_PRIOR && nChar <= VK_DOWN) {
        m_nCaretLine = last;
        m_nCaretCol = m_ScriptText.GetLineLength(last);
    }
    auto lineLength = [&](int line) { return m_ScriptText.GetLineLength(line); };
    auto snap = [&]() { m_nCaretCol = ScriptSnapColumn(m_ScriptText.GetLine(m_nCaretLine), m_nCaretCol); };
    switch (nChar) {
    case VK_BACK:
    case VK_DELETE:
        if (m_bReadOnly)
            break;
        HideCaret();
        BeginUndoGroup();
        if (m_nAnchorCol != m_nCaretCol || m_nAnchorLine != m_nCaretLine)
            DeleteSelection();
        else if (nChar == VK_BACK)
            DeleteBackward();
        else
            DeleteForward();
        EndUndoGroup();
        UpdateSelectionState();
        EnsureCaretVisible();
        UpdateCaret(TRUE);
        ShowCaret();
        break;
    case VK_RETURN:
        if (control && !m_bReadOnly)
            PostMessage(WM_CHAR, '\r', 1);
        break;
    case VK_PRIOR:
    case VK_NEXT:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
        // The selection collapses before the move unless Shift is down (Home and End only after).
        bool moves = (nChar != VK_UP || m_nCaretLine > 0) && (nChar != VK_DOWN || m_nCaretLine < last);
        HideCaret();
        if (moves && nChar != VK_END && nChar != VK_HOME)
            UpdateAnchor(TRUE);
        int bounded = GetVisibleLineCount(TRUE);
        switch (nChar) {
        case VK_PRIOR:
            m_nCaretLine = std::max(0, m_nCaretLine - bounded);
            snap();
            ScrollToLine(m_nCaretLine);
            break;
        case VK_NEXT:
            m_nCaretLine = m_nCaretLine + bounded < last ? m_nCaretLine + bounded : last;
            snap();
            ScrollToLine(m_nCaretLine);
            break;
        case VK_END:
            if (control)
                m_nCaretLine = last;
            m_nCaretCol = lineLength(m_nCaretLine);
            break;
        case VK_HOME:
            if (control)
                m_nCaretLine = 0;
            m_nCaretCol = 0;
            break;
        case VK_LEFT:
            if (control) {
                MoveWordLeft();
            } else if (m_nCaretCol > 0) {
                const CString& line = m_ScriptText.m_Lines.ElementAt(m_nCaretLine);
                m_nCaretCol = ScriptByteToColumn(line, PrevCharPos(line, ScriptColumnToByte(line, m_nCaretCol)));
            } else if (m_nCaretLine > 0) {
                --m_nCaretLine;
                m_nCaretCol = lineLength(m_nCaretLine);
            }
            break;
        case VK_RIGHT:
            if (control) {
                MoveWordRight();
            } else if (m_nCaretCol < lineLength(m_nCaretLine)) {
                const CString& line = m_ScriptText.m_Lines.ElementAt(m_nCaretLine);
                m_nCaretCol = ScriptByteToColumn(line, NextCharPos(line, ScriptColumnToByte(line, m_nCaretCol)));
            } else if (m_nCaretLine < last) {
                ++m_nCaretLine;
                m_nCaretCol = 0;
            }
            break;
        case VK_UP:
            if (moves) {
                --m_nCaretLine;
                snap();
            }
            break;
        default:
            if (moves) {
                ++m_nCaretLine;
                snap();
            }
            break;
        }
        EnsureCaretVisible();
        UpdateAnchor(TRUE);
        UpdateSelectionState();
        UpdateCaret(TRUE);
        ShowCaret();
        break;
    }
    default:
        break;
    }
    (void)nRepCnt;
    (void)nFlags;
    CWnd::Default();
}

// ---- Mouse ----

void CColorEditWnd::PositionOfPoint(CPoint point, int& nCol, int& nLine) const
{
    nCol = (m_nCharWidth / 2 + point.x - LeftMargin) / m_nCharWidth + m_nFirstVisibleCol;
    nLine = point.y / m_nLineHeight + m_nFirstVisibleLine;
    ClampPosition(nCol, nLine);
}

void CColorEditWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_nMouseDownX = point.x - LeftMargin;
    m_bMouseDown = 1;
    SetFocus();
    SetCapture();
    HideCaret();
    PositionOfPoint(point, m_nCaretCol, m_nCaretLine);
    if (nFlags & MK_SHIFT) {
        Invalidate(FALSE);
    } else {
        m_nAnchorCol = m_nCaretCol;
        m_nAnchorLine = m_nCaretLine;
        UpdateSelectionState();
    }
    UpdateCaret(TRUE);
    ShowCaret();
    m_bClicked = TRUE;
}

void CColorEditWnd::OnMouseMove(UINT, CPoint point)
{
    if (!m_bMouseDown)
        return;
    double d = point.x - LeftMargin;
    double width = m_nCharWidth;
    int col = m_nMouseDownX < d ? (int)std::floor((d + width) / width) + m_nFirstVisibleCol - 1
                                : (int)std::ceil((d - width) / width) + m_nFirstVisibleCol;
    int line = point.y / m_nLineHeight + m_nFirstVisibleLine;
    ClampPosition(col, line);
    if (col == m_nCaretCol && line == m_nCaretLine)
        return;
    HideCaret();
    int oldLine = m_nCaretLine;
    m_nCaretCol = col;
    m_nCaretLine = line;
    InvalidateBand(oldLine, line, FALSE);
    m_bSelection = (m_nAnchorCol != m_nCaretCol || m_nAnchorLine != m_nCaretLine) ? 1 : 0;
    UpdateCaret(TRUE);
    ShowCaret();
}

void CColorEditWnd::OnLButtonUp(UINT, CPoint)
{
    m_bMouseDown = 0;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
}

void CColorEditWnd::OnLButtonDblClk(UINT, CPoint point)
{
    m_bMouseDown = 0;
    SetFocus();
    HideCaret();
    InvalidateBand(m_nAnchorLine, m_nCaretLine, TRUE);
    int col, lineIndex;
    PositionOfPoint(point, col, lineIndex);
    const CString& line = m_ScriptText.m_Lines.ElementAt(lineIndex);
    int at = ScriptColumnToByte(line, col);
    auto isWord = [&](int pos) { return IsGrammarWordByte((unsigned char)line[pos]); };
    int start = 0;
    for (int pos = std::min(at, line.GetLength() - 1); pos >= 0; pos = pos > 0 ? PrevCharPos(line, pos) : -1)
        if (!isWord(pos)) {
            start = NextCharPos(line, pos);
            break;
        }
    int end = line.GetLength();
    for (int pos = at; pos < line.GetLength(); pos = NextCharPos(line, pos))
        if (!isWord(pos)) {
            end = pos;
            break;
        }
    m_nCaretLine = m_nAnchorLine = lineIndex;
    m_nCaretCol = ScriptByteToColumn(line, start);
    m_nAnchorCol = ScriptByteToColumn(line, end);
    m_bSelection = m_nCaretCol != m_nAnchorCol ? 1 : 0;
    InvalidateLine(lineIndex, TRUE);
    UpdateCaret(TRUE);
    ShowCaret();
    m_bClicked = TRUE;

    // The program may show the whole text, with names for the ids; OK gives it back.
    auto showWithNames = AfxGetColorEditHooks().pfnShowWithNames;
    if (!showWithNames)
        return;
    CString text;
    GetText(text);
    HWND hSelf = m_hWnd;
    BOOL taken = showWithNames(GetParent(), text, m_bReadOnly);
    if (!::IsWindow(hSelf))
        return;
    // The person goes on typing where they double-clicked.
    SetFocus();
    if (taken && !m_bReadOnly)
        ReplaceAllText(text);
}

// ---- Clipboard ----

void CColorEditWnd::Copy()
{
    CPoint start, end;
    CString text;
    GetSelection(start, end, text);
    if (start == end || !::OpenClipboard(m_hWnd))
        return;
    HGLOBAL hBlock = ::GlobalAlloc(GMEM_DDESHARE, (size_t)text.GetLength() + 1);
    char* bytes = hBlock ? (char*)::GlobalLock(hBlock) : nullptr;
    if (!bytes) {
        if (hBlock)
            ::GlobalFree(hBlock);
        ::CloseClipboard();
        return;
    }
    std::memcpy(bytes, text.GetString(), (size_t)text.GetLength() + 1);
    ::GlobalUnlock(hBlock);
    ::EmptyClipboard();
    ::SetClipboardData(CF_TEXT, hBlock);
    ::CloseClipboard();
}

void CColorEditWnd::Cut()
{
    if (m_bReadOnly)
        return;
    HideCaret();
    BeginUndoGroup();
    Copy();
    DeleteSelection();
    EndUndoGroup();
    UpdateSelectionState();
    UpdateCaret(TRUE);
    ShowCaret();
}

void CColorEditWnd::Paste()
{
    if (m_bReadOnly)
        return;
    CWaitCursor wait;
    HideCaret();
    if (!::OpenClipboard(m_hWnd)) {
        ShowCaret();
        return;
    }
    HANDLE hData = ::GetClipboardData(CF_TEXT);
    const char* text = hData ? (const char*)::GlobalLock(hData) : nullptr;
    if (text) {
        BeginUndoGroup();
        InsertClipboardText(text);
        EndUndoGroup();
        ::GlobalUnlock(hData);
    }
    ::CloseClipboard();
    EnsureCaretVisible();
    UpdateSelectionState();
    UpdateCaret(TRUE);
    ShowCaret();
}

void CColorEditWnd::InsertClipboardText(const char* text)
{
    if (!text)
        return;
    DeleteSelection();
    // The pieces between line feeds, cleaned: printable ASCII and whole characters of several
    // bytes stay, a tab becomes blanks to its tab stop, other bytes go.
    std::vector<CString> pieces;
    int length = (int)std::strlen(text);
    int count = GetLineCount();
    bool beyond = m_nCaretLine >= count;
    CString firstLine = beyond ? CString() : m_ScriptText.GetLine(m_nCaretLine);
    int cut = beyond ? 0 : ScriptColumnToByte(firstLine, m_nCaretCol);
    int column = beyond ? 0 : DbcsLength(firstLine.GetString(), cut);
    std::string piece;
    for (int pos = 0; pos <= length;) {
        unsigned char c = pos < length ? (unsigned char)text[pos] : '\n';
        if (c == '\n') {
            pieces.push_back(CString(piece.data(), (int)piece.size()));
            piece.clear();
            column = 0;
            ++pos;
            if (pos > length)
                break;
            continue;
        }
        if (c == '\t') {
            CString fill = GetTabFill(column);
            piece.append(fill.GetString(), (size_t)fill.GetLength());
            column += fill.GetLength();
            ++pos;
        } else if (c >= 0x20 && c < 0x7F) {
            piece += (char)c;
            ++column;
            ++pos;
        } else if (int bytes = c >= 0x80 ? ValidCharLength(text, length, pos) : 0) {
            piece.append(text + pos, (size_t)bytes);
            column += 2;
            pos += bytes;
        } else {
            ++pos;
        }
    }
    if (pieces.size() == 1 && pieces[0].IsEmpty())
        return;
    int line = beyond ? count : m_nCaretLine;
    CString left = firstLine.Left(cut), right = firstLine.Mid(cut);
    if (pieces.size() == 1) {
        if (beyond) {
            InsertLine(pieces[0], line, TRUE, FALSE);
            m_nCaretCol = DbcsLength(pieces[0]);
        } else {
            SetLineText(left + pieces[0] + right, line, FALSE, TRUE);
            m_nCaretCol = DbcsLength(left) + DbcsLength(pieces[0]);
        }
        m_nCaretLine = line;
    } else {
        if (beyond)
            InsertLine(pieces[0], line, TRUE, FALSE);
        else
            SetLineText(left + pieces[0], line, FALSE, TRUE);
        for (size_t i = 1; i + 1 < pieces.size(); ++i)
            InsertLine(pieces[i], ++line, TRUE, FALSE);
        ++line;
        CString tail = pieces.back() + right;
        m_nCaretLine = line;
        m_nCaretCol = 0;
        if (!tail.IsEmpty()) {
            InsertLine(tail, line, TRUE, FALSE);
            m_nCaretCol = DbcsLength(tail);
        }
    }
    m_nAnchorCol = m_nCaretCol;
    m_nAnchorLine = m_nCaretLine;
    UpdateScrollSizes();
    Invalidate(TRUE);
    UpdateCaret(TRUE);
}

// ---- Accelerators, context menu and commands ----

BOOL CColorEditWnd::PreTranslateMessage(MSG* pMsg)
{
    if (m_bAccelerators && m_hAccel && pMsg->hwnd == m_hWnd &&
        (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN) &&
        TranslateAccelerator(m_hWnd, m_hAccel, pMsg))
        return TRUE;
    return CWnd::PreTranslateMessage(pMsg);
}

void CColorEditWnd::OnContextMenu(CWnd*, CPoint point)
{
    SetFocus();
    if (point.x == -1 && point.y == -1) {
        // From the keyboard (Shift+F10): at the caret.
        point = CPoint((m_nCaretCol - m_nFirstVisibleCol) * m_nCharWidth + LeftMargin,
                       (m_nCaretLine - m_nFirstVisibleLine + 1) * m_nLineHeight);
        ClientToScreen(&point);
    }
    CMenu menu;
    if (!ColorEditLoadContextMenu(menu))
        return;
    CMenu* pPopup = menu.GetSubMenu(0);
    if (!pPopup)
        return;
    CCmdUI state;
    state.m_pMenu = pPopup;
    state.m_nIndexMax = pPopup->GetMenuItemCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = pPopup->GetMenuItemID((int)state.m_nIndex);
        if (state.m_nID != 0 && state.m_nID != (UINT)-1)
            state.DoUpdate(this, FALSE);
    }
    pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

// A command comes from a key or a menu item; both obey the same enabled states.
void CColorEditWnd::OnEditUndo()
{
    if (!m_bReadOnly && !m_UndoStack.empty())
        Undo();
}

void CColorEditWnd::OnEditRedo()
{
    if (!m_bReadOnly && !m_RedoStack.empty())
        Redo();
}

void CColorEditWnd::OnEditCut()
{
    Cut();
}

void CColorEditWnd::OnEditCopy()
{
    Copy();
}

void CColorEditWnd::OnEditPaste()
{
    Paste();
}

void CColorEditWnd::OnEditSelectAll()
{
    m_nAnchorCol = m_nAnchorLine = 0;
    m_nCaretLine = GetLineCount() - 1;
    m_nCaretCol = m_ScriptText.GetLineLength(m_nCaretLine);
    EnsureCaretVisible();
    UpdateSelectionState();
    UpdateCaret(TRUE);
    Invalidate(FALSE);
}

void CColorEditWnd::OnUpdateEditUndo(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bReadOnly && !m_UndoStack.empty());
}

void CColorEditWnd::OnUpdateEditRedo(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bReadOnly && !m_RedoStack.empty());
}

void CColorEditWnd::OnUpdateEditCut(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!m_bReadOnly && (m_nAnchorCol != m_nCaretCol || m_nAnchorLine != m_nCaretLine));
}

void CColorEditWnd::OnUpdateEditCopy(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_nAnchorCol != m_nCaretCol || m_nAnchorLine != m_nCaretLine);
}

void CColorEditWnd::OnUpdateEditPaste(CCmdUI* pCmdUI)
{
    BOOL available = FALSE;
    if (!m_bReadOnly && ::OpenClipboard(m_hWnd)) {
        available = ::IsClipboardFormatAvailable(CF_TEXT);
        ::CloseClipboard();
    }
    pCmdUI->Enable(available);
}

void CColorEditWnd::OnUpdateEditSelectAll(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}
