#pragma once
// Quoting of values in filter texts. The system composes its filters as text
// ("Name = '" + name + "'"); every value taken from a user, a model row, a page or a file goes
// through SqlQuote, so that a quote in the value ends nothing: "Name = '" + SqlQuote(name) + "'".

#include "platform/core/String.h"

// The text with every single quote doubled.
CString SqlQuote(LPCTSTR lpszValue);
