#pragma once
// Services of an opened model besides the application object's own members.

#include "platform/core/String.h"

// The display name of an element kind: 0 "Data_Object", 1 "Process", 2 "Actor", 3 "Relation";
// any other kind an empty text.
CString GetElementKindName(int kind);

// The category of a user function in the model: "List" when its return class or its parameter
// classes name an object list, else "String" when either names a string, else "Mathematics".
CString UserFunctionCategory(const CString& returnClass, const CString& paramClasses);
