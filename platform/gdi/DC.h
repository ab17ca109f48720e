#pragma once
// CDC: a device context's state (selected objects, colours, background mode, raster operation,
// mapping mode and origins) and its drawing calls. Headless, nothing is painted: every call is
// recorded with the state it ran under into the context's display list (DisplayList.h), which
// tests read back and the on-screen front end paints. Text is measured from the fixed metric
// table (TextMetrics.h) at 96 DPI, so what the system measures is what the list draws.

#include "platform/gdi/DisplayList.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/Geometry.h"

#include <cstddef>
#include <utility>
#include <vector>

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

// DrawText formats.
#define DT_TOP 0x0000
#define DT_LEFT 0x0000
#define DT_CENTER 0x0001
#define DT_RIGHT 0x0002
#define DT_VCENTER 0x0004
#define DT_BOTTOM 0x0008
#define DT_WORDBREAK 0x0010
#define DT_SINGLELINE 0x0020
#define DT_EXPANDTABS 0x0040
#define DT_NOCLIP 0x0100
#define DT_CALCRECT 0x0400
#define DT_NOPREFIX 0x0800
#define DT_INTERNAL 0x1000
#define DT_EDITCONTROL 0x2000
#define DT_PATH_ELLIPSIS 0x4000
#define DT_END_ELLIPSIS 0x8000
#define DT_WORD_ELLIPSIS 0x40000

// DrawEdge: the edges and the sides they go on.
#define BDR_RAISEDOUTER 0x0001
#define BDR_SUNKENOUTER 0x0002
#define BDR_RAISEDINNER 0x0004
#define BDR_SUNKENINNER 0x0008
#define EDGE_RAISED (BDR_RAISEDOUTER | BDR_RAISEDINNER)
#define EDGE_SUNKEN (BDR_SUNKENOUTER | BDR_SUNKENINNER)
#define EDGE_ETCHED (BDR_SUNKENOUTER | BDR_RAISEDINNER)
#define EDGE_BUMP (BDR_RAISEDOUTER | BDR_SUNKENINNER)
#define BF_LEFT 0x0001
#define BF_TOP 0x0002
#define BF_RIGHT 0x0004
#define BF_BOTTOM 0x0008
#define BF_RECT (BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM)
#define BF_ADJUST 0x2000

// ExtTextOut options.
#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004

// Region kinds that the clipping calls answer (0 is an error).
#define NULLREGION 1
#define SIMPLEREGION 2

// GetDeviceCaps indexes.
#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define LOGPIXELSX 88
#define LOGPIXELSY 90

struct FontMetrics;
class CTextMeasure;

// One run of ExtTextOutRuns: a stretch of a line's text in its own colours over the cells from x
// to right.
struct TEXTRUN
{
    int x;
    int right;
    LPCTSTR lpszText;
    UINT nCount; // bytes
    COLORREF crText;
    COLORREF crBack;
    const int* lpDx; // an advance per character, or nullptr: the call's nAdvance for each
    BOOL bAscii = FALSE; // the caller knows every byte is below 0x80: one character per byte
};

// One run of ExtTextOutCells: the bytes of the line from the end of the run before (the call's
// first byte for the first run) up to nEnd, in crText on crBack.
struct CELLRUN
{
    UINT nEnd;
    COLORREF crText;
    COLORREF crBack;
};

