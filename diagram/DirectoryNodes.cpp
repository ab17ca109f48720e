// What the model's elements ask of their nodes in the directories, defined here with the trees so
// that the model names no class of the drawings (see model/DirectoryNodes.h).

#include "model/DirectoryNodes.h"

#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/GraphicsContainer.h"
#include "model/ActorObject.h"
#include "model/MatterObject.h"
#include "model/ModelItem.h"
#include "model/ModelObject.h"
#include "model/ModelService.h"
#include "model/ProcessObject.h"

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

// ---- What the elements ask of their nodes ----

BOOL ReadDirectoryNodeLabels(int nContainer, long nID, CString& label, CString& nativeLabel)
{
    CGraphicsTreeNode* pNode = FindDirectoryNode(nContainer, nID);
    if (pNode == nullptr)
        return FALSE;
    label = pNode->m_strLabel;
    nativeLabel = pNode->m_strNativeLabel;
    return TRUE;
}

void RelabelOrAddDirectoryNode(int nContainer, long nID, const CString& label, CString& nativeLabel,
                               LPCTSTR lpszKind)
{
    if (CGraphicsTreeNode* pNode = FindDirectoryNode(nContainer, nID)) {
        pNode->SetLabels(label, nativeLabel);
        pNode->m_bModified = 1;
    } else {
        AddDirectoryNode(nContainer, nID, label, nativeLabel, lpszKind, "", "");
    }
}

namespace {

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

} // namespace

void UpdateProcessNode(long nProcessID, const CString& name, CString& showName, const CString& category,
                       const CString& color)
{
    CGraphicsTreeNode* pNode = FindDirectoryNode(DIRECTORY_CONTAINER_PROCESS, nProcessID);
    if (pNode == nullptr) {
        AddDirectoryNode(DIRECTORY_CONTAINER_PROCESS, nProcessID, name, showName, "Process", category, color);
    } else {
        pNode->SetLabels(name, showName);
        MarkProcessClass(pNode, nProcessID);
        pNode->m_bModified = 1;
    }
}

BOOL ClearDirectoryNodeNote(int nContainer, long nID)
{
    CGraphicsTreeNode* pNode = FindDirectoryNode(nContainer, nID);
    if (pNode == nullptr || pNode->m_bRemoved)
        return FALSE;
    pNode->m_strNote.Empty();
    pNode->GetTextBox()->m_strNote.Empty();
    return TRUE;
}

void RelabelDirectoryNode(int nContainer, const CString& name, const CString& label, CString& nativeLabel)
{
    CGraphicsContainer* pContainer = theApp.GetDirectoryContainer(nContainer);
    if (pContainer == nullptr)
        return;
    if (CGraphicsObject* node = pContainer->FindNode(name))
        node->SetLabels(label, nativeLabel);
}

void RetypeDirectoryNode(int nContainer, long nID, const CString& dataType, const CString& label,
                         CString& nativeLabel)
{
    if (CGraphicsTreeNode* pNode = FindDirectoryNode(nContainer, nID)) {
        pNode->m_strDataType = dataType;
        pNode->SetLabels(label, nativeLabel);
        pNode->m_bModified = 1;
    }
}

void SetDirectoryNodeParent(int nContainer, const CString& childName, const CString& parentName)
{
    if (CGraphicsContainer* pDirectory = theApp.GetDirectoryContainer(nContainer))
        pDirectory->SetNodeParent(childName, parentName);
}

void AddDirectoryNodeUnder(int which, const CString& id, const CString& label, CString nativeLabel, LPCTSTR kind,
                           long parentId)
{
    CGraphicsContainer* pDirectory = theApp.GetDirectoryContainer(which);
    if (pDirectory == nullptr)
        return;
    CGraphicsTreeNode* pNode = new CGraphicsTreeNode(id, label, nativeLabel, kind, "", new CGraphicsTextBox);
    pNode->SetRect(CRect(0, 0, 10, -10));
    pDirectory->AddObject(pNode);
    if (parentId >= 0)
        pDirectory->SetNodeParent(id, CModelObject::KeyText(parentId));
}

