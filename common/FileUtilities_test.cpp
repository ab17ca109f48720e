#include "common/FileUtilities.h"

#include "common/OrvoApp.h"
#include "platform/core/Path.h"
#include "platform/sys/Clock.h"
#include "testing/FileSizeLimit.h"
#include "testing/Golden.h"
#include "testing/OpenFile.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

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

int FileCount(const TempFolder& folder)
{
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder.Path().Str()))
        ++n;
    return n;
}


} // namespace

TEST(FileUtilities, OpenFileCreatingDirectories)
{
    TempFolder folder;
    std::filesystem::create_directory(folder.File("a").Str());
    FILE* file = OpenFileCreatingDirectories(folder.File("a") + "\\b\\c/f.txt", "w+b");
    ASSERT_TRUE(file);
    std::fclose(file);
    EXPECT_TRUE(std::filesystem::exists(folder.File("a/b/c/f.txt").Str()));

    EXPECT_EQ(OpenFileCreatingDirectories("", "w+b"), nullptr);
    folder.Write("blocker", "");
    EXPECT_EQ(OpenFileCreatingDirectories(folder.File("blocker") + "\\x\\f.txt", "w+b"), nullptr);
    // A folder that cannot be made (here a link to nowhere stands in its place; a read-only file
    // system alike): the folder's reason, not the open's "No such file or directory".
    ASSERT_EQ(::symlink(folder.File("nowhere").GetString(), folder.File("linked").GetString()), 0);
    errno = 0;
    EXPECT_EQ(OpenFileCreatingDirectories(folder.File("linked") + "\\x\\f.txt", "w+b"), nullptr);
    EXPECT_EQ(errno, EEXIST);
}

TEST(FileUtilities, ReadTextLine)
{
    TempFolder folder;
    // The last line has no line break: the file ends right after "last".
    const char text[] = "ab\r\n\ncd\xE4\xB8\xAD\nlast";
    folder.Write("t.txt", std::string(text, sizeof text - 1));
    OpenFile in(folder.File("t.txt"));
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
    TempFolder folder;
    folder.Write("t.txt", std::string("ab\xE4\xB8\xADx\nq\0r\n", 12));
    OpenFile in(folder.File("t.txt"));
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
    TempFolder folder;
    folder.Write("f", "x");
    const time_t when = 1046873229; // 5 Mar 2003 14:07:09 UTC
    ASSERT_TRUE(AfxSetFileWriteTime(folder.File("f"), when));
    DWORD low = 0, high = 0;
    int year, month, day, hour, minute, second;
    ASSERT_TRUE(GetFileWriteTime(folder.File("f"), low, high, year, month, day, hour, minute, second));
    const unsigned long long fileTime = ((unsigned long long)high << 32) | low;
    EXPECT_EQ(fileTime, (unsigned long long)(when + 11644473600LL) * 10000000ULL);
    struct tm local = AfxLocalTime(when);
    EXPECT_EQ(year, local.tm_year + 1900);
    EXPECT_EQ(month, local.tm_mon + 1);
    EXPECT_EQ(day, local.tm_mday);
    EXPECT_EQ(hour, local.tm_hour);
    EXPECT_EQ(minute, 7);
    EXPECT_EQ(second, 9);
    EXPECT_FALSE(GetFileWriteTime(folder.File("missing"), low, high, year, month, day, hour, minute, second));
}

TEST(FileUtilities, DeleteStaleFilesRemovesOldBackupsOnly)
{
    TempFolder folder;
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
        AfxSetFileWriteTime(folder.File(c.name), now - c.ageMinutes * 60);
    }
    std::filesystem::create_directory(folder.File("old.mdb_Folder").Str());
    AfxSetFileWriteTime(folder.File("old.mdb_Folder"), now - 36000);

    EXPECT_TRUE(DeleteStaleFiles(folder.Path(), "mdb_"));
    for (const Case& c : cases)
        EXPECT_EQ(std::filesystem::exists(folder.File(c.name).Str()), c.kept) << c.name;
    EXPECT_TRUE(std::filesystem::exists(folder.File("old.mdb_Folder").Str()));

    EXPECT_FALSE(DeleteStaleFiles(folder.File("missing"), "mdb_"));
    AfxUseSystemTime();
}

TEST(FileUtilities, ReturnGivenPath)
{
    EXPECT_EQ(ReturnGivenPath("C:\\base", "out\\x.cpp"), "out\\x.cpp");
}

