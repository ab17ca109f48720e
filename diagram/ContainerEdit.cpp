// Re-parenting of directory nodes (in memory, and with the model's parent-link rows), detaching,
// and the removal operations of the container.

#include "diagram/GraphicsContainer.h"

#include "common/ModelDatabase.h"
#include "common/ModelReadScope.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "diagram/DirectoryDiagram.h"
#include "platform/db/SqlQuote.h"

namespace {

// Deletes the first row (or every row) that the filter selects.
template <class TSet>
void DeleteRows(const CString& filter, bool bAll)
{
    TSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = filter;
    set.Open();
    while (!set.IsEOF()) {
        set.Delete();
        if (!bAll)
            break;
        set.MoveNext();
    }
    set.Close();
}

// Adds one row; fill assigns its columns. Nothing is added when the set does not open.
template <class TSet, class Fill>
void AddRow(Fill fill)
{
    TSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "1 = 0";
    set.Open();
    if (set.IsOpen()) {
        set.AddNew();
        fill(set);
        set.Update();
    }
    set.Close();
}

} // namespace

void CGraphicsContainer::RelinkInMemory(CGraphicsTreeNode* pChild, const CString& parentName)
{
    CString former = pChild->m_strParentName;
    if (!former.IsEmpty()) {
        if (CGraphicsNode* pFormer = DYNAMIC_DOWNCAST(CGraphicsNode, FindNode(former))) {
            pFormer->RemoveChildName(pChild->m_strName);
            pFormer->m_bModified = 1;
        }
    }
    pChild->m_strParentName = parentName;
}

void CGraphicsContainer::SetNodeParent(CString childName, CString parentName)
{
    CGraphicsTreeNode* pChild = DYNAMIC_DOWNCAST(CGraphicsTreeNode, FindNode(childName));
    if (!pChild)
        return;
    pChild->m_bModified = 1;
    if (childName == parentName)
        return;
    RelinkInMemory(pChild, parentName);
    if (pChild->m_strKind == "Matter" && !IsRootParentName(parentName) && parentName != "0" &&
        !(m_pFolderRuleDone && !m_pFolderRuleDone->insert(parentName).second))
        ApplyFolderRule(parentName);
    if (CGraphicsNode* pParent = DYNAMIC_DOWNCAST(CGraphicsNode, FindNode(parentName))) {
        pParent->AddChildName(childName);
        pParent->m_bModified = 1;
    }
}

void CGraphicsContainer::ApplyFolderRule(const CString& parentName)
{
    CMatterSet parent(theModelDatabase.m_pDatabase);
    parent.m_strFilter = "Matter_ID = " + GraphicsNameIdText(parentName);
    parent.Open();
    if (!parent.IsEOF()) {
        CUserDataTypeDefinitionSet type(theModelDatabase.m_pDatabase);
        type.m_strFilter = "Data_Type = '" + SqlQuote(parent.m_Data_Type) + "'";
        type.Open();
        bool basic = !type.IsEOF() && !type.m_Class_Name.IsEmpty();
        type.Close();
        if (basic && parent.m_Data_Type != "Object List") {
            parent.Edit();
            parent.m_Data_Type = "Folder";
            parent.Update();
        }
    }
    parent.Close();
}

