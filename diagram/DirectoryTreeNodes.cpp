// What the model's elements ask of their nodes in the directories, done by the trees: the
// services the model reaches through model/DirectoryNodes.h.

#include "diagram/DirectoryTreeNodes.h"

#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/InheritTypeLink.h"
#include "model/DirectoryNodes.h"
#include "model/MatterObject.h"
#include "model/ModelItem.h"
#include "model/ModelObject.h"

#include <memory>

namespace {

CGraphicsContainer* Directory(int nContainer)
{
    return theApp.GetDirectoryContainer(nContainer);
}

CGraphicsTreeNode* FindTreeNode(int nContainer, const CString& name)
{
    CGraphicsContainer* pContainer = Directory(nContainer);
    return pContainer ? DYNAMIC_DOWNCAST(CGraphicsTreeNode, pContainer->FindNode(name)) : nullptr;
}

void FillItem(CModelItem* pItem, CGraphicsTreeNode* pNode)
{
    pItem->m_strName = pNode->m_strLabel;
    pItem->m_strSecondText = pNode->m_strNativeLabel;
    pItem->m_nID = DirectoryNodeId(pNode->m_strName);
}

std::vector<CString> Names(const CStringList& list)
{
    std::vector<CString> names;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        names.push_back(list.GetNext(pos));
    return names;
}

CDirectoryNodeView DirectoryTreeNodesViewOf(const CGraphicsTreeNode* pNode)
{
    CDirectoryNodeView view;
    view.m_strName = pNode->m_strName;
    view.m_strLabel = pNode->m_strLabel;
    view.m_strNativeLabel = pNode->m_strNativeLabel;
    view.m_strText = pNode->GetText();
    view.m_bRemoved = pNode->m_bRemoved;
    view.m_childNames = Names(pNode->m_childNames);
    view.m_linkNames = Names(pNode->m_linkNames);
    return view;
}

// The process's class mark on its node, and the "Folder" type of an object of a class type that
// a process belongs to.
void MarkProcessClass(CGraphicsTreeNode* pNode, long nProcessID)
{
    long nMatterID = -1;
    BOOL bHasObject = FALSE;
    {
        CProcessMatterSet link(theModelDatabase.m_pDatabase);
        link.m_strFilter = "Process_ID = " + CModelObject::KeyText(nProcessID);
        link.Open();
        if (!link.IsEOF()) {
            nMatterID = link.m_Matter_ID;
            bHasObject = TRUE;
        }
        link.Close();
    }
    if (!bHasObject) {
        pNode->m_strNote.Empty();
        pNode->GetTextBox()->m_strNote.Empty();
        return;
    }
    const CString matterId = CModelObject::KeyText(nMatterID);
    pNode->m_strNote = "  ( :" + matterId + " )";
    pNode->GetTextBox()->m_strNote = pNode->m_strNote;

    CGraphicsContainer::ApplyFolderRule(matterId);
}

class CDirectoryTreeNodes final : public CDirectoryNodeServices
{
public:
    CGraphicsTreeNode* FindNode(int nContainer, long nID) override
    {
        return FindTreeNode(nContainer, CModelObject::KeyText(nID));
    }

