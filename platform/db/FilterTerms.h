#pragma once
// The filter by which a form finds the record of the values a user typed (Load, Select, Search,
// Select Deleting, Delete Record, and Change and Save Existed of a table without a key): a record
// matches when its column of every box that holds a value holds that value, as the value's type
// compares, and a box without a value takes no part. The form views, dialogs and web forms of a
// generated program build their filters through this one rule, one call per box:
//
//     CString filter;
//     AfxAddFilterTerm(filter, CGuestSet::Column_Guest_Name, m_strName);
//     AfxAddFilterTerm(filter, CGuestSet::Column_Visit_Date, m_visit);
//
// Each call adds " AND " and the box's term when the value is one, and nothing when it is none
// (platform/core/NullValues.h): an empty text, a long of AFX_NULL_LONG, a double NaN, a char of
// 0, a time AfxIsNull tells. The column is named as the table names it, and quoted here
// (SqlQuoteName); every value is quoted or written exactly, never pasted as typed.

#include "platform/core/String.h"
#include "platform/core/Time.h"

// A text: the column holds the very text.
void AfxAddFilterTerm(CString& filter, LPCTSTR column, const CString& value);
// A whole number: the column holds the number; 0 is a number like any other.
void AfxAddFilterTerm(CString& filter, LPCTSTR column, long value);
// A yes/no (BOOL): Yes matches a column of 1. No is what a box left empty, or a check box left
// alone, holds too, so No takes no part.
void AfxAddFilterTerm(CString& filter, LPCTSTR column, int value);
// A number: the column holds the very same double, every bit (the number is written so that
// SQLite reads exactly that double, which a decimal text does not promise). A number that is not
// finite takes no part.
void AfxAddFilterTerm(CString& filter, LPCTSTR column, double value);
// A character: the column holds the text of that one character.
void AfxAddFilterTerm(CString& filter, LPCTSTR column, char value);
// A date or time, as the record set stores it (a text "YYYY-MM-DD HH:MM:SS..." of local time): a
// moment at midnight is a day, which every moment of that day matches; any other moment, and a
// time of day alone (kept on 1899-12-30, midnight too), matches that moment to the second.
void AfxAddFilterTerm(CString& filter, LPCTSTR column, const CTime& value);
