// The data items a select-and-move button can work on: every data member of the objects behind
// the form's data items, also members without a box on the form.

#include "model/ModelService.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "formrules/ItemHolders.h"
#include "model/ModelItem.h"
#include "platform/core/ObList.h"

#include <map>
#include <set>

void CModelService::ListInputOutputButtonItems(long formId, long /*itemId*/, CString buttonKind, CObList* items)
{
    if (items == nullptr)
        return;
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;

    const std::set<long> tables = ReadDatabaseTableIds();

    // A data item holds data of the form: no plain button, and no element that stands for itself.
    std::vector<long> dataItems;
    CFormSubMatterSet rows(pDatabase);
    rows.m_strFilter = "FormingMatter_ID  = " + IntToText((int)formId);
    rows.Open();
    for (; !rows.IsEOF(); rows.MoveNext()) {
        if ((rows.m_Web_SubMatter_ID > -1 || rows.m_Item_Type.Left(6) != "Button") &&
            rows.m_Web_SubMatter_ID != rows.m_SubMatter_ID)
            AppendUniqueId(dataItems, rows.m_SubMatter_ID);
    }
    rows.Close();

    // Input and output buttons move rows of database tables only.
    const bool bTablesOnly = buttonKind == "Button Input" || buttonKind == "Button Output";
    const std::vector<long> owners =
        FindItemHolders(dataItems, [&](long owner) { return !bTablesOnly || tables.count(owner) > 0; });
    std::vector<long> candidates;
    AppendHolderMembers(owners, candidates);

    std::map<long, std::pair<CString, CString>> names; // candidate: name and show name
    const std::set<long> wanted(candidates.begin(), candidates.end());
    CMatterSet objects(pDatabase);
    objects.Open();
    for (; !objects.IsEOF(); objects.MoveNext()) {
        if (wanted.count(objects.m_Matter_ID) > 0 && objects.m_Data_Type.Left(6) != "Button")
            names[objects.m_Matter_ID] = {objects.m_Name, objects.m_FormShow_Name};
    }
    objects.Close();

    for (long id : candidates) {
        auto it = names.find(id);
        if (it == names.end() || it->second.first.IsEmpty())
            continue;
        const CString idText = ":" + IntToText((int)id);
        CModelItem* pItem = new CModelItem;
        pItem->m_strName = it->second.first + idText;
        pItem->m_strSecondText = it->second.second + idText;
        pItem->m_nID = id;
        items->AddTail(pItem);
    }
}
