#include "platform/ui/ReBar.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/WindowApi.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CReBar, CControlBar)

BEGIN_MESSAGE_MAP(CReBar, CControlBar)
    ON_WM_PAINT()
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

const int kReBarGripperWidth = 8;
const int kBandGap = 4;  // between bands of a row and around a row with band borders
const int kReBarCharWidth = 6;

} // namespace

BOOL CReBar::Create(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, UINT nID)
{
    if (!pParentWnd || !pParentWnd->GetSafeHwnd())
        return FALSE;
    const DWORD barStyles = CBRS_ALIGN_ANY | CBRS_BORDER_BOTTOM | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC | CBRS_GRIPPER;
    m_dwBarStyle = dwStyle & barStyles;
    m_dwCtrlStyle = dwCtrlStyle;
    return CWnd::CreateEx(0, "ReBarWindow32", nullptr, (dwStyle & ~barStyles) | WS_CHILD, CRect(0, 0, 0, 0), pParentWnd, nID);
}

LRESULT CReBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND || message == WM_NOTIFY) {
        CWnd* pOwner = GetParentFrame();
        if (!pOwner)
            pOwner = GetParent();
        if (pOwner)
            return pOwner->SendMessage(message, wParam, lParam);
    }
    return CControlBar::WindowProc(message, wParam, lParam);
}

BOOL CReBar::AddBar(CWnd* pBar, LPCTSTR pszText, CBitmap*, DWORD dwStyle)
{
    if (!m_hWnd || !pBar || !pBar->GetSafeHwnd())
        return FALSE;
    pBar->SetParent(this);
    // A band shows its child.
    pBar->ShowWindow(SW_SHOW);
    Band band;
    band.hwndChild = pBar->m_hWnd;
    band.fStyle = dwStyle;
    band.strText = pszText ? pszText : "";
    CRect rect;
    pBar->GetWindowRect(&rect);
    band.cxMinChild = (UINT)rect.Width();
    band.cyMinChild = (UINT)rect.Height();
    if (auto* pToolBar = dynamic_cast<CToolBar*>(pBar))
        band.cyMinChild = (UINT)pToolBar->GetBarHeight();
    band.cx = band.cxIdeal = band.cxMinChild;
    m_bands.push_back(band);
    Layout();
    return TRUE;
}

BOOL CReBar::SetBandInfo(UINT uBand, const REBARBANDINFO* prbbi)
{
    if (!prbbi || uBand >= m_bands.size())
        return FALSE;
    Band& band = m_bands[uBand];
    if (prbbi->fMask & RBBIM_STYLE)
        band.fStyle = prbbi->fStyle;
    if (prbbi->fMask & RBBIM_TEXT)
        band.strText = prbbi->lpText ? prbbi->lpText : "";
    if (prbbi->fMask & RBBIM_CHILD)
        band.hwndChild = prbbi->hwndChild;
    if (prbbi->fMask & RBBIM_CHILDSIZE) {
        band.cxMinChild = prbbi->cxMinChild;
        band.cyMinChild = prbbi->cyMinChild;
    }
    if (prbbi->fMask & RBBIM_SIZE)
        band.cx = prbbi->cx;
    if (prbbi->fMask & RBBIM_IDEALSIZE)
        band.cxIdeal = prbbi->cxIdeal;
    Layout();
    return TRUE;
}

BOOL CReBar::GetBandInfo(UINT uBand, REBARBANDINFO* prbbi) const
{
    if (!prbbi || uBand >= m_bands.size())
        return FALSE;
    const Band& band = m_bands[uBand];
    prbbi->fStyle = band.fStyle;
    prbbi->lpText = band.strText;
    prbbi->hwndChild = band.hwndChild;
    prbbi->cxMinChild = band.cxMinChild;
    prbbi->cyMinChild = band.cyMinChild;
    prbbi->cx = band.cx;
    prbbi->cxIdeal = band.cxIdeal;
    return TRUE;
}

CString CReBar::GetBandText(UINT uBand) const { return uBand < m_bands.size() ? m_bands[uBand].strText : CString(); }

BOOL CReBar::GetRect(UINT uBand, LPRECT prc) const
{
    if (!prc || uBand >= m_bands.size())
        return FALSE;
    *prc = m_bands[uBand].rect;
    return TRUE;
}

