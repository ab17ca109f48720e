#include "platform/ui/ToolBar.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/FrontEnd.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WindowApi.h"

#include <algorithm>
#include <cstdint>
#include <vector>

IMPLEMENT_DYNAMIC(CControlBar, CWnd)
IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

namespace {

// The bar's metrics: a button is its image with a border of 3 and 4 pixels around it (23 x 22
// for the usual 16 x 15 images), a separator a gap of 8, the gripper a strip of 8 at the left.
const CSize kButtonPadding(7, 7);
const int kSeparatorWidth = 8;
const int kToolBarGripperWidth = 8;
const int kBarBorder = 2;
// The colour toolbar pictures are painted on; it shows as the button face.
const uint32_t kPictureBackground = 0xC0C0C0;

uint32_t PixelOf(COLORREF color)
{
    return ((uint32_t)GetRValue(color) << 16) | ((uint32_t)GetGValue(color) << 8) | GetBValue(color);
}

// The picture with its background in the button face, and its greyed twin for disabled buttons.
void MapPicture(CBitmap& picture, CBitmap& disabled)
{
    std::shared_ptr<const BitmapPixels> pixels = picture.GetPixels();
    if (!pixels)
        return;
    const uint32_t face = PixelOf(GetSysColor(COLOR_BTNFACE));
    const uint32_t shadow = PixelOf(GetSysColor(COLOR_BTNSHADOW));
    std::vector<uint8_t> mapped, greyed;
    mapped.reserve(pixels->pixels.size() * 4);
    greyed.reserve(pixels->pixels.size() * 4);
    auto put = [](std::vector<uint8_t>& bytes, uint32_t pixel) {
        bytes.push_back((uint8_t)pixel);         // blue
        bytes.push_back((uint8_t)(pixel >> 8));  // green
        bytes.push_back((uint8_t)(pixel >> 16)); // red
        bytes.push_back(0);
    };
    for (uint32_t pixel : pixels->pixels) {
        const bool background = (pixel & 0xFFFFFF) == kPictureBackground;
        put(mapped, background ? face : pixel);
        put(greyed, background ? face : shadow);
    }
    picture.SetBitmapBits((DWORD)mapped.size(), mapped.data());
    disabled.DeleteObject();
    if (disabled.CreateBitmap(pixels->width, pixels->height, 1, 32, nullptr))
        disabled.SetBitmapBits((DWORD)greyed.size(), greyed.data());
}

// A picture strip with its mask colour in the button face.
void MapMask(CBitmap& picture, COLORREF mask)
{
    std::shared_ptr<const BitmapPixels> pixels = picture.GetPixels();
    if (!pixels)
        return;
    const uint32_t face = PixelOf(GetSysColor(COLOR_BTNFACE));
    const uint32_t masked = PixelOf(mask);
    std::vector<uint8_t> bytes;
    bytes.reserve(pixels->pixels.size() * 4);
    for (uint32_t pixel : pixels->pixels) {
        const uint32_t shown = (pixel & 0xFFFFFF) == masked ? face : pixel;
        bytes.push_back((uint8_t)shown);
        bytes.push_back((uint8_t)(shown >> 8));
        bytes.push_back((uint8_t)(shown >> 16));
        bytes.push_back(0);
    }
    picture.SetBitmapBits((DWORD)bytes.size(), bytes.data());
}

// Asks a button's update handler; the answer goes into the button.
class CToolCmdUI : public CCmdUI
{
public:
    CToolBar* m_pBar = nullptr;
    BOOL (*m_pfnSet)(CToolBar*, int, UINT, BOOL) = nullptr;
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        m_pfnSet(m_pBar, (int)m_nIndex, TBBS_DISABLED, !bOn);
    }
    void SetCheck(int nCheck) override { m_pfnSet(m_pBar, (int)m_nIndex, TBBS_CHECKED, nCheck != 0); }
    void SetText(LPCTSTR) override {}
};

} // namespace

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
    MapPicture(m_bitmap, m_bitmapDisabled);
    m_buttons = toolbar->buttons;
    m_states.assign(m_buttons.size(), 0);
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i] == 0)
            m_states[i] = TBBS_SEPARATOR;
    m_sizeButton = CSize(toolbar->cx, toolbar->cy);
    m_nPressed = -1;
    if (m_hWnd) {
        // The bar's height follows its buttons: the frame makes room for it.
        if (auto* pFrame = dynamic_cast<CFrameWnd*>(GetParent()))
            pFrame->RecalcLayout();
        Invalidate();
    }
    return TRUE;
}

