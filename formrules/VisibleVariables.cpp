// The variables visible to an object or a process: the names an expression written for a model
// element may use, with the object the element belongs to.

#include "model/ModelService.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "formrules/ModelReadOnce.h"
#include "formrules/WebFormHelpers.h"

#include <unordered_set>
#include <vector>

namespace {

// Which final walk over the objects decides what to leave out: the object's own items, the items
// of another form, or the items of the form itself.
enum class ItemWalk { OwnItems, OtherForm, FormItself };

BOOL IsLeftOut(const CString& type, ItemWalk walk)
{
    if (type == "Folder" || type == "Section" || type == "Database" || type == "Database Table")
        return TRUE;
    if (BeginsWith(type, "Form") || BeginsWith(type, "Dialog") || BeginsWith(type, "Web") ||
        BeginsWith(type, "Submit"))
        return TRUE;
    if (BeginsWith(type, "Button"))
        return walk != ItemWalk::FormItself;
    if (type == "foldr")
        return walk == ItemWalk::OwnItems;
    if (type == "fold")
        return walk != ItemWalk::OwnItems;
    return FALSE;
}

// The items of a form and the columns of the tables behind its bound boxes.
struct FormItems {
    std::vector<long> itemIds;
    std::unordered_set<long> known; // item and web ids collected so far
};

// Reads the form's rows (skipping those whose type begins with skipWord), keeps those of the table
// when one is given, and adds the columns of the tables their bound boxes belong to.
void CollectFormItems(CModelReadOnce& tables, long formId, LPCTSTR skipWord, long tableId, FormItems& items)
{
    std::unordered_set<long> boundItems;
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            if (BeginsWith(set.m_Item_Type, skipWord))
                continue;
            const BOOL bound = set.m_Database_TableID > -1 ||
                               (set.m_SubMatter_ID != set.m_Web_SubMatter_ID &&
                                (set.m_Web_SubMatter_ID > -1 || !BeginsWith(set.m_Item_Type, "Button")));
            const BOOL retained = tableId <= 0 || set.m_Database_TableID <= 0 || set.m_Database_TableID == tableId;
            if (!retained)
                continue;
            items.itemIds.push_back(set.m_SubMatter_ID);
            items.known.insert(set.m_SubMatter_ID);
            items.known.insert(set.m_Web_SubMatter_ID);
            if (bound)
                boundItems.insert(set.m_SubMatter_ID);
        }
        set.Close();
    }
    std::vector<long> owners;
    std::unordered_set<long> ownerSet;
    const std::vector<KeptMemberRow>& members = tables.Members();
    for (size_t place : tables.MemberPlacesOf(boundItems)) {
        const KeptMemberRow& row = members[place];
        if (tableId > 0 && row.owner != tableId)
            continue;
        if (ownerSet.insert(row.owner).second)
            owners.push_back(row.owner);
    }
    for (long owner : owners) {
        for (long member : tables.MembersOfOwner(owner)) {
            if (items.known.insert(member).second)
                items.itemIds.push_back(member);
        }
    }
}

// Walks the kept objects once and appends name:id for each collected item the walk does not leave
// out, storing its name with "_" for "-". With bSkipListed an item already in the list is not
// listed again.
void AppendItems(CModelReadOnce& tables, const std::vector<long>& itemIds, ItemWalk walk, BOOL bSkipListed,
                 CString& list)
{
    std::vector<KeptObjectRow>& rows = tables.Objects();
    for (size_t place : tables.ObjectPlaces(itemIds)) {
        KeptObjectRow& row = rows[place];
        if (IsLeftOut(row.dataType, walk))
            continue;
        const CString id = DecimalText(row.id);
        if (bSkipListed && (list + ";").Find(":" + id + ";") >= 0)
            continue;
        AppendListEntry(list, StoreCollectedItemName(row) + ":" + id);
    }
}

BOOL VisibleVariablesIsFormType(const CString& type)
{
    return type == "Web Form" || BeginsWith(type, "Dialog") || BeginsWith(type, "Form");
}

} // namespace

CString CModelService::Collect_Variables_For_MatterData_Or_Process(long& matterId, long memberId, long processId,
                                                                   long variableProcessId, CString& dataType,
                                                                   BOOL addMoreDataEntry, BOOL addArgumentEntries,
                                                                   long formId, long tableId)
{
    if (!FindObjectOfElement(matterId, memberId, processId, variableProcessId, dataType, TRUE))
        return CString();

    CString list;
    if (variableProcessId > 0) {
        CProcessVariableSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Is_Defined_Constant = 0 AND Is_Local_Variable = 0 OR Is_Local_Variable = 1 AND "
                          "Is_Defined_Constant = 0 AND Process_ID = " +
                          DecimalText(variableProcessId);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            CString name = set.m_Variable_Name;
            name.Replace('-', '_');
            AppendListEntry(list, name);
        }
        set.Close();
    }

    if (matterId > -1) {
        CModelReadOnceScope tables;
        if (!VisibleVariablesIsFormType(dataType)) {
            const std::vector<long> own = tables.Tables().MembersOfOwner(matterId);
            AppendItems(tables.Tables(), own, ItemWalk::OwnItems, FALSE, list);
            if (formId > 0) {
                FormItems items;
                CollectFormItems(tables.Tables(), formId, "Button", tableId, items);
                AppendItems(tables.Tables(), items.itemIds, ItemWalk::OtherForm, TRUE, list);
            }
        } else {
            FormItems items;
            CollectFormItems(tables.Tables(), matterId, "Submit", tableId, items);
            AppendItems(tables.Tables(), items.itemIds, ItemWalk::FormItself, FALSE, list);
        }
    }

    if (dataType == "Web Form" && addMoreDataEntry)
        AppendListEntry(list, "<<More Data From Database>>");
    if (dataType == "Web Form" && addArgumentEntries) {
        for (LPCTSTR argument : {"_argv1", "_argv2", "_argv3", "_argv4", "_argv5"})
            AppendListEntry(list, argument);
    }
    AppendListEntry(list, "\"administrator\"");
    return list;
}
