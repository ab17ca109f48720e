#pragma once
// The class that represents a data type of the model in generated code: the Class_Name of the
// type's User_Data_Type_Definition row.

#include "platform/core/String.h"

// The Class_Name of the first User_Data_Type_Definition row whose Data_Type is the type; empty
// when there is none.
CString GetDataTypeClass(const CString& dataType);
