#include "platform/ui/BitmapResource.h"

#include "platform/core/Path.h"
#include "platform/gdi/BmpFile.h"
#include "platform/ui/Resources.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace {

// A bitmap of a ".bmp" file's bytes; NULL when they are no such file.
HBITMAP BitmapOfBmpBytes(const void* data, size_t size)
{
    BitmapPixels pixels;
    if (!AfxDecodeBmp(data, size, pixels))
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

} // namespace

HBITMAP LoadBitmap(HINSTANCE, LPCTSTR lpBitmapName)
{
    HRSRC hInfo = FindResource(nullptr, lpBitmapName, RT_BITMAP);
    if (!hInfo)
        return nullptr;
    return BitmapOfBmpBytes(LockResource(LoadResource(nullptr, hInfo)), SizeofResource(nullptr, hInfo));
}

HANDLE LoadImage(HINSTANCE, LPCTSTR lpszName, UINT uType, int, int, UINT fuLoad)
{
    if (uType != IMAGE_BITMAP || !(fuLoad & LR_LOADFROMFILE) || !lpszName)
        return nullptr;
    std::ifstream file(NormalizePath(lpszName).GetString(), std::ios::binary);
    if (!file)
        return nullptr;
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return reinterpret_cast<HANDLE>(BitmapOfBmpBytes(bytes.data(), bytes.size()));
}

BOOL CBitmap::LoadBitmap(LPCTSTR lpszResourceName)
{
    return Attach(reinterpret_cast<HGDIOBJ>(::LoadBitmap(nullptr, lpszResourceName)));
}

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    return LoadBitmap(MAKEINTRESOURCE(nIDResource));
}
