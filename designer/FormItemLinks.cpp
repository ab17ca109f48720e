// The links the designer works out from the layout when buttons are placed or released: delete
// buttons to the nearest database table, Move/Replace and Add/Change buttons to the items of
// their groups; and the group gestures of a release with Control held: lining a moving group up,
// setting a group id, and the display-all switch.

#include "designer/FormItemRules.h"
#include "designer/FormingMatterView.h"

#include "dialogs/NameInputDlg.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/GraphicsTree.h"
#include "designer/DesignerGlobals.h"
#include "designer/DesignerText.h"
#include "model/ModelService.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/VirtualKeys.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

// The database table whose data item lies nearest to a point, among the form's shown rows (of
// one page, when page is not negative): first on ties, only nearness below 1000 counts.
struct NearestTableItem
{
    long tableId = -1;
    long itemId = -1;
    CString groupId;
};

NearestTableItem FindNearestTableItem(long formId, int page, int x, int y)
{
    CDatabase* pDb = theModelDatabase.m_pDatabase;
    std::vector<long> tables;
    {
        CMatterSet set(pDb);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext())
            if (IsDatabaseTableType(set.m_Data_Type))
                tables.push_back(set.m_Matter_ID);
        set.Close();
    }
    struct Kept
    {
        int x1, y1, x2, y2;
        long id;
        CString group;
        long owner;
    };
    std::vector<Kept> rows;
    {
        CFormSubMatterSet set(pDb);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext())
            if ((page < 0 || set.m_Form_PageNo == page) && IsShownCondition(set.m_Condition_Of_Hiding))
                rows.push_back({set.m_X1, set.m_Y1, set.m_X2, set.m_Y2, set.m_SubMatter_ID, set.m_Group_ID, -1});
        set.Close();
    }
    for (long table : tables) {
        CMatterSubMatterSet set(pDb);
        set.m_strFilter = "Matter_ID = " + DecimalText(table);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext()) {
            auto row = std::find_if(rows.begin(), rows.end(), [&](const Kept& k) { return k.id == set.m_SubMatter_ID; });
            if (row != rows.end())
                row->owner = table;
        }
        set.Close();
    }
    NearestTableItem nearest;
    long best = 1000;
    for (const Kept& k : rows) {
        if (k.owner < 0)
            continue;
        const long nearness = std::max({0, x - k.x1, k.x2 - x, k.y1 - y, y - k.y2});
        if (nearness < best) {
            best = nearness;
            nearest = {k.owner, k.id, k.group};
        }
    }
    return nearest;
}

// Rewrites an object's Matter row and its Object directory node from the item's names and type.
void WriteObjectOfItem(const CFormSubMatterObject& item)
{
    if (CGraphicsContainer* pContainer = theApp.GetDirectoryContainer(1)) {
        if (auto* pNode = dynamic_cast<CGraphicsTreeNode*>(pContainer->FindNode(DecimalText(item.SubMatter_ID)))) {
            CString showName = item.FormShow_Name;
            pNode->m_strDataType = item.Data_Type;
            pNode->SetLabels(item.Name, showName);
            pNode->m_bModified = 1;
        }
    }
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Matter_ID = " + DecimalText(item.SubMatter_ID);
    set.Open(-1, 0, 0);
    if (!set.IsEOF()) {
        set.Edit();
        set.m_Name = item.Name;
        set.m_FormShow_Name = item.FormShow_Name;
        set.m_Programming_Object_Name = item.Programming_Object_Name;
        set.m_Data_Type = item.Data_Type;
        set.Update();
    }
    set.Close();
}

// ---- Groups of list and edit items for the button pairs ----

struct GroupMember
{
    long id = -1;
    CString showName, dataType;
};

struct ItemGroup
{
    long formId = -1;
    long number = -1;
    std::vector<GroupMember> members;
};

struct MatterInfo
{
    CString showName, dataType;
};

std::map<long, MatterInfo> ReadAllMatters()
{
    std::map<long, MatterInfo> matters;
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.Open(-1, 0, 0);
    for (; !set.IsEOF(); set.MoveNext())
        matters.emplace(set.m_Matter_ID, MatterInfo{set.m_FormShow_Name, set.m_Data_Type});
    set.Close();
    return matters;
}

