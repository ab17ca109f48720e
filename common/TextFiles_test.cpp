#include "common/TextFiles.h"

#include "common/Globals.h"
#include "platform/core/Path.h"
#include "testing/OpenFile.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

const std::string kChineseCharacter = "\xE4\xB8\xAD"; // one character of three bytes

std::string Letters(size_t n)
{
    std::string s;
    for (size_t i = 0; i < n; ++i)
        s += char('a' + i % 26);
    return s;
}

} // namespace

TEST(TextFiles, ReadTextFromFileReadsWholePiecesOfTheRequest)
{
    TempFolder folder;
    const std::string content = Letters(25000);
    folder.Write("t.txt", content);
    struct Case { int request; size_t expected; };
    const Case cases[] = {{30000, 25000}, {10000, 10000}, {15000, 20000}, {1, 10000}, {0, 0}};
    for (const Case& c : cases) {
        OpenFile in(folder.File("t.txt"));
        CString text = "old";
        ReadTextFromFile(text, c.request, in.file);
        EXPECT_EQ(text.Str(), content.substr(0, c.expected)) << c.request;
    }
    CString text = "old";
    EXPECT_TRUE(ReadTextFromFile(text, 30000, nullptr));
    EXPECT_TRUE(text.IsEmpty());
}

TEST(TextFiles, APieceNeverSplitsACharacter)
{
    TempFolder folder;
    // The character takes bytes 10000 to 10002 (counting from 1).
    const std::string content = Letters(9999) + kChineseCharacter + "z";
    folder.Write("t.txt", content);
    OpenFile in(folder.File("t.txt"));
    std::vector<char> buffer(TEXT_PIECE_SIZE + 1);
    EXPECT_EQ(ReadTextChunk(buffer.data(), TEXT_PIECE_SIZE, in.file), 9999);
    EXPECT_EQ(std::string(buffer.data()), content.substr(0, 9999));
    EXPECT_EQ(ReadTextChunk(buffer.data(), TEXT_PIECE_SIZE, in.file), 4);
    EXPECT_EQ(std::string(buffer.data()), kChineseCharacter + "z");

    OpenFile again(folder.File("t.txt"));
    CString text;
    ReadTextFromFile(text, 30000, again.file);
    EXPECT_EQ(text.Str(), content);
}

TEST(TextFiles, NulAndFFEndReading)
{
    TempFolder folder;
    struct Case { std::string bytes; std::string text; };
    const Case cases[] = {
        {std::string("ab\0cd", 5), "ab"},
        {"ab\xFF" "cd", "ab"},
        {"ab\xE4\xB8", "ab\xE4\xB8"},           // a character cut by the end of the file keeps its bytes
        {std::string("ab\xE4\0cd", 6), "ab\xE4"}, // ... and so does one cut by a NUL
        {"a\xB8" "b", "a\xB8" "b"},             // a stray continuation byte is read as it stands
    };
    for (const Case& c : cases) {
        folder.Write("t.txt", c.bytes);
        OpenFile in(folder.File("t.txt"));
        CString text;
        ReadTextFromFile(text, 30000, in.file);
        EXPECT_EQ(text.Str(), c.text);
        // Reading stays stopped.
        ReadTextFromFile(text, 30000, in.file);
        EXPECT_TRUE(text.IsEmpty());
    }
}

TEST(TextFiles, WriteTextToFile)
{
    TempFolder folder;
    const std::string content = Letters(24999) + kChineseCharacter;
    {
        OpenFile out(folder.File("t.txt"), "wb");
        EXPECT_TRUE(WriteTextToFile(CString(content), out.file));
        EXPECT_TRUE(WriteTextToFile("", out.file));
    }
    EXPECT_EQ(ReadFileBytes(folder.File("t.txt")), content);
    EXPECT_TRUE(WriteTextToFile("x", nullptr));

    // A write the stream refuses is a failure, not a success.
    OpenFile full("/dev/full", "wb");
    ASSERT_TRUE(full.file);
    EXPECT_FALSE(WriteTextToFile(CString(content), full.file));
}

