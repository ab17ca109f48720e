#pragma once
// Control bars: the toolbar and the docking calls that place it. A bar keeps its state (the
// buttons of the toolbar resource, its picture, the sides a bar may dock to and where it is
// docked). The toolbar is a window across the top of its frame, which lays it out above the
// view or MDI area: it paints its buttons from the picture (a disabled button greyed, a pressed
// one sunken), enables them through the command-update handlers as menus are, and a click on an
// enabled button sends its command to the frame. Floating and docking at other sides by dragging
// are not offered: a bar docks where DockControlBar places it.

#include "platform/gdi/GdiObject.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Messages.h"

#include <vector>

// Bar styles.
#define CBRS_ALIGN_LEFT 0x1000u
#define CBRS_ALIGN_TOP 0x2000u
#define CBRS_ALIGN_RIGHT 0x4000u
#define CBRS_ALIGN_BOTTOM 0x8000u
#define CBRS_ALIGN_ANY 0xF000u
#define CBRS_TOP (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#define CBRS_BORDER_BOTTOM 0x0800u
#define CBRS_TOOLTIPS 0x0010u
#define CBRS_FLYBY 0x0020u
#define CBRS_SIZE_DYNAMIC 0x0040u
#define CBRS_GRIPPER 0x00400000u
// Toolbar control styles and button styles.
#define TBSTYLE_FLAT 0x0800u
#define TBBS_BUTTON 0x0000u
#define TBBS_SEPARATOR 0x0001u
#define TBBS_CHECKED 0x0100u
#define TBBS_PRESSED 0x0200u
#define TBBS_DISABLED 0x0400u

class CControlBar : public CWnd
{
    DECLARE_DYNAMIC(CControlBar)

public:
    // The sides (CBRS_ALIGN_*) the bar may dock to.
    void EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY; }
    DWORD GetDockStyle() const { return m_dwDockStyle; }
    // The side it is docked to (CBRS_ALIGN_*), 0 while it floats or before it is docked.
    DWORD GetDockedSide() const { return m_dwDockedSide; }
    DWORD GetBarStyle() const { return m_dwBarStyle; }
    void SetBarStyle(DWORD dwStyle) { m_dwBarStyle = dwStyle; }

protected:
    friend class CFrameWnd;
    DWORD m_dwDockStyle = 0;
    DWORD m_dwDockedSide = 0;
    DWORD m_dwBarStyle = 0;
};

class CToolBar : public CControlBar
{
    DECLARE_DYNAMIC(CToolBar)

public:
    BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
    BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                  DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
                  UINT nID = AFX_IDW_TOOLBAR);
    // The buttons of the toolbar resource and its picture, the bitmap of the same id. FALSE when
    // either is missing or the picture is narrower than the buttons it must hold.
    BOOL LoadToolBar(UINT nIDResource);

    int GetCount() const { return (int)m_buttons.size(); }
    UINT GetItemID(int nIndex) const;
    UINT GetButtonStyle(int nIndex) const;
    int CommandToIndex(UINT nIDFind) const;
    CSize GetButtonSize() const { return m_sizeButton; }
    DWORD GetControlStyle() const { return m_dwCtrlStyle; }
    CBitmap& GetBitmap() { return m_bitmap; }
    // The button's rectangle in the bar's client area; empty for an index out of range.
    void GetItemRect(int nIndex, LPRECT lpRect) const;
    // The height the bar takes at the top of its frame (0 before the buttons are loaded).
    int GetBarHeight() const;
    // TBBS_SEPARATOR, TBBS_CHECKED, TBBS_PRESSED and TBBS_DISABLED of the button.
    UINT GetButtonState(int nIndex) const;

    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);

protected:
    // Sets or clears state bits of a button and repaints it when they changed.
    void SetButtonStateBits(int nIndex, UINT nBits, BOOL bOn);
    int HitTest(CPoint point) const;

    std::vector<UINT> m_buttons; // commands; 0 for a separator
    std::vector<UINT> m_states;  // TBBS_* of each button
    CSize m_sizeButton;
    DWORD m_dwCtrlStyle = 0;
    CBitmap m_bitmap;
    CBitmap m_bitmapDisabled; // the picture greyed, for disabled buttons
    int m_nPressed = -1;      // the button the mouse went down on

    DECLARE_MESSAGE_MAP()
};
