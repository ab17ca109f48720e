#pragma once
// Control bars: the toolbar and the docking calls that place it. Headless they are stand-ins
// that keep their state (the buttons of the toolbar resource, its picture, the sides a bar may
// dock to and where it is docked); they take no room in the frame's layout.

#include "platform/gdi/GdiObject.h"
#include "platform/ui/FrameWnd.h"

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

protected:
    std::vector<UINT> m_buttons; // commands; 0 for a separator
    CSize m_sizeButton;
    DWORD m_dwCtrlStyle = 0;
    CBitmap m_bitmap;
};
