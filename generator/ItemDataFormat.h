#pragma once
// The display format a form item carries in its kind name ("EditBox_2", "Grid Table_mmddyy",
// "ListBox_Execution_FF"): the generators downstream know only the base kinds, so the kind is
// reduced, the list-filling mode goes into the item's flags and the reset expression is wrapped in
// the generated program's format macro; an item holding a date or time gets its conversion macro.

class CGenMatterRecord;

// Rewrites the item record's kind (text 1), reset expression (text 6), flags (number 9) and date
// mask (text 12). ownObject is the object record of the item's own object, or null.
void ApplyItemDataFormat(CGenMatterRecord& item, const CGenMatterRecord* ownObject);
