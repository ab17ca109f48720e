#include "platform/ui/EditState.h"

#include <algorithm>

namespace {

// The nearest character start at or before pos.
int Snap(const CString& text, int pos)
{
    pos = std::clamp(pos, 0, text.GetLength());
    while (pos > 0 && pos < text.GetLength() && ((unsigned char)text[pos] & 0xC0) == 0x80)
        --pos;
    return pos;
}

} // namespace

void EditState::SetSel(const CString& text, int start, int end)
{
    if (start == -1) {
        selStart = selEnd;
        return;
    }
    if (end == -1 || end > text.GetLength())
        end = text.GetLength();
    if (start > end)
        std::swap(start, end);
    selStart = Snap(text, start);
    selEnd = Snap(text, end);
}

BOOL EditState::ReplaceSelection(CString& text, const CString& insert, BOOL byUser, BOOL* pHitLimit)
{
    if (pHitLimit)
        *pHitLimit = FALSE;
    CString before = text.Left(selStart);
    CString after = text.Mid(selEnd);
    int room = limit - DbcsLength(before) - DbcsLength(after);
    CString piece = insert;
    if (DbcsLength(piece) > room) {
        // Keep the whole characters that fit.
        int bytes = 0, used = 0;
        while (bytes < piece.GetLength()) {
            int next = NextCharPos(piece, bytes);
            int width = next - bytes == 1 ? 1 : 2;
            if (used + width > room)
                break;
            used += width;
            bytes = next;
        }
        piece = piece.Left(bytes);
        if (pHitLimit)
            *pHitLimit = TRUE;
    }
    if (piece.IsEmpty() && selStart == selEnd)
        return FALSE;
    if (byUser) {
        undoText = text;
        canUndo = TRUE;
        modified = TRUE;
    }
    text = before + piece + after;
    selStart = selEnd = before.GetLength() + piece.GetLength();
    return TRUE;
}

BOOL EditState::DeleteBackward(CString& text)
{
    if (selStart == selEnd) {
        if (selStart == 0)
            return FALSE;
        selStart = PrevCharPos(text, selStart);
    }
    return ReplaceSelection(text, CString(), TRUE);
}

BOOL EditState::DeleteForward(CString& text)
{
    if (selStart == selEnd) {
        if (selEnd >= text.GetLength())
            return FALSE;
        selEnd = NextCharPos(text, selEnd);
    }
    return ReplaceSelection(text, CString(), TRUE);
}

void EditState::MoveCaret(const CString& text, int newPos, BOOL extend)
{
    newPos = Snap(text, newPos);
    if (extend) {
        selEnd = newPos;
        if (selEnd < selStart)
            std::swap(selStart, selEnd);
    } else {
        selStart = selEnd = newPos;
    }
}
