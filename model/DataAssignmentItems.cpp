// The items of a 'Data Assignment' process, split into plain items and items of database
// tables, and the order in which the tables are assigned.

#include "model/ModelService.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/UserReport.h"
#include "common/OneOf.h"
#include "model/ModelObject.h"
#include "platform/ui/MessageBox.h"
#include "resource.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct DataAssignmentItemsMemberPair
{
    long owner;
    long member;
};

// The owner of the first pair, in table order, that has the member and an owner other than
// nExcept; -1 when there is none.
long DataAssignmentItemsFirstOwner(const std::vector<DataAssignmentItemsMemberPair>& pairs, long nMember, long nExcept = -1)
{
    for (const DataAssignmentItemsMemberPair& pair : pairs)
        if (pair.member == nMember && (nExcept < 0 || pair.owner != nExcept))
            return pair.owner;
    return -1;
}

BOOL DataAssignmentItemsIsDatabaseTable(long nMatterID)
{
    CMatterSet object(theModelDatabase.m_pDatabase);
    object.m_strFilter = "Matter_ID = " + CModelObject::KeyText(nMatterID);
    object.Open();
    BOOL bTable = !object.IsEOF() && object.m_Data_Type.Left(14) == "Database Table";
    object.Close();
    return bTable;
}

// A table that items of the process belong to, with the tables its items take values from.
struct TableGroup
{
    long table;
    std::vector<long> dependencies;
};

// Sets element i, growing the list when it is shorter.
template <class T>
void Put(std::vector<T>& list, size_t i, const T& value)
{
    if (list.size() <= i)
        list.resize(i + 1);
    list[i] = value;
}

// Makes room for element i, keeping what the caller put there.
template <class T>
void Reserve(std::vector<T>& list, size_t i)
{
    if (list.size() <= i)
        list.resize(i + 1);
}

} // namespace

