#pragma once
// Matching the names of a list to the members of an object or the data items of a form.

#include "platform/core/String.h"

// For each ";"-entry of the name list (its part before a colon) appends to result the member of
// object id (mode 1) or the data item of form id (mode 0) it names, as name, ":", id and ";", or
// ";" alone when none fits: the member with the same programming name, else the only one whose
// name contains the entry or lies in it (case-blind). Nothing for an id below 0.
void MatchNamesToMembers(int mode, long id, CString& result, CString nameList);
