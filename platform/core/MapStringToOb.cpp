#include "platform/core/MapStringToOb.h"

IMPLEMENT_DYNAMIC(CMapStringToOb, CObject)
