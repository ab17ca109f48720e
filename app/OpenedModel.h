#pragma once
// Services of an opened model besides the application object's own members.

#include "common/ElementKinds.h"
#include "platform/core/String.h"

// The category of a user function in the model: "List" when its return class or its parameter
// classes name an object list, else "String" when either names a string, else "Mathematics".
CString UserFunctionCategory(const CString& returnClass, const CString& paramClasses);
