#include "platform/core/DWordArray.h"

IMPLEMENT_DYNAMIC(CDWordArray, CObject)
