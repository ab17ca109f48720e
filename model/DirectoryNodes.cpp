#include "model/DirectoryNodes.h"

#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "diagram/GraphicsContainer.h"
#include "model/ModelItem.h"
#include "model/ModelObject.h"

#include <memory>

long DirectoryNodeId(const CString& name)
{
    CString text = name;
    long id = -1;
    if (!IsIdText(text) || !TryTextToLong(text, id))
        return -1;
    return id;
}

CGraphicsTreeNode* FindDirectoryNode(int nContainer, long nID)
{
    CGraphicsContainer* pContainer = theApp.GetDirectoryContainer(nContainer);
    if (pContainer == nullptr)
        return nullptr;
    return DYNAMIC_DOWNCAST(CGraphicsTreeNode, pContainer->FindNode(CModelObject::KeyText(nID)));
}

namespace {

void FillItem(CModelItem* pItem, CGraphicsTreeNode* pNode)
{
    pItem->m_strName = pNode->m_strLabel;
    pItem->m_strSecondText = pNode->m_strNativeLabel;
    pItem->m_nID = DirectoryNodeId(pNode->m_strName);
}

} // namespace

CObList* ListDirectoryItems(int nContainer)
{
    CObList* pList = new CObList(10);
    CGraphicsContainer* pContainer = theApp.GetDirectoryContainer(nContainer);
    if (pContainer == nullptr)
        return pList;
    for (POSITION pos = pContainer->m_treeNodes.GetHeadPosition(); pos != nullptr;) {
        CGraphicsTreeNode* pNode = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pContainer->m_treeNodes.GetNext(pos));
        if (pNode == nullptr)
            continue;
        CModelItem* pItem = new CModelItem;
        FillItem(pItem, pNode);
        pList->AddTail(pItem);
    }
    return pList;
}

CModelItemTree* BuildDirectoryItemTree(int nContainer)
{
    auto pTree = std::make_unique<CModelItemTree>();
    CGraphicsContainer* pContainer = theApp.GetDirectoryContainer(nContainer);
    if (pContainer == nullptr)
        return pTree.release();
    for (POSITION pos = pContainer->m_treeNodes.GetHeadPosition(); pos != nullptr;) {
        CGraphicsTreeNode* pNode = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pContainer->m_treeNodes.GetNext(pos));
        if (pNode == nullptr)
            continue;
        CModelTreeItem* pItem = new CModelTreeItem;
        FillItem(pItem, pNode);
        pTree->Add(pItem);
    }
    for (POSITION pos = pContainer->m_treeNodes.GetHeadPosition(); pos != nullptr;) {
        CGraphicsTreeNode* pNode = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pContainer->m_treeNodes.GetNext(pos));
        if (pNode == nullptr)
            continue;
        long nParent = DirectoryNodeId(pNode->m_strName);
        for (POSITION child = pNode->m_childNames.GetHeadPosition(); child != nullptr;)
            pTree->Link(DirectoryNodeId(pNode->m_childNames.GetNext(child)), nParent);
    }
    return pTree.release();
}

CGraphicsTreeNode* AddDirectoryNode(int nContainer, long nID, const CString& label, CString nativeLabel,
                                    LPCTSTR lpszKind, const CString& text, const CString& color)
{
    CGraphicsContainer* pContainer = theApp.GetDirectoryContainer(nContainer);
    if (pContainer == nullptr)
        return nullptr;
    CGraphicsTreeNode* pNode = new CGraphicsTreeNode(CModelObject::KeyText(nID), label, nativeLabel, lpszKind, text,
                                                     new CGraphicsTextBox);
    pNode->SetRect(CRect(0, 0, 10, -10));
    pNode->m_strColor = color;
    pNode->GetTextBox()->m_strColor = color;
    pContainer->AddObject(pNode);
    if (CGraphicsNode* pRoot = pContainer->GetRoot())
        pRoot->m_bModified = 1;
    return pNode;
}

void MergeDirectoryChildren(int nContainer, long nParentID, const std::vector<long>& listedIds)
{
    CGraphicsContainer* pContainer = theApp.GetDirectoryContainer(nContainer);
    CGraphicsTreeNode* pParent = FindDirectoryNode(nContainer, nParentID);
    if (pContainer == nullptr || pParent == nullptr)
        return;
    // The deletions change the node's child list: walk a copy.
    std::vector<CString> children;
    for (POSITION pos = pParent->m_childNames.GetHeadPosition(); pos != nullptr;)
        children.push_back(pParent->m_childNames.GetNext(pos));
    size_t next = 0;
    for (const CString& child : children) {
        if (next < listedIds.size() && DirectoryNodeId(child) == listedIds[next])
            ++next;
        else
            pContainer->DeleteNodeByName(child);
    }
    const CString parentName = CModelObject::KeyText(nParentID);
    for (; next < listedIds.size(); ++next)
        pContainer->SetNodeParent(CModelObject::KeyText(listedIds[next]), parentName);
}
