#pragma once
// CColorEditWnd: the colouring script editor. A child window that draws a multi-line text itself,
// in a fixed grid of character cells with a text and a background colour per cell from its
// colorizer, and tells its parent of changes and focus with the edit control's notifications.
// Hosts create it over a placeholder, hand it a colorizer and read and write its text through the
// public operations. Every change of the text goes through InsertLine, DeleteLine and SetLineText,
// which record it for undo; a host brackets its own edits in BeginUndoGroup ... EndUndoGroup.
//
// Typing, the keys, the mouse, the clipboard and the edit commands (the key table and the context
// menu: the program's through AfxSetColorEditHooks, or the usual ones) are each one undo step.
// m_bReadOnly refuses every change the user makes; the host's own calls still change the text.
//
// Positions are (column, line); columns count 1 for an ASCII character and 2 for any other, and
// never fall inside a character. The text area starts 10 pixels from the left edge.

#include "platform/edit/ScriptText.h"
#include "platform/edit/UndoFrame.h"
#include "platform/gdi/GdiObject.h"
#include "platform/ui/Wnd.h"

#include <deque>
#include <string>
#include <vector>

class CColorEditWnd : public CWnd
{
    DECLARE_DYNAMIC(CColorEditWnd)

public:
    // Creates the window over the rectangle; without the font no window is made.
    CColorEditWnd(CWnd* pParent, const RECT& rect, UINT nControlId, int nTabSize, int nPointSize, LPCTSTR lpszFaceName,
                  BOOL bHorzScrollBar);
    ~CColorEditWnd() override;

    // ---- Text ----
    // Replaces the whole content: the text's lines (split at line feeds, a CR before each dropped)
    // become the editor's lines, and the replacement is the only undo step. EN_CHANGE.
    void SetText(LPCTSTR lpszText);
    // All lines, each followed by "\n" when there is more than one.
    void GetText(CString& out) const;
    CString GetLine(int nLine) const { return m_ScriptText.GetLine(nLine); }
    CString GetLineText(int nLine) const { return m_ScriptText.GetLine(nLine); }
    int GetLineCount() const { return m_ScriptText.GetLineCount(); }

    // ---- Line operations: every change of the text goes through them ----
    void InsertLine(const CString& text, int nLine, BOOL bUpdate, BOOL bNoUndo);
    void DeleteLine(int nLine, BOOL bNoUndo, BOOL bUpdate);
    void SetLineText(const CString& text, int nLine, BOOL bNoUndo, BOOL bUpdate);
    // One empty line; EN_CHANGE.
    void ClearText();

    // ---- Editing at the caret: each is part of the current undo step ----
    // Inserts the text at the caret (or as a new line when the caret stands below the last line);
    // the caret moves past it. Warns, without blocking, of a name typed right after "name:digit".
    void InsertText(const CString& text, BOOL bRepaintLine);
    void InsertChar(char ch, BOOL bRepaintLine);
    // Blanks up to the next tab stop.
    void InsertTab();
    // The blanks a tab standing at the column stands for: 1..tab size, reaching the next stop.
    CString GetTabFill(int nColumn) const;
    // Backspace and Delete: one character, or the line feed between two lines.
    void DeleteBackward();
    void DeleteForward();
    // Enter: the caret line ends at the caret; the rest becomes the next line, without indentation.
    void SplitLine();
    void DeleteSelection();
    // The selection's ends in text order (x column, y line) and its text, lines joined by CR LF.
    BOOL GetSelection(CPoint& start, CPoint& end, CString& text) const;
    // Whether a selection exists; repaints what changed when that differs from the last check.
    BOOL UpdateSelectionState();
    // The anchor joins the caret, unless bExtend and a Shift key is down.
    void UpdateAnchor(BOOL bExtend);

    // ---- Clipboard ----
    void Copy();
    void Cut();
    void Paste();
    // Inserts clipboard text at the caret: lines at line feeds, tabs as blanks, control bytes and
    // broken characters dropped.
    void InsertClipboardText(const char* text);
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // ---- Caret and selection ----
    void SetSel(int nAnchorCol, int nAnchorLine, int nCaretCol, int nCaretLine);
    void SetSelStart(int nCol, int nLine);
    void SetSelEnd(int nCol, int nLine);
    // Shows and places the caret, or hides it; only while the editor has the focus.
    void UpdateCaret(BOOL bShow);
    // Whether the byte cell at (column, line) lies in the selection.
    BOOL IsSelected(int nCol, int nLine) const;
    // A position limited to the text: the line to 0..last, the column to the line and snapped.
    void ClampPosition(int& nCol, int& nLine) const;

    // ---- Undo ----
    void ClearUndo();
    void BeginUndoGroup();
    void EndUndoGroup();
    void Undo();
    void Redo();
    void ReplayUndoFrame(std::deque<CUndoFrame>& from, std::deque<CUndoFrame>& to);