// The group number of a row that may join a group: an integer Group_ID from 0 to 99 on a row
// without reset value whose Equal_To_Data is -1 or its own id; -1 otherwise.
long JoinableGroupNumber(const CFormSubMatterSet& set)
{
    long number = -1;
    if (!IsIntegerText(set.m_Group_ID) || !TryTextToLong(set.m_Group_ID, number) || number < 0 || number > 99)
        return -1;
    if (!set.m_ResetData.IsEmpty() || (set.m_Equal_To_Data != -1 && set.m_Equal_To_Data != set.m_SubMatter_ID))
        return -1;
    return number;
}

ItemGroup& GroupOf(std::vector<ItemGroup>& groups, long formId, long number)
{
    for (ItemGroup& g : groups)
        if (g.formId == formId && g.number == number)
            return g;
    groups.push_back({formId, number, {}});
    return groups.back();
}

// The item map of a form: one entry per entry of its return list, ":" + the partner's id + ";"
// for an entry whose id has one, ";" for any other (an entry that is no number included);
// trailing empty places go.
CString BuildItemMap(long formId, const std::map<long, long>& partners)
{
    CString variables;
    {
        CFormAndTransferSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
        set.Open(-1, 0, 0);
        if (!set.IsEOF())
            variables = set.m_Dialog_Return_Variables;
        set.Close();
    }
    variables.TrimRight();
    CString map;
    if (variables.IsEmpty())
        return map;
    for (const CString& entry : SplitList(variables)) {
        CString idText = entry.Mid(1);
        idText.Trim();
        long id = -1;
        const BOOL bNumber = IsIntegerText(idText) && TryTextToLong(idText, id);
        auto it = bNumber ? partners.find(id) : partners.end();
        map += it != partners.end() ? ":" + DecimalText(it->second) + ";" : CString(";");
    }
    while (!map.IsEmpty() && map[map.GetLength() - 1] == ';')
        map = map.Left(map.GetLength() - 1);
    return map;
}

BOOL TypeFits(const CString& targetType, const CString& sourceType)
{
    return targetType == sourceType || theModelService.IsAssignableDataType(targetType, sourceType, "");
}

BOOL IsAlwaysHidden(const CString& condition)
{
    return condition == "TRUE" || condition == "true" || condition == "1";
}

} // namespace

BOOL IsKeyHeld(int vk)
{
    return (::GetKeyState(vk) & 0xF000) == 0xF000;
}

// ---- Delete buttons and their tables ----

void CFormingMatterView::LinkDeleteButtonToTable(CFormingMatterDoc* pDoc, long formId, long buttonId, int x, int y,
                                                 int force)
{
    const NearestTableItem nearest = FindNearestTableItem(formId, -1, x, y);
    m_pSelectedItem = FindDocumentItem(pDoc->m_listItems, buttonId);
    CFormSubMatterObject* pButton = m_pSelectedItem;
    if (nearest.tableId < 0 || !pButton || pButton->Item_Type != "Button Delete")
        return;
    if (pButton->Run_A_Dialog_Form == -1 || force) {
        pButton->Run_A_Dialog_Form = nearest.tableId;
        CheckDeleteButtonKind(pDoc, pButton, nearest.itemId);
    }
}

void CFormingMatterView::FindNearestTable(const CFormSubMatterObject* pItem, int x, int y, long& tableId, long& groupId)
{
    const NearestTableItem nearest = FindNearestTableItem(FormId(), pItem->Form_PageNo, x, y);
    tableId = nearest.tableId;
    // A group that is no number counts as none.
    if (!TryTextToLong(nearest.groupId, groupId))
        groupId = -1;
}