CString CGraphicsContainer::MoveNodeToParent(CString childName, CString parentName)
{
    CGraphicsTreeNode* pChild = DYNAMIC_DOWNCAST(CGraphicsTreeNode, FindNode(childName));
    if (!pChild)
        return "-1";
    pChild->m_bModified = 1;
    CString former = pChild->m_strParentName;
    if (childName == parentName)
        return former;

    RelinkInMemory(pChild, parentName);
    CGraphicsNode* pParent = DYNAMIC_DOWNCAST(CGraphicsNode, FindNode(parentName));
    if (pParent) {
        pParent->AddChildName(childName);
        pParent->m_bModified = 1;
    }
    if (IsRootParentName(childName))
        return former;

    // The rows change together: a failure keeps the former parent's row, and the node goes back
    // under its former parent in memory too. The storage defaults a press of the view left pending
    // go in the same commit.
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    BOOL inTransaction = pDatabase->BeginTrans();
    BOOL defaultsWritten = FALSE;
    try {
        WriteParentLink(pChild, former, parentName);
        defaultsWritten = CGraphicsTreeNode::WritePendingStorageDefaults();
    } catch (...) {
        if (inTransaction)
            pDatabase->Rollback();
        if (pParent)
            pParent->RemoveChildName(childName);
        pChild->m_strParentName = former;
        if (CGraphicsNode* pFormer = DYNAMIC_DOWNCAST(CGraphicsNode, FindNode(former)))
            pFormer->AddChildName(childName);
        throw;
    }
    const BOOL kept = inTransaction ? pDatabase->CommitTrans() : TRUE;
    if (defaultsWritten && kept)
        CGraphicsTreeNode::ForgetPendingStorageDefaults();
    return former;
}

void CGraphicsContainer::WriteParentLink(CGraphicsTreeNode* pChild, const CString& former, const CString& parentName)
{
    const CString& kind = pChild->m_strKind;
    CString child = GraphicsNameIdText(pChild->m_strName);
    // The former parent-link row, and for a process its boxes in the former parent's workflow.
    if (!IsRootParentName(former)) {
        CString parent = GraphicsNameIdText(former);
        if (kind == "Actor")
            DeleteRows<CActorSubActorSet>("Actor_ID = " + parent + " AND SubActor_ID = " + child, false);
        else if (kind == "Matter") {
            DeleteRows<CMatterSubMatterSet>("Matter_ID = " + parent + " AND SubMatter_ID = " + child, false);
            if (CModelReadScope* pScope = CModelReadScope::Active())
                pScope->ForgetPairsOf(GraphicsNameToId(pChild->m_strName));
        }
        else if (kind == "Process")
            DeleteRows<CProcessSubProcessSet>("Process_ID = " + parent + " AND Sub_ID = " + child, false);
    }
    if (kind == "Process") {
        CString workflow = former.IsEmpty() ? CString("-1") : GraphicsNameIdText(former);
        DeleteRows<CWorkflowSubProcessSet>("WorkflowProcess_ID = " + workflow + " AND Sub_Process_ID = " + child, true);
    }

    // The new parent-link row.
    if (!IsRootParentName(parentName)) {
        long parent = GraphicsNameToId(parentName);
        long id = GraphicsNameToId(pChild->m_strName);
        if (kind == "Actor") {
            AddRow<CActorSubActorSet>([&](CActorSubActorSet& set) {
                set.m_Actor_ID = parent;
                set.m_SubActor_ID = id;
            });
        } else if (kind == "Matter") {
            AddRow<CMatterSubMatterSet>([&](CMatterSubMatterSet& set) {
                set.m_Matter_ID = parent;
                set.m_SubMatter_ID = id;
            });
            if (CModelReadScope* pScope = CModelReadScope::Active())
                pScope->NotePairAdded(parent, id);
        } else if (kind == "Process") {
            AddRow<CProcessSubProcessSet>([&](CProcessSubProcessSet& set) {
                set.m_Process_ID = parent;
                set.m_Sub_ID = id;
            });
        }
    }

    // A process always has one box in its new parent's workflow (the top-level workflow at the
    // root), and no earlier top-level box.
    if (kind == "Process") {
        CWorkflowSubProcessSet boxes(theModelDatabase.m_pDatabase);
        boxes.m_strFilter = "Sub_Process_ID = " + child;
        boxes.Open();
        for (; !boxes.IsEOF(); boxes.MoveNext())
            if (boxes.m_WorkflowProcess_ID == -1)
                boxes.Delete();
        boxes.Close();
        AddRow<CWorkflowSubProcessSet>([&](CWorkflowSubProcessSet& box) {
            box.m_Sub_Process_ID = GraphicsNameToId(pChild->m_strName);
            box.m_WorkflowProcess_ID = IsRootParentName(parentName) ? -1 : GraphicsNameToId(parentName);
            box.m_X1 = 400;
            box.m_Y1 = 0;
            box.m_X2 = 450;
            box.m_Y2 = -50;
        });
    }
}

