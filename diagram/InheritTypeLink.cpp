#include "diagram/InheritTypeLink.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "platform/core/Archive.h"

#include <algorithm>

CPoint InheritLinkDragOffset;
CRect InheritLinkDragSavedRect;

IMPLEMENT_SERIAL(CGraphicsInheritTypeLink, CGraphicsLink, 0)

CGraphicsInheritTypeLink::CGraphicsInheritTypeLink()
{
    m_nType = GRAPHICS_INHERITLINK;
}

CGraphicsInheritTypeLink::CGraphicsInheritTypeLink(CString name, CString label, int direction)
    : CGraphicsInheritTypeLink()
{
    m_strName = name;
    m_strLabel = label;
    m_nDirection = direction;
}

CGraphicsInheritTypeLink::CGraphicsInheritTypeLink(CString name, CString label, CString fromNode, CString toNode,
                                                   int direction)
    : CGraphicsInheritTypeLink(name, label, direction)
{
    m_strFromNode = fromNode;
    m_strToNode = toNode;
}

CGraphicsNode* CGraphicsInheritTypeLink::LookupEnd(const CString& name) const
{
    CObject* pFound = nullptr;
    if (!m_pOwner || !m_pOwner->LookupNode(name, pFound))
        return nullptr;
    return DYNAMIC_DOWNCAST(CGraphicsNode, pFound);
}

CRect CGraphicsInheritTypeLink::CalcRect(CDC* pDC)
{
    CGraphicsNode* pFrom = LookupEnd(m_strFromNode);
    CGraphicsNode* pTo = LookupEnd(m_strToNode);
    if (!pFrom || !pTo) {
        m_bRemoved = 1;
        return m_rect;
    }
    if (pFrom->IsHidden() || pTo->IsHidden()) {
        SetRect(CRect(0, 0, 0, 0));
        return m_rect;
    }
    if (m_nDirection == 2) {
        std::swap(m_strFromNode, m_strToNode);
        std::swap(pFrom, pTo);
        m_nDirection = 0;
    }
    const CRect& f = pFrom->m_rect;
    int n = (int)pFrom->m_linkNames.GetCount();
    int i = pFrom->FindLinkName(m_strName);
    int y = f.bottom - i * ((f.bottom - f.top) / (n + 1));
    int w = pDC->GetTextExtent(m_strLabel).cx;
    int x = std::max(f.right, pTo->m_rect.right) + m_nExtend;
    SetRect(CRect(x, y, x + w, y));
    return m_rect;
}

CString CGraphicsInheritTypeLink::MakeText(BOOL bFromNodeFound)
{
    CString text = m_strNativeLabel.IsEmpty() ? m_strLabel : m_strNativeLabel;
    // The from-node name is the program's own decimal text; a damaged one reads as 0.
    long fromId = GraphicsNameToId(m_strFromNode);
    BOOL bReadSource = bFromNodeFound ? text.Find(' ') < 0 : fromId > 0;
    if (bReadSource) {
        CMatterSet object(theModelDatabase.m_pDatabase);
        object.m_strFilter = " Matter_ID = " + IntToText((int)fromId);
        object.Open();
        if (!object.IsEOF()) {
            text += "  " + object.m_Name;
            if (ShowElementIds)
                text += "  :" + m_strFromNode;
        }
        object.Close();
    } else if (!bFromNodeFound) {
        text += " " + m_strFromElement;
    }
    return text;
}

