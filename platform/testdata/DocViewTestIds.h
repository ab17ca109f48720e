// Ids of the frames, templates and form views that the document/view tests use.
#pragma once

#define IDR_DV_MAIN 760
#define IDR_DV_FORM 761
#define IDD_DV_FORM 762
#define IDC_DV_NAME 763
#define ID_DV_RUN 764
#define ID_DV_LOCKED 765
#define ID_DV_MAINONLY 766
#define ID_DV_CAPS 767
#define ID_DV_NUM 768
#define IDD_DV_TALL 769
#define IDC_DV_FAR 770
#define ID_DV_CLOSE_ALL 771
