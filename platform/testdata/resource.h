// Ids of the resources that the platform's own tests read.
#pragma once

#include "platform/ui/CommandIds.h"

#define IDS_HELLO 100
#define IDS_ESCAPES 101
#define IDS_CHINESE 102
#define IDS_BASE 200
#define IDS_NEXT (IDS_BASE + 1)
#define IDS_HEX 0x12C
#define IDS_PROMPT 400
#define IDR_PATTERN 3200
#define IDR_INLINE 3201
#define IDI_APP 1
#define IDD_SAMPLE 300
#define IDD_SAMPLE_EX 301
#define IDC_NAME 1001
#define IDC_LIST 1002
#define IDC_TREE 1003
#define IDR_MAINMENU 500
#define IDR_MENUEX 501
#define IDR_KEYS 600
#define ID_HELP_ABOUT 0xE140
#define IDB_TINY 700
#define IDB_NOT_A_PICTURE 701
#define IDB_FRAME_STRIP 702
#define IDI_SAVE16 703
#define IDJ_PHOTO 704
