// Resource ids of the program's dialogs, menus, accelerators and strings. The build reads this
// file to check the resource scripts, so it holds only #define lines with plain values (numbers,
// other names, + - | and parentheses) and comments.
#pragma once

// Common name checks.
#define IDS_ILLEGAL_IDENTIFIER 1667
