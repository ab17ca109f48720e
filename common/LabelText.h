#pragma once
// Label texts: texts kept in the model (expressions, value lists, button lists, program texts)
// refer to model elements by labels, an optional name, ":" and the element's decimal id. The
// functions here find, split and rewrite labels; they keep no state.

#include "platform/core/String.h"

// The position of the first occurrence of name in text that does not lie inside a double-quoted
// string, or -1. A double quote right after a backslash neither opens nor closes a string; single
// quotes delimit nothing. An occurrence after a string left open still counts.
int FindOutsideQuotes(const CString& text, const CString& name);
