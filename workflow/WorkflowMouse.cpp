// The workflow view's left button, mouse moves and cursor: pressing and selecting boxes and
// captions, dragging them alone or with the group that follows them, the rubber line of a new
// state link, the status-bar hints, the hit tests and the two delete commands.

#include "workflow/WorkflowView.h"

#include "common/ShellServices.h"
#include "common/TraceLink.h"
#include "common/Globals.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "designer/DesignerGlobals.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/GraphicsTree.h"
#include "model/ModelItem.h"
#include "model/ProcessObject.h"
#include "platform/gdi/DC.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/WindowApi.h"
#include "workflow/StateDefinitionDlg.h"

#include <cstring>
#include <map>
#include <set>
#include <vector>

namespace {

CWorkflowProcessObject* BoxAt(CWorkflowDoc* pDoc, POSITION pos)
{
    return pos ? static_cast<CWorkflowProcessObject*>(pDoc->m_processList.GetAt(pos)) : nullptr;
}

// The rectangle normalised: left <= right and top <= bottom, as the hit tests compare.
CRect Normalized(const CRect& rect)
{
    CRect r = rect;
    r.NormalizeRect();
    return r;
}

// Strictly inside a y-up rectangle: borders do not count.
BOOL StrictlyInside(const CRect& r, CPoint p)
{
    return r.left < p.x && p.x < r.right && r.bottom < p.y && p.y < r.top;
}

void AppendItem(CObList& list, long nTag)
{
    auto* pItem = new CModelItem;
    pItem->m_nID = nTag;
    list.AddTail(pItem);
}

} // namespace

BOOL IsItemIDInList(CObList* pList, long nID)
{
    if (!pList)
        return FALSE;
    for (POSITION pos = pList->GetHeadPosition(); pos;)
        if (static_cast<CModelItem*>(pList->GetNext(pos))->m_nID == nID)
            return TRUE;
    return FALSE;
}

CPoint CWorkflowView::ToLogical(CPoint point)
{
    CClientDC dc(this);
    OnPrepareDC(&dc);
    dc.DPtoLP(&point);
    return point;
}

// ---- Hit tests ----

namespace {

// The first element of the list whose rectangle holds the point; hit keeps the rectangle last
// tested, normalized.
template <class T, class RectOf>
POSITION HitTestRects(CObList& list, CPoint point, CRect& hit, RectOf rectOf)
{
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        POSITION here = pos;
        hit = Normalized(rectOf(*static_cast<T*>(list.GetNext(pos))));
        if (hit.PtInRect(point))
            return here;
    }
    return nullptr;
}

} // namespace

POSITION CWorkflowView::HitTestProcessBox(int x, int y)
{
    return HitTestRects<CWorkflowProcessObject>(GetDocument()->m_processList, CPoint(x, y), m_rcHit,
                                                [](const CWorkflowProcessObject& box) { return box.m_rcBox; });
}

POSITION CWorkflowView::HitTestLinkCaption(int x, int y)
{
    return HitTestRects<CWorkflowLink>(GetDocument()->m_linkList, CPoint(x, y), m_rcHit,
                                       [](const CWorkflowLink& link) { return link.m_rcKeptCaption; });
}

// ---- Pressing ----

void CWorkflowView::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_ptLastDown = point;
    m_nLastDownFlags = nFlags;
    // A press with Ctrl held links without the dialog even when the key went to another window
    // (the view had no keyboard focus): the press itself tells the key's state.
    if (nFlags & MK_CONTROL)
        m_bCtrlDown = TRUE;
    m_pClickedProcess = nullptr;
    CWorkflowDoc* pDoc = GetDocument();
    if (!(theApp.m_nWorkingPhase & 2) || !pDoc)
        return;

    if (PendingAddProcess) {
        // A press on a box selects it instead of placing a new one.
        if (SelectProcessBoxAt(point)) {
            PendingAddProcess = 0;
            return;
        }
        switch (m_nAddProcessKind) {
        case 1: AddProcessBoxAt(point); break;
        case 3: AddFormBoxAt(point); break;
        case 4: AddWaitingFormBoxAt(point); break;
        case 5: AddDialogBoxAt(point); break;
        case 6: AddWaitingDialogBoxAt(point); break;
        case 8: AddCodingCommandBoxAt(point); break;
        default: break;
        }
        PendingAddProcess = 0;
        return;
    }
    if (PendingAddLink) {
        BeginStateLinkLine(point.x, point.y);
        return;
    }
    if (m_bCtrlDown && !WorkflowLinkMode) {
        BeginStateLinkLine(point.x, point.y);
        return;
    }
    if (WorkflowLinkMode) {
        SetCursor(ArrowCursor);
        const CPoint lp = ToLogical(point);
        if (!HitTestProcessBox(m_ptDragStart.x, m_ptDragStart.y) && HitTestProcessBox(lp.x, lp.y))
            RemindEnteringState();
        TrackStateLinkLine(point);
        WorkflowLinkMode = 0;
        CreateStateLinkFromPicks();
        if (m_bCtrlDown) {
            ResetModes(TRUE);
            SetCursor(ArrowCursor);
            Invalidate(TRUE);
        }
        m_bAltDown = m_bCtrlDown = m_bShiftDown = 0;
        return;
    }
    if (SelectProcessBoxAt(point)) {
        TreeSearchByName = 0;
        PrepareGroupMove(0, point);
        if (SelectedLinkTag >= 0 && !PendingAddLink && !PendingAddProcess && !CoincidePreviousEndMode &&
            !CoincideNextBeginMode && SelectedBoxTag >= 0)
            AttachSelectedLinkToBox();
        return;
    }
    const CPoint lp = ToLogical(point);
    if (CoincidePreviousEndMode || CoincideNextBeginMode) {
        const int nMode = CoincidePreviousEndMode ? 0 : 1;
        if (POSITION pos = HitTestLinkCaption(lp.x, lp.y)) {
            m_pCoincideLink = static_cast<CWorkflowLink*>(pDoc->m_linkList.GetAt(pos));
            CoincideClickedState(nMode);
        } else {
            CoincidePreviousEndMode = CoincideNextBeginMode = 0;
            SelectedLinkTag = -1;
            m_pCoincideLink = nullptr;
        }
        return;
    }
    if (SelectLinkCaptionAt(point)) {
        PrepareGroupMove(1, point);
        return;
    }
    // Empty space: the modes end, and the moves drag the caption still selected, if any.
    CoincidePreviousEndMode = CoincideNextBeginMode = 0;
    SelectedLinkTag = -1;
    m_pCoincideLink = nullptr;
    m_ptDragStart = lp;
    {
        CClientDC dc(this);
        OnPrepareDC(&dc);
        CFont* pOldFont = nullptr;
        COLORREF crOldText = 0;
        SelectDiagramFont(&dc, pOldFont, crOldText);
        HighlightSelectedBox(&dc);
        dc.SetTextColor(crOldText);
        if (pOldFont)
            dc.SelectObject(pOldFont);
    }
    m_bCaptionPressed = TRUE;
    CScrollView::OnLButtonDown(nFlags, point);
}

