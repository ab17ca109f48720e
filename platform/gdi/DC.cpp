#include "platform/gdi/DC.h"

#include <utility>

CDC::CDC()
    : m_hDC(reinterpret_cast<HDC>(this)), m_hBrush(GetStockObject(WHITE_BRUSH)), m_hPen(GetStockObject(BLACK_PEN)),
      m_hFont(GetStockObject(DEFAULT_GUI_FONT))
{
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    return std::exchange(m_textColor, color);
}

COLORREF CDC::SetBkColor(COLORREF color)
{
    return std::exchange(m_bkColor, color);
}

int CDC::SetBkMode(int nMode)
{
    return std::exchange(m_bkMode, nMode);
}

int CDC::SetMapMode(int nMode)
{
    return std::exchange(m_mapMode, nMode);
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    return std::exchange(m_viewportOrg, CPoint(x, y));
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    return std::exchange(m_windowOrg, CPoint(x, y));
}

HGDIOBJ CDC::SelectObject(HGDIOBJ hObject)
{
    const GdiObjectData* data = AfxGetGdiObjectData(hObject);
    if (!data)
        return nullptr;
    switch (data->kind) {
    case GdiObjectData::Brush:
        return std::exchange(m_hBrush, hObject);
    case GdiObjectData::Pen:
        return std::exchange(m_hPen, hObject);
    case GdiObjectData::Font:
        return std::exchange(m_hFont, hObject);
    }
    return nullptr;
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
