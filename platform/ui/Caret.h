#pragma once
// The caret as a headless service: one per program, owned by one window, with a size, a position
// and a hide count, as the system's caret calls expect.

#include "platform/core/Types.h"
#include "platform/gdi/GdiTypes.h"

BOOL CreateCaret(HWND hWnd, HBITMAP hBitmap, int nWidth, int nHeight);
BOOL DestroyCaret();
BOOL ShowCaret(HWND hWnd);
BOOL HideCaret(HWND hWnd);
BOOL SetCaretPos(int x, int y);
BOOL GetCaretPos(POINT* lpPoint);

struct CaretState
{
    HWND hOwner = nullptr;
    SIZE size = {0, 0};
    POINT position = {0, 0};
    int hideCount = 1; // a new caret is hidden until shown
};
// What the caret looks like now (the front end draws it; tests read it).
const CaretState& AfxGetCaretState();
