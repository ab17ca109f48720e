// The display commands of the directory views: the ids behind the labels (Hide ID), the two
// inheritance options of the Object directory, the help texts, and the kind of a command
// process.

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "diagram/DirectoryWalk.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/TreeView.h"
#include "platform/ui/CmdUI.h"

#include <vector>

namespace {

// What Hide ID gives one node once the rows are written.
struct NodeSuffix
{
    CGraphicsTreeNode* pNode;
    CString note;
    bool bKeepNote = false;
    CString classLabel; // not empty: the label of a class process
};

// The suffix of an Object node: its first linked process that exists; links to no process
// (-1 or less) are deleted on the way.
CString ObjectSuffix(const CString& id)
{
    CProcessMatterSet links(theModelDatabase.m_pDatabase);
    links.m_strFilter = "Matter_ID = " + id;
    links.Open();
    CString suffix;
    for (; !links.IsEOF(); links.MoveNext()) {
        if (links.m_Process_ID <= -1) {
            links.Delete();
            continue;
        }
        if (ProcessRowExists(links.m_Process_ID)) {
            suffix = "  <:" + IntToText((int)links.m_Process_ID) + ">";
            break;
        }
    }
    links.Close();
    return suffix;
}

// The suffix of a process node from the Object of its first link.
void ProcessSuffix(const CString& id, NodeSuffix& result)
{
    CProcessMatterSet link(theModelDatabase.m_pDatabase);
    link.m_strFilter = "Process_ID = " + id;
    link.Open();
    if (link.IsEOF()) {
        link.Close();
        return;
    }
    const long objectId = link.m_Matter_ID;
    if (objectId <= -1) {
        link.Delete();
        link.Close();
        result.bKeepNote = true;
        return;
    }
    link.Close();
    CMatterSet object(theModelDatabase.m_pDatabase);
    object.m_strFilter = "Matter_ID = " + IntToText((int)objectId);
    object.Open();
    if (object.IsEOF()) {
        result.bKeepNote = true;
    } else {
        result.note = "  ( :" + IntToText((int)objectId) + ")";
        CProcessSet classNode(theModelDatabase.m_pDatabase);
        classNode.m_strFilter = "Process_ID = " + id + " AND Process_Category = 'Process Class Node'";
        classNode.Open();
        if (!classNode.IsEOF())
            result.classLabel = "( " + object.m_Name + " )";
        classNode.Close();
    }
    object.Close();
}

} // namespace

BOOL ProcessRowExists(long processId)
{
    CProcessSet process(theModelDatabase.m_pDatabase);
    process.m_strFilter = "Process_ID = " + IntToText((int)processId);
    process.Open();
    BOOL found = !process.IsEOF();
    process.Close();
    return found;
}

void CTreeView::OnHideId()
{
    ShowElementIds = ShowElementIds ? 0 : 1;
    const int kind = DirectoryKind();
    CGraphicsContainer* pContainer = GetContainer();
    if (ShowElementIds && pContainer && (kind == 1 || kind == 2)) {
        std::vector<NodeSuffix> suffixes;
        BOOL written = RunTreeTransaction([&] {
            for (POSITION pos = pContainer->m_treeNodes.GetHeadPosition(); pos;) {
                auto* pNode = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pContainer->m_treeNodes.GetNext(pos));
                if (!pNode || pNode->m_bRemoved)
                    continue;
                CString id = pNode->m_strName;
                if (!IsIdText(id))
                    continue;
                NodeSuffix suffix{pNode, CString(), false, CString()};
                if (kind == 1)
                    suffix.note = ObjectSuffix(id);
                else
                    ProcessSuffix(id, suffix);
                suffixes.push_back(suffix);
            }
        });
        if (written) {
            for (const NodeSuffix& suffix : suffixes) {
                CGraphicsTextBox* pBox = suffix.pNode->GetTextBox();
                if (pBox && !suffix.bKeepNote)
                    pBox->m_strNote = suffix.note;
                if (!suffix.classLabel.IsEmpty()) {
                    suffix.pNode->m_strLabel = suffix.classLabel;
                    if (pBox)
                        pBox->m_strLabel = suffix.classLabel;
                }
                suffix.pNode->m_bRelayout = 1;
            }
        }
    }
    if (m_hWnd)
        Invalidate(TRUE);
}

void CTreeView::OnUpdateHideId(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(ShowElementIds == 0);
}

void CTreeView::OnAllowSelfInheritance()
{
    AllowSelfInheritance = AllowSelfInheritance ? 0 : 1;
}

void CTreeView::OnUpdateAllowSelfInheritance(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(AllowSelfInheritance == 1);
}

void CTreeView::OnAllowBaseClassInheritance()
{
    AllowBaseClassInheritance = AllowBaseClassInheritance ? 0 : 1;
}

void CTreeView::OnUpdateAllowBaseClassInheritance(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(AllowBaseClassInheritance == 1);
}

void CTreeView::OnHelpFile()
{
    const int kind = DirectoryKind();
    if (kind == 2)
        theApp.EditHelpFile("_Process_Directory_Help_File.help");
    else if (kind == 3)
        theApp.EditHelpFile("_Actor_Directory_Help_File.help");
}

void CTreeView::OnObjectHelpFile()
{
    theApp.EditHelpFile("_Object_Directory_Help_File.help");
}

CString CTreeView::GetCommandProcessKind(CString processName)
{
    CString result = "Command";
    const int colons = processName.Find("::");
    if (colons < 0)
        return result;
    CString objectId = processName.Left(colons);
    objectId.Trim();
    if (!IsIntegerText(objectId) || !IsIdText(objectId))
        return result;
    CMatterSet object(theModelDatabase.m_pDatabase);
    object.m_strFilter = "Matter_ID = " + objectId;
    object.Open();
    if (!object.IsEOF()) {
        const CString dataType = object.m_Data_Type;
        if (dataType.Left(4) == "Form")
            result = "Form";
        else if (dataType == "Dialog")
            result = "Dialog";
        else if (dataType.Left(8) == "Web Form")
            result = "Web Form";
    }
    object.Close();
    return result;
}
