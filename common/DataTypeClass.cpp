#include "common/DataTypeClass.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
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

BOOL IsValueClass(const CString& className)
{
    return className == "double" || className == "long" || className == "int" || className == "char" ||
           className == "BOOL";
}

BOOL ReadObjectDataType(CString id, CString& dataType)
{
    if (!IsIdText(id))
        return FALSE;
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Matter_ID = " + id;
    set.Open();
    BOOL found = !set.IsEOF();
    if (found)
        dataType = set.m_Data_Type;
    set.Close();
    return found;
}

void ReadTwoDataTypeClasses(const CString& typeA, const CString& typeB, CString& classA, CString& classB)
{
    classA.Empty();
    classB.Empty();
    CUserDataTypeDefinitionSet set(theModelDatabase.m_pDatabase);
    set.Open();
    for (; !set.IsEOF(); set.MoveNext()) {
        if (set.m_Data_Type == typeA)
            classA = set.m_Class_Name;
        if (set.m_Data_Type == typeB)
            classB = set.m_Class_Name;
    }
    set.Close();
}