// Files of CDC:
//   platform/gdi/DC.cpp
//   platform/gdi/DCCells.cpp
//   platform/ui/BitmapResource.cpp
class CDC
{
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    // A DC's handle is the object itself: handles travel in messages (WM_CTLCOLOR...) and come
    // back through FromHandle while the DC lives.
    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }
    static CDC* FromHandle(HDC hDC) { return reinterpret_cast<CDC*>(hDC); }

    // ---- State: each setter returns what it replaced ----
    // A setter that changes nothing keeps the state the list recorded last, so the next call
    // needs no look-up of its state. Inline: a coloured text sets both colours for each run.
    COLORREF SetTextColor(COLORREF color)
    {
        if (m_state.textColor != color)
            ChangedColour();
        m_state.textColor = color;
        return std::exchange(m_textColor, color);
    }
    COLORREF GetTextColor() const { return m_textColor; }
    COLORREF SetBkColor(COLORREF color)
    {
        if (m_state.bkColor != color)
            ChangedColour();
        m_state.bkColor = color;
        return std::exchange(m_bkColor, color);
    }
    COLORREF GetBkColor() const { return m_bkColor; }
    int SetBkMode(int nMode);
    int GetBkMode() const { return m_bkMode; }
    int SetROP2(int nDrawMode);
    int GetROP2() const { return m_rop2; }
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
    CBitmap* SelectObject(CBitmap* pBitmap);
    HGDIOBJ SelectStockObject(int nIndex) { return SelectObject(GetStockObject(nIndex)); }
    HGDIOBJ GetCurrentBrush() const { return m_hBrush; }
    HGDIOBJ GetCurrentPen() const { return m_hPen; }
    HGDIOBJ GetCurrentFont() const { return m_hFont; }

    // The display shows every colour as it is.
    COLORREF GetNearestColor(COLORREF color) const { return color; }

    // A memory device context: a bitmap selected into it is the source of BitBlt and StretchBlt.
    // What is drawn into a memory context stays in its display list; a blit from it copies that
    // drawing (placed and clipped as the bitmap's pixels would be) when anything was drawn, else
    // the selected bitmap's pixels.
    BOOL CreateCompatibleDC(CDC*);
    // Nothing to free: the context ends with its object.
    BOOL DeleteDC() { return TRUE; }

    // Saves the whole state (objects, colours, modes, mapping, clipping) on a stack; RestoreDC
    // takes back the state saved by the SaveDC that returned nSavedDC, or with -1 the last one.
    int SaveDC();
    BOOL RestoreDC(int nSavedDC);

    // ---- Clipping, kept in device pixels as the rectangle was when it was set ----
    // Narrows the clipping to the rectangle (logical units).
    int IntersectClipRect(int x1, int y1, int x2, int y2);
    int IntersectClipRect(LPCRECT lpRect) { return IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    // Removes the clipping (the class library's SelectClipRgn(NULL)).
    int SelectClipRgn(std::nullptr_t);
    // The clipping rectangle in logical units. Without clipping, the bounds of the surface drawn
    // on (a paint context's update rectangle, a client context's client area, a memory context's
    // bitmap), or an empty rectangle and NULLREGION when the context has none.
    int GetClipBox(LPRECT lpRect) const;
    // ---- Mapping between logical units and device pixels (96 per inch) ----
    void DPtoLP(LPPOINT lpPoints, int nCount = 1) const;
    void DPtoLP(LPRECT lpRect) const;
    void DPtoLP(LPSIZE lpSize) const;
    void LPtoDP(LPPOINT lpPoints, int nCount = 1) const;
    void LPtoDP(LPRECT lpRect) const;
    void LPtoDP(LPSIZE lpSize) const;

    // ---- Drawing: each call is recorded ----
    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    // Fills the rectangle with a colour; like Windows, this leaves the colour as the background
    // colour.
    void FillSolidRect(LPCRECT lpRect, COLORREF clr);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
    // Draws the outer and inner edges that nEdge names on the sides nFlags names, one pixel each,
    // in the system's 3D colours; with BF_ADJUST the rectangle shrinks by what was drawn.
    BOOL DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags);
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(LPCRECT lpRect) { return Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(LPCRECT lpRect) { return Ellipse(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    // The polygon through the points, closed back to the first, filled with the brush and framed
    // with the pen.
    BOOL Polygon(const POINT* lpPoints, int nCount);
    // The points joined with the pen, not closed.
    BOOL Polyline(const POINT* lpPoints, int nCount);
    // A rectangle with corners rounded by ellipses of width x3 and height y3.
    BOOL RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    BOOL RoundRect(LPCRECT lpRect, POINT point) { return RoundRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, point.x, point.y); }
    // The arc of the ellipse in (x1, y1, x2, y2), counter-clockwise from where the ray from its
    // centre through (x3, y3) leaves it to where the ray through (x4, y4) does.
    BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Arc(LPCRECT lpRect, POINT ptStart, POINT ptEnd)
    {
        return Arc(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom, ptStart.x, ptStart.y, ptEnd.x, ptEnd.y);
    }
    // Copies the source context's bitmap from (xSrc, ySrc) to (x, y), nWidth x nHeight, by the
    // raster operation (SRCCOPY, SRCINVERT, SRCAND, SRCPAINT). FALSE when the source holds no bitmap.
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
    // The same, stretching the source's nSrcWidth x nSrcHeight to nWidth x nHeight.
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                    int nSrcHeight, DWORD dwRop);
    // Draws a picture file's bytes stretched into the rectangle; the display list keeps the bytes
    // and the screen decodes them. FALSE when there are none.
    BOOL DrawPicture(LPCRECT lpRect, std::shared_ptr<const BitmapPixels> picture);
    // Draws an icon resource at its own size with its top left corner at (x, y); FALSE when the
    // program has no such icon. (Icons are resources: defined beside them, in platform/ui.)
    BOOL DrawIcon(int x, int y, HICON hIcon);
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    CPoint GetCurrentPosition() const { return m_position; }
    void InvertRect(LPCRECT lpRect);
    // The focus outline: a dotted one-pixel frame that inverts what it crosses and fills nothing,
    // whatever pen, brush and raster operation are selected. Drawn again on the same rectangle it
    // takes itself away, so a dragged outline is erased by drawing it once more.
    void DrawFocusRect(LPCRECT lpRect);

    // ---- Text ----
    // Formats the text into the rectangle. "&" marks the next character as the mnemonic and
    // "&&" stands for one "&", unless DT_NOPREFIX. DT_CALCRECT draws nothing and sets the
    // rectangle's right and bottom edges to the text's extent (bottom below top in the modes
    // where y grows upwards). Lines break at line feeds unless DT_SINGLELINE, and with
    // DT_WORDBREAK also at blanks to stay within the rectangle's width. Returns the text's
    // height in logical units.
    int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat);
    // Writes the text with its top-left corner at (x, y). ETO_CLIPPED clips to the rectangle,
    // ETO_OPAQUE fills it with the background colour; lpDxWidths gives an advance per character.
    BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount, LPINT lpDxWidths);
    BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& str, LPINT lpDxWidths);
    // A line of text in runs of their own colours (a colouring editor's line): records for each
    // run what SetTextColor, SetBkColor and ExtTextOut(run.x, y, nOptions, {run.x, y, run.right,
    // y + nHeight}, text, advances) would, in one pass. The colours are left as the last run's.
    BOOL ExtTextOutRuns(int y, int nHeight, UINT nOptions, const TEXTRUN* pRuns, int nRuns, int nAdvance);
    // A line of single-byte characters on a grid of cells nAdvance wide, in runs of their own
    // colours (a colouring editor's line without wider characters): from byte nFirst of the line,
    // drawn from x, each character one cell, up to the first character whose cell starts at or
    // past nRight. Runs that end at or before nFirst are passed over. Records for each run what
    // ExtTextOutRuns records for the run's characters over their cells: one ExtTextOut per run,
    // with one advance per character. Without a cell width (nAdvance 0) nothing is cut.
    BOOL ExtTextOutCells(int x, int y, int nHeight, UINT nOptions, LPCTSTR lpszLine, int nFirst, const CELLRUN* pRuns,
                         int nRuns, int nAdvance, int nRight);
    // Writes the text with its top-left corner at (x, y): ExtTextOut without options.
    BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount);
    BOOL TextOut(int x, int y, const CString& str) { return TextOut(x, y, str.GetString(), str.GetLength()); }
    // The extent of a line of text in logical units (width, height as positive numbers).
    CSize GetTextExtent(LPCTSTR lpszString, int nCount) const;
    CSize GetTextExtent(const CString& str) const;
    BOOL GetTextMetrics(LPTEXTMETRIC lpMetrics) const;

    // ---- The display list ----
    const CDisplayList& GetDisplayList() const { return m_displayList; }
    void ClearDisplayList();
    // The state that the next call runs under.
    const DrawState& GetDrawState() const { return m_state; }

    // ---- The device ----
    // The attribute context answers the device's capabilities (a metafile context asks the
    // context its picture is made for); by default the context itself.
    void SetAttribDC(HDC hDC) { m_hAttribDC = hDC ? hDC : m_hDC; }
    // HORZRES, VERTRES (pixels), HORZSIZE, VERTSIZE (millimetres), LOGPIXELSX, LOGPIXELSY. A
    // screen context is 96 pixels per inch over its surface; a page (SetDevicePage) has its own.
    int GetDeviceCaps(int nIndex) const;
    // Makes the context a page of a printer: nWidth x nHeight device pixels at nDpi pixels per
    // inch. Logical units still map through 96 pixels per inch into the display list (which stays
    // in screen pixels); DPtoLP and LPtoDP convert the page's own pixels.
    void SetDevicePage(int nDpi, int nWidth, int nHeight);
    int GetDeviceDpi() const { return m_nDeviceDpi; }
    // A printer's or a print preview's context (set by the print job).
    BOOL IsPrinting() const { return m_bPrinting; }
    BOOL m_bPrinting = FALSE;
    // Draws a recorded drawing again into this context, scaled by dScale about the drawing's
    // device origin and moved by ptOffset (both in this context's device pixels): a print
    // preview shows a page this way.
    void PlayDisplayList(const CDisplayList& list, double dScale, POINT ptOffset);

    HDC m_hDC;
    HDC m_hAttribDC;

