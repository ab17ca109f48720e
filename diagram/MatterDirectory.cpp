// The members of CMatterObject that work on its node in the Object directory: the node is the
// authority for the object's name, members and relations (see model/MatterObject.h). They live
// with the directory trees so that the model names no class of the drawings.

#include "model/MatterObject.h"

#include "common/ListText.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/InheritTypeLink.h"
#include "model/ModelItem.h"
#include "model/ModelRows.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

CString IdText(long id)
{
    return CModelObject::KeyText(id);
}

// The relation link of a name, when the directory holds one that is not removed.
CGraphicsInheritTypeLink* FindRelationLink(CGraphicsContainer* pDirectory, const CString& name)
{
    CGraphicsInheritTypeLink* pLink = DYNAMIC_DOWNCAST(CGraphicsInheritTypeLink, pDirectory->FindObject(name));
    return pLink && !pLink->m_bRemoved ? pLink : nullptr;
}

// The names among the node's link names of the relation links that end at the node (the node is
// their target), in the node's order.
std::vector<CString> IncomingLinkNames(CGraphicsContainer* pDirectory, CGraphicsTreeNode* pNode)
{
    std::vector<CString> names;
    for (POSITION pos = pNode->m_linkNames.GetHeadPosition(); pos != nullptr;) {
        const CString& name = pNode->m_linkNames.GetNext(pos);
        CGraphicsInheritTypeLink* pLink = FindRelationLink(pDirectory, name);
        if (pLink && pLink->m_strToNode == pNode->m_strName)
            names.push_back(name);
    }
    return names;
}

// An entry of the element lists: the node's English label, its native label and its id.
void FillItemFromNode(CModelItem* pItem, const CGraphicsObject* pNode)
{
    pItem->m_strName = pNode->m_strLabel;
    pItem->m_strSecondText = pNode->m_strNativeLabel;
    pItem->m_nID = GraphicsNameToId(pNode->m_strName);
}

CString EndLabel(CGraphicsContainer* pDirectory, const CString& nodeName)
{
    CGraphicsObject* pNode = pDirectory->FindNode(nodeName);
    return pNode ? pNode->m_strLabel : CString();
}

} // namespace

// ---- The Object directory ----

CGraphicsContainer* CMatterObject::GetDirectory()
{
    return theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_OBJECT);
}

CGraphicsTreeNode* CMatterObject::FindOwnNode() const
{
    CGraphicsContainer* pDirectory = GetDirectory();
    if (pDirectory == nullptr)
        return nullptr;
    return DYNAMIC_DOWNCAST(CGraphicsTreeNode, pDirectory->FindNode(IdText(m_nMatterID)));
}

CObList* CMatterObject::ListAllMatters()
{
    CObList* pList = new CObList(10);
    CGraphicsContainer* pDirectory = GetDirectory();
    if (pDirectory == nullptr)
        return pList;
    for (POSITION pos = pDirectory->m_treeNodes.GetHeadPosition(); pos != nullptr;) {
        const CGraphicsObject* pNode = static_cast<const CGraphicsObject*>(pDirectory->m_treeNodes.GetNext(pos));
        if (pNode->m_bRemoved)
            continue;
        CModelItem* pItem = new CModelItem;
        FillItemFromNode(pItem, pNode);
        pList->AddTail(pItem);
    }
    return pList;
}

CString CMatterObject::GetNodeLabel(long id)
{
    CGraphicsContainer* pDirectory = GetDirectory();
    if (pDirectory == nullptr)
        return "";
    for (POSITION pos = pDirectory->m_treeNodes.GetHeadPosition(); pos != nullptr;) {
        const CGraphicsObject* pNode = static_cast<const CGraphicsObject*>(pDirectory->m_treeNodes.GetNext(pos));
        if (!pNode->m_bRemoved && GraphicsNameToId(pNode->m_strName) == id)
            return pNode->m_strLabel;
    }
    return "";
}

