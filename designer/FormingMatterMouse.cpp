// The form designer's mouse work after a press: the items that follow a dragged one, the drag
// steps with their outline, the release that moves the followers, links table buttons and saves,
// and the status-bar text of the item under the pointer.

#include "designer/FormingMatterView.h"
#include "designer/FormItemRules.h"

#include "common/ShellServices.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "designer/DesignerGlobals.h"
#include "designer/DesignerText.h"
#include "formrules/FormStore.h"
#include "model/ModelItem.h"
#include "platform/db/SqlQuote.h"
#include "platform/gdi/DC.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowApi.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <vector>

namespace {

// Two items touch when their left edges lie together and one stands on the other, or their upper
// edges lie together and they stand side by side (30 form units either way).
BOOL Touches(const CFormSubMatterObject& a, const CFormSubMatterObject& b)
{
    auto near = [](int u, int v) { return std::abs(u - v) < 30; };
    return (near(a.X1, b.X1) && (near(a.Y2, b.Y1) || near(a.Y1, b.Y2))) ||
           (near(a.Y1, b.Y1) && (near(a.X1, b.X2) || near(a.X2, b.X1)));
}

void AddTag(CObList& list, long tag)
{
    auto* pEntry = new CModelItem;
    pEntry->m_nID = tag;
    list.AddTail(pEntry);
}

std::multiset<long> TagsOf(CObList& list)
{
    std::multiset<long> tags;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        tags.insert(static_cast<CModelItem*>(list.GetNext(pos))->m_nID);
    return tags;
}

// Takes one entry of the tag out of the set; TRUE when there was one.
BOOL TakeTag(std::multiset<long>& tags, long tag)
{
    auto it = tags.find(tag);
    if (it == tags.end())
        return FALSE;
    tags.erase(it);
    return TRUE;
}

// The kinds whose Run_A_Dialog_Form names a form they open.
BOOL IsOpeningKind(const CString& kind)
{
    static const char* const kKinds[] = {"Button Add",     "Button Change",      "Button Select Changing",
                                         "Button Input",   "Button Output",      "Button Web",
                                         "Button OK",      "Button Create",      "Button Move",
                                         "Button Replace", "Button Run",         "Button Display All",
                                         "Button Open",    "Button Make Message", "Button Open Message"};
    if (BeginsWith(kind, "Button Transfer"))
        return TRUE;
    return std::any_of(std::begin(kKinds), std::end(kKinds), [&](const char* k) { return kind == k; });
}

// The text of the highest working-phase bit; empty when none of them is set.
CString FormingMatterMousePhaseText(int phase)
{
    static const struct
    {
        int bit;
        const char* text;
    } kPhases[] = {{32, " Specification  Phase"}, {16, " Ducumentation  Phase"}, {8, " Validation  Phase"},
                   {4, " Assembling  Phase"},     {2, " Designing  Phase"},      {1, " Management  Phase"}};
    for (const auto& p : kPhases)
        if (phase & p.bit)
            return p.text;
    return CString();
}

// "  [Used In A Process:] ..." when a process uses the item's own process as a sub-process.
CString ProcessUseText(const CFormSubMatterObject& item)
{
    CDatabase* pDb = theModelDatabase.m_pDatabase;
    long processId = -1;
    {
        // The one row of that name, the first by key.
        CProcessSet set(pDb);
        set.m_strFilter = "Name = '" + SqlQuote(DecimalText(item.SubMatter_ID) + "::" + item.Name + ";") + "'";
        set.m_strSort = "Process_ID";
        set.Open(-1, 0, 0);
        if (!set.IsEOF())
            processId = set.m_Process_ID;
        set.Close();
    }
    if (processId < 0)
        return CString();
    long userId = -1;
    {
        CProcessSubProcessSet set(pDb);
        set.m_strFilter = "Sub_ID = " + DecimalText(processId);
        set.Open(-1, 0, 0);
        if (!set.IsEOF())
            userId = set.m_Process_ID;
        set.Close();
    }
    if (userId < 0)
        return CString();
    CProcessSet set(pDb);
    set.m_strFilter = "Process_ID = " + DecimalText(userId);
    set.Open(-1, 0, 0);
    CString text = set.IsEOF() ? "  [Used In A Process:] " + DecimalText(userId) + "   "
                               : "  [Used In A Process:] " + set.m_Name + ":" + DecimalText(userId) + "   ";
    set.Close();
    return text;
}

CString ItemHoverText(const CFormSubMatterObject& item, long formRows, long formLines)
{
    CString text;
    if (item.Database_TableID > 0)
        text += " [Table:] " + DecimalText(item.Database_TableID) + " ";
    else if (item.m_bFromDatabaseTable)
        text += " [Table:] " + DecimalText(item.Owner_Matter_ID) + " ";
    if (item.SubMatter_ID > -1 && item.Web_SubMatter_ID > -1 && item.SubMatter_ID != item.Web_SubMatter_ID)
        text += " [Web's data (id=" + DecimalText(item.Web_SubMatter_ID) + ") has this database value] ";
    if (item.Equal_To_Data > -1) {
        text += " [Euqle_To_Data:] ";
        if (item.Equal_To_Data > 0)
            text += DecimalText(item.Equal_To_Data);
    }
    text += "  [Item Type:] " + item.Item_Type;
    if (item.Wide_No > 0 && item.High_No > 0)
        text += ((formRows >= 1 && formLines >= 1) ? "  [Great Phalanx Cover Type:] " : "  [Phalanx Type:] ") +
                DecimalText(item.Wide_No) + "x" + DecimalText(item.High_No);
    text += "  [Type:] " + item.Data_Type + " ";
    if (item.Condition_Of_Hiding != "FALSE")
        text += "  [Hiding:] " + item.Condition_Of_Hiding + " ";
    if (item.Condition_Of_Unable != "FALSE")
        text += "  [Unable:] " + item.Condition_Of_Unable + " ";
    if (!item.Button_Used_By.IsEmpty())
        text += "  [Used By:] " + item.Button_Used_By + " ";
    if (!item.ResetData.IsEmpty())
        text += "\t[Reset Value:] " + item.ResetData + " ";
    const CString& kind = item.Item_Type;
    if (item.Run_A_Dialog_Form > -1 && IsOpeningKind(kind))
        text += "  [Open Dialog:] " + DecimalText(item.Run_A_Dialog_Form) + " ";
    else if (item.Run_A_Dialog_Form > -1 && (kind == "Button Select" || kind == "Button Select All"))
        text += "  [Select Table:] " + DecimalText(item.Run_A_Dialog_Form) + " ";
    else if (item.Run_A_Dialog_Form > -1 && (kind == "Button Delete" || kind == "Button Delete Record"))
        text += "  [Delete Table:] " + DecimalText(item.Run_A_Dialog_Form) + " ";
    else if (IsButtonKind(kind) && !item.Run_Process_Form_Dialog.IsEmpty())
        text += "  [Run A Process:] " + item.Run_Process_Form_Dialog + " ";
    text += ProcessUseText(item);
    if (!item.Filter_Rule.IsEmpty())
        text += "  [Filter:] " + item.Filter_Rule + "   ";
    return text;
}

} // namespace

