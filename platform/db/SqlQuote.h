#pragma once
// Quoting in SQL texts. The system composes its filters as text ("Name = '" + name + "'"); every
// value taken from a user, a model row, a page or a file goes through SqlQuote, so that a quote
// in the value ends nothing: "Name = '" + SqlQuote(name) + "'". Every name of a table, an index
// or a column goes through SqlQuoteName, so that a name that is also a word of SQL ("Order",
// "Group", "Index") or holds a blank is still a name: SqlQuoteName("Order") + " = 1".

#include "platform/core/String.h"

// The text with every single quote doubled.
CString SqlQuote(LPCTSTR lpszValue);

// The name in double quotes, every double quote in it doubled. A name in square brackets, as the
// record sets and the generated programs have written their names ("[Long Value]"), is taken
// without its brackets.
CString SqlQuoteName(LPCTSTR lpszName);
