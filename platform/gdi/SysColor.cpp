#include "platform/gdi/SysColor.h"

#include "platform/gdi/GdiObject.h"

namespace {

// The current scheme: the classic one until the program changes it (SetSysColors) or, on screen,
// the front end gives it the application palette's colours (platform/qt/QtFrontEnd.cpp).
COLORREF g_sysColors[] = {
    RGB(212, 208, 200), // COLOR_SCROLLBAR
    RGB(58, 110, 165),  // COLOR_BACKGROUND
    RGB(10, 36, 106),   // COLOR_ACTIVECAPTION
    RGB(128, 128, 128), // COLOR_INACTIVECAPTION
    RGB(212, 208, 200), // COLOR_MENU
    RGB(255, 255, 255), // COLOR_WINDOW
    RGB(0, 0, 0),       // COLOR_WINDOWFRAME
    RGB(0, 0, 0),       // COLOR_MENUTEXT
    RGB(0, 0, 0),       // COLOR_WINDOWTEXT
    RGB(255, 255, 255), // COLOR_CAPTIONTEXT
    RGB(212, 208, 200), // COLOR_ACTIVEBORDER
    RGB(212, 208, 200), // COLOR_INACTIVEBORDER
    RGB(128, 128, 128), // COLOR_APPWORKSPACE
    RGB(10, 36, 106),   // COLOR_HIGHLIGHT
    RGB(255, 255, 255), // COLOR_HIGHLIGHTTEXT
    RGB(212, 208, 200), // COLOR_BTNFACE
    RGB(128, 128, 128), // COLOR_BTNSHADOW
    RGB(128, 128, 128), // COLOR_GRAYTEXT
    RGB(0, 0, 0),       // COLOR_BTNTEXT
    RGB(212, 208, 200), // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255), // COLOR_BTNHIGHLIGHT
    RGB(64, 64, 64),    // COLOR_3DDKSHADOW
    RGB(212, 208, 200), // COLOR_3DLIGHT
    RGB(0, 0, 0),       // COLOR_INFOTEXT
    RGB(255, 255, 225), // COLOR_INFOBK
};
const int kSysColorCount = (int)(sizeof(g_sysColors) / sizeof(g_sysColors[0]));
// The brushes of GetSysColorBrush, made on first use.
HBRUSH g_brushes[kSysColorCount] = {};

} // namespace

DWORD GetSysColor(int nIndex)
{
    return nIndex >= 0 && nIndex < kSysColorCount ? g_sysColors[nIndex] : 0;
}

HBRUSH GetSysColorBrush(int nIndex)
{
    if (nIndex < 0 || nIndex >= kSysColorCount)
        return nullptr;
    HBRUSH* brushes = g_brushes;
    if (!brushes[nIndex]) {
        GdiObjectData data;
        data.kind = GdiObjectData::Brush;
        data.color = g_sysColors[nIndex];
        data.stock = true;
        brushes[nIndex] = reinterpret_cast<HBRUSH>(AfxCreateGdiObject(data));
    }
    return brushes[nIndex];
}

BOOL AfxSetSysColor(int nIndex, COLORREF color)
{
    if (nIndex < 0 || nIndex >= kSysColorCount)
        return FALSE;
    g_sysColors[nIndex] = color;
    // A brush handed out before stays valid in its old colour; the next caller gets the new one.
    g_brushes[nIndex] = nullptr;
    return TRUE;
}