BOOL CWorkflowView::SelectProcessBoxAt(CPoint point)
{
    m_nPickedTag = -1;
    CurrentProcessId = "-1";
    m_bCommandCoding = FALSE;
    SelectedBoxTag = -1;
    if (LinkProcessObjectDisplay)
        CurrentObjectId = "-1";

    CWorkflowDoc* pDoc = GetDocument();
    CClientDC dc(this);
    OnPrepareDC(&dc);
    CPoint lp = point;
    dc.DPtoLP(&lp);
    POSITION hit = nullptr;
    for (POSITION pos = pDoc->m_processList.GetHeadPosition(); pos && !hit;) {
        POSITION here = pos;
        auto* pBox = static_cast<CWorkflowProcessObject*>(pDoc->m_processList.GetNext(pos));
        if (Normalized(pBox->m_rcBox).PtInRect(lp))
            hit = here;
    }
    // The old box repainted plainly and the new one highlighted read the model once together.
    LookupScope lookups(this);
    Lookups();
    if (!hit)
        return FALSE;
    auto* pBox = BoxAt(pDoc, hit);
    m_pClickedProcess = pBox;
    if (m_nSelectionKind == 1)
        UnhighlightSelectedBox();
    DebugTraceId = DecimalText(pBox->m_nProcessId);
    m_nPickedTag = pBox->m_nTag;
    TraceHighlightFlag = 0;
    pDoc->m_processList.RemoveAt(hit);
    pDoc->m_processList.AddHead(pBox);
    if (pBox->m_strShowName.IsEmpty())
        pBox->m_strShowName = pBox->m_strName;

    m_bDragging = TRUE;
    m_bBoxPressed = TRUE;
    pDoc->m_bChanged = TRUE;
    m_ptDragStart = lp;
    m_pMovedProcess = pBox;
    UnhighlightSelectedLink();
    m_nSelectionKind = 1;
    SetCapture();
    {
        CFont* pOldFont = nullptr;
        COLORREF crOldText = 0;
        SelectDiagramFont(&dc, pOldFont, crOldText);
        HighlightSelectedBox(&dc);
        dc.SetTextColor(crOldText);
        if (pOldFont)
            dc.SelectObject(pOldFont);
    }
    CDebugSocket::SendTraceId(CurrentDebugSocket);

    CurrentObjectId = "-1";
    CurrentObjectName = "";
    CurrentProcessId = DecimalText(pBox->m_nProcessId);
    CurrentProcessName = "";
    CurrentActorId = "-1";
    CurrentActorName = "";
    m_bCommandCoding = pBox->m_strCategory == "Program Coding" || pBox->m_strCategory == "Program Command";
    SelectedBoxTag = pBox->m_nTag;

    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    if (LinkProcessObjectDisplay && CurrentProcessId != "-1" && !CurrentProcessId.IsEmpty()) {
        if (CGraphicsContainer* pDirectory = theApp.GetDirectoryContainer(0)) {
            // A damaged directory may nest its nodes in a cycle: each node is visited once.
            std::set<CString> visited;
            CString name = CurrentProcessId;
            int flag = 0;
            while (!name.IsEmpty() && name != "-1" && visited.insert(name).second) {
                auto* pNode = dynamic_cast<CGraphicsNode*>(pDirectory->FindNode(name));
                if (!pNode)
                    break;
                if (auto* pTreeNode = dynamic_cast<CGraphicsTreeNode*>(pNode))
                    pTreeNode->m_bOpened = flag;
                flag = 1;
                name = pNode->GetParentName();
            }
        }
    }

    // The owner object: up the parents until a process has one; a process met twice ends the
    // search (the parents form a cycle).
    long nProcess = pBox->m_nProcessId;
    long nOwner = -1;
    std::set<long> visited;
    while (nProcess >= 0 && nOwner < 0 && visited.insert(nProcess).second) {
        CProcessMatterSet matters(pDatabase);
        matters.m_strFilter = "Process_ID = " + DecimalText(nProcess);
        matters.Open();
        const BOOL bRow = !matters.IsEOF();
        const long nMatter = bRow ? matters.m_Matter_ID : -1;
        matters.Close();
        if (bRow && LinkProcessObjectDisplay) {
            nOwner = nMatter;
            break;
        }
        CProcessSubProcessSet parents(pDatabase);
        parents.m_strFilter = "Sub_ID = " + DecimalText(nProcess);
        parents.Open();
        const long nParent = parents.IsEOF() ? -1 : parents.m_Process_ID;
        parents.Close();
        if (nParent < 0)
            break;
        nProcess = nParent;
    }
    if (nOwner >= 0)
        CurrentObjectId = DecimalText(nOwner);

    if (!CurrentObjectId.IsEmpty()) {
        CMatterSet set(pDatabase);
        set.m_strFilter = "Matter_ID = " + CurrentObjectId;
        set.Open();
        if (!set.IsEOF())
            CurrentObjectName = set.m_Name;
        set.Close();
    }
    if (!CurrentProcessId.IsEmpty()) {
        CProcessSet set(pDatabase);
        set.m_strFilter = "Process_ID = " + CurrentProcessId;
        set.Open();
        if (!set.IsEOF())
            CurrentProcessName = set.m_Name;
        set.Close();
    }
    return TRUE;
}

