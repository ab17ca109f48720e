#pragma once
// The items of a printable definition form: a framed title line, framed label/value lines and
// plain text lines. A model object appends them to the list a printout passes in; the list owns
// them and deletes them through the virtual destructor.
//
// STUB: the items keep their flags and texts only; measuring and drawing come with the printable
// definition forms.

#include "platform/core/Object.h"
#include "platform/core/String.h"

class CFont;

class CPrintItem : public CObject
{
public:
    ~CPrintItem() override = default;

    int m_nKind = 0;            // 1 plain text, 2 framed
    CFont* m_pFont = nullptr;   // NULL: the device context's current font
    int m_nStyle = 1;           // the first argument of a text item
    int m_nIndent = 0;          // extra left indent of a plain text item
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

    int m_nAlignment = 0; // 0 left, 1 right, 2 centre
    CString m_strText;    // the text; for a field line its label
};

class CPrintFrameItem : public CPrintTextItem
{
public:
    explicit CPrintFrameItem(int frameStyle) : m_nFrameStyle(frameStyle) { m_nKind = 2; }

    int m_nFrameStyle; // 0 for the title, 1 for field lines
};

class CPrintTitleItem : public CPrintFrameItem
{
public:
    CPrintTitleItem(int frameStyle, const char* title) : CPrintFrameItem(frameStyle) { m_strText = title; }
};

class CPrintFieldItem : public CPrintFrameItem
{
public:
    CPrintFieldItem(int frameStyle, const char* label, const char* value)
        : CPrintFrameItem(frameStyle), m_strValue(value)
    {
        m_strText = label;
    }

    CString m_strValue; // shown right of the label
};
