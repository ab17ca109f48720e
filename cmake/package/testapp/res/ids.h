#pragma once
#include "platform/ui/CommandIds.h"
#define IDS_GREETING 1
#define IDR_DATA 2
