#include "platform/ui/CursorFile.h"

#include "platform/ui/Cursor.h"

#include <cstdint>
#include <cstring>

namespace {

uint32_t CursorFileU16(const unsigned char* p)
{
    return (uint32_t)p[0] | (uint32_t)p[1] << 8;
}

uint32_t CursorFileU32(const unsigned char* p)
{
    return CursorFileU16(p) | CursorFileU16(p + 2) << 16;
}

// A ".cur" file: reserved 0, type 2, the image count, then 16 bytes per image whose last eight
// give the image's size and offset.
bool IsStaticCursor(const unsigned char* data, size_t size)
{
    if (size < 6 || CursorFileU16(data) != 0 || CursorFileU16(data + 2) != 2)
        return false;
    const size_t count = CursorFileU16(data + 4);
    if (count == 0 || 6 + 16 * count > size)
        return false;
    for (size_t i = 0; i < count; ++i) {
        const unsigned char* entry = data + 6 + 16 * i;
        const size_t bytes = CursorFileU32(entry + 8);
        const size_t offset = CursorFileU32(entry + 12);
        if (bytes == 0 || offset > size || bytes > size - offset)
            return false;
    }
    return true;
}

// An ".ani" file: "RIFF", its length, "ACON", then chunks of an id and a length, among them the
// "anih" header (36 bytes and more).
bool IsAnimatedCursor(const unsigned char* data, size_t size)
{
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "ACON", 4) != 0)
        return false;
    const size_t riffEnd = (size_t)CursorFileU32(data + 4) + 8;
    const size_t end = riffEnd < size ? riffEnd : size;
    size_t pos = 12;
    while (pos + 8 <= end) {
        const size_t length = CursorFileU32(data + pos + 4);
        if (length > end - pos - 8)
            return false;
        if (std::memcmp(data + pos, "anih", 4) == 0)
            return length >= 36;
        pos += 8 + length + (length & 1u);
    }
    return false;
}

} // namespace

BOOL AfxIsCursorFile(const void* lpData, size_t nSize)
{
    const auto* data = static_cast<const unsigned char*>(lpData);
    if (!data)
        return FALSE;
    return IsStaticCursor(data, nSize) || IsAnimatedCursor(data, nSize);
}

HCURSOR AfxLoadBusyCursor(LPCTSTR lpFileName)
{
    HCURSOR hCursor = LoadCursorFromFile(lpFileName);
    return hCursor ? hCursor : LoadCursor(nullptr, IDC_WAIT);
}