protected:
    // The bounds of the surface, in device pixels, that GetClipBox answers without clipping.
    void SetSurfaceBounds(const RECT& rect)
    {
        m_surface = rect;
        m_bSurface = true;
    }

private:
    // A change of anything but the text and background colours: the states recorded so far no
    // longer fit the colour pairs kept for them.
    void Changed()
    {
        m_nState = -1;
        m_nColourStates = 0;
    }
    void ChangedFont()
    {
        Changed();
        m_pMetrics = nullptr;
    }
    // A change of the text or background colour only: the state for the new pair is looked up
    // among the pairs recorded since the last other change (text drawn run by run in a few
    // colours goes back and forth between them).
    void ChangedColour() { m_nState = -1; }
    // A new call in the display list under the current state, for the caller to fill.
    DrawCall& Record(DrawCall::Kind kind)
    {
        if (m_nState < 0)
            LookUpState();
        return m_displayList.Append(kind, m_nState);
    }
    DrawCall& Record(DrawCall::Kind kind, const RECT& rect, const RECT& clip, UINT options)
    {
        if (m_nState < 0)
            LookUpState();
        return m_displayList.Append(kind, m_nState, rect, clip, options);
    }
    // Sets m_nState to the list's index of the current state, recording it when it is new.
    void LookUpState();
    // Takes a selected object's description into the state.
    void TakeObject(const GdiObjectData* data);
    const FontMetrics& Metrics() const;
    // A blit of the source context's bitmap, recorded.
    BOOL Blit(const RECT& target, CDC* pSrcDC, const RECT& source, DWORD dwRop);
    // The extent of one line in device pixels.
    int LineWidthPixels(LPCTSTR text, int nCount) const;
    // The lines a line of text breaks into at blanks within nWidth pixels; widest takes the
    // widest of them.
    int WrapLine(LPCTSTR text, int nCount, int nWidth, int& widest) const;

    COLORREF m_textColor = RGB(0, 0, 0);
    COLORREF m_bkColor = RGB(255, 255, 255);
    int m_bkMode = OPAQUE;
    int m_rop2 = R2_COPYPEN;
    int m_mapMode = MM_TEXT;
    CPoint m_viewportOrg;
    CPoint m_windowOrg;
    HGDIOBJ m_hBrush;
    HGDIOBJ m_hPen;
    HGDIOBJ m_hFont;
    HGDIOBJ m_hBitmap = nullptr;
    bool m_bMemory = false;
    bool m_bSurface = false;
    RECT m_surface = {0, 0, 0, 0};
    CPoint m_position;
    int m_nDeviceDpi = 96;
    CSize m_devicePage{0, 0};
    CDisplayList m_displayList;
    DrawState m_state; // the state the next call runs under, kept by every setter
    int m_nState = -1; // the list's index of the current state; -1 after a change
    // The list's states recorded since the last change of anything but the colours, by their
    // text and background colours: the most recent kColourStates, the oldest replaced first.
    struct ColourState
    {
        COLORREF textColor, bkColor;
        int index;
    };
    static const int kColourStates = 8;
    ColourState m_colourStates[kColourStates];
    int m_nColourStates = 0; // entries in use
    int m_nNextColourState = 0; // the entry replaced next when all are in use
    mutable const FontMetrics* m_pMetrics = nullptr;
    mutable const CTextMeasure* m_pMeasured = nullptr; // the measure m_pMetrics came from

    // What SaveDC keeps: every member that RestoreDC gives back.
    struct SavedState
    {
        COLORREF textColor, bkColor;
        int bkMode, rop2, mapMode;
        CPoint viewportOrg, windowOrg;
        HGDIOBJ hBrush, hPen, hFont, hBitmap;
        DrawState state;
    };
    std::vector<SavedState> m_saved;
};

// The Windows function: the extent of a line of text in logical units.
BOOL GetTextExtentPoint32(HDC hDC, LPCTSTR lpszString, int nCount, LPSIZE lpSize);
