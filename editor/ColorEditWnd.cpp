#include "editor/ColorEditWnd.h"

#include "editor/MemDC.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/Caret.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowStyles.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace {

// The text area starts this many pixels right of the client area's left edge.
const int LeftMargin = 10;

// Lines per wheel notch (120 of delta).
const int WheelLines = 5;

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
END_MESSAGE_MAP()

CColorEditWnd::CColorEditWnd(CWnd* pParent, const RECT& rect, UINT nControlId, int nTabSize, int nPointSize,
                             LPCTSTR lpszFaceName, BOOL bHorzScrollBar)
    : m_nTabSize(std::max(1, nTabSize)), m_crBackground(GetSysColor(COLOR_INFOBK)), m_nControlId(nControlId)
{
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
    int y = 0;
    for (int line = m_nFirstVisibleLine; line < last; ++line, y += m_nLineHeight) {
        CRect lineRect(client.left, y, client.right, y + m_nLineHeight);
        CRect meet;
        if (!meet.IntersectRect(&lineRect, &area))
            continue;
        // Colour the line afresh: the colorizer may read colours that changed since.
        m_ScriptText.RecolorLine(line);
        DrawLine(dc.GetDC(), line, y, client.right);
    }
    if (pOldFont)
        dc->SelectObject(pOldFont);
}

void CColorEditWnd::DrawLine(CDC* pDC, int nLine, int y, int right)
{
    const CString& text = m_ScriptText.m_Lines.ElementAt(nLine);
    const CColorVector& fore = m_ScriptText.GetForeColors(nLine);
    const CColorVector& back = m_ScriptText.GetBackColors(nLine);
    LPCTSTR bytes = text.GetString();
    int length = text.GetLength();
    int selFirst, selPast;
    SelectedColumns(nLine, selFirst, selPast);
    // Start at the first character whose first column is visible.
    int pos = ScriptColumnToByte(text, m_nFirstVisibleCol);
    int col = ScriptByteToColumn(text, pos);
    if (col < m_nFirstVisibleCol) {
        col += 2;
        pos = NextCharPos(bytes, length, pos);
    }
    int x = LeftMargin + (col - m_nFirstVisibleCol) * m_nCharWidth;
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
        // One line per line feed; a final line feed ends the last line rather than starting an
        // empty one, so that a text read back with GetText and set again stays the same.
        int line = 0;
        int length = text.GetLength();
        for (int start = 0; start < length || line == 0;) {
            int feed = text.Find('\n', start);
            int end = feed < 0 ? length : feed;
            int cut = end;
            if (feed >= 0 && cut > start && text[cut - 1] == '\r')
                --cut;
            InsertLine(text.Mid(start, cut - start), line++, FALSE, FALSE);
            if (feed < 0)
                break;
            start = feed + 1;
        }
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
