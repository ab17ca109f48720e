#include "common/FileUtilities.h"

#include "common/FileTestSupport_test.h"
#include "common/OrvoApp.h"
#include "platform/sys/Clock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

struct OpenFile
{
    explicit OpenFile(const CString& path, const char* mode = "rb") : file(AfxFopen(path, mode)) {}
    ~OpenFile()
    {
        if (file)
            std::fclose(file);
    }
    FILE* file;
};

// Every byte value, then runs and a pattern, so that the chain sees every kind of neighbour.
std::string DatabaseBytes()
{
    std::string s;
    for (int i = 0; i < 256; ++i)
        s += char(i);
    s += std::string(300, 'x') + std::string(5, '\0');
    for (int i = 0; i < 100000; ++i)
        s += char((i * 31) ^ (i >> 7));
    return s;
}

int FileCount(const ScratchFolder& folder)
{
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.Path().Str()))
        ++n;
    return n;
}

// A golden file beside this test.
CString TestData(const char* name)
{
    return CString(std::filesystem::path(__FILE__).parent_path().string() + "/testdata/" + name);
}

std::string ReadBytes(const CString& path)
{
    std::ifstream in(path.Str(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

TEST(FileUtilities, OpenFileCreatingDirectories)
{
    ScratchFolder folder;
    std::filesystem::create_directory(folder.Path("a").Str());
    FILE* file = OpenFileCreatingDirectories(folder.Path("a") + "\\b\\c/f.txt", "w+b");
    ASSERT_TRUE(file);
    std::fclose(file);
    EXPECT_TRUE(folder.Exists("a/b/c/f.txt"));

    EXPECT_EQ(OpenFileCreatingDirectories("", "w+b"), nullptr);
    folder.Write("blocker", "");
    EXPECT_EQ(OpenFileCreatingDirectories(folder.Path("blocker") + "\\x\\f.txt", "w+b"), nullptr);
}

TEST(FileUtilities, ReadTextLine)
{
    ScratchFolder folder;
    folder.Write("t.txt", std::string("ab\r\n\ncd\xE4\xB8\xAD\nlast", 18));
    OpenFile in(folder.Path("t.txt"));
    struct Step { const char* text; BOOL result; };
    const Step steps[] = {{"ab", TRUE}, {"", TRUE}, {"cd\xE4\xB8\xAD", TRUE}, {"last", FALSE}, {"", FALSE}};
    for (const Step& s : steps) {
        CString line = "old";
        EXPECT_EQ(ReadTextLine(line, 10000, in.file), s.result) << s.text;
        EXPECT_STREQ(line, s.text);
    }
    CString line = "old";
    EXPECT_TRUE(ReadTextLine(line, 10000, nullptr));
    EXPECT_TRUE(line.IsEmpty());
}

TEST(FileUtilities, ReadLineBytesKeepsCharactersWhole)
{
    ScratchFolder folder;
    folder.Write("t.txt", std::string("ab\xE4\xB8\xADx\nq\0r\n", 12));
    OpenFile in(folder.Path("t.txt"));
    char buffer[8];
    struct Step { int max; int result; const char* bytes; };
    const Step steps[] = {
        {4, 2, "ab"},                // the character does not fit: it starts the next line
        {4, 4, "\xE4\xB8\xADx"},     // ended by the maximum, the line feed is still unread
        {4, 0, ""},
        {4, -1, "q"},                // a NUL ends the line without a line feed
    };
    for (const Step& s : steps) {
        EXPECT_EQ(ReadLineBytes(buffer, s.max, in.file), s.result) << s.bytes;
        EXPECT_STREQ(buffer, s.bytes);
    }
}

TEST(FileUtilities, GetFileWriteTime)
{
    ScratchFolder folder;
    folder.Write("f", "x");
    const time_t when = 1046873229; // 5 Mar 2003 14:07:09 UTC
    ASSERT_TRUE(AfxSetFileWriteTime(folder.Path("f"), when));
    DWORD low = 0, high = 0;
    int year, month, day, hour, minute, second;
    ASSERT_TRUE(GetFileWriteTime(folder.Path("f"), low, high, year, month, day, hour, minute, second));
    const unsigned long long fileTime = ((unsigned long long)high << 32) | low;
    EXPECT_EQ(fileTime, (unsigned long long)(when + 11644473600LL) * 10000000ULL);
    struct tm local = AfxLocalTime(when);
    EXPECT_EQ(year, local.tm_year + 1900);
    EXPECT_EQ(month, local.tm_mon + 1);
    EXPECT_EQ(day, local.tm_mday);
    EXPECT_EQ(hour, local.tm_hour);
    EXPECT_EQ(minute, 7);
    EXPECT_EQ(second, 9);
    EXPECT_FALSE(GetFileWriteTime(folder.Path("missing"), low, high, year, month, day, hour, minute, second));
}

TEST(FileUtilities, DeleteStaleFilesRemovesOldBackupsOnly)
{
    ScratchFolder folder;
    const time_t now = 1046873229;
    AfxSetFixedTime(now);
    struct Case { const char* name; int ageMinutes; bool kept; };
    const Case cases[] = {
        {"x.mdb_AutoSave", 120, false},
        {"y.mdb_AutoSave", 119, true},
        {"x.mdb", 600, true},
        {"x.mdb_Log", 600, true},          // an error log is never a stale copy
        {"x.model_KeepLast", 600, true},   // another prefix
        {"noextension", 600, true},
        {"a.b.mdb_KeepLast", 600, true},   // the extension begins at the first point
        {"\"a.b\".mdb_Old", 600, false},   // ... outside double quotes
        {"future.mdb_AutoSave", -600, true},
    };
    for (const Case& c : cases) {
        folder.Write(c.name, "x");
        AfxSetFileWriteTime(folder.Path(c.name), now - c.ageMinutes * 60);
    }
    std::filesystem::create_directory(folder.Path("old.mdb_Folder").Str());
    AfxSetFileWriteTime(folder.Path("old.mdb_Folder"), now - 36000);

    EXPECT_TRUE(DeleteStaleFiles(folder.Path(), "mdb_"));
    for (const Case& c : cases)
        EXPECT_EQ(folder.Exists(c.name), c.kept) << c.name;
    EXPECT_TRUE(folder.Exists("old.mdb_Folder"));

    EXPECT_FALSE(DeleteStaleFiles(folder.Path("missing"), "mdb_"));
    AfxUseSystemTime();
}

TEST(FileUtilities, ReturnGivenPath)
{
    EXPECT_EQ(ReturnGivenPath("C:\\base", "out\\x.cpp"), "out\\x.cpp");
}

TEST(FileUtilities, ModelFilesRoundTripThroughTheScrambledForm)
{
    ScratchFolder folder;
    const std::string database = DatabaseBytes();
    folder.Write("work.db", database);
    ASSERT_TRUE(CopyToModelFile(folder.Path("work.db"), folder.Path("new\\dir\\Shop.model")));
    const std::string stored = folder.Read("new/dir/Shop.model");
    ASSERT_EQ(stored.size(), database.size() + 3);
    EXPECT_EQ(stored.substr(0, 3), "???");
    EXPECT_NE(stored.substr(3), database);
    // The chain: every stored byte after the first is the plain byte XOR the plain byte before.
    for (size_t i = 1; i < database.size(); ++i)
        ASSERT_EQ((char)(stored[3 + i] ^ database[i - 1]), database[i]) << i;
    // A run of equal bytes scrambles to zeros after its first byte.
    EXPECT_EQ(stored.substr(3 + 257, 299), std::string(299, '\0'));

    ASSERT_TRUE(CopyFromModelFile(folder.Path("new/dir/Shop.model"), folder.Path("back.db")));
    EXPECT_EQ(folder.Read("back.db"), database);

    // A model file of the older marker is read the same way.
    folder.Write("old.model", "MDL" + stored.substr(3));
    ASSERT_TRUE(CopyFromModelFile(folder.Path("old.model"), folder.Path("back2.db")));
    EXPECT_EQ(folder.Read("back2.db"), database);

    // A source that is scrambled already, and a plain model file, are copied as they are.
    ASSERT_TRUE(CopyToModelFile(folder.Path("new/dir/Shop.model"), folder.Path("copy.model")));
    EXPECT_EQ(folder.Read("copy.model"), stored);
    ASSERT_TRUE(CopyFromModelFile(folder.Path("work.db"), folder.Path("plain.db")));
    EXPECT_EQ(folder.Read("plain.db"), database);

    // The start byte is the same for every file: two files with the same first byte begin alike.
    folder.Write("other.db", std::string(1, database[0]) + "different");
    ASSERT_TRUE(CopyToModelFile(folder.Path("other.db"), folder.Path("other.model")));
    EXPECT_EQ(folder.Read("other.model")[3], stored[3]);

    // Files shorter than the marker.
    for (std::string tiny : {"", "a", "??"}) {
        folder.Write("tiny.db", tiny);
        ASSERT_TRUE(CopyToModelFile(folder.Path("tiny.db"), folder.Path("tiny.model")));
        ASSERT_TRUE(CopyFromModelFile(folder.Path("tiny.model"), folder.Path("tiny.back")));
        EXPECT_EQ(folder.Read("tiny.back"), tiny);
    }
}

TEST(FileUtilities, AModelCopyThatFailsLeavesTheOldFileWhole)
{
    ScratchFolder folder;
    folder.Write("work.db", DatabaseBytes());
    folder.Write("Shop.model", "old model");
    folder.Write("work.copy", "old working copy");
    const int files = FileCount(folder);

    // A missing source.
    EXPECT_FALSE(CopyToModelFile(folder.Path("missing.db"), folder.Path("Shop.model")));
    EXPECT_FALSE(CopyFromModelFile(folder.Path("missing.model"), folder.Path("work.copy")));
    // A destination whose folder is a file.
    folder.Write("blocker", "");
    EXPECT_FALSE(CopyToModelFile(folder.Path("work.db"), folder.Path("blocker") + "\\Shop.model"));
    // A write that fails half-way.
    {
        FileSizeLimit limit(65536);
        EXPECT_FALSE(CopyToModelFile(folder.Path("work.db"), folder.Path("Shop.model")));
        EXPECT_FALSE(CopyFromModelFile(folder.Path("work.db"), folder.Path("work.copy")));
    }
    EXPECT_EQ(folder.Read("Shop.model"), "old model");
    EXPECT_EQ(folder.Read("work.copy"), "old working copy");
    EXPECT_EQ(FileCount(folder), files + 1);
}

TEST(FileUtilities, AReadOnlyModelOpens)
{
    ScratchFolder folder;
    folder.Write("Shop.model", "???abc");
    std::filesystem::permissions(folder.Path("Shop.model").Str(), std::filesystem::perms::owner_read);
    EXPECT_TRUE(CopyFromModelFile(folder.Path("Shop.model"), folder.Path("work.db")));
}

TEST(FileUtilities, ComponentFiles)
{
    ScratchFolder folder;
    const CString text = "[[Description]]\r\nA component \xE4\xB8\xAD\r\n[[CFormAndTransferSet & CFormSubMatterSet]]\r\n";

    // The stored form is fixed: components written by earlier versions must still read.
    CString read;
    ASSERT_TRUE(theApp.ReadComponentFile(read, AfxFopen(TestData("Component.comp"), "rb")));
    EXPECT_EQ(read, text);
    ASSERT_TRUE(theApp.WriteComponentFile(text, AfxFopen(folder.Path("c.comp"), "w+b")));
    EXPECT_EQ(folder.Read("c.comp"), ReadBytes(TestData("Component.comp")));

    // A plain file is read as it stands, without its NUL bytes.
    folder.Write("plain.comp", std::string("plain\0text", 10));
    ASSERT_TRUE(theApp.ReadComponentFile(read, AfxFopen(folder.Path("plain.comp"), "rb")));
    EXPECT_EQ(read, "plaintext");

    // A text that begins with the marker is written unchanged.
    ASSERT_TRUE(theApp.WriteComponentFile("???raw", AfxFopen(folder.Path("raw.comp"), "w+b")));
    EXPECT_EQ(folder.Read("raw.comp"), "???raw");

    // A component that cannot be written whole is no success.
    EXPECT_FALSE(theApp.WriteComponentFile(CString(std::string(20000, 'x')), AfxFopen("/dev/full", "wb")));
}