    CObList* ListItems(int nContainer) override
    {
        CObList* pList = new CObList(10);
        CGraphicsContainer* pContainer = Directory(nContainer);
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

    CModelItemTree* BuildItemTree(int nContainer) override
    {
        auto pTree = std::make_unique<CModelItemTree>();
        CGraphicsContainer* pContainer = Directory(nContainer);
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

    CGraphicsTreeNode* AddNode(int nContainer, long nID, const CString& label, CString nativeLabel,
                               LPCTSTR lpszKind, const CString& text, const CString& color,
                               const CString& dataType) override
    {
        CGraphicsContainer* pContainer = Directory(nContainer);
        if (pContainer == nullptr)
            return nullptr;
        CGraphicsTreeNode* pNode = new CGraphicsTreeNode(CModelObject::KeyText(nID), label, nativeLabel, lpszKind,
                                                         text, new CGraphicsTextBox);
        pNode->SetRect(CRect(0, 0, 10, -10));
        pNode->m_strColor = color;
        pNode->GetTextBox()->m_strColor = color;
        pNode->m_strDataType = dataType;
        pContainer->AddObject(pNode);
        if (CGraphicsNode* pRoot = pContainer->GetRoot())
            pRoot->m_bModified = 1;
        return pNode;
    }

    void MergeChildren(int nContainer, long nParentID, const std::vector<long>& listedIds) override
    {
        CGraphicsContainer* pContainer = Directory(nContainer);
        CGraphicsTreeNode* pParent = FindNode(nContainer, nParentID);
        if (pContainer == nullptr || pParent == nullptr)
            return;
        // The deletions change the node's child list: walk a copy.
        size_t next = 0;
        for (const CString& child : Names(pParent->m_childNames)) {
            if (next < listedIds.size() && DirectoryNodeId(child) == listedIds[next])
                ++next;
            else
                pContainer->DeleteNodeByName(child);
        }
        const CString parentName = CModelObject::KeyText(nParentID);
        for (; next < listedIds.size(); ++next)
            pContainer->SetNodeParent(CModelObject::KeyText(listedIds[next]), parentName);
    }

    BOOL ReadLabels(int nContainer, long nID, CString& label, CString& nativeLabel) override
    {
        CGraphicsTreeNode* pNode = FindNode(nContainer, nID);
        if (pNode == nullptr)
            return FALSE;
        label = pNode->m_strLabel;
        nativeLabel = pNode->m_strNativeLabel;
        return TRUE;
    }

    void RelabelOrAdd(int nContainer, long nID, const CString& label, CString& nativeLabel,
                      LPCTSTR lpszKind) override
    {
        if (CGraphicsTreeNode* pNode = FindNode(nContainer, nID)) {
            pNode->SetLabels(label, nativeLabel);
            pNode->m_bModified = 1;
        } else {
            AddNode(nContainer, nID, label, nativeLabel, lpszKind, "", "", "");
        }
    }

    void UpdateProcess(long nProcessID, const CString& name, CString& showName, const CString& category,
                       const CString& color) override
    {
        CGraphicsTreeNode* pNode = FindNode(DIRECTORY_CONTAINER_PROCESS, nProcessID);
        if (pNode == nullptr) {
            AddNode(DIRECTORY_CONTAINER_PROCESS, nProcessID, name, showName, "Process", category, color, "");
        } else {
            pNode->SetLabels(name, showName);
            MarkProcessClass(pNode, nProcessID);
            pNode->m_bModified = 1;
        }
    }

    BOOL ClearNote(int nContainer, long nID) override
    {
        CGraphicsTreeNode* pNode = FindNode(nContainer, nID);
        if (pNode == nullptr || pNode->m_bRemoved)
            return FALSE;
        pNode->m_strNote.Empty();
        pNode->GetTextBox()->m_strNote.Empty();
        return TRUE;
    }

    void Relabel(int nContainer, const CString& name, const CString& label, CString& nativeLabel) override
    {
        CGraphicsContainer* pContainer = Directory(nContainer);
        if (pContainer == nullptr)
            return;
        if (CGraphicsObject* node = pContainer->FindNode(name))
            node->SetLabels(label, nativeLabel);
    }

    void Retype(int nContainer, long nID, const CString& dataType, const CString& label,
                CString& nativeLabel) override
    {
        if (CGraphicsTreeNode* pNode = FindNode(nContainer, nID)) {
            pNode->m_strDataType = dataType;
            pNode->SetLabels(label, nativeLabel);
            pNode->m_bModified = 1;
        }
    }

    void SetParent(int nContainer, const CString& childName, const CString& parentName) override
    {
        if (CGraphicsContainer* pDirectory = Directory(nContainer))
            pDirectory->SetNodeParent(childName, parentName);
    }

    void AddUnder(int nContainer, const CString& id, const CString& label, CString nativeLabel, LPCTSTR lpszKind,
                  long parentId) override
    {
        CGraphicsContainer* pDirectory = Directory(nContainer);
        if (pDirectory == nullptr)
            return;
        CGraphicsTreeNode* pNode = new CGraphicsTreeNode(id, label, nativeLabel, lpszKind, "", new CGraphicsTextBox);
        pNode->SetRect(CRect(0, 0, 10, -10));
        pDirectory->AddObject(pNode);
        if (parentId >= 0)
            pDirectory->SetNodeParent(id, CModelObject::KeyText(parentId));
    }

    void PlaceMember(const CString& memberId, long ownerId, const CString& dataType) override
    {
        CGraphicsContainer* pDirectory = Directory(DIRECTORY_CONTAINER_OBJECT);
        if (pDirectory != nullptr) {
            if (!dataType.IsEmpty()) {
                if (CGraphicsTreeNode* pNode = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pDirectory->FindNode(memberId))) {
                    pNode->m_strDataType = dataType;
                    pNode->m_bModified = 1;
                }
            }
            pDirectory->SetNodeParent(memberId, CModelObject::KeyText(ownerId));
        }
    }

    BOOL CanDeleteObject(const CString& name) override { return CGraphicsContainer::CanDeleteObject(name); }

    void WriteCrossLabel(int nContainer, long nID) override
    {
        const CString id = CModelObject::KeyText(nID);
        if (nContainer == DIRECTORY_CONTAINER_OBJECT)
            theApp.GetProcessIdOfMatterNode(id);
        else if (nContainer == DIRECTORY_CONTAINER_PROCESS)
            theApp.GetMatterIdOfProcessNode(id);
    }

    void SaveDirectories() override { theApp.SaveDirectoryDiagrams(); }

    CGraphicsContainer* FindDirectory(int nContainer) override { return Directory(nContainer); }

    std::vector<CDirectoryNodeView> ReadNodes(int nContainer) override
    {
        std::vector<CDirectoryNodeView> nodes;
        CGraphicsContainer* pContainer = Directory(nContainer);
        if (pContainer == nullptr)
            return nodes;
        for (POSITION pos = pContainer->m_treeNodes.GetHeadPosition(); pos != nullptr;)
            if (auto* pNode = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pContainer->m_treeNodes.GetNext(pos)))
                nodes.push_back(DirectoryTreeNodesViewOf(pNode));
        return nodes;
    }

