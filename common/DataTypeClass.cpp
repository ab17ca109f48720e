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

CString MakeFieldFilterCode(const CString& className, const CString& reference, const CString& valueText)
{
    // A text goes between quotes through theCnv.Quote_String, so a quote in the value ends
    // nothing in the generated query.
    if (className == "CString")
        return "\"[" + reference + "] = '\" + theCnv.Quote_String(" + valueText + ") +  \"'\"";
    if (className == "long")
        return "\"[" + reference + "] = \" + theCnv.Long_To_String(" + valueText + ")";
    if (className == "int")
        return "\"[" + reference + "] = \" + theCnv.Integer_To_String(" + valueText + ")";
    return "";
}