int CToolBar::GetBarHeight() const
{
    if (m_buttons.empty())
        return 0;
    if (!m_styles.empty() || m_bFixedSizes)
        return CodedButtonHeight() + 2 * kBarBorder;
    return m_sizeButton.cy + kButtonPadding.cy + 2 * kBarBorder;
}

int CToolBar::CodedButtonHeight() const
{
    if (m_bFixedSizes)
        return m_sizeButton.cy;
    // The picture with a line of text below it when any button has a text.
    bool text = false;
    for (const CString& t : m_texts)
        text = text || !t.IsEmpty();
    return m_sizeImage.cy + kButtonPadding.cy + (text ? 16 : 0);
}

int CToolBar::ButtonWidth(int nIndex) const
{
    const size_t i = (size_t)nIndex;
    if (m_buttons[i] == 0 && m_styles.empty())
        return kSeparatorWidth;
    if (m_styles.empty() && !m_bFixedSizes)
        return m_sizeButton.cx + kButtonPadding.cx;
    const bool arrow = i < m_styles.size() && (m_styles[i] & TBSTYLE_DROPDOWN) && (m_dwExStyle & TBSTYLE_EX_DRAWDDARROWS);
    int width = m_sizeButton.cx;
    if (!m_bFixedSizes) {
        // A button fits its picture and its text (about 7 pixels a character).
        const int text = i < m_texts.size() ? m_texts[i].GetLength() * 7 + 8 : 0;
        width = std::max(m_sizeImage.cx + kButtonPadding.cx, text);
        if (m_cxMin > 0)
            width = std::max(width, m_cxMin);
        if (m_cxMax > 0)
            width = std::min(width, m_cxMax);
    }
    return width + (arrow ? s_cxDropArrow : 0);
}

void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    *lpRect = CRect();
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    int x = kBarBorder + ((m_dwBarStyle & CBRS_GRIPPER) ? kToolBarGripperWidth : 0);
    const int height = (!m_styles.empty() || m_bFixedSizes) ? CodedButtonHeight() : m_sizeButton.cy + kButtonPadding.cy;
    for (int i = 0; i < GetCount(); ++i) {
        const int width = ButtonWidth(i);
        if (i == nIndex) {
            *lpRect = CRect(x, kBarBorder, x + width, kBarBorder + height);
            return;
        }
        x += width;
    }
}

UINT CToolBar::GetButtonState(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_states[(size_t)nIndex] : 0;
}

void CToolBar::SetButtonStateBits(int nIndex, UINT nBits, BOOL bOn)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    UINT& state = m_states[(size_t)nIndex];
    const UINT changed = bOn ? state | nBits : state & ~nBits;
    if (changed == state)
        return;
    state = changed;
    CRect rect;
    GetItemRect(nIndex, &rect);
    InvalidateRect(&rect);
}

int CToolBar::HitTest(CPoint point) const
{
    for (int i = 0; i < GetCount(); ++i) {
        CRect rect;
        GetItemRect(i, &rect);
        if ((m_buttons[(size_t)i] != 0 || !m_styles.empty()) && rect.PtInRect(point))
            return i;
    }
    return -1;
}

