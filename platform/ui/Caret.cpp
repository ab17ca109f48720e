#include "platform/ui/Caret.h"

namespace {
CaretState& State()
{
    static CaretState state;
    return state;
}
} // namespace

BOOL CreateCaret(HWND hWnd, HBITMAP, int nWidth, int nHeight)
{
    if (!hWnd)
        return FALSE;
    CaretState& s = State();
    s.hOwner = hWnd;
    s.size = {nWidth, nHeight};
    s.position = {0, 0};
    s.hideCount = 1;
    return TRUE;
}

BOOL DestroyCaret()
{
    State() = CaretState();
    return TRUE;
}

BOOL ShowCaret(HWND hWnd)
{
    CaretState& s = State();
    if (!s.hOwner || (hWnd && hWnd != s.hOwner))
        return FALSE;
    if (s.hideCount > 0)
        --s.hideCount;
    return TRUE;
}

BOOL HideCaret(HWND hWnd)
{
    CaretState& s = State();
    if (!s.hOwner || (hWnd && hWnd != s.hOwner))
        return FALSE;
    ++s.hideCount;
    return TRUE;
}

BOOL SetCaretPos(int x, int y)
{
    CaretState& s = State();
    if (!s.hOwner)
        return FALSE;
    s.position = {x, y};
    return TRUE;
}

BOOL GetCaretPos(POINT* lpPoint)
{
    if (!lpPoint)
        return FALSE;
    *lpPoint = State().position;
    return TRUE;
}

const CaretState& AfxGetCaretState()
{
    return State();
}
