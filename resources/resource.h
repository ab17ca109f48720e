// Resource ids of the program's dialogs, menus, accelerators and strings.
#pragma once

// Common name checks.
#define IDS_ILLEGAL_IDENTIFIER 1667
