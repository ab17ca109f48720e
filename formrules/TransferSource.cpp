// The data a submitting item's form can send to a target page, with a weight for each, and the
// database table that a list of target names describes.

#include "model/ModelService.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "formrules/WebFormHelpers.h"

#include <algorithm>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

struct SourceEntry {
    long itemId;
    long webId;
    BOOL bound;
    CString text;
};

// Item types whose objects carry no data of their own to send.
BOOL IsNoSourceData(const CString& type)
{
    return type == "Label" || type == "Folder" || type == "fold" || type == "Section" || type == "Database" ||
           type == "Database Table" || BeginsWithWord(type, "Button") || BeginsWithWord(type, "Form") ||
           BeginsWithWord(type, "Dialog") || BeginsWithWord(type, "Web") || BeginsWithWord(type, "Submit");
}

BOOL IsKeyColumnType(const CString& type)
{
    return BeginsWithWord(type, "Database Auto") || BeginsWithWord(type, "Database Key");
}

} // namespace

CString CModelService::CollectTransferSourceItems(int& webItemCount, long& sourceKeyId, CString& sourceKeyType,
                                                  double* weights, long* ownerTables, int& ownerTableCount,
                                                  long& matterId, long memberId, long processId,
                                                  long variableProcessId, CString& dataType, BOOL, BOOL)
{
    sourceKeyId = -1;
    sourceKeyType.Empty();
    if (!FindObjectOfElement(matterId, memberId, processId, variableProcessId, dataType, FALSE))
        return CString();

    // Submit objects stand for the page's submit itself, not for data.
    std::unordered_set<long> submitObjects;
    {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Data_Type = 'Submit' OR Data_Type = 'submit'";
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            if (set.m_Data_Type == "Submit" || set.m_Data_Type == "submit")
                submitObjects.insert(set.m_Matter_ID);
        }
        set.Close();
    }

    // The caller's weights hold TRANSFER_SOURCE_CAPACITY entries: collection stops there.
    std::vector<SourceEntry> entries;
    auto collect = [&](long itemId, long webId, BOOL bound, double weight) {
        if ((int)entries.size() >= TRANSFER_SOURCE_CAPACITY)
            return;
        if (weight > 0)
            weights[entries.size()] = weight;
        entries.push_back({itemId, webId, bound, CString()});
    };
    {
        CFormSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "FormingMatter_ID = " + IdToText(matterId);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            if (BeginsWithWord(set.m_Item_Type, "Button"))
                continue;
            if (set.m_Database_TableID == -1 && set.m_SubMatter_ID == set.m_Web_SubMatter_ID &&
                !submitObjects.count(set.m_SubMatter_ID)) {
                ++webItemCount;
                if (!set.m_ResetData.IsEmpty())
                    collect(set.m_SubMatter_ID, set.m_Web_SubMatter_ID, FALSE, 1.3);
            }
            if (set.m_Database_TableID > -1 || set.m_SubMatter_ID != set.m_Web_SubMatter_ID) {
                collect(set.m_SubMatter_ID, set.m_Web_SubMatter_ID, TRUE, 1.0);
                if (set.m_Web_SubMatter_ID > -1)
                    ++webItemCount;
            }
        }
        set.Close();
    }

    std::unordered_set<long> boundItems, known;
    for (const SourceEntry& e : entries) {
        if (e.bound)
            boundItems.insert(e.itemId);
        known.insert(e.itemId);
        known.insert(e.webId);
    }
    {
        CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
        set.Open();
        for (; !set.IsEOF() && ownerTableCount < TRANSFER_OWNER_TABLE_CAPACITY; set.MoveNext()) {
            if (boundItems.count(set.m_SubMatter_ID) &&
                std::find(ownerTables, ownerTables + ownerTableCount, set.m_Matter_ID) == ownerTables + ownerTableCount)
                ownerTables[ownerTableCount++] = set.m_Matter_ID;
        }
        set.Close();
    }
    for (int i = 0; i < ownerTableCount; ++i) {
        CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Matter_ID = " + IdToText(ownerTables[i]);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            // A column keeps the weight the caller set for its place.
            if (known.insert(set.m_SubMatter_ID).second)
                collect(set.m_SubMatter_ID, -1, FALSE, 0);
        }
        set.Close();
    }

    // The first entry of each item gets the item's text.
    std::unordered_map<long, size_t> firstEntry;
    for (size_t i = entries.size(); i-- > 0;)
        firstEntry[entries[i].itemId] = i;
    {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            auto found = firstEntry.find(set.m_Matter_ID);
            if (found == firstEntry.end() || IsNoSourceData(set.m_Data_Type))
                continue;
            entries[found->second].text = StoreCollectedItemName(set) + ":" + IdToText(set.m_Matter_ID);
            if (IsKeyColumnType(set.m_Data_Type)) {
                sourceKeyId = set.m_Matter_ID;
                sourceKeyType = set.m_Data_Type;
            }
        }
        set.Close();
    }

    CString result;
    for (const SourceEntry& e : entries)
        AppendListEntry(result, e.text);
    return result;
}

long CModelService::FindTargetTable(int targetCount, CString* targets, long& keyId, CString& keyName, CString& keyType)
{
    std::set<CString> targetNames;
    for (int i = 0; i < targetCount; ++i) {
        targets[i] = NormalizeCompareName(targets[i], FALSE);
        targetNames.insert(targets[i]);
    }

    struct Table {
        long id;
        int matched = 0;
        int unmatched = 0;
    };
    struct KeyColumn {
        CString name;
        CString type;
        long id;
        long owner = -1;
    };
    std::unordered_map<long, CString> names;
    std::vector<Table> tables;
    std::unordered_map<long, size_t> tableIndex;
    std::vector<KeyColumn> keys;
    std::unordered_map<long, size_t> firstKey;
    {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            const CString name = NormalizeCompareName(set.m_Name, FALSE);
            names.emplace(set.m_Matter_ID, name);
            if (BeginsWithWord(set.m_Data_Type, "Database Table")) {
                tableIndex.emplace(set.m_Matter_ID, tables.size());
                tables.push_back({set.m_Matter_ID});
            } else if (IsKeyColumnType(set.m_Data_Type)) {
                firstKey.emplace(set.m_Matter_ID, keys.size());
                keys.push_back({name, set.m_Data_Type, set.m_Matter_ID});
            }
        }
        set.Close();
    }
    {
        CMatterSubMatterSet set(theModelDatabase.m_pDatabase);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            auto table = tableIndex.find(set.m_Matter_ID);
            if (table == tableIndex.end())
                continue;
            auto name = names.find(set.m_SubMatter_ID);
            const CString column = name == names.end() ? CString() : name->second;
            if (targetNames.count(column))
                ++tables[table->second].matched;
            else
                ++tables[table->second].unmatched;
            auto key = firstKey.find(set.m_SubMatter_ID);
            if (key != firstKey.end())
                keys[key->second].owner = set.m_Matter_ID;
        }
        set.Close();
    }

    keyId = -1;
    keyName.Empty();
    if (tables.empty())
        return -1;
    const Table* best = &tables[0];
    for (const Table& t : tables) {
        if (t.matched > best->matched)
            best = &t;
    }
    for (const KeyColumn& k : keys) {
        if (k.owner == best->id) {
            keyId = k.id;
            keyName = k.name;
            keyType = k.type;
            break;
        }
    }
    const int a = best->matched, b = best->unmatched, d = targetCount - a - b;
    if (d > 1 || d < -1)
        return best->id;
    if (b == 0 || (b == 1 && targetCount >= 5))
        return best->id;
    return -1;
}
