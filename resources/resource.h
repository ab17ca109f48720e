// Resource ids of the program's dialogs, menus, accelerators and strings. The build reads this
// file to check the resource scripts, so it holds only #define lines with plain values (numbers,
// other names, + - | and parentheses) and comments.
#pragma once

// Messages of the common file functions.
#define IDS_CANNOT_OPEN_SOURCE_FILE 1613
#define IDS_DISK_FULL 1614
#define IDS_CANNOT_CREATE_FILE 1662

// Common name checks.
#define IDS_ILLEGAL_IDENTIFIER 1667

// Language commands of the application.
#define ID_VIEW_NATIVE_LANGUAGE 23573
#define ID_TOGGLE_NATIVE_NAMES 23583