    BOOL ReadNode(int nContainer, const CString& name, CDirectoryNodeView& node) override
    {
        CGraphicsTreeNode* pNode = FindTreeNode(nContainer, name);
        if (pNode == nullptr)
            return FALSE;
        node = DirectoryTreeNodesViewOf(pNode);
        return TRUE;
    }

    void MarkNodeModified(int nContainer, const CString& name) override
    {
        if (CGraphicsTreeNode* pNode = FindTreeNode(nContainer, name))
            pNode->m_bModified = 1;
    }

    void DeleteNode(int nContainer, const CString& name) override
    {
        if (CGraphicsContainer* pDirectory = Directory(nContainer))
            pDirectory->DeleteNodeByName(name);
    }

    void DeleteRemovedNodeRecords(int nContainer, int kind) override
    {
        if (CGraphicsContainer* pDirectory = Directory(nContainer))
            pDirectory->DeleteRemovedNodeRecords(kind);
    }

    BOOL ReadRelationLink(int nContainer, const CString& name, CDirectoryRelationView& link) override
    {
        CGraphicsContainer* pDirectory = Directory(nContainer);
        if (pDirectory == nullptr)
            return FALSE;
        auto* pLink = DYNAMIC_DOWNCAST(CGraphicsInheritTypeLink, pDirectory->FindObject(name));
        if (pLink == nullptr || pLink->m_bRemoved)
            return FALSE;
        link.m_strName = pLink->m_strName;
        link.m_strLabel = pLink->GetLabel();
        link.m_strFromNode = pLink->m_strFromNode;
        link.m_strToNode = pLink->m_strToNode;
        link.m_nDirection = pLink->m_nDirection;
        link.m_nRelationType = pLink->m_nRelationType;
        link.m_strFromElement = pLink->m_strFromElement;
        link.m_strToElement = pLink->m_strToElement;
        return TRUE;
    }

    void AddNodeLinkName(int nContainer, const CString& nodeName, const CString& linkName) override
    {
        if (CGraphicsTreeNode* pNode = FindTreeNode(nContainer, nodeName))
            pNode->AddLinkName(linkName);
    }

    void RemoveLink(int nContainer, const CString& name) override
    {
        if (CGraphicsContainer* pDirectory = Directory(nContainer))
            pDirectory->RemoveLink(name);
    }

    void AddRelationLink(int nContainer, const CDirectoryRelationView& link) override
    {
        CGraphicsContainer* pDirectory = Directory(nContainer);
        if (pDirectory == nullptr)
            return;
        CGraphicsInheritTypeLink* pLink = new CGraphicsInheritTypeLink(link.m_strName, link.m_strLabel,
                                                                       link.m_strFromNode, link.m_strToNode,
                                                                       link.m_nDirection);
        pLink->m_nRelationType = link.m_nRelationType;
        // The directory writes the link's row back with these names when it is stored.
        pLink->m_strFromElement = link.m_strFromElement;
        pLink->m_strToElement = link.m_strToElement;
        pDirectory->AddLink(pLink);
    }
};

} // namespace

void InstallDirectoryTreeNodes()
{
    static CDirectoryTreeNodes s_trees;
    InstallDirectoryNodeServices(&s_trees);
}
