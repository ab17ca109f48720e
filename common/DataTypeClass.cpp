#include "common/DataTypeClass.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "platform/db/SqlQuote.h"

CString GetDataTypeClass(const CString& dataType)
{
    CUserDataTypeDefinitionSet types(theModelDatabase.m_pDatabase);
    types.m_strFilter = "Data_Type = '" + SqlQuote(dataType) + "'";
    types.Open();
    CString className;
    if (!types.IsEOF())
        className = types.m_Class_Name;
    types.Close();
    return className;
}
