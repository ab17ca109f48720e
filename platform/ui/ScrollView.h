#pragma once
// CScrollView: a view larger than its window. The total size, page and line are given in the
// logical units of a mapping mode; the scroll bars work in pixels (96 to the inch), and
// OnPrepareDC sets the mapping mode and moves the origin by the scroll position before drawing.
// In the modes other than MM_TEXT, y grows upwards: scroll positions have y <= 0.

#include "platform/ui/View.h"

class CScrollView : public CView
{
    DECLARE_DYNAMIC(CScrollView)

public:
    static const SIZE sizeDefault;

    void SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage = sizeDefault, const SIZE& sizeLine = sizeDefault);
    CSize GetTotalSize() const { return m_totalLog; }
    int GetMapMode() const { return m_nMapMode; }
    CPoint GetScrollPosition() const;
    CPoint GetDeviceScrollPosition() const;
    void ScrollToPosition(POINT pt);
    // Sizes the parent frame so that the view shows its whole total size (only smaller with
    // bShrinkOnly).
    void ResizeParentToFit(BOOL bShrinkOnly = TRUE);
    void OnPrepareDC(CDC* pDC, void* pInfo = nullptr) override;

    void OnSize(UINT nType, int cx, int cy);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    // The wheel scrolls the view as its bars would.
    BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);

protected:
    void UpdateBars();
    void ScrollTo(int nBar, int nPos);
    int ScrollCode(int nBar, UINT nSBCode, UINT nPos) const;

    int m_nMapMode = 0;
    CSize m_totalLog;
    CSize m_totalDev;
    CSize m_pageDev;
    CSize m_lineDev;

    DECLARE_MESSAGE_MAP()
};

// Logical units of a mapping mode to pixels at 96 dots per inch (sizes, so always positive).
CSize AfxLogicalToDeviceSize(int nMapMode, SIZE size);
CSize AfxDeviceToLogicalSize(int nMapMode, SIZE size);