BOOL CWorkflowView::SelectLinkCaptionAt(CPoint point)
{
    CWorkflowDoc* pDoc = GetDocument();
    CClientDC dc(this);
    OnPrepareDC(&dc);
    CFont* pOldFont = nullptr;
    COLORREF crOldText = 0;
    SelectDiagramFont(&dc, pOldFont, crOldText);
    CPoint lp = point;
    dc.DPtoLP(&lp);
    POSITION hit = nullptr;
    for (POSITION pos = pDoc->m_linkList.GetHeadPosition(); pos && !hit;) {
        POSITION here = pos;
        auto* pLink = static_cast<CWorkflowLink*>(pDoc->m_linkList.GetNext(pos));
        m_rcHit = Normalized(pLink->m_rcKeptCaption);
        if (m_rcHit.PtInRect(lp))
            hit = here;
    }
    if (hit) {
        auto* pLink = static_cast<CWorkflowLink*>(pDoc->m_linkList.GetAt(hit));
        CurrentObjectId = "-1";
        CurrentObjectName = "";
        CurrentProcessId = "-1";
        m_bCommandCoding = FALSE;
        SelectedBoxTag = -1;
        CurrentProcessName = "";
        CurrentActorId = "-1";
        CurrentActorName = "";
        if (m_nSelectionKind == 2)
            UnhighlightSelectedLink();
        pDoc->m_linkList.RemoveAt(hit);
        pDoc->m_linkList.AddHead(pLink);
        if (m_nSelectionKind == 1)
            UnhighlightSelectedBox();
        HighlightSelectedLink();
        m_ptDragStart = lp;
        m_nSelectionKind = 2;
        m_pSelectedLink = pLink;
        m_bCaptionPressed = TRUE;
        m_bDragging = TRUE;
        pDoc->m_bChanged = TRUE;
        SetCapture();
    }
    dc.SetTextColor(crOldText);
    if (pOldFont)
        dc.SelectObject(pOldFont);
    return hit != nullptr;
}

void CWorkflowView::DispatchSecondaryClick(UINT nFlags, CPoint point)
{
    m_ptLastDown = point;
    m_nLastDownFlags = nFlags;
    CWorkflowDoc* pDoc = GetDocument();
    if (!(theApp.m_nWorkingPhase & 2) || !pDoc)
        return;
    if (SelectProcessBoxAt(point)) {
        TreeSearchByName = 0;
        PrepareGroupMove(0, point);
        return;
    }
    if (CoincidePreviousEndMode || CoincideNextBeginMode) {
        const int nMode = CoincidePreviousEndMode ? 0 : 1;
        const CPoint lp = ToLogical(point);
        if (POSITION pos = HitTestLinkCaption(lp.x, lp.y)) {
            m_pCoincideLink = static_cast<CWorkflowLink*>(pDoc->m_linkList.GetAt(pos));
            CoincideClickedState(nMode);
            return;
        }
        AfxMessageBox(1722);
        if (AfxMessageBox(1719, MB_YESNO) != IDYES) {
            CoincidePreviousEndMode = CoincideNextBeginMode = 0;
            SelectedLinkTag = -1;
            m_pCoincideLink = nullptr;
        }
        return;
    }
    if (SelectLinkCaptionAt(point)) {
        PrepareGroupMove(1, point);
        return;
    }
    CClientDC dc(this);
    OnPrepareDC(&dc);
    CFont* pOldFont = nullptr;
    COLORREF crOldText = 0;
    SelectDiagramFont(&dc, pOldFont, crOldText);
    CPoint lp = point;
    dc.DPtoLP(&lp);
    m_ptDragStart = lp;
    HighlightSelectedBox(&dc);
    dc.SetTextColor(crOldText);
    if (pOldFont)
        dc.SelectObject(pOldFont);
}