BOOL CModelService::CheckEqualToResetLoop(
    long nProcessID, int& plainCount, std::vector<long>& plainIds, std::vector<CString>& plainNames,
    std::vector<CString>& plainProgramNames, std::vector<CString>& plainDataTypes, std::vector<CString>& plainClasses,
    std::vector<CString>& plainResets, int& tableCount, std::vector<long>& tableIds, std::vector<CString>& tableNames,
    std::vector<CString>& tableProgramNames, std::vector<CString>& tableDataTypes, std::vector<CString>& tableClasses,
    std::vector<long>& tableEqualTo, std::vector<CString>& tableResets, std::vector<long>& tableOwners,
    int& orderCount, std::vector<long>& order)
{
    std::vector<DataAssignmentItemsMemberPair> pairs;
    {
        CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            pairs.push_back({set.m_Matter_ID, set.m_SubMatter_ID});
        set.Close();
    }

    std::vector<TableGroup> groups;
    const int firstTable = std::max(tableCount, 0);
    tableCount = firstTable;
    plainCount = 0;
    {
        CProcessSubMatterSet rows(theModelDatabase.m_pDatabase);
        rows.m_strFilter = "Process_ID = " + CModelObject::KeyText(nProcessID);
        rows.Open();
        for (; !rows.IsEOF(); rows.MoveNext()) {
            const long nItem = rows.m_SubMatter_ID;
            long nOwner = DataAssignmentItemsFirstOwner(pairs, nItem);
            BOOL bTableItem = nOwner >= 0 && DataAssignmentItemsIsDatabaseTable(nOwner);
            if (bTableItem) {
                auto group = std::find_if(groups.begin(), groups.end(),
                                          [nOwner](const TableGroup& g) { return g.table == nOwner; });
                if (group == groups.end())
                    group = groups.insert(groups.end(), TableGroup{nOwner, {}});
                if (rows.m_Equal_To_Data >= 0) {
                    long nOther = DataAssignmentItemsFirstOwner(pairs, rows.m_Equal_To_Data, nOwner);
                    if (nOther >= 0 && DataAssignmentItemsIsDatabaseTable(nOther))
                        group->dependencies.push_back(nOther);
                }
            }

            CString name, programName, dataType;
            {
                CMatterSet item(theModelDatabase.m_pDatabase);
                item.m_strFilter = "Matter_ID = " + CModelObject::KeyText(nItem);
                item.Open();
                if (!item.IsEOF()) {
                    const CString id = CModelObject::KeyText(nItem);
                    name = item.m_Name + ":" + id;
                    programName = item.m_Programming_Object_Name + "_" + id;
                    dataType = item.m_Data_Type;
                }
                item.Close();
            }
            CString reset = GetTextWithNames(rows.m_ResetData, 0);

            if (bTableItem) {
                size_t i = (size_t)tableCount++;
                Put(tableIds, i, nItem);
                Put(tableNames, i, name);
                Put(tableProgramNames, i, programName);
                Put(tableDataTypes, i, dataType);
                Reserve(tableClasses, i);
                Put(tableEqualTo, i, (long)rows.m_Equal_To_Data);
                Put(tableResets, i, reset);
                Put(tableOwners, i, nOwner);
            } else {
                size_t i = (size_t)plainCount++;
                Put(plainIds, i, nItem);
                Put(plainNames, i, name);
                Put(plainProgramNames, i, programName);
                Put(plainDataTypes, i, dataType);
                Reserve(plainClasses, i);
                Put(plainResets, i, reset);
            }
        }
        rows.Close();
    }

    {
        CUserDataTypeDefinitionSet types(theModelDatabase.m_pDatabase);
        types.Open();
        for (; !types.IsEOF(); types.MoveNext()) {
            for (int i = 0; i < plainCount; ++i)
                if (plainDataTypes[i] == types.m_Data_Type)
                    plainClasses[i] = types.m_Class_Name;
            for (int i = firstTable; i < tableCount; ++i)
                if (tableDataTypes[i] == types.m_Data_Type)
                    tableClasses[i] = types.m_Class_Name;
        }
        types.Close();
    }

    // The order: passes over the groups, each placing every group whose tables it takes values
    // from are placed already.
    const int firstOrder = std::max(orderCount, 0);
    order.resize(firstOrder);
    auto placed = [&order](long table) { return Contains(order, table); };
    for (;;) {
        BOOL bAdded = FALSE;
        long nStuck = -1;
        for (const TableGroup& group : groups) {
            if (placed(group.table))
                continue;
            BOOL bReady = TRUE;
            for (long nDependency : group.dependencies) {
                if (nDependency <= 0 || nDependency == group.table || placed(nDependency))
                    continue;
                bReady = FALSE;
                break;
            }
            if (bReady) {
                order.push_back(group.table);
                bAdded = TRUE;
            } else {
                nStuck = group.table;
            }
        }
        BOOL bAllPlaced = std::all_of(groups.begin(), groups.end(), [&](const TableGroup& g) { return placed(g.table); });
        if (bAllPlaced)
            break;
        if (!bAdded) {
            UINT nID = IDS_ASSIGNMENT_TABLE_CYCLE + (NativeLanguageMode != 0 ? 10000 : 0);
            CString message;
            AfxFormatString1(message, nID, CModelObject::KeyText(nProcessID));
            TellUser(message, MB_OK);
            theApp.WriteLog(message);
            order.push_back(nStuck);
            orderCount = (int)order.size();
            return FALSE;
        }
    }

    // Tables that neither take values from another nor give values to one go first, the last
    // of them first.
    auto independent = [&groups](long table) {
        for (const TableGroup& group : groups) {
            if (group.table == table && !group.dependencies.empty())
                return FALSE;
            if (group.table != table && Contains(group.dependencies, table))
                return FALSE;
        }
        return TRUE;
    };
    const std::vector<long> placedOrder(order.begin() + firstOrder, order.end());
    for (long table : placedOrder) {
        if (!independent(table))
            continue;
        order.erase(std::find(order.begin() + firstOrder, order.end(), table));
        order.insert(order.begin() + firstOrder, table);
    }
    orderCount = (int)order.size();
    return TRUE;
}
