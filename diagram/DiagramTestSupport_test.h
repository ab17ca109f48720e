#pragma once
// Helpers of the diagram tests: tree nodes made without model rows, and an owner that counts
// what its objects ask of it.

#include "common/TextConversions.h"
#include "testing/IdText.h"
#include "diagram/GraphicsContainer.h"

#include <vector>

// A tree node of the given kind with its labels, not read from the model.
inline CGraphicsTreeNode* MakeTreeNode(LPCTSTR name, LPCTSTR label, LPCTSTR kind = "Actor", LPCTSTR parent = "")
{
    CGraphicsTreeNode* pNode = new CGraphicsTreeNode;
    pNode->m_strName = name;
    pNode->GetTextBox()->m_strName = name;
    CString native;
    pNode->SetLabels(label, native);
    pNode->SetKind(kind);
    pNode->m_strParentName = parent;
    return pNode;
}

// Adds a node to the container and links it under its parent (in memory only for actors).
inline CGraphicsTreeNode* AddTreeNode(CGraphicsContainer& container, LPCTSTR name, LPCTSTR label, LPCTSTR parent = "")
{
    CGraphicsTreeNode* pNode = MakeTreeNode(name, label);
    container.AddObject(pNode);
    if (*parent)
        container.SetNodeParent(name, parent);
    return pNode;
}

// A filter on an id column.
inline CString Eq(LPCTSTR column, long id)
{
    return CString(column) + " = " + Id(id);
}

inline CGraphicsLink* MakeLink(LPCTSTR name, LPCTSTR from, LPCTSTR to)
{
    CGraphicsLink* pLink = new CGraphicsLink;
    pLink->m_strName = name;
    pLink->m_strFromNode = from;
    pLink->m_strToNode = to;
    return pLink;
}

class CountingOwner : public CGraphicsOwner
{
public:
    void RepaintAll(CDC*) override { ++m_nRepaints; }
    int m_nRepaints = 0;
};

// The lines of a display list's dump that begin with the text.
inline std::vector<CString> DumpLines(const CDC& dc, LPCTSTR prefix)
{
    std::vector<CString> lines;
    CString dump = dc.GetDisplayList().Dump();
    int start = 0;
    for (int end; (end = dump.Find('\n', start)) >= 0; start = end + 1) {
        CString line = dump.Mid(start, end - start);
        if (line.Find(prefix) == 0)
            lines.push_back(line);
    }
    return lines;
}
