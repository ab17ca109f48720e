#include "platform/core/StdioFile.h"

#include "platform/core/CoreTestSupport_test.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::string> ReadLines(const std::string& path, UINT type)
{
    std::vector<std::string> lines;
    CStdioFile file(path.c_str(), CFile::modeRead | type);
    CString line;
    while (file.ReadString(line))
        lines.push_back(line.Str());
    file.Close();
    return lines;
}

} // namespace

TEST(CStdioFile, TextModeWritesCrLfAndBinaryModeWritesBytes)
{
    TempFolder tmp;
    struct Case { UINT type; const char* expected; };
    const Case cases[] = {{CFile::typeText, "a\r\nb\r\r\nc"}, {0, "a\r\nb\r\r\nc"}, {CFile::typeBinary, "a\nb\r\nc"}};
    for (const Case& c : cases) {
        std::string path = tmp.File("out.txt").Str();
        CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite | c.type);
        file.WriteString("a\nb");
        file.Write("\r\nc", 3);
        file.Close();
        EXPECT_EQ(ReadBytes(path), c.expected) << c.type;
    }
}

TEST(CStdioFile, ReadStringDropsTheLineEnd)
{
    TempFolder tmp;
    std::string path = tmp.File("in.txt").Str();
    struct Case { std::string bytes; std::vector<std::string> text; std::vector<std::string> binary; };
    const Case cases[] = {
        {"l1\r\nl2\nl3", {"l1", "l2", "l3"}, {"l1", "l2", "l3"}},
        {"", {}, {}},
        {"\n", {""}, {""}},
        {"\r\n\r\n", {"", ""}, {"", ""}},
        // CR CR LF: text mode leaves a CR in the line, as Windows did.
        {"a\r\r\nb", {"a\r", "b"}, {"a\r", "b"}},
        {"lone\rcr\n", {"lone\rcr"}, {"lone\rcr"}},
        {std::string("a\0b\nc", 5), {"a", "c"}, {"a", "c"}},
        {"\xE4\xB8\xAD\r\n", {"\xE4\xB8\xAD"}, {"\xE4\xB8\xAD"}},
    };
    for (const Case& c : cases) {
        WriteBytes(path, c.bytes);
        EXPECT_EQ(ReadLines(path, CFile::typeText), c.text) << c.bytes;
        EXPECT_EQ(ReadLines(path, CFile::typeBinary), c.binary) << c.bytes;
    }
}

TEST(CStdioFile, ReadStringIntoABufferKeepsTheLineFeed)
{
    TempFolder tmp;
    std::string path = tmp.File("in.txt").Str();
    WriteBytes(path, "abcdef\r\nx");
    CStdioFile file(path.c_str(), CFile::modeRead | CFile::typeText);
    char buf[8];
    const char* expected[] = {"abc", "def\n", "x"};
    for (const char* e : expected) {
        ASSERT_EQ(file.ReadString(buf, 4 + (e[0] == 'd')), buf);
        EXPECT_STREQ(buf, e);
    }
    EXPECT_EQ(file.ReadString(buf, sizeof buf), nullptr);

    // Read in text mode translates too; GetLength counts the bytes on disk.
    file.SeekToBegin();
    EXPECT_EQ(file.Read(buf, 8), 8u);
    EXPECT_EQ(std::string(buf, 8), "abcdef\nx");
    EXPECT_EQ(file.GetLength(), 9u);
}

TEST(CStdioFile, AppendingKeepsWhatIsThere)
{
    TempFolder tmp;
    std::string path = tmp.File("log.txt").Str();
    WriteBytes(path, "one\r\n");
    CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
    file.SeekToEnd();
    file.WriteString("two\n");
    EXPECT_EQ(file.GetLength(), 10u);
    file.Close();
    EXPECT_EQ(ReadBytes(path), "one\r\ntwo\r\n");
}
