// The members of CMatterObject that work on its node in the Object directory: the node is the
// authority for the object's name, members and relations (see model/MatterObject.h). They read and
// change the node through the directory trees' services (model/DirectoryNodes.h), so that the model
// names no class of the drawings.

#include "model/MatterObject.h"

#include "common/ListText.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "model/DirectoryNodes.h"
#include "model/ModelItem.h"
#include "model/ModelRows.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

CDirectoryNodeServices& Trees()
{
    return DirectoryNodeServices();
}

// The names among the node's link names of the relation links that end at the node (the node is
// their target), in the node's order.
std::vector<CString> IncomingLinkNames(const CDirectoryNodeView& node)
{
    std::vector<CString> names;
    for (const CString& name : node.m_linkNames) {
        CDirectoryRelationView link;
        if (Trees().ReadRelationLink(DIRECTORY_CONTAINER_OBJECT, name, link) && link.m_strToNode == node.m_strName)
            names.push_back(name);
    }
    return names;
}

// An entry of the element lists: the node's English label, its native label and its id.
void FillItemFromNode(CModelItem* pItem, const CDirectoryNodeView& node)
{
    pItem->m_strName = node.m_strLabel;
    pItem->m_strSecondText = node.m_strNativeLabel;
    pItem->m_nID = GraphicsNameToId(node.m_strName);
}

// The nodes of the Object directory that are not removed, in its node-list order.
std::vector<CDirectoryNodeView> LiveObjectNodes()
{
    std::vector<CDirectoryNodeView> nodes = Trees().ReadNodes(DIRECTORY_CONTAINER_OBJECT);
    std::erase_if(nodes, [](const CDirectoryNodeView& node) { return node.m_bRemoved; });
    return nodes;
}

CString EndLabel(const CString& nodeName)
{
    CDirectoryNodeView node;
    return Trees().ReadNode(DIRECTORY_CONTAINER_OBJECT, nodeName, node) ? node.m_strLabel : CString();
}

} // namespace

// ---- The Object directory ----

CGraphicsContainer* CMatterObject::GetDirectory()
{
    return Trees().FindDirectory(DIRECTORY_CONTAINER_OBJECT);
}

CGraphicsTreeNode* CMatterObject::FindOwnNode() const
{
    return FindDirectoryNode(DIRECTORY_CONTAINER_OBJECT, m_nMatterID);
}

CObList* CMatterObject::ListAllMatters()
{
    CObList* pList = new CObList(10);
    for (const CDirectoryNodeView& node : LiveObjectNodes()) {
        CModelItem* pItem = new CModelItem;
        FillItemFromNode(pItem, node);
        pList->AddTail(pItem);
    }
    return pList;
}

CString CMatterObject::GetNodeLabel(long id)
{
    for (const CDirectoryNodeView& node : LiveObjectNodes())
        if (GraphicsNameToId(node.m_strName) == id)
            return node.m_strLabel;
    return "";
}

CModelItemTree* CMatterObject::BuildMatterTree()
{
    CModelItemTree* pTree = new CModelItemTree;
    const std::vector<CDirectoryNodeView> nodes = LiveObjectNodes();
    for (const CDirectoryNodeView& node : nodes) {
        CModelTreeItem* pItem = new CModelTreeItem;
        FillItemFromNode(pItem, node);
        pTree->Add(pItem);
    }
    for (const CDirectoryNodeView& node : nodes) {
        long parentId = GraphicsNameToId(node.m_strName);
        for (const CString& child : node.m_childNames)
            pTree->Link(GraphicsNameToId(child), parentId);
    }
    return pTree;
}

void CMatterObject::LoadMembers()
{
    DeleteAllObjects(&m_memberList);
    CDirectoryNodeView node;
    if (!Trees().ReadNode(DIRECTORY_CONTAINER_OBJECT, CModelObject::KeyText(m_nMatterID), node))
        return;
    for (const CString& childName : node.m_childNames) {
        CDirectoryNodeView child;
        if (!Trees().ReadNode(DIRECTORY_CONTAINER_OBJECT, childName, child))
            break;
        CSubMatterLink* pMember = new CSubMatterLink;
        pMember->m_nTag = -1;
        pMember->m_nMatterID = m_nMatterID;
        pMember->m_nSubMatterID = GraphicsNameToId(childName);
        pMember->m_strMemberName = child.m_strLabel;
        m_memberList.AddTail(pMember);
    }
}

void CMatterObject::LoadRelations()
{
    DeleteAllObjects(&m_relationList);
    CDirectoryNodeView node;
    if (!Trees().ReadNode(DIRECTORY_CONTAINER_OBJECT, CModelObject::KeyText(m_nMatterID), node))
        return;
    for (const CString& name : node.m_linkNames) {
        CDirectoryRelationView link;
        if (!Trees().ReadRelationLink(DIRECTORY_CONTAINER_OBJECT, name, link) ||
            GraphicsNameToId(link.m_strToNode) != m_nMatterID)
            continue;
        CInheritMatterLink* pRelation = new CInheritMatterLink;
        pRelation->m_nTag = GraphicsNameToId(name);
        pRelation->m_nDirection = (short)link.m_nDirection;
        pRelation->m_nRelaID = link.m_nRelationType;
        pRelation->m_nFromID = GraphicsNameToId(link.m_strFromNode);
        pRelation->m_nToID = GraphicsNameToId(link.m_strToNode);
        pRelation->m_strFromName = EndLabel(link.m_strFromNode);
        pRelation->m_strToName = EndLabel(link.m_strToNode);
        pRelation->m_strRelationName = link.m_strLabel;
        m_relationList.AddTail(pRelation);
    }
}

