// The clicks that put down what a command of the directory view armed: a new node, the two ends
// of a relation link (with its rubber band), and a copy of a node; and the include-file chooser
// a relation link may start from.

#include "dialogs/NewMultiExistedDlg.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/ResourceStrings.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/DirectoryWalk.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/InheritTypeLink.h"
#include "model/ModelItem.h"
#include "platform/gdi/DC.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"
#include "workflow/WorkflowDoc.h"

#include <set>

CGraphicsObject* LinkFirstEndNode = nullptr;
CPoint RubberBandAnchor{0, 0};
CPoint RubberBandEnd{0, 0};

CString DirectoryMessage(UINT id, const CString& arg)
{
    CString text;
    AfxFormatString1(text, InterfaceLanguageId(id), arg);
    return text;
}

void TellDesignPhaseOnly()
{
    AfxMessageBox(DirectoryMessage(IDS_MODEL_DESIGN_PHASE_ONLY, ""), MB_OK);
}

namespace {

// The Name of the Object's row, empty without one.
CString ContainerPlaceMatterName(const CString& id)
{
    CMatterSet row(theModelDatabase.m_pDatabase);
    row.m_strFilter = "Matter_ID = " + id;
    row.Open();
    CString name = row.IsEOF() ? CString() : row.m_Name;
    row.Close();
    return name;
}

long CountMatterRows(int limit)
{
    CMatterSet rows(theModelDatabase.m_pDatabase);
    rows.Open();
    long count = 0;
    for (; !rows.IsEOF() && count < limit; rows.MoveNext())
        ++count;
    rows.Close();
    return count;
}

// The owner of the member (its Matter_SubMatter row), -1 for none.
long ContainerPlaceOwnerOf(long memberId)
{
    CMatterSubMatterSet rows(theModelDatabase.m_pDatabase);
    rows.m_strFilter = "SubMatter_ID = " + IntToText((int)memberId);
    rows.Open();
    long owner = rows.IsEOF() ? -1 : rows.m_Matter_ID;
    rows.Close();
    return owner;
}

// TRUE when the walk up the owners of start meets target; an id met twice ends the walk.
BOOL HasAncestor(long start, long target)
{
    std::set<long> seen;
    for (long id = ContainerPlaceOwnerOf(start); id != -1 && seen.insert(id).second; id = ContainerPlaceOwnerOf(id))
        if (id == target)
            return TRUE;
    return FALSE;
}

// The INHERIT_MATTER row of a placed link gets its two ends, when it still exists.
void WriteRelationEnds(CGraphicsLink* pLink)
{
    CInheritMatterSet row(theModelDatabase.m_pDatabase);
    row.m_strFilter = "Tag = " + GraphicsNameIdText(pLink->m_strName);
    row.Open();
    if (!row.IsEOF()) {
        row.Edit();
        row.m_FromMatter_ID = GraphicsNameToId(pLink->m_strFromNode);
        row.m_ToMatter_ID = GraphicsNameToId(pLink->m_strToNode);
        row.m_FromMatter_Name = pLink->m_strFromElement;
        row.m_ToMatter_Name = pLink->m_strToElement;
        row.Update();
    }
    row.Close();
}

} // namespace

void DrawRubberBand(CDC* pDC)
{
    if (!pDC)
        return;
    int oldMode = pDC->SetROP2(R2_NOTXORPEN);
    pDC->MoveTo(RubberBandAnchor);
    pDC->LineTo(RubberBandEnd);
    pDC->SetROP2(oldMode);
}

void CGraphicsContainer::DiscardPendingNode()
{
    CGraphicsObject* pNode = m_pPending;
    m_pPending = nullptr;
    if (m_pLastPlaced == pNode)
        m_pLastPlaced = nullptr;
    if (!pNode)
        return;
    if (FindNode(pNode->m_strName) != pNode)
        AddObject(pNode);
    DeleteNode(pNode);
    // A node the deletion guard kept stays as a root of the directory.
}

void CGraphicsContainer::CancelPendingLink()
{
    CGraphicsObject* pLink = m_pPending;
    m_pPending = nullptr;
    LinkFirstEndPending = 1;
    LinkFirstEndNode = nullptr;
    m_nEditMode = CONTAINER_MODE_SELECT;
    if (pLink && FindObject(pLink->m_strName) != pLink)
        delete pLink;
}