    // ---- Scrolling ----
    void UpdateScrollSizes();
    void ScrollTextArea(int dx, int dy);
    void ScrollToLine(int nLine);
    void EnsureLineVisible(int nLine);
    void EnsureCaretVisible();

    // ---- Look and geometry ----
    void AddCharSpacing(int nPixels);
    void SetColorizer(CColorizer* pColorizer);
    void SetSelectionBkColor(COLORREF color);
    BOOL GetClickedFlag() const { return m_bClicked; }
    // Index after the last visible line, at most the line count; -1 without a window.
    int GetVisibleLineEnd() const;
    // Whole lines that fit the client area; bounded: at most the line count.
    int GetVisibleLineCount(BOOL bBounded) const;
    int GetVisibleColCount() const;
    // The client-wide rectangle of a line.
    CRect GetLineRect(int nLine) const;
    // Sends WM_COMMAND with the control id and code to the parent while both windows exist.
    void NotifyParent(UINT nCode);
    // Measures the font: cell width and line height.
    void MeasureFont();

    int m_nCharWidth = 10;
    int m_nLineHeight = 10;
    int m_nTabSize;
    HCURSOR m_hCursor = nullptr;
    CFont m_Font;
    int m_nFirstVisibleCol = 0;
    int m_nFirstVisibleLine = 0;
    int m_nAnchorCol = 0, m_nAnchorLine = 0;
    int m_nCaretCol = 0, m_nCaretLine = 0;
    COLORREF m_crBackground;
    COLORREF m_crSelBack = RGB(0, 0, 0);
    COLORREF m_crSelText = RGB(255, 255, 255);
    CScriptText m_ScriptText;
    BYTE m_bSelection = 0;
    BYTE m_bMouseDown = 0;
    BYTE m_bCaretCreated = 0;
    int m_nMouseDownX = 0;
    BYTE m_bAccelerators = 1;
    BOOL m_bClicked = FALSE;
    CUndoFrame m_CurrentUndo;
    std::deque<CUndoFrame> m_UndoStack, m_RedoStack;
    UINT m_nControlId;
    BYTE m_bReadOnly = 0;
    HACCEL m_hAccel = nullptr;
    // Wheel delta not yet turned into lines (touchpads send less than a notch at a time).
    int m_nWheelRemainder = 0;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnSize(UINT nType, int cx, int cy);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    UINT OnGetDlgCode();
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnContextMenu(CWnd* pWnd, CPoint point);
    void OnEditUndo();
    void OnEditRedo();
    void OnEditCut();
    void OnEditCopy();
    void OnEditPaste();
    void OnEditSelectAll();
    void OnUpdateEditUndo(CCmdUI* pCmdUI);
    void OnUpdateEditRedo(CCmdUI* pCmdUI);
    void OnUpdateEditCut(CCmdUI* pCmdUI);
    void OnUpdateEditCopy(CCmdUI* pCmdUI);
    void OnUpdateEditPaste(CCmdUI* pCmdUI);
    void OnUpdateEditSelectAll(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

private:
    void Record(int nKind, int nLine, const CString& oldText);
    void PushStep(std::deque<CUndoFrame>& stack, CUndoFrame&& step);
    void ResetState();
    // The selected columns of a line, [nFirst, nPast); an open end is INT_MIN or INT_MAX, a line
    // outside the selection gets an empty range.
    void SelectedColumns(int nLine, int& nFirst, int& nPast) const;
    void DrawLine(CDC* pDC, int nLine, int y, int right);
    // Draws a line's kept colour runs (bAscii: its characters are all one byte) from byte pos
    // (the first visible character, at x) to the right edge: the line has no selected cell.
    void DrawRuns(CDC* pDC, const CString& text, const std::vector<CScriptText::ColorRun>& runs, bool bAscii, int pos,
                  int x, int y, int right);
    // The line's rectangle grown by 4 pixels up and down, repainted.
    void InvalidateLine(int nLine, BOOL bErase);
    // The lines between two lines (either order) down to the bottom of the last, repainted.
    void InvalidateBand(int nLine1, int nLine2, BOOL bErase);
    // The text position under a client point, as a click places the caret.
    void PositionOfPoint(CPoint point, int& nCol, int& nLine) const;
    // Ctrl+Left and Ctrl+Right: the caret to the word before or after it.
    void MoveWordLeft();
    void MoveWordRight();
    // Replaces the whole text as one undoable step (the text dialog's answer).
    void ReplaceAllText(const CString& text);
    // The warning of a name typed right after an indexed reference.
    void CheckOperator(const CString& left, const CString& text);

    // The advances of the line being drawn (its runs of wider characters, or its selected cells),
    // kept between lines.
    std::vector<int> m_RunWidths;
    // The runs of the line being drawn, handed to the device context in one call.
    std::vector<TEXTRUN> m_TextRuns;
};
