#include "platform/core/ObList.h"

IMPLEMENT_DYNCREATE(CObList, CObject)