CModelItemTree* CMatterObject::BuildMatterTree()
{
    CModelItemTree* pTree = new CModelItemTree;
    CGraphicsContainer* pDirectory = GetDirectory();
    if (pDirectory == nullptr)
        return pTree;
    std::vector<const CGraphicsTreeNode*> nodes;
    for (POSITION pos = pDirectory->m_treeNodes.GetHeadPosition(); pos != nullptr;) {
        const CGraphicsTreeNode* pNode = static_cast<const CGraphicsTreeNode*>(pDirectory->m_treeNodes.GetNext(pos));
        if (pNode->m_bRemoved)
            continue;
        CModelTreeItem* pItem = new CModelTreeItem;
        FillItemFromNode(pItem, pNode);
        pTree->Add(pItem);
        nodes.push_back(pNode);
    }
    for (const CGraphicsTreeNode* pNode : nodes) {
        long parentId = GraphicsNameToId(pNode->m_strName);
        for (POSITION pos = pNode->m_childNames.GetHeadPosition(); pos != nullptr;)
            pTree->Link(GraphicsNameToId(pNode->m_childNames.GetNext(pos)), parentId);
    }
    return pTree;
}

void CMatterObject::LoadMembers()
{
    DeleteAllObjects(&m_memberList);
    CGraphicsContainer* pDirectory = GetDirectory();
    CGraphicsTreeNode* pNode = FindOwnNode();
    if (pNode == nullptr)
        return;
    for (POSITION pos = pNode->m_childNames.GetHeadPosition(); pos != nullptr;) {
        const CString& childName = pNode->m_childNames.GetNext(pos);
        CGraphicsObject* pChild = pDirectory->FindNode(childName);
        if (pChild == nullptr)
            break;
        CSubMatterLink* pMember = new CSubMatterLink;
        pMember->m_nTag = -1;
        pMember->m_nMatterID = m_nMatterID;
        pMember->m_nSubMatterID = GraphicsNameToId(childName);
        pMember->m_strMemberName = pChild->m_strLabel;
        m_memberList.AddTail(pMember);
    }
}

void CMatterObject::LoadRelations()
{
    DeleteAllObjects(&m_relationList);
    CGraphicsContainer* pDirectory = GetDirectory();
    CGraphicsTreeNode* pNode = FindOwnNode();
    if (pNode == nullptr)
        return;
    for (POSITION pos = pNode->m_linkNames.GetHeadPosition(); pos != nullptr;) {
        const CString& name = pNode->m_linkNames.GetNext(pos);
        CGraphicsInheritTypeLink* pLink = FindRelationLink(pDirectory, name);
        if (pLink == nullptr || GraphicsNameToId(pLink->m_strToNode) != m_nMatterID)
            continue;
        CInheritMatterLink* pRelation = new CInheritMatterLink;
        pRelation->m_nTag = GraphicsNameToId(name);
        pRelation->m_nDirection = (short)pLink->m_nDirection;
        pRelation->m_nRelaID = pLink->m_nRelationType;
        pRelation->m_nFromID = GraphicsNameToId(pLink->m_strFromNode);
        pRelation->m_nToID = GraphicsNameToId(pLink->m_strToNode);
        pRelation->m_strFromName = EndLabel(pDirectory, pLink->m_strFromNode);
        pRelation->m_strToName = EndLabel(pDirectory, pLink->m_strToNode);
        pRelation->m_strRelationName = pLink->GetLabel();
        m_relationList.AddTail(pRelation);
    }
}

void CMatterObject::UpdateNode()
{
    CGraphicsContainer* pDirectory = GetDirectory();
    if (pDirectory == nullptr)
        return;
    CString id = IdText(m_nMatterID);
    CGraphicsTreeNode* pNode = FindOwnNode();
    if (pNode == nullptr) {
        CString nativeLabel = m_strShowName;
        pNode = new CGraphicsTreeNode(id, m_strName, nativeLabel, "Matter", "", new CGraphicsTextBox);
        pNode->SetRect(CRect(0, 0, 10, -10));
        pNode->m_strColor = m_strNodeColor;
        pNode->GetTextBox()->m_strColor = m_strNodeColor;
        pNode->m_strDataType = m_strDataType;
        pDirectory->AddObject(pNode);
        if (CGraphicsNode* pRoot = pDirectory->GetRoot())
            pRoot->m_bModified = 1;
        return;
    }
    // An empty name keeps the node's labels, as it keeps the stored Name: the node is where the
    // object takes its name from when it is loaded again.
    if (!m_strName.IsEmpty()) {
        if (m_strShowName.IsEmpty())
            m_strShowName = m_strName;
        pNode->SetLabels(m_strName, m_strShowName);
    }
    pNode->m_bModified = 1;
}

