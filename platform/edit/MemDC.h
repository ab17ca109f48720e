#pragma once
// CMemDC: the drawing context the script editor paints through. The paint DC's display list is
// already the off-screen picture (the on-screen widget paints it double-buffered), so it draws
// straight into the paint DC: an off-screen bitmap would turn the coloured text into one picture.

#include "platform/gdi/DC.h"

class CMemDC
{
public:
    explicit CMemDC(CDC* pDC) : m_pDC(pDC) { pDC->GetClipBox(&m_rect); }
    CMemDC(const CMemDC&) = delete;
    CMemDC& operator=(const CMemDC&) = delete;

    CDC* operator->() const { return m_pDC; }
    CDC* GetDC() const { return m_pDC; }
    // The area being painted, in logical units.
    const CRect& GetRect() const { return m_rect; }

private:
    CDC* m_pDC;
    CRect m_rect;
};
