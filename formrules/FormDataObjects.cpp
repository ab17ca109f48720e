// The data objects of a designed form: its items that belong to no database table, and its tables
// in the order a generated form loads and saves them (a table after the tables its columns take
// values from).

#include "formrules/FormStore.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "platform/ui/MessageBox.h"

#include <vector>

namespace {

CString DecimalText(long value)
{
    CString text;
    return LongToText(value, 10, text);
}

struct ObjectRecord
{
    long id;
    CString programmingName;
    BOOL isTable;
};

struct MemberRecord
{
    long owner;
    long member;
    BOOL ownerIsTable;
};

// A form table with the tables its columns depend on (at most FORM_DEPENDENCIES of them).
constexpr int FormDependencies = 100;
struct FormTable
{
    long id;
    std::vector<long> dependencies;
};

BOOL IsNoDataItem(const CString& itemType)
{
    return itemType.Left(6) == "Button" || itemType.Left(5) == "Label" || itemType.Left(7) == "Picture" ||
           itemType == "GroupBox" || itemType == "Directory Tree";
}

// The table that owns the member, other than the excluded one; -1 for none.
long OwningTable(const std::vector<MemberRecord>& members, long member, long excluded)
{
    for (const MemberRecord& record : members)
        if (record.member == member && record.ownerIsTable && record.owner != excluded)
            return record.owner;
    return -1;
}

} // namespace

