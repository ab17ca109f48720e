// The form check when a designer window goes: what the model can be repaired in is repaired, and
// what only the designer can put right is told. The window always closes.

#include "designer/FormingMatterView.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "designer/DesignerText.h"
#include "diagram/GraphicsContainer.h"
#include "diagram/GraphicsObject.h"
#include "formrules/FormStore.h"
#include "model/MatterObject.h"
#include "model/ModelService.h"
#include "platform/db/DBException.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

BOOL IsDeleteKind(const CString& kind)
{
    return kind == "Button Delete" || kind == "Button Delete Record" || kind == "Button Select Deleting" ||
           kind == "Button Clean Database";
}

// A row of the form as the check reads it.
struct CheckedRow
{
    long id = -1;
    CString itemType, filterRule, groupId, sameData;
    long equalTo = -1, tableId = -1, dialogForm = -1;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int CentreX() const { return (x1 + x2) / 2; }
    int CentreY() const { return (y1 + y2) / 2; }
};

std::vector<CheckedRow> ReadFormRows(long formId)
{
    std::vector<CheckedRow> rows;
    CFormSubMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
    set.Open(-1, 0, 0);
    for (; !set.IsEOF(); set.MoveNext()) {
        CheckedRow row;
        row.id = set.m_SubMatter_ID;
        row.itemType = set.m_Item_Type;
        row.filterRule = set.m_Filter_Rule;
        row.groupId = set.m_Group_ID;
        row.sameData = set.m_Same_Database_Data;
        row.equalTo = set.m_Equal_To_Data;
        row.tableId = set.m_Database_TableID;
        row.dialogForm = set.m_Run_A_Dialog_Form;
        row.x1 = set.m_X1;
        row.y1 = set.m_Y1;
        row.x2 = set.m_X2;
        row.y2 = set.m_Y2;
        rows.push_back(row);
    }
    set.Close();
    return rows;
}

// The Matter row's show name, "" when there is none.
CString ShowNameOf(long id)
{
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Matter_ID = " + DecimalText(id);
    set.Open(-1, 0, 0);
    const CString name = set.IsEOF() ? CString() : set.m_FormShow_Name;
    set.Close();
    return name;
}

} // namespace

void CFormingMatterView::OnDestroy()
{
    CFormingMatterDoc* pDoc = GetDocument();
    // With the model closed (the program ending after it) there is nothing to check.
    if (pDoc && pDoc->m_pFormObject && theModelDatabase.m_pDatabase && theModelDatabase.m_pDatabase->IsOpen()) {
        try {
            CheckFormOnClosing();
        } catch (CDBException* e) {
            // The window goes whatever the check met.
            theApp.WriteLog("The form check on closing stopped: " + e->m_strError);
            e->Delete();
            ::SetCursor(ArrowCursor);
        }
    }
    CScrollView::OnDestroy();
}