void CFormingMatterView::CheckDeleteButtonKind(CFormingMatterDoc* pDoc, CFormSubMatterObject* pButton, long id)
{
    if (pButton->Item_Type != "Button Delete Record" || id < 0)
        return;
    const long formId = FormId();
    BOOL bList = FALSE;
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = ItemRowFilter(formId, id);
        set.Open(-1, 0, 0);
        bList = !set.IsEOF() && (BeginsWith(set.m_Item_Type, "ListBox") || BeginsWith(set.m_Item_Type, "Grid Table"));
        set.Close();
    }
    if (!bList || AfxMessageBox("The 'Button Delete Record' (ID= " + DecimalText(pButton->SubMatter_ID) +
                                    " will best be changed to 'Button Delete'\n",
                                MB_YESNO) != IDYES)
        return;
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = ItemRowFilter(formId, pButton->SubMatter_ID);
        set.Open(-1, 0, 0);
        if (!set.IsEOF()) {
            set.Edit();
            set.m_Item_Type = "Button Delete";
            // The table the button was just given goes with its new kind.
            set.m_Run_A_Dialog_Form = pButton->Run_A_Dialog_Form;
            set.Update();
        }
        set.Close();
    }
    pButton->Item_Type = pButton->Data_Type = "Button Delete";
    pButton->FormShow_Name = "Delete";
    pButton->Name.Replace("Delete Record", "Delete");
    pButton->Programming_Object_Name.Replace("Delete_Record", "Delete");
    WriteObjectOfItem(*pButton);
    for (POSITION pos = pDoc->m_listItems.GetHeadPosition(); pos;) {
        auto* pItem = static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetNext(pos));
        if (pItem->Item_Type != "Button Create")
            continue;
        // Its row follows with the document's next save of the items.
        pItem->FormShow_Name = "Save New";
        pItem->Item_Type = pItem->Data_Type = "Button Save New";
        WriteObjectOfItem(*pItem);
        break;
    }
}

void CFormingMatterView::LinkReleasedDeleteButton(CFormingMatterDoc* pDoc, CFormSubMatterObject* pItem, long tableId)
{
    if (tableId == -1)
        return;
    if ((pItem->Item_Type == "Button Delete" || pItem->Item_Type == "Button Delete Record") &&
        pItem->Run_A_Dialog_Form == -1) {
        pItem->Run_A_Dialog_Form = tableId;
        CheckDeleteButtonKind(pDoc, pItem, tableId);
    }
}

// ---- Move/Replace and Add/Change pairs ----

void CFormingMatterView::LinkMoveReplaceButtons(CFormingMatterDoc* pDoc, CFormSubMatterObject* pItem, long tableId)
{
    if (tableId < 0 || (pItem->Item_Type != "Button Move" && pItem->Item_Type != "Button Replace") ||
        !pItem->Form_Special.IsEmpty())
        return;
    const std::map<long, MatterInfo> matters = ReadAllMatters();
    std::vector<ItemGroup> listGroups, editGroups;
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext()) {
            const CString& kind = set.m_Item_Type;
            const BOOL bList = BeginsWith(kind, "Grid Table") || BeginsWith(kind, "ListBox") || BeginsWith(kind, "ComboBox");
            const BOOL bEdit = BeginsWith(kind, "EditBox");
            const long number = (bList || bEdit) ? JoinableGroupNumber(set) : -1;
            if (number < 0)
                continue;
            ItemGroup& group = GroupOf(bList ? listGroups : editGroups, -1, number);
            if (group.members.size() >= 100)
                continue;
            GroupMember member;
            member.id = set.m_SubMatter_ID;
            auto it = matters.find(member.id);
            if (it != matters.end()) {
                member.showName = it->second.showName;
                member.dataType = it->second.dataType;
            }
            group.members.push_back(member);
        }
        set.Close();
    }
    // The first list group and edit group in which an edit member finds its list counterpart (same
    // show name, a type it takes) are the pair; the counterparts map list ids to edit ids.
    std::map<long, long> partners;
    for (const ItemGroup& list : listGroups) {
        for (const ItemGroup& edit : editGroups) {
            for (const GroupMember& e : edit.members) {
                for (const GroupMember& l : list.members) {
                    if (l.showName == e.showName && TypeFits(e.dataType, l.dataType)) {
                        partners.emplace(l.id, e.id);
                        break;
                    }
                }
            }
            if (!partners.empty())
                break;
        }
        if (!partners.empty())
            break;
    }
    if (partners.empty())
        return;
    const long formId = FormId();
    const CString map = BuildItemMap(formId, partners);
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext()) {
            if (set.m_Item_Type == "Button Move" || set.m_Item_Type == "Button Replace") {
                set.Edit();
                set.m_Form_Special = map;
                set.Update();
            }
        }
        set.Close();
    }
    for (POSITION pos = pDoc->m_listItems.GetHeadPosition(); pos;) {
        auto* p = static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetNext(pos));
        if (p->Item_Type == "Button Move" || p->Item_Type == "Button Replace")
            p->Form_Special = map;
    }
}

