#pragma once
// Bitmaps from the program's resources: a BITMAP statement of a resource script names a ".bmp"
// file, which is decoded when it is loaded. CBitmap::LoadBitmap is the class library's form.

#include "platform/core/Types.h"
#include "platform/gdi/GdiObject.h"

// A new bitmap from the resource (MAKEINTRESOURCE id or name); NULL when the program has no such
// bitmap or its file cannot be read. The module handle may be NULL or AfxGetResourceHandle().
HBITMAP LoadBitmap(HINSTANCE hInstance, LPCTSTR lpBitmapName);
