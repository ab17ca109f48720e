#pragma once
// Telling the windows that the system colours changed. The system sends WM_SYSCOLORCHANGE to
// the top-level windows only; each passes it on to the windows inside it (CWnd::OnSysColorChange).

#include "platform/core/Types.h"

// Changes system colours (platform/gdi/SysColor.h) and tells every top-level window; FALSE when
// an index lies outside the table (the others are changed all the same).
BOOL SetSysColors(int cElements, const int* lpaElements, const COLORREF* lpaRgbValues);
// Tells every top-level window that the system colours changed: what the front end calls when the
// desktop's colour scheme changes.
void AfxSysColorsChanged();
