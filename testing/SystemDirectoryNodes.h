#pragma once
// Looks up the node of an element in a directory of a DirectoryModelFixture, by the element's id.

#include "diagram/GraphicsContainer.h"
#include "platform/core/String.h"

#include <vector>

inline CGraphicsTreeNode* FindDirectoryNode(CGraphicsContainer* pDirectory, long id)
{
    CString name;
    name.Format("%ld", id);
    return pDirectory ? DYNAMIC_DOWNCAST(CGraphicsTreeNode, pDirectory->FindNode(name)) : nullptr;
}

// The names of the node's children, in order.
inline std::vector<CString> ChildNames(const CGraphicsNode* pNode)
{
    std::vector<CString> names;
    for (POSITION pos = pNode->m_childNames.GetHeadPosition(); pos != nullptr;)
        names.push_back(pNode->m_childNames.GetNext(pos));
    return names;
}