TEST(FileUtilities, ModelFilesRoundTripThroughTheScrambledForm)
{
    TempFolder folder;
    const std::string database = DatabaseBytes();
    folder.Write("work.db", database);
    ASSERT_TRUE(CopyToModelFile(folder.File("work.db"), folder.File("new\\dir\\Shop.model")));
    const std::string stored = ReadFileBytes(folder.File("new/dir/Shop.model"));
    ASSERT_EQ(stored.size(), database.size() + 3);
    EXPECT_EQ(stored.substr(0, 3), "???");
    EXPECT_NE(stored.substr(3), database);
    // The chain: every stored byte after the first is the plain byte XOR the plain byte before.
    for (size_t i = 1; i < database.size(); ++i)
        ASSERT_EQ((char)(stored[3 + i] ^ database[i - 1]), database[i]) << i;
    // A run of equal bytes scrambles to zeros after its first byte.
    EXPECT_EQ(stored.substr(3 + 257, 299), std::string(299, '\0'));

    ASSERT_TRUE(CopyFromModelFile(folder.File("new/dir/Shop.model"), folder.File("back.db")));
    EXPECT_EQ(ReadFileBytes(folder.File("back.db")), database);

    // A model file of the older marker is read the same way.
    folder.Write("old.model", "MDL" + stored.substr(3));
    ASSERT_TRUE(CopyFromModelFile(folder.File("old.model"), folder.File("back2.db")));
    EXPECT_EQ(ReadFileBytes(folder.File("back2.db")), database);

    // A source that is scrambled already, and a plain model file, are copied as they are.
    ASSERT_TRUE(CopyToModelFile(folder.File("new/dir/Shop.model"), folder.File("copy.model")));
    EXPECT_EQ(ReadFileBytes(folder.File("copy.model")), stored);
    ASSERT_TRUE(CopyFromModelFile(folder.File("work.db"), folder.File("plain.db")));
    EXPECT_EQ(ReadFileBytes(folder.File("plain.db")), database);

    // The start byte is the same for every file: two files with the same first byte begin alike.
    folder.Write("other.db", std::string(1, database[0]) + "different");
    ASSERT_TRUE(CopyToModelFile(folder.File("other.db"), folder.File("other.model")));
    EXPECT_EQ(ReadFileBytes(folder.File("other.model"))[3], stored[3]);

    // Files shorter than the marker.
    for (std::string tiny : {"", "a", "??"}) {
        folder.Write("tiny.db", tiny);
        ASSERT_TRUE(CopyToModelFile(folder.File("tiny.db"), folder.File("tiny.model")));
        ASSERT_TRUE(CopyFromModelFile(folder.File("tiny.model"), folder.File("tiny.back")));
        EXPECT_EQ(ReadFileBytes(folder.File("tiny.back")), tiny);
    }
}

TEST(FileUtilities, AModelCopyThatFailsLeavesTheOldFileWhole)
{
    TempFolder folder;
    folder.Write("work.db", DatabaseBytes());
    folder.Write("Shop.model", "old model");
    folder.Write("work.copy", "old working copy");
    const int files = FileCount(folder);

    // A missing source.
    EXPECT_FALSE(CopyToModelFile(folder.File("missing.db"), folder.File("Shop.model")));
    EXPECT_FALSE(CopyFromModelFile(folder.File("missing.model"), folder.File("work.copy")));
    // A destination whose folder is a file.
    folder.Write("blocker", "");
    EXPECT_FALSE(CopyToModelFile(folder.File("work.db"), folder.File("blocker") + "\\Shop.model"));
    // A write that fails half-way.
    {
        FileSizeLimit limit(65536);
        EXPECT_FALSE(CopyToModelFile(folder.File("work.db"), folder.File("Shop.model")));
        EXPECT_FALSE(CopyFromModelFile(folder.File("work.db"), folder.File("work.copy")));
    }
    EXPECT_EQ(ReadFileBytes(folder.File("Shop.model")), "old model");
    EXPECT_EQ(ReadFileBytes(folder.File("work.copy")), "old working copy");
    EXPECT_EQ(FileCount(folder), files + 1);
}

namespace {

// Names of the files in a folder that begin with the prefix.
std::vector<std::string> FilesStartingWith(const TempFolder& folder, const std::string& prefix)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder.Path().Str()))
        if (e.path().filename().string().rfind(prefix, 0) == 0)
            names.push_back(e.path().filename().string());
    return names;
}

} // namespace