int CReBar::HeaderWidth(const Band& band) const
{
    int width = (band.fStyle & RBBS_GRIPPERALWAYS) ? kReBarGripperWidth : 0;
    if (!band.strText.IsEmpty())
        width += band.strText.GetLength() * kReBarCharWidth + kBandGap;
    return width;
}

// A band whose child is hidden takes no room.
static bool BandShown(HWND hwndChild)
{
    CWnd* pChild = CWnd::FromHandle(hwndChild);
    return !pChild || (pChild->GetStyle() & WS_VISIBLE);
}

int CReBar::RowHeight(size_t first, size_t last) const
{
    int height = 0;
    for (size_t i = first; i < last; ++i)
        if (BandShown(m_bands[i].hwndChild))
            height = std::max(height, (int)m_bands[i].cyMinChild);
    return height;
}

int CReBar::GetBarHeight() const
{
    int height = 0;
    for (size_t i = 0; i < m_bands.size();) {
        size_t end = i + 1;
        while (end < m_bands.size() && !(m_bands[end].fStyle & RBBS_BREAK))
            ++end;
        const int row = RowHeight(i, end);
        height += row ? row + kBandGap : 0;
        i = end;
    }
    return height;
}

void CReBar::Layout()
{
    if (!m_hWnd)
        return;
    CRect client;
    GetClientRect(&client);
    int top = kBandGap / 2;
    for (size_t i = 0; i < m_bands.size();) {
        size_t end = i + 1;
        while (end < m_bands.size() && !(m_bands[end].fStyle & RBBS_BREAK))
            ++end;
        const int height = RowHeight(i, end);
        int x = 0;
        size_t lastShown = end;
        for (size_t b = i; b < end; ++b)
            if (BandShown(m_bands[b].hwndChild))
                lastShown = b;
        for (size_t b = i; b < end; ++b) {
            Band& band = m_bands[b];
            if (!BandShown(band.hwndChild)) {
                band.rect = CRect(x, top, x, top);
                continue;
            }
            int width = HeaderWidth(band) + (int)std::max({band.cx, band.cxIdeal, band.cxMinChild});
            // The last band of a row takes the rest of it.
            if (b == lastShown)
                width = std::max(width, client.Width() - x);
            band.rect = CRect(x, top, x + width, top + height);
            if (CWnd* pChild = CWnd::FromHandle(band.hwndChild)) {
                const int left = x + HeaderWidth(band);
                int childWidth = width - HeaderWidth(band);
                if (band.fStyle & RBBS_FIXEDSIZE)
                    childWidth = (int)std::max(band.cxMinChild, band.cx);
                const int childHeight = band.cyMinChild ? (int)band.cyMinChild : height;
                pChild->MoveWindow(left, top + (height - childHeight) / 2, std::max(0, childWidth), childHeight);
            }
            x += width + kBandGap;
        }
        top += height ? height + kBandGap : 0;
        i = end;
    }
    Invalidate();
}

void CReBar::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    Layout();
}

void CReBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CBrush face(GetSysColor(COLOR_BTNFACE));
    dc.FillRect(&client, &face);
    CPen shadow(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    CPen highlight(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    CPen* pOldPen = dc.SelectObject(&shadow);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    for (const Band& band : m_bands) {
        const CRect& r = band.rect;
        if (m_dwCtrlStyle & RBS_BANDBORDERS) {
            // An etched line below each band and right of each band.
            dc.SelectObject(&shadow);
            dc.MoveTo(r.left, r.bottom + 1);
            dc.LineTo(r.right + 1, r.bottom + 1);
            dc.LineTo(r.right + 1, r.top);
            dc.SelectObject(&highlight);
            dc.MoveTo(r.left, r.bottom + 2);
            dc.LineTo(r.right + 2, r.bottom + 2);
        }
        int x = r.left;
        if (band.fStyle & RBBS_GRIPPERALWAYS) {
            for (int ridge : {2, 5}) {
                dc.SelectObject(&highlight);
                dc.MoveTo(x + ridge, r.top + 2);
                dc.LineTo(x + ridge, r.bottom - 2);
                dc.SelectObject(&shadow);
                dc.MoveTo(x + ridge + 1, r.top + 2);
                dc.LineTo(x + ridge + 1, r.bottom - 2);
            }
            x += kReBarGripperWidth;
        }
        if (!band.strText.IsEmpty()) {
            CRect label(x, r.top, x + band.strText.GetLength() * kReBarCharWidth + kBandGap, r.bottom);
            dc.DrawText(band.strText, &label, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
        }
    }
    dc.SelectObject(pOldPen);
}
