// What lies under a point of the container, the container's own geometry, its archive, the root
// node's synchronisation and the expand box.

#include "diagram/GraphicsContainer.h"

#include "platform/core/Archive.h"

CGraphicsObject* CGraphicsContainer::ObjectAtPoint(CPoint& point, long id)
{
    m_bExpandBoxHit = 0;
    for (POSITION pos = m_objects.GetTailPosition(); pos;) {
        CGraphicsObject* pLink = static_cast<CGraphicsObject*>(m_objects.GetPrev(pos));
        if (!pLink->IsHidden() && pLink->HitTest(point) && pLink->m_rect.left != 0 && pLink->m_rect.top != 0)
            return pLink;
    }
    if (id > 0) {
        for (POSITION pos = m_treeNodes.GetTailPosition(); pos;) {
            CGraphicsObject* pNode = static_cast<CGraphicsObject*>(m_treeNodes.GetPrev(pos));
            if (!pNode->IsHidden() && GraphicsNameToId(pNode->m_strName) == id) {
                point = CPoint((pNode->m_rect.left + pNode->m_rect.right) / 2, (pNode->m_rect.top + pNode->m_rect.bottom) / 2);
                return pNode;
            }
        }
        return nullptr;
    }
    // A node is hit inside its rectangle (the test of CGraphicsNode::HitTest), or on the expand
    // box left of it. The rectangle is tested first: it rules out nearly every node of a large
    // directory without reading anything else of it.
    for (POSITION pos = m_treeNodes.GetTailPosition(); pos;) {
        CGraphicsNode* pNode = static_cast<CGraphicsNode*>(m_treeNodes.GetPrev(pos));
        const CRect& r = pNode->m_rectNormal;
        if (point.y < r.top || point.y >= r.bottom || point.x <= r.left - 20)
            continue;
        if (pNode->IsHidden())
            continue;
        if (pNode->HitTest(point))
            return pNode;
        if (point.x > r.left - 20 && point.x < r.left - 5) {
            m_bExpandBoxHit = 1;
            return pNode;
        }
    }
    return nullptr;
}

CGraphicsObject* CGraphicsContainer::FindDropTarget(CPoint* pPoint)
{
    if (pPoint->x < 20 && pPoint->y > -20)
        return nullptr;
    for (POSITION pos = m_objects.GetTailPosition(); pos;) {
        CGraphicsObject* pLink = static_cast<CGraphicsObject*>(m_objects.GetPrev(pos));
        if (!pLink->IsHidden() && pLink->HitTest(*pPoint))
            return pLink;
    }
    for (POSITION pos = m_treeNodes.GetTailPosition(); pos;) {
        CGraphicsNode* pNode = static_cast<CGraphicsNode*>(m_treeNodes.GetPrev(pos));
        if (pNode->HitTestWithMargin(pPoint) && !pNode->IsHidden())
            return pNode;
    }
    return nullptr;
}

CRect CGraphicsContainer::CalcRect(CDC* pDC)
{
    SyncRootNode();
    m_pRoot->CalcRect(pDC);
    m_rect = m_pRoot->m_rect;
    m_rectGrid = *m_pRoot->GetRect();
    m_rectSubtree = m_pRoot->m_rectSubtree;
    m_bHasSubtree = m_pRoot->m_bHasSubtree;
    m_rectNormal = m_rect;
    m_rectNormal.NormalizeRect();
    return m_rect;
}

void CGraphicsContainer::MoveTo(CPoint* pTopLeft)
{
    CGraphicsNode::MoveTo(pTopLeft);
    m_pRoot->MoveTo(pTopLeft);
}

void CGraphicsContainer::Serialize(CArchive& ar)
{
    CGraphicsNode::Serialize(ar);
    if (ar.IsStoring()) {
        ar << static_cast<const CObject*>(m_pRoot);
        m_treeNodes.Serialize(ar);
        m_objects.Serialize(ar);
        return;
    }
    CGraphicsNode* pRoot = nullptr;
    ar >> pRoot;
    SetRoot(pRoot);
    m_treeNodes.Serialize(ar);
    m_objects.Serialize(ar);
    for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
        CGraphicsObject* pObject = static_cast<CGraphicsObject*>(m_objects.GetNext(pos));
        m_objectMap.SetAt(pObject->m_strName, pObject);
        pObject->m_pOwner = this;
    }
    for (POSITION pos = m_treeNodes.GetHeadPosition(); pos;) {
        CGraphicsObject* pNode = static_cast<CGraphicsObject*>(m_treeNodes.GetNext(pos));
        m_nodeMap.SetAt(pNode->m_strName, pNode);
        pNode->m_pOwner = this;
    }
}

void CGraphicsContainer::SyncRootNode()
{
    m_pRoot->SetFlags(0);
    m_pRoot->SetFlags(m_nFlags);
    m_pRoot->m_pOwner = m_pOwner;
    m_pRoot->SetRect(m_rect);
    m_pRoot->RemoveAllChildNames();
    for (POSITION pos = m_childNames.GetHeadPosition(); pos;)
        m_pRoot->AddChildName(m_childNames.GetNext(pos));
    m_pRoot->RemoveAllLinks();
    for (POSITION pos = m_linkNames.GetHeadPosition(); pos;)
        m_pRoot->AddLinkName(m_linkNames.GetNext(pos));
    m_pRoot->m_bRelayout = m_bRelayout ? 1 : 0;
}

void CGraphicsContainer::ToggleExpandAt(CDC*, CPoint* pPoint)
{
    CGraphicsObject* pObject = ObjectAtPoint(*pPoint, 0);
    if (!m_bExpandBoxHit)
        return;
    if (pObject) {
        pObject->ToggleOpened(0, 0);
        pObject->m_bModified = 1;
    }
    m_pSelected = nullptr;
    m_nDragState = GRAPHICS_DRAG_NONE;
}