CPoint CFormingMatterView::ClientToForm(CPoint point)
{
    CClientDC dc(this);
    OnPrepareDC(&dc);
    dc.DPtoLP(&point);
    return point;
}

void CFormingMatterView::EmptyMovingLists()
{
    for (CObList* pList : {&m_listMoveX, &m_listMoveY, &m_listMoveBlock, &m_listCluster}) {
        while (!pList->IsEmpty())
            delete static_cast<CModelItem*>(pList->RemoveHead());
    }
}

// ---- The press: who follows the selected item ----

void CFormingMatterView::CollectMovingItems()
{
    EmptyMovingLists();
    CFormSubMatterObject* pSelected = m_pSelectedItem;
    if (!pSelected || !GetDocument())
        return;
    CObList& list = GetDocument()->m_listItems;
    std::vector<CFormSubMatterObject*> items;
    items.reserve(list.GetCount());
    for (POSITION pos = list.GetHeadPosition(); pos;)
        items.push_back(static_cast<CFormSubMatterObject*>(list.GetNext(pos)));

    // The cluster: the selected item and every item chained to it by touching edges. Touching is
    // mutual, so each item joins once, when a member it touches is taken from the work list.
    std::vector<char> inCluster(items.size(), 0);
    std::vector<size_t> members;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]->FormSubMatter_Tag == pSelected->FormSubMatter_Tag) {
            inCluster[i] = 1;
            members.push_back(i);
            m_nAnchorX = items[i]->X1;
            m_nAnchorY = items[i]->Y1;
            break;
        }
    for (size_t k = 0; k < members.size(); ++k) {
        const CFormSubMatterObject& member = *items[members[k]];
        for (size_t i = 0; i < items.size(); ++i)
            if (!inCluster[i] && items[i] != pSelected && Touches(*items[i], member)) {
                inCluster[i] = 1;
                members.push_back(i);
            }
    }
    for (size_t i : members)
        AddTag(m_listCluster, items[i]->FormSubMatter_Tag);

    // The aligned and block items.
    const int mode = m_nMovingMode;
    for (size_t i = 0; i < items.size(); ++i) {
        CFormSubMatterObject* pItem = items[i];
        if (pItem == pSelected)
            continue;
        const int x1 = pItem->X1, y1 = pItem->Y1;
        if ((mode == 0 || mode == 1) && x1 - 8 < m_nAnchorX && m_nAnchorX < x1 + 8) {
            if (mode == 1)
                pItem->X1 = m_nAnchorX;
            if (inCluster[i])
                AddTag(m_listMoveX, pItem->FormSubMatter_Tag);
        }
        if ((mode == 0 || mode == 1) && y1 - 8 < m_nAnchorY && m_nAnchorY < y1 + 8) {
            if (mode == 1)
                pItem->Y1 = m_nAnchorY;
            if (inCluster[i])
                AddTag(m_listMoveY, pItem->FormSubMatter_Tag);
        }
        if (mode == 2 && m_nAnchorX < x1 + 8 && inCluster[i])
            AddTag(m_listMoveBlock, pItem->FormSubMatter_Tag);
        if (mode == 3 && m_nAnchorY > y1 - 8 && inCluster[i])
            AddTag(m_listMoveBlock, pItem->FormSubMatter_Tag);
    }
    // Until a drag step runs, the item stands at its anchor: a drag whose every step lay outside
    // the window moves no follower.
    m_nDragX1 = m_nAnchorX;
    m_nDragY1 = m_nAnchorY;
}