void CToolBar::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CBrush face(GetSysColor(COLOR_BTNFACE));
    dc.FillRect(&client, &face);
    CPen shadow(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    CPen highlight(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    CPen* pOldPen = dc.SelectObject(&shadow);
    // The line that parts the bar from what lies below it.
    dc.MoveTo(client.left, client.bottom - 1);
    dc.LineTo(client.right, client.bottom - 1);
    if (m_dwBarStyle & CBRS_GRIPPER) {
        // Two raised ridges to hold the bar by.
        for (int x : {kBarBorder + 1, kBarBorder + 4}) {
            dc.SelectObject(&highlight);
            dc.MoveTo(x, kBarBorder + 1);
            dc.LineTo(x, client.bottom - kBarBorder - 1);
            dc.SelectObject(&shadow);
            dc.MoveTo(x + 1, kBarBorder + 1);
            dc.LineTo(x + 1, client.bottom - kBarBorder - 1);
        }
    }
    if (!m_styles.empty()) {
        PaintCodedButtons(dc);
        dc.SelectObject(pOldPen);
        return;
    }
    CDC picture;
    picture.CreateCompatibleDC(&dc);
    int image = 0;
    for (int i = 0; i < GetCount(); ++i) {
        CRect rect;
        GetItemRect(i, &rect);
        const UINT state = m_states[(size_t)i];
        if (state & TBBS_SEPARATOR) {
            const int x = rect.left + rect.Width() / 2 - 1;
            dc.SelectObject(&shadow);
            dc.MoveTo(x, rect.top + 1);
            dc.LineTo(x, rect.bottom - 1);
            dc.SelectObject(&highlight);
            dc.MoveTo(x + 1, rect.top + 1);
            dc.LineTo(x + 1, rect.bottom - 1);
            continue;
        }
        // A pressed or checked button is sunken; a flat bar draws no edge around the others.
        const bool sunken = (state & (TBBS_PRESSED | TBBS_CHECKED)) != 0;
        if (sunken || !(m_dwCtrlStyle & TBSTYLE_FLAT)) {
            dc.SelectObject(sunken ? &shadow : &highlight);
            dc.MoveTo(rect.left, rect.bottom - 1);
            dc.LineTo(rect.left, rect.top);
            dc.LineTo(rect.right - 1, rect.top);
            dc.SelectObject(sunken ? &highlight : &shadow);
            dc.LineTo(rect.right - 1, rect.bottom - 1);
            dc.LineTo(rect.left, rect.bottom - 1);
        }
        const bool disabled = (state & TBBS_DISABLED) != 0 && m_bitmapDisabled.GetSafeHandle();
        CBitmap* pOld = picture.SelectObject(disabled ? &m_bitmapDisabled : &m_bitmap);
        const int offset = sunken ? 1 : 0;
        dc.BitBlt(rect.left + (rect.Width() - m_sizeButton.cx) / 2 + offset,
                  rect.top + (rect.Height() - m_sizeButton.cy) / 2 + offset, m_sizeButton.cx, m_sizeButton.cy, &picture,
                  image * m_sizeButton.cx, 0, SRCCOPY);
        picture.SelectObject(pOld);
        ++image;
    }
    dc.SelectObject(pOldPen);
}

void CToolBar::OnLButtonDown(UINT, CPoint point)
{
    const int index = HitTest(point);
    if (index < 0 || (m_states[(size_t)index] & TBBS_DISABLED))
        return;
    if ((size_t)index < m_styles.size() && (m_styles[(size_t)index] & TBSTYLE_DROPDOWN)) {
        // The arrow part (or, without drawn arrows, the whole button) opens the drop-down.
        CRect rect;
        GetItemRect(index, &rect);
        if (!(m_dwExStyle & TBSTYLE_EX_DRAWDDARROWS) || point.x >= rect.right - s_cxDropArrow) {
            NotifyDropDown(index);
            return;
        }
    }
    m_nPressed = index;
    SetButtonStateBits(index, TBBS_PRESSED, TRUE);
    SetCapture();
}

void CToolBar::OnLButtonUp(UINT, CPoint point)
{
    const int index = m_nPressed;
    if (index < 0)
        return;
    m_nPressed = -1;
    SetButtonStateBits(index, TBBS_PRESSED, FALSE);
    if (GetCapture() == this)
        ::ReleaseCapture();
    // The command goes only when the mouse is let go over the button it went down on.
    if (HitTest(point) != index || (m_states[(size_t)index] & TBBS_DISABLED))
        return;
    // Commands go to the frame, also from a bar that stands in a rebar.
    CWnd* pOwner = GetParentFrame();
    if (!pOwner)
        pOwner = GetParent();
    if (pOwner)
        pOwner->SendMessage(WM_COMMAND, MAKEWPARAM(m_buttons[(size_t)index], 0), (LPARAM)m_hWnd);
}

void CToolBar::NotifyDropDown(int nIndex)
{
    CWnd* pOwner = GetParentFrame();
    if (!pOwner)
        pOwner = GetParent();
    if (!pOwner)
        return;
    NMTOOLBAR info{};
    info.hdr.hwndFrom = m_hWnd;
    info.hdr.idFrom = (UINT_PTR)GetDlgCtrlID();
    info.hdr.code = TBN_DROPDOWN;
    info.iItem = (int)m_buttons[(size_t)nIndex];
    CRect rect;
    GetItemRect(nIndex, &rect);
    info.rcButton = rect;
    pOwner->SendMessage(WM_NOTIFY, (WPARAM)info.hdr.idFrom, (LPARAM)&info);
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    if (nIDCount < 0)
        return FALSE;
    m_buttons.assign((size_t)nIDCount, 0);
    if (lpIDArray)
        for (int i = 0; i < nIDCount; ++i)
            m_buttons[(size_t)i] = lpIDArray[i];
    m_states.assign((size_t)nIDCount, 0);
    m_styles.assign((size_t)nIDCount, TBSTYLE_BUTTON);
    m_texts.assign((size_t)nIDCount, CString());
    m_images.resize((size_t)nIDCount);
    for (int i = 0; i < nIDCount; ++i)
        m_images[(size_t)i] = i;
    if (m_sizeImage.cx == 0)
        m_sizeImage = CSize(16, 15);
    if (m_sizeButton.cx == 0)
        m_sizeButton = CSize(m_sizeImage.cx + kButtonPadding.cx, m_sizeImage.cy + kButtonPadding.cy);
    m_nPressed = -1;
    if (m_hWnd)
        Invalidate();
    return TRUE;
}

void CToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage)
{
    if (nIndex < 0 || nIndex >= GetCount() || (size_t)nIndex >= m_styles.size())
        return;
    m_buttons[(size_t)nIndex] = nID;
    m_styles[(size_t)nIndex] = nStyle;
    m_images[(size_t)nIndex] = iImage;
    if (m_hWnd)
        Invalidate();
}

