#pragma once
// Small row operations on the model tables that the model objects and the model service repeat:
// walking the rows a filter selects, testing for one, deleting them and adding one. Each builds
// its record set on the model connection, opens, works and closes it; database failures pass to
// the caller.

#include "common/ModelDatabase.h"

#include <functional>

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

// TRUE when the filter selects a row.
template <class TSet>
BOOL HasModelRow(const CString& filter)
{
    BOOL found = FALSE;
    ForEachModelRow<TSet>(filter, [&](TSet&) {
        found = TRUE;
        return false;
    });
    return found;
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

// Deletes every row the filter selects; answers how many.
template <class TSet>
int DeleteModelRows(const CString& filter)
{
    int count = 0;
    ForEachModelRow<TSet>(filter, [&](TSet& set) {
        set.Delete();
        ++count;
        return true;
    });
    return count;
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
