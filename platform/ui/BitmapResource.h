#pragma once
// Bitmaps from the program's resources: a BITMAP statement of a resource script names a ".bmp"
// file, which is decoded when it is loaded. CBitmap::LoadBitmap is the class library's form.

#include "platform/core/Types.h"
#include "platform/gdi/GdiObject.h"

#include <memory>

class CDC;

// A new bitmap from the resource (MAKEINTRESOURCE id or name); NULL when the program has no such
// bitmap or its file cannot be read. The module handle may be NULL or AfxGetResourceHandle().
HBITMAP LoadBitmap(HINSTANCE hInstance, LPCTSTR lpBitmapName);

// LoadImage's image types and the flags it honours.
#define IMAGE_BITMAP 0
#define LR_LOADFROMFILE 0x0010
#define LR_CREATEDIBSECTION 0x2000
// A bitmap read from a ".bmp" file (IMAGE_BITMAP with LR_LOADFROMFILE; the section flag changes
// nothing here, every bitmap keeps its pixels); NULL when the file cannot be read or decoded, or
// for another type or source. The size arguments are ignored: the bitmap keeps its own size.
HANDLE LoadImage(HINSTANCE hInstance, LPCTSTR lpszName, UINT uType, int cx, int cy, UINT fuLoad);

// The file bytes of an icon (RT_GROUP_ICON or RT_ICON), bitmap (RT_BITMAP) or "JPEG" resource, as
// a picture kept as its file that CDC::DrawPicture paints; null when the program has no such
// resource. The same resource gives the same picture every time.
std::shared_ptr<const BitmapPixels> AfxLoadResourcePicture(LPCTSTR lpszName, LPCTSTR lpszType);

// The size of an icon file's first image; (0, 0) when the bytes are no icon file.
SIZE AfxIconFileSize(const std::vector<unsigned char>& bytes);

// Paints the picture resource the name gives into the rectangle: an icon at its own size in the
// top left corner, a bitmap or JPEG picture stretched to it. An icon is looked for first when
// bIconFirst is set, else a bitmap and a JPEG picture first. FALSE when no resource has the name.
BOOL AfxDrawResourcePicture(CDC& dc, LPCTSTR lpszName, BOOL bIconFirst, const RECT& rect);
