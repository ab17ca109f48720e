#include "diagram/GraphicsObject.h"

#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/GraphicsContainer.h"
#include "platform/core/Archive.h"

#include <algorithm>
#include <set>
#include <unordered_map>

CGraphicsObject* CurrentGraphicsObject = nullptr;
CPoint GraphicsDragOffset;
CRect GraphicsDragSavedRect;

// ---- CGraphicsOwner: a bare owner does nothing ----

void CGraphicsOwner::RemoveNode(const CString&, int) {}
void CGraphicsOwner::RemoveLink(const CString&) {}
void CGraphicsOwner::RepaintTree(CDC*, CGraphicsObject*) {}
void CGraphicsOwner::RepaintRect(CDC*, const RECT*) {}
void CGraphicsOwner::RepaintAll(CDC*) {}
void CGraphicsOwner::RepaintPage(CDC*) {}
BOOL CGraphicsOwner::LookupNode(const CString&, CObject*&) { return FALSE; }
BOOL CGraphicsOwner::LookupObject(const CString&, CObject*&) { return FALSE; }

// ---- The modified marks ----

namespace {

// Every object whose mark is set, with the order it was set in.
std::unordered_map<CGraphicsObject*, unsigned long long>& MarkedSet()
{
    // Never destroyed: objects of static lifetime may be unmarked after it would have been.
    static auto* marked = new std::unordered_map<CGraphicsObject*, unsigned long long>;
    return *marked;
}

unsigned long long g_nextMark = 0;

} // namespace

CGraphicsModifiedMark::~CGraphicsModifiedMark()
{
    if (m_nValue)
        MarkedSet().erase(m_pObject);
}

void CGraphicsModifiedMark::Set(int value)
{
    if ((value != 0) != (m_nValue != 0)) {
        if (value)
            MarkedSet().emplace(m_pObject, ++g_nextMark);
        else
            MarkedSet().erase(m_pObject);
    }
    m_nValue = value;
}

std::vector<CGraphicsObject*> CGraphicsModifiedMark::MarkedObjects()
{
    std::vector<std::pair<unsigned long long, CGraphicsObject*>> ordered;
    ordered.reserve(MarkedSet().size());
    for (const auto& [pObject, order] : MarkedSet())
        ordered.emplace_back(order, pObject);
    std::sort(ordered.begin(), ordered.end());
    std::vector<CGraphicsObject*> objects;
    objects.reserve(ordered.size());
    for (const auto& entry : ordered)
        objects.push_back(entry.second);
    return objects;
}

// ---- CGraphicsObject ----

IMPLEMENT_SERIAL(CGraphicsObject, CObject, 0)

CGraphicsObject::CGraphicsObject() = default;

CGraphicsObject::~CGraphicsObject()
{
    CurrentGraphicsObject = nullptr;
}

void CGraphicsObject::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        SetFlags(-GRAPHICS_SELECTED);
        ar << (WORD)m_nType << m_strName << m_strLabel << (WORD)m_nFlags << (WORD)m_nDragState;
        ar << (int)m_rect.left << (int)m_rect.top << (int)m_rect.right << (int)m_rect.bottom;
    } else {
        WORD type = 0, flags = 0, drag = 0;
        int l = 0, t = 0, r = 0, b = 0;
        ar >> type >> m_strName >> m_strLabel >> flags >> drag >> l >> t >> r >> b;
        m_nType = type;
        m_nFlags = flags;
        m_nDragState = drag;
        m_rect.SetRect(l, t, r, b);
    }
}

void CGraphicsObject::SetLabels(const CString& label, CString& nativeLabel)
{
    m_strLabel = label;
    m_strNativeLabel = nativeLabel;
}

void CGraphicsObject::SetPosition(int x, int y)
{
    m_rect.SetRect(x, y, x + 5, y - 5);
}

CRect CGraphicsObject::CalcRect(CDC*)
{
    return m_rect;
}

BOOL CGraphicsObject::HitTest(CPoint point)
{
    return m_rectNormal.PtInRect(point);
}

void CGraphicsObject::Draw(CDC*) {}

void CGraphicsObject::DrawBackground(CDC* pDC)
{
    m_bBackgroundOnly = 1;
    Draw(pDC);
    m_bBackgroundOnly = 0;
}

void CGraphicsObject::BeginDrag(CDC*, CPoint*) {}
void CGraphicsObject::DragTo(CDC*, CPoint*) {}
void CGraphicsObject::EndDrag(CDC*, CPoint*) {}

