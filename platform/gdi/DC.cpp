#include "platform/gdi/DC.h"

#include "platform/gdi/SysColor.h"
#include "platform/gdi/TextMetrics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

CDC::CDC()
    : m_hDC(reinterpret_cast<HDC>(this)), m_hAttribDC(m_hDC), m_hBrush(GetStockObject(WHITE_BRUSH)), m_hPen(GetStockObject(BLACK_PEN)),
      m_hFont(GetStockObject(DEFAULT_GUI_FONT))
{
    TakeObject(AfxGetGdiObjectData(m_hBrush));
    TakeObject(AfxGetGdiObjectData(m_hPen));
    TakeObject(AfxGetGdiObjectData(m_hFont));
}

CDC::~CDC() = default;

int CDC::SaveDC()
{
    m_saved.push_back(SavedState{m_textColor, m_bkColor, m_bkMode, m_rop2, m_mapMode, m_viewportOrg, m_windowOrg,
                                 m_hBrush, m_hPen, m_hFont, m_hBitmap, m_state});
    return (int)m_saved.size();
}

BOOL CDC::RestoreDC(int nSavedDC)
{
    int level = nSavedDC < 0 ? (int)m_saved.size() + 1 + nSavedDC : nSavedDC;
    if (level < 1 || level > (int)m_saved.size())
        return FALSE;
    SavedState saved = m_saved[(size_t)level - 1];
    m_saved.resize((size_t)level - 1);
    m_textColor = saved.textColor;
    m_bkColor = saved.bkColor;
    m_bkMode = saved.bkMode;
    m_rop2 = saved.rop2;
    m_mapMode = saved.mapMode;
    m_viewportOrg = saved.viewportOrg;
    m_windowOrg = saved.windowOrg;
    m_hBrush = saved.hBrush;
    m_hPen = saved.hPen;
    m_hFont = saved.hFont;
    m_hBitmap = saved.hBitmap;
    m_state = saved.state;
    ChangedFont();
    return TRUE;
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2)
{
    // Kept in screen pixels, as the display list draws, also on a printer's page.
    POINT corners[2] = {AfxLogicalToDevice(m_state, POINT{x1, y1}), AfxLogicalToDevice(m_state, POINT{x2, y2})};
    CRect device(corners[0], corners[1]);
    device.NormalizeRect();
    if (m_state.clipped) {
        CRect old(m_state.clipRect);
        if (!device.IntersectRect(&old, &device))
            device.SetRectEmpty();
    }
    Changed();
    m_state.clipped = true;
    m_state.clipRect = device;
    return device.IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

int CDC::SelectClipRgn(std::nullptr_t)
{
    Changed();
    m_state.clipped = false;
    m_state.clipRect = RECT{0, 0, 0, 0};
    return NULLREGION;
}

int CDC::GetClipBox(LPRECT lpRect) const
{
    if (!lpRect)
        return 0; // the error answer
    // The surface and the clipping are kept in screen pixels, also on a printer's page (whose
    // DPtoLP converts the page's own pixels): they map straight to logical units.
    auto toLogical = [this](const RECT& r) {
        POINT a = AfxDeviceToLogical(m_state, POINT{r.left, r.top});
        POINT b = AfxDeviceToLogical(m_state, POINT{r.right, r.bottom});
        return RECT{a.x, a.y, b.x, b.y};
    };
    if (!m_state.clipped) {
        if (m_bSurface) {
            *lpRect = toLogical(m_surface);
            return CRect(m_surface).IsRectEmpty() ? NULLREGION : SIMPLEREGION;
        }
        *lpRect = RECT{0, 0, 0, 0};
        return NULLREGION;
    }
    *lpRect = toLogical(m_state.clipRect);
    return CRect(m_state.clipRect).IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

void CDC::TakeObject(const GdiObjectData* data)
{
    if (!data)
        return;
    switch (data->kind) {
    case GdiObjectData::Brush:
        m_state.brushStyle = data->style;
        m_state.brushHatch = data->hatch;
        m_state.brushColor = data->color;
        break;
    case GdiObjectData::Pen:
        m_state.penStyle = data->style;
        m_state.penWidth = data->width;
        m_state.penColor = data->color;
        break;
    case GdiObjectData::Font:
        m_state.fontFace = data->font.lfFaceName;
        m_state.fontHeight = data->font.lfHeight;
        m_state.fontWeight = data->font.lfWeight;
        m_state.fontItalic = data->font.lfItalic;
        m_state.fontUnderline = data->font.lfUnderline;
        m_state.fontCharSet = data->font.lfCharSet;
        break;
    case GdiObjectData::Bitmap:
        break;
    }
}

int CDC::SetBkMode(int nMode)
{
    if (m_state.bkMode != nMode)
        Changed();
    m_state.bkMode = nMode;
    return std::exchange(m_bkMode, nMode);
}

int CDC::SetROP2(int nDrawMode)
{
    if (m_state.rop2 != nDrawMode)
        Changed();
    m_state.rop2 = nDrawMode;
    return std::exchange(m_rop2, nDrawMode);
}

int CDC::SetMapMode(int nMode)
{
    ChangedFont(); // the font's height is logical: its pixels change with the mode
    m_state.mapMode = nMode;
    return std::exchange(m_mapMode, nMode);
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    Changed();
    m_state.viewportOrg = POINT{x, y};
    return std::exchange(m_viewportOrg, CPoint(x, y));
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    Changed();
    m_state.windowOrg = POINT{x, y};
    return std::exchange(m_windowOrg, CPoint(x, y));
}

HGDIOBJ CDC::SelectObject(HGDIOBJ hObject)
{
    const GdiObjectData* data = AfxGetGdiObjectData(hObject);
    if (!data)
        return nullptr;
    TakeObject(data);
    switch (data->kind) {
    case GdiObjectData::Brush:
        Changed();
        return std::exchange(m_hBrush, hObject);
    case GdiObjectData::Pen:
        Changed();
        return std::exchange(m_hPen, hObject);
    case GdiObjectData::Font:
        ChangedFont();
        return std::exchange(m_hFont, hObject);
    case GdiObjectData::Bitmap:
        if (m_bMemory && data->bitmap)
            SetSurfaceBounds(RECT{0, 0, data->bitmap->width, data->bitmap->height});
        return std::exchange(m_hBitmap, hObject);
    }
    return nullptr;
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    return pBitmap ? CBitmap::FromHandle(reinterpret_cast<HBITMAP>(SelectObject(pBitmap->m_hObject))) : nullptr;
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    return pBrush ? CBrush::FromHandle(reinterpret_cast<HBRUSH>(SelectObject(pBrush->m_hObject))) : nullptr;
}

CPen* CDC::SelectObject(CPen* pPen)
{
    return pPen ? CPen::FromHandle(reinterpret_cast<HPEN>(SelectObject(pPen->m_hObject))) : nullptr;
}

CFont* CDC::SelectObject(CFont* pFont)
{
    return pFont ? CFont::FromHandle(reinterpret_cast<HFONT>(SelectObject(pFont->m_hObject))) : nullptr;
}

// ---- Mapping ----

namespace {

// A page's pixels and the display list's screen pixels, one into the other.
LONG PageToScreen(LONG value, int dpi)
{
    return dpi == 96 ? value : (LONG)std::lround((double)value * 96.0 / dpi);
}
LONG ScreenToPage(LONG value, int dpi)
{
    return dpi == 96 ? value : (LONG)std::lround((double)value * dpi / 96.0);
}

} // namespace

void CDC::SetDevicePage(int nDpi, int nWidth, int nHeight)
{
    m_nDeviceDpi = nDpi > 0 ? nDpi : 96;
    m_devicePage = CSize(nWidth, nHeight);
    SetSurfaceBounds(RECT{0, 0, PageToScreen(nWidth, m_nDeviceDpi), PageToScreen(nHeight, m_nDeviceDpi)});
}

int CDC::GetDeviceCaps(int nIndex) const
{
    if (m_hAttribDC && m_hAttribDC != m_hDC)
        return FromHandle(m_hAttribDC)->GetDeviceCaps(nIndex);
    CSize pixels = m_devicePage;
    if (pixels.cx <= 0 || pixels.cy <= 0)
        pixels = m_bSurface ? CSize(m_surface.right - m_surface.left, m_surface.bottom - m_surface.top) : CSize(1920, 1080);
    switch (nIndex) {
    case HORZRES:
        return pixels.cx;
    case VERTRES:
        return pixels.cy;
    case HORZSIZE:
        return (int)std::lround(pixels.cx * 25.4 / m_nDeviceDpi);
    case VERTSIZE:
        return (int)std::lround(pixels.cy * 25.4 / m_nDeviceDpi);
    case LOGPIXELSX:
    case LOGPIXELSY:
        return m_nDeviceDpi;
    }
    return 0;
}

void CDC::DPtoLP(LPPOINT lpPoints, int nCount) const
{
    const DrawState& mapping = m_state;
    for (int i = 0; i < nCount; ++i) {
        POINT p = lpPoints[i];
        p.x = PageToScreen(p.x, m_nDeviceDpi);
        p.y = PageToScreen(p.y, m_nDeviceDpi);
        lpPoints[i] = AfxDeviceToLogical(mapping, p);
    }
}

void CDC::DPtoLP(LPRECT lpRect) const
{
    DPtoLP(reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CDC::DPtoLP(LPSIZE lpSize) const
{
    lpSize->cx = AfxDeviceToLogicalExtent(m_mapMode, PageToScreen(lpSize->cx, m_nDeviceDpi));
    lpSize->cy = AfxDeviceToLogicalExtent(m_mapMode, PageToScreen(lpSize->cy, m_nDeviceDpi));
}

void CDC::LPtoDP(LPPOINT lpPoints, int nCount) const
{
    const DrawState& mapping = m_state;
    for (int i = 0; i < nCount; ++i) {
        POINT p = AfxLogicalToDevice(mapping, lpPoints[i]);
        lpPoints[i] = POINT{ScreenToPage(p.x, m_nDeviceDpi), ScreenToPage(p.y, m_nDeviceDpi)};
    }
}

void CDC::LPtoDP(LPRECT lpRect) const
{
    LPtoDP(reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CDC::LPtoDP(LPSIZE lpSize) const
{
    lpSize->cx = ScreenToPage(AfxLogicalToDeviceExtent(m_mapMode, lpSize->cx), m_nDeviceDpi);
    lpSize->cy = ScreenToPage(AfxLogicalToDeviceExtent(m_mapMode, lpSize->cy), m_nDeviceDpi);
}

// ---- The display list ----

void CDC::LookUpState()
{
    // Since the last change of anything but the colours, the states recorded differ only in
    // their colours: one recorded for these colours is this state.
    for (int i = 0; i < m_nColourStates; ++i) {
        const ColourState& kept = m_colourStates[i];
        if (kept.textColor == m_state.textColor && kept.bkColor == m_state.bkColor) {
            m_nState = kept.index;
            return;
        }
    }
    m_nState = m_displayList.AddState(m_state);
    int slot = m_nColourStates;
    if (slot < kColourStates)
        ++m_nColourStates;
    else
        slot = std::exchange(m_nNextColourState, (m_nNextColourState + 1) % kColourStates);
    m_colourStates[slot] = ColourState{m_state.textColor, m_state.bkColor, m_nState};
}

void CDC::ClearDisplayList()
{
    m_displayList.Clear();
    Changed();
}

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush)
{
    DrawCall& call = Record(DrawCall::FillRect);
    call.rect = *lpRect;
    if (const GdiObjectData* brush = pBrush ? AfxGetGdiObjectData(pBrush->m_hObject) : nullptr) {
        call.fillStyle = brush->style;
        call.fillHatch = brush->hatch;
        call.fillColor = brush->color;
    } else {
        call.fillStyle = BS_NULL;
    }
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr)
{
    SetBkColor(clr);
    DrawCall& call = Record(DrawCall::FillRect);
    call.rect = *lpRect;
    call.fillStyle = BS_SOLID;
    call.fillColor = clr;
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr)
{
    RECT rect = {x, y, x + cx, y + cy};
    FillSolidRect(&rect, clr);
}

BOOL CDC::DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags)
{
    if (!lpRect)
        return FALSE;
    // Each edge: its top-left and bottom-right colours, outer edge first.
    struct Edge
    {
        UINT raised, sunken;
        int raisedTopLeft, raisedBottomRight, sunkenTopLeft, sunkenBottomRight;
    };
    const Edge edges[] = {
        {BDR_RAISEDOUTER, BDR_SUNKENOUTER, COLOR_3DLIGHT, COLOR_3DDKSHADOW, COLOR_3DSHADOW, COLOR_3DHIGHLIGHT},
        {BDR_RAISEDINNER, BDR_SUNKENINNER, COLOR_3DHIGHLIGHT, COLOR_3DSHADOW, COLOR_3DDKSHADOW, COLOR_3DLIGHT},
    };
    CRect r(*lpRect);
    for (const Edge& e : edges) {
        bool raised = (nEdge & e.raised) != 0;
        if (!raised && !(nEdge & e.sunken))
            continue;
        COLORREF topLeft = GetSysColor(raised ? e.raisedTopLeft : e.sunkenTopLeft);
        COLORREF bottomRight = GetSysColor(raised ? e.raisedBottomRight : e.sunkenBottomRight);
        COLORREF background = m_bkColor;
        if (nFlags & BF_LEFT)
            FillSolidRect(r.left, r.top, 1, r.Height(), topLeft);
        if (nFlags & BF_TOP)
            FillSolidRect(r.left, r.top, r.Width(), 1, topLeft);
        if (nFlags & BF_RIGHT)
            FillSolidRect(r.right - 1, r.top, 1, r.Height(), bottomRight);
        if (nFlags & BF_BOTTOM)
            FillSolidRect(r.left, r.bottom - 1, r.Width(), 1, bottomRight);
        SetBkColor(background);
        r.DeflateRect((nFlags & BF_LEFT) ? 1 : 0, (nFlags & BF_TOP) ? 1 : 0, (nFlags & BF_RIGHT) ? 1 : 0,
                      (nFlags & BF_BOTTOM) ? 1 : 0);
    }
    if (nFlags & BF_ADJUST)
        *lpRect = r;
    return TRUE;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    Record(DrawCall::Rectangle).rect = RECT{x1, y1, x2, y2};
    return TRUE;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2)
{
    Record(DrawCall::Ellipse).rect = RECT{x1, y1, x2, y2};
    return TRUE;
}

namespace {

// The points into a call, with their bounding box as its rectangle.
void TakePoints(CDisplayList& list, DrawCall& call, const POINT* lpPoints, int nCount)
{
    list.SetPoints(call, lpPoints, lpPoints + nCount);
    call.rect = RECT{lpPoints[0].x, lpPoints[0].y, lpPoints[0].x, lpPoints[0].y};
    for (const POINT& point : call.points) {
        call.rect.left = std::min(call.rect.left, point.x);
        call.rect.top = std::min(call.rect.top, point.y);
        call.rect.right = std::max(call.rect.right, point.x);
        call.rect.bottom = std::max(call.rect.bottom, point.y);
    }
}

} // namespace

BOOL CDC::Polygon(const POINT* lpPoints, int nCount)
{
    if (!lpPoints || nCount < 2)
        return FALSE;
    TakePoints(m_displayList, Record(DrawCall::Polygon), lpPoints, nCount);
    return TRUE;
}

BOOL CDC::Polyline(const POINT* lpPoints, int nCount)
{
    if (!lpPoints || nCount < 2)
        return FALSE;
    TakePoints(m_displayList, Record(DrawCall::Polyline), lpPoints, nCount);
    return TRUE;
}

BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3)
{
    DrawCall& call = Record(DrawCall::RoundRect);
    call.rect = RECT{x1, y1, x2, y2};
    call.clip = RECT{0, 0, x3, y3};
    return TRUE;
}

BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    DrawCall& call = Record(DrawCall::Arc);
    call.rect = RECT{x1, y1, x2, y2};
    m_displayList.SetPoints(call, {POINT{x3, y3}, POINT{x4, y4}});
    return TRUE;
}

BOOL CDC::CreateCompatibleDC(CDC*)
{
    m_bMemory = true;
    return TRUE;
}

BOOL CDC::Blit(const RECT& target, CDC* pSrcDC, const RECT& source, DWORD dwRop)
{
    if (pSrcDC && pSrcDC->m_bMemory && pSrcDC->m_displayList.GetCount() > 0) {
        // The drawing moves by what puts the source's corner on the target's, in device pixels,
        // and is clipped to the target rectangle as the copied pixels would be.
        CPoint from(source.left, source.top);
        CPoint to(target.left, target.top);
        // In screen pixels, the display lists' own, whatever page either context is.
        from = AfxLogicalToDevice(pSrcDC->m_state, from);
        to = AfxLogicalToDevice(m_state, to);
        CRect box(target);
        *reinterpret_cast<POINT*>(&box.left) = AfxLogicalToDevice(m_state, POINT{box.left, box.top});
        *reinterpret_cast<POINT*>(&box.right) = AfxLogicalToDevice(m_state, POINT{box.right, box.bottom});
        box.NormalizeRect();
        if (m_state.clipped)
            box.IntersectRect(&box, &m_state.clipRect);
        const CDisplayList& list = pSrcDC->m_displayList;
        for (const DrawCall& call : list.Calls()) {
            DrawState state = list.StateOf(call);
            state.viewportOrg.x += to.x - from.x;
            state.viewportOrg.y += to.y - from.y;
            CRect clip = box;
            if (state.clipped) {
                CRect own(state.clipRect);
                own.OffsetRect(to.x - from.x, to.y - from.y);
                clip.IntersectRect(&clip, &own);
            }
            state.clipped = true;
            state.clipRect = clip;
            m_displayList.Add(call, state);
        }
        m_nState = -1;
        return TRUE;
    }
    const GdiObjectData* data = pSrcDC ? AfxGetGdiObjectData(pSrcDC->m_hBitmap) : nullptr;
    if (!data || data->kind != GdiObjectData::Bitmap || !data->bitmap)
        return FALSE;
    DrawCall& call = Record(DrawCall::Bitmap);
    call.rect = target;
    call.clip = source;
    call.options = dwRop;
    m_displayList.SetBitmap(call, data->bitmap);
    return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
    return Blit(RECT{x, y, x + nWidth, y + nHeight}, pSrcDC, RECT{xSrc, ySrc, xSrc + nWidth, ySrc + nHeight}, dwRop);
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                     int nSrcHeight, DWORD dwRop)
{
    return Blit(RECT{x, y, x + nWidth, y + nHeight}, pSrcDC, RECT{xSrc, ySrc, xSrc + nSrcWidth, ySrc + nSrcHeight}, dwRop);
}

BOOL CDC::DrawPicture(LPCRECT lpRect, std::shared_ptr<const BitmapPixels> picture)
{
    if (!lpRect || !picture || picture->encoded.empty())
        return FALSE;
    DrawCall& call = Record(DrawCall::Bitmap);
    call.rect = *lpRect;
    call.options = SRCCOPY;
    m_displayList.SetBitmap(call, std::move(picture));
    return TRUE;
}

CPoint CDC::MoveTo(int x, int y)
{
    return std::exchange(m_position, CPoint(x, y));
}

BOOL CDC::LineTo(int x, int y)
{
    Record(DrawCall::Line).rect = RECT{m_position.x, m_position.y, x, y};
    m_position = CPoint(x, y);
    return TRUE;
}

void CDC::InvertRect(LPCRECT lpRect)
{
    Record(DrawCall::InvertRect).rect = *lpRect;
}

void CDC::DrawFocusRect(LPCRECT lpRect)
{
    // Recorded as a frame under its own state; the context's state is untouched afterwards.
    const DrawState selected = m_state;
    m_state.penStyle = PS_DOT;
    m_state.penWidth = 0;
    m_state.penColor = RGB(0, 0, 0);
    m_state.brushStyle = BS_NULL;
    m_state.rop2 = R2_NOT;
    Changed();
    Record(DrawCall::Rectangle).rect = *lpRect;
    m_state = selected;
    Changed();
}

// ---- Text ----

const FontMetrics& CDC::Metrics() const
{
    // On screen the real font answers, headless the fixed table; both in device pixels.
    CTextMeasure* measure = AfxGetTextMeasure();
    if (!m_pMetrics || m_pMeasured != measure) {
        LOGFONT lf = AfxDeviceFont(m_state);
        m_pMetrics = measure ? &measure->Metrics(lf) : &AfxGetFontMetrics(lf.lfFaceName, lf.lfHeight);
        m_pMeasured = measure;
    }
    return *m_pMetrics;
}

int CDC::LineWidthPixels(LPCTSTR text, int nCount) const
{
    if (CTextMeasure* measure = AfxGetTextMeasure())
        return measure->TextWidth(AfxDeviceFont(m_state), text, nCount);
    return AfxTextWidth(Metrics(), text, nCount);
}

CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const
{
    int width = lpszString ? LineWidthPixels(lpszString, nCount) : 0;
    return CSize(AfxDeviceToLogicalExtent(m_mapMode, width), AfxDeviceToLogicalExtent(m_mapMode, Metrics().height));
}

CSize CDC::GetTextExtent(const CString& str) const
{
    return GetTextExtent(str.GetString(), str.GetLength());
}

BOOL GetTextExtentPoint32(HDC hDC, LPCTSTR lpszString, int nCount, LPSIZE lpSize)
{
    if (!hDC || !lpSize)
        return FALSE;
    *lpSize = CDC::FromHandle(hDC)->GetTextExtent(lpszString, nCount);
    return TRUE;
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const
{
    if (!lpMetrics)
        return FALSE;
    const FontMetrics& m = Metrics();
    auto logical = [this](int pixels) { return AfxDeviceToLogicalExtent(m_mapMode, pixels); };
    const GdiObjectData* font = AfxGetGdiObjectData(m_hFont);
    *lpMetrics = TEXTMETRIC{logical(m.height), logical(m.ascent), logical(m.descent), logical(m.internalLeading), 0,
                            logical(m.aveCharWidth), logical(m.maxCharWidth),
                            font && font->font.lfWeight ? font->font.lfWeight : FW_NORMAL};
    return TRUE;
}

namespace {

// The text as DrawText shows it: "&&" becomes "&", any other "&" is dropped (it underlines the
// next character).
CString ResolvePrefixes(LPCTSTR text, int nCount)
{
    CString shown;
    for (int i = 0; i < nCount; ++i) {
        if (text[i] == '&') {
            if (i + 1 < nCount && text[i + 1] == '&')
                shown += '&', ++i;
            continue;
        }
        shown += text[i];
    }
    return shown;
}

} // namespace

int CDC::WrapLine(LPCTSTR text, int nCount, int nWidth, int& widest) const
{
    // Greedy, at blanks: each line takes the words that fit; a word wider than the rectangle
    // stands on a line of its own. The blank where a line breaks is not drawn.
    int lines = 0;
    int start = 0;
    for (;;) {
        while (start < nCount && text[start] == ' ' && lines > 0)
            ++start;
        if (start >= nCount && lines > 0)
            return lines; // blanks at a break end the line they follow
        int fit = -1;
        int end = start;
        for (;;) {
            while (end < nCount && text[end] != ' ')
                ++end;
            int width = LineWidthPixels(text + start, end - start);
            if (width > nWidth && fit >= 0)
                break;
            fit = end;
            if (width > nWidth || end >= nCount)
                break;
            ++end; // past the blank, to the next word
        }
        ++lines;
        widest = std::max(widest, LineWidthPixels(text + start, fit - start));
        if (fit >= nCount)
            return lines;
        start = fit;
    }
}

int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
{
    if (!lpRect)
        return 0;
    if (!lpszString)
        lpszString = "";
    int length = (int)std::strlen(lpszString);
    if (nCount < 0 || nCount > length)
        nCount = length;
    // The text as shown; only built when the prefixes change it.
    bool prefixes = !(nFormat & DT_NOPREFIX) && std::memchr(lpszString, '&', (size_t)nCount);
    CString resolved;
    if (prefixes)
        resolved = ResolvePrefixes(lpszString, nCount);
    LPCTSTR shown = prefixes ? resolved.GetString() : lpszString;
    int shownLength = prefixes ? resolved.GetLength() : nCount;

    // Lines and the widest of them, in pixels; widths only when asked to calculate, since drawing
    // returns only the height (on screen a width is a layout of the text).
    bool wrap = (nFormat & DT_WORDBREAK) && !(nFormat & DT_SINGLELINE);
    bool measure = (nFormat & DT_CALCRECT) || wrap;
    int wrapWidth = AfxLogicalToDeviceExtent(m_mapMode, std::labs(lpRect->right - lpRect->left));
    int lines = 1;
    int widest = 0;
    if (nFormat & DT_SINGLELINE) {
        if (measure)
            widest = LineWidthPixels(shown, shownLength);
    } else {
        int start = 0;
        for (;;) {
            const void* feed = std::memchr(shown + start, '\n', (size_t)(shownLength - start));
            int stop = feed ? (int)(static_cast<const char*>(feed) - shown) : shownLength;
            int lineEnd = stop > start && shown[stop - 1] == '\r' ? stop - 1 : stop;
            if (wrap)
                lines += WrapLine(shown + start, lineEnd - start, wrapWidth, widest) - 1;
            else if (measure)
                widest = std::max(widest, LineWidthPixels(shown + start, lineEnd - start));
            if (!feed)
                break;
            ++lines;
            start = stop + 1;
        }
    }
    LONG height = AfxDeviceToLogicalExtent(m_mapMode, lines * Metrics().height);
    if (nFormat & DT_CALCRECT) {
        LONG width = AfxDeviceToLogicalExtent(m_mapMode, widest);
        bool upwards = m_mapMode != MM_TEXT && m_mapMode != MM_ISOTROPIC && m_mapMode != MM_ANISOTROPIC;
        lpRect->right = lpRect->left + width;
        lpRect->bottom = upwards ? lpRect->top - height : lpRect->top + height;
        return height;
    }
    DrawCall& call = Record(DrawCall::DrawText);
    call.rect = *lpRect;
    call.options = nFormat;
    m_displayList.SetText(call, shown, (size_t)std::max(0, shownLength));
    return height;
}

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat)
{
    return DrawText(str.GetString(), str.GetLength(), lpRect, nFormat);
}

namespace {
// Whether every byte is below 0x80, eight bytes at a time: such a text has a character per byte.
// The last bytes are read as one word that overlaps the ones before, and a text of four to seven
// bytes as two such halves (a coloured line's runs are a few bytes each).
bool IsAsciiText(LPCTSTR text, size_t nCount)
{
    uint64_t high = 0;
    if (nCount >= 8) {
        size_t i = 0;
        for (; i + 8 < nCount; i += 8) {
            uint64_t word;
            std::memcpy(&word, text + i, 8);
            high |= word;
        }
        uint64_t last;
        std::memcpy(&last, text + nCount - 8, 8);
        high |= last;
    } else if (nCount >= 4) {
        uint32_t first, last;
        std::memcpy(&first, text, 4);
        std::memcpy(&last, text + nCount - 4, 4);
        high = first | last;
    } else {
        for (size_t i = 0; i < nCount; ++i)
            high |= (unsigned char)text[i];
    }
    return (high & 0x8080808080808080ull) == 0;
}
} // namespace

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount, LPINT lpDxWidths)
{
    DrawCall& call = Record(DrawCall::ExtTextOut);
    call.rect = RECT{x, y, x, y};
    if (lpRect)
        call.clip = *lpRect;
    call.options = nOptions;
    if (lpszString)
        m_displayList.SetText(call, lpszString, nCount);
    if (lpDxWidths && lpszString) {
        // One advance per character, as the caller gave them.
        int characters = IsAsciiText(lpszString, nCount) ? (int)nCount : CharCount(CString(call.text));
        m_displayList.SetWidths(call, lpDxWidths, lpDxWidths + characters);
    }
    return TRUE;
}

BOOL CDC::ExtTextOutRuns(int y, int nHeight, UINT nOptions, const TEXTRUN* pRuns, int nRuns, int nAdvance)
{
    if (!pRuns || nRuns < 0)
        return FALSE;
    for (int i = 0; i < nRuns; ++i) {
        const TEXTRUN& run = pRuns[i];
        if (run.crText != m_state.textColor || run.crBack != m_state.bkColor) {
            SetTextColor(run.crText);
            SetBkColor(run.crBack);
            // The runs go back and forth between a few colour pairs: the state kept for the pair
            // is found here, without a call.
            for (int kept = 0; kept < m_nColourStates; ++kept)
                if (m_colourStates[kept].textColor == run.crText && m_colourStates[kept].bkColor == run.crBack) {
                    m_nState = m_colourStates[kept].index;
                    break;
                }
        }
        DrawCall& call =
            Record(DrawCall::ExtTextOut, RECT{run.x, y, run.x, y}, RECT{run.x, y, run.right, y + nHeight}, nOptions);
        if (!run.lpszText)
            continue;
        m_displayList.SetText(call, run.lpszText, run.nCount);
        size_t characters = run.bAscii || IsAsciiText(run.lpszText, run.nCount) ? run.nCount
                                                                                : (size_t)CharCount(CString(call.text));
        if (run.lpDx)
            m_displayList.SetWidths(call, run.lpDx, run.lpDx + characters);
        else
            call.widths.AssignUniform(characters, nAdvance);
    }
    return TRUE;
}

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, const CString& str, LPINT lpDxWidths)
{
    return ExtTextOut(x, y, nOptions, lpRect, str.GetString(), (UINT)str.GetLength(), lpDxWidths);
}

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount)
{
    if (!lpszString || nCount < 0)
        return FALSE;
    return ExtTextOut(x, y, 0, nullptr, lpszString, (UINT)nCount, nullptr);
}

