// When the form designer places a box, it looks for the object the box takes its value from: the
// two objects must have compatible data types, and the box then gets the filter code that compares
// its database field with that value in the generated program.

#include "model/ModelService.h"

#include "common/DataTypeClass.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "platform/db/SqlQuote.h"

BOOL CModelService::AreDataTypesCompatible(long nFirstId, long nSecondId, CString firstType, CString secondType)
{
    if (firstType.IsEmpty() && nFirstId >= 0)
        ReadObjectDataType(IntToText((int)nFirstId), firstType);
    if (secondType.IsEmpty() && nSecondId >= 0)
        ReadObjectDataType(IntToText((int)nSecondId), secondType);
    if (firstType.IsEmpty() || secondType.IsEmpty())
        return FALSE;

    CString firstClass, secondClass;
    ReadTwoDataTypeClasses(firstType, secondType, firstClass, secondClass);
    if (firstClass.IsEmpty() || secondClass.IsEmpty())
        return FALSE;
    if (IsValueClass(firstClass) && IsValueClass(secondClass))
        return TRUE;
    return firstClass == secondClass;
}

CString CModelService::BuildFieldFilterText(long nFieldId, CString fieldIdText, CString fieldName, CString fieldClass,
                                            long nValueId, CString valueText, CString suffix)
{
    if (fieldIdText.IsEmpty())
        fieldIdText = IntToText((int)nFieldId);
    if (fieldClass.IsEmpty()) {
        CString dataType;
        if (ReadObjectDataType(fieldIdText, dataType)) {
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