int CGraphicsObject::SetFlags(int value)
{
    if (value < 0)
        m_nFlags &= value - 1; // the complement of -value
    else if (value > 0)
        m_nFlags |= value;
    else
        m_nFlags = 0;
    return 1;
}

void CGraphicsObject::SetRect(const RECT& rect)
{
    m_rect = rect;
    m_rectNormal = rect;
    m_rectNormal.NormalizeRect();
}

// ---- CGraphicsNode ----

IMPLEMENT_SERIAL(CGraphicsNode, CGraphicsObject, 0)

CGraphicsNode::CGraphicsNode()
{
    m_nType = GRAPHICS_NODE;
}

CGraphicsNode::CGraphicsNode(const CRect& rect) : CGraphicsNode()
{
    SetRect(rect);
}

void CGraphicsNode::Serialize(CArchive& ar)
{
    CGraphicsObject::Serialize(ar);
    m_linkNames.Serialize(ar);
    m_childNames.Serialize(ar);
    if (ar.IsStoring())
        ar << m_strParentName;
    else
        ar >> m_strParentName;
}

BOOL CGraphicsNode::HitTest(CPoint point)
{
    return m_rectNormal.PtInRect(point);
}

void CGraphicsNode::Draw(CDC* pDC)
{
    if (!IsHidden() && !m_bBackgroundOnly) {
        switch (m_nDragState) {
        case GRAPHICS_DRAG_NONE: {
            CBrush shadow((m_nFlags & GRAPHICS_EMPHASISED) ? RGB(255, 0, 0) : RGB(0, 0, 0));
            CRect moved = m_rect;
            moved.OffsetRect(2, -3);
            pDC->FillRect(moved, &shadow);
            pDC->Rectangle(m_rect);
            if (m_nFlags & GRAPHICS_EMPHASISED)
                pDC->Rectangle(m_rect.left + 2, m_rect.top - 2, m_rect.right - 2, m_rect.bottom + 2);
            break;
        }
        case GRAPHICS_DRAG_OUTLINE:
            if (m_nFlags & GRAPHICS_FIXED) {
                pDC->InvertRect(m_rect);
            } else {
                int old = pDC->SetROP2(R2_XORPEN);
                pDC->Rectangle(m_rect);
                pDC->SetROP2(old);
            }
            break;
        case GRAPHICS_DRAG_CIRCLE: {
            int cx = m_rect.left - GraphicsDragOffset.x;
            int cy = m_rect.top - GraphicsDragOffset.y;
            int r = std::min(m_rect.Width(), std::abs(m_rect.Height())) / 8;
            int old = pDC->SetROP2(R2_XORPEN);
            pDC->Ellipse(cx - r, cy + r, cx + r, cy - r);
            pDC->SetROP2(old);
            break;
        }
        default:
            break;
        }
    }
    m_rectNormal = m_rect;
    m_rectNormal.NormalizeRect();
}

void CGraphicsNode::BeginDrag(CDC* pDC, CPoint* pPoint)
{
    if (CurrentGraphicsObject && CurrentGraphicsObject != this) {
        CurrentGraphicsObject->SetFlags(-GRAPHICS_SELECTED);
        CurrentGraphicsObject->Draw(pDC);
    }
    GraphicsDragOffset = CPoint(m_rect.left - pPoint->x, m_rect.top - pPoint->y);
    SetFlags(GRAPHICS_SELECTED);
    GraphicsDragSavedRect = m_rect;
    m_nDragState = GRAPHICS_DRAG_OUTLINE;
    CurrentGraphicsObject = this;
    Draw(pDC);
}

void CGraphicsNode::DragTo(CDC*, CPoint* pPoint)
{
    if (m_nFlags & GRAPHICS_FIXED)
        return;
    CPoint topLeft(pPoint->x + GraphicsDragOffset.x, pPoint->y + GraphicsDragOffset.y);
    MoveTo(&topLeft);
    m_bModified = 1;
}

void CGraphicsNode::EndDrag(CDC* pDC, CPoint* pPoint)
{
    Draw(pDC); // erases the XOR outline
    m_nDragState = GRAPHICS_DRAG_NONE;
    if (pPoint->x < 0 || pPoint->y >= 0) // outside the drawing (the top edge y = 0 too)
        m_rect = GraphicsDragSavedRect;
    if (m_nFlags & GRAPHICS_FIXED) {
        SetFlags(-GRAPHICS_SELECTED);
        CurrentGraphicsObject = nullptr;
    }
    if (m_pOwner)
        m_pOwner->RepaintAll(pDC);
}