void CMatterObject::UpdateNode()
{
    if (GetDirectory() == nullptr)
        return;
    CString id = CModelObject::KeyText(m_nMatterID);
    if (FindOwnNode() == nullptr) {
        Trees().AddNode(DIRECTORY_CONTAINER_OBJECT, m_nMatterID, m_strName, m_strShowName, "Matter", "",
                        m_strNodeColor, m_strDataType);
        return;
    }
    // An empty name keeps the node's labels, as it keeps the stored Name: the node is where the
    // object takes its name from when it is loaded again.
    if (!m_strName.IsEmpty()) {
        if (m_strShowName.IsEmpty())
            m_strShowName = m_strName;
        RelabelDirectoryNode(DIRECTORY_CONTAINER_OBJECT, id, m_strName, m_strShowName);
    }
    Trees().MarkNodeModified(DIRECTORY_CONTAINER_OBJECT, id);
}

void CMatterObject::SaveMembers()
{
    const CString ownName = CModelObject::KeyText(m_nMatterID);
    CDirectoryNodeView node;
    if (!Trees().ReadNode(DIRECTORY_CONTAINER_OBJECT, ownName, node))
        return;

    // Members already among the node's children in list order stay; any other member, and
    // every member after it, is (re)appended under the node in list order.
    POSITION member = m_memberList.GetHeadPosition();
    for (auto child = node.m_childNames.begin(); child != node.m_childNames.end() && member != nullptr; ++child) {
        long childId = GraphicsNameToId(*child);
        if (static_cast<CSubMatterLink*>(m_memberList.GetAt(member))->m_nSubMatterID == childId)
            m_memberList.GetNext(member);
    }
    std::vector<std::pair<CString, CString>> moves;
    while (member != nullptr) {
        CSubMatterLink* pMember = static_cast<CSubMatterLink*>(m_memberList.GetNext(member));
        moves.emplace_back(CModelObject::KeyText(pMember->m_nSubMatterID), CModelObject::KeyText(pMember->m_nMatterID));
    }
    for (const auto& move : moves)
        SetDirectoryNodeParent(DIRECTORY_CONTAINER_OBJECT, move.first, move.second);

    // A child that is no member any more goes, with its rows, unless its pair row still holds
    // it under the object.
    std::vector<long> memberIds;
    for (POSITION pos = m_memberList.GetHeadPosition(); pos != nullptr;)
        memberIds.push_back(static_cast<CSubMatterLink*>(m_memberList.GetNext(pos))->m_nSubMatterID);
    Trees().ReadNode(DIRECTORY_CONTAINER_OBJECT, ownName, node);
    for (const CString& child : node.m_childNames) {
        long childId = GraphicsNameToId(child);
        if (std::find(memberIds.begin(), memberIds.end(), childId) != memberIds.end())
            continue;
        if (!HasRowWhere<CMatterSubMatterSet>("Matter_ID = " + CModelObject::KeyText(m_nMatterID) +
                                              " AND SubMatter_ID = " + CModelObject::KeyText(childId)))
            Trees().DeleteNode(DIRECTORY_CONTAINER_OBJECT, child);
    }
    Trees().DeleteRemovedNodeRecords(DIRECTORY_CONTAINER_OBJECT, 1);
}

void CMatterObject::SaveRelations()
{
    const CString ownName = CModelObject::KeyText(m_nMatterID);
    CDirectoryNodeView node;
    if (!Trees().ReadNode(DIRECTORY_CONTAINER_OBJECT, ownName, node))
        return;
    std::vector<long> newTags;
    for (POSITION pos = m_relationList.GetHeadPosition(); pos != nullptr;)
        newTags.push_back(static_cast<CInheritMatterLink*>(m_relationList.GetNext(pos))->m_nTag);
    if (!InsertNewRelationRows())
        return;

    // The relations and the node's incoming link names are walked in step. A name appended for a
    // new relation is reached by the walk only when the walk had not yet passed the end.
    Trees().ReadNode(DIRECTORY_CONTAINER_OBJECT, ownName, node);
    std::vector<CString> names = IncomingLinkNames(node);
    size_t next = 0;
    size_t index = 0;
    POSITION pos = m_relationList.GetHeadPosition();
    while (pos != nullptr) {
        CInheritMatterLink* pRelation = static_cast<CInheritMatterLink*>(m_relationList.GetAt(pos));
        CString tag = CModelObject::KeyText(pRelation->m_nTag);
        if (index < newTags.size() && newTags[index] == -1) {
            newTags[index] = pRelation->m_nTag;
            Trees().AddNodeLinkName(DIRECTORY_CONTAINER_OBJECT, ownName, tag);
            if (next < names.size())
                names.push_back(tag);
        }
        if (next < names.size()) {
            CString name = names[next++];
            if (GraphicsNameToId(name) == pRelation->m_nTag) {
                m_relationList.GetNext(pos);
                ++index;
            } else {
                Trees().RemoveLink(DIRECTORY_CONTAINER_OBJECT, name);
            }
            continue;
        }
        CDirectoryRelationView link;
        link.m_strName = tag;
        link.m_strLabel = pRelation->m_strRelationName;
        link.m_strFromNode = CModelObject::KeyText(pRelation->m_nFromID);
        link.m_strToNode = CModelObject::KeyText(pRelation->m_nToID);
        link.m_nDirection = pRelation->m_nDirection;
        link.m_nRelationType = pRelation->m_nRelaID;
        link.m_strFromElement = pRelation->m_strFromName;
        link.m_strToElement = pRelation->m_strToName;
        Trees().AddRelationLink(DIRECTORY_CONTAINER_OBJECT, link);
        m_relationList.GetNext(pos);
        ++index;
    }
    for (; next < names.size(); ++next)
        Trees().RemoveLink(DIRECTORY_CONTAINER_OBJECT, names[next]);
}
