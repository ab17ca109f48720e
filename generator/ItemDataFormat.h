#pragma once
// The display format a form item carries in its kind name ("EditBox_2", "Grid Table_mmddyy",
// "ListBox_Execution_FF"): the generators downstream know only the base kinds, so the kind is
// reduced, the list-filling mode goes into the item's flags and the reset expression is wrapped in
// the generated program's format macro; an item holding a date or time gets its conversion macro.

#include "platform/core/String.h"

class CGenMatterRecord;

// Rewrites the item record's kind (text 1), reset expression (text 6), flags (number 9) and date
// mask (text 12). ownObject is the object record of the item's own object, or null.
void ApplyItemDataFormat(CGenMatterRecord& item, const CGenMatterRecord* ownObject);

// The count of decimals that ApplyItemDataFormat's number format asks of the item, taken off its
// reset expression (text 6): what the format wraps stays, nothing where it wraps only the item's
// own value. -1, the expression as it is, when it carries no such format. The web program has no
// format macro: it shows the number with these decimals itself.
int TakeDecimalFormat(CGenMatterRecord& item);