// ---- Moves ----

void CFormingMatterView::OnMouseMove(UINT, CPoint point)
{
    if (DynamicButtonTestMode == 1)
        return;
    Default();
    if (std::abs(point.x - m_nPressX) <= 1 && std::abs(point.y - m_nPressY) <= 1) {
        Default();
        return;
    }
    if (m_bSkipNextMove) {
        m_bSkipNextMove = FALSE;
        Default();
        return;
    }
    CFormingMatterDoc* pDoc = GetDocument();
    if (!pDoc || !pDoc->m_pFormObject)
        return;
    if (m_bDragging) {
        pDoc->m_bModified = TRUE;
        DragSelectedItem(point);
        return;
    }
    const CPoint p = ClientToForm(point);
    ShowHoverText(p.x, p.y);
}

void CFormingMatterView::DragSelectedItem(CPoint point)
{
    m_bMoved = TRUE;
    CRect client;
    GetClientRect(&client);
    // The selected item must still be one of the document's (a reload replaces them all).
    if (!client.PtInRect(point) || !m_pSelectedItem || !GetDocument()->m_listItems.Find(m_pSelectedItem))
        return;
    CFormSubMatterObject* pItem = m_pSelectedItem;
    CClientDC dc(this);
    OnPrepareDC(&dc);
    CRect outline(pItem->X1, pItem->Y1, pItem->X2, pItem->Y2);
    outline.NormalizeRect();
    dc.DrawFocusRect(&outline);
    CPoint p = point;
    dc.DPtoLP(&p);
    const int dx = p.x - m_nDragLastX, dy = p.y - m_nDragLastY;
    pItem->X1 += dx;
    pItem->X2 += dx;
    pItem->Y1 += dy;
    pItem->Y2 += dy;
    m_rcMeasure = CRect(pItem->X1, pItem->Y1, pItem->X2, pItem->Y2);
    m_rcMeasure.NormalizeRect();
    dc.DrawFocusRect(&m_rcMeasure);
    m_nDragX1 = pItem->X1;
    m_nDragY1 = pItem->Y1;
    m_nDragLastX = p.x;
    m_nDragLastY = p.y;
}

