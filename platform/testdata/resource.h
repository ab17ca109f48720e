// Ids of the resources that the platform's own tests read.
#pragma once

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
