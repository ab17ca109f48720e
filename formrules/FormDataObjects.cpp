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
#include "common/UserReport.h"
#include "formrules/FormTableOrder.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <vector>

namespace {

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
                TellUser(message, MB_OK);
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

    // Order: every table after the tables its columns take values from.
    std::vector<FormTableSlot> slots;
    for (const FormTable& table : tables)
        slots.push_back({table.id, table.dependencies});
    FormTableOrder found;
    for (int i = 0; i < *orderCount && i < FORM_STORE_TABLE_ORDER; ++i) {
        found.tables.push_back(order[i]);
        found.flags.push_back(dependentCounts[i]);
        found.texts.push_back(dependentTexts[i]);
        found.slots.push_back(-1);
    }
    auto giveBack = [&]() {
        *orderCount = std::min<int>((int)found.tables.size(), FORM_STORE_TABLE_ORDER);
        for (int i = 0; i < *orderCount; ++i) {
            order[i] = static_cast<int>(found.tables[i]);
            dependentCounts[i] = static_cast<int>(found.flags[i]);
            dependentTexts[i] = found.texts[i];
        }
    };
    if (OrderFormTables(slots, found) >= 0) {
        CString message;
        if (NativeLanguageMode == 1)
            message = "错误 ! 窗体(编号 = " + DecimalText(formId) + " ) 有两个项, \n" +
                      "它们的' 指定值' 和 '重置值' 的定义是相互构成死循环的.5.\n";
        else
            message = "Error ! The form (id = " + DecimalText(formId) + " ) has two items, \n" +
                      "their 'database Equale-To' and 'reset' values are pointing to each other or circle.5.\n";
        TellUser(message, MB_OK);
        theApp.WriteLog(message);
        giveBack();
        return FALSE;
    }

    // Tables without dependencies of their own come first, both groups keeping their order.
    MoveUnreferencingTablesFirst(slots, found);
    giveBack();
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
