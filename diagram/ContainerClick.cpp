// What a left click and a mouse move in a directory view do to its container: the expand box,
// the select mode (the current ids, the Ctrl toggle of a form's menu type, the notes behind the
// labels, the trace id) and the drag of the selected node.

#include "common/TraceLink.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "diagram/DirectoryWalk.h"
#include "diagram/GraphicsContainer.h"
#include "platform/gdi/DC.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/VirtualKeys.h"

namespace {

// An id text fit for a filter, or "" for any other text: typed and stored ids are texts, and
// only a decimal one may enter SQL.
CString FilterId(CString text)
{
    return IsIdText(text) ? text : CString();
}

// The menu variant of a form or dialog type and back; other types are kept.
CString ToggleMenuType(const CString& dataType)
{
    if (dataType == "Dialog On Menu")
        return "Dialog";
    if (dataType == "Dialog")
        return "Dialog On Menu";
    if (dataType == "Form On Menu")
        return "Form";
    if (dataType == "Form")
        return "Form On Menu";
    return dataType;
}

// The Object of a select click: the menu toggle under Ctrl, then the process it belongs to and
// the note behind its label.
void SelectObjectNode(CGraphicsTreeNode* pNode)
{
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    CString name, dataType;
    CString current = FilterId(CurrentObjectId);
    if (!current.IsEmpty()) {
        CMatterSet object(pDatabase);
        object.m_strFilter = "Matter_ID = " + current;
        object.Open();
        if (!object.IsEOF()) {
            name = object.m_Name;
            dataType = object.m_Data_Type;
            if (GetAsyncKeyState(VK_CONTROL) & 0x8000) {
                CString toggled = ToggleMenuType(dataType);
                if (toggled != dataType) {
                    object.Edit();
                    object.m_Data_Type = toggled;
                    object.Update();
                    dataType = toggled;
                }
                pNode->m_strDataType = ToggleMenuType(pNode->m_strDataType);
            }
        }
        object.Close();
    }
    CGraphicsTextBox* pBox = pNode->GetTextBox();
    if (name.Left(6) == "Button") {
        CProcessSet process(pDatabase);
        process.Open();
        const CString wanted = CurrentObjectId + "::" + name + ";";
        for (; !process.IsEOF(); process.MoveNext()) {
            if (process.m_Name == wanted) {
                if (LinkProcessObjectDisplay)
                    CurrentProcessId = IntToText((int)process.m_Process_ID);
                break;
            }
        }
        process.Close();
        return;
    }
    CString nodeId = FilterId(pNode->m_strName);
    if (nodeId.IsEmpty())
        return;
    CProcessMatterSet links(pDatabase);
    links.m_strFilter = "Matter_ID = " + nodeId;
    links.Open();
    if (links.IsEOF()) {
        if (pBox)
            pBox->m_strNote = dataType;
    } else {
        CurrentProcessId = "-1";
        for (; !links.IsEOF(); links.MoveNext()) {
            if (links.m_Process_ID <= -1) {
                // A link to no process: a repair of the model.
                links.Delete();
                continue;
            }
            if (!ProcessRowExists(links.m_Process_ID))
                continue;
            const CString processId = IntToText((int)links.m_Process_ID);
            if (pBox)
                pBox->m_strNote = dataType + "  <:" + processId + ">";
            if (LinkProcessObjectDisplay)
                CurrentProcessId = processId;
            break;
        }
    }
    links.Close();
}

// The process of a select click: the Object it works on, and the note (and, for a class node,
// the label) of its box.
void SelectProcessNode(CGraphicsTreeNode* pNode)
{
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    CurrentObjectId = "-1";
    CString name;
    CString current = FilterId(CurrentProcessId);
    if (!current.IsEmpty()) {
        CProcessSet process(pDatabase);
        process.m_strFilter = "Process_ID = " + current;
        process.Open();
        if (!process.IsEOF())
            name = process.m_Name;
        process.Close();
    }
    const int colons = name.Find("::");
    if (colons >= 0 && IsIntegerText(name.Left(colons))) {
        // A button's process is named after its Object.
        if (LinkProcessObjectDisplay)
            CurrentObjectId = name.Left(colons);
        return;
    }
    CString nodeId = FilterId(pNode->m_strName);
    if (nodeId.IsEmpty())
        return;
    CGraphicsTextBox* pBox = pNode->GetTextBox();
    CProcessMatterSet link(pDatabase);
    link.m_strFilter = "Process_ID = " + nodeId;
    link.Open();
    if (link.IsEOF()) {
        if (pBox)
            pBox->m_strNote.Empty();
    } else if (link.m_Matter_ID <= -1) {
        link.Delete();
    } else {
        const CString objectId = IntToText((int)link.m_Matter_ID);
        CMatterSet object(pDatabase);
        object.m_strFilter = "Matter_ID = " + objectId;
        object.Open();
        if (!object.IsEOF()) {
            CProcessSet classNode(pDatabase);
            classNode.m_strFilter = "Process_ID = " + nodeId + " AND Process_Category = 'Process Class Node'";
            classNode.Open();
            if (!classNode.IsEOF() && pBox)
                pBox->m_strLabel = "( " + object.m_Name + " )";
            classNode.Close();
            if (pBox)
                pBox->m_strNote = "  ( :" + objectId + ")";
            if (LinkProcessObjectDisplay)
                CurrentObjectId = objectId;
        }
        object.Close();
    }
    link.Close();
}

// The current ids of an expand-box click: only the element and its partner.
void TakeExpandBoxIds(CGraphicsObject* pNode, int kind)
{
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    if (kind == 1) {
        CurrentObjectId = pNode->m_strName;
        CString id = FilterId(CurrentObjectId);
        if (id.IsEmpty())
            return;
        CProcessMatterSet links(pDatabase);
        links.m_strFilter = "Matter_ID = " + id;
        links.Open();
        for (; !links.IsEOF(); links.MoveNext()) {
            if (links.m_Process_ID > -1) {
                CurrentProcessId = IntToText((int)links.m_Process_ID);
                break;
            }
        }
        links.Close();
    } else if (kind == 2) {
        CurrentProcessId = pNode->m_strName;
        CString id = FilterId(CurrentProcessId);
        if (id.IsEmpty())
            return;
        CProcessMatterSet link(pDatabase);
        link.m_strFilter = "Process_ID = " + id;
        link.Open();
        if (!link.IsEOF() && link.m_Matter_ID > -1)
            CurrentObjectId = IntToText((int)link.m_Matter_ID);
        link.Close();
    } else if (kind == 3) {
        CurrentActorId = pNode->m_strName;
    }
}

} // namespace

