#include "platform/ui/StatusBar.h"

#include "platform/gdi/TextMetrics.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/WindowApi.h"

IMPLEMENT_DYNAMIC(CStatusBar, CWnd)

BEGIN_MESSAGE_MAP(CStatusBar, CWnd)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

// Headless metrics of the bar: the status font's average character and the gaps around panes.
const int kStatusBarBarHeight = 20;
const int kStatusBarCharWidth = 6;
const int kBorder = 2;
const int kGap = 2;

// Asks a pane's update handler; the answer goes into the pane.
class CStatusCmdUI : public CCmdUI
{
public:
    CStatusBar* m_pBar = nullptr;
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        UINT style = m_pBar->GetPaneStyle((int)m_nIndex);
        m_pBar->SetPaneStyle((int)m_nIndex, bOn ? style & ~SBPS_DISABLED : style | SBPS_DISABLED);
    }
    void SetCheck(int nCheck) override
    {
        UINT style = m_pBar->GetPaneStyle((int)m_nIndex);
        m_pBar->SetPaneStyle((int)m_nIndex, nCheck ? style | SBPS_POPOUT : style & ~SBPS_POPOUT);
    }
    void SetText(LPCTSTR lpszText) override { m_pBar->SetPaneText((int)m_nIndex, lpszText); }
};

// The width of a pane's text: on screen as the screen measures it in the status font, headless
// by the bar's fixed average character, so that layouts are the same on every machine.
int PaneTextWidth(const CString& text)
{
    if (CTextMeasure* measure = AfxGetTextMeasure())
        return measure->TextWidth(AfxStatusBarFont(), text, text.GetLength());
    return DbcsLength(text) * kStatusBarCharWidth;
}

} // namespace

LOGFONT AfxStatusBarFont()
{
    NONCLIENTMETRICS metrics = {};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return metrics.lfStatusFont;
}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    if (!pParentWnd)
        return FALSE;
    CRect client;
    pParentWnd->GetClientRect(&client);
    CRect rect(0, client.bottom - kStatusBarBarHeight, client.Width(), client.bottom);
    if (!CreateEx(0, "msctls_statusbar32", nullptr, (dwStyle & ~CBRS_BOTTOM) | WS_CHILD, rect, pParentWnd, nID))
        return FALSE;
    if (auto* pFrame = dynamic_cast<CFrameWnd*>(pParentWnd))
        pFrame->RecalcLayout();
    return TRUE;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    m_panes.clear();
    bool stretched = false;
    for (int i = 0; i < nIDCount && lpIDArray; ++i) {
        Pane pane;
        pane.nID = lpIDArray[i];
        if (pane.nID == ID_SEPARATOR) {
            if (!stretched) {
                pane.nStyle = SBPS_NOBORDERS | SBPS_STRETCH;
                stretched = true;
            } else {
                // Further separators are as wide as a quarter of the screen.
                pane.cxText = GetSystemMetrics(SM_CXSCREEN) / 4;
            }
        } else {
            CString text;
            if (!AfxLoadStringResource(pane.nID, text)) {
                m_panes.clear();
                return FALSE;
            }
            pane.strText = text;
            pane.cxText = PaneTextWidth(text);
        }
        m_panes.push_back(pane);
    }
    AfxNotifyFrontEnd(m_hWnd, WindowChange::State);
    return TRUE;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[(size_t)nIndex].nID : 0;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_panes[(size_t)i].nID == nIDFind)
            return i;
    return -1;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    Pane& pane = m_panes[(size_t)nIndex];
    pane.nID = nID;
    pane.nStyle = nStyle;
    pane.cxText = cxWidth;
    AfxNotifyFrontEnd(m_hWnd, WindowChange::State);
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    nID = nStyle = 0;
    cxWidth = 0;
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    const Pane& pane = m_panes[(size_t)nIndex];
    nID = pane.nID;
    nStyle = pane.nStyle;
    cxWidth = pane.cxText;
}

UINT CStatusBar::GetPaneStyle(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[(size_t)nIndex].nStyle : 0;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle)
{
    if (nIndex < 0 || nIndex >= GetCount() || m_panes[(size_t)nIndex].nStyle == nStyle)
        return;
    m_panes[(size_t)nIndex].nStyle = nStyle;
    AfxNotifyFrontEnd(m_hWnd, WindowChange::State);
}

// With bUpdate a changed text shows on screen before this returns; without it at the next idle paint.
BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    CString text = lpszNewText ? lpszNewText : "";
    if (m_panes[(size_t)nIndex].strText != text) {
        m_panes[(size_t)nIndex].strText = text;
        AfxNotifyFrontEnd(m_hWnd, WindowChange::State);
        if (bUpdate && AfxGetFrontEnd())
            AfxGetFrontEnd()->PaintNow(m_hWnd);
    }
    return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[(size_t)nIndex].strText : CString();
}

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    *lpRect = CRect();
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    CRect client;
    GetClientRect(&client);
    // Fixed panes keep their widths; the stretching pane takes what is left.
    int fixed = kBorder;
    for (const Pane& pane : m_panes)
        fixed += (pane.nStyle & SBPS_STRETCH ? 0 : pane.cxText) + 2 * kBorder + kGap;
    int stretch = std::max(0, client.Width() - fixed);
    int x = kBorder;
    for (int i = 0; i < GetCount(); ++i) {
        const Pane& pane = m_panes[(size_t)i];
        int width = (pane.nStyle & SBPS_STRETCH ? std::max(stretch, pane.cxText) : pane.cxText) + 2 * kBorder;
        if (i == nIndex) {
            *lpRect = CRect(x, kBorder, x + width, client.Height() - kBorder);
            return;
        }
        x += width + kGap;
    }
}

LRESULT CStatusBar::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    CWnd* pTarget = GetParentFrame();
    if (!pTarget)
        pTarget = GetParent();
    if (!pTarget)
        return 0;
    CStatusCmdUI state;
    state.m_pBar = this;
    state.m_pOther = this;
    state.m_nIndexMax = (UINT)GetCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = m_panes[state.m_nIndex].nID;
        if (state.m_nID != ID_SEPARATOR)
            state.DoUpdate(pTarget, FALSE);
    }
    return 0;
}

void CStatusBar::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    AfxNotifyFrontEnd(m_hWnd, WindowChange::State);
}
