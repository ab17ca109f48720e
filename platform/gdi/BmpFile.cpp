#include "platform/gdi/BmpFile.h"

#include <cstdint>
#include <vector>

namespace {

const int kMaxSide = 32768;
const size_t kMaxPixels = 64u * 1024u * 1024u;
const uint32_t kRgb = 0;
const uint32_t kRle8 = 1;

// Little-endian reads at an offset that the caller has checked.
uint32_t BmpFileU16(const unsigned char* p)
{
    return (uint32_t)p[0] | (uint32_t)p[1] << 8;
}

uint32_t BmpFileU32(const unsigned char* p)
{
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

uint32_t Rgb(const unsigned char* bgr)
{
    return (uint32_t)bgr[2] << 16 | (uint32_t)bgr[1] << 8 | (uint32_t)bgr[0];
}

struct Layout
{
    int width = 0;
    int height = 0;     // always positive
    bool topDown = false;
    int bitCount = 0;
    uint32_t compression = kRgb;
    std::vector<uint32_t> palette;
    const unsigned char* bits = nullptr;
    size_t bitsSize = 0;
};

// The pixel row that the file's row y stands for.
size_t TargetRow(const Layout& l, int y)
{
    return (size_t)(l.topDown ? y : l.height - 1 - y);
}

// The bytes of one uncompressed row, padded to four.
size_t Stride(const Layout& l)
{
    return (((size_t)l.width * (size_t)l.bitCount + 31) / 32) * 4;
}

// Whether the data can hold the pixels the header claims, checked before anything is allocated
// for them. Uncompressed rows take their full size. Run-length data describes at most 255 pixels
// with each two bytes (one run), which is what an encoder writes; a file claiming more relies on
// skips that a picture of that size never needs.
bool DataHoldsClaimedPixels(const Layout& l)
{
    const size_t pixels = (size_t)l.width * (size_t)l.height;
    if (l.compression == kRle8)
        return pixels <= (l.bitsSize / 2) * 255;
    return Stride(l) * (size_t)l.height <= l.bitsSize;
}

bool DecodeUncompressed(const Layout& l, BitmapPixels& out)
{
    const size_t stride = Stride(l);
    for (int y = 0; y < l.height; ++y) {
        const unsigned char* row = l.bits + stride * (size_t)y;
        uint32_t* target = &out.pixels[TargetRow(l, y) * (size_t)l.width];
        for (int x = 0; x < l.width; ++x) {
            switch (l.bitCount) {
            case 32:
            case 24:
                target[x] = Rgb(row + (size_t)x * (size_t)(l.bitCount / 8));
                break;
            default: {
                // 1, 4 or 8 bits: an index into the palette, the leftmost pixel in the high bits.
                const size_t bit = (size_t)x * (size_t)l.bitCount;
                const unsigned shift = (unsigned)(8 - l.bitCount - (int)(bit % 8));
                const unsigned index = (row[bit / 8] >> shift) & ((1u << l.bitCount) - 1);
                if (index >= l.palette.size())
                    return false;
                target[x] = l.palette[index];
            }
            }
        }
    }
    return true;
}

// Runs of one index, and escapes: 0 0 ends a line, 0 1 ends the bitmap, 0 2 dx dy moves, 0 n
// gives n literal indices padded to an even count. Pixels a file skips stay palette entry 0.
bool DecodeRle8(const Layout& l, BitmapPixels& out)
{
    if (l.palette.empty())
        return false;
    for (uint32_t& pixel : out.pixels)
        pixel = l.palette[0];
    int x = 0;
    int y = 0;
    size_t pos = 0;
    auto put = [&](unsigned index) {
        if (index >= l.palette.size() || x >= l.width || y >= l.height)
            return false;
        out.pixels[TargetRow(l, y) * (size_t)l.width + (size_t)x] = l.palette[index];
        ++x;
        return true;
    };
    while (pos + 2 <= l.bitsSize) {
        const unsigned count = l.bits[pos];
        const unsigned value = l.bits[pos + 1];
        pos += 2;
        if (count > 0) {
            for (unsigned i = 0; i < count; ++i)
                if (!put(value))
                    return false;
        } else if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            return true;
        } else if (value == 2) {
            if (pos + 2 > l.bitsSize)
                return false;
            x += l.bits[pos];
            y += l.bits[pos + 1];
            pos += 2;
            if (x > l.width || y > l.height)
                return false;
        } else {
            if (pos + value > l.bitsSize)
                return false;
            for (unsigned i = 0; i < value; ++i)
                if (!put(l.bits[pos + i]))
                    return false;
            pos += value + (value & 1u);
        }
    }
    // The data ended without its end-of-bitmap mark: what came is kept only when it was whole.
    return y >= l.height;
}

} // namespace

