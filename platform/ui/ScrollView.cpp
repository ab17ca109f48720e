#include "platform/ui/ScrollView.h"

#include "platform/ui/FrameWnd.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/ScrollBar.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CScrollView, CView)

BEGIN_MESSAGE_MAP(CScrollView, CView)
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

const SIZE CScrollView::sizeDefault = {0, 0};

namespace {

// Pixels per logical unit as a fraction, at 96 dots per inch.
void UnitsOf(int nMapMode, int& num, int& den)
{
    switch (nMapMode) {
    case MM_LOENGLISH: num = 96; den = 100; break;   // 0.01 inch
    case MM_HIENGLISH: num = 96; den = 1000; break;  // 0.001 inch
    case MM_LOMETRIC: num = 96; den = 254; break;    // 0.1 mm
    case MM_HIMETRIC: num = 96; den = 2540; break;   // 0.01 mm
    case MM_TWIPS: num = 96; den = 1440; break;      // 1/1440 inch
    default: num = 1; den = 1; break;
    }
}

int ScrollViewScale(int value, int num, int den)
{
    long long scaled = (long long)value * num;
    return (int)((scaled >= 0 ? scaled + den / 2 : scaled - den / 2) / den);
}

} // namespace

CSize AfxLogicalToDeviceSize(int nMapMode, SIZE size)
{
    int num, den;
    UnitsOf(nMapMode, num, den);
    return CSize(ScrollViewScale(std::abs(size.cx), num, den), ScrollViewScale(std::abs(size.cy), num, den));
}

CSize AfxDeviceToLogicalSize(int nMapMode, SIZE size)
{
    int num, den;
    UnitsOf(nMapMode, num, den);
    return CSize(ScrollViewScale(std::abs(size.cx), den, num), ScrollViewScale(std::abs(size.cy), den, num));
}

void CScrollView::SetScrollSizes(int nMapMode, SIZE sizeTotal, const SIZE& sizePage, const SIZE& sizeLine)
{
    m_nMapMode = nMapMode;
    m_totalLog = CSize(sizeTotal.cx, sizeTotal.cy);
    m_totalDev = AfxLogicalToDeviceSize(nMapMode, sizeTotal);
    m_pageDev = AfxLogicalToDeviceSize(nMapMode, sizePage);
    m_lineDev = AfxLogicalToDeviceSize(nMapMode, sizeLine);
    // Without a page or line of their own: a tenth of the total per page, a tenth of a page per line.
    if (m_pageDev.cx == 0) m_pageDev.cx = m_totalDev.cx / 10;
    if (m_pageDev.cy == 0) m_pageDev.cy = m_totalDev.cy / 10;
    if (m_lineDev.cx == 0) m_lineDev.cx = std::max(1, m_pageDev.cx / 10);
    if (m_lineDev.cy == 0) m_lineDev.cy = std::max(1, m_pageDev.cy / 10);
    if (m_hWnd)
        UpdateBars();
}

CPoint CScrollView::GetDeviceScrollPosition() const
{
    return CPoint(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT));
}

CPoint CScrollView::GetScrollPosition() const
{
    CPoint dev = GetDeviceScrollPosition();
    CSize log = AfxDeviceToLogicalSize(m_nMapMode, CSize(dev.x, dev.y));
    return CPoint(log.cx, m_nMapMode != MM_TEXT && m_nMapMode != 0 ? -log.cy : log.cy);
}

void CScrollView::ScrollToPosition(POINT pt)
{
    CSize dev = AfxLogicalToDeviceSize(m_nMapMode, CSize(pt.x, pt.y));
    ScrollTo(SB_HORZ, pt.x < 0 ? 0 : dev.cx);
    ScrollTo(SB_VERT, dev.cy);
}

void CScrollView::OnPrepareDC(CDC* pDC, void* pInfo)
{
    pDC->SetMapMode(m_nMapMode ? m_nMapMode : MM_TEXT);
    // A printed page starts at the directory's origin, not at the scroll position.
    if (!pDC->IsPrinting()) {
        CPoint pos = GetDeviceScrollPosition();
        pDC->SetViewportOrg(-pos.x, -pos.y);
    }
    CView::OnPrepareDC(pDC, pInfo);
}