void CGraphicsInheritTypeLink::Draw(CDC* pDC)
{
    CGraphicsNode* pTo = LookupEnd(m_strToNode);
    // A node inside a closed branch is not laid out in this drawing (its rectangle is empty):
    // its labels would land in the page's corner, over the directory's title.
    if (!pTo || pTo->IsHidden() || pTo->m_rect.IsRectNull())
        return;
    int i = pTo->CountIncomingLinks(m_strName);
    if (i == 1)
        pTo->SetLabelPosition(0, 0);
    const CRect t = pTo->m_rect;
    int cy = t.top + (t.bottom - t.top) / 2;

    CString text = MakeText(LookupEnd(m_strFromNode) != nullptr);
    if (i > 1)
        text = "|  " + text;
    CSize size = pDC->GetTextExtent(text);

    int oldRop = 0;
    BOOL bRop = m_nDragState == GRAPHICS_DRAG_OUTLINE || m_nDragState == GRAPHICS_DRAG_NOT;
    if (bRop)
        oldRop = pDC->SetROP2(m_nDragState == GRAPHICS_DRAG_OUTLINE ? R2_NOTXORPEN : R2_NOT);
    // A node's table of label positions holds entries 0 to GRAPHICS_LABEL_POSITIONS - 1: a label
    // whose next entry would lie past it has no place in the row and is not drawn.
    if (!m_bBackgroundOnly && i + 1 < GRAPHICS_LABEL_POSITIONS) {
        if (i == 1)
            pTo->SetLabelPosition(1, t.right + INHERIT_LINK_FIRST_GAP);
        int p = pTo->GetLabelPosition(i);
        m_rect.SetRect(p, cy + size.cy / 2, p + size.cx, cy - size.cy / 2);
        pTo->SetLabelPosition(i + 1, p + size.cx + INHERIT_LINK_LABEL_GAP);
        pDC->ExtTextOut(m_rect.left, m_rect.top, 0, nullptr, text, nullptr);
        if (i == 1) {
            pDC->MoveTo(p, cy);
            pDC->LineTo(t.right, cy);
        }
        pDC->MoveTo(t.right, cy);
        pDC->LineTo(t.right + 7, cy + 3);
        pDC->MoveTo(t.right, cy);
        pDC->LineTo(t.right + 7, cy - 3);
        if (m_nFlags == GRAPHICS_SELECTED)
            pDC->InvertRect(m_rect);
    }
    if (bRop)
        pDC->SetROP2(oldRop);
    m_rectNormal = m_rect;
    m_rectNormal.NormalizeRect();
}

void CGraphicsInheritTypeLink::BeginDrag(CDC* pDC, CPoint* pPoint)
{
    if (CurrentGraphicsObject && CurrentGraphicsObject != this) {
        CurrentGraphicsObject->SetFlags(-GRAPHICS_SELECTED);
        CurrentGraphicsObject->Draw(pDC);
    }
    InheritLinkDragOffset = CPoint(m_rect.right - pPoint->x, m_rect.bottom - pPoint->y);
    SetFlags(GRAPHICS_SELECTED);
    InheritLinkDragSavedRect = m_rect;
    CurrentGraphicsObject = this;
}

void CGraphicsInheritTypeLink::DragTo(CDC*, CPoint* pPoint)
{
    pPoint->x += InheritLinkDragOffset.x;
    pPoint->y += InheritLinkDragOffset.y;
    int width = m_rect.Width();
    m_rect.right = pPoint->x;
    m_rect.left = pPoint->x - width;
}

void CGraphicsInheritTypeLink::EndDrag(CDC* pDC, CPoint*)
{
    // The distance is taken before drawing: drawing puts the label back in its node's row.
    int moved = m_rect.right - InheritLinkDragSavedRect.right;
    Draw(pDC);
    m_nDragState = GRAPHICS_DRAG_NONE;
    m_nExtend = std::max(0, m_nExtend + moved);
    if (m_pOwner)
        m_pOwner->RepaintPage(pDC);
}

void CGraphicsInheritTypeLink::Serialize(CArchive& ar)
{
    CGraphicsLink::Serialize(ar);
    if (ar.IsStoring()) {
        // The archive keeps 16 bits: a wider extend is stored as the widest it can hold.
        ar << (WORD)std::clamp(m_nExtend, 0, 0xFFFF);
    } else {
        WORD extend = 0;
        ar >> extend;
        m_nExtend = extend;
    }
}