void CGraphicsContainer::DetachObject(CGraphicsObject* pObject)
{
    if (!pObject)
        return;
    if (CGraphicsTreeNode* pNode = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pObject)) {
        pNode->SetRect(CRect(0, 0, 0, 0));
        pNode->GetTextBox()->SetRect(CRect(0, 0, 0, 0));
        m_nodeMap.RemoveKey(pNode->m_strName);
        if (POSITION pos = m_treeNodes.Find(pNode))
            m_treeNodes.RemoveAt(pos);
    } else {
        m_objectMap.RemoveKey(pObject->m_strName);
        if (POSITION pos = m_objects.Find(pObject))
            m_objects.RemoveAt(pos);
    }
}

// ---- Removal and deletion ----

void CGraphicsContainer::RemoveNode(const CString& name, int kind)
{
    CGraphicsNode* pNode = DYNAMIC_DOWNCAST(CGraphicsNode, FindNode(name));
    if (!pNode)
        return;
    // A damaged model may have child lists that form a cycle: a node whose removal is under way
    // is not removed (nor queued) a second time.
    for (CGraphicsObject* pBusy : m_removing)
        if (pBusy == pNode)
            return;
    m_removing.push_back(pNode);

    if (CurrentGraphicsObject == pNode)
        ClearCurrentObject();
    SetNodeParent(name, "");

    // Each child detaches itself from the list while the walk goes on: walk a copy.
    std::vector<CString> children;
    for (POSITION pos = pNode->m_childNames.GetHeadPosition(); pos;)
        children.push_back(pNode->m_childNames.GetNext(pos));
    for (const CString& child : children)
        RemoveNode(child, kind);

    m_removedNodes.AddTail(pNode);
    pNode->RemoveAllLinks();
    m_nodeMap.RemoveKey(name);
    if (POSITION pos = m_treeNodes.Find(pNode))
        m_treeNodes.RemoveAt(pos);
    m_removing.pop_back();
}

void CGraphicsContainer::RemoveLink(const CString& name)
{
    if (name.IsEmpty())
        return;
    CObject* pFound = nullptr;
    if (!m_objectMap.Lookup(name, pFound))
        return;
    CGraphicsObject* pObject = static_cast<CGraphicsObject*>(pFound);
    if (CurrentGraphicsObject == pObject)
        ClearCurrentObject();
    if (CGraphicsLink* pLink = DYNAMIC_DOWNCAST(CGraphicsLink, pObject)) {
        for (const CString* pEnd : {&pLink->m_strFromNode, &pLink->m_strToNode})
            if (CGraphicsNode* pNode = DYNAMIC_DOWNCAST(CGraphicsNode, FindNode(*pEnd)))
                pNode->RemoveLinkName(name);
    }
    pObject->m_bRemoved = 1;
    m_removedLinks.AddTail(pObject);
    m_objectMap.RemoveKey(name);
    if (POSITION pos = m_objects.Find(pObject))
        m_objects.RemoveAt(pos);
}

void CGraphicsContainer::RemoveLinkObject(CGraphicsObject* pLink)
{
    if (pLink)
        RemoveLink(pLink->m_strName);
}

void CGraphicsContainer::DeleteNode(CGraphicsObject* pNode)
{
    if (!pNode || pNode->m_strName.IsEmpty())
        return;
    int kind = DeletionKindOfKindText(pNode->m_strKind);
    if (kind == 0 || !pNode->IsKindOf(RUNTIME_CLASS(CGraphicsTreeNode)))
        return;
    // The guard shows its own refusal.
    if (kind == 1 && !CanDeleteObject(pNode->m_strName))
        return;
    RemoveNode(pNode->m_strName, kind);
    DeleteRemovedNodeRecords(kind);
}

void CGraphicsContainer::DeleteNodeByName(const CString& name)
{
    if (CGraphicsObject* pNode = FindNode(name))
        DeleteNode(pNode);
}
