#include "common/PrintItems.h"

#include "platform/gdi/DC.h"

namespace {

// Selects the item's font for the life of the object and the previous one back after it.
class FontSelection
{
public:
    FontSelection(CDC* pDC, CFont* pFont) : m_pDC(pDC)
    {
        if (pFont != nullptr) {
            m_pOldFont = pDC->SelectObject(pFont);
            m_bSelected = true;
        }
    }
    ~FontSelection()
    {
        if (m_bSelected)
            m_pDC->SelectObject(m_pOldFont);
    }
    FontSelection(const FontSelection&) = delete;
    FontSelection& operator=(const FontSelection&) = delete;

private:
    CDC* m_pDC;
    CFont* m_pOldFont = nullptr;
    bool m_bSelected = false;
};

UINT MeasureFormat(int nAlignment)
{
    UINT nFormat = DT_CALCRECT | DT_WORDBREAK;
    if (nAlignment == 1)
        nFormat |= DT_RIGHT;
    else if (nAlignment == 2)
        nFormat |= DT_CENTER;
    return nFormat;
}

} // namespace

int CPrintItem::TextHeight(CDC* pDC, const CString& strText, int left, int top, int right, int nAlignment)
{
    FontSelection font(pDC, m_pFont);
    CRect rect(left, top, right, top);
    return pDC->DrawText(strText, &rect, MeasureFormat(nAlignment));
}

void CPrintItem::DrawTextIn(CDC* pDC, const CString& strText, int left, int top, int right, int bottom)
{
    FontSelection font(pDC, m_pFont);
    CRect rect(left, top, right, bottom);
    pDC->DrawText(strText, &rect, DT_WORDBREAK);
}

int CPrintTextItem::Measure(CDC* pDC, RECT* pRect)
{
    pRect->bottom = pRect->top;
    int nHeight =
        TextHeight(pDC, m_strText, pRect->left + m_nIndent + kMargin, pRect->top, pRect->right - kMargin, m_nAlignment) +
        2 * kMargin;
    pRect->bottom = pRect->top + nHeight;
    return nHeight;
}

int CPrintTextItem::Draw(CDC* pDC, RECT* pRect)
{
    int nHeight = Measure(pDC, pRect);
    DrawTextIn(pDC, m_strText, pRect->left + m_nIndent + kMargin, pRect->top + kMargin, pRect->right, pRect->bottom);
    return nHeight;
}

int CPrintFrameItem::Measure(CDC* pDC, RECT* pRect)
{
    pRect->bottom = pRect->top;
    int nHeight =
        TextHeight(pDC, m_strText, pRect->left + kMargin, pRect->top, pRect->right - kMargin, m_nAlignment) + 2 * kMargin;
    pRect->bottom = pRect->top + nHeight;
    return nHeight;
}

int CPrintFrameItem::Draw(CDC* pDC, RECT* pRect)
{
    int nHeight = Measure(pDC, pRect);
    pDC->Rectangle(pRect->left, pRect->top, pRect->right, pRect->bottom);
    return nHeight;
}

int CPrintTitleItem::Draw(CDC* pDC, RECT* pRect)
{
    int nHeight = CPrintFrameItem::Measure(pDC, pRect);
    pDC->Rectangle(pRect->left, pRect->top, pRect->right, pRect->bottom);
    DrawTextIn(pDC, m_strText, pRect->left + kMargin, pRect->top + kMargin, pRect->right, pRect->bottom);
    return nHeight;
}

int CPrintFieldItem::Measure(CDC* pDC, RECT* pRect)
{
    const int x = Divider(pRect);
    pRect->bottom = pRect->top;
    int nLabel = TextHeight(pDC, m_strText, pRect->left + kMargin, pRect->top, x - kMargin, m_nAlignment);
    int nValue = TextHeight(pDC, m_strValue, x + kMargin, pRect->top, pRect->right - kMargin, m_nAlignment);
    int nHeight = (nLabel > nValue ? nLabel : nValue) + 2 * kMargin;
    pRect->bottom = pRect->top + nHeight;
    return nHeight;
}

int CPrintFieldItem::Draw(CDC* pDC, RECT* pRect)
{
    int nHeight = Measure(pDC, pRect);
    const int x = Divider(pRect);
    pDC->Rectangle(pRect->left, pRect->top, pRect->right, pRect->bottom);
    pDC->MoveTo(x, pRect->top);
    pDC->LineTo(x, pRect->bottom);
    DrawTextIn(pDC, m_strText, pRect->left + kMargin, pRect->top + kMargin, x - kMargin, pRect->bottom);
    DrawTextIn(pDC, m_strValue, x + kMargin, pRect->top + kMargin, pRect->right - kMargin, pRect->bottom);
    return nHeight;
}
