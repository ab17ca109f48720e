#pragma once
#include "platform/ui/CommandIds.h"
#define IDS_CHECK_TITLE 1
