// Resource ids of the program's dialogs, menus, accelerators and strings.
#pragma once

// Messages of the common file functions.
#define IDS_CANNOT_OPEN_SOURCE_FILE 1613
#define IDS_DISK_FULL 1614
#define IDS_CANNOT_CREATE_FILE 1662
