#pragma once
// Form rows and choice-list entries for the tests of the form rules.

#include "model/ModelItem.h"
#include "platform/core/ObList.h"
#include "testing/SystemModelRows.h"

#include <vector>

// An item of a form that may stand for an element of its page (webItem -1 for none).
inline void AddWebItemRow(long form, long item, long webItem, LPCTSTR itemType = "EditBox")
{
    CString sql;
    sql.Format("INSERT INTO FORM_SUBMATTER (FormingMatter_ID, SubMatter_ID, Web_SubMatter_ID, Item_Type) "
               "VALUES (%ld, %ld, %ld, '%s')",
               form, item, webItem, itemType);
    ExecuteModelSql(sql);
}

// The entries of a list of CModelItem, each as "name|second text|id".
inline std::vector<CString> ModelItemEntries(CObList& list)
{
    std::vector<CString> entries;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
        const CModelItem* pItem = static_cast<const CModelItem*>(list.GetNext(pos));
        CString entry;
        entry.Format("%s|%s|%ld", pItem->m_strName.GetString(), pItem->m_strSecondText.GetString(), pItem->m_nID);
        entries.push_back(entry);
    }
    return entries;
}
