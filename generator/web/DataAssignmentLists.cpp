// The item lists of a data-assignment process and the order in which its tables are loaded: each
// table comes after every table from whose fields its own fields take their Equal-To values, and
// tables that neither give nor take values go first.

#include "generator/web/DataAssignmentCodeGenerator.h"
#include "generator/GenerationReport.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "model/ModelService.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>

namespace {

struct DataAssignmentListsMemberPair
{
    long owner;
    long member;
};

// One table of the process while the load order is found.
struct TableRecord
{
    long table = -1;
    std::vector<long> references; // tables whose fields give values to this table's fields
    int dependants = 0;
};

// The Matter row of an id; FALSE when there is none.
BOOL DataAssignmentListsReadObject(long id, CString* name, CString* programmingName, CString* dataType)
{
    CMatterSet objects(theModelDatabase.m_pDatabase);
    objects.m_strFilter = "Matter_ID = " + IntToText((int)id);
    objects.Open();
    const BOOL found = !objects.IsEOF();
    if (found) {
        if (name)
            *name = objects.m_Name;
        if (programmingName)
            *programmingName = objects.m_Programming_Object_Name;
        if (dataType)
            *dataType = objects.m_Data_Type;
    }
    objects.Close();
    return found;
}

BOOL DataAssignmentListsIsDatabaseTable(long id)
{
    CString dataType;
    return DataAssignmentListsReadObject(id, nullptr, nullptr, &dataType) && dataType.Left(14) == "Database Table";
}

int FindLabel(const std::vector<DataAssignmentItem>& list, const CString& label)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].label == label)
            return (int)i;
    return -1;
}

} // namespace

int DataAssignmentLists::FindItem(const CString& label) const { return FindLabel(items, label); }
int DataAssignmentLists::FindField(const CString& label) const { return FindLabel(fields, label); }

int DataAssignmentLists::PositionOf(long table) const
{
    for (size_t k = 0; k < order.size(); ++k)
        if (order[k] == table)
            return (int)k;
    return -1;
}

BOOL CDataAssignmentCodeGenerator::CheckEqualToResetLoop(long processId, DataAssignmentLists& lists)
{
    // 1. Every owner and member pair of the model, in row order.
    std::vector<DataAssignmentListsMemberPair> pairs;
    {
        CMatterSubMatterSet members(theModelDatabase.m_pDatabase);
        members.Open();
        for (; !members.IsEOF(); members.MoveNext())
            pairs.push_back({members.m_Matter_ID, members.m_SubMatter_ID});
        members.Close();
    }

    // 2. The process's items: table fields and the rest.
    std::vector<TableRecord> tables;
    {
        CProcessSubMatterSet rows(theModelDatabase.m_pDatabase);
        rows.m_strFilter = "Process_ID = " + IntToText((int)processId);
        rows.Open();
        for (; !rows.IsEOF(); rows.MoveNext()) {
            const DataAssignmentListsMemberPair* owner = nullptr;
            for (const DataAssignmentListsMemberPair& pair : pairs)
                if (pair.member == rows.m_SubMatter_ID) {
                    owner = &pair;
                    break;
                }
            const BOOL isField = owner && DataAssignmentListsIsDatabaseTable(owner->owner);
            if (isField) {
                auto record = std::find_if(tables.begin(), tables.end(),
                                           [&](const TableRecord& t) { return t.table == owner->owner; });
                if (record == tables.end()) {
                    tables.push_back(TableRecord());
                    tables.back().table = owner->owner;
                    record = tables.end() - 1;
                }
                if (rows.m_Equal_To_Data >= 0)
                    for (const DataAssignmentListsMemberPair& pair : pairs)
                        if (pair.member == rows.m_Equal_To_Data && pair.owner != owner->owner) {
                            if (DataAssignmentListsIsDatabaseTable(pair.owner))
                                record->references.push_back(pair.owner);
                            break;
                        }
            }
            DataAssignmentItem item;
            item.id = rows.m_SubMatter_ID;
            CString name, programmingName, dataType;
            DataAssignmentListsReadObject(item.id, &name, &programmingName, &dataType);
            const CString id = IntToText((int)item.id);
            item.label = name + ":" + id;
            item.variableName = programmingName + "_" + id;
            item.programmingName = programmingName;
            item.dataType = dataType;
            item.resetText = theModelService.GetTextWithNames(rows.m_ResetData, 0);
            if (isField) {
                item.equalTo = rows.m_Equal_To_Data;
                item.table = owner->owner;
                lists.fields.push_back(item);
            } else {
                lists.items.push_back(item);
            }
        }
        rows.Close();
    }

    // 3. The class of each item's data type; a later definition of a type wins.
    {
        CUserDataTypeDefinitionSet types(theModelDatabase.m_pDatabase);
        types.Open();
        for (; !types.IsEOF(); types.MoveNext())
            for (auto* list : {&lists.items, &lists.fields})
                for (DataAssignmentItem& item : *list)
                    if (item.dataType == types.m_Data_Type)
                        item.className = types.m_Class_Name;
        types.Close();
    }

    // 4. The order: a table is placed once every table it takes values from is placed.
    std::vector<size_t> placedRecords; // record number of each placed table, by position
    const size_t count = tables.size();
    auto isPlaced = [&](long table) { return std::find(lists.order.begin(), lists.order.end(), table) != lists.order.end(); };
    while (placedRecords.size() < count) {
        const size_t before = placedRecords.size();
        for (size_t r = 0; r < count; ++r) {
            TableRecord& record = tables[r];
            if (isPlaced(record.table))
                continue;
            BOOL satisfied = TRUE;
            for (long reference : record.references) {
                if (reference <= 0)
                    continue;
                if (isPlaced(reference)) {
                    for (size_t p = 0; p < placedRecords.size(); ++p)
                        if (tables[placedRecords[p]].table == reference)
                            ++tables[placedRecords[p]].dependants;
                    continue;
                }
                satisfied = FALSE;
                break;
            }
            if (satisfied) {
                lists.order.push_back(record.table);
                placedRecords.push_back(r);
                record.dependants = 0;
            }
        }
        if (placedRecords.size() == before) {
            // The references go round in a circle: told once, and the order stays partial.
            const CString id = IntToText((int)processId);
            const CString message =
                NativeLanguageMode == 1
                    ? "错误 ! 窗体 ( 编号 = " + id + " ) 有两个项, \n" +
                          "它们的' 指定值' 和 '重置值' 的定义是相互构成死循环的.4.\n"
                    : "Error ! The form (id = " + id + " ) has two items, \n" +
                          "their 'database Equale-To' and 'reset' values are pointing to each other or circle.4.\n";
            TellUser(message, MB_OK);
            theApp.WriteLog(message);
            for (size_t r = count; r-- > 0;)
                if (!isPlaced(tables[r].table)) {
                    lists.order.push_back(tables[r].table);
                    break;
                }
            return FALSE;
        }
    }

    // 5. Tables that neither give nor take values go to the front, the one met last first.
    for (size_t i = 0; i < lists.order.size(); ++i) {
        const TableRecord& record = tables[placedRecords[i]];
        if (record.dependants == 0 && record.references.empty()) {
            const long table = lists.order[i];
            const size_t recordNumber = placedRecords[i];
            lists.order.erase(lists.order.begin() + i);
            lists.order.insert(lists.order.begin(), table);
            placedRecords.erase(placedRecords.begin() + i);
            placedRecords.insert(placedRecords.begin(), recordNumber);
        }
    }
    return TRUE;
}
