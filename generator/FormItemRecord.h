#pragma once
// The records of the generator's form item list (CCodeGenerator::m_pFormItemList) read by name:
// each is a CGenMatterRecord whose numbered slots hold, for one item of one form, these facts.
// The form passes of every kind (dialog, form view, web form) read them through these, so that a
// slot's meaning is written down once.

#include "model/GenMatterRecord.h"

// The form the item stands on.
inline long FormItemFormOf(const CGenMatterRecord& item)
{
    return item.m_nNumber1;
}

// The item's own id (its object's Matter_ID).
inline long FormItemIdOf(const CGenMatterRecord& item)
{
    return item.m_nNumber2;
}

// The item's kind ("EditBox", "Button Save", ...).
inline const CString& FormItemKindOf(const CGenMatterRecord& item)
{
    return item.m_strText1;
}

// The item's owner data type: its container's, or kFormItemDatabaseComboOwner for a combo box
// filled from a table.
inline const CString& FormItemOwnerTypeOf(const CGenMatterRecord& item)
{
    return item.m_strText4;
}

// Whether the item's owner is a database table: a field of the table the form stores into.
inline BOOL FormItemOwnedByTable(const CGenMatterRecord& item)
{
    return FormItemOwnerTypeOf(item).Left(14) == "Database Table";
}

// The owner data type that marks a combo box filled from a database table.
inline constexpr char kFormItemDatabaseComboOwner[] = "FillData_ComboBox Database Table";
