#pragma once
// CAnimateCtrl: a small picture that plays while something is under way. Open takes a bitmap
// resource that is a strip of square frames side by side (the frame size is the bitmap's
// height) and sizes the control to one frame; Play runs frames from nFrom to nTo (-1: the last)
// nRep times (-1: until stopped), one frame every 100 ms of the program's clock; Stop holds the
// frame shown, Seek shows one frame. The playing state and the frame shown are readable.

#include "platform/gdi/GdiObject.h"
#include "platform/ui/Wnd.h"

#define ACS_CENTER 0x0001u
#define ACS_TRANSPARENT 0x0002u
#define ACS_AUTOPLAY 0x0004u

class CAnimateCtrl : public CWnd
{
    DECLARE_DYNAMIC(CAnimateCtrl)

public:
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    BOOL Open(UINT nID);
    BOOL Play(UINT nFrom, UINT nTo, UINT nRep);
    BOOL Stop();
    BOOL Seek(UINT nTo);
    BOOL Close();

    BOOL IsOpen() const { return m_nFrames > 0; }
    BOOL IsPlaying() const { return m_bPlaying; }
    int GetFrame() const { return m_nFrame; }
    int GetFrameCount() const { return m_nFrames; }
    int GetFrameSize() const { return m_cxFrame; }

    void OnPaint();
    void OnTimer(UINT_PTR nIDEvent);

    static const UINT s_nFrameMs = 100;

protected:
    CBitmap m_strip;
    int m_nFrames = 0;
    int m_cxFrame = 0;
    int m_nFrame = 0;
    int m_nFrom = 0, m_nTo = 0;
    int m_nRepeatsLeft = 0;  // -1: until stopped
    BOOL m_bPlaying = FALSE;

    DECLARE_MESSAGE_MAP()
};
