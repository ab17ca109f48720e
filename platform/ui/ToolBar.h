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
// Buttons made by code: a plain button or one with a drop-down arrow, and the bar's look.
#define TBSTYLE_BUTTON 0x0000u
#define TBSTYLE_DROPDOWN 0x0008u
#define BTNS_DROPDOWN TBSTYLE_DROPDOWN
#define TBSTYLE_TOOLTIPS 0x0100u
#define TBSTYLE_TRANSPARENT 0x8000u
#define TBSTYLE_EX_DRAWDDARROWS 0x00000001u
// The arrow of a drop-down button sends TBN_DROPDOWN (WM_NOTIFY, an NMTOOLBAR) to the frame.
#define TBN_FIRST (0U - 700U)
#define TBN_DROPDOWN (TBN_FIRST - 10U)
#define TBDDRET_DEFAULT 0

struct NMTOOLBAR
{
    NMHDR hdr;
    int iItem;  // the button's command
    RECT rcButton;
};
typedef NMTOOLBAR* LPNMTOOLBAR;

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

    // Buttons made by code: nIDCount buttons with the commands of lpIDArray (all 0 when NULL),
    // then each one's command, style (TBSTYLE_BUTTON, TBSTYLE_DROPDOWN) and picture, and text.
    BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
    void SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage);
    void GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const;
    BOOL SetButtonText(int nIndex, LPCTSTR lpszText);
    CString GetButtonText(int nIndex) const;
    // The pictures of coded buttons: a bitmap strip of cxImage-wide images whose crMask pixels
    // show the bar; bHot for the pictures of the button under the mouse.
    BOOL SetImageStrip(UINT nBitmapID, int cxImage, COLORREF crMask, BOOL bHot = FALSE);
    int GetImageWidth(BOOL bHot = FALSE) const { return bHot ? m_cxHotImage : m_cxImage; }
    DWORD SetExtendedStyle(DWORD dwExStyle);
    DWORD GetExtendedStyle() const { return m_dwExStyle; }
    BOOL SetButtonWidth(int cxMin, int cxMax);
    // One size for every button (a drop-down arrow is added to it) and for their pictures.
    void SetSizes(SIZE sizeButton, SIZE sizeImage);
    CSize GetImageSize() const { return m_sizeImage; }
    // The width of a drop-down button's arrow part.
    static const int s_cxDropArrow = 14;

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
    // Coded buttons (SetButtons): styles, texts and pictures; their own look when m_cxImage > 0.
    std::vector<UINT> m_styles;
    std::vector<CString> m_texts;
    std::vector<int> m_images;
    CBitmap m_strip, m_hotStrip;
    int m_cxImage = 0, m_cxHotImage = 0;
    CSize m_sizeImage;
    DWORD m_dwExStyle = 0;
    int m_cxMin = 0, m_cxMax = 0;
    BOOL m_bFixedSizes = FALSE;
    int ButtonWidth(int nIndex) const;
    int CodedButtonHeight() const;
    void PaintCodedButtons(CDC& dc);
    void NotifyDropDown(int nIndex);

    DECLARE_MESSAGE_MAP()
};