// ---- Releasing ----

void CWorkflowView::ClearGroupLists()
{
    for (CObList* pList : {&m_listColumnBoxes, &m_listRowBoxes, &m_listBlockBoxes, &m_listConnectedBoxes, &m_listColumnLinks,
                           &m_listRowLinks, &m_listBlockLinks, &m_listConnectedLinks})
        DeleteAllObjects(pList);
    m_connectedBoxTags.clear();
    m_connectedLinkTags.clear();
}

namespace {

// Takes the tag's entry out of the list; TRUE when it was there.
BOOL WorkflowMouseTakeEntry(CObList& list, long nTag)
{
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        POSITION here = pos;
        auto* pItem = static_cast<CModelItem*>(list.GetNext(pos));
        if (pItem->m_nID == nTag) {
            list.RemoveAt(here);
            delete pItem;
            return TRUE;
        }
    }
    return FALSE;
}

// Moves the rectangle by the first list that holds the tag: a block by the whole displacement, a
// column to the target's x, a row to the target's y.
BOOL MoveFollower(CRect& rect, long nTag, CObList& block, CObList& column, CObList& row, CPoint d, CPoint target)
{
    const CPoint c((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    if (WorkflowMouseTakeEntry(block, nTag))
        rect.OffsetRect(d.x, d.y);
    else if (WorkflowMouseTakeEntry(column, nTag))
        rect.OffsetRect(target.x - c.x, 0);
    else if (WorkflowMouseTakeEntry(row, nTag))
        rect.OffsetRect(0, target.y - c.y);
    else
        return FALSE;
    return TRUE;
}

} // namespace

void CWorkflowView::ApplyGroupMove()
{
    CWorkflowDoc* pDoc = GetDocument();
    if (pDoc && NodeMovingType != 0 && (m_bBoxMoved || m_bCaptionMoved) && (m_bBoxPressed || m_bCaptionPressed)) {
        const CPoint d(m_ptGroupTarget.x - m_ptGroupAnchor.x, m_ptGroupTarget.y - m_ptGroupAnchor.y);
        // What moved is written at once: the dragged element and its followers.
        std::set<long> movedBoxes, movedLinks;
        if (m_bBoxPressed && m_pMovedProcess)
            movedBoxes.insert(m_pMovedProcess->m_nTag);
        if (m_bCaptionPressed && m_pSelectedLink)
            movedLinks.insert(m_pSelectedLink->m_nTag);
        for (POSITION pos = pDoc->m_processList.GetHeadPosition(); pos;) {
            auto* pBox = static_cast<CWorkflowProcessObject*>(pDoc->m_processList.GetNext(pos));
            if (MoveFollower(pBox->m_rcBox, pBox->m_nTag, m_listBlockBoxes, m_listColumnBoxes, m_listRowBoxes, d,
                             m_ptGroupTarget))
                movedBoxes.insert(pBox->m_nTag);
        }
        for (POSITION pos = pDoc->m_linkList.GetHeadPosition(); pos;) {
            auto* pLink = static_cast<CWorkflowLink*>(pDoc->m_linkList.GetNext(pos));
            const CRect before = pLink->m_rcKeptCaption;
            if (!MoveFollower(pLink->m_rcKeptCaption, pLink->m_nTag, m_listBlockLinks, m_listColumnLinks, m_listRowLinks,
                              d, m_ptGroupTarget))
                continue;
            const CPoint shift(pLink->m_rcKeptCaption.left - before.left, pLink->m_rcKeptCaption.top - before.top);
            pLink->m_rcCaption.OffsetRect(shift.x, shift.y);
            movedLinks.insert(pLink->m_nTag);
        }
        pDoc->SavePositionsOf(movedBoxes, movedLinks);
    }
    m_ptGroupTarget = m_ptGroupAnchor;
    ClearGroupLists();
}

void CWorkflowView::OnLButtonUp(UINT nFlags, CPoint point)
{
    ApplyGroupMove();
    if (NodeMovingType > 0 || m_bBoxPressed)
        EndBoxDrag();
    EndCaptionDrag();
    ResetExtent();
    CScrollView::OnLButtonUp(nFlags, point);
}

void CWorkflowView::FinishDragOnRightButton(CPoint)
{
    ApplyGroupMove();
    if (NodeMovingType > 0) {
        EndBoxDrag();
        EndCaptionDrag();
    } else if (m_bBoxPressed) {
        EndBoxDrag();
    } else if (m_bCaptionPressed) {
        EndCaptionDrag();
    }
    ResetExtent();
}

void CWorkflowView::EndBoxDrag()
{
    m_bBoxPressed = FALSE;
    ReleaseCapture();
    if (m_bBoxMoved) {
        m_bBoxMoved = FALSE;
        Invalidate(TRUE);
    }
}

void CWorkflowView::EndCaptionDrag()
{
    m_bCaptionPressed = FALSE;
    ReleaseCapture();
    if (m_bCaptionMoved) {
        m_bCaptionMoved = FALSE;
        Invalidate(TRUE);
    }
}

// ---- The group that follows ----

void CWorkflowView::AddConnectedLink(CWorkflowDoc*, long nLinkTag, int bExclude, long nExcludedTag)
{
    if ((bExclude == 1 && nLinkTag == nExcludedTag) || !m_connectedLinkTags.insert(nLinkTag).second)
        return;
    AppendItem(m_listConnectedLinks, nLinkTag);
}

void CWorkflowView::CollectConnectedBoxes(CWorkflowDoc* pDoc, long nBoxTag, int bExclude, long nExcludedTag)
{
    // The links of each box, gathered once per press (PrepareGroupMove forgets them).
    std::multimap<long, CWorkflowLink*>& linksOfBox = m_linksOfBox;
    if (linksOfBox.empty())
        for (POSITION pos = pDoc->m_linkList.GetHeadPosition(); pos;) {
            auto* pLink = static_cast<CWorkflowLink*>(pDoc->m_linkList.GetNext(pos));
            linksOfBox.emplace(pLink->m_nPreviousProcessTag, pLink);
            if (pLink->m_nNextProcessTag != pLink->m_nPreviousProcessTag)
                linksOfBox.emplace(pLink->m_nNextProcessTag, pLink);
        }
    // Iterative, each box once: a deep chain needs no deep stack.
    std::vector<long> pending{nBoxTag};
    while (!pending.empty()) {
        const long b = pending.back();
        pending.pop_back();
        if ((bExclude == 1 && b == nExcludedTag) || !m_connectedBoxTags.insert(b).second)
            continue;
        AppendItem(m_listConnectedBoxes, b);
        auto range = linksOfBox.equal_range(b);
        std::vector<long> next;
        for (auto it = range.first; it != range.second; ++it) {
            CWorkflowLink* pLink = it->second;
            AddConnectedLink(pDoc, pLink->m_nTag, bExclude, nExcludedTag);
            const long other = pLink->m_nPreviousProcessTag == b ? pLink->m_nNextProcessTag : pLink->m_nPreviousProcessTag;
            if (other > 0)
                next.push_back(other);
        }
        // Visited in the order the links list them.
        pending.insert(pending.end(), next.rbegin(), next.rend());
    }
}

void CWorkflowView::PrepareGroupMove(int nKind, CPoint point)
{
    ClearGroupLists();
    m_linksOfBox.clear();
    CWorkflowDoc* pDoc = GetDocument();
    CClientDC dc(this);
    OnPrepareDC(&dc);
    CPoint lp = point;
    dc.DPtoLP(&lp);
    CFont* pOldFont = nullptr;
    COLORREF crOldText = 0;
    SelectDiagramFont(&dc, pOldFont, crOldText);
    long nPressedBox = -1, nPressedLink = -1;
    auto restore = [&] {
        dc.SetTextColor(crOldText);
        if (pOldFont)
            dc.SelectObject(pOldFont);
    };
    if (nKind != 0 && nKind != 1) {
        restore();
        return;
    }
    auto walkFrom = [&](long nTag) {
        if (nTag > 0)
            CollectConnectedBoxes(pDoc, nTag, 0, nKind == 0 ? nPressedBox : nPressedLink);
    };
    if (nKind == 0) {
        CWorkflowProcessObject* pPressed = nullptr;
        for (POSITION pos = pDoc->m_processList.GetHeadPosition(); pos && !pPressed;) {
            auto* pBox = static_cast<CWorkflowProcessObject*>(pDoc->m_processList.GetNext(pos));
            if (StrictlyInside(pBox->m_rcBox, lp))
                pPressed = pBox;
        }
        if (pPressed) {
            nPressedBox = pPressed->m_nTag;
            m_ptGroupAnchor = GetRectCenter(pPressed->m_rcBox.left, pPressed->m_rcBox.top, pPressed->m_rcBox.right,
                                            pPressed->m_rcBox.bottom);
            for (POSITION pos = pDoc->m_linkList.GetHeadPosition(); pos;) {
                auto* pLink = static_cast<CWorkflowLink*>(pDoc->m_linkList.GetNext(pos));
                if (pLink->m_nPreviousProcessTag == nPressedBox) {
                    AddConnectedLink(pDoc, pLink->m_nTag, 0, nPressedBox);
                    walkFrom(pLink->m_nNextProcessTag);
                } else if (pLink->m_nNextProcessTag == nPressedBox) {
                    AddConnectedLink(pDoc, pLink->m_nTag, 0, nPressedBox);
                    walkFrom(pLink->m_nPreviousProcessTag);
                }
            }
        }
    } else {
        m_ptDragStart = m_ptDragEnd = lp;
        ResetModes(FALSE);
        if (POSITION pos = HitTestLinkCaption(lp.x, lp.y)) {
            auto* pLink = static_cast<CWorkflowLink*>(pDoc->m_linkList.GetAt(pos));
            SelectedLinkTag = pLink->m_nTag;
            SelectedLinkPreviousTag = pLink->m_nPreviousProcessTag;
            SelectedLinkNextTag = pLink->m_nNextProcessTag;
            SelectedLinkWorkflowId = pLink->m_nWorkflowProcessId;
            // Boxes of kinds without a workflow offer no states to tie to.
            auto noWorkflow = [](long nBoxTag) {
                if (nBoxTag < 0)
                    return FALSE;
                CWorkflowSubProcessSet steps(theModelDatabase.m_pDatabase);
                steps.m_strFilter = "Tag = " + DecimalText(nBoxTag);
                steps.Open();
                const long nProcess = steps.IsEOF() ? -1 : steps.m_Sub_Process_ID;
                steps.Close();
                if (nProcess < 0)
                    return FALSE;
                CProcessSet set(theModelDatabase.m_pDatabase);
                set.m_strFilter = "Process_ID = " + DecimalText(nProcess);
                set.Open();
                const CString category = set.IsEOF() ? CString() : set.m_Process_Category;
                set.Close();
                for (LPCTSTR kind : {"Program Command", "Program Coding", "Data Assignment", "Library Modular",
                                     "Modular Coding", "Send Message"})
                    if (category == kind)
                        return TRUE;
                return FALSE;
            };
            if (noWorkflow(SelectedLinkPreviousTag))
                SelectedLinkPreviousTag = -1;
            if (noWorkflow(SelectedLinkNextTag))
                SelectedLinkNextTag = -1;
        }
        CWorkflowLink* pPressed = nullptr;
        for (POSITION pos = pDoc->m_linkList.GetHeadPosition(); pos && !pPressed;) {
            auto* pLink = static_cast<CWorkflowLink*>(pDoc->m_linkList.GetNext(pos));
            if (StrictlyInside(pLink->m_rcCaption, lp))
                pPressed = pLink;
        }
        if (pPressed) {
            nPressedLink = pPressed->m_nTag;
            const CRect& r = pPressed->m_rcCaption;
            m_ptGroupAnchor = GetRectCenter(r.left, r.top, r.right, r.bottom);
            walkFrom(pPressed->m_nPreviousProcessTag);
            walkFrom(pPressed->m_nNextProcessTag);
        }
    }

    // Which of the connected elements follow, by the moving type.
    const CPoint a = m_ptGroupAnchor;
    auto align = [&](long nTag, const CRect& r, CObList& column, CObList& row, CObList& block) {
        const CPoint c = GetRectCenter(r.left, r.top, r.right, r.bottom);
        if (NodeMovingType < 2) {
            if (c.x - 5 < a.x && a.x < c.x + 5)
                AppendItem(column, nTag);
            if (c.y - 5 < a.y && a.y < c.y + 5)
                AppendItem(row, nTag);
        } else if (NodeMovingType == 2) {
            if (a.x < c.x + 5)
                AppendItem(block, nTag);
        } else if (NodeMovingType == 3) {
            if (a.y > c.y - 5)
                AppendItem(block, nTag);
        }
    };
    if (nPressedBox != -1 || nPressedLink != -1) {
        for (POSITION pos = pDoc->m_processList.GetHeadPosition(); pos;) {
            auto* pBox = static_cast<CWorkflowProcessObject*>(pDoc->m_processList.GetNext(pos));
            if (pBox->m_nTag != nPressedBox && m_connectedBoxTags.count(pBox->m_nTag))
                align(pBox->m_nTag, pBox->m_rcBox, m_listColumnBoxes, m_listRowBoxes, m_listBlockBoxes);
        }
        for (POSITION pos = pDoc->m_linkList.GetHeadPosition(); pos;) {
            auto* pLink = static_cast<CWorkflowLink*>(pDoc->m_linkList.GetNext(pos));
            if (pLink->m_nTag != nPressedLink && m_connectedLinkTags.count(pLink->m_nTag))
                align(pLink->m_nTag, pLink->m_rcCaption, m_listColumnLinks, m_listRowLinks, m_listBlockLinks);
        }
    }
    m_linksOfBox.clear();
    pDoc->m_bChanged = TRUE;
    restore();
    SetCapture();
}

long CWorkflowView::GetStepProcessId(long nStepTag)
{
    return CStateDefinitionDlg::GetSubProcessIdOfTag(nStepTag);
}

// ---- Moving ----

void CWorkflowView::OnMouseMove(UINT nFlags, CPoint point)
{
    CScrollView::OnMouseMove(nFlags, point);
    CWorkflowDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    if (m_bDragging) {
        m_bDragging = FALSE;
    } else if (m_bBoxPressed) {
        pDoc->m_bChanged = TRUE;
        DragProcessBoxStep(point);
    } else if (m_bCaptionPressed) {
        pDoc->m_bChanged = TRUE;
        DragLinkCaptionStep(point);
    } else if (WorkflowLinkMode) {
        TrackStateLinkLine(point);
    } else {
        WriteMouseHints(point);
    }
}

void CWorkflowView::DragProcessBoxStep(CPoint point)
{
    m_bBoxMoved = TRUE;
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(point) || !m_pMovedProcess)
        return;
    CClientDC dc(this);
    OnPrepareDC(&dc);
    CRect& box = m_pMovedProcess->m_rcBox;
    m_rcHit = Normalized(box);
    dc.DrawFocusRect(&m_rcHit);
    CPoint lp = point;
    dc.DPtoLP(&lp);
    box.OffsetRect(lp.x - m_ptDragStart.x, lp.y - m_ptDragStart.y);
    m_rcHit = Normalized(box);
    dc.DrawFocusRect(&m_rcHit);
    m_ptGroupTarget = GetRectCenter(box.left, box.top, box.right, box.bottom);
    m_ptDragStart = lp;
}

