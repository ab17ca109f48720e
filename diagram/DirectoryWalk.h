#pragma once
// Walks over a directory's trees for the searches and markings of the directory views: the roots
// of a container (in the order of its tree-node list, removed nodes left out), the children of a
// node (in child-list order, found by name in the node's container and kept with the node until
// that container's node map changes, only tree nodes that are not removed), and a guard that lets a recursive walk visit each node once, so that a damaged
// model whose child lists lead back to a node already walked cannot hang the view. Also the
// transaction in which a command of the views writes many rows, and the few steps the clicks,
// searches and colour commands of the views share.

#include "diagram/GraphicsContainer.h"

#include <functional>
#include <typeinfo>

template <class Visit>
void ForEachDirectoryRoot(CGraphicsContainer* pContainer, Visit visit)
{
    for (POSITION pos = pContainer->m_treeNodes.GetHeadPosition(); pos;) {
        auto* pNode = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pContainer->m_treeNodes.GetNext(pos));
        if (pNode && !pNode->m_bRemoved && IsRootParentName(pNode->GetParentName()))
            visit(pNode);
    }
}

// The tree node each child name of the node stands for (NULL where there is none), in child-list
// order. What was found stays with the node while the owner's node map keeps its version; an entry
// is looked up again only where the child list now names another child.
inline const std::vector<std::pair<CString, CGraphicsTreeNode*>>& DirectoryChildren(CGraphicsTreeNode* pNode,
                                                                                    CGraphicsContainer* pContainer)
{
    auto& children = pNode->m_walkChildren;
    if (pNode->m_nWalkChildrenVersion != pContainer->m_nodeMap.GetVersion()) {
        children.clear();
        pNode->m_nWalkChildrenVersion = pContainer->m_nodeMap.GetVersion();
    }
    if (children.size() != (size_t)pNode->m_childNames.GetCount())
        children.resize(pNode->m_childNames.GetCount(), {CString(), nullptr});
    size_t at = 0;
    for (POSITION pos = pNode->m_childNames.GetHeadPosition(); pos; ++at) {
        const CString& name = pNode->m_childNames.GetNext(pos);
        auto& entry = children[at];
        if (entry.second && entry.first == name)
            continue;
        CObject* pFound = nullptr;
        entry.first = name;
        entry.second = pContainer->LookupNode(name, pFound) ? DYNAMIC_DOWNCAST(CGraphicsTreeNode, pFound) : nullptr;
    }
    return children;
}

// The node's owner as a container, NULL for none or another owner. The usual exact type is
// told without the cross cast, which a walk would otherwise pay at every node.
inline CGraphicsContainer* OwnerContainer(CGraphicsTreeNode* pNode)
{
    CGraphicsOwner* pOwner = pNode->m_pOwner;
    if (!pOwner)
        return nullptr;
    if (typeid(*pOwner) == typeid(CGraphicsContainer))
        return static_cast<CGraphicsContainer*>(pOwner);
    return dynamic_cast<CGraphicsContainer*>(pOwner);
}

template <class Visit>
void ForEachDirectoryChild(CGraphicsTreeNode* pNode, Visit visit)
{
    CGraphicsContainer* pContainer = OwnerContainer(pNode);
    if (!pContainer)
        return;
    // Indexed rather than iterated: a visit that finds this node again refreshes the kept list.
    const auto& children = DirectoryChildren(pNode, pContainer);
    for (size_t at = 0; at < children.size(); ++at) {
        CGraphicsTreeNode* pChild = children[at].second;
        if (pChild && !pChild->m_bRemoved)
            visit(pChild);
    }
}

// One step of a recursive walk: the outermost step starts a new walk, and a node met a second
// time in the same walk is not to be followed. Each node keeps the number of the last walk that
// visited it, so the test costs nothing on large directories.
class DirectoryWalkStep
{
public:
    explicit DirectoryWalkStep(CGraphicsTreeNode* pNode)
    {
        if (s_depth++ == 0)
            ++s_walk;
        m_bFirst = pNode->m_nWalkMark != s_walk;
        pNode->m_nWalkMark = s_walk;
    }
    ~DirectoryWalkStep() { --s_depth; }
    DirectoryWalkStep(const DirectoryWalkStep&) = delete;
    DirectoryWalkStep& operator=(const DirectoryWalkStep&) = delete;
    bool IsFirstVisit() const { return m_bFirst; }

private:
    bool m_bFirst;
    static inline int s_depth = 0;
    static inline unsigned s_walk = 0;
};

// Runs the model writes of one command in one transaction: a database error undoes them, is shown
// and written to the error log, and the answer is FALSE (the caller then leaves its nodes as they
// were).
BOOL RunTreeTransaction(const std::function<void()>& work);

// Forgets the object highlighted by the last click, and the current id of the kind of the node
// being examined.
void ForgetClickedObject(const CGraphicsObject* pExamined);

// Puts the six flags of the last colour command to 0 (a colour changed, a tree cleared).
void ClearColorCommandFlags();

// TRUE when the model has a process row of the id.
BOOL ProcessRowExists(long processId);