// ---- The release ----

void CFormingMatterView::EndDrag()
{
    m_bDragging = FALSE;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (m_bMoved) {
        m_bMoved = FALSE;
        Invalidate();
    }
}

void CFormingMatterView::OnLButtonUp(UINT, CPoint point)
{
    CFormingMatterDoc* pDoc = GetDocument();
    if (!pDoc || !pDoc->m_pFormObject) {
        EndDrag();
        Default();
        return;
    }
    CObList& items = pDoc->m_listItems;
    if (DynamicButtonTestMode == 1) {
        if (!SelectItemAt(point) &&
            AfxMessageBox("Do you want to end a dynamic test button operation ? Whether or not the end, close the form "
                          "undisturbed.",
                          MB_YESNO) == IDYES) {
            ::SetCursor(WaitCursor);
            theFormStore.ApplyButtonConditions(&items);
            ::SetCursor(ArrowCursor);
            DynamicButtonTestMode = 0;
        }
        // The selection above captured the mouse again: a release lets it go in every case.
        EndDrag();
        Invalidate();
        Default();
        return;
    }
    if (m_nSameLinkStep > 1) {
        LinkInitialValue();
        m_nSameLinkStep = 0;
        ClearSelectionCopy(theSelectedItem);
        ClearSelectionCopy(thePreviousSelectedItem);
        EndDrag();
        return;
    }
    const BOOL bMoved = m_bMoved;
    const CPoint p = ClientToForm(point);
    if (!m_bMoved) {
        m_pSelectedItem = nullptr;
        for (POSITION pos = items.GetHeadPosition(); pos;) {
            CFormSubMatterObject* pItem = static_cast<CFormSubMatterObject*>(items.GetNext(pos));
            CRect r(pItem->X1, pItem->Y1, pItem->X2, pItem->Y2);
            r.NormalizeRect();
            if (r.PtInRect(p)) {
                m_pSelectedItem = pItem;
                break;
            }
        }
    } else if (m_pSelectedItem && !items.Find(m_pSelectedItem)) {
        m_pSelectedItem = nullptr;
    }
    CFormSubMatterObject* pSelected = m_pSelectedItem;
    if (!pSelected || pSelected->Item_Type.IsEmpty()) {
        EmptyMovingLists();
        EndDrag();
        return;
    }

    if (bMoved && m_nMovingMode != 0 && m_bDragging) {
        std::multiset<long> block = TagsOf(m_listMoveBlock), alongX = TagsOf(m_listMoveX), alongY = TagsOf(m_listMoveY);
        const int blockDx = m_nDragX1 - m_nAnchorX, blockDy = m_nDragY1 - m_nAnchorY;
        for (POSITION pos = items.GetHeadPosition(); pos;) {
            CFormSubMatterObject* pItem = static_cast<CFormSubMatterObject*>(items.GetNext(pos));
            if (pItem->Form_PageNo != pSelected->Form_PageNo)
                continue;
            const long tag = pItem->FormSubMatter_Tag;
            const int x1 = pItem->X1, y1 = pItem->Y1;
            if ((m_nMovingMode == 2 || m_nMovingMode == 3) && TakeTag(block, tag)) {
                pItem->X1 += blockDx;
                pItem->X2 += blockDx;
                pItem->Y1 += blockDy;
                pItem->Y2 += blockDy;
            } else if (TakeTag(alongX, tag)) {
                pItem->X1 += m_nDragX1 - x1;
                pItem->X2 += m_nDragX1 - x1;
            } else if (TakeTag(alongY, tag)) {
                pItem->Y1 += m_nDragY1 - y1;
                pItem->Y2 += m_nDragY1 - y1;
            }
        }
    }
    m_nDragX1 = m_nAnchorX;
    m_nDragY1 = m_nAnchorY;
    EmptyMovingLists();
    // Every release ends the drag, so the mouse is never left captured.
    EndDrag();
    Default();

    const CString& kind = pSelected->Item_Type;
    if (kind == "Button Delete" || kind == "Button Delete Record" || kind == "Button Move" || kind == "Button Replace" ||
        kind == "Button Add" || kind == "Button Change") {
        long tableId = -1, groupId = -1;
        FindNearestTable(pSelected, p.x, p.y, tableId, groupId);
        LinkReleasedDeleteButton(pDoc, pSelected, tableId);
        if (kind == "Button Move" || kind == "Button Replace")
            LinkMoveReplaceButtons(pDoc, pSelected, tableId);
        if (kind == "Button Add" || kind == "Button Change")
            LinkAddChangeButtons(pDoc, pSelected, tableId, groupId);
    }
    if (bMoved) {
        // The items and the form object in one transaction: one commit for the user to wait for.
        pDoc->m_bModified = TRUE;
        theModelDatabase.m_pDatabase->BeginTrans();
        pDoc->SaveToDatabase();
        theModelDatabase.m_pDatabase->CommitTrans();
    }
    CSize size;
    ResetPageSize(&size);

    const BOOL bControl = IsKeyHeld(VK_CONTROL), bShift = IsKeyHeld(VK_SHIFT), bAlt = IsKeyHeld(VK_MENU);
    if (bControl && !bShift && !bAlt && theSelectedItem.Item_Type != "Label")
        MoveGroupWithItem(pDoc, pSelected);
    else if (pSelected->Item_Type == "Button Display All" && bControl && bShift && bAlt)
        SwitchDisplayAllHiding(pDoc, pSelected);
    else if (bControl && bShift && bAlt)
        SetMovingGroupId(pDoc, pSelected);
}

