// The load order of a form's database tables: a table whose item takes its first value from an
// item of another table (its equal-to link) is loaded after that table. Tables that take values
// from each other in a circle are refused. The form's data items that belong to no table are
// listed as free items.

#include "browser/IEHtmlView.h"

#include "common/Globals.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "model/ModelRows.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <map>
#include <vector>

// One node of the check: an object of the model or one membership row. The record keeps its
// thirteen texts and thirteen numbers; the check reads the programming name (text 1), the id or
// owner (long 1), the member (long 2) and the owner's table flag (long 7).
class CItemLinkNode : public CObject
{
public:
    CString m_strText[13];
    long m_nLong[13] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    CString m_strType;
};

namespace {

struct CLinkTable
{
    long id = -1;
    std::vector<long> links;  // the tables it takes values from
};

BOOL ValueLinkCyclesIsDataItem(const CString& type)
{
    return type.Left(6) != "Button" && type.Left(5) != "Label" && type.Left(7) != "Picture" && type != "GroupBox" &&
           type != "Directory Tree";
}

}  // namespace

int CIEHtmlView::CheckValueLinkCycles(long formId, int& nFreeCount, std::vector<long>& freeIds, int& nTableCount,
                                      std::vector<long>& tableIds, std::vector<int>& dependentCounts,
                                      std::vector<CString>& dependentTexts)
{
    // The objects, once: programming name and table flag by id.
    std::map<long, CItemLinkNode> objects;
    CString emptyNameError;
    ForEachModelRow<CMatterSet>("", [&](CMatterSet& set) {
        if (set.m_Matter_ID < 1)
            return false;
        CItemLinkNode& node = objects[set.m_Matter_ID];
        node.m_nLong[0] = set.m_Matter_ID;
        node.m_strType = set.m_Data_Type;
        CString name = set.m_Programming_Object_Name;
        name.TrimRight();
        if (name.IsEmpty()) {
            CString made;
            if (MakeProgrammingName(set.m_Name, made))
                name = made;
        }
        node.m_strText[0] = name;
        node.m_strText[1] = set.m_Name;
        node.m_strText[2] = set.m_FormShow_Name;
        if (name.IsEmpty()) {
            emptyNameError = "Error! A matter name is empty in 'Matter Set'";
            return false;
        }
        return true;
    });
    if (!emptyNameError.IsEmpty()) {
        AfxMessageBox(emptyNameError, MB_OK);
        theApp.WriteLog(emptyNameError);
        return 0;
    }
    auto isTable = [&](long id) {
        const auto it = objects.find(id);
        return it != objects.end() && it->second.m_strType.Left(14) == "Database Table";
    };
    // The memberships, once: the owners of each member in table order, tables only.
    std::map<long, std::vector<long>> tableOwners;
    ForEachModelRow<CMatterSubMatterSet>("", [&](CMatterSubMatterSet& set) {
        if (isTable(set.m_Matter_ID))
            tableOwners[set.m_SubMatter_ID].push_back(set.m_Matter_ID);
        return true;
    });
    auto firstTableOf = [&](long member, long except) {
        const auto it = tableOwners.find(member);
        if (it != tableOwners.end())
            for (long owner : it->second)
                if (owner != except)
                    return owner;
        return -1L;
    };

    // The form's data items: their tables and the tables they take values from.
    std::vector<CLinkTable> tables;
    ForEachModelRow<CFormSubMatterSet>("FormingMatter_ID = " + IntToText((int)formId), [&](CFormSubMatterSet& set) {
        if (!ValueLinkCyclesIsDataItem(set.m_Item_Type))
            return true;
        const long table = firstTableOf(set.m_SubMatter_ID, -1);
        if (table < 0) {
            freeIds.push_back(set.m_SubMatter_ID);
            ++nFreeCount;
            return true;
        }
        auto it = std::find_if(tables.begin(), tables.end(), [&](const CLinkTable& t) { return t.id == table; });
        if (it == tables.end()) {
            tables.push_back({table, {}});
            it = tables.end() - 1;
        }
        if (set.m_Equal_To_Data >= 0) {
            const long from = firstTableOf(set.m_Equal_To_Data, table);
            if (from >= 0)
                it->links.push_back(from);
        }
        return true;
    });

    // Passes over the tables: a table is ordered once every table it takes values from is.
    std::vector<int> orderedAt;  // positions in tables
    auto slot = [&](size_t at) {
        if (dependentCounts.size() <= at)
            dependentCounts.resize(at + 1, 0);
        if (dependentTexts.size() <= at)
            dependentTexts.resize(at + 1, ",");
    };
    auto isOrdered = [&](long id) {
        return std::any_of(orderedAt.begin(), orderedAt.end(), [&](int i) { return tables[(size_t)i].id == id; });
    };
    while (orderedAt.size() < tables.size()) {
        BOOL bPlaced = FALSE;
        long lastUnplaced = -1;
        for (size_t i = 0; i < tables.size(); ++i) {
            const size_t next = orderedAt.size();
            slot(next);
            dependentCounts[next] = 0;
            dependentTexts[next] = ",";
            if (std::find(orderedAt.begin(), orderedAt.end(), (int)i) != orderedAt.end())
                continue;
            const CLinkTable& table = tables[i];
            BOOL bWaits = FALSE;
            for (long link : table.links) {
                if (link <= 0)
                    continue;
                for (size_t k = 0; k < orderedAt.size(); ++k)
                    if (tables[(size_t)orderedAt[k]].id == link) {
                        ++dependentCounts[k];
                        dependentTexts[k] += IntToText((int)table.id) + ",";
                    }
                if (link != table.id && !isOrdered(link)) {
                    bWaits = TRUE;
                    break;
                }
            }
            if (bWaits) {
                lastUnplaced = table.id;
                continue;
            }
            orderedAt.push_back((int)i);
            tableIds.push_back(table.id);
            ++nTableCount;
            bPlaced = TRUE;
        }
        if (!bPlaced) {
            const CString id = IntToText((int)formId);
            const CString message =
                NativeLanguageMode == 1
                    ? "错误 ! 窗体( 编号 = " + id + " ) 有两个项, \n" + "它们的' 指定值' 和 '重置值' 的定义是相互构成死循环的.3.\n"
                    : "Error ! The form (id = " + id + " ) has two items, \n" +
                          "their 'database Equale-To' and 'reset' values are pointing to each other or circle.3.\n";
            AfxMessageBox(message, MB_OK);
            theApp.WriteLog(message);
            tableIds.push_back(lastUnplaced);
            ++nTableCount;
            return 0;
        }
    }

    // Tables that take values from none go to the front, in their order, before the others.
    const size_t base = tableIds.size() - orderedAt.size();
    for (size_t k = 0; k < orderedAt.size(); ++k) {
        if (!tables[(size_t)orderedAt[k]].links.empty())
            continue;
        size_t at = k;
        while (at > 0 && dependentTexts[at - 1].Find(",,") < 0) {
            std::swap(orderedAt[at], orderedAt[at - 1]);
            std::swap(tableIds[base + at], tableIds[base + at - 1]);
            std::swap(dependentCounts[at], dependentCounts[at - 1]);
            std::swap(dependentTexts[at], dependentTexts[at - 1]);
            --at;
        }
        dependentTexts[at].TrimLeft();
        dependentTexts[at] = "," + dependentTexts[at];
    }
    return 1;
}
