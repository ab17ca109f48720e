#pragma once
// The device contexts of a window. CPaintDC is the one a window paints into while it handles
// WM_PAINT: making one takes the update region (m_ps.rcPaint) and marks the window as painted.
// CClientDC draws into the client area at once, outside WM_PAINT (a rubber band, a drag outline).
// Both record their calls into the CDC's display list; when the context ends, the list goes to the
// front end, which paints it on screen (nothing happens without one).

#include "platform/gdi/DC.h"

#include <functional>

class CWnd;

struct PAINTSTRUCT
{
    HDC hdc;
    BOOL fErase;
    RECT rcPaint; // client coordinates
};

class CPaintDC : public CDC
{
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    CWnd* m_pWnd;
    PAINTSTRUCT m_ps;
};

class CClientDC : public CDC
{
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

    CWnd* m_pWnd;
};

// Who else is told of each finished WM_PAINT of a window, beside the front end: the headless
// script's "dump" step watches the paint it asks for. nullptr removes it.
void AfxSetPaintObserver(std::function<void(HWND, const CDisplayList&)> observer);