void CFormingMatterView::LinkAddChangeButtons(CFormingMatterDoc* pDoc, CFormSubMatterObject* pItem, long tableId,
                                              long groupId)
{
    if (tableId < 0 || (pItem->Item_Type != "Button Add" && pItem->Item_Type != "Button Change") ||
        !pItem->Form_Special.IsEmpty())
        return;
    const long formId = FormId();
    const std::map<long, MatterInfo> matters = ReadAllMatters();
    std::vector<ItemGroup> groups;
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext()) {
            const CString& kind = set.m_Item_Type;
            if (!BeginsWith(kind, "EditBox") && !BeginsWith(kind, "Grid Table") && !BeginsWith(kind, "ListBox") &&
                !BeginsWith(kind, "ComboBox"))
                continue;
            const long number = JoinableGroupNumber(set);
            if (number < 0)
                continue;
            ItemGroup& group = GroupOf(groups, set.m_FormingMatter_ID, number);
            auto it = matters.find(set.m_SubMatter_ID);
            if (it == matters.end() || BeginsWith(it->second.dataType, "Database Auto") || group.members.size() >= 100)
                continue;
            group.members.push_back({set.m_SubMatter_ID, it->second.showName, it->second.dataType});
        }
        set.Close();
    }
    const ItemGroup* pKey = nullptr;
    for (const ItemGroup& g : groups)
        if (g.number == groupId) {
            pKey = &g;
            break;
        }
    // The group of another form with the most pairs gives the other form and the pairs; without
    // any the buttons name no form.
    long otherForm = -1;
    std::map<long, long> bestPairs;
    for (const ItemGroup& g : groups) {
        if (g.formId == formId || !pKey)
            continue;
        std::map<long, long> pairs;
        for (const GroupMember& m : g.members) {
            auto key = std::find_if(pKey->members.begin(), pKey->members.end(),
                                    [&](const GroupMember& k) { return k.showName == m.showName; });
            if (key == pKey->members.end())
                break;
            if (TypeFits(key->dataType, m.dataType))
                pairs.emplace(key->id, m.id);
        }
        if (pairs.size() > bestPairs.size()) {
            bestPairs = pairs;
            otherForm = g.formId;
        }
    }
    const CString map = BuildItemMap(formId, bestPairs);
    auto isAddChange = [](const CString& kind) { return kind == "Button Add" || kind == "Button Change"; };
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext()) {
            if (set.m_Form_Special.IsEmpty() && isAddChange(set.m_Item_Type)) {
                set.Edit();
                set.m_Run_A_Dialog_Form = otherForm;
                set.m_Form_Special = map;
                set.Update();
            }
        }
        set.Close();
    }
    for (POSITION pos = pDoc->m_listItems.GetHeadPosition(); pos;) {
        auto* p = static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetNext(pos));
        if (p->Form_Special.IsEmpty() && isAddChange(p->Item_Type)) {
            p->Run_A_Dialog_Form = otherForm;
            p->Form_Special = map;
        }
    }
}

// ---- Moving groups ----

void CFormingMatterView::SetMovingGroupId(CFormingMatterDoc* pDoc, CFormSubMatterObject* pItem)
{
    const CString filter = ItemRowFilter(FormId(), pItem->SubMatter_ID);
    CNameInputDlg dlg;
    dlg.m_strTitle = "Set Its Holizongtal Or Vertical Moving Group ID";
    dlg.m_strPrompt = "Group ID:";
    // A group id is a number, which the identifier check would refuse.
    dlg.m_bNoNameCheck = 1;
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = filter;
        set.Open(-1, 0, 0);
        if (!set.IsEOF())
            dlg.m_strName = set.m_Group_ID;
        set.Close();
    }
    if (dlg.DoModal() != IDOK)
        return;
    CString group = dlg.m_strName;
    group.Trim();
    long rowId = pItem->SubMatter_ID;
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = filter;
    set.Open(-1, 0, 0);
    if (!set.IsEOF()) {
        rowId = set.m_SubMatter_ID;
        if (group.IsEmpty() || !IsIntegerText(group))
            group = DecimalText(rowId);
        set.Edit();
        set.m_Group_ID = group;
        set.Update();
    } else if (group.IsEmpty() || !IsIntegerText(group)) {
        group = DecimalText(rowId);
    }
    set.Close();
    if (CFormSubMatterObject* p = FindDocumentItem(pDoc->m_listItems, rowId))
        p->Group_ID = group;
}