int CGraphicsContainer::PlacePendingNode(CDC* pDC, CPoint* pPoint, CGraphicsObject* pHit, int kind)
{
    if (!NodePlacingPending) {
        m_nEditMode = CONTAINER_MODE_SELECT;
        m_bStructureChanged = 1;
        return 1;
    }
    NodePlacingPending = 0;
    CGraphicsTreeNode* pNode = DYNAMIC_DOWNCAST(CGraphicsTreeNode, m_pPending);
    if (!pNode)
        return 0;
    pNode->MoveTo(pPoint);
    auto refuse = [&]() {
        m_nEditMode = CONTAINER_MODE_SELECT;
        m_pSelected = nullptr;
        m_nDragState = GRAPHICS_DRAG_NONE;
        DiscardPendingNode();
        return 0;
    };
    CString label = pNode->m_strLabel;
    label.TrimLeft();
    if (label.IsEmpty()) {
        AfxMessageBox("Caution! could not add a node with an empty name.", MB_OK);
        return refuse();
    }
    label = pNode->m_strLabel;

    if (CGraphicsTreeNode* pParent = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pHit)) {
        const CString parentId = GraphicsNameIdText(pParent->m_strName);
        if (kind == 2)
            theApp.CheckDuplicateNodeName(parentId, label, "-1");
        if (kind == 1 || kind == 3) {
            for (POSITION pos = pParent->m_childNames.GetHeadPosition(); pos;) {
                const CString child = pParent->m_childNames.GetNext(pos);
                CGraphicsObject* pChild = FindNode(child);
                if (pChild && !pChild->m_bRemoved && IsSameProgrammingName(label, pChild->m_strLabel)) {
                    CString text = DirectoryMessage(IDS_MEMBER_NAME_IN_USE, label + "    (ID = " + child + ")");
                    AfxMessageBox(text, MB_OK);
                    theApp.WriteLog(text);
                }
            }
        }
        if (kind == 1) {
            const long owner = theModelDatabase.GetOwnerMatterId(parentId);
            if (owner >= 0 && BeginsWith(theModelDatabase.GetMatterDataType(IntToText((int)owner)), "Database Table")) {
                AfxMessageBox("Caution! The database table field ( ID=" + parentId +
                                  " ) can not have any child object, i.e. it can not be a fold.",
                              MB_OK);
                return refuse();
            }
            const CString parentType = theModelDatabase.GetMatterDataType(parentId);
            if (parentType == "Database")
                pNode->m_strDataType = "Database Table";
            else if (parentType == "User Interface" || parentType == "Web Server")
                pNode->m_strDataType = "Dialog";
            if (BeginsWith(parentType, "Web Form") || BeginsWith(parentType, "Web Page")) {
                AfxMessageBox(NativeLanguageMode ? "注意! 网页的数据是来自顾客的网页文件. 这里不能改变网页数据"
                                                 : "Caution! the data of web page is from customer's web file. you "
                                                   "could not change it here",
                              MB_OK);
                return refuse();
            }
        }
        if (!pParent->AcceptsChild(pNode))
            return refuse();
        AddObject(pNode);
        SetNodeParent(pNode->m_strName, pParent->m_strName);
        RepaintTree(pDC, pParent);
        const long parent = GraphicsNameToId(pParent->m_strName);
        const long id = GraphicsNameToId(pNode->m_strName);
        if (kind == 1) {
            if (parent > 0 && id > 0) {
                CMatterSubMatterSet pair(theModelDatabase.m_pDatabase);
                pair.m_strFilter = "Matter_ID = " + parentId + " AND SubMatter_ID = " + IntToText((int)id);
                pair.Open();
                if (pair.IsEOF()) {
                    pair.AddNew();
                    pair.m_Matter_ID = parent;
                    pair.m_SubMatter_ID = id;
                    pair.Update();
                }
                pair.Close();
                const CString parentType = theModelDatabase.GetMatterDataType(parentId);
                CMatterSet row(theModelDatabase.m_pDatabase);
                row.m_strFilter = "Matter_ID = " + IntToText((int)id);
                row.Open();
                if (!row.IsEOF()) {
                    row.Edit();
                    row.m_Node_Color.Empty();
                    if (BeginsWith(parentType, "Database Table"))
                        row.m_Database_TableID = parent;
                    row.Update();
                }
                row.Close();
                theApp.AssignDefaultMatterType(pNode->m_strName, pNode->m_strLabel, pNode->m_strNativeLabel,
                                               pNode->m_strDataType, pParent->m_strName);
            }
        } else if (kind == 2) {
            CWorkflowDoc::AddMarkedRow<CWorkflowSubProcessSet>(parent, [&](CWorkflowSubProcessSet& box) {
                box.m_Sub_Process_ID = id;
                box.m_X1 = 400;
                box.m_Y1 = 0;
                box.m_X2 = 450;
                box.m_Y2 = -50;
            });
        }
    } else {
        if (!CheckSiblingName("-1", pNode->m_strName, label)) {
            refuse();
            return 0;
        }
        AddObject(pNode);
        CRect rect = pNode->CalcRect(pDC);
        m_rectPage.right = std::max(m_rectPage.right, rect.right);
        m_rectPage.bottom = std::min(m_rectPage.bottom, rect.bottom);
        if (kind == 2 && CountMatterRows(1) == 0)
            AfxMessageBox(NativeLanguageMode ? "注意! 请先添加一个物件到物件目录中."
                                             : "Warning! Please to add a object in object tree first.",
                          MB_OK);
        if (kind == 1) {
            const CString id = GraphicsNameIdText(pNode->m_strName);
            CMatterSet row(theModelDatabase.m_pDatabase);
            row.m_strFilter = "Matter_ID = " + id;
            row.Open();
            if (!row.IsEOF()) {
                row.Edit();
                row.m_Node_Color.Empty();
                row.Update();
            }
            row.Close();
            if (CountMatterRows(2) == 1) {
                // The first Object of a model belongs to its first process when that has none.
                CProcessSet first(theModelDatabase.m_pDatabase);
                first.Open();
                const long processId = first.IsEOF() ? -1 : first.m_Process_ID;
                first.Close();
                if (processId >= 0) {
                    CProcessMatterSet links(theModelDatabase.m_pDatabase);
                    links.m_strFilter = "Process_ID = " + IntToText((int)processId);
                    links.Open();
                    if (links.IsEOF()) {
                        links.AddNew();
                        links.m_Process_ID = processId;
                        links.m_Process_Tag = -1;
                        links.m_Matter_ID = GraphicsNameToId(pNode->m_strName);
                        links.Update();
                    }
                    links.Close();
                }
            }
        }
    }
    m_nEditMode = CONTAINER_MODE_SELECT;
    pNode->m_bModified = 1;
    m_bStructureChanged = 1;
    return 1;
}

