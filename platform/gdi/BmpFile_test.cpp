#include "platform/gdi/BmpFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

void Put16(std::string& s, uint32_t v)
{
    s += (char)(v & 0xFF);
    s += (char)((v >> 8) & 0xFF);
}

void Put32(std::string& s, uint32_t v)
{
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}

// A bitmap file: headers, palette (0x00RRGGBB entries) and the pixel data as given.
std::string Bmp(int width, int height, int bits, uint32_t compression, const std::vector<uint32_t>& palette,
                const std::string& data)
{
    std::string info;
    Put32(info, 40);
    Put32(info, (uint32_t)width);
    Put32(info, (uint32_t)height);
    Put16(info, 1);
    Put16(info, (uint32_t)bits);
    Put32(info, compression);
    Put32(info, (uint32_t)data.size());
    Put32(info, 3780);
    Put32(info, 3780);
    Put32(info, (uint32_t)palette.size());
    Put32(info, 0);
    for (uint32_t c : palette)
        Put32(info, c);
    std::string file = "BM";
    Put32(file, (uint32_t)(14 + info.size() + data.size()));
    Put32(file, 0);
    Put32(file, (uint32_t)(14 + info.size()));
    return file + info + data;
}

std::string Bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s += (char)v;
    return s;
}

const uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

} // namespace

// Every pixel form that resources use, each as a small picture whose rows tell whether the file's
// order (bottom-up, or top-down for a negative height), row padding and palette were honoured.
TEST(BmpFile, DecodesEachPixelFormIntoRowsTopToBottom)
{
    struct Case
    {
        const char* what;
        std::string file;
        int width, height;
        std::vector<uint32_t> pixels;
    };
    const Case cases[] = {
        // 24 bits, bottom-up: the first row in the file is the bottom one; rows pad to 4 bytes.
        {"24-bit",
         Bmp(1, 2, 24, 0, {}, Bytes({0xFF, 0, 0, 0, /*row 2*/ 0, 0, 0xFF, 0})),
         1, 2, {kRed, kBlue}},
        // 32 bits, top-down.
        {"32-bit top-down",
         Bmp(2, -1, 32, 0, {}, Bytes({0, 0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0})),
         2, 1, {kGreen, kWhite}},
        // 1 bit: the leftmost pixel in the high bit.
        {"1-bit", Bmp(3, 1, 1, 0, {kRed, kBlue}, Bytes({0xA0, 0, 0, 0})), 3, 1, {kBlue, kRed, kBlue}},
        // 4 bits, two rows.
        {"4-bit",
         Bmp(3, 2, 4, 0, {kRed, kGreen, kBlue}, Bytes({0x21, 0x00, 0, 0, /*top*/ 0x01, 0x20, 0, 0})),
         3, 2, {kRed, kGreen, kBlue, kBlue, kGreen, kRed}},
        // RLE8: a run, a literal of three (padded), an end of line, a move, the end of the bitmap.
        {"RLE8",
         Bmp(4, 2, 8, 1, {kWhite, kRed, kGreen},
             Bytes({2, 1, 0, 0, /*eol*/ 0, 2, 1, 0, /*move right 1*/ 0, 3, 2, 1, 2, 0, 0, 1})),
         4, 2, {kWhite, kGreen, kRed, kGreen, kRed, kRed, kWhite, kWhite}},
    };
    for (const Case& c : cases) {
        BitmapPixels pixels;
        ASSERT_TRUE(AfxDecodeBmp(c.file.data(), c.file.size(), pixels)) << c.what;
        EXPECT_EQ(pixels.width, c.width) << c.what;
        EXPECT_EQ(pixels.height, c.height) << c.what;
        EXPECT_EQ(pixels.pixels, c.pixels) << c.what;
    }
}

// Damaged or hostile files are refused without reading past their bytes.
TEST(BmpFile, RefusesWhatIsNoBitmapOrClaimsMoreThanItHolds)
{
    const std::string good = Bmp(2, 2, 24, 0, {}, std::string(16, '\0'));
    std::string badMagic = good;
    badMagic[0] = 'X';
    std::string offsetPastEnd = good;
    offsetPastEnd[10] = (char)0xF0;
    struct Case
    {
        const char* what;
        std::string file;
    };
    const Case cases[] = {
        {"empty", ""},
        {"magic", badMagic},
        {"cut short", good.substr(0, good.size() - 1)},
        {"data offset past the end", offsetPastEnd},
        {"huge", Bmp(40000, 40000, 24, 0, {}, "")},
        {"zero height", Bmp(2, 0, 24, 0, {}, std::string(16, '\0'))},
        {"16 bits", Bmp(1, 1, 16, 0, {}, std::string(4, '\0'))},
        {"index past the palette", Bmp(1, 1, 8, 0, {kRed}, Bytes({5, 0, 0, 0}))},
        {"RLE8 run past the row", Bmp(2, 1, 8, 1, {kRed}, Bytes({3, 0, 0, 1}))},
        {"RLE8 literal past the data", Bmp(4, 1, 8, 1, {kRed}, Bytes({0, 4, 0, 0}))},
        {"RLE8 move below the picture", Bmp(2, 1, 8, 1, {kRed}, Bytes({0, 2, 0, 5, 1, 0, 0, 1}))},
        {"RLE8 without its end", Bmp(2, 2, 8, 1, {kRed}, Bytes({2, 0, 0, 0}))},
    };
    for (const Case& c : cases) {
        BitmapPixels pixels;
        EXPECT_FALSE(AfxDecodeBmp(c.file.data(), c.file.size(), pixels)) << c.what;
        EXPECT_TRUE(pixels.pixels.empty()) << c.what;
    }
}

