#pragma once
// CStatusBar: the bar along the bottom of a frame, a row of panes each with an id, a style, a width
// and a text. Panes with an id update themselves while the program idles: the frame's update
// handler of that id sets the pane's text and enables it (a disabled pane shows no text).

#include "platform/core/String.h"
#include "platform/ui/FrameWnd.h"

#include <vector>

#define SBPS_NORMAL 0x0000u
#define SBPS_NOBORDERS 0x0100u
#define SBPS_POPOUT 0x0200u
#define SBPS_DISABLED 0x04000000u
#define SBPS_STRETCH 0x08000000u
#define CBRS_BOTTOM 0x8000u

// The font a status bar's panes show their texts in (the system's status font).
LOGFONT AfxStatusBarFont();

class CStatusBar : public CWnd
{
    DECLARE_DYNAMIC(CStatusBar)

public:
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT nID = AFX_IDW_STATUS_BAR);
    // One pane per id; a pane's text starts as the string resource of its id. The first separator
    // stretches over what the others leave.
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    int GetCount() const { return (int)m_panes.size(); }
    UINT GetItemID(int nIndex) const;
    int CommandToIndex(UINT nIDFind) const;
    void SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth);
    void GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const;
    UINT GetPaneStyle(int nIndex) const;
    void SetPaneStyle(int nIndex, UINT nStyle);
    BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);
    CString GetPaneText(int nIndex) const;
    // The pane's rectangle in the bar's client area.
    void GetItemRect(int nIndex, LPRECT lpRect) const;

    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    void OnSize(UINT nType, int cx, int cy);

protected:
    struct Pane
    {
        UINT nID = 0;
        UINT nStyle = 0;
        int cxText = 0;
        CString strText;
    };
    std::vector<Pane> m_panes;

    DECLARE_MESSAGE_MAP()
};