void CGraphicsNode::MoveTo(CPoint* pTopLeft)
{
    m_rect.OffsetRect(pTopLeft->x - m_rect.left, pTopLeft->y - m_rect.top);
}

int CGraphicsNode::FindLinkName(const CString& name) const
{
    int index = 1;
    for (POSITION pos = m_linkNames.GetHeadPosition(); pos; ++index)
        if (m_linkNames.GetNext(pos) == name)
            return index;
    return 0;
}

void CGraphicsNode::AddLinkName(const CString& name)
{
    long value = GraphicsNameToId(name);
    for (POSITION pos = m_linkNames.GetHeadPosition(); pos;) {
        POSITION here = pos;
        const CString& entry = m_linkNames.GetNext(pos);
        if (GraphicsNameToId(entry) >= value) {
            if (entry != name)
                m_linkNames.InsertBefore(here, name);
            return;
        }
    }
    m_linkNames.AddTail(name);
}

void CGraphicsNode::RemoveLinkName(const CString& name)
{
    POSITION pos = m_linkNames.Find(name);
    if (pos)
        m_linkNames.RemoveAt(pos);
}

void CGraphicsNode::RemoveAllLinks()
{
    if (!m_pOwner)
        return;
    // The owner's removal changes the list: walk a copy.
    std::vector<CString> names;
    for (POSITION pos = m_linkNames.GetHeadPosition(); pos;)
        names.push_back(m_linkNames.GetNext(pos));
    for (const CString& name : names)
        m_pOwner->RemoveLink(name);
}

void CGraphicsNode::AddChildName(const CString& name)
{
    m_childNames.AddTail(name);
    m_bRelayout = 1;
}

void CGraphicsNode::RemoveChildName(const CString& name)
{
    for (POSITION pos = m_childNames.GetHeadPosition(); pos;) {
        POSITION here = pos;
        if (m_childNames.GetNext(pos) == name)
            m_childNames.RemoveAt(here);
    }
    m_bRelayout = 1;
}

void CGraphicsNode::RemoveAllChildNames()
{
    m_childNames.RemoveAll();
    m_bRelayout = 1;
}

int CGraphicsNode::CountIncomingLinks(const CString& linkName)
{
    CGraphicsContainer* pObjects = theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_OBJECT);
    int count = 0;
    std::set<CString> seen;
    int walked = 0;
    for (POSITION pos = m_linkNames.GetHeadPosition(); pos && walked < GRAPHICS_LABEL_POSITIONS; ++walked) {
        const CString& name = m_linkNames.GetNext(pos);
        if (!seen.insert(name).second)
            continue;
        CGraphicsLink* pLink = pObjects ? DYNAMIC_DOWNCAST(CGraphicsLink, pObjects->FindObject(name)) : nullptr;
        if (!pLink)
            continue;
        if (pLink->m_strToNode == m_strName)
            ++count;
        if (pLink->m_strName == linkName)
            return count;
    }
    return linkName == "-1" ? count : 0;
}

BOOL CGraphicsNode::HitTestWithMargin(CPoint* pPoint)
{
    int d = (m_rectNormal.top - m_rectNormal.bottom) / 8;
    CRect tested(m_rectNormal.left, m_rectNormal.top + d, m_rectNormal.right, m_rectNormal.bottom - d);
    return tested.PtInRect(*pPoint);
}

int CGraphicsNode::GetLabelPosition(int index) const
{
    return index >= 0 && index < (int)m_labelPositions.size() ? m_labelPositions[(size_t)index] : 0;
}

void CGraphicsNode::SetLabelPosition(int index, int x)
{
    if (index < 0 || index >= GRAPHICS_LABEL_POSITIONS)
        return;
    if (index >= (int)m_labelPositions.size()) {
        if (x == 0)
            return;
        m_labelPositions.resize((size_t)index + 1);
    }
    m_labelPositions[(size_t)index] = x;
}

// ---- CGraphicsLink ----

IMPLEMENT_SERIAL(CGraphicsLink, CGraphicsObject, 0)

CGraphicsLink::CGraphicsLink()
{
    m_nType = GRAPHICS_LINK;
}

void CGraphicsLink::Serialize(CArchive& ar)
{
    CGraphicsObject::Serialize(ar);
    if (ar.IsStoring())
        ar << m_strFromNode << m_strToNode;
    else
        ar >> m_strFromNode >> m_strToNode;
}
