#include "diagram/GraphicsContainer.h"

#include "common/ListText.h"
#include "common/DataTypeKinds.h"
#include "platform/core/Archive.h"
#include "platform/gdi/SysColor.h"

#include <set>

int LinkFirstEndPending = 1;

#define CONTAINER_HASH_SIZE 10007

IMPLEMENT_SERIAL(CGraphicsContainer, CGraphicsNode, 0)

CGraphicsContainer::CGraphicsContainer() : m_pRoot(new CGraphicsNode(CRect(0, 0, 20, -20)))
{
    m_nType = GRAPHICS_CONTAINER;
    LinkFirstEndPending = 1;
    // A directory holds thousands of elements: enough buckets that a look-up by name stays short.
    m_nodeMap.InitHashTable(CONTAINER_HASH_SIZE);
    m_objectMap.InitHashTable(CONTAINER_HASH_SIZE);
}

CGraphicsContainer::~CGraphicsContainer()
{
    delete m_pRoot;
    DeleteAllObjects(&m_treeNodes);
    DeleteAllObjects(&m_objects);
    DeleteAllObjects(&m_removedNodes);
    DeleteAllObjects(&m_removedLinks);
    m_nodeMap.RemoveAll();
    m_objectMap.RemoveAll();
}

void CGraphicsContainer::AddObject(CGraphicsObject* pObject)
{
    if (!pObject)
        return;
    pObject->m_pOwner = this;
    if (pObject->IsKindOf(RUNTIME_CLASS(CGraphicsTreeNode))) {
        m_treeNodes.AddTail(pObject);
        m_nodeMap.SetAt(pObject->m_strName, pObject);
        m_bModified = 1;
        return;
    }
    if (CGraphicsLink* pLink = DYNAMIC_DOWNCAST(CGraphicsLink, pObject)) {
        for (const CString* pEnd : {&pLink->m_strFromNode, &pLink->m_strToNode}) {
            CObject* pFound = nullptr;
            if (m_nodeMap.Lookup(*pEnd, pFound)) {
                CGraphicsNode* pNode = static_cast<CGraphicsNode*>(pFound);
                if (pNode->FindLinkName(pLink->m_strName) == 0)
                    pNode->AddLinkName(pLink->m_strName);
            }
        }
    }
    POSITION pos = m_objects.GetHeadPosition();
    while (pos) {
        POSITION here = pos;
        if (!(static_cast<CGraphicsObject*>(m_objects.GetNext(pos))->m_strName < pObject->m_strName)) {
            m_objects.InsertBefore(here, pObject);
            pos = here;
            break;
        }
    }
    if (!pos)
        m_objects.AddTail(pObject);
    m_objectMap.SetAt(pObject->m_strName, pObject);
    m_bModified = 1;
}

CGraphicsObject* CGraphicsContainer::FindNode(const CString& name)
{
    CObject* pFound = nullptr;
    return m_nodeMap.Lookup(name, pFound) ? static_cast<CGraphicsObject*>(pFound) : nullptr;
}

CGraphicsObject* CGraphicsContainer::FindObject(const CString& name)
{
    CObject* pFound = nullptr;
    if (m_objectMap.Lookup(name, pFound))
        return static_cast<CGraphicsObject*>(pFound);
    for (POSITION pos = m_removedLinks.GetHeadPosition(); pos;) {
        CGraphicsObject* pLink = static_cast<CGraphicsObject*>(m_removedLinks.GetNext(pos));
        if (pLink->m_strName == name)
            return pLink;
    }
    return nullptr;
}

void CGraphicsContainer::SetRoot(CGraphicsNode* pNode)
{
    if (!m_pRoot) {
        // Without a root the container keeps none; the node given is not lost.
        delete pNode;
        return;
    }
    if (pNode == m_pRoot)
        return;
    delete m_pRoot;
    m_pRoot = pNode ? pNode : new CGraphicsNode(CRect(0, 0, 20, -20));
    m_pRoot->SetLabels(m_strLabel, m_strNativeLabel);
}

void CGraphicsContainer::ClearCurrentObject()
{
    if (CurrentGraphicsObject) {
        CurrentGraphicsObject->SetFlags(-GRAPHICS_SELECTED);
        CurrentGraphicsObject = nullptr;
    }
}

CSize CGraphicsContainer::GetPageSize() const
{
    return CSize(m_rectPage.right, -m_rectPage.bottom);
}

void CGraphicsContainer::EraseRect(CDC* pDC, const RECT* pRect)
{
    CBrush window(GetSysColor(COLOR_WINDOW));
    pDC->FillRect(pRect, &window);
}

void CGraphicsContainer::SetPosition(int x, int y)
{
    m_rectGrid.SetRect(x, y, x + 5, y - 5);
    m_rect = m_rectGrid;
}