void CGraphicsContainer::PlacePendingLink(CDC* pDC, CPoint* pPoint, CGraphicsObject* pHit)
{
    CGraphicsLink* pLink = DYNAMIC_DOWNCAST(CGraphicsLink, m_pPending);
    if (!pLink) {
        m_nEditMode = CONTAINER_MODE_SELECT;
        return;
    }
    CGraphicsTreeNode* pNode = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pHit);
    if (pNode && LinkFirstEndPending) {
        const CString id = GraphicsNameIdText(pNode->m_strName);
        CMatterSubMatterSet members(theModelDatabase.m_pDatabase);
        members.m_strFilter = "Matter_ID = " + id;
        members.Open();
        const BOOL folder = !members.IsEOF();
        members.Close();
        if (!folder) {
            CancelPendingLink();
            m_nEditMode = 0;
            AfxMessageBox("Fail! the first clicked node must be a folder (having child node).", MB_OK);
            return;
        }
        pLink->m_strFromNode = pNode->m_strName;
        pLink->m_strFromElement = ContainerPlaceMatterName(id);
        pLink->m_bModified = 1;
        LinkFirstEndNode = pNode;
        LinkFirstEndPending = 0;
        RubberBandAnchor = RubberBandEnd = *pPoint;
        DrawRubberBand(pDC);
        return;
    }
    if (pNode) {
        const long from = GraphicsNameToId(pLink->m_strFromNode);
        const long to = GraphicsNameToId(pNode->m_strName);
        BOOL cancel = FALSE;
        BOOL selfKept = FALSE;
        if (from == to) {
            CString text = DirectoryMessage(IDS_RELATION_TO_ITSELF_QUESTION, IntToText((int)from));
            if (!AllowSelfInheritance) {
                AfxMessageBox(text, MB_OK);
                theApp.WriteLog(text);
                cancel = TRUE;
            } else if (AfxMessageBox(text, MB_YESNO) == IDYES) {
                theApp.WriteLog(text);
                cancel = TRUE;
            } else {
                selfKept = TRUE;
            }
        }
        if (!cancel && ((!selfKept && HasAncestor(from, to)) || HasAncestor(to, from))) {
            if (!AllowSelfInheritance) {
                AfxMessageBox(DirectoryMessage(IDS_ANCESTOR_WRONG, ""), MB_OK);
                cancel = TRUE;
            } else {
                cancel = AfxMessageBox(DirectoryMessage(IDS_ANCESTOR_QUESTION, ""), MB_YESNO) == IDYES;
            }
        }
        if (cancel) {
            DrawRubberBand(pDC);
            CancelPendingLink();
            return;
        }
        DrawRubberBand(pDC);
        pLink->m_strToNode = pNode->m_strName;
        pLink->m_strToElement = ContainerPlaceMatterName(GraphicsNameIdText(pNode->m_strName));
        pLink->m_bModified = 1;
        // Joining the container registers the link with both end nodes.
        AddObject(pLink);
        if (pDC) {
            pLink->CalcRect(pDC);
            pLink->Draw(pDC);
        }
        m_pPending = nullptr;
        LinkFirstEndNode = nullptr;
        LinkFirstEndPending = 1;
        m_nEditMode = CONTAINER_MODE_SELECT;
        // The row takes the two ends at once: the directories' store writes only after the first
        // release in a directory, and the link must not wait for it.
        WriteRelationEnds(pLink);
        theApp.m_bDirectoryChanged = 1;
        theApp.SaveDirectoryDiagrams();
        return;
    }
    if (!LinkFirstEndPending) {
        DrawRubberBand(pDC);
        CancelPendingLink();
        return;
    }
    CString chosen, second;
    ChooseIncludeClass(chosen, second);
    if (chosen.IsEmpty()) {
        CancelPendingLink();
        return;
    }
    pLink->m_strFromNode = "-1";
    pLink->m_strFromElement = chosen;
    pLink->m_bModified = 1;
    LinkFirstEndNode = nullptr;
    LinkFirstEndPending = 0;
    RubberBandAnchor = RubberBandEnd = *pPoint;
    DrawRubberBand(pDC);
}

