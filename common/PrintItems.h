#pragma once
// The items of a printable definition form: a framed title line, framed label/value lines and
// plain text lines. A model object appends them to the list a printout passes in; the list owns
// them and deletes them through the virtual destructor.
//
// Each item measures its height for the width of a rectangle and draws itself into it; the caller
// chooses left, top and right, and the item sets the bottom. Every text keeps the margin M (30
// logical units) on each side. The item's font, when it has one, is selected for the operation and
// the previous font selected back afterwards.

#include "platform/core/Object.h"
#include "platform/core/String.h"
#include "platform/gdi/GdiTypes.h"

#include <vector>

class CDC;
class CFont;

class CPrintItem : public CObject
{
public:
    ~CPrintItem() override = default;

    // The item's height for the rectangle's width; sets pRect->bottom to top + height.
    virtual int Measure(CDC* pDC, RECT* pRect) = 0;
    // Paints the item and returns its height (the bottom set as by Measure).
    virtual int Draw(CDC* pDC, RECT* pRect) = 0;

    static const int kMargin = 30;

    int m_nKind = 0;            // 1 plain text, 2 framed
    CFont* m_pFont = nullptr;   // NULL: the device context's current font
    int m_nStyle = 1;           // the first argument of a text item
    int m_nIndent = 0;          // extra left indent of a plain text item

protected:
    // The height of the text word-wrapped into (left, top, right), measured with the item's font
    // and the alignment's flag (measuring only).
    int TextHeight(CDC* pDC, const CString& strText, int left, int top, int right, int nAlignment);
    // The text drawn word-wrapped, left-aligned, into the rectangle with the item's font.
    void DrawTextIn(CDC* pDC, const CString& strText, int left, int top, int right, int bottom);
};

class CPrintTextItem : public CPrintItem
{
public:
    CPrintTextItem() { m_nKind = 1; }
    CPrintTextItem(int style, const char* text) : m_strText(text)
    {
        m_nKind = 1;
        m_nStyle = style;
    }

    int Measure(CDC* pDC, RECT* pRect) override;
    int Draw(CDC* pDC, RECT* pRect) override;

    int m_nAlignment = 0; // 0 left, 1 right, 2 centre; measuring only, texts are drawn left-aligned
    CString m_strText;    // the text; for a field line its label
};

class CPrintFrameItem : public CPrintTextItem
{
public:
    explicit CPrintFrameItem(int frameStyle) : m_nFrameStyle(frameStyle) { m_nKind = 2; }

    // The text's height in (left + M, top, right - M) plus 2M, without the indent.
    int Measure(CDC* pDC, RECT* pRect) override;
    // The frame alone.
    int Draw(CDC* pDC, RECT* pRect) override;

    int m_nFrameStyle;                 // 0 for the title, 1 for field lines
    std::vector<UINT> m_columnWidths;  // kept empty
};

class CPrintTitleItem : public CPrintFrameItem
{
public:
    CPrintTitleItem(int frameStyle, const char* title) : CPrintFrameItem(frameStyle) { m_strText = title; }

    // The frame with the title inside.
    int Draw(CDC* pDC, RECT* pRect) override;
};

class CPrintFieldItem : public CPrintFrameItem
{
public:
    CPrintFieldItem(int frameStyle, const char* label, const char* value)
        : CPrintFrameItem(frameStyle), m_strValue(value)
    {
        m_strText = label;
    }

    // The label takes the first fifth of the width, the value the rest; the taller text decides.
    int Measure(CDC* pDC, RECT* pRect) override;
    // The frame, the divider at the fifth, the label and the value.
    int Draw(CDC* pDC, RECT* pRect) override;

    CString m_strValue; // shown right of the label

private:
    static int Divider(const RECT* pRect) { return pRect->left + (pRect->right - pRect->left) / 5; }
};
