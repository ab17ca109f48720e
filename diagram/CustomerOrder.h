#pragma once
// The page entries of a customer order sheet, as the directory views' timer takes them apart: a
// line with the page name in square brackets, indented by the kind of the page's data, followed by
// its item lines ("=" computed data, "(" shown data, "-->" data passed on).

#include "platform/core/String.h"

struct COrderEntry
{
    // FALSE when the entry line has no "[" or no name: the order is dropped.
    BOOL bValid = FALSE;
    CString strPage;      // the page file name, ".html" added when it has no "."
    CString strKind;      // "new", "notnewdatabase" or "allnondatabase"
    CString strTable;     // the table named on a first-level entry
    CString strEqualLines;  // each after ";"
    CString strParenLines;
    CString strArrowLines;
    CString strRest;      // the order after the entry and its item lines
};

// The level of an entry's indentation: 1 when empty, else 1 + its tabs + its groups of three
// blanks + 1 when a run of blanks leaves two over.
int OrderIndentLevel(const CString& indentation);
// Takes the first page entry from the order text.
COrderEntry ParseOrderEntry(const CString& order);
// The key a transfer target address and a page name are compared by: the file name without its
// extension, blanks made "_", in lower case.
CString OrderTargetKey(const CString& address);
CString OrderPageKey(const CString& pageName);
// TRUE when a page name from an order is a plain file name (no folder, no "..").
BOOL IsPlainOrderPageName(const CString& name);
