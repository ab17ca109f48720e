#pragma once
// The order in which a generated form loads and saves its database tables: every table comes after
// the tables its items take values from. The form store's check of a form's data objects and the
// code generator's check of a form before its files are written share it; each finds the
// references of its own kind and hands them here.

#include "platform/core/String.h"

#include <vector>

// One table of a form, in the order its first item was met, with the ids of the other tables its
// items refer to, in the order found.
struct FormTableSlot
{
    long table = -1;
    std::vector<long> references;
};

// The order found: per position the table, the number of references to it counted while ordering
// and its reference text ("," and the referring table with "," per reference), and the slot
// placed there (-1 for a position the caller gave).
struct FormTableOrder
{
    std::vector<long> tables;
    std::vector<long> flags;
    std::vector<CString> texts;
    std::vector<int> slots;
};

// Passes over the slots until each is placed after the tables it refers to; the references are
// counted as they are examined, again in every pass. Returns -1 when every slot was placed.
// When a pass places nothing the references point at each other or in a circle: the table of the
// last unplaced slot is appended (flag 0, text ",") and returned.
long OrderFormTables(const std::vector<FormTableSlot>& slots, FormTableOrder& order);

// After a complete order: the tables that refer to no other table move to the front (each text
// gets a "," in front, so that it begins with ",,"), both groups keeping their order.
void MoveUnreferencingTablesFirst(const std::vector<FormTableSlot>& slots, FormTableOrder& order);
