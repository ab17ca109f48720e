#pragma once
// Tables of the model read once for a check that would otherwise walk them whole again and again:
// the objects and members for every list of items the transfer check collects (two per target),
// the form items and submit targets for every object the deletion guard asks about.
//
// A CModelReadOnceScope opened around a check keeps the rows for every call made inside it; a scope
// opened while another is open shares that one's rows, so only the outermost scope reads and lets
// them go. The rows stand in the order a walk of the table gives them, so that a walk over the kept
// rows lists what the table walk listed, in the same order. A check that keeps these rows must not
// write their tables except where it changes the kept rows alike: StoreCollectedItemName for an
// object's name, ClearSameData for a form item's same-data list.

#include "platform/core/String.h"

#include <algorithm>
#include <utility>
#include <unordered_map>
#include <vector>

// The columns of an object row the walks read.
struct KeptObjectRow {
    long id;
    CString name;
    CString dataType;
};

// One row of the member table.
struct KeptMemberRow {
    long owner;
    long member;
};

// The columns of a form item the deletion guard reads.
struct KeptFormItemRow {
    long form;
    long item;
    long equalToData;
    long runDialogForm;
    CString itemType;
    CString filterRule;
    CString resetData;
    CString formSpecial;
    CString sameData;
    CString hidingCondition;
    CString unableCondition;
    CString finalOperation;
    CString groupId;
};

// The columns of a submit target the deletion guard reads.
struct KeptTargetRow {
    long form;
    CString sendList;
};

class CModelReadOnce
{
public:
    // Every object row, in walk order.
    std::vector<KeptObjectRow>& Objects();
    // The places in Objects() of the rows whose ids are given, in walk order (an id without a row
    // gives none).
    template <class Ids>
    std::vector<size_t> ObjectPlaces(const Ids& ids)
    {
        return PlacesOf(ObjectIndex(), ids);
    }
    // Every member row, in walk order.
    const std::vector<KeptMemberRow>& Members();
    // The places in Members() of the rows whose member is one of the ids, in walk order.
    template <class Ids>
    std::vector<size_t> MemberPlacesOf(const Ids& ids)
    {
        return PlacesOf(MemberIndex(), ids);
    }
    // The members of the owner as the keyed read "Matter_ID = owner" gives them.
    const std::vector<long>& MembersOfOwner(long owner);
    // Every form item row, in walk order.
    const std::vector<KeptFormItemRow>& FormItems();
    // Follows the emptying of the same-data list of the form's item in the kept rows.
    void ClearSameData(long form, long item);
    // Every submit target row, in walk order.
    const std::vector<KeptTargetRow>& SubmitTargets();
    // Lets every kept row go (keeping the room they took), so that the next use reads afresh.
    void Forget();

private:
    // An index: (id, place) pairs sorted by id, then place.
    using Index = std::vector<std::pair<long, size_t>>;
    const Index& ObjectIndex();
    const Index& MemberIndex();
    template <class Ids>
    static std::vector<size_t> PlacesOf(const Index& index, const Ids& ids)
    {
        std::vector<size_t> places;
        for (long id : ids) {
            for (auto at = std::lower_bound(index.begin(), index.end(), std::make_pair(id, size_t{0}));
                 at != index.end() && at->first == id; ++at)
                places.push_back(at->second);
        }
        std::sort(places.begin(), places.end());
        places.erase(std::unique(places.begin(), places.end()), places.end());
        return places;
    }

    bool m_objectsRead = false, m_membersRead = false, m_formItemsRead = false, m_targetsRead = false;
    std::vector<KeptFormItemRow> m_formItems;
    std::vector<KeptTargetRow> m_targets;
    std::vector<KeptObjectRow> m_objects;
    std::vector<KeptMemberRow> m_members;
    Index m_objectIndex, m_memberIndex;
    std::unordered_map<long, std::vector<long>> m_ownerMembers;
};

class CModelReadOnceScope
{
public:
    CModelReadOnceScope();
    ~CModelReadOnceScope();
    CModelReadOnceScope(const CModelReadOnceScope&) = delete;
    CModelReadOnceScope& operator=(const CModelReadOnceScope&) = delete;

    CModelReadOnce& Tables() { return *m_tables; }

private:
    bool m_outermost;
    CModelReadOnce* m_tables;
};
