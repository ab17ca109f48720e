#pragma once
// The editing state of a text box (an edit control, or the edit part of a combo box): selection,
// limit, modify flag and one step of undo, and the edits a user makes on the text. Positions are
// byte positions that never fall inside a character; the limit counts as the double-byte code page
// did (DbcsLength: 2 for a non-ASCII character).

#include "platform/core/String.h"

struct EditState
{
    int selStart = 0;
    int selEnd = 0;
    int limit = 32767;
    BOOL modified = FALSE;
    BOOL canUndo = FALSE;
    CString undoText;

    // Sets the selection; -1 as end means the end of the text, -1 as start removes the selection.
    void SetSel(const CString& text, int start, int end);
    CString Selected(const CString& text) const { return text.Mid(selStart, selEnd - selStart); }

    // Replaces the selection by insert (cut to the limit); the caret follows it. byUser marks the
    // text modified and keeps the old text for undo. Returns TRUE when the text changed;
    // *pHitLimit tells whether something was cut.
    BOOL ReplaceSelection(CString& text, const CString& insert, BOOL byUser, BOOL* pHitLimit = nullptr);
    // Backspace and Delete: the selection, or one character before or after the caret.
    BOOL DeleteBackward(CString& text);
    BOOL DeleteForward(CString& text);
    // Moves the caret one character (Shift keeps the other end of the selection).
    void MoveCaret(const CString& text, int newPos, BOOL extend);
    void Reset() { selStart = selEnd = 0; modified = FALSE; canUndo = FALSE; undoText.Empty(); }
};
