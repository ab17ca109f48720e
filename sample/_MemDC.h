#ifndef HALVANE_MEMDC_H
#define HALVANE_MEMDC_H
// The grid's off-screen drawing: a memory context over the target's clip box, whose drawing is
// copied to the same place on the target when the memory context ends.

#include "platform/OrvoPlatform.h"

class CGridMemDC : public CDC
{
public:
    // With bConvert the clip box is taken to device units for the bitmap's size and the memory
    // context gets the target's mapping mode (the variant drawing inside the grid's OnDraw); without
    // it the clip box is used as it is (the variant of the paint message).
    explicit CGridMemDC(CDC* pDC, BOOL bConvert = FALSE) : m_pDC(pDC)
    {
        m_pDC->GetClipBox(&m_rect);
        CreateCompatibleDC(m_pDC);
        CRect size = m_rect;
        if (bConvert)
            m_pDC->LPtoDP(&size);
        size.NormalizeRect();
        if (m_bitmap.CreateCompatibleBitmap(m_pDC, size.Width(), size.Height()))
            m_pOldBitmap = SelectObject(&m_bitmap);
        if (bConvert)
            SetMapMode(m_pDC->GetMapMode());
        SetWindowOrg(m_rect.left, m_rect.top);
    }

    ~CGridMemDC() override
    {
        m_pDC->BitBlt(m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height(), this, m_rect.left, m_rect.top, SRCCOPY);
        if (m_pOldBitmap)
            SelectObject(m_pOldBitmap);
        m_bitmap.DeleteObject();
    }

    CGridMemDC* operator->() { return this; }
    operator CGridMemDC*() { return this; }

private:
    CDC* m_pDC;
    CBitmap m_bitmap;
    CBitmap* m_pOldBitmap = nullptr;
    CRect m_rect;
};

#endif