void CWorkflowView::DragLinkCaptionStep(CPoint point)
{
    m_bCaptionMoved = TRUE;
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(point) || !m_pSelectedLink)
        return;
    CClientDC dc(this);
    OnPrepareDC(&dc);
    CRect& kept = m_pSelectedLink->m_rcKeptCaption;
    m_rcHit = Normalized(kept);
    dc.DrawFocusRect(&m_rcHit);
    CPoint lp = point;
    dc.DPtoLP(&lp);
    kept.OffsetRect(lp.x - m_ptDragStart.x, lp.y - m_ptDragStart.y);
    m_pSelectedLink->m_rcCaption = kept;
    m_rcHit = Normalized(kept);
    dc.DrawFocusRect(&m_rcHit);
    m_ptGroupTarget = GetRectCenter(kept.left, kept.top, kept.right, kept.bottom);
    m_ptDragStart = lp;
    CWorkflowLink* pLink = m_pSelectedLink;
    if (pLink->m_nWorkflowProcessId > 0 && pLink->m_nPreviousProcessTag > 0 && pLink->m_nNextProcessTag < 0 &&
        !pLink->m_strStateName.IsEmpty())
        GetDocument()->SetEndLinkCaptions(pLink->m_nWorkflowProcessId, pLink->m_strStateName, kept.top, kept.bottom,
                                          kept.left, kept.right);
}