namespace {

// Marks the whole diagram's drawing for the time of one DrawDiagram.
struct DiagramDrawing
{
    DiagramDrawing()
    {
        ++TreeLayout.pass;
        ++TreeLayout.inDiagram;
    }
    ~DiagramDrawing() { --TreeLayout.inDiagram; }
};

} // namespace

void CGraphicsContainer::DrawDiagram(CDC* pDC)
{
    DiagramDrawing drawing;
    int maxRight = 0;
    int minBottom = 0;
    if (!m_treeNodes.IsEmpty())
        TreeLayout.nextY = -21;
    for (POSITION pos = m_treeNodes.GetHeadPosition(); pos;) {
        CGraphicsObject* pNode = static_cast<CGraphicsObject*>(m_treeNodes.GetNext(pos));
        pNode->SetRect(CRect(0, 0, 0, 0));
    }
    for (POSITION pos = m_treeNodes.GetHeadPosition(); pos;) {
        CGraphicsTreeNode* pNode = static_cast<CGraphicsTreeNode*>(m_treeNodes.GetNext(pos));
        pNode->m_nDepthLimit = -1;
        if (pNode->m_bRemoved) {
            DeleteNode(pNode);
            continue;
        }
        if (pNode->m_strKind == "Matter" && IsKeyDataType(pNode->m_strDataType))
            pNode->m_strColor = GRAPHICS_KEY_COLOR_TEXT;
        if (!IsRootParentName(pNode->m_strParentName) || !ShownInShortDirectory(pNode))
            continue;
        if (m_bBackgroundOnly) {
            pNode->DrawBackground(pDC);
        } else {
            CRect r = pNode->m_rect;
            r.OffsetRect(20 - r.left, TreeLayout.nextY - r.top);
            pNode->SetRect(r);
            pNode->Draw(pDC);
        }
        maxRight = std::max({maxRight, TreeLayout.maxRight, (int)pNode->m_rect.right});
        minBottom = std::min({minBottom, TreeLayout.minBottom, (int)pNode->m_rect.bottom});
        TreeLayout.nextY += pNode->m_rect.bottom - pNode->m_rect.top;
    }
    if (m_bShowLinks) {
        for (POSITION pos = m_objects.GetHeadPosition(); pos;) {
            CGraphicsObject* pObject = static_cast<CGraphicsObject*>(m_objects.GetNext(pos));
            if (pObject->m_bRemoved)
                RemoveLinkObject(pObject);
            else if (m_bBackgroundOnly)
                pObject->DrawBackground(pDC);
            else
                pObject->Draw(pDC);
        }
    }
    m_rectPage.right = maxRight + 10;
    m_rectPage.bottom = minBottom - 10;
}

// ---- The owner interface ----

void CGraphicsContainer::RepaintTree(CDC* pDC, CGraphicsObject* pNode)
{
    // Climb to the root of the node's tree; a parent name met before ends the climb (a cycle
    // of a damaged model).
    CGraphicsObject* pRoot = pNode;
    std::set<CString> met;
    while (CGraphicsNode* pClimb = DYNAMIC_DOWNCAST(CGraphicsNode, pRoot)) {
        if (!met.insert(pClimb->m_strName).second)
            break;
        CGraphicsObject* pParent = FindNode(pClimb->m_strParentName);
        if (!pParent || met.count(pParent->m_strName))
            break;
        pRoot = pParent;
    }
    if (pRoot) {
        CGraphicsNode* pRootNode = DYNAMIC_DOWNCAST(CGraphicsNode, pRoot);
        m_rectExtent = pRootNode && pRootNode->m_bHasSubtree ? pRootNode->m_rectSubtree : CRect(pRoot->GetRect());
    }
    EraseRect(pDC, m_rectExtent);
    DrawDiagram(pDC);
}

void CGraphicsContainer::RepaintRect(CDC* pDC, const RECT* pRect)
{
    EraseRect(pDC, pRect);
    DrawDiagram(pDC);
}

void CGraphicsContainer::RepaintAll(CDC* pDC)
{
    EraseRect(pDC, m_rectPage);
    DrawDiagram(pDC);
}

void CGraphicsContainer::RepaintPage(CDC* pDC)
{
    RepaintAll(pDC);
}

BOOL CGraphicsContainer::LookupNode(const CString& name, CObject*& pFound)
{
    return m_nodeMap.Lookup(name, pFound);
}

BOOL CGraphicsContainer::LookupObject(const CString& name, CObject*& pFound)
{
    return m_objectMap.Lookup(name, pFound);
}

// The macros above are this source's own.
#undef CONTAINER_HASH_SIZE
