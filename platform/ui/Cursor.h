#pragma once
// Cursors as a headless service: the current cursor, its position, the show count and the wait
// cursor count. The on-screen front end shows what this holds.

#include "platform/core/String.h"
#include "platform/core/Types.h"
#include "platform/gdi/GdiTypes.h"

#include "platform/ui/Messages.h"
#include "platform/ui/Resources.h"

#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_UPARROW MAKEINTRESOURCE(32516)
#define IDC_SIZE MAKEINTRESOURCE(32640)
#define IDC_SIZENWSE MAKEINTRESOURCE(32642)
#define IDC_SIZENESW MAKEINTRESOURCE(32643)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)
#define IDC_SIZEALL MAKEINTRESOURCE(32646)
#define IDC_NO MAKEINTRESOURCE(32648)
#define IDC_HAND MAKEINTRESOURCE(32649)
#define IDC_APPSTARTING MAKEINTRESOURCE(32650)
#define IDC_HELP MAKEINTRESOURCE(32651)

// A system cursor by its IDC_ name (the module handle is ignored), or an application cursor by
// resource id; every name gives a handle, the same one each time.
HCURSOR LoadCursor(HINSTANCE hInstance, LPCTSTR lpCursorName);
// A cursor from a ".cur" or ".ani" file (CursorFile.h); NULL when the file does not exist or holds
// no cursor. A file gives the same handle each time.
HCURSOR LoadCursorFromFile(LPCTSTR lpFileName);
// The file a cursor of LoadCursorFromFile came from (on-disk form); empty for other cursors.
CString AfxGetCursorFile(HCURSOR hCursor);
// The IDC_ number behind a system cursor handle, 0 for others.
UINT AfxGetCursorId(HCURSOR hCursor);

HCURSOR SetCursor(HCURSOR hCursor);
HCURSOR GetCursor();
BOOL GetCursorPos(POINT* lpPoint);
BOOL SetCursorPos(int x, int y);
int ShowCursor(BOOL bShow);

// The wait cursor: +1 begins, -1 ends, 0 restores it after something changed the cursor.
void AfxDoWaitCursor(int nCode);
int AfxGetWaitCursorCount();

// A wait cursor for the life of an object.
class CWaitCursor
{
public:
    CWaitCursor() { AfxDoWaitCursor(1); }
    ~CWaitCursor() { AfxDoWaitCursor(-1); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore() { AfxDoWaitCursor(0); }
};
