#include "expression/coding/EditorSteps.h"

#include "editor/ColorEditWnd.h"
#include "platform/edit/ScriptText.h"

#include <algorithm>

CColorEditWnd* CreateFramedEditor(CWnd* pDialog, int nFrameId, CColorizer& colorizer, int bReadOnly,
                                  const CString& text)
{
    CRect area(10, 10, 400, 200);
    if (CWnd* pFrame = pDialog->GetDlgItem(nFrameId)) {
        pFrame->GetWindowRect(&area);
        pDialog->ScreenToClient(&area);
        area.DeflateRect(2, 2);
    }
    auto* pEditor = new CColorEditWnd(pDialog, area, 0, 4, 100, "Courier New", TRUE);
    pEditor->AddCharSpacing(1);
    pEditor->SetColorizer(&colorizer);
    pEditor->SetSelectionBkColor(RGB(0, 0, 0));
    pEditor->m_bReadOnly = bReadOnly;
    pEditor->SetText(text);
    pEditor->ClearUndo();
    colorizer.LoadKeywords("Keywords.ini");
    return pEditor;
}

void SelectEditorBytes(CColorEditWnd& e, int nAnchorByte, int nAnchorLine, int nCaretByte, int nCaretLine)
{
    const CString anchorText = e.GetLine(nAnchorLine);
    const CString caretText = e.GetLine(nCaretLine);
    nAnchorByte = std::clamp(nAnchorByte, 0, anchorText.GetLength());
    nCaretByte = std::clamp(nCaretByte, 0, caretText.GetLength());
    e.SetSel(ScriptByteToColumn(anchorText, nAnchorByte), nAnchorLine, ScriptByteToColumn(caretText, nCaretByte), nCaretLine);
}

BOOL FindNextEditorBlank(CColorEditWnd& e, EditorBlank& found)
{
    found = EditorBlank();
    e.SetSel(e.m_nAnchorCol, e.m_nAnchorLine, e.m_nCaretCol, e.m_nCaretLine);
    int line = e.m_nAnchorLine;
    const int last = e.GetLineCount() - 1;
    if (e.m_nAnchorCol < 0 || line < 0 || line > last)
        return FALSE;
    CString t = e.GetLine(line);
    int col = ScriptColumnToByte(t, e.m_nAnchorCol);
    const bool caretRight = e.m_nCaretLine > line || (e.m_nCaretLine == line && e.m_nCaretCol > e.m_nAnchorCol);
    if (col < t.GetLength() && caretRight && t[col] == ' ')
        ++col;
    // The next line with text, from the line after `from`; false when none is left.
    auto nextLine = [&](int from) {
        for (int l = from + 1; l <= last; ++l)
            if (!e.GetLine(l).IsEmpty()) {
                line = l;
                t = e.GetLine(l);
                col = 0;
                return true;
            }
        return false;
    };
    if (t.IsEmpty()) {
        col = 0;
        if (!nextLine(line))
            return TRUE;
    }
    SelectEditorBytes(e, col, line, col, line);
    for (;;) {
        const int a = t.Find(' ', col);
        const int b = t.Find("<<", col);
        const int c = t.Find(">>", col);
        if (a >= 0 && (b < 0 || a < b || c < 0 || c < b)) {
            SelectEditorBytes(e, a, line, a + 1, line);
            return TRUE;
        }
        if (b >= 0) {
            if (c > b) {
                found.bPlaceholder = true;
                found.nLine = line;
                found.nOpen = b;
                found.nClose = c;
                return TRUE;
            }
            if (c >= 0) {
                col = b;
                continue;
            }
            // A "<<" that nothing closes: the caret waits before it.
            SelectEditorBytes(e, b, line, b, line);
            return TRUE;
        }
        if (line >= last) {
            SelectEditorBytes(e, t.GetLength(), line, t.GetLength(), line);
            return TRUE;
        }
        if (!nextLine(line))
            return TRUE;
        SelectEditorBytes(e, 0, line, 0, line);
    }
}

BOOL SplitEditorLineAtCaret(CColorEditWnd& e)
{
    CPoint start, end;
    CString selected;
    e.GetSelection(start, end, selected);
    if (!selected.IsEmpty() || e.m_nAnchorLine != e.m_nCaretLine)
        return FALSE;
    e.UpdateCaret(FALSE);
    e.BeginUndoGroup();
    const int line = e.m_nCaretLine;
    const CString t = e.GetLine(line);
    const int split = ScriptColumnToByte(t, e.m_nCaretCol);
    e.DeleteLine(line, FALSE, FALSE);
    e.InsertLine(t.Left(split), line, FALSE, FALSE);
    e.InsertLine(t.Mid(split), line + 1, FALSE, FALSE);
    e.SetSel(0, line + 1, 0, line + 1);
    e.Invalidate(TRUE);
    e.EndUndoGroup();
    e.UpdateCaret(TRUE);
    return TRUE;
}
