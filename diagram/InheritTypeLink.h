#pragma once
// A relation between two Objects of the Object directory (a row of INHERIT_MATTER): a text label
// beside the target Object's box, joined to the box's right edge by a line with an arrowhead. The
// labels of the links that end at one node stand in one row, kept in the node's label positions.

#include "diagram/GraphicsObject.h"

// The first label of a node starts this far right of the node's box; each next label this far
// after the one before it.
#define INHERIT_LINK_FIRST_GAP 149
#define INHERIT_LINK_LABEL_GAP 20
// The horizontal gap between the label and the boxes in the side layout, at creation.
#define INHERIT_LINK_EXTEND 20

class CGraphicsInheritTypeLink : public CGraphicsLink
{
    DECLARE_SERIAL(CGraphicsInheritTypeLink)

public:
    CGraphicsInheritTypeLink();
    // name: the row's Tag in decimal; label: the relation type's name; direction 0, 1 or 2.
    CGraphicsInheritTypeLink(CString name, CString label, int direction);
    CGraphicsInheritTypeLink(CString name, CString label, CString fromNode, CString toNode, int direction);

    CString GetLabel() const { return m_strLabel; }

    // The side layout: the label right of both end boxes, at the height of this link's place
    // among the from-node's links. A missing end flags the link removed; a hidden end gives an
    // empty rectangle. Direction 2 exchanges the ends once.
    CRect CalcRect(CDC* pDC) override;
    // The label in the row of the to-node's incoming links, with the source Object's name.
    void Draw(CDC* pDC) override;
    // The label moves horizontally only; the distance it moved changes the extend.
    void BeginDrag(CDC* pDC, CPoint* pPoint) override;
    void DragTo(CDC* pDC, CPoint* pPoint) override;
    void EndDrag(CDC* pDC, CPoint* pPoint) override;
    // The link layout, then the extend as 16 bits.
    void Serialize(CArchive& ar) override;

    int m_nDirection = 0;
    int m_nExtend = INHERIT_LINK_EXTEND; // the row's Extend, never below 0
    int m_nRelationType = 0;             // the row's Rela_ID

private:
    // The end node of a name through the owner, or NULL.
    CGraphicsNode* LookupEnd(const CString& name) const;
    // The text the label shows.
    CString MakeText(BOOL bFromNodeFound);
};

// The program-wide state of a label drag: the grab offset (right and bottom less the grab point)
// and the rectangle at the start of the drag.
extern CPoint InheritLinkDragOffset;
extern CRect InheritLinkDragSavedRect;
