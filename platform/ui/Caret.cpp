#include "platform/ui/Caret.h"

#include "platform/ui/FrontEnd.h"

namespace {
CaretState& TheCaretState()
{
    static CaretState state;
    return state;
}
} // namespace

BOOL CreateCaret(HWND hWnd, HBITMAP, int nWidth, int nHeight)
{
    if (!hWnd)
        return FALSE;
    CaretState& s = TheCaretState();
    HWND old = s.hOwner;
    s.hOwner = hWnd;
    s.size = {nWidth, nHeight};
    s.position = {0, 0};
    s.hideCount = 1;
    if (old && old != hWnd)
        AfxNotifyFrontEnd(old, WindowChange::Caret);
    AfxNotifyFrontEnd(hWnd, WindowChange::Caret);
    return TRUE;
}

BOOL DestroyCaret()
{
    HWND old = TheCaretState().hOwner;
    TheCaretState() = CaretState();
    if (old)
        AfxNotifyFrontEnd(old, WindowChange::Caret);
    return TRUE;
}

BOOL ShowCaret(HWND hWnd)
{
    CaretState& s = TheCaretState();
    if (!s.hOwner || (hWnd && hWnd != s.hOwner))
        return FALSE;
    if (s.hideCount > 0 && --s.hideCount == 0)
        AfxNotifyFrontEnd(s.hOwner, WindowChange::Caret);
    return TRUE;
}

BOOL HideCaret(HWND hWnd)
{
    CaretState& s = TheCaretState();
    if (!s.hOwner || (hWnd && hWnd != s.hOwner))
        return FALSE;
    if (++s.hideCount == 1)
        AfxNotifyFrontEnd(s.hOwner, WindowChange::Caret);
    return TRUE;
}

BOOL SetCaretPos(int x, int y)
{
    CaretState& s = TheCaretState();
    if (!s.hOwner)
        return FALSE;
    if (s.position.x == x && s.position.y == y)
        return TRUE;
    s.position = {x, y};
    AfxNotifyFrontEnd(s.hOwner, WindowChange::Caret);
    return TRUE;
}

BOOL GetCaretPos(POINT* lpPoint)
{
    if (!lpPoint)
        return FALSE;
    *lpPoint = TheCaretState().position;
    return TRUE;
}

const CaretState& AfxGetCaretState()
{
    return TheCaretState();
}
