// The cross labels of the Object and process directories: an Object that is a class shows the id
// of its class process on its node ("  <:" id ">"), and the process shows the Object's name as its
// label and the Object's id as its further text ("  ( :" id ")"). The further text is the node's
// note, which its label box shows as well.

#include "common/OrvoApp.h"

#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/GraphicsContainer.h"
#include "model/ModelRows.h"

#include <vector>

namespace {

// The node of the container that has the name and is not removed. The container's name map
// answers at once (a directory holds one live node of a name: its id); a name whose mapped node
// is removed, or that the map lacks, is looked for in the tree-node list, the first live one.
// Every new member of a page capture asks here, on directories of many thousand nodes.
CGraphicsTreeNode* FindLiveNode(CGraphicsContainer* pContainer, const CString& name)
{
    if (pContainer == nullptr)
        return nullptr;
    if (CGraphicsTreeNode* pMapped = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pContainer->FindNode(name)))
        if (!pMapped->m_bRemoved)
            return pMapped;
    for (POSITION pos = pContainer->m_treeNodes.GetHeadPosition(); pos != nullptr;) {
        CGraphicsTreeNode* pNode = static_cast<CGraphicsTreeNode*>(pContainer->m_treeNodes.GetNext(pos));
        if (pNode->m_strName == name && !pNode->m_bRemoved)
            return pNode;
    }
    return nullptr;
}

void SetFurtherText(CGraphicsTreeNode* pNode, const CString& text)
{
    pNode->m_strNote = text;
    pNode->GetTextBox()->m_strNote = text;
}

} // namespace

CString COrvoApp::GetProcessIdOfMatterNode(CString matterId)
{
    CGraphicsTreeNode* pNode = FindLiveNode(GetDirectoryContainer(DIRECTORY_CONTAINER_OBJECT), matterId);
    if (pNode == nullptr)
        return "";
    // The node's name is the program's own decimal id: it goes into the filter as it stands.
    std::vector<long> processIds;
    ForEachModelRow<CProcessMatterSet>("Matter_ID = " + DecimalText(GraphicsNameToId(pNode->m_strName)),
                                       [&](CProcessMatterSet& set) {
                                           processIds.push_back(set.m_Process_ID);
                                           return true;
                                       });
    if (processIds.empty()) {
        SetFurtherText(pNode, "");
        return "";
    }
    CString result;
    for (long processId : processIds) {
        if (processId < 0)
            break;
        result = DecimalText(processId);
        if (HasRowWhere<CProcessSet>("Process_ID = " + result)) {
            SetFurtherText(pNode, "  <:" + result + ">");
            break;
        }
    }
    return result;
}

CString COrvoApp::GetMatterIdOfProcessNode(CString processId)
{
    CGraphicsTreeNode* pNode = FindLiveNode(GetDirectoryContainer(DIRECTORY_CONTAINER_PROCESS), processId);
    if (pNode == nullptr)
        return "";
    CString nodeId = DecimalText(GraphicsNameToId(pNode->m_strName));
    long matterId = -1;
    if (!ReadFirstModelValue("Process_ID = " + nodeId, &CProcessMatterSet::m_Matter_ID, matterId)) {
        SetFurtherText(pNode, "");
        return "";
    }
    if (matterId < 0)
        return "";
    CString result = DecimalText(matterId);
    CString matterName;
    if (!ReadFirstModelValue("Matter_ID = " + result, &CMatterSet::m_Name, matterName))
        return result;
    // The label box shows the class name; the node keeps the process's own name, which the
    // process takes as its name when it is loaded.
    if (HasRowWhere<CProcessSet>("Process_ID = " + nodeId + " AND Process_Category = 'Process Class Node'"))
        pNode->GetTextBox()->m_strLabel = "( " + matterName + " )";
    SetFurtherText(pNode, "  ( :" + result + ")");
    return result;
}
