// Cursors from files, and the busy cursor that falls back to the wait cursor.

#include "platform/ui/CursorFile.h"

#include "platform/core/Path.h"
#include "platform/ui/Cursor.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string Bytes(std::initializer_list<int> values)
{
    std::string s;
    for (int v : values)
        s += (char)v;
    return s;
}

// A ".cur" of one image of four bytes.
const std::string kStatic = Bytes({0, 0, 2, 0, 1, 0, /*entry*/ 32, 32, 0, 0, 1, 0, 1, 0, 4, 0, 0, 0, 22, 0, 0, 0,
                                   /*image*/ 1, 2, 3, 4});

// An ".ani" with a 36-byte "anih" chunk.
std::string Animated(uint32_t anihLength, size_t bodyBytes)
{
    std::string s = "RIFF" + Bytes({0, 0, 0, 0}) + "ACON" + "anih";
    s += Bytes({(int)(anihLength & 0xFF), 0, 0, 0});
    s += std::string(bodyBytes, '\0');
    const uint32_t riff = (uint32_t)s.size() - 8;
    s[4] = (char)(riff & 0xFF);
    return s;
}

void Write(const CString& path, const std::string& bytes)
{
    FILE* file = AfxFopen(path, "wb");
    ASSERT_NE(file, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

} // namespace

// What counts as a cursor file, and what LoadCursorFromFile and the busy cursor make of each.
TEST(CursorFile, CursorFilesLoadAndAnythingElseFallsBackToTheWaitCursor)
{
    TempFolder tmp;
    struct Case
    {
        const char* name;
        std::string bytes;
        bool cursor;
    };
    const Case cases[] = {
        {"arrow.cur", kStatic, true},
        {"busy.ani", Animated(36, 36), true},
        {"short header.ani", Animated(20, 20), false},
        {"chunk past the end.ani", Animated(36, 10), false},
        {"image past the end.cur", kStatic.substr(0, kStatic.size() - 1), false},
        {"icon.ico", Bytes({0, 0, 1, 0, 0, 0}), false},
        {"notes.ani", "just some text", false},
        {"empty.cur", "", false},
    };
    const HCURSOR wait = LoadCursor(nullptr, IDC_WAIT);
    for (const Case& c : cases) {
        const CString path = tmp.Path() + "/" + c.name;
        Write(path, c.bytes);
        EXPECT_EQ(AfxIsCursorFile(c.bytes.data(), c.bytes.size()) != 0, c.cursor) << c.name;
        HCURSOR loaded = LoadCursorFromFile(path);
        EXPECT_EQ(loaded != nullptr, c.cursor) << c.name;
        EXPECT_EQ(AfxLoadBusyCursor(path), c.cursor ? loaded : wait) << c.name;
        if (c.cursor) {
            // Windows' separators reach the same file and handle.
            CString windowsPath = path;
            windowsPath.Replace("/", "\\");
            EXPECT_EQ(LoadCursorFromFile(windowsPath), loaded) << c.name;
            EXPECT_EQ(AfxGetCursorFile(loaded), NormalizePath(path)) << c.name;
            EXPECT_NE(loaded, wait);
        }
    }
    EXPECT_EQ(LoadCursorFromFile(tmp.Path() + "/missing.ani"), nullptr);
    EXPECT_EQ(AfxLoadBusyCursor(tmp.Path() + "/missing.ani"), wait);
    EXPECT_EQ(AfxLoadBusyCursor(tmp.Path()), wait); // a folder
    EXPECT_EQ(AfxGetCursorFile(wait), "");
}
