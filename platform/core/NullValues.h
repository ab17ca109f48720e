#pragma once
// The values that stand for "no value" (a database NULL, a box left empty) in a member of a plain
// type. Each lies outside what its column can hold, so no value a user types or a column gives is
// ever taken for one: a long member holds a 32-bit column, and LONG_MIN is beyond it; a double
// column never holds NaN (the database keeps NULL for it); a time of the least time_t is no moment
// a column holds; a char of 0 is no character of a text; a yes/no member holds 0 or 1, never INT_MIN. A text
// has no value when it is empty.
// Record sets that keep NULLs (CRecordset::m_bNullMembers) read NULL into these and write them as
// NULL; the forms' data exchange shows them as an empty box and takes an empty box as them (a
// yes/no box only while it stays empty over AFX_NULL_BOOL: emptied, a yes/no is No).

#include "platform/core/Time.h"

#include <climits>
#include <cmath>
#include <limits>

constexpr long AFX_NULL_LONG = LONG_MIN;
constexpr double AFX_NULL_DOUBLE = std::numeric_limits<double>::quiet_NaN();
constexpr char AFX_NULL_CHAR = '\0';
// A yes/no member holds 0 or 1 (TRUE) from any value its column gives; INT_MIN is neither.
constexpr BOOL AFX_NULL_BOOL = INT_MIN;
inline CTime AfxNullTime()
{
    return CTime(std::numeric_limits<time_t>::min());
}

inline BOOL AfxIsNull(long value)
{
    return value == AFX_NULL_LONG;
}
inline BOOL AfxIsNull(double value)
{
    return std::isnan(value);
}
// A BOOL (an int) is a yes/no member.
inline BOOL AfxIsNull(int value)
{
    return value == AFX_NULL_BOOL;
}
inline BOOL AfxIsNull(char value)
{
    return value == AFX_NULL_CHAR;
}
inline BOOL AfxIsNull(const CTime& value)
{
    return value.GetTime() == std::numeric_limits<time_t>::min();
}
inline BOOL AfxIsNull(const CString& value)
{
    return value.IsEmpty();
}
