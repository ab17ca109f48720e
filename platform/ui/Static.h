#pragma once
// CStatic: a text label, frame or picture. With SS_NOTIFY it tells its parent of clicks
// (STN_CLICKED, STN_DBLCLK); without, clicks pass through to what lies beneath.

#include "platform/ui/Wnd.h"

#define STM_SETICON 0x0170
#define STM_GETICON 0x0171

class CStatic : public CWnd
{
    DECLARE_DYNAMIC(CStatic)

public:
    BOOL Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID = 0xffff);
    HICON SetIcon(HICON hIcon) { return (HICON)SendMessage(STM_SETICON, (WPARAM)hIcon); }
    HICON GetIcon() const { return (HICON)SendMessage(STM_GETICON); }
};
