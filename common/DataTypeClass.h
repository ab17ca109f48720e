#pragma once
// The class that represents a data type of the model in generated code: the Class_Name of the
// type's User_Data_Type_Definition row.

#include "platform/core/String.h"

// The Class_Name of the first User_Data_Type_Definition row whose Data_Type is the type; empty
// when there is none.
CString GetDataTypeClass(const CString& dataType);

// The filter code of generated programs that compares a field with a value: "[reference] = "
// and the value converted to text by the field's class (CString quoted through
// theCnv.Quote_String, long and int through theCnv's number conversions). Empty for any other
// class.
CString MakeFieldFilterCode(const CString& className, const CString& reference, const CString& valueText);

// The five classes generated code holds as plain values: "long", "int", "double", "char", "BOOL".
BOOL IsValueClass(const CString& className);

// The Data_Type of an object; a text that is no id finds no row. FALSE without a row (dataType
// unchanged).
BOOL ReadObjectDataType(CString id, CString& dataType);

// The classes of two data types from one walk of the definitions; the last row of a type decides,
// a type without a row leaves its class empty.
void ReadTwoDataTypeClasses(const CString& typeA, const CString& typeB, CString& classA, CString& classB);
