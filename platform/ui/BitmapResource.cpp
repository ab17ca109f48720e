#include "platform/ui/BitmapResource.h"

#include "platform/core/Path.h"
#include "platform/gdi/BmpFile.h"
#include "platform/gdi/DC.h"
#include "platform/ui/Resources.h"

#include <fstream>
#include <iterator>
#include <map>
#include <utility>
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

std::shared_ptr<const BitmapPixels> AfxLoadResourcePicture(LPCTSTR lpszName, LPCTSTR lpszType)
{
    if (!lpszName || !lpszType)
        return nullptr;
    // Kept for the program's life, as the resources are: a window repainting its picture hands
    // the same bytes to the display list every time.
    static std::map<std::pair<CString, CString>, std::shared_ptr<const BitmapPixels>> loaded;
    const std::pair<CString, CString> key(AfxResourceKey(lpszType, TRUE), AfxResourceKey(lpszName));
    auto found = loaded.find(key);
    if (found != loaded.end())
        return found->second;
    HRSRC hInfo = FindResource(nullptr, lpszName, lpszType);
    if (!hInfo)
        return nullptr;
    const auto* data = static_cast<const unsigned char*>(LockResource(LoadResource(nullptr, hInfo)));
    const DWORD size = SizeofResource(nullptr, hInfo);
    if (!data || size == 0)
        return nullptr;
    auto picture = std::make_shared<BitmapPixels>();
    picture->encoded.assign(data, data + size);
    return loaded[key] = picture;
}

SIZE AfxIconFileSize(const std::vector<unsigned char>& bytes)
{
    // The icon directory: reserved 0, type 1, a count, then one 16-byte entry per image whose
    // first two bytes are its width and height (0 for 256).
    if (bytes.size() < 22 || bytes[0] != 0 || bytes[1] != 0 || bytes[2] != 1 || bytes[3] != 0 ||
        (bytes[4] == 0 && bytes[5] == 0))
        return SIZE{0, 0};
    return SIZE{bytes[6] ? bytes[6] : 256, bytes[7] ? bytes[7] : 256};
}

BOOL AfxDrawResourcePicture(CDC& dc, LPCTSTR lpszName, BOOL bIconFirst, const RECT& rect)
{
    static const LPCTSTR kIconFirst[] = {RT_GROUP_ICON, RT_BITMAP, "JPEG"};
    static const LPCTSTR kBitmapFirst[] = {RT_BITMAP, "JPEG", RT_GROUP_ICON};
    for (LPCTSTR type : bIconFirst ? kIconFirst : kBitmapFirst) {
        std::shared_ptr<const BitmapPixels> picture = AfxLoadResourcePicture(lpszName, type);
        if (!picture)
            continue;
        if (type != RT_GROUP_ICON)
            return dc.DrawPicture(&rect, picture);
        const SIZE size = AfxIconFileSize(picture->encoded);
        const RECT at = {rect.left, rect.top, rect.left + size.cx, rect.top + size.cy};
        return dc.DrawPicture(&at, picture);
    }
    return FALSE;
}

BOOL CDC::DrawIcon(int x, int y, HICON hIcon)
{
    // An icon handle names its resource (CWinApp::LoadIcon).
    if (!hIcon)
        return FALSE;
    std::shared_ptr<const BitmapPixels> picture =
        AfxLoadResourcePicture(MAKEINTRESOURCE((UINT)reinterpret_cast<UINT_PTR>(hIcon)), RT_GROUP_ICON);
    if (!picture)
        return FALSE;
    const SIZE size = AfxIconFileSize(picture->encoded);
    const RECT at = {x, y, x + size.cx, y + size.cy};
    return DrawPicture(&at, picture);
}
