#pragma once
// What the common dialogs (file and font dialogs) share: the ids of their controls, as Windows
// numbers them (code that works on top of such a dialog, a folder chooser or a script, finds them
// by these ids), and the controls of the layouts they make for themselves.

#include "platform/ui/Resources.h"

#define chx1 0x0410
#define chx2 0x0411
#define grp1 0x0430
#define grp2 0x0431
#define stc1 0x0440
#define stc2 0x0441
#define stc3 0x0442
#define stc4 0x0443
#define stc5 0x0444
#define cmb1 0x0470
#define cmb2 0x0471
#define cmb3 0x0472
#define cmb4 0x0473
#define edt1 0x0480

// A visible child control of a dialog layout, in dialog units.
ResDialogControl AfxCommonDialogControl(LPCTSTR className, LPCTSTR text, UINT id, int x, int y, int cx, int cy,
                                        DWORD style);
