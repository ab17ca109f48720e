// Choice lists of items for the dialogs, and the data-flow lines of the form definition book.

#include "model/ModelService.h"

#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "formrules/ItemHolders.h"
#include "model/ModelItem.h"
#include "platform/core/ObList.h"

#include <set>
#include <utility>
#include <vector>

void CModelService::CollectClassTypedObjects(CObList* list)
{
    if (list == nullptr)
        return;
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;

    CString prefixSymbol;
    CSystemDefinedNameSet names(pDatabase);
    names.m_strFilter = "List_Name = 'Object Defined In Class Needs Prefix Symbol'";
    names.Open();
    if (!names.IsEOF())
        prefixSymbol = names.m_Item_Name;
    names.Close();

    std::vector<std::pair<CString, CString>> classTypes; // data type and class, in table order
    CUserDataTypeDefinitionSet types(pDatabase);
    types.Open();
    for (; !types.IsEOF(); types.MoveNext()) {
        if (!types.m_Class_Name.IsEmpty())
            classTypes.emplace_back(types.m_Data_Type, types.m_Class_Name);
    }
    types.Close();

    CMatterSet objects(pDatabase);
    objects.Open();
    for (; !objects.IsEOF(); objects.MoveNext()) {
        for (const auto& [dataType, className] : classTypes) {
            if (dataType != objects.m_Data_Type)
                continue;
            CModelItem* pItem = new CModelItem;
            pItem->m_strName = "  <<" + className + prefixSymbol + ">>";
            pItem->m_strSecondText = pItem->m_strName;
            pItem->m_nID = objects.m_Matter_ID;
            list->AddTail(pItem);
            break;
        }
    }
    objects.Close();
}

CString CModelService::ListFormDataItems(long formId)
{
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;

    // An item is bound when it shows a table's column or stands for another element of the page.
    std::vector<long> recorded, bound;
    CFormSubMatterSet rows(pDatabase);
    rows.m_strFilter = "FormingMatter_ID = " + IntToText((int)formId);
    rows.Open();
    for (; !rows.IsEOF(); rows.MoveNext()) {
        if (rows.m_Item_Type.Left(6) == "Button")
            continue;
        AppendUniqueId(recorded, rows.m_SubMatter_ID);
        if (rows.m_Database_TableID > -1 ||
            (rows.m_Web_SubMatter_ID > -1 && rows.m_Web_SubMatter_ID != rows.m_SubMatter_ID))
            AppendUniqueId(bound, rows.m_SubMatter_ID);
    }
    rows.Close();
    if (recorded.empty())
        return CString();

    AppendHolderMembers(FindItemHolders(bound, [](long) { return true; }), recorded);

    const std::set<long> wanted(recorded.begin(), recorded.end());
    CString text;
    CMatterSet objects(pDatabase);
    objects.Open();
    for (; !objects.IsEOF(); objects.MoveNext()) {
        if (wanted.count(objects.m_Matter_ID) == 0)
            continue;
        if (!text.IsEmpty())
            text += ";";
        text += objects.m_Name + ":" + IntToText((int)objects.m_Matter_ID);
    }
    objects.Close();
    return text;
}

void CModelService::FormatDataFlowArrowLine(CString items, CString direction, CString partners, CString* text1,
                                            CString* text2, CString heading1, CString heading2, CString suffix)
{
    const bool bReceive = direction == "<--";
    if ((!bReceive && direction != "-->") || text1 == nullptr || text2 == nullptr)
        return;
    CString itemArray[PARALLEL_LIST_CAPACITY], partnerArray[PARALLEL_LIST_CAPACITY];
    int count = 0;
    SplitParallelLists(items, partners, itemArray, partnerArray, &count);

    *text1 += heading1 + "\r\n";
    *text2 += heading2 + "\r\n";
    for (int i = 0; i < count; i++) {
        if (partnerArray[i].IsEmpty())
            continue;
        const CString line = bReceive ? "\t" + itemArray[i] + "  <-- " + partnerArray[i] + " " + suffix + "\r\n"
                                      : "\t" + partnerArray[i] + "  --> " + itemArray[i] + " " + suffix + "\r\n";
        *text1 += line;
        *text2 += line;
    }
}
