#include "platform/ui/BitmapResource.h"

#include "platform/gdi/BmpFile.h"
#include "platform/ui/Resources.h"

#include <vector>

HBITMAP LoadBitmap(HINSTANCE, LPCTSTR lpBitmapName)
{
    HRSRC hInfo = FindResource(nullptr, lpBitmapName, RT_BITMAP);
    if (!hInfo)
        return nullptr;
    const void* data = LockResource(LoadResource(nullptr, hInfo));
    BitmapPixels pixels;
    if (!AfxDecodeBmp(data, SizeofResource(nullptr, hInfo), pixels))
        return nullptr;
    // The layout CreateBitmap takes: blue, green, red, unused.
    std::vector<unsigned char> bytes(pixels.pixels.size() * 4);
    for (size_t i = 0; i < pixels.pixels.size(); ++i) {
        const uint32_t rgb = pixels.pixels[i];
        bytes[4 * i] = (unsigned char)(rgb & 0xFF);
        bytes[4 * i + 1] = (unsigned char)((rgb >> 8) & 0xFF);
        bytes[4 * i + 2] = (unsigned char)((rgb >> 16) & 0xFF);
    }
    return CreateBitmap(pixels.width, pixels.height, 1, 32, bytes.data());
}

BOOL CBitmap::LoadBitmap(LPCTSTR lpszResourceName)
{
    return Attach(reinterpret_cast<HGDIOBJ>(::LoadBitmap(nullptr, lpszResourceName)));
}

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    return LoadBitmap(MAKEINTRESOURCE(nIDResource));
}