BOOL AfxDecodeBmp(const void* lpData, size_t nSize, BitmapPixels& pixels)
{
    pixels = BitmapPixels();
    const auto* data = static_cast<const unsigned char*>(lpData);
    if (!data || nSize < 14 + 40 || data[0] != 'B' || data[1] != 'M')
        return FALSE;
    const uint32_t bitsOffset = BmpFileU32(data + 10);
    const unsigned char* info = data + 14;
    const uint32_t infoSize = BmpFileU32(info);
    if (infoSize < 40 || infoSize > nSize - 14)
        return FALSE;

    Layout l;
    const int32_t width = (int32_t)BmpFileU32(info + 4);
    const int32_t height = (int32_t)BmpFileU32(info + 8);
    l.bitCount = (int)BmpFileU16(info + 14);
    l.compression = BmpFileU32(info + 16);
    uint32_t colours = BmpFileU32(info + 32);
    if (width <= 0 || height == 0 || height == INT32_MIN || width > kMaxSide || height > kMaxSide ||
        height < -kMaxSide)
        return FALSE;
    l.width = width;
    l.topDown = height < 0;
    l.height = height < 0 ? -height : height;
    if ((size_t)l.width * (size_t)l.height > kMaxPixels)
        return FALSE;
    const bool indexed = l.bitCount == 1 || l.bitCount == 4 || l.bitCount == 8;
    if (!indexed && l.bitCount != 24 && l.bitCount != 32)
        return FALSE;
    if (!(l.compression == kRgb || (l.compression == kRle8 && l.bitCount == 8 && !l.topDown)))
        return FALSE;

    if (indexed) {
        const uint32_t most = 1u << l.bitCount;
        if (colours == 0 || colours > most)
            colours = most;
        const size_t paletteAt = 14 + (size_t)infoSize;
        if (paletteAt + 4 * (size_t)colours > nSize)
            return FALSE;
        for (uint32_t i = 0; i < colours; ++i)
            l.palette.push_back(Rgb(data + paletteAt + 4 * (size_t)i));
    }
    if (bitsOffset < 14 + infoSize || bitsOffset > nSize)
        return FALSE;
    l.bits = data + bitsOffset;
    l.bitsSize = nSize - bitsOffset;
    if (!DataHoldsClaimedPixels(l))
        return FALSE;

    pixels.width = l.width;
    pixels.height = l.height;
    pixels.pixels.assign((size_t)l.width * (size_t)l.height, 0);
    const bool decoded = l.compression == kRle8 ? DecodeRle8(l, pixels) : DecodeUncompressed(l, pixels);
    if (!decoded) {
        pixels = BitmapPixels();
        return FALSE;
    }
    return TRUE;
}

std::vector<unsigned char> AfxEncodeBmp(const BitmapPixels& pixels)
{
    std::vector<unsigned char> out;
    const int width = pixels.width, height = pixels.height;
    if (width <= 0 || height <= 0 || pixels.pixels.size() < (size_t)width * (size_t)height)
        return out;
    const size_t rowBytes = ((size_t)width * 3 + 3) & ~(size_t)3;
    const size_t imageSize = rowBytes * (size_t)height;
    out.reserve(54 + imageSize);
    auto put16 = [&](unsigned v) {
        out.push_back((unsigned char)(v & 0xFF));
        out.push_back((unsigned char)((v >> 8) & 0xFF));
    };
    auto put32 = [&](uint32_t v) {
        put16(v & 0xFFFF);
        put16(v >> 16);
    };
    out.push_back('B');
    out.push_back('M');
    put32((uint32_t)(54 + imageSize));
    put32(0);
    put32(54);
    put32(40);
    put32((uint32_t)width);
    put32((uint32_t)height);
    put16(1);
    put16(24);
    put32(0);
    put32((uint32_t)imageSize);
    put32(0);
    put32(0);
    put32(0);
    put32(0);
    for (int y = height - 1; y >= 0; --y) {
        const uint32_t* row = &pixels.pixels[(size_t)y * (size_t)width];
        for (int x = 0; x < width; ++x) {
            out.push_back((unsigned char)(row[x] & 0xFF));
            out.push_back((unsigned char)((row[x] >> 8) & 0xFF));
            out.push_back((unsigned char)((row[x] >> 16) & 0xFF));
        }
        for (size_t pad = (size_t)width * 3; pad < rowBytes; ++pad)
            out.push_back(0);
    }
    return out;
}
