// Resource ids of the Halvane program. Resource scripts read this file too, so it holds only
// #define lines and comments.
#pragma once

#include "platform/ui/CommandIds.h"

#define IDD_ABOUTBOX 100
#define IDR_MAINFRAME 128
#define IDR_GENERATYPE 129
#define IDD_VACCINATION_FORM 30000
#define ID_FORM_VACCINATION_FORM 10000
#define IDC_ABOUT_SECOND_LINE 1000