void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const
{
    nID = GetItemID(nIndex);
    nStyle = (size_t)nIndex < m_styles.size() && nIndex >= 0 ? m_styles[(size_t)nIndex] : GetButtonStyle(nIndex);
    iImage = (size_t)nIndex < m_images.size() && nIndex >= 0 ? m_images[(size_t)nIndex] : -1;
}

BOOL CToolBar::SetButtonText(int nIndex, LPCTSTR lpszText)
{
    if (nIndex < 0 || (size_t)nIndex >= m_texts.size())
        return FALSE;
    m_texts[(size_t)nIndex] = lpszText ? lpszText : "";
    if (m_hWnd)
        Invalidate();
    return TRUE;
}

CString CToolBar::GetButtonText(int nIndex) const
{
    return nIndex >= 0 && (size_t)nIndex < m_texts.size() ? m_texts[(size_t)nIndex] : CString();
}

BOOL CToolBar::SetImageStrip(UINT nBitmapID, int cxImage, COLORREF crMask, BOOL bHot)
{
    CBitmap bitmap;
    if (cxImage <= 0 || !bitmap.LoadBitmap(nBitmapID))
        return FALSE;
    MapMask(bitmap, crMask);
    CBitmap& target = bHot ? m_hotStrip : m_strip;
    target.DeleteObject();
    target.Attach(bitmap.Detach());
    (bHot ? m_cxHotImage : m_cxImage) = cxImage;
    if (!bHot) {
        BITMAP info{};
        target.GetBitmap(&info);
        if (!m_bFixedSizes)
            m_sizeImage = CSize(cxImage, info.bmHeight);
    }
    if (m_hWnd)
        Invalidate();
    return TRUE;
}

DWORD CToolBar::SetExtendedStyle(DWORD dwExStyle)
{
    const DWORD old = m_dwExStyle;
    m_dwExStyle = dwExStyle;
    return old;
}

BOOL CToolBar::SetButtonWidth(int cxMin, int cxMax)
{
    if (cxMin < 0 || (cxMax > 0 && cxMax < cxMin))
        return FALSE;
    m_cxMin = cxMin;
    m_cxMax = cxMax;
    return TRUE;
}

