#include "formrules/ItemHolders.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"

#include <algorithm>
#include <unordered_set>

std::set<long> ReadDatabaseTableIds()
{
    std::set<long> tables;
    CMatterSet tableSet(theModelDatabase.m_pDatabase);
    tableSet.m_strFilter = "Data_Type = 'Database Table'";
    tableSet.Open();
    for (; !tableSet.IsEOF(); tableSet.MoveNext())
        tables.insert(tableSet.m_Matter_ID);
    tableSet.Close();
    return tables;
}

bool AppendUniqueId(std::vector<long>& ids, long id)
{
    if (std::find(ids.begin(), ids.end(), id) != ids.end())
        return false;
    ids.push_back(id);
    return true;
}

std::vector<long> FindItemHolders(const std::vector<long>& items, const std::function<bool(long)>& accept)
{
    const std::unordered_set<long> wanted(items.begin(), items.end());
    std::vector<long> holders;
    CMatterSubMatterSet links(theModelDatabase.m_pDatabase);
    links.Open();
    for (; !links.IsEOF(); links.MoveNext()) {
        if (wanted.count(links.m_SubMatter_ID) > 0 && accept(links.m_Matter_ID))
            AppendUniqueId(holders, links.m_Matter_ID);
    }
    links.Close();
    return holders;
}

void AppendHolderMembers(const std::vector<long>& holders, std::vector<long>& ids)
{
    for (long holder : holders) {
        CMatterSubMatterSet members(theModelDatabase.m_pDatabase);
        members.m_strFilter = "Matter_ID = " + IntToText((int)holder);
        members.Open();
        for (; !members.IsEOF(); members.MoveNext())
            AppendUniqueId(ids, members.m_SubMatter_ID);
        members.Close();
    }
}
