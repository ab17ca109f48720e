#include "platform/db/FilterTerms.h"

#include "platform/core/NullValues.h"
#include "platform/db/SqlQuote.h"

#include <algorithm>
#include <cmath>

namespace {

void AddTerm(CString& filter, const CString& term)
{
    if (!filter.IsEmpty())
        filter += " AND ";
    filter += term;
}

// The day a time of day alone is kept on: its midnight is a moment, not that day.
const char kTimeOfDayDay[] = "1899-12-30";

// The SQL of a finite double that SQLite evaluates to that very double: its integer significand,
// which SQLite holds exactly, scaled by exact powers of two ("(CAST(3 AS REAL) / 2)" for 1.5).
// SQLite's reading of a decimal text is not exact for every double, whatever its digits.
CString SqlExactReal(double value)
{
    if (value == 0)
        return "0.0";
    // value = significand * 2^exponent, the significand a whole number of at most 53 bits, which
    // SQLite keeps exactly as an integer and as a double; each power of two is exact too, and so
    // is every product and quotient on the way, since the value itself is a double.
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    long long significand = (long long)std::ldexp(fraction, 53);
    exponent -= 53;
    while (significand % 2 == 0) {
        significand /= 2;
        ++exponent;
    }
    CString sql;
    sql.Format("(CAST(%lld AS REAL)", significand);
    while (exponent != 0) {
        const int step = std::min(std::abs(exponent), 62);
        sql.AppendFormat(exponent > 0 ? " * %lld" : " / %lld", 1LL << step);
        exponent += exponent > 0 ? -step : step;
    }
    return sql + ")";
}

} // namespace

void AfxAddFilterTerm(CString& filter, LPCTSTR column, const CString& value)
{
    if (!AfxIsNull(value))
        AddTerm(filter, SqlQuoteName(column) + " = '" + SqlQuote(value) + "'");
}

void AfxAddFilterTerm(CString& filter, LPCTSTR column, long value)
{
    if (AfxIsNull(value))
        return;
    CString number;
    number.Format(" = %ld", value);
    AddTerm(filter, SqlQuoteName(column) + number);
}

void AfxAddFilterTerm(CString& filter, LPCTSTR column, int value)
{
    if (value == 0)
        return;
    CString number;
    number.Format(" = %d", value);
    AddTerm(filter, SqlQuoteName(column) + number);
}

void AfxAddFilterTerm(CString& filter, LPCTSTR column, double value)
{
    if (std::isfinite(value))
        AddTerm(filter, SqlQuoteName(column) + " = " + SqlExactReal(value));
}

void AfxAddFilterTerm(CString& filter, LPCTSTR column, char value)
{
    if (!AfxIsNull(value))
        AddTerm(filter, SqlQuoteName(column) + " = '" + SqlQuote(CString(value)) + "'");
}

void AfxAddFilterTerm(CString& filter, LPCTSTR column, const CTime& value)
{
    if (AfxIsNull(value))
        return;
    // The record set writes a moment as an ODBC timestamp of local time, which the database keeps
    // as the text "YYYY-MM-DD HH:MM:SS.fff": the day is its first 10 characters, the moment to
    // the second its first 19, whatever follows them.
    CString day, time;
    day.Format("%04d-%02d-%02d", value.GetYear(), value.GetMonth(), value.GetDay());
    const int hour = value.GetHour(), minute = value.GetMinute(), second = value.GetSecond();
    time.Format(" %02d:%02d:%02d", hour, minute, second);
    if (hour == 0 && minute == 0 && second == 0 && day != kTimeOfDayDay)
        AddTerm(filter, "substr(" + SqlQuoteName(column) + ", 1, 10) = '" + day + "'");
    else
        AddTerm(filter, "substr(" + SqlQuoteName(column) + ", 1, 19) = '" + day + time + "'");
}