void CWorkflowView::TrackStateLinkLine(CPoint point)
{
    CClientDC dc(this);
    OnPrepareDC(&dc);
    CPen pen(PS_SOLID, 1, dc.GetBkColor());
    CPen* pOldPen = dc.SelectObject(&pen);
    const int nOldRop = dc.SetROP2(R2_XORPEN);
    CPoint lp = point;
    dc.DPtoLP(&lp);
    if (m_bLinkLineFresh) {
        // The line starts where the first end was picked, whatever way the mouse went since: the
        // pick decides the link's previous box, so the first move must not take its place.
        m_bLinkLineFresh = FALSE;
        dc.MoveTo(m_ptDragStart);
        dc.LineTo(lp.x, lp.y);
        m_ptDragEnd = lp;
        GetDocument()->m_bChanged = TRUE;
    } else {
        dc.MoveTo(m_ptDragStart);
        dc.LineTo(m_ptDragEnd.x, m_ptDragEnd.y);
        dc.MoveTo(m_ptDragStart);
        dc.LineTo(lp.x, lp.y);
        m_ptDragEnd = lp;
        GetDocument()->m_bChanged = TRUE;
    }
    dc.SetROP2(nOldRop);
    dc.SelectObject(pOldPen);
}

void CWorkflowView::XorStateLinkLine(CDC* pDC)
{
    CPen pen(PS_SOLID, 1, pDC->GetBkColor());
    CPen* pOldPen = pDC->SelectObject(&pen);
    const int nOldRop = pDC->SetROP2(R2_XORPEN);
    pDC->MoveTo(m_ptDragStart);
    pDC->LineTo(m_ptDragEnd.x, m_ptDragEnd.y);
    pDC->SetROP2(nOldRop);
    pDC->SelectObject(pOldPen);
}