void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage)
{
    m_sizeButton = sizeButton;
    m_sizeImage = sizeImage;
    m_bFixedSizes = TRUE;
    if (m_hWnd) {
        if (auto* pFrame = dynamic_cast<CFrameWnd*>(GetParent()))
            pFrame->RecalcLayout();
        Invalidate();
    }
}

void CToolBar::PaintCodedButtons(CDC& dc)
{
    CPen shadow(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    CPen highlight(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    CPen text(PS_SOLID, 1, GetSysColor(COLOR_BTNTEXT));
    CDC picture;
    picture.CreateCompatibleDC(&dc);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    for (int i = 0; i < GetCount(); ++i) {
        CRect rect;
        GetItemRect(i, &rect);
        const size_t at = (size_t)i;
        const UINT state = m_states[at];
        const bool sunken = (state & (TBBS_PRESSED | TBBS_CHECKED)) != 0;
        const bool arrow = (m_styles[at] & TBSTYLE_DROPDOWN) && (m_dwExStyle & TBSTYLE_EX_DRAWDDARROWS);
        CRect face = rect;
        if (arrow)
            face.right -= s_cxDropArrow;
        if (sunken || !(m_dwCtrlStyle & TBSTYLE_FLAT)) {
            dc.SelectObject(sunken ? &shadow : &highlight);
            dc.MoveTo(rect.left, rect.bottom - 1);
            dc.LineTo(rect.left, rect.top);
            dc.LineTo(rect.right - 1, rect.top);
            dc.SelectObject(sunken ? &highlight : &shadow);
            dc.LineTo(rect.right - 1, rect.bottom - 1);
            dc.LineTo(rect.left, rect.bottom - 1);
        }
        const int image = m_images[at];
        if (m_cxImage > 0 && image >= 0) {
            // The picture's own size within the image cell, centred above the text.
            BITMAP info{};
            m_strip.GetBitmap(&info);
            const int cx = std::min(m_cxImage, (int)m_sizeImage.cx);
            const int cy = std::min((int)info.bmHeight, (int)m_sizeImage.cy);
            if ((image + 1) * m_cxImage <= info.bmWidth) {
                CBitmap* pOld = picture.SelectObject(&m_strip);
                dc.BitBlt(face.left + (face.Width() - cx) / 2 + (sunken ? 1 : 0), face.top + 3 + (sunken ? 1 : 0), cx, cy,
                          &picture, image * m_cxImage, 0, SRCCOPY);
                picture.SelectObject(pOld);
            }
        }
        if (!m_texts[at].IsEmpty()) {
            CRect label(face.left, face.bottom - 18, face.right, face.bottom - 2);
            dc.DrawText(m_texts[at], &label, DT_CENTER | DT_SINGLELINE | DT_VCENTER);
        }
        if (arrow) {
            // A small triangle pointing down, right of the face.
            const int x = rect.right - s_cxDropArrow + 4, y = rect.top + rect.Height() / 2 - 2;
            dc.SelectObject(&text);
            for (int row = 0; row < 3; ++row) {
                dc.MoveTo(x + row, y + row);
                dc.LineTo(x + 6 - row, y + row);
            }
        }
    }
}

LRESULT CToolBar::OnIdleUpdateCmdUI(WPARAM, LPARAM)
{
    CWnd* pTarget = GetParentFrame();
    if (!pTarget)
        pTarget = GetParent();
    if (!pTarget)
        return 0;
    CToolCmdUI state;
    state.m_pBar = this;
    state.m_pfnSet = [](CToolBar* pBar, int nIndex, UINT nBits, BOOL bOn) {
        pBar->SetButtonStateBits(nIndex, nBits, bOn);
        return TRUE;
    };
    state.m_pOther = this;
    state.m_nIndexMax = (UINT)GetCount();
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = m_buttons[state.m_nIndex];
        if (state.m_nID != 0)
            state.DoUpdate(pTarget, TRUE);
    }
    return 0;
}

UINT CToolBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_buttons[(size_t)nIndex] : 0;
}

UINT CToolBar::GetButtonStyle(int nIndex) const
{
    if (nIndex >= 0 && (size_t)nIndex < m_styles.size())
        return m_styles[(size_t)nIndex];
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
    RecalcLayout();
}
