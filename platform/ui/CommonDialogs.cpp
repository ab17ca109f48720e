#include "platform/ui/CommonDialogs.h"

#include "platform/ui/WindowStyles.h"

ResDialogControl AfxCommonDialogControl(LPCTSTR className, LPCTSTR text, UINT id, int x, int y, int cx, int cy,
                                        DWORD style)
{
    ResDialogControl c;
    c.className = className;
    c.text = text;
    c.id = id;
    c.x = x;
    c.y = y;
    c.cx = cx;
    c.cy = cy;
    c.style = style | WS_CHILD | WS_VISIBLE;
    return c;
}