// ---- Hints ----

namespace {

// Pane 2's words for the working phase; FALSE when no phase bit is set (the pane keeps its text).
BOOL WorkflowMousePhaseText(int phase, BOOL bBox, CString& text)
{
    const struct
    {
        int bit;
        LPCTSTR box, other;
    } phases[] = {
        {32, " Specification  Phase", " Specification  Phase"}, {16, " Documentation  Phase", " Ducumentation  Phase"},
        {8, " Validation  Phase", " Validation  Phase"},         {4, " Assembling  Phase", " Assembling  Phase"},
        {2, " Designing  Phase", " Designing  Phase"},           {1, " Management  Phase", " Management  Phase"},
    };
    for (const auto& p : phases)
        if (phase & p.bit) {
            text = bBox ? p.box : p.other;
            return TRUE;
        }
    return FALSE;
}

CString StateNameOfTag(const CString& tagText)
{
    CWorkflowStateSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Tag = " + tagText;
    set.Open();
    CString name;
    BOOL bFound = !set.IsEOF();
    if (bFound)
        name = set.m_Workflow_State_Name;
    set.Close();
    return bFound ? name + ": " + tagText : CString();
}

} // namespace

void CWorkflowView::WriteMouseHints(CPoint point)
{
    CWorkflowDoc* pDoc = GetDocument();
    const CPoint lp = ToLogical(point);
    auto inside = [&](const CRect& r) { return r.left < lp.x && lp.x < r.right && r.bottom < lp.y && lp.y < r.top; };
    auto write = [&](const CString& text, BOOL bBox) {
        if (!theStatusBar.m_hWnd)
            return;
        theStatusBar.SetPaneText(0, text, TRUE);
        CString phase;
        if (WorkflowMousePhaseText(theApp.m_nWorkingPhase, bBox, phase))
            theStatusBar.SetPaneText(2, phase, TRUE);
    };
    BOOL bFound = FALSE;
    for (POSITION pos = pDoc->m_processList.GetHeadPosition(); pos;) {
        auto* pBox = static_cast<CWorkflowProcessObject*>(pDoc->m_processList.GetNext(pos));
        if (!inside(pBox->m_rcBox))
            continue;
        bFound = TRUE;
        CString text = "PROCESS ID:  " + DecimalText(pBox->m_nProcessId) + " ;        Its Tag:   " + DecimalText(pBox->m_nTag);
        const int colons = pBox->m_strName.Find("::");
        if (colons >= 0 && IsIntegerText(pBox->m_strName.Left(colons))) {
            CString item = pBox->m_strName.Left(colons);
            item.Trim();
            CFormSubMatterSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "SubMatter_ID = " + item;
            set.Open();
            if (!set.IsEOF()) {
                text += " ;        Call Table/Dialog:   " + DecimalText(set.m_Run_A_Dialog_Form);
                if (set.m_Run_A_Dialog_Form < 0 &&
                    (set.m_Item_Type == "Button Login" || BeginsWith(set.m_Item_Type, "Button Select") ||
                     BeginsWith(set.m_Item_Type, "Button Delete Record")))
                    text = "Error! This button must select a database table ID !\n" + text;
            }
            set.Close();
        }
        write(text, TRUE);
        CurrentWorkflowStepTag = pBox->m_nTag;
    }
    for (POSITION pos = pDoc->m_linkList.GetHeadPosition(); pos;) {
        auto* pLink = static_cast<CWorkflowLink*>(pDoc->m_linkList.GetNext(pos));
        if (!inside(pLink->m_rcCaption))
            continue;
        bFound = TRUE;
        CString text = "State Tag:  " + DecimalText(pLink->m_nStateTag) + " ;  Entering State's Condition:   " +
                       pLink->m_strStateCondition + " ;  PREVIOUS STATE LIST:   ";
        // The previous end states: the items between the commas, up to an empty one.
        const CString& list = pLink->m_strPreviousEndStateTags;
        int start = list.Find(',');
        int nAppended = 0;
        while (start >= 0) {
            const int end = list.Find(',', start + 1);
            if (end < 0)
                break;
            CString item = list.Mid(start + 1, end - start - 1);
            item.Trim();
            if (item.IsEmpty())
                break;
            const CString entry = StateNameOfTag(item);
            if (!entry.IsEmpty())
                text += (nAppended++ ? ", " : "") + entry;
            start = end;
        }
        text += " ;  NEXT STATE: ";
        if (pLink->m_nNextBeginStateTag > -1)
            text += StateNameOfTag(DecimalText(pLink->m_nNextBeginStateTag));
        write(text, FALSE);
        break;
    }
    if (!bFound && pDoc->m_pProcess) {
        write("The Parent-Process ID:  " + DecimalText(pDoc->m_pProcess->m_nProcessID) +
                  " ;          The Parent-Process Tag:   " + DecimalText(pDoc->m_pProcess->m_nStepTag),
              FALSE);
        CurrentWorkflowStepTag = pDoc->m_pProcess->m_nStepTag;
    }
}