// A journal names its database only by file name, so none is taken on trust. A copy onto a
// database file sets the journal beside it aside (renamed, its bytes kept) before the new file
// takes the name; a model copy never brings a journal; a byte copy brings one only when it is
// recorded as its file's, and the record holds only while neither file has changed.
TEST(FileUtilities, ACopyOntoADatabaseSetsItsJournalAsideAndBringsOnlyARecordedOne)
{
    TempFolder folder;
    folder.Write("work.db", DatabaseBytes());
    folder.Write("work.db-journal", "journal of work.db");
    ASSERT_TRUE(CopyFromModelFile(folder.File("work.db"), folder.File("kept.db")));
    EXPECT_FALSE(AfxFileExists(folder.File("kept.db-journal")));
    folder.Write("Shop.model-journal", "journal of older bytes");
    ASSERT_TRUE(CopyToModelFile(folder.File("work.db"), folder.File("Shop.model")));
    EXPECT_FALSE(AfxFileExists(folder.File("Shop.model-journal")));
    const std::vector<std::string> aside = FilesStartingWith(folder, "Shop.model-journal (set aside ");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFileBytes(folder.File(aside[0].c_str())), "journal of older bytes");

    // Unrecorded, the journal stays behind; recorded, it comes along with a record of its own.
    ASSERT_TRUE(AfxCopyFile(folder.File("work.db"), folder.File("copy.db"), FALSE));
    EXPECT_TRUE(CopyDatabaseJournal(folder.File("work.db"), folder.File("copy.db")));
    EXPECT_FALSE(AfxFileExists(folder.File("copy.db-journal")));
    ASSERT_TRUE(RecordDatabaseJournal(folder.File("work.db")));
    EXPECT_TRUE(CopyDatabaseJournal(folder.File("work.db"), folder.File("copy.db")));
    EXPECT_EQ(ReadFileBytes(folder.File("copy.db-journal")), "journal of work.db");
    EXPECT_TRUE(IsRecordedDatabaseJournal(folder.File("copy.db")));

    // A change to either file voids the record, and so does setting the journal aside.
    struct Case
    {
        const char* file;
        const char* bytes;
    };
    const Case changes[] = {{"copy.db-journal", "journal of work.dc"}, {"copy.db", "other bytes"}};
    for (const Case& c : changes) {
        ASSERT_TRUE(AfxCopyFile(folder.File("work.db"), folder.File("copy.db"), FALSE));
        ASSERT_TRUE(CopyDatabaseJournal(folder.File("work.db"), folder.File("copy.db")));
        ASSERT_TRUE(IsRecordedDatabaseJournal(folder.File("copy.db")));
        folder.Write(c.file, c.bytes);
        EXPECT_FALSE(IsRecordedDatabaseJournal(folder.File("copy.db"))) << c.file;
    }
    ASSERT_TRUE(SetDatabaseJournalAside(folder.File("work.db")));
    EXPECT_FALSE(AfxFileExists(folder.File("work.db-journal")));
    EXPECT_FALSE(AfxFileExists(folder.File("work.db-journal.owner")));
    EXPECT_EQ(FilesStartingWith(folder, "work.db-journal (set aside ").size(), 1u);
}

// Only a file that begins as SQLite's journals do can be rolled back into anything.
TEST(FileUtilities, ARollbackJournalIsKnownByItsHeader)
{
    TempFolder folder;
    const std::string magic = "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";
    struct Case
    {
        std::string bytes;
        BOOL journal;
    };
    const Case cases[] = {{"", FALSE}, {std::string(600, '\0'), FALSE}, {"random bytes of no journal", FALSE},
                          {magic.substr(0, 7), FALSE}, {magic + "random bytes after the header", TRUE}};
    for (const Case& c : cases) {
        folder.Write("shop.mdb-journal", c.bytes);
        EXPECT_EQ(HasRollbackJournal(folder.File("shop.mdb")), c.journal) << c.bytes.size();
    }
    AfxDeleteFile(folder.File("shop.mdb-journal"));
    EXPECT_FALSE(HasRollbackJournal(folder.File("shop.mdb")));
}

TEST(FileUtilities, AReadOnlyModelOpens)
{
    TempFolder folder;
    folder.Write("Shop.model", "???abc");
    std::filesystem::permissions(folder.File("Shop.model").Str(), std::filesystem::perms::owner_read);
    EXPECT_TRUE(CopyFromModelFile(folder.File("Shop.model"), folder.File("work.db")));
}

TEST(FileUtilities, ComponentFiles)
{
    TempFolder folder;
    const CString text = "[[Description]]\r\nA component \xE4\xB8\xAD\r\n[[CFormAndTransferSet & CFormSubMatterSet]]\r\n";

    // The stored form is fixed: components written by earlier versions must still read.
    CString read;
    ASSERT_TRUE(theApp.ReadComponentFile(read, AfxFopen(GoldenFilePath(__FILE__, "Component.comp").c_str(), "rb")));
    EXPECT_EQ(read, text);
    ASSERT_TRUE(theApp.WriteComponentFile(text, AfxFopen(folder.File("c.comp"), "w+b")));
    EXPECT_GOLDEN(ReadFileBytes(folder.File("c.comp")), "Component.comp");

    // A plain file is read as it stands, without its NUL bytes.
    folder.Write("plain.comp", std::string("plain\0text", 10));
    ASSERT_TRUE(theApp.ReadComponentFile(read, AfxFopen(folder.File("plain.comp"), "rb")));
    EXPECT_EQ(read, "plaintext");

    // A text that begins with the marker is written unchanged.
    ASSERT_TRUE(theApp.WriteComponentFile("???raw", AfxFopen(folder.File("raw.comp"), "w+b")));
    EXPECT_EQ(ReadFileBytes(folder.File("raw.comp")), "???raw");

    // A component that cannot be written whole is no success.
    EXPECT_FALSE(theApp.WriteComponentFile(CString(std::string(20000, 'x')), AfxFopen("/dev/full", "wb")));
}
