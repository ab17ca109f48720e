#pragma once
// Small row operations of the model objects on one table's record set, built on the model
// connection. Database failures pass to the caller.

#include "common/ModelDatabase.h"
#include "model/ModelItem.h"
#include "platform/core/String.h"

#include <algorithm>
#include <functional>
#include <vector>

// Runs visit on each row the filter selects (every row for an empty filter), in table order,
// until it answers false.
template <class TSet>
void ForEachModelRow(const CString& filter, const std::function<bool(TSet&)>& visit)
{
    TSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = filter;
    set.Open();
    for (; set.IsOpen() && !set.IsEOF(); set.MoveNext())
        if (!visit(set))
            break;
    set.Close();
}

// The column of the first row the filter selects: TRUE and the value, or FALSE and the value as
// it was when no row is selected.
template <class TSet, class TValue>
BOOL ReadFirstModelValue(const CString& filter, TValue TSet::*pColumn, TValue& value)
{
    BOOL found = FALSE;
    ForEachModelRow<TSet>(filter, [&](TSet& set) {
        value = set.*pColumn;
        found = TRUE;
        return false;
    });
    return found;
}

// Adds one row; fill assigns its columns after AddNew.
template <class TSet>
void AddModelRow(const std::function<void(TSet&)>& fill)
{
    TSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "1 = 0";
    set.Open();
    set.AddNew();
    fill(set);
    set.Update();
    set.Close();
}

// Deletes every row that passes the filter; with bFirstOnly the first one only.
template <class TSet>
void DeleteRowsWhere(const CString& filter, BOOL bFirstOnly = FALSE)
{
    TSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = filter;
    set.Open();
    for (; !set.IsEOF(); set.MoveNext()) {
        set.Delete();
        if (bFirstOnly)
            break;
    }
    set.Close();
}

// TRUE when a row passes the filter.
template <class TSet>
BOOL HasRowWhere(const CString& filter)
{
    TSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = filter;
    set.Open();
    BOOL bFound = !set.IsEOF();
    set.Close();
    return bFound;
}

// Writes the rows of a list of links (CModelLink items): the rows that pass the filter and whose
// Tag no link carries are deleted; a link with a Tag is written into its row by fill, when the
// row is still there; a link without one (Tag -1) that storable admits is written into a new row,
// whose Tag the link does not learn before its list is loaded again.
template <class TSet>
void WriteLinkRows(const CString& filter, CObList& links, const std::function<BOOL(CModelLink*)>& storable,
                   const std::function<void(TSet&, CModelLink*)>& fill)
{
    std::vector<long> tags;
    for (POSITION pos = links.GetHeadPosition(); pos != nullptr;)
        tags.push_back(static_cast<CModelLink*>(links.GetNext(pos))->m_nTag);
    {
        TSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = filter;
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            if (std::find(tags.begin(), tags.end(), (long)set.m_Tag) == tags.end())
                set.Delete();
        set.Close();
    }
    for (POSITION pos = links.GetHeadPosition(); pos != nullptr;) {
        CModelLink* pLink = static_cast<CModelLink*>(links.GetNext(pos));
        TSet set(theModelDatabase.m_pDatabase);
        if (pLink->m_nTag > -1) {
            CString tag;
            tag.Format("Tag = %ld", pLink->m_nTag);
            set.m_strFilter = tag;
            set.Open();
            if (!set.IsEOF()) {
                set.Edit();
                fill(set, pLink);
                set.Update();
            }
        } else if (storable(pLink)) {
            set.m_strFilter = "1 = 0";
            set.Open();
            set.AddNew();
            fill(set, pLink);
            set.Update();
        }
        set.Close();
    }
}

// The Tag of a new PROCESS_MATTER row: one above the largest in the table, since the database
// does not number that table's key.
long NextProcessMatterTag();