TEST(TextFiles, RemoveGeneratedFilesKeepsPagesTextsProgramsAndNamedFolders)
{
    TempFolder folder;
    TempFolder outside;
    outside.Write("precious.cpp", "keep");
    for (const char* name : {"Index.HTML", "page.htm", "notes.Txt", "app.EXE", "Makefile", "main.cpp",
                             "Model.mdb", "Model.mdb_Old", "Old.model", "data.db", "sub/x.obj",
                             "sub/deeper/y.o", "sub/deeper/z.html", "db/data.mdb", "Html_Book/a.gif"})
        folder.Write(name, std::string("content of ") + name);
    std::filesystem::create_directories(folder.File("res").Str());
    std::filesystem::create_directory_symlink(outside.Path().Str(), folder.File("link").Str());

    RemoveGeneratedFiles(folder.Path(), ".mdb.model.", ";db;res;Html_Book;");

    std::vector<std::string> left;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder.Path().Str()))
        left.push_back(std::filesystem::relative(e.path(), folder.Path().Str()).string());
    std::sort(left.begin(), left.end());
    const std::vector<std::string> expected = {
        "Html_Book", "Html_Book/a.gif", "Index.HTML", "Model.mdb_Old", "Old.model_Old", "app.EXE",
        "db", "db/data.mdb", "notes.Txt", "page.htm", "sub", "sub/deeper", "sub/deeper/z.html"};
    EXPECT_EQ(left, expected);
    // The backup copy holds the file as it was; the old backup was replaced, not kept.
    EXPECT_EQ(ReadFileBytes(folder.File("Model.mdb_Old")), "content of Model.mdb");
    EXPECT_EQ(ReadFileBytes(folder.File("Old.model_Old")), "content of Old.model");
    // A link is removed as a link: what it points to is not the output's.
    EXPECT_EQ(ReadFileBytes(outside.File("precious.cpp")), "keep");
}

TEST(TextFiles, CollectFilesRecursiveListsSortedPaths)
{
    TempFolder folder;
    for (const char* name : {"lib/b.txt", "lib/a.txt", "lib/sub/c.txt", "lib/empty/.keep"})
        folder.Write(name, "x");
    CString savedProgramDirectory = ProgramDirectory;
    ProgramDirectory = folder.Path();

    CString files[10];
    int count = 0;
    CollectFilesRecursive("lib", files, &count, TRUE);
    const CString base = folder.Path() + "\\lib\\";
    ASSERT_EQ(count, 4);
    EXPECT_EQ(files[0], base + "a.txt");
    EXPECT_EQ(files[1], base + "b.txt");
    EXPECT_EQ(files[2], base + "empty\\.keep");
    EXPECT_EQ(files[3], base + "sub\\c.txt");

    // Without the flag the path follows the program folder directly; the count goes on.
    CollectFilesRecursive("\\lib\\sub", files, &count, FALSE);
    ASSERT_EQ(count, 5);
    EXPECT_EQ(files[4], base + "sub\\c.txt");

    // A link back up the tree is listed, not walked: the walk ends.
    std::filesystem::create_directory_symlink(folder.File("lib").Str(), folder.File("lib/sub/loop").Str());
    count = 0;
    CollectFilesRecursive("lib", files, &count, TRUE);
    ASSERT_EQ(count, 5);
    EXPECT_EQ(files[4], base + "sub\\loop");

    // The capacity bounds the array.
    count = 0;
    CollectFilesRecursive("lib", files, &count, TRUE, 2);
    EXPECT_EQ(count, 2);

    // A missing folder adds nothing.
    count = 0;
    CollectFilesRecursive("missing", files, &count, TRUE);
    EXPECT_EQ(count, 0);
    ProgramDirectory = savedProgramDirectory;

    // A path with a drive is used as it is.
    ASSERT_TRUE(WriteFileBytes(AfxGetDrivesFolder() + "/c/walk/in/d.txt", "x"));
    count = 0;
    CollectFilesRecursive("C:\\walk", files, &count, TRUE);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(files[0], "C:\\walk\\in\\d.txt");
}

TEST(TextFiles, ShortenLinkTarget)
{
    struct Case { CString name; CString shortened; };
    const std::string chinese16 = [] { std::string s; for (int i = 0; i < 16; ++i) s += kChineseCharacter; return s; }();
    const Case cases[] = {
        {"Html/ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_12.htm", "Html/ABCDEFGHIJKLMNOPQRSTUVWXYZ01234_12.htm"},
        {"Html/ABCDEFGHIJKLMNOPQRSTUVWXYZ01234_12.htm", "Html/ABCDEFGHIJKLMNOPQRSTUVWXYZ01234_12.htm"},
        {"Html/ABCDEFGHIJKLMNOPQRSTUVWXYZ012345_12.htm", "Html/ABCDEFGHIJKLMNOPQRSTUVWXYZ01234_12.htm"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.htm", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.htm"},
        {"a/b_c_d.htm", "a/b_c_d.htm"},
        // A non-ASCII character counts two columns and is never split.
        {CString("x/" + chinese16 + "_1.htm"), CString("x/" + chinese16.substr(0, 15 * 3) + "_1.htm")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShortenLinkTarget(c.name), c.shortened) << c.name.GetString();
}
