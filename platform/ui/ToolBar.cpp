#include "platform/ui/ToolBar.h"

#include "platform/ui/Resources.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)
IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, CRect(0, 0, 0, 0), nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect, UINT nID)
{
    if (!pParentWnd || !pParentWnd->GetSafeHwnd())
        return FALSE;
    // The bar styles are the bar's own; the window keeps the window styles.
    const DWORD barStyles = CBRS_ALIGN_ANY | CBRS_BORDER_BOTTOM | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC | CBRS_GRIPPER;
    m_dwBarStyle = dwStyle & barStyles;
    m_dwCtrlStyle = dwCtrlStyle;
    return CWnd::CreateEx(0, "ToolbarWindow32", nullptr, (dwStyle & ~barStyles) | WS_CHILD, CRect(0, 0, 0, 0), pParentWnd, nID);
}

BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    const ResToolBar* toolbar = AfxGetResourceTable().FindToolBar(nIDResource);
    if (!toolbar)
        return FALSE;
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(nIDResource))
        return FALSE;
    BITMAP info{};
    bitmap.GetBitmap(&info);
    int images = 0;
    for (UINT id : toolbar->buttons)
        images += id != 0;
    if (info.bmWidth < images * toolbar->cx || info.bmHeight < toolbar->cy)
        return FALSE;
    m_bitmap.DeleteObject();
    m_bitmap.Attach(bitmap.Detach());
    m_buttons = toolbar->buttons;
    m_sizeButton = CSize(toolbar->cx, toolbar->cy);
    return TRUE;
}

UINT CToolBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_buttons[(size_t)nIndex] : 0;
}

UINT CToolBar::GetButtonStyle(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() && m_buttons[(size_t)nIndex] == 0 ? TBBS_SEPARATOR : TBBS_BUTTON;
}

int CToolBar::CommandToIndex(UINT nIDFind) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_buttons[(size_t)i] == nIDFind && nIDFind != 0)
            return i;
    return -1;
}

void CFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockSides = dwDockStyle & CBRS_ALIGN_ANY;
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID)
{
    if (!pBar)
        return;
    DWORD allowed = pBar->m_dwDockStyle & m_dwDockSides;
    DWORD side = nDockBarID & allowed;
    if (!side) {
        // The default place: the first side both allow, in the order top, bottom, left, right.
        for (DWORD candidate : {CBRS_ALIGN_TOP, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_LEFT, CBRS_ALIGN_RIGHT}) {
            if (allowed & candidate) {
                side = candidate;
                break;
            }
        }
    }
    pBar->m_dwDockedSide = side;
}
