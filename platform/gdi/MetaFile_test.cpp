// The metafile reader on files it must not trust: records shorter than what their kind holds,
// strings whose offset or length reach outside their record, and coordinates at the ends of the
// 32-bit range. Each is read without reaching outside the file, and what cannot be drawn is not.

#include "platform/gdi/MetaFile.h"

#include "platform/gdi/DC.h"
#include "platform/gdi/DisplayList.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

void PutEmfDword(std::string& s, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s += char((v >> (8 * i)) & 0xFF);
}

std::string Record(uint32_t type, const std::vector<uint32_t>& words, const std::string& tail = "")
{
    std::string r;
    PutEmfDword(r, type);
    PutEmfDword(r, uint32_t(8 + 4 * words.size() + tail.size()));
    for (uint32_t w : words)
        PutEmfDword(r, w);
    return r + tail;
}

// An enhanced metafile of the records, with its header and end record; its header names the
// bounds given.
std::string Emf(const std::vector<std::string>& records, const std::vector<int32_t>& bounds = {0, 0, 100, 50})
{
    std::string body;
    for (const std::string& r : records)
        body += r;
    body += Record(EMR_EOF, {0, 16, 20});
    std::string h;
    PutEmfDword(h, EMR_HEADER);
    PutEmfDword(h, 88);
    for (int32_t v : bounds)
        PutEmfDword(h, uint32_t(v));
    for (uint32_t v : {0u, 0u, 2646u, 1323u, 0x464D4520u, 0x10000u})
        PutEmfDword(h, v);
    PutEmfDword(h, uint32_t(88 + body.size()));
    PutEmfDword(h, uint32_t(records.size() + 2));
    for (uint32_t v : {0u, 0u, 0u, 0u, 1280u, 900u, 338u, 238u})
        PutEmfDword(h, v);
    return h + body;
}

// A text record: the string of count UTF-16 units at offString from the record's start, followed
// by the units given.
std::string Text(uint32_t count, uint32_t offString, const std::string& units)
{
    return Record(EMR_EXTTEXTOUTW, {0, 0, 10, 10, 1, 0x3F800000, 0x3F800000, 5, 6, count, offString, 0, 0, 0, 10, 10, 0},
                  units);
}

int TextsDrawn(const CDisplayList& drawing)
{
    int texts = 0;
    for (const DrawCall& call : drawing.Calls())
        texts += call.kind == DrawCall::ExtTextOut;
    return texts;
}

} // namespace

TEST(MetaFileReader, RecordsThatClaimMoreThanTheyHoldAreRefusedAndExtremeCoordinatesConvert)
{
    TempFolder folder;
    const std::string hi("H\0i\0", 4);
    const int32_t far = INT32_MAX, near = INT32_MIN;
    struct Case
    {
        const char* name;
        std::string bytes;
        bool valid;
        int texts;
    };
    const Case cases[] = {
        {"a whole text", Emf({Text(2, 76, hi)}), true, 1},
        {"a font record of 8 bytes", Emf({Record(EMR_EXTCREATEFONTINDIRECTW, {})}), false, 0},
        {"a string offset that wraps", Emf({Text(2, 0xFFFFFFFE, hi)}), true, 0},
        {"a string of 2^31 units", Emf({Text(0x80000000u, 76, hi)}), true, 0},
        {"an empty string", Emf({Text(0, 76, "")}), true, 0},
        {"the widest bounds", Emf({Record(EMR_RECTANGLE, {1, 2, 30, 20})}, {near, near, far, far}), true, 0},
        {"a far window origin",
         Emf({Record(EMR_SETWINDOWORGEX, {uint32_t(near), uint32_t(near)}), Record(EMR_MOVETOEX, {uint32_t(far), uint32_t(far)}),
              Record(EMR_LINETO, {uint32_t(far), 0})}),
         true, 0},
        {"a far viewport origin",
         Emf({Record(EMR_SETMAPMODE, {MM_LOMETRIC}), Record(EMR_SETVIEWPORTORGEX, {uint32_t(far), uint32_t(far)}),
              Record(EMR_MOVETOEX, {uint32_t(far), uint32_t(far)}), Record(EMR_LINETO, {5, uint32_t(near)})}),
         true, 0},
    };
    for (const Case& c : cases) {
        const CString path = folder.File("picture.emf");
        std::ofstream(path.GetString(), std::ios::binary).write(c.bytes.data(), (std::streamsize)c.bytes.size());
        const EnhMetaFileInfo info = AfxReadEnhMetaFile(path);
        EXPECT_EQ(info.valid, c.valid) << c.name;
        EXPECT_EQ(TextsDrawn(info.drawing), c.texts) << c.name;
        // A picture that reads converts into a Windows metafile, whatever its coordinates.
        HENHMETAFILE hemf = GetEnhMetaFile(path);
        if (!hemf) {
            EXPECT_FALSE(c.valid) << c.name;
            continue;
        }
        const UINT size = GetWinMetaFileBits(hemf, 0, nullptr, MM_TEXT, nullptr);
        EXPECT_EQ(size > 0, c.valid) << c.name;
        if (size > 0) {
            std::vector<BYTE> bits(size);
            EXPECT_EQ(GetWinMetaFileBits(hemf, size, bits.data(), MM_TEXT, nullptr), size) << c.name;
        }
        DeleteEnhMetaFile(hemf);
    }
}