// ---- Link arming, deleting, cursor ----

void CWorkflowView::BeginStateLinkLine(int x, int y)
{
    CClientDC dc(this);
    OnPrepareDC(&dc);
    ResetModes(FALSE);
    CPoint lp(x, y);
    dc.DPtoLP(&lp);
    m_ptDragStart = m_ptDragEnd = lp;
    WorkflowLinkMode = 1;
    m_bLinkLineFresh = TRUE;
    SetCapture();
}

void CWorkflowView::OnAddStateLink()
{
    if (GetDocument()->m_processList.IsEmpty())
        return;
    PendingAddLink = 1;
    PendingAddProcess = CoincidePreviousEndMode = CoincideNextBeginMode = 0;
}

void CWorkflowView::OnDeleteNode()
{
    if (m_nSelectionKind != 1)
        return;
    m_nSelectionKind = 0;
    ResetModes(FALSE);
    SelectedLinkTag = -1;
    m_pCoincideLink = nullptr;
    CWorkflowDoc* pDoc = GetDocument();
    if (pDoc->m_processList.IsEmpty())
        return;
    {
        CClientDC dc(this);
        OnPrepareDC(&dc);
        CFont* pOldFont = nullptr;
        COLORREF crOldText = 0;
        SelectDiagramFont(&dc, pOldFont, crOldText);
        pDoc->DeleteFirstProcessBox();
        dc.SetTextColor(crOldText);
        if (pOldFont)
            dc.SelectObject(pOldFont);
    }
    m_pMovedProcess = m_pClickedProcess = nullptr;
    Invalidate(TRUE);
}

void CWorkflowView::OnDeleteLink()
{
    if (m_nSelectionKind != 2)
        return;
    m_nSelectionKind = 0;
    ResetModes(FALSE);
    SelectedLinkTag = -1;
    m_pCoincideLink = nullptr;
    CWorkflowDoc* pDoc = GetDocument();
    if (pDoc->m_linkList.IsEmpty())
        return;
    {
        CClientDC dc(this);
        OnPrepareDC(&dc);
        pDoc->DeleteStateLink();
    }
    m_pSelectedLink = nullptr;
    Invalidate(TRUE);
}

void CWorkflowView::OnDeleteOne()
{
    if (!theModelDatabase.m_pDatabase || !theModelDatabase.m_pDatabase->IsOpen())
        return;
    if (HitTestProcessBox(m_ptDragStart.x, m_ptDragStart.y))
        OnDeleteNode();
    else if (HitTestLinkCaption(m_ptDragStart.x, m_ptDragStart.y))
        OnDeleteLink();
    ResetExtent();
}

BOOL CWorkflowView::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (nHitTest != HTCLIENT)
        return CScrollView::OnSetCursor(pWnd, nHitTest, message);
    if (PendingAddLink == 1 || PendingAddProcess == 1 || CoincidePreviousEndMode == 1 || CoincideNextBeginMode == 1)
        SetCursor(CrossCursor);
    else
        SetCursor(ArrowCursor);
    return TRUE;
}
