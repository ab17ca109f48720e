#pragma once
// The display names of the model's element kinds, as the directories and the workflow window
// title them.

#include "platform/core/String.h"

// The display name of an element kind: 0 "Data_Object", 1 "Process", 2 "Actor", 3 "Relation";
// any other kind an empty text.
CString GetElementKindName(int kind);
