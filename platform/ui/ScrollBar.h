#pragma once
// CScrollBar: a scroll-bar control. It keeps a range and a position; the user's clicks on it send
// WM_HSCROLL or WM_VSCROLL to the parent, whose handler moves the position.

#include "platform/ui/Wnd.h"

class CScrollBar : public CWnd
{
    DECLARE_DYNAMIC(CScrollBar)

public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    int GetScrollPos() const { return (int)SendMessage(SBM_GETPOS); }
    int SetScrollPos(int nPos, BOOL bRedraw = TRUE) { return (int)SendMessage(SBM_SETPOS, (WPARAM)nPos, bRedraw); }
    void GetScrollRange(LPINT lpMinPos, LPINT lpMaxPos) const { SendMessage(SBM_GETRANGE, (WPARAM)lpMinPos, (LPARAM)lpMaxPos); }
    void SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw = TRUE) { SendMessage(bRedraw ? SBM_SETRANGEREDRAW : SBM_SETRANGE, (WPARAM)nMinPos, nMaxPos); }
    BOOL SetScrollInfo(LPSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE) { return (BOOL)SendMessage(SBM_SETSCROLLINFO, bRedraw, (LPARAM)lpScrollInfo); }
    BOOL GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL) { lpScrollInfo->fMask = nMask; return (BOOL)SendMessage(SBM_GETSCROLLINFO, 0, (LPARAM)lpScrollInfo); }
    int GetScrollLimit() { return CWnd::GetScrollLimit(SB_CTL); }
};
