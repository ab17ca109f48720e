#include "platform/core/MapStringToString.h"

IMPLEMENT_DYNAMIC(CMapStringToString, CObject)
