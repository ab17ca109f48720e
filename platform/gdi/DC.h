#pragma once
// CDC: a device context's state (selected objects, colours, background mode, mapping mode and
// origins). This is the shell the window layer needs (control colours, text measures); the
// drawing calls and their display list come with the drawing layer.

#include "platform/gdi/Geometry.h"
#include "platform/gdi/GdiObject.h"

#define TRANSPARENT 1
#define OPAQUE 2

#define MM_TEXT 1
#define MM_LOMETRIC 2
#define MM_HIMETRIC 3
#define MM_LOENGLISH 4
#define MM_HIENGLISH 5
#define MM_TWIPS 6
#define MM_ISOTROPIC 7
#define MM_ANISOTROPIC 8

class CDC
{
public:
    CDC();
    virtual ~CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // A DC's handle is the object itself: handles travel in messages (WM_CTLCOLOR...) and come
    // back through FromHandle while the DC lives.
    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }
    static CDC* FromHandle(HDC hDC) { return reinterpret_cast<CDC*>(hDC); }

    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_textColor; }
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_bkColor; }
    int SetBkMode(int nMode);
    int GetBkMode() const { return m_bkMode; }
    int SetMapMode(int nMode);
    int GetMapMode() const { return m_mapMode; }
    CPoint SetViewportOrg(int x, int y);
    CPoint GetViewportOrg() const { return m_viewportOrg; }
    CPoint SetWindowOrg(int x, int y);
    CPoint GetWindowOrg() const { return m_windowOrg; }

    // Selecting returns the previous object of the same kind.
    HGDIOBJ SelectObject(HGDIOBJ hObject);
    CBrush* SelectObject(CBrush* pBrush);
    CPen* SelectObject(CPen* pPen);
    CFont* SelectObject(CFont* pFont);
    HGDIOBJ SelectStockObject(int nIndex) { return SelectObject(GetStockObject(nIndex)); }
    HGDIOBJ GetCurrentBrush() const { return m_hBrush; }
    HGDIOBJ GetCurrentPen() const { return m_hPen; }
    HGDIOBJ GetCurrentFont() const { return m_hFont; }

    HDC m_hDC;

private:
    COLORREF m_textColor = RGB(0, 0, 0);
    COLORREF m_bkColor = RGB(255, 255, 255);
    int m_bkMode = OPAQUE;
    int m_mapMode = MM_TEXT;
    CPoint m_viewportOrg;
    CPoint m_windowOrg;
    HGDIOBJ m_hBrush;
    HGDIOBJ m_hPen;
    HGDIOBJ m_hFont;
};
