#pragma once
// Small row operations of the model objects on one table's record set, built on the model
// connection. Database failures pass to the caller.

#include "common/ModelDatabase.h"
#include "platform/core/String.h"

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
