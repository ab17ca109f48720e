#pragma once
// What the catalogue of the item definition keeps beside the form store's tables: the counts of
// the object, database-table and form tables, the form's rows and data items, and the owner of
// the chosen item.

#include "platform/core/String.h"

#include <vector>

// The working lists' capacities.
#define FORM_CATALOGUE_ROWS 200
#define FORM_CATALOGUE_DATA_ITEMS 100

struct CFormCatalogue
{
    struct FormRow
    {
        long itemId;
        CString itemType;
        CString filterRule; // as stored
    };
    struct DataItem
    {
        long id;
        CString name;
        CString showName;
        CString className;
        int top;
    };

    int m_nObjects = 0;
    int m_nDatabaseTables = 0;
    int m_nForms = 0;
    std::vector<FormRow> m_formRows;
    std::vector<DataItem> m_dataItems;
    // The object that has the chosen item as a member; -1 when none.
    long m_nOwnerId = -1;
};