void CDC::PlayDisplayList(const CDisplayList& list, double dScale, POINT ptOffset)
{
    // Every call moves into device pixels (MM_TEXT, origins at zero), scaled: points, rectangles,
    // the pen's width, the font's height, the advances of text and the clipping.
    auto scale = [&](LONG v) { return (LONG)std::lround(v * dScale); };
    auto device = [&](const DrawState& st, POINT p) {
        POINT d = AfxLogicalToDevice(st, p);
        return POINT{scale(d.x) + ptOffset.x, scale(d.y) + ptOffset.y};
    };
    auto deviceRect = [&](const DrawState& st, const RECT& r) {
        POINT a = device(st, POINT{r.left, r.top});
        POINT b = device(st, POINT{r.right, r.bottom});
        return RECT{a.x, a.y, b.x, b.y};
    };
    for (const DrawCall& source : list.Calls()) {
        const DrawState& from = list.StateOf(source);
        DrawState st = from;
        st.mapMode = MM_TEXT;
        st.windowOrg = POINT{0, 0};
        st.viewportOrg = POINT{0, 0};
        st.penWidth = std::max<int>(from.penWidth > 1 ? 1 : from.penWidth, scale(AfxLogicalToDeviceExtent(from.mapMode, from.penWidth)));
        LONG height = scale(AfxLogicalToDeviceExtent(from.mapMode, std::labs(from.fontHeight)));
        if (from.fontHeight != 0 && height == 0)
            height = 1;
        st.fontHeight = from.fontHeight < 0 ? -height : height;
        RECT box = deviceRect(from, source.rect);
        if (source.kind != DrawCall::Line && source.kind != DrawCall::ExtTextOut && source.kind != DrawCall::DrawText) {
            if (box.left > box.right)
                std::swap(box.left, box.right);
            if (box.top > box.bottom)
                std::swap(box.top, box.bottom);
        }
        if (from.clipped) {
            st.clipRect = RECT{scale(from.clipRect.left) + ptOffset.x, scale(from.clipRect.top) + ptOffset.y,
                               scale(from.clipRect.right) + ptOffset.x, scale(from.clipRect.bottom) + ptOffset.y};
        }
        if (m_state.clipped) {
            CRect clip = st.clipped ? CRect(st.clipRect) : CRect(m_state.clipRect);
            clip.IntersectRect(&clip, &m_state.clipRect);
            st.clipped = true;
            st.clipRect = clip;
        }
        DrawCall call = source;
        call.rect = box;
        if (source.kind == DrawCall::ExtTextOut || source.kind == DrawCall::DrawText) {
            call.clip = deviceRect(from, source.clip);
            if (source.kind == DrawCall::DrawText) {
                if (call.rect.top > call.rect.bottom)
                    std::swap(call.rect.top, call.rect.bottom);
                if (call.rect.left > call.rect.right)
                    std::swap(call.rect.left, call.rect.right);
            }
            if (!source.widths.empty()) {
                std::vector<int> widths = source.widths.ToVector();
                for (int& w : widths)
                    w = (int)scale(AfxLogicalToDeviceExtent(from.mapMode, w));
                // Set from the scaled copy: the list below takes the call's advances as they are.
                m_displayList.SetWidths(call, widths.data(), widths.data() + widths.size());
            }
        } else if (source.kind == DrawCall::RoundRect) {
            call.clip.right = scale(AfxLogicalToDeviceExtent(from.mapMode, source.clip.right));
            call.clip.bottom = scale(AfxLogicalToDeviceExtent(from.mapMode, source.clip.bottom));
        }
        if (!source.points.empty()) {
            std::vector<POINT> points(source.points.begin(), source.points.end());
            for (POINT& p : points)
                p = device(from, p);
            m_displayList.SetPoints(call, points.data(), points.data() + points.size());
        }
        m_displayList.Add(call, st);
    }
    m_nState = -1;
}