int CGraphicsContainer::PlacePendingCopy(CDC* pDC, CPoint* pPoint, int kind)
{
    CGraphicsObject* pSource = m_pPending;
    m_pPending = nullptr;
    m_nEditMode = CONTAINER_MODE_SELECT;
    if (!pSource)
        return 0;
    CString assigned;
    if (kind == 2) {
        CProcessMatterSet link(theModelDatabase.m_pDatabase);
        link.m_strFilter = "Process_ID = " + GraphicsNameIdText(pSource->m_strName);
        link.Open();
        const CString objectId = link.IsEOF() ? CString() : IntToText((int)link.m_Matter_ID);
        link.Close();
        CGraphicsContainer* pObjects = theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_OBJECT);
        if (!objectId.IsEmpty() && pObjects) {
            CGraphicsTreeNode* pObjectCopy = pObjects->CopyNodeByName(objectId, "", "", "", "", 1);
            if (!pObjectCopy)
                return 0;
            assigned = pObjectCopy->m_strName;
            theApp.m_bDirectorySaveAllowed = 1;
            if (theApp.m_pObjectDiagram)
                theApp.m_pObjectDiagram->SaveToModel();
        }
    }
    CGraphicsTreeNode* pCopy = CopyNode(pSource, "", "", assigned, "", "", kind);
    if (!pCopy)
        return 0;
    pCopy->MoveTo(pPoint);
    RepaintTree(pDC, pCopy);
    pSource->m_bModified = 1;
    m_bStructureChanged = 1;
    return 1;
}

void CGraphicsContainer::ChooseIncludeClass(CString& chosenName, CString& secondText)
{
    CObList entries;
    std::set<CString> offered;
    {
        CClassSourceSet classes(theModelDatabase.m_pDatabase);
        classes.Open();
        for (; !classes.IsEOF(); classes.MoveNext()) {
            if (classes.m_Class_Name.IsEmpty() || !classes.m_Inheritable ||
                !offered.insert(classes.m_Class_Name).second)
                continue;
            auto* pItem = new CModelItemEx;
            pItem->m_strName = pItem->m_strSecondText = classes.m_Class_Name;
            pItem->m_strFirstExtra = classes.m_Include_Source;
            pItem->m_strSecondExtra = classes.m_Net_Host;
            pItem->m_nFlag = classes.m_Inheritable ? 1 : 0;
            entries.AddTail(pItem);
        }
        classes.Close();
    }
    CNewMultiExistedDlg chooser(5, nullptr);
    chooser.m_strTitle = "Choose An Include File";
    chooser.m_pItemList = &entries;
    chooser.m_bUseList = 1;
    chooser.m_bNewAllowed = 0;
    chooser.m_nChoice = 0;
    chooser.m_bFixedChoice = 1;
    if (chooser.DoModal() == IDOK) {
        chosenName = chooser.m_strResultName;
    } else {
        chosenName.Empty();
        secondText.Empty();
    }
    DeleteAllObjects(&entries);
}