BOOL CFormStore::CollectFormDataObjects(long formId, int* unboundCount, int* unboundItems, int* orderCount, int* order,
                                        int* dependentCounts, CString* dependentTexts)
{
    // Objects, each with its programming name and whether it is a database table.
    std::vector<ObjectRecord> objects;
    {
        CMatterSet rows(theModelDatabase.m_pDatabase);
        rows.Open();
        for (; !rows.IsEOF() && rows.m_Matter_ID > 0; rows.MoveNext()) {
            CString name = rows.m_Programming_Object_Name;
            name.TrimRight();
            if (name.IsEmpty()) {
                CString made;
                if (MakeProgrammingName(rows.m_Name, made))
                    name = made;
            }
            if (name.IsEmpty()) {
                rows.Close();
                const CString message = "Error! A matter name is empty in 'Matter Set'";
                AfxMessageBox(message, MB_OK);
                theApp.WriteLog(message);
                return FALSE;
            }
            objects.push_back({rows.m_Matter_ID, name, rows.m_Data_Type.Left(14) == "Database Table"});
        }
        rows.Close();
    }

    std::vector<MemberRecord> members;
    {
        CMatterSubMatterSet rows(theModelDatabase.m_pDatabase);
        rows.Open();
        for (; !rows.IsEOF(); rows.MoveNext()) {
            BOOL ownerIsTable = FALSE;
            for (const ObjectRecord& object : objects)
                if (object.id == rows.m_Matter_ID) {
                    ownerIsTable = object.isTable;
                    break;
                }
            members.push_back({rows.m_Matter_ID, rows.m_SubMatter_ID, ownerIsTable});
        }
        rows.Close();
    }

    // The form's data items: unbound ones go to the caller, columns make the table list. A form
    // beyond the caller's hundred unbound items or ten tables cannot be ordered completely.
    BOOL complete = TRUE;
    std::vector<FormTable> tables;
    {
        CFormSubMatterSet rows(theModelDatabase.m_pDatabase);
        rows.m_strFilter = "FormingMatter_ID = " + DecimalText(formId);
        rows.Open();
        for (; !rows.IsEOF(); rows.MoveNext()) {
            if (IsNoDataItem(rows.m_Item_Type))
                continue;
            const long item = rows.m_SubMatter_ID;
            const long table = OwningTable(members, item, -1);
            if (table < 0) {
                if (*unboundCount < FORM_STORE_UNBOUND_ITEMS)
                    unboundItems[(*unboundCount)++] = static_cast<int>(item);
                else
                    complete = FALSE;
                continue;
            }
            FormTable* pTable = nullptr;
            for (FormTable& known : tables)
                if (known.id == table)
                    pTable = &known;
            if (pTable == nullptr) {
                if (tables.size() >= FORM_STORE_TABLE_ORDER) {
                    complete = FALSE;
                    continue;
                }
                tables.push_back({table, {}});
                pTable = &tables.back();
            }
            if (rows.m_Equal_To_Data >= 0) {
                const long source = OwningTable(members, rows.m_Equal_To_Data, table);
                if (source >= 0 && pTable->dependencies.size() < FormDependencies)
                    pTable->dependencies.push_back(source);
            }
        }
        rows.Close();
    }

    // Order: passes over the table list until every table is placed after its dependencies.
    auto orderPosition = [&](long table) {
        for (int j = 0; j < *orderCount; ++j)
            if (order[j] == table)
                return j;
        return -1;
    };
    for (;;) {
        int placed = 0;
        long lastUnplaced = -1;
        for (const FormTable& table : tables) {
            if (*orderCount < FORM_STORE_TABLE_ORDER) {
                dependentCounts[*orderCount] = 0;
                dependentTexts[*orderCount] = CString(",");
            }
            if (orderPosition(table.id) >= 0)
                continue;
            BOOL satisfied = TRUE;
            for (long dependency : table.dependencies) {
                if (dependency <= 0 || dependency == table.id)
                    continue;
                const int j = orderPosition(dependency);
                if (j < 0) {
                    satisfied = FALSE;
                    break;
                }
                ++dependentCounts[j];
                dependentTexts[j] += DecimalText(table.id);
                dependentTexts[j] += ",";
            }
            if (satisfied) {
                // The table list holds at most as many tables as the order has places.
                order[(*orderCount)++] = static_cast<int>(table.id);
                ++placed;
            } else {
                lastUnplaced = table.id;
            }
        }
        if (lastUnplaced < 0)
            break;
        if (placed == 0) {
            CString message;
            if (NativeLanguageMode == 1)
                message = "错误 ! 窗体(编号 = " + DecimalText(formId) + " ) 有两个项, \n" +
                          "它们的' 指定值' 和 '重置值' 的定义是相互构成死循环的.5.\n";
            else
                message = "Error ! The form (id = " + DecimalText(formId) + " ) has two items, \n" +
                          "their 'database Equale-To' and 'reset' values are pointing to each other or circle.5.\n";
            AfxMessageBox(message, MB_OK);
            theApp.WriteLog(message);
            if (*orderCount < FORM_STORE_TABLE_ORDER)
                order[(*orderCount)++] = static_cast<int>(lastUnplaced);
            return FALSE;
        }
    }

    // Tables without dependencies of their own come first, both groups keeping their order.
    for (int i = 0; i < *orderCount; ++i) {
        const FormTable* pTable = nullptr;
        for (const FormTable& table : tables)
            if (table.id == order[i])
                pTable = &table;
        if (pTable == nullptr || !pTable->dependencies.empty())
            continue;
        const int id = order[i];
        const int count = dependentCounts[i];
        const CString text = "," + dependentTexts[i];
        int j = i;
        for (; j > 0 && dependentTexts[j - 1].Find(",,") < 0; --j) {
            order[j] = order[j - 1];
            dependentCounts[j] = dependentCounts[j - 1];
            dependentTexts[j] = dependentTexts[j - 1];
        }
        order[j] = id;
        dependentCounts[j] = count;
        dependentTexts[j] = text;
    }
    return complete;
}

BOOL CFormStore::CheckAddMoveButtonChain(long formId, long itemId, long targetItemId)
{
    if (formId < 0 || itemId < 0 || targetItemId < 0 || itemId == targetItemId)
        return TRUE;
    m_nUnboundItems = 0;
    m_nTableOrder = 0;
    for (int& entry : m_TableOrder)
        entry = -1;
    int dependentCounts[FORM_STORE_TABLE_ORDER] = {};
    CString dependentTexts[FORM_STORE_TABLE_ORDER];
    CollectFormDataObjects(formId, &m_nUnboundItems, m_UnboundItemIds, &m_nTableOrder, m_TableOrder, dependentCounts,
                           dependentTexts);
    // The transfer is never refused on the order found: the collection serves its messages.
    return TRUE;
}
