#include "platform/core/StringList.h"

IMPLEMENT_DYNCREATE(CStringList, CObject)
