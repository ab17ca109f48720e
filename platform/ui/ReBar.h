#pragma once
// CReBar: the bar at the top of a frame that holds other bars and controls in bands. Each band
// has a child window, a style (a new row, a fixed size, a gripper), an optional label and its
// sizes; the rebar lays its bands out in rows, each band's child right of its gripper and label,
// the last band of a row taking what the row leaves. The frame puts the rebar above its view.

#include "platform/ui/ToolBar.h"

#include <vector>

#define AFX_IDW_REBAR 0xE804
#define RBS_BANDBORDERS 0x0400u
// Band styles.
#define RBBS_BREAK 0x0001u
#define RBBS_FIXEDSIZE 0x0002u
#define RBBS_CHILDEDGE 0x0004u
#define RBBS_FIXEDBMP 0x0020u
#define RBBS_GRIPPERALWAYS 0x0080u
// What a REBARBANDINFO carries.
#define RBBIM_STYLE 0x0001u
#define RBBIM_TEXT 0x0004u
#define RBBIM_CHILD 0x0010u
#define RBBIM_CHILDSIZE 0x0020u
#define RBBIM_SIZE 0x0040u
#define RBBIM_IDEALSIZE 0x0200u

struct REBARBANDINFO
{
    UINT cbSize = sizeof(REBARBANDINFO);
    UINT fMask = 0;
    UINT fStyle = 0;
    LPCTSTR lpText = nullptr;
    HWND hwndChild = nullptr;
    UINT cxMinChild = 0;
    UINT cyMinChild = 0;
    UINT cx = 0;
    UINT cxIdeal = 0;
};

class CReBar : public CControlBar
{
    DECLARE_DYNAMIC(CReBar)

public:
    BOOL Create(CWnd* pParentWnd, DWORD dwCtrlStyle = RBS_BANDBORDERS,
                DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | CBRS_TOP,
                UINT nID = AFX_IDW_REBAR);
    // A band for pBar (made a child of the rebar), with its label and style.
    BOOL AddBar(CWnd* pBar, LPCTSTR pszText = nullptr, CBitmap* pbmp = nullptr,
                DWORD dwStyle = RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP);
    int GetBandCount() const { return (int)m_bands.size(); }
    BOOL SetBandInfo(UINT uBand, const REBARBANDINFO* prbbi);
    BOOL GetBandInfo(UINT uBand, REBARBANDINFO* prbbi) const;
    CString GetBandText(UINT uBand) const;
    // The band's rectangle in the rebar's client area (after the last layout).
    BOOL GetRect(UINT uBand, LPRECT prc) const;
    DWORD GetControlStyle() const { return m_dwCtrlStyle; }
    // The height the bands take; the frame gives the rebar that much.
    int GetBarHeight() const;
    void Layout();

    void OnPaint();
    void OnSize(UINT nType, int cx, int cy);
    // What the bands' children tell their parent goes on to the frame, as from a frame's own bar.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    struct Band
    {
        HWND hwndChild = nullptr;
        UINT fStyle = 0;
        CString strText;
        UINT cxMinChild = 0, cyMinChild = 0, cx = 0, cxIdeal = 0;
        CRect rect;
    };
    int HeaderWidth(const Band& band) const;
    int RowHeight(size_t first, size_t last) const;
    std::vector<Band> m_bands;
    DWORD m_dwCtrlStyle = 0;

    DECLARE_MESSAGE_MAP()
};