void CScrollView::UpdateBars()
{
    CRect client;
    GetClientRect(&client);
    const int extent[2] = {client.Width(), client.Height()};
    const int total[2] = {m_totalDev.cx, m_totalDev.cy};
    for (int nBar = SB_HORZ; nBar <= SB_VERT; ++nBar) {
        SCROLLINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMin = 0;
        bool needed = total[nBar] > extent[nBar];
        info.nMax = needed ? total[nBar] - 1 : 0;
        info.nPage = needed ? (UINT)extent[nBar] : 0;
        info.nPos = needed ? GetScrollPos(nBar) : 0;
        SetScrollInfo(nBar, &info, TRUE);
        ShowScrollBar((UINT)nBar, needed);
    }
}

void CScrollView::ScrollTo(int nBar, int nPos)
{
    nPos = std::clamp(nPos, 0, std::max(0, GetScrollLimit(nBar)));
    int old = GetScrollPos(nBar);
    if (nPos == old)
        return;
    SetScrollPos(nBar, nPos);
    if (nBar == SB_HORZ)
        ScrollWindow(old - nPos, 0);
    else
        ScrollWindow(0, old - nPos);
}

int CScrollView::ScrollCode(int nBar, UINT nSBCode, UINT nPos) const
{
    int pos = GetScrollPos(nBar);
    int line = nBar == SB_HORZ ? m_lineDev.cx : m_lineDev.cy;
    int page = nBar == SB_HORZ ? m_pageDev.cx : m_pageDev.cy;
    switch (nSBCode) {
    case SB_LINEUP: return pos - line;
    case SB_LINEDOWN: return pos + line;
    case SB_PAGEUP: return pos - page;
    case SB_PAGEDOWN: return pos + page;
    case SB_TOP: return 0;
    case SB_BOTTOM: return GetScrollLimit(nBar);
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return (int)nPos;
    default: return pos;
    }
}

void CScrollView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    if (m_nMapMode)
        UpdateBars();
}

void CScrollView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar)
        return;
    ScrollTo(SB_HORZ, ScrollCode(SB_HORZ, nSBCode, nPos));
}

void CScrollView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    if (pScrollBar)
        return;
    ScrollTo(SB_VERT, ScrollCode(SB_VERT, nSBCode, nPos));
}

BOOL CScrollView::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // Three lines a notch, at most a page, along the vertical bar or else the horizontal one.
    const int nBar = GetScrollLimit(SB_VERT) > 0 ? SB_VERT : GetScrollLimit(SB_HORZ) > 0 ? SB_HORZ : -1;
    if (nBar < 0)
        return FALSE;
    const int line = nBar == SB_VERT ? m_lineDev.cy : m_lineDev.cx;
    const int page = nBar == SB_VERT ? m_pageDev.cy : m_pageDev.cx;
    int displacement = -zDelta * 3 * line / WHEEL_DELTA;
    if (page > 0)
        displacement = std::clamp(displacement, -page, page);
    if (displacement == 0)
        return FALSE;
    ScrollTo(nBar, GetScrollPos(nBar) + displacement);
    return TRUE;
}

void CScrollView::ResizeParentToFit(BOOL bShrinkOnly)
{
    CFrameWnd* pFrame = GetParentFrame();
    if (!pFrame)
        return;
    CRect client;
    GetClientRect(&client);
    CRect frame;
    pFrame->GetWindowRect(&frame);
    int dx = m_totalDev.cx - client.Width();
    int dy = m_totalDev.cy - client.Height();
    if (bShrinkOnly) {
        dx = std::min(dx, 0);
        dy = std::min(dy, 0);
    }
    pFrame->SetWindowPos(nullptr, 0, 0, frame.Width() + dx, frame.Height() + dy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    pFrame->RecalcLayout();
    // A document window already shown stays inside its MDI area; the view scrolls what that hides.
    // (One about to show is placed there as it shows.)
    auto* pChild = dynamic_cast<CMDIChildWnd*>(pFrame);
    if (pChild && (pChild->GetStyle() & WS_VISIBLE) && !pChild->IsZoomed()) {
        CRect wanted;
        pChild->GetWindowRect(&wanted);
        pChild->GetParent()->ScreenToClient(&wanted);
        pChild->PlaceInsideClient(wanted);
    }
}