void CGraphicsContainer::BeginPlaceObject(CGraphicsObject* pObject)
{
    m_nEditMode = DYNAMIC_DOWNCAST(CGraphicsTreeNode, pObject) ? CONTAINER_MODE_PLACE_NODE : CONTAINER_MODE_PLACE_LINK;
    m_pPending = pObject;
    if (pObject && pObject->GetKind() == "Matter")
        m_pLastPlaced = pObject;
}

void CGraphicsContainer::BeginCopyNode(CGraphicsObject* pNode)
{
    m_pPending = pNode;
    if (DYNAMIC_DOWNCAST(CGraphicsTreeNode, pNode))
        m_nEditMode = CONTAINER_MODE_PLACE_COPY;
}

int CGraphicsContainer::ClickAt(CDC* pDC, CPoint* pPoint, int kind, CGraphicsObject* const* ppHit)
{
    m_bMoved = 0;
    m_pSelected = nullptr;
    CGraphicsObject* pHit = ppHit ? *ppHit : ObjectAtPoint(*pPoint, 0);
    if (m_bExpandBoxHit && pHit) {
        TakeExpandBoxIds(pHit, kind);
        ToggleExpandAt(pDC, pPoint);
        return 1;
    }
    m_pClicked = pHit;
    int placed = 1;
    if (m_nEditMode == 0)
        m_nEditMode = CONTAINER_MODE_SELECT;

    if (m_nEditMode == CONTAINER_MODE_SELECT) {
        if (pHit) {
            if (kind == 2)
                CurrentObjectId = "-1";
            CGraphicsTreeNode* pNode = nullptr;
            if (kind == 1 || kind == 2) {
                pNode = DYNAMIC_DOWNCAST(CGraphicsTreeNode, FindNode(pHit->m_strName));
                if (pNode && pNode->m_bRemoved)
                    pNode = nullptr;
            }
            if (pNode && kind == 1)
                SelectObjectNode(pNode);
            else if (pNode && kind == 2)
                SelectProcessNode(pNode);
            if (kind == 2) {
                DebugTraceId = pHit->m_strName;
                TraceHighlightFlag = 0;
            }
            pHit->BeginDrag(pDC, pPoint);
            m_pSelected = pHit;
            if (kind == 2)
                CDebugSocket::SendTraceId(CurrentDebugSocket);
        }
    } else if (m_nEditMode == CONTAINER_MODE_PLACE_NODE) {
        placed = PlacePendingNode(pDC, pPoint, pHit, kind);
        if (!placed)
            return 0;
    } else if (m_nEditMode == CONTAINER_MODE_PLACE_LINK) {
        PlacePendingLink(pDC, pPoint, pHit);
    } else if (m_nEditMode == CONTAINER_MODE_PLACE_COPY) {
        placed = PlacePendingCopy(pDC, pPoint, kind);
    }

    if (NodePlacingPending) {
        NodePlacingPending = 0;
        m_nEditMode = 0;
        if (NativeLanguageMode)
            AfxMessageBox("你没有把此物件加到正确的目录!\n查一下, 哪一个是你选好的目录?");
        else
            AfxMessageBox("you did not add the note into a correct diracroty!\nCheck, which is your selected diracroty? ");
    }
    return placed;
}

void CGraphicsContainer::TrackMouse(CDC* pDC, CPoint* pPoint)
{
    m_bMoved = 1;
    if (m_nEditMode == CONTAINER_MODE_SELECT && m_pSelected && !m_pSelected->m_strName.IsEmpty())
        m_pSelected->DragTo(pDC, pPoint);
    if (m_nEditMode == CONTAINER_MODE_PLACE_LINK && !LinkFirstEndPending && pDC) {
        DrawRubberBand(pDC); // the old band, erased
        RubberBandEnd = *pPoint;
        DrawRubberBand(pDC);
    }
}