// ---- The hover text ----

void CFormingMatterView::ShowHoverText(int x, int y)
{
    CFormingMatterDoc* pDoc = GetDocument();
    long formRows = 0, formLines = 0;
    {
        CFormAndTransferSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(FormId());
        set.Open(-1, 0, 0);
        if (!set.IsEOF()) {
            formRows = set.m_RowCharNo;
            formLines = set.m_Line_Number;
        }
        set.Close();
    }
    const BOOL bGreat = formRows >= 1 && formLines >= 1;
    long equalToItem = -1;
    BOOL bEqualTo = FALSE;
    CString keyText;
    const CFormSubMatterObject* pHovered = nullptr;
    CObList& items = pDoc->m_listItems;
    for (POSITION pos = items.GetHeadPosition(); pos;) {
        const CFormSubMatterObject* pItem = static_cast<CFormSubMatterObject*>(items.GetNext(pos));
        if (pItem->Equal_To_Data >= 0) {
            bEqualTo = TRUE;
            equalToItem = pItem->SubMatter_ID;
        }
        if (pItem->Data_Type == "GroupBox" || pItem->Form_PageNo != pDoc->m_nPageNo)
            continue;
        // The last item in list order that holds the pointer is the one shown.
        if (pItem->X1 < x && x < pItem->X2 && pItem->Y2 < y && y < pItem->Y1)
            pHovered = pItem;
        if (BeginsWith(pItem->Data_Type, "Database Auto")) {
            keyText += "  [AutoKey Word:] " + pItem->Name + " (id= " + DecimalText(pItem->SubMatter_ID) + ")";
            if (bGreat)
                keyText += "  [Great Phalanx:] " + DecimalText(formRows) + "x" + DecimalText(formLines);
        } else if (BeginsWith(pItem->Data_Type, "Database Key")) {
            keyText += "  [Key Word:] " + pItem->Name + " (ID= " + DecimalText(pItem->SubMatter_ID) + ")";
            if (bGreat)
                keyText += "  [Phalanx:] " + DecimalText(formRows) + "x" + DecimalText(formLines);
        }
    }
    CString text;
    if (pHovered) {
        text = ItemHoverText(*pHovered, formRows, formLines);
    } else {
        const CString kind = FormKind();
        if (BeginsWith(kind, "Form"))
            text = "[The ViewForm ID:] ";
        else if (BeginsWith(kind, "Dialog"))
            text = "[The Dialog ID:] ";
        text += DecimalText(FormId());
        text += bEqualTo ? "[Load Data By Euqal_To_Data of ID:" + DecimalText(equalToItem) + "]Initial Empty"
                         : CString("[Auto Load All Data]");
        text += keyText;
    }
    if (!::IsWindow(theStatusBar.m_hWnd))
        return;
    theStatusBar.SetPaneText(0, text, TRUE);
    const CString phase = FormingMatterMousePhaseText(theApp.m_nWorkingPhase);
    if (!phase.IsEmpty())
        theStatusBar.SetPaneText(2, phase, TRUE);
}