void CMatterObject::SaveMembers()
{
    CGraphicsContainer* pDirectory = GetDirectory();
    CGraphicsTreeNode* pNode = FindOwnNode();
    if (pNode == nullptr)
        return;

    // Members already among the node's children in list order stay; any other member, and
    // every member after it, is (re)appended under the node in list order.
    POSITION member = m_memberList.GetHeadPosition();
    for (POSITION pos = pNode->m_childNames.GetHeadPosition(); pos != nullptr && member != nullptr;) {
        long childId = GraphicsNameToId(pNode->m_childNames.GetNext(pos));
        if (static_cast<CSubMatterLink*>(m_memberList.GetAt(member))->m_nSubMatterID == childId)
            m_memberList.GetNext(member);
    }
    std::vector<std::pair<CString, CString>> moves;
    while (member != nullptr) {
        CSubMatterLink* pMember = static_cast<CSubMatterLink*>(m_memberList.GetNext(member));
        moves.emplace_back(IdText(pMember->m_nSubMatterID), IdText(pMember->m_nMatterID));
    }
    for (const auto& move : moves)
        pDirectory->SetNodeParent(move.first, move.second);

    // A child that is no member any more goes, with its rows, unless its pair row still holds
    // it under the object.
    std::vector<long> memberIds;
    for (POSITION pos = m_memberList.GetHeadPosition(); pos != nullptr;)
        memberIds.push_back(static_cast<CSubMatterLink*>(m_memberList.GetNext(pos))->m_nSubMatterID);
    std::vector<CString> children;
    for (POSITION pos = pNode->m_childNames.GetHeadPosition(); pos != nullptr;)
        children.push_back(pNode->m_childNames.GetNext(pos));
    for (const CString& child : children) {
        long childId = GraphicsNameToId(child);
        if (std::find(memberIds.begin(), memberIds.end(), childId) != memberIds.end())
            continue;
        if (!HasRowWhere<CMatterSubMatterSet>("Matter_ID = " + IdText(m_nMatterID) +
                                              " AND SubMatter_ID = " + IdText(childId)))
            pDirectory->DeleteNodeByName(child);
    }
    pDirectory->DeleteRemovedNodeRecords(1);
}

void CMatterObject::SaveRelations()
{
    CGraphicsContainer* pDirectory = GetDirectory();
    CGraphicsTreeNode* pNode = FindOwnNode();
    if (pNode == nullptr)
        return;
    std::vector<long> newTags;
    for (POSITION pos = m_relationList.GetHeadPosition(); pos != nullptr;)
        newTags.push_back(static_cast<CInheritMatterLink*>(m_relationList.GetNext(pos))->m_nTag);
    if (!InsertNewRelationRows())
        return;

    // The relations and the node's incoming link names are walked in step. A name appended for a
    // new relation is reached by the walk only when the walk had not yet passed the end.
    std::vector<CString> names = IncomingLinkNames(pDirectory, pNode);
    size_t next = 0;
    size_t index = 0;
    POSITION pos = m_relationList.GetHeadPosition();
    while (pos != nullptr) {
        CInheritMatterLink* pRelation = static_cast<CInheritMatterLink*>(m_relationList.GetAt(pos));
        CString tag = IdText(pRelation->m_nTag);
        if (index < newTags.size() && newTags[index] == -1) {
            newTags[index] = pRelation->m_nTag;
            pNode->AddLinkName(tag);
            if (next < names.size())
                names.push_back(tag);
        }
        if (next < names.size()) {
            CString name = names[next++];
            if (GraphicsNameToId(name) == pRelation->m_nTag) {
                m_relationList.GetNext(pos);
                ++index;
            } else {
                pDirectory->RemoveLink(name);
            }
            continue;
        }
        CGraphicsInheritTypeLink* pLink =
            new CGraphicsInheritTypeLink(tag, pRelation->m_strRelationName, IdText(pRelation->m_nFromID),
                                         IdText(pRelation->m_nToID), pRelation->m_nDirection);
        pLink->m_nRelationType = pRelation->m_nRelaID;
        // The directory writes the link's row back with these names when it is stored.
        pLink->m_strFromElement = pRelation->m_strFromName;
        pLink->m_strToElement = pRelation->m_strToName;
        pDirectory->AddLink(pLink);
        m_relationList.GetNext(pos);
        ++index;
    }
    for (; next < names.size(); ++next)
        pDirectory->RemoveLink(names[next]);
}