void CFormingMatterView::MoveGroupWithItem(CFormingMatterDoc* pDoc, CFormSubMatterObject* pItem)
{
    if (!pItem || !IsKeyHeld(VK_CONTROL))
        return;
    const long formId = FormId();
    const CString G = pItem->Group_ID;
    const int x0 = pItem->X1, y0 = pItem->Y1;
    CString prefix = pItem->Item_Type;
    if (BeginsWith(prefix, "Button"))
        prefix = "Button";
    else if (BeginsWith(prefix, "EditBox") || BeginsWith(prefix, "ListBox") || BeginsWith(prefix, "Grid Table"))
        prefix = prefix.Left(6);

    struct Row
    {
        long tag, id;
        CString kind, group, hiding;
        int page;
        CRect r; // X1, Y1, X2, Y2 as left, top, right, bottom
        long align;
        BOOL bChanged;
    };
    std::vector<Row> rows;
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "FormingMatter_ID  = " + DecimalText(formId);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext())
            rows.push_back({set.m_Tag, set.m_SubMatter_ID, set.m_Item_Type, set.m_Group_ID, set.m_Condition_Of_Hiding,
                            set.m_Form_PageNo, CRect(set.m_X1, set.m_Y1, set.m_X2, set.m_Y2), set.m_Align_Text, FALSE});
        set.Close();
    }
    auto docItem = [&](const Row& row) { return FindDocumentItem(pDoc->m_listItems, row.id); };
    auto hiddenForOrientation = [](const CString& c) { return IsAlwaysHidden(c) || c == "!FALSE"; };
    auto memberRect = [&](const Row& row) {
        return row.tag == pItem->FormSubMatter_Tag
                   ? CRect(theSelectedItem.X1, theSelectedItem.Y1, theSelectedItem.X2, theSelectedItem.Y2)
                   : row.r;
    };
    std::vector<CRect> members;
    for (Row& row : rows) {
        if (row.group != G && row.kind.Left(6) == prefix &&
            ((x0 - 10 < row.r.left && row.r.left < x0 + 10) || (y0 - 10 < row.r.top && row.r.top < y0 + 10))) {
            row.group = G;
            row.bChanged = TRUE;
            for (POSITION pos = pDoc->m_listItems.GetHeadPosition(); pos;) {
                auto* p = static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetNext(pos));
                if (p->FormSubMatter_Tag == row.tag)
                    p->Group_ID = G;
            }
        }
        if (row.group == G && !hiddenForOrientation(row.hiding) && row.kind != "Label" &&
            row.page == pItem->Form_PageNo)
            members.push_back(memberRect(row));
    }
    BOOL bReversed = FALSE;
    if (members.size() == 1) {
        members.clear();
        for (const Row& row : rows)
            if (row.group == G && !hiddenForOrientation(row.hiding) && row.page == pItem->Form_PageNo)
                members.push_back(memberRect(row));
        bReversed = TRUE;
    }
    int sameRow = 0, sameColumn = 0;
    for (size_t i = 0; i < members.size(); ++i) {
        const int midY = (members[i].top + members[i].bottom) / 2, midX = (members[i].left + members[i].right) / 2;
        BOOL bRow = FALSE, bColumn = FALSE;
        for (size_t j = 0; j < members.size(); ++j) {
            if (i == j)
                continue;
            bRow = bRow || (members[j].bottom <= midY && midY <= members[j].top);
            bColumn = bColumn || (members[j].left <= midX && midX <= members[j].right);
        }
        sameRow += bRow;
        sameColumn += bColumn;
    }
    BOOL bRowGroup = sameRow >= sameColumn;
    if (bReversed)
        bRowGroup = !bRowGroup;

    std::vector<Row*> boxes, labels;
    for (Row& row : rows) {
        if (row.group != G || IsAlwaysHidden(row.hiding) || row.page != pItem->Form_PageNo)
            continue;
        (row.kind == "Label" ? labels : boxes).push_back(&row);
    }
    auto order = [bRowGroup](const Row* a, const Row* b) {
        return bRowGroup ? a->r.left < b->r.left : a->r.top > b->r.top;
    };
    std::stable_sort(boxes.begin(), boxes.end(), order);
    std::stable_sort(labels.begin(), labels.end(), order);
    if (boxes.size() > 50)
        boxes.resize(50);
    if (labels.size() > 50)
        labels.resize(50);
    const long align = bRowGroup ? 0 : 2;
    for (Row* label : labels) {
        if (label->align != align) {
            label->align = align;
            label->bChanged = TRUE;
            if (CFormSubMatterObject* p = docItem(*label))
                p->Align_Text = align;
        }
    }
    const int n = (int)boxes.size();
    const int stepX = n > 1 ? (boxes.back()->r.left - boxes.front()->r.left) / (n - 1) : 0;
    const int stepY = n > 1 ? (boxes.back()->r.top - boxes.front()->r.top) / (n - 1) : 0;
    auto place = [&](Row* row, int x1, int y1) {
        const int width = row->r.right - row->r.left, height = row->r.bottom - row->r.top;
        row->r = CRect(x1, y1, x1 + width, y1 + height);
        row->bChanged = TRUE;
        if (CFormSubMatterObject* p = docItem(*row)) {
            p->X1 = row->r.left;
            p->Y1 = row->r.top;
            p->X2 = row->r.right;
            p->Y2 = row->r.bottom;
        }
    };
    if (!G.IsEmpty() && IsIntegerText(G) && n > 0) {
        const int firstX = boxes.front()->r.left, firstY = boxes.front()->r.top;
        if (bRowGroup) {
            for (int k = 0; k < n; ++k)
                place(boxes[k], firstX + stepX * k, y0);
            if (!labels.empty() && labels.size() <= boxes.size())
                for (size_t k = 0; k < labels.size(); ++k)
                    place(labels[k], boxes[k]->r.left, boxes[k]->r.top + 35);
        } else {
            const BOOL bButton = BeginsWith(pItem->Item_Type, "Button");
            for (int k = 0; k < n; ++k) {
                Row* box = boxes[k];
                int y1 = box->r.top;
                if (bButton)
                    y1 = firstY + stepY * k;
                else if (box->tag == pItem->FormSubMatter_Tag)
                    y1 = theSelectedItem.Y1;
                place(box, x0, y1);
            }
            // Labels beyond the last box keep their place.
            for (size_t k = 0; k < labels.size() && k < boxes.size(); ++k) {
                const int width = labels[k]->r.right - labels[k]->r.left;
                const int x2 = boxes[k]->r.left - 15;
                place(labels[k], x2 - width, boxes[k]->r.top);
            }
        }
    }
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "FormingMatter_ID  = " + DecimalText(formId);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext()) {
            auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.tag == set.m_Tag; });
            if (row == rows.end() || !row->bChanged)
                continue;
            set.Edit();
            set.m_Group_ID = row->group;
            set.m_Align_Text = row->align;
            set.m_X1 = row->r.left;
            set.m_Y1 = row->r.top;
            set.m_X2 = row->r.right;
            set.m_Y2 = row->r.bottom;
            set.Update();
        }
        set.Close();
    }
    pDoc->m_bModified = TRUE;
    pDoc->SaveToDatabase();
    Invalidate();
}

