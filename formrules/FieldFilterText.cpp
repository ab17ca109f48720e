// When the form designer places a box, it looks for the object the box takes its value from: the
// two objects must have compatible data types, and the box then gets the filter code that compares
// its database field with that value in the generated program.

#include "model/ModelService.h"

#include "common/DataTypeClass.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "platform/db/SqlQuote.h"

namespace {

// The Data_Type of the object; empty when the id text is no id or there is no such row. found
// tells whether the row exists.
CString ObjectDataType(CString idText, BOOL* found = nullptr)
{
    if (found != nullptr)
        *found = FALSE;
    if (!IsIdText(idText))
        return "";
    CMatterSet object(theModelDatabase.m_pDatabase);
    object.m_strFilter = "Matter_ID = " + idText;
    object.Open();
    CString dataType;
    if (!object.IsEOF()) {
        dataType = object.m_Data_Type;
        if (found != nullptr)
            *found = TRUE;
    }
    object.Close();
    return dataType;
}

BOOL IsNumericClass(const CString& className)
{
    return className == "long" || className == "int" || className == "double" || className == "char" ||
           className == "BOOL";
}

} // namespace

BOOL CModelService::AreDataTypesCompatible(long nFirstId, long nSecondId, CString firstType, CString secondType)
{
    if (firstType.IsEmpty() && nFirstId >= 0) {
        BOOL found = FALSE;
        const CString read = ObjectDataType(IntToText((int)nFirstId), &found);
        if (found)
            firstType = read;
    }
    if (secondType.IsEmpty() && nSecondId >= 0) {
        BOOL found = FALSE;
        const CString read = ObjectDataType(IntToText((int)nSecondId), &found);
        if (found)
            secondType = read;
    }
    if (firstType.IsEmpty() || secondType.IsEmpty())
        return FALSE;

    // The last definition row of each type gives its class.
    CString firstClass, secondClass;
    CUserDataTypeDefinitionSet types(theModelDatabase.m_pDatabase);
    types.Open();
    for (; !types.IsEOF(); types.MoveNext()) {
        if (types.m_Data_Type == firstType)
            firstClass = types.m_Class_Name;
        if (types.m_Data_Type == secondType)
            secondClass = types.m_Class_Name;
    }
    types.Close();
    if (firstClass.IsEmpty() || secondClass.IsEmpty())
        return FALSE;
    if (IsNumericClass(firstClass) && IsNumericClass(secondClass))
        return TRUE;
    return firstClass == secondClass;
}

CString CModelService::BuildFieldFilterText(long nFieldId, CString fieldIdText, CString fieldName, CString fieldClass,
                                            long nValueId, CString valueText, CString suffix)
{
    if (fieldIdText.IsEmpty())
        fieldIdText = IntToText((int)nFieldId);
    if (fieldClass.IsEmpty()) {
        BOOL found = FALSE;
        const CString dataType = ObjectDataType(fieldIdText, &found);
        if (found) {
            // A type without a definition row stands for its own class.
            fieldClass = dataType;
            CUserDataTypeDefinitionSet type(theModelDatabase.m_pDatabase);
            type.m_strFilter = "Data_Type = '" + SqlQuote(dataType) + "'";
            type.Open();
            if (!type.IsEOF())
                fieldClass = type.m_Class_Name;
            type.Close();
        }
    }
    if (valueText.IsEmpty())
        valueText = IntToText((int)nValueId);
    if (nFieldId < 0)
        return "";
    const CString code = MakeFieldFilterCode(fieldClass, fieldName + ":" + fieldIdText, valueText);
    return code.IsEmpty() ? code : code + suffix;
}
