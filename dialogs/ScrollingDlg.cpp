#include "dialogs/ScrollingDlg.h"

#include "platform/gdi/DC.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowStyles.h"
#include "resource.h"

#include <algorithm>
#include <memory>

namespace {

// Pixels of one scroll unit.
const int kHorzUnit = 8;
const int kVertUnit = 4;
// The strip at the bottom of the client area that the design area leaves to the buttons.
const int kButtonStrip = 100;

// The move of a scroll request in units, held within [-position, maximum - position].
int ScrollDelta(UINT nSBCode, UINT nTrackPos, int position, int maximum, int page)
{
    int delta = 0;
    switch (nSBCode) {
    case SB_LINEUP: delta = -1; break;
    case SB_LINEDOWN: delta = 1; break;
    case SB_PAGEUP: delta = -page; break;
    case SB_PAGEDOWN: delta = page; break;
    case SB_THUMBTRACK: delta = (int)nTrackPos - position; break;
    case SB_TOP: delta = -position; break;
    case SB_BOTTOM: delta = maximum - position; break;
    default: break;
    }
    return std::clamp(delta, -position, std::max(maximum - position, -position));
}

} // namespace

BEGIN_MESSAGE_MAP(CSizeGripBar, CScrollBar)
    ON_MESSAGE(WM_NCHITTEST, OnNcHitTest)
END_MESSAGE_MAP()

LRESULT CSizeGripBar::OnNcHitTest(WPARAM, LPARAM)
{
    return HTBOTTOMRIGHT;
}

BEGIN_MESSAGE_MAP(CScrollingDlg, CDialog)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CScrollingDlg::CScrollingDlg(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent)
{
}

void CScrollingDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
}

BOOL CScrollingDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_nHorzPos = 0;
    m_nVertPos = 0;
    GetClientRect(&m_rcDesign);
    m_rcDesign.bottom -= kButtonStrip;
    CRect grip(m_rcDesign.right - GetSystemMetrics(SM_CXHSCROLL), m_rcDesign.bottom - GetSystemMetrics(SM_CYVSCROLL),
               m_rcDesign.right, m_rcDesign.bottom);
    m_wndSizeGrip.Create(WS_CHILD | WS_VISIBLE | SBS_SIZEGRIP | SBS_SIZEBOX | SBS_SIZEBOXBOTTOMRIGHTALIGN, grip, this,
                         IDC_SIZE_GRIP);
    RecalcScrollRanges();
    ModifyStyle(WS_BORDER | DS_MODALFRAME, WS_OVERLAPPEDWINDOW, SWP_FRAMECHANGED);
    return TRUE;
}

void CScrollingDlg::RecalcScrollRanges()
{
    m_nHorzRange = (m_rcDesign.Width() - 10) / kHorzUnit;
    m_nVertRange = (m_rcDesign.Height() - 10) / kVertUnit;
    bool zoomed = IsZoomed();
    m_wndSizeGrip.ShowWindow(m_nHorzRange <= 0 && m_nVertRange <= 0 && !zoomed ? SW_SHOW : SW_HIDE);

    m_nHorzMax = std::max(m_nHorzRange, 0);
    m_nHorzPos = std::min(m_nHorzPos, m_nHorzMax);
    SetScrollRange(SB_HORZ, 0, m_nHorzMax, FALSE);
    SetScrollPos(SB_HORZ, m_nHorzPos, TRUE);
    m_nVertMax = std::max(m_nVertRange, 0);
    m_nVertPos = std::min(m_nVertPos, m_nVertMax);
    SetScrollRange(SB_VERT, 0, m_nVertMax, FALSE);
    SetScrollPos(SB_VERT, m_nVertPos, TRUE);

    if (!zoomed) {
        CRect client;
        GetClientRect(&client);
        CRect grip;
        m_wndSizeGrip.GetWindowRect(&grip);
        int cx = grip.Width();
        int cy = grip.Height();
        m_wndSizeGrip.SetWindowPos(nullptr, client.right - cx, client.bottom - kButtonStrip - cy, 0, 0,
                                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CScrollingDlg::ResetScrollPosition()
{
    ScrollWindow(m_nHorzPos * kHorzUnit, m_nVertPos * kVertUnit);
    m_nHorzPos = 0;
    m_nVertPos = 0;
    SetScrollPos(SB_HORZ, 0);
    SetScrollPos(SB_VERT, 0);
}

void CScrollingDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    int delta = ScrollDelta(nSBCode, nPos, m_nHorzPos, m_nHorzMax, 8);
    if (delta != 0) {
        m_nHorzPos += delta;
        ScrollWindow(-delta * kHorzUnit, 0);
        SetScrollPos(SB_HORZ, m_nHorzPos);
    }
    CDialog::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CScrollingDlg::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    int page = std::max(m_nVertRange, 1);
    int delta = ScrollDelta(nSBCode, nPos, m_nVertPos, m_nVertMax, page);
    if (delta != 0) {
        m_nVertPos += delta;
        ScrollWindow(0, -delta * kVertUnit);
        SetScrollPos(SB_VERT, m_nVertPos);
    }
    CDialog::OnVScroll(nSBCode, nPos, pScrollBar);
}

void CScrollingDlg::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    if (m_bLayoutReady) {
        ResetScrollPosition();
        RecalcScrollRanges();
    }
}

BOOL CScrollingDlg::PaintIconic(HICON hIcon)
{
    if (!IsIconic())
        return FALSE;
    CPaintDC dc(this);
    SendMessage(WM_ICONERASEBKGND, (WPARAM)dc.GetSafeHdc(), 0);
    const int cxIcon = GetSystemMetrics(SM_CXICON);
    const int cyIcon = GetSystemMetrics(SM_CYICON);
    CRect rect;
    GetClientRect(&rect);
    const int x = (rect.Width() - cxIcon + 1) / 2;
    const int y = (rect.Height() - cyIcon + 1) / 2;
    // The icon's picture from the program's resources.
    HRSRC hResource = hIcon ? FindResource(nullptr, MAKEINTRESOURCE((UINT_PTR)hIcon), RT_GROUP_ICON) : nullptr;
    if (hResource != nullptr) {
        const unsigned char* bytes = static_cast<const unsigned char*>(LockResource(LoadResource(nullptr, hResource)));
        auto picture = std::make_shared<BitmapPixels>();
        picture->encoded.assign(bytes, bytes + SizeofResource(nullptr, hResource));
        CRect place(x, y, x + cxIcon, y + cyIcon);
        dc.DrawPicture(&place, picture);
    }
    return TRUE;
}