void CFormingMatterView::CheckFormOnClosing()
{
    CFormingMatterDoc* pDoc = GetDocument();
    const long f = FormId();
    CDatabase* pDb = theModelDatabase.m_pDatabase;

    // Group boxes of the form object that are no longer on the form.
    std::vector<CheckedRow> rows = ReadFormRows(f);
    auto onForm = [&](long id) {
        return std::any_of(rows.begin(), rows.end(), [&](const CheckedRow& r) { return r.id == id; });
    };
    {
        std::set<long> members;
        {
            CMatterSubMatterSet set(pDb);
            set.m_strFilter = "Matter_ID = " + DecimalText(f);
            set.Open(-1, 0, 0);
            for (; !set.IsEOF(); set.MoveNext())
                members.insert(set.m_SubMatter_ID);
            set.Close();
        }
        std::vector<long> orphans;
        {
            CMatterSet set(pDb);
            set.Open(-1, 0, 0);
            for (; !set.IsEOF(); set.MoveNext())
                if (set.m_Data_Type == "GroupBox" && members.count(set.m_Matter_ID) && !onForm(set.m_Matter_ID))
                    orphans.push_back(set.m_Matter_ID);
            set.Close();
        }
        for (long id : orphans) {
            {
                CMatterSet set(pDb);
                set.m_strFilter = "Matter_ID = " + DecimalText(id);
                set.Open(-1, 0, 0);
                if (!set.IsEOF())
                    set.Delete();
                set.Close();
            }
            {
                CMatterSubMatterSet set(pDb);
                set.m_strFilter = "SubMatter_ID = " + DecimalText(id);
                set.Open(-1, 0, 0);
                if (!set.IsEOF())
                    set.Delete();
                set.Close();
            }
            if (CGraphicsContainer* pContainer = theApp.GetDirectoryContainer(1)) {
                pContainer->RemoveNode(DecimalText(id), 1);
                pContainer->DeleteRemovedNodeRecords(1);
            }
        }
    }

    // The inventory: the rows' ids, the login button, the group boxes and the choices with their
    // owner group box (the first that holds the choice's centre strictly inside).
    std::set<CString> rowIdTexts;
    BOOL hasLogin = FALSE;
    std::vector<const CheckedRow*> groups;
    std::vector<std::pair<long, long>> choiceOwners; // choice, owner group box
    for (const CheckedRow& row : rows) {
        rowIdTexts.insert(DecimalText(row.id));
        if (row.itemType == "Button Login")
            hasLogin = TRUE;
        if (row.itemType == "GroupBox")
            groups.push_back(&row);
    }
    for (const CheckedRow& row : rows) {
        if (row.itemType != "Radio Button" && row.itemType != "CheckBox")
            continue;
        const int cx = row.CentreX(), cy = row.CentreY();
        for (const CheckedRow* pGroup : groups)
            if (pGroup->x1 < cx && cx < pGroup->x2 && pGroup->y2 < cy && cy < pGroup->y1) {
                choiceOwners.emplace_back(row.id, pGroup->id);
                break;
            }
    }

    // The login form's user name field is named "User Name".
    if (hasLogin) {
        CMatterSet set(pDb);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext()) {
            const CString& show = set.m_FormShow_Name;
            if (!BeginsWith(set.m_Data_Type, "Database Key") || set.m_Name == "Name" || set.m_Name == "User Name" ||
                !(show.Find("姓名") >= 0 || show.Find("Name") >= 2) || !onForm(set.m_Matter_ID))
                continue;
            const CString id = DecimalText(set.m_Matter_ID);
            theApp.WriteLog("The login field '" + set.m_Name + "' (id=" + id + ") is renamed 'User Name'.");
            set.Edit();
            set.m_Name = "User Name";
            set.Update();
            if (CGraphicsContainer* pContainer = theApp.GetDirectoryContainer(1))
                if (CGraphicsObject* pNode = pContainer->FindNode(id))
                    pNode->GetLabelRef() = "User Name";
            break;
        }
        set.Close();
    }

    ::SetCursor(WaitCursor);
    theModelService.UpdateDatabaseTableLinks();

    // The form's one table: delete buttons of a form over several tables link to none.
    rows = ReadFormRows(f);
    long tableId = -1;
    int deleteCount = 0;
    BOOL first = TRUE;
    for (const CheckedRow& row : rows) {
        if (first && row.tableId != -1) {
            tableId = row.tableId;
            first = FALSE;
        } else if (!first && row.tableId > -1 && row.tableId != tableId) {
            tableId = -1;
            deleteCount = 0;
            break;
        }
        if (IsDeleteKind(row.itemType))
            ++deleteCount;
    }
    if (deleteCount > 0 && tableId > -1)
        for (POSITION pos = pDoc->m_listItems.GetHeadPosition(); pos;) {
            auto* pItem = static_cast<CFormSubMatterObject*>(pDoc->m_listItems.GetNext(pos));
            if (IsDeleteKind(pItem->Item_Type))
                pItem->Run_A_Dialog_Form = tableId;
            if (!rowIdTexts.count(pItem->Group_ID))
                pItem->Group_ID = DecimalText(pItem->SubMatter_ID);
        }
    BOOL hasLoad = FALSE, hasFilter = FALSE;
    {
        CFormSubMatterSet set(pDb);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(f);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext()) {
            if (IsDeleteKind(set.m_Item_Type)) {
                set.Edit();
                set.m_Run_A_Dialog_Form = tableId;
                set.Update();
            }
            if (BeginsWith(set.m_Item_Type, "Button Load"))
                hasLoad = TRUE;
            if (!set.m_Filter_Rule.IsEmpty())
                hasFilter = TRUE;
        }
        set.Close();
    }
    if (hasLoad && !hasFilter)
        AfxMessageBox(NativeLanguageMode ? CString("提醒! 此窗体有'读取'按钮, 但没有筛选规则. 在读取记录时没有一条筛选规则，只能全取出。")
                                         : CString("Remind ! This form haa 'Button Load', but there is no a filter rule.") +
                                               "在读取记录时没有一条筛选规则，只能全取出。");

    // The saving buttons and the keys of the table behind the form.
    rows = ReadFormRows(f);
    BOOL hasCreate = FALSE, hasSaveNew = FALSE;
    CString saveNewData;
    for (const CheckedRow& row : rows) {
        if (row.itemType == "Button Create")
            hasCreate = TRUE;
        else if (row.itemType == "Button Save New") {
            hasSaveNew = TRUE;
            saveNewData = row.sameData;
        } else if (row.itemType == "Button Login")
            hasLogin = TRUE;
    }
    auto rowOf = [&](long id) -> const CheckedRow* {
        for (const CheckedRow& row : rows)
            if (row.id == id)
                return &row;
        return nullptr;
    };
    std::set<long> tables;
    {
        CMatterSet set(pDb);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext())
            if (IsDatabaseTableType(set.m_Data_Type))
                tables.insert(set.m_Matter_ID);
        set.Close();
    }
    long analysed = -1;
    {
        CMatterSubMatterSet set(pDb);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF() && analysed < 0; set.MoveNext())
            if (rowOf(set.m_SubMatter_ID) && tables.count(set.m_Matter_ID))
                analysed = set.m_Matter_ID;
        set.Close();
    }
    BOOL autoKey = FALSE, missingValue = FALSE;
    long keyId = -1;
    if (analysed > -1) {
        std::vector<long> members;
        {
            CMatterSubMatterSet set(pDb);
            set.m_strFilter = "Matter_ID = " + DecimalText(analysed);
            set.Open(-1, 0, 0);
            for (; !set.IsEOF(); set.MoveNext())
                members.push_back(set.m_SubMatter_ID);
            set.Close();
        }
        for (long member : members) {
            CMatterSet set(pDb);
            set.m_strFilter = "Matter_ID = " + DecimalText(member);
            set.Open(-1, 0, 0);
            const CString type = set.IsEOF() ? CString() : set.m_Data_Type;
            set.Close();
            const CheckedRow* pRow = rowOf(member);
            if (BeginsWith(type, "Database Auto")) {
                autoKey = TRUE;
                if (!pRow || pRow->equalTo == -1 || pRow->equalTo == pRow->id)
                    keyId = member;
            }
            if (BeginsWith(type, "Database Auto") || BeginsWith(type, "Database Key")) {
                // A key on the form misses its value when nothing presets it.
                if (!pRow || pRow->equalTo == -1) {
                    missingValue = TRUE;
                    keyId = member;
                }
            }
        }
    }
    if (missingValue && hasLogin)
        AfxMessageBox(CString("Error: Your login table does not have a key data field is set up a 'field value' .\n") +
                      "So, button 'Login' on the registration table can not find the registrant's information! ");
    if (autoKey && !hasCreate && hasSaveNew && saveNewData.Find("-1") < 0 && keyId >= 0) {
        const CheckedRow* pKey = rowOf(keyId);
        if (pKey && BeginsWith(pKey->itemType, "EditBox"))
            AfxMessageBox(CString("Caution! Your form has used a database wich has an 'Database Auto Key' data.\n") +
                          "It is better to change the 'Button Save New'  to be 'Button Create'.\n" +
                          "Otherwise, you might lost saving a new record if the button did not pre-set value '-1' "
                          "to the 'Auto Key'.\n");
    }

    // Unlinked delete buttons, and every row in a group (its own when it names none of the form).
    struct Unlinked
    {
        long id;
        int x, y;
    };
    std::vector<Unlinked> unlinked;
    {
        CFormSubMatterSet set(pDb);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(f);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext()) {
            if (set.m_Item_Type == "Button Delete" && set.m_Run_A_Dialog_Form == -1)
                unlinked.push_back({set.m_SubMatter_ID, (set.m_X1 + set.m_X2) / 2, (set.m_Y1 + set.m_Y2) / 2});
            if (!rowIdTexts.count(set.m_Group_ID)) {
                set.Edit();
                set.m_Group_ID = DecimalText(set.m_SubMatter_ID);
                set.Update();
            }
        }
        set.Close();
    }
    {
        CFormAndTransferSet set(pDb);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(f);
        set.Open(-1, 0, 0);
        if (!set.IsEOF()) {
            set.Edit();
            set.m_Form_Use_Database = pDoc->m_nFormUseDatabase;
            set.Update();
        }
        set.Close();
    }
    for (const Unlinked& button : unlinked)
        LinkDeleteButtonToTable(pDoc, f, button.id, button.x, button.y, 0);
    ::SetCursor(ArrowCursor);

    // Choices take their group box; initial values from outside a table are noted.
    std::vector<std::pair<long, long>> initialPairs;
    {
        CFormSubMatterSet set(pDb);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(f);
        set.Open(-1, 0, 0);
        for (; !set.IsEOF(); set.MoveNext()) {
            if (set.m_Equal_To_Data >= 0 && set.m_Equal_To_Data != set.m_SubMatter_ID && set.m_Database_TableID > 0)
                initialPairs.emplace_back(set.m_SubMatter_ID, set.m_Equal_To_Data);
            if (set.m_Item_Type != "Radio Button" && set.m_Item_Type != "CheckBox")
                continue;
            auto owner = std::find_if(choiceOwners.begin(), choiceOwners.end(),
                                      [&](const std::pair<long, long>& c) { return c.first == set.m_SubMatter_ID; });
            if (owner == choiceOwners.end())
                continue;
            CString picture = ":" + DecimalText(owner->second);
            theModelService.ConvertIdsToProgrammingNames(picture, 0);
            set.Edit();
            set.m_Form_Picture = picture;
            set.Update();
        }
        set.Close();
    }
    if (theApp.m_nWorkingPhase & 32)
        for (const auto& [itemId, sourceId] : initialPairs) {
            CMatterSet set(pDb);
            set.m_strFilter = "Matter_ID = " + DecimalText(sourceId);
            set.Open(-1, 0, 0);
            const BOOL sourceInTable = !set.IsEOF() && set.m_Database_TableID > 0;
            set.Close();
            if (sourceInTable)
                continue;
            AfxMessageBox("Note! you have difined a 'Initial Value' so that the object " + ShowNameOf(itemId) +
                          "(ID = " + DecimalText(itemId) + " ) \n" + "Always take the value of " + ShowNameOf(sourceId) +
                          "(ID = " + DecimalText(sourceId) + " ) \n");
        }
    theFormStore.ConvertCreateButtonToSaveNew(f, 1);
}
