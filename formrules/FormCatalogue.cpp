// The catalogue of a form item's definition: every object of the model with the database tables
// and forms among them, and the form's data items sorted by the database table they belong to.

#include "formrules/FormCatalogue.h"
#include "formrules/FormStore.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "common/UserReport.h"
#include "common/DataTypeKinds.h"
#include "formrules/FormSubMatterObject.h"
#include "platform/core/ObList.h"
#include "platform/ui/MessageBox.h"

namespace {

// Objects beyond this count make the catalogue slow to offer: the designer is told once.
const int kObjectWarningCount = 1000;

} // namespace

void CFormStore::BuildItemDefinitionCatalogue(long itemId, long formId, CObList* pItems, CFormCatalogue& catalogue)
{
    catalogue = CFormCatalogue();
    {
        CMatterSet objects(theModelDatabase.m_pDatabase);
        objects.Open();
        BOOL warned = FALSE;
        int seen = 0;
        for (; !objects.IsEOF(); objects.MoveNext()) {
            ++seen;
            if (seen > kObjectWarningCount && !warned) {
                TellUser("Herr1 nMatter_Ind is too big!");
                warned = TRUE;
            }
            const long id = objects.m_Matter_ID;
            if (catalogue.m_nObjects < FORM_STORE_OBJECTS) {
                const int k = catalogue.m_nObjects++;
                m_ObjectIds[k] = (int)id;
                m_ObjectNames[k] = objects.m_Name;
                m_ObjectShowNames[k] = objects.m_FormShow_Name;
                m_ObjectDataTypes[k] = objects.m_Data_Type;
            }
            const CString& type = objects.m_Data_Type;
            if (type.Left(14) == "Database Table") {
                if (catalogue.m_nDatabaseTables < FORM_STORE_TABLES) {
                    const int k = catalogue.m_nDatabaseTables++;
                    m_DatabaseTableIds[k] = (int)id;
                    m_DatabaseTableNames[k] = objects.m_Name;
                    m_DatabaseTableShowNames[k] = objects.m_FormShow_Name;
                }
            } else if (type.Left(4) == "Form" || type.Left(6) == "Dialog" || type.Left(8) == "Web Form") {
                if (catalogue.m_nForms < FORM_STORE_FORMS) {
                    const int k = catalogue.m_nForms++;
                    m_FormIds[k] = (int)id;
                    m_FormKinds[k] = type.Left(4) == "Form" ? 0 : 1;
                    m_FormNames[k] = objects.m_Name;
                    m_FormShowNames[k] = objects.m_FormShow_Name;
                }
            }
        }
        objects.Close();
    }
    {
        CFormSubMatterSet rows(theModelDatabase.m_pDatabase);
        rows.m_strFilter = "FormingMatter_ID = " + IntToText((int)formId);
        rows.Open();
        for (; !rows.IsEOF() && catalogue.m_formRows.size() < FORM_CATALOGUE_ROWS; rows.MoveNext())
            catalogue.m_formRows.push_back({rows.m_SubMatter_ID, rows.m_Item_Type, rows.m_Filter_Rule});
        rows.Close();
    }
    if (pItems != nullptr) {
        for (POSITION pos = pItems->GetHeadPosition(); pos != nullptr;) {
            const auto* item = static_cast<const CFormSubMatterObject*>(pItems->GetNext(pos));
            if (IsDataItemKind(item->Item_Type) && catalogue.m_dataItems.size() < FORM_CATALOGUE_DATA_ITEMS)
                catalogue.m_dataItems.push_back(
                    {item->SubMatter_ID, item->Name, item->FormShow_Name, item->m_strClassName, item->Y1});
        }
    }

    m_nFormTables = 0;
    for (int& count : m_ColumnCounts)
        count = 0;
    m_nOtherItems = 0;

    CMatterSubMatterSet members(theModelDatabase.m_pDatabase);
    members.Open();
    for (; !members.IsEOF(); members.MoveNext()) {
        const long owner = members.m_Matter_ID, member = members.m_SubMatter_ID;
        if (itemId >= 0 && member == itemId)
            catalogue.m_nOwnerId = owner;
        for (const CFormCatalogue::DataItem& item : catalogue.m_dataItems) {
            if (item.id != member)
                continue;
            int table = 0;
            while (table < catalogue.m_nDatabaseTables && m_DatabaseTableIds[table] != owner)
                ++table;
            if (table == catalogue.m_nDatabaseTables) {
                if (m_nOtherItems < FORM_STORE_OTHER_ITEMS) {
                    const int k = m_nOtherItems++;
                    m_OtherItemIds[k] = (int)item.id;
                    m_OtherItemNames[k] = item.name;
                    m_OtherItemShowNames[k] = item.showName;
                    m_OtherItemClasses[k] = item.className;
                }
                continue;
            }
            int slot = 0;
            while (slot < m_nFormTables && m_FormTableIds[slot] != owner)
                ++slot;
            if (slot == m_nFormTables) {
                if (m_nFormTables == FORM_STORE_FORM_TABLES)
                    continue;
                ++m_nFormTables;
                m_FormTableIds[slot] = (int)owner;
                m_FormTableNames[slot] = m_DatabaseTableNames[table];
                m_FormTableShowNames[slot] = m_DatabaseTableShowNames[table];
            }
            if (m_ColumnCounts[slot] == FORM_STORE_TABLE_COLUMNS)
                continue;
            const int k = slot * FORM_STORE_TABLE_COLUMNS + m_ColumnCounts[slot]++;
            m_ColumnIds[k] = (int)item.id;
            m_ColumnNames[k] = item.name;
            m_ColumnShowNames[k] = item.showName;
            m_ColumnClasses[k] = item.className;
            m_ColumnTops[k] = item.top;
        }
    }
    members.Close();
}
