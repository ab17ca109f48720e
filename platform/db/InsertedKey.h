#pragma once
// The key a form shows for a record it has just stored. A key that the database numbers itself
// (an auto key) is no value the user types: the record set never writes it, and the new row gets
// the next number. A form that went on showing the value it had (0 for a new record) would show a
// key that matches no row, or every row, to the Delete Record or Save Existed after it. The form
// views, dialogs and web forms of a generated program take the key of their new row through this
// one rule.

#include "platform/db/Recordset.h"

// After the set inserted the form's record (AddNew, Update), the form's value of a key the
// database numbers takes the number the database gave the row. The value stays as it was when the
// set has inserted no row or the connection could not say (GetLastInsertedKey gives -1).
template <class TKey> void AfxTakeInsertedKey(const CRecordset& set, TKey& key)
{
    const long inserted = set.GetLastInsertedKey();
    if (inserted > 0)
        key = static_cast<TKey>(inserted);
}