void PlaceMemberNode(const CString& memberId, long ownerId, const CString& dataType)
{
    CGraphicsContainer* pDirectory = CMatterObject::GetDirectory();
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

BOOL CanDeleteDirectoryObject(const CString& name)
{
    return CGraphicsContainer::CanDeleteObject(name);
}

// ---- Members of the model's classes that walk their nodes ----

void CActorObject::LoadSubActors()
{
    DeleteAllObjects(&m_subActorList);
    CGraphicsTreeNode* pNode = FindDirectoryNode(DIRECTORY_CONTAINER_ACTOR, m_nActorID);
    if (pNode == nullptr)
        return;
    for (POSITION pos = pNode->m_childNames.GetHeadPosition(); pos != nullptr;) {
        long nChildID = DirectoryNodeId(pNode->m_childNames.GetNext(pos));
        CGraphicsTreeNode* pChild = FindDirectoryNode(DIRECTORY_CONTAINER_ACTOR, nChildID);
        if (pChild == nullptr)
            continue;
        CActorLink* pLink = new CActorLink;
        pLink->m_nActorID = nChildID;
        pLink->m_strName = pChild->m_strLabel;
        m_subActorList.AddTail(pLink);
    }
}

void CProcessObject::LoadAllProcessLinks()
{
    DeleteAllObjects(&m_processList);
    CGraphicsContainer* pContainer = theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_PROCESS);
    if (pContainer == nullptr)
        return;
    for (POSITION pos = pContainer->m_treeNodes.GetHeadPosition(); pos != nullptr;) {
        CGraphicsTreeNode* pNode = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pContainer->m_treeNodes.GetNext(pos));
        if (pNode == nullptr)
            continue;
        CProcessLink* pLink = new CProcessLink;
        pLink->m_nProcessID = DirectoryNodeId(pNode->m_strName);
        pLink->m_strName = pNode->m_strLabel;
        pLink->m_strThirdText = pNode->GetText();
        m_processList.AddTail(pLink);
    }
}

void CProcessObject::LoadSubProcesses()
{
    DeleteAllObjects(&m_subProcessList);
    DeleteAllObjects(&m_sixthList);
    CGraphicsContainer* pContainer = theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_PROCESS);
    CGraphicsTreeNode* pNode = FindDirectoryNode(DIRECTORY_CONTAINER_PROCESS, m_nProcessID);
    if (pContainer == nullptr || pNode == nullptr)
        return;
    for (POSITION pos = pNode->m_childNames.GetHeadPosition(); pos != nullptr;) {
        CGraphicsTreeNode* pChild = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pContainer->FindNode(pNode->m_childNames.GetNext(pos)));
        if (pChild == nullptr)
            continue;
        long nChildID = DirectoryNodeId(pChild->m_strName);
        BOOL bListed = FALSE;
        for (POSITION p = m_processList.GetHeadPosition(); p != nullptr && !bListed;)
            bListed = static_cast<CProcessLink*>(m_processList.GetNext(p))->m_nProcessID == nChildID;
        if (!bListed)
            continue;
        CProcessLink* pLink = new CProcessLink;
        pLink->m_nProcessID = nChildID;
        pLink->m_strName = pChild->m_strLabel;
        m_subProcessList.AddTail(pLink);
    }
}

void CModelService::UpdateDiagramNodeTexts(CString kind, CString idText, CString label)
{
    CDirectoryDiagram* pDiagram = kind == "Matter"    ? theApp.m_pObjectDiagram
                                  : kind == "Process" ? theApp.m_pProcessDiagram
                                  : kind == "Actor"   ? theApp.m_pActorDiagram
                                                      : nullptr;
    if (!pDiagram || !pDiagram->m_pContainer)
        return;
    CGraphicsObject* pNode = pDiagram->m_pContainer->FindNode(idText);
    if (!pNode)
        return;
    CString native = pNode->GetNativeLabelRef();
    if (kind == "Matter" && IsIntegerText(idText)) {
        CMatterSet object(theModelDatabase.m_pDatabase);
        object.m_strFilter = "Matter_ID = " + idText;
        object.Open();
        if (!object.IsEOF())
            native = object.m_FormShow_Name;
        object.Close();
    }
    pNode->SetLabels(label, native);
    pNode->m_bModified = 1;
}