namespace {

// The most memory the process has held so far, in kilobytes.
long PeakKilobytes()
{
    struct rusage usage = {};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

} // namespace

// Headers that claim a huge picture over a few bytes of data are refused before the pixels are
// allocated: an uncompressed one for its missing rows, a run-length one for what its length can
// describe (a run covers at most 255 pixels), though its data may end the bitmap at once.
TEST(BmpFile, ClaimsAreCheckedAgainstTheDataBeforeAllocating)
{
    struct Case
    {
        const char* what;
        std::string file;
    };
    const Case cases[] = {
        {"54 bytes claiming 8192 x 8192 x 24", Bmp(8192, 8192, 24, 0, {}, "")},
        {"run-length data that ends the bitmap at once", Bmp(8192, 8192, 8, 1, {kRed}, Bytes({0, 1}))},
        {"run-length data of eight bytes for 8 x 256", Bmp(8, 256, 8, 1, {kRed}, Bytes({0, 0, 0, 0, 0, 0, 0, 1}))},
    };
    const long before = PeakKilobytes();
    for (const Case& c : cases) {
        BitmapPixels pixels;
        EXPECT_FALSE(AfxDecodeBmp(c.file.data(), c.file.size(), pixels)) << c.what;
        EXPECT_TRUE(pixels.pixels.empty()) << c.what;
    }
    EXPECT_LT(PeakKilobytes() - before, 64 * 1024);

    // Runs that cover the picture pass, also where the rows end early and leave the rest blank.
    const Case accepted[] = {
        {"510 pixels in two runs", Bmp(255, 2, 8, 1, {kRed}, Bytes({255, 0, 0, 0, 255, 0, 0, 1}))},
        {"rows ended early", Bmp(4, 4, 8, 1, {kWhite, kRed}, Bytes({1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 1}))},
    };
    for (const Case& c : accepted) {
        BitmapPixels pixels;
        EXPECT_TRUE(AfxDecodeBmp(c.file.data(), c.file.size(), pixels)) << c.what;
    }
}

// What the encoder writes reads back unchanged at every row padding (widths 1 to 4 pad 1, 2, 3
// and 0 bytes), with the file size and pixel size its header gives; no pixels give no file.
TEST(BmpFile, EncodedPicturesDecodeToTheSamePixels)
{
    for (int width = 1; width <= 4; ++width) {
        BitmapPixels picture;
        picture.width = width;
        picture.height = 3;
        for (int i = 0; i < width * 3; ++i)
            picture.pixels.push_back((uint32_t)(0x010203 * (i + 1)) & 0xFFFFFF);
        const std::vector<unsigned char> file = AfxEncodeBmp(picture);
        const size_t rowBytes = ((size_t)width * 3 + 3) / 4 * 4;
        ASSERT_EQ(file.size(), 54 + rowBytes * 3) << width;
        EXPECT_EQ(file[0], 'B');
        EXPECT_EQ(file[1], 'M');
        EXPECT_EQ(file[2] | file[3] << 8 | file[4] << 16 | file[5] << 24, (int)file.size()) << width;
        EXPECT_EQ(file[28], 24) << width;
        BitmapPixels decoded;
        ASSERT_TRUE(AfxDecodeBmp(file.data(), file.size(), decoded)) << width;
        EXPECT_EQ(decoded.width, width);
        EXPECT_EQ(decoded.height, 3);
        EXPECT_EQ(decoded.pixels, picture.pixels) << width;
    }
    EXPECT_TRUE(AfxEncodeBmp(BitmapPixels{}).empty());
    BitmapPixels tooFew;
    tooFew.width = 2;
    tooFew.height = 2;
    tooFew.pixels = {1, 2, 3};
    EXPECT_TRUE(AfxEncodeBmp(tooFew).empty());
}