void CFormingMatterView::SwitchDisplayAllHiding(CFormingMatterDoc* pDoc, CFormSubMatterObject* pButton)
{
    const CString own = "!:" + DecimalText(pButton->SubMatter_ID);
    auto alwaysHidden = [](const CString& c) {
        return c == "TRUE" || c == "true" || c == "1" || c == "!FALSE" || c == "!false" || c == "!0";
    };
    CString value;
    std::vector<long> switched;
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "FormingMatter_ID = " + DecimalText(pButton->FormingMatter_ID);
    set.Open(-1, 0, 0);
    for (; !set.IsEOF(); set.MoveNext()) {
        const CString& c = set.m_Condition_Of_Hiding;
        if (set.m_Form_PageNo != 0 || set.m_SubMatter_ID == pButton->SubMatter_ID || (!alwaysHidden(c) && c != own))
            continue;
        if (value.IsEmpty())
            value = alwaysHidden(c) ? own : CString("TRUE");
        set.Edit();
        set.m_Condition_Of_Hiding = value;
        set.Update();
        switched.push_back(set.m_SubMatter_ID);
    }
    set.Close();
    for (long id : switched)
        if (CFormSubMatterObject* p = FindDocumentItem(pDoc->m_listItems, id))
            p->Condition_Of_Hiding = value;
    Invalidate();
}
