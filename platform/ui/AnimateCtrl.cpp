#include "platform/ui/AnimateCtrl.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/MessageMap.h"
#include "platform/ui/PaintDC.h"

IMPLEMENT_DYNAMIC(CAnimateCtrl, CWnd)

BEGIN_MESSAGE_MAP(CAnimateCtrl, CWnd)
    ON_WM_PAINT()
    ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {
const UINT_PTR kFrameTimer = 1;
}

BOOL CAnimateCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("SysAnimate32", nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

BOOL CAnimateCtrl::Open(UINT nID)
{
    Close();
    CBitmap bitmap;
    if (!bitmap.LoadBitmap(nID))
        return FALSE;
    BITMAP info{};
    bitmap.GetBitmap(&info);
    if (info.bmHeight <= 0 || info.bmWidth < info.bmHeight)
        return FALSE;
    m_strip.Attach(bitmap.Detach());
    m_cxFrame = info.bmHeight;
    m_nFrames = info.bmWidth / info.bmHeight;
    m_nFrame = 0;
    if (m_hWnd) {
        if (!(GetStyle() & ACS_CENTER))
            SetWindowPos(nullptr, 0, 0, m_cxFrame, m_cxFrame, SWP_NOMOVE | SWP_NOZORDER);
        if (GetStyle() & ACS_AUTOPLAY)
            Play(0, (UINT)-1, (UINT)-1);
        Invalidate();
    }
    return TRUE;
}

BOOL CAnimateCtrl::Close()
{
    Stop();
    m_strip.DeleteObject();
    m_nFrames = m_cxFrame = m_nFrame = 0;
    return TRUE;
}

BOOL CAnimateCtrl::Play(UINT nFrom, UINT nTo, UINT nRep)
{
    if (m_nFrames <= 0)
        return FALSE;
    const int last = m_nFrames - 1;
    m_nFrom = std::min((int)nFrom, last);
    m_nTo = nTo == (UINT)-1 ? last : std::min((int)nTo, last);
    if (m_nTo < m_nFrom)
        return FALSE;
    m_nRepeatsLeft = nRep == (UINT)-1 ? -1 : (int)nRep;
    if (m_nRepeatsLeft == 0)
        return TRUE;
    m_nFrame = m_nFrom;
    m_bPlaying = TRUE;
    if (m_hWnd) {
        SetTimer(kFrameTimer, s_nFrameMs);
        Invalidate();
    }
    return TRUE;
}

BOOL CAnimateCtrl::Stop()
{
    if (m_bPlaying && m_hWnd)
        KillTimer(kFrameTimer);
    m_bPlaying = FALSE;
    return TRUE;
}

BOOL CAnimateCtrl::Seek(UINT nTo)
{
    if (m_nFrames <= 0)
        return FALSE;
    Stop();
    m_nFrame = nTo == (UINT)-1 ? m_nFrames - 1 : std::min((int)nTo, m_nFrames - 1);
    if (m_hWnd)
        Invalidate();
    return TRUE;
}

void CAnimateCtrl::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kFrameTimer || !m_bPlaying)
        return;
    if (m_nFrame < m_nTo) {
        ++m_nFrame;
    } else if (m_nRepeatsLeft == -1 || --m_nRepeatsLeft > 0) {
        m_nFrame = m_nFrom;
    } else {
        Stop();
    }
    Invalidate();
}

void CAnimateCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CBrush face(GetSysColor(COLOR_BTNFACE));
    dc.FillRect(&client, &face);
    if (m_nFrames <= 0)
        return;
    CDC picture;
    picture.CreateCompatibleDC(&dc);
    CBitmap* pOld = picture.SelectObject(&m_strip);
    const int x = (GetStyle() & ACS_CENTER) ? (client.Width() - m_cxFrame) / 2 : 0;
    const int y = (GetStyle() & ACS_CENTER) ? (client.Height() - m_cxFrame) / 2 : 0;
    dc.BitBlt(x, y, m_cxFrame, m_cxFrame, &picture, m_nFrame * m_cxFrame, 0, SRCCOPY);
    picture.SelectObject(pOld);
}
