// The data a submitting item's form can send to a target page, with a weight for each, and the
// database table that a list of target names describes.

#include "model/ModelService.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "common/DataTypeKinds.h"
#include "formrules/ModelReadOnce.h"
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
           type == "Database Table" || BeginsWith(type, "Button") || BeginsWith(type, "Form") ||
           BeginsWith(type, "Dialog") || BeginsWith(type, "Web") || BeginsWith(type, "Submit");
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

    CModelReadOnceScope scope;
    CModelReadOnce& tables = scope.Tables();
    std::vector<KeptObjectRow>& objects = tables.Objects();

    // Submit objects stand for the page's submit itself, not for data.
    std::unordered_set<long> submitObjects;
    for (const KeptObjectRow& row : objects) {
        if (row.dataType == "Submit" || row.dataType == "submit")
            submitObjects.insert(row.id);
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
        set.m_strFilter = "FormingMatter_ID = " + DecimalText(matterId);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext()) {
            if (BeginsWith(set.m_Item_Type, "Button"))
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
    const std::vector<KeptMemberRow>& members = tables.Members();
    for (size_t place : tables.MemberPlacesOf(boundItems)) {
        if (ownerTableCount >= TRANSFER_OWNER_TABLE_CAPACITY)
            break;
        const long owner = members[place].owner;
        if (std::find(ownerTables, ownerTables + ownerTableCount, owner) == ownerTables + ownerTableCount)
            ownerTables[ownerTableCount++] = owner;
    }
    for (int i = 0; i < ownerTableCount; ++i) {
        for (long member : tables.MembersOfOwner(ownerTables[i])) {
            // A column keeps the weight the caller set for its place.
            if (known.insert(member).second)
                collect(member, -1, FALSE, 0);
        }
    }

    // The first entry of each item gets the item's text.
    std::unordered_map<long, size_t> firstEntry;
    for (size_t i = entries.size(); i-- > 0;)
        firstEntry[entries[i].itemId] = i;
    std::vector<long> entryIds;
    for (const auto& [itemId, entry] : firstEntry)
        entryIds.push_back(itemId);
    for (size_t place : tables.ObjectPlaces(entryIds)) {
        KeptObjectRow& row = objects[place];
        if (IsNoSourceData(row.dataType))
            continue;
        entries[firstEntry[row.id]].text = StoreCollectedItemName(row) + ":" + DecimalText(row.id);
        if (IsKeyOrAutoDataType(row.dataType)) {
            sourceKeyId = row.id;
            sourceKeyType = row.dataType;
        }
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
    CModelReadOnceScope scope;
    for (const KeptObjectRow& row : scope.Tables().Objects()) {
        const CString name = NormalizeCompareName(row.name, FALSE);
        names.emplace(row.id, name);
        if (BeginsWith(row.dataType, "Database Table")) {
            tableIndex.emplace(row.id, tables.size());
            tables.push_back({row.id});
        } else if (IsKeyOrAutoDataType(row.dataType)) {
            firstKey.emplace(row.id, keys.size());
            keys.push_back({name, row.dataType, row.id});
        }
    }
    for (const KeptMemberRow& row : scope.Tables().Members()) {
        auto table = tableIndex.find(row.owner);
        if (table == tableIndex.end())
            continue;
        auto name = names.find(row.member);
        const CString column = name == names.end() ? CString() : name->second;
        if (targetNames.count(column))
            ++tables[table->second].matched;
        else
            ++tables[table->second].unmatched;
        auto key = firstKey.find(row.member);
        if (key != firstKey.end())
            keys[key->second].owner = row.owner;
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
