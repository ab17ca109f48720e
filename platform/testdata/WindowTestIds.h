// Ids of the dialogs, controls, menus and strings that the window layer's tests use.
#pragma once

#define IDD_FORM 700
#define IDD_FORM_NATIVE 10700
#define IDD_INNER 710
#define IDC_FORM_NAME 701
#define IDC_FORM_NOTES 702
#define IDC_FORM_LIST 703
#define IDC_FORM_COMBO 704
#define IDC_FORM_CHECK 705
#define IDC_FORM_RADIO1 706
#define IDC_FORM_RADIO2 707
#define IDC_FORM_ASK 708
#define IDC_FORM_LABEL 709
#define IDC_FORM_PICK 711
#define IDC_FORM_TREE 712
#define IDR_FORM_MENU 720
#define IDS_FORM_TITLE 730
#define IDS_FORM_TITLE_NATIVE 10730
#define ID_FORM_RUN 740
#define ID_FORM_LOCKED 741
#define IDR_FORM_KEYS 750
#define IDD_CUSTOM 760
#define IDC_CUSTOM_PANEL 761
