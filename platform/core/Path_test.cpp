#include "platform/core/Path.h"
#include "platform/core/ReplacementFile.h"

#include "platform/core/CoreTestSupport_test.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

TEST(Path, BothSeparatorsAndDriveLetters)
{
    TempFolder tmp;
    EnvGuard data("XDG_DATA_HOME", tmp.File("data").Str().c_str());
    std::string drives = tmp.File("data").Str() + "/orvo/drives";
    EXPECT_EQ(AfxGetDrivesFolder().Str(), drives);
    struct Case { const char* path; std::string expected; };
    const Case cases[] = {
        {"a\\b/c.txt", "a/b/c.txt"},
        {"a\\\\b//c", "a/b/c"},
        {"C:\\ORVO\\odbc.mdb", drives + "/c/ORVO/odbc.mdb"},
        {"d:/Work", drives + "/d/Work"},
        {"C:", drives + "/c"},
        {"C:\\", drives + "/c"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormalizePath(c.path).Str(), c.expected) << c.path;
}

TEST(Path, NamesFallBackToACaseBlindMatchComponentByComponent)
{
    TempFolder tmp;
    MakeFolder(tmp.File("Models/Sub").Str());
    WriteBytes(tmp.File("Models/Sub/Data.MDB").Str(), "x");
    WriteBytes(tmp.File("Models/A.txt").Str(), "upper");
    WriteBytes(tmp.File("Models/a.TXT").Str(), "lower");
    std::string root = tmp.Path().Str();
    struct Case { std::string path; std::string expected; };
    const Case cases[] = {
        {root + "\\models\\SUB\\data.mdb", root + "/Models/Sub/Data.MDB"},
        {root + "/Models/Sub/Data.MDB", root + "/Models/Sub/Data.MDB"},
        // A missing name keeps its spelling; the folders before it are still matched.
        {root + "\\MODELS\\new.txt", root + "/Models/new.txt"},
        // Past a missing folder nothing is looked up.
        {root + "\\none\\sub", root + "/none/sub"},
        // Two names that differ only in case: the bytewise smallest, whatever the disk's order.
        {root + "/models/a.txt", root + "/Models/A.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NormalizePath(c.path.c_str()).Str(), c.expected) << c.path;
    EXPECT_TRUE(AfxFileExists((root + "\\MODELS\\sub\\DATA.mdb").c_str()));
    EXPECT_TRUE(AfxIsDirectory((root + "\\models\\sub").c_str()));
    EXPECT_FALSE(AfxIsRegularFile((root + "\\models\\sub").c_str()));
    EXPECT_FALSE(AfxFileExists((root + "\\models\\nothing").c_str()));
}

TEST(Path, TempFolderComesFromTmpThenTmpdir)
{
    struct Case { const char* tmp; const char* tmpdir; const char* expected; };
    const Case cases[] = {{"/x/t/", "/y", "/x/t"}, {nullptr, "/y/", "/y"}, {"", "/y", "/y"}, {nullptr, nullptr, "/tmp"}};
    for (const Case& c : cases) {
        EnvGuard tmp("TMP", c.tmp);
        EnvGuard tmpdir("TMPDIR", c.tmpdir);
        EXPECT_EQ(AfxGetTempFolder(), c.expected);
    }
}

TEST(Path, FullPathFileNameAndTitle)
{
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    EXPECT_EQ(AfxFullPath("sub\\x.txt").Str(), std::string(cwd) + "/sub\\x.txt");
    EXPECT_EQ(AfxFullPath("C:\\x.txt"), "C:\\x.txt");
    EXPECT_EQ(AfxFullPath("/a/b"), "/a/b");
    struct Case { const char* path; const char* name; const char* title; };
    const Case cases[] = {{"C:\\dir\\Model.mdb", "Model.mdb", "Model"}, {"a/b.c/d", "d", "d"},
                          {"x.tar.gz", "x.tar.gz", "x.tar"}, {"dir\\", "", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(AfxPathFileName(c.path), c.name) << c.path;
        EXPECT_EQ(AfxPathFileTitle(c.path), c.title) << c.path;
    }
}

TEST(Path, CopyKeepsTheWriteTimeAndAFailedCopyLeavesTheOldFileWhole)
{
    TempFolder tmp;
    std::string src = tmp.File("src.bin").Str(), dst = tmp.File("dst.bin").Str();
    WriteBytes(src, std::string("new\0bytes", 9));
    ASSERT_TRUE(AfxSetFileWriteTime(src.c_str(), 1000000000));
    WriteBytes(dst, "old");

    EXPECT_FALSE(AfxCopyFile(src.c_str(), dst.c_str(), TRUE));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(ReadBytes(dst), "old");
    EXPECT_TRUE(AfxCopyFile(src.c_str(), (tmp.Path().Str() + "\\DST.bin").c_str(), FALSE)); // case-blind
    EXPECT_EQ(ReadBytes(dst), std::string("new\0bytes", 9));
    time_t written = 0;
    ASSERT_TRUE(AfxGetFileTimes(dst.c_str(), &written, nullptr));
    EXPECT_EQ(written, (time_t)1000000000);

    // Failures: a folder as source, a missing source, a missing destination folder, a folder
    // as destination. None may touch the destination or leave a partial copy behind.
    MakeFolder(tmp.File("folder").Str());
    WriteBytes(dst, "old");
    const std::string failing[][2] = {{tmp.File("folder").Str(), dst},
                                      {tmp.File("missing").Str(), dst},
                                      {src, tmp.File("nofolder/x").Str()},
                                      {src, tmp.File("folder").Str()}};
    for (const auto& f : failing)
        EXPECT_FALSE(AfxCopyFile(f[0].c_str(), f[1].c_str(), FALSE)) << f[0] << " -> " << f[1];
    EXPECT_EQ(ReadBytes(dst), "old");
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(tmp.Path().Str())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 3); // src.bin, dst.bin, folder
}

// The exact copy makes the name as spelt beside a file whose name differs only in letter case,
// which keeps its bytes, and then replaces that name's own file.
TEST(Path, AnExactCopyLeavesAFileOfOtherLetterCasesAlone)
{
    TempFolder tmp;
    const std::string src = tmp.File("src.bin").Str(), upper = tmp.File("Folder.bmp").Str();
    WriteBytes(src, "new");
    WriteBytes(upper, "upper");
    const std::string lower = tmp.Path().Str() + "\\folder.bmp";
    for (const char* bytes : {"new", "newer"}) {
        WriteBytes(src, bytes);
        ASSERT_TRUE(AfxCopyFileExactly(src.c_str(), lower.c_str())) << bytes;
        EXPECT_EQ(ReadBytes(tmp.File("folder.bmp").Str()), bytes);
        EXPECT_EQ(ReadBytes(upper), "upper");
    }
    EXPECT_FALSE(AfxCopyFileExactly(tmp.File("missing").Str().c_str(), lower.c_str()));
    EXPECT_EQ(ReadBytes(tmp.File("folder.bmp").Str()), "newer");
}

TEST(Path, AFolderIsNeverOpenedAsAFile)
{
    TempFolder tmp;
    errno = 0;
    EXPECT_EQ(AfxFopen(tmp.Path().Str().c_str(), "rb"), nullptr);
    EXPECT_EQ(errno, EISDIR);
    EXPECT_EQ(AfxOpenDescriptor(tmp.Path().Str().c_str(), O_RDONLY), -1);
    EXPECT_EQ(errno, EISDIR);
}

// Text mode writes every line feed as CR LF, appending included; binary and plain modes keep bytes.
TEST(Path, TextModeWritesLineFeedsAsCarriageReturnLineFeed)
{
    TempFolder tmp;
    struct Case { const char* first; const char* second; std::string expected; };
    const Case cases[] = {
        {"wt", "at", "a\r\n\r\nb\rc\r\nx\r\n"},
        {"w", "a", "a\n\nb\rc\nx\n"},
        {"wb", "a+b", "a\n\nb\rc\nx\n"},
    };
    for (const Case& c : cases) {
        std::string path = tmp.File((std::string("t_") + c.first).c_str()).Str();
        FILE* f = AfxFopen(path.c_str(), c.first);
        ASSERT_NE(f, nullptr) << c.first;
        std::fputs("a\n\nb\rc\n", f);
        EXPECT_EQ(std::fclose(f), 0);
        f = AfxFopen(path.c_str(), c.second);
        ASSERT_NE(f, nullptr) << c.second;
        std::fputs("x\n", f);
        EXPECT_EQ(std::fclose(f), 0);
        FILE* in = std::fopen(path.c_str(), "rb");
        ASSERT_NE(in, nullptr);
        char buffer[64] = {};
        size_t n = std::fread(buffer, 1, sizeof buffer, in);
        std::fclose(in);
        EXPECT_EQ(std::string(buffer, n), c.expected) << c.first;
    }
    // A text-mode stream still reports a full disk when it is closed.
    FILE* full = AfxFopen("/dev/full", "wt");
    ASSERT_NE(full, nullptr);
    std::fputs("line\n", full);
    EXPECT_NE(std::fclose(full), 0);
}

TEST(Path, TheGuardRefusesToChangeAHeldFile)
{
    TempFolder tmp;
    std::string held = tmp.File("Model.mdb").Str(), other = tmp.File("other.mdb").Str();
    WriteBytes(held, "model");
    WriteBytes(other, "other");
    HeldFile guard(held);
    std::string heldOtherSpelling = tmp.Path().Str() + "\\MODEL.MDB";
    EXPECT_TRUE(AfxIsFileHeld(heldOtherSpelling.c_str()));

    errno = 0;
    EXPECT_FALSE(AfxDeleteFile(heldOtherSpelling.c_str()));
    EXPECT_EQ(errno, EBUSY);
    EXPECT_FALSE(AfxMoveFile(held.c_str(), tmp.File("moved").Str().c_str()));
    EXPECT_FALSE(AfxMoveFile(other.c_str(), held.c_str()));
    EXPECT_FALSE(AfxCopyFile(other.c_str(), heldOtherSpelling.c_str(), FALSE));
    for (const char* mode : {"w", "ab", "r+b"}) {
        errno = 0;
        EXPECT_EQ(AfxFopen(held.c_str(), mode), nullptr) << mode;
        EXPECT_EQ(errno, EBUSY) << mode;
    }
    EXPECT_EQ(AfxOpenDescriptor(held.c_str(), O_WRONLY), -1);
    EXPECT_EQ(AfxOpenDescriptor(held.c_str(), O_RDONLY | O_TRUNC), -1);
    EXPECT_EQ(ReadBytes(held), "model");

    // Reading and copying from it stay allowed; other files are not affected.
    FILE* f = AfxFopen(held.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_TRUE(AfxCopyFile(held.c_str(), tmp.File("copy.mdb").Str().c_str(), FALSE));
    EXPECT_TRUE(AfxDeleteFile(other.c_str()));
}
