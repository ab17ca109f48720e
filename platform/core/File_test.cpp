#include "platform/core/File.h"

#include "platform/core/CoreTestSupport_test.h"
#include "platform/core/StdioFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// The cause of the exception that fn throws, or -1 when it throws none.
template <class Fn>
int CauseOf(Fn fn)
{
    try {
        fn();
    } catch (CFileException* e) {
        int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

} // namespace

TEST(CFile, OpenFlagsCreateTruncateKeepOrRefuse)
{
    TempFolder tmp;
    MakeFolder(tmp.File("folder").Str());
    WriteBytes(tmp.File("plain.txt").Str(), "x");
    struct Case { const char* name; UINT flags; BOOL opens; int cause; const char* after; };
    const Case cases[] = {
        {"old", CFile::modeRead, TRUE, 0, "old"},
        {"old", CFile::modeCreate | CFile::modeWrite, TRUE, 0, ""},
        {"old", CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite, TRUE, 0, "old"},
        {"missing", CFile::modeRead, FALSE, CFileException::fileNotFound, nullptr},
        {"missing", CFile::modeWrite, FALSE, CFileException::fileNotFound, nullptr},
        {"missing", CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite, TRUE, 0, ""},
        {"nofolder\\x", CFile::modeCreate | CFile::modeWrite, FALSE, CFileException::badPath, nullptr},
        {"nofolder/x", CFile::modeRead, FALSE, CFileException::badPath, nullptr},
        {"plain.txt/x", CFile::modeCreate | CFile::modeWrite, FALSE, CFileException::badPath, nullptr},
        {"folder", CFile::modeRead, FALSE, CFileException::accessDenied, nullptr},
        {"folder", CFile::modeCreate | CFile::modeWrite, FALSE, CFileException::accessDenied, nullptr},
    };
    for (const Case& c : cases) {
        std::string path = tmp.File(c.name).Str();
        if (std::string(c.name) == "old")
            WriteBytes(path, "old");
        if (std::string(c.name) == "missing")
            ::unlink(path.c_str());
        CFile file;
        CFileException error;
        EXPECT_EQ(file.Open(path.c_str(), c.flags | CFile::typeBinary | CFile::shareDenyWrite, &error), c.opens) << c.name << " " << c.flags;
        if (!c.opens) {
            EXPECT_EQ(error.m_cause, c.cause) << c.name << " " << c.flags;
            EXPECT_EQ(error.m_strFileName.Str(), path);
            continue;
        }
        file.Close();
        EXPECT_EQ(ReadBytes(path), c.after) << c.name << " " << c.flags;
    }
    // The throwing constructor.
    EXPECT_EQ(CauseOf([&] { CFile f(tmp.File("none").Str().c_str(), CFile::modeRead); }), CFileException::fileNotFound);
}

TEST(CFile, ReadWriteSeekLengthAndNames)
{
    TempFolder tmp;
    std::string path = tmp.Path().Str() + "\\Data.bin";
    CFile file(path.c_str(), CFile::modeCreate | CFile::modeReadWrite);
    EXPECT_EQ(file.GetFilePath().Str(), path);
    EXPECT_EQ(file.GetFileName(), "Data.bin");
    EXPECT_EQ(file.GetFileTitle(), "Data");
    file.Write("hello world", 11);
    EXPECT_EQ(file.GetPosition(), 11u);
    EXPECT_EQ(file.GetLength(), 11u);
    file.SeekToBegin();
    char buf[32] = {};
    EXPECT_EQ(file.Read(buf, 5), 5u);
    EXPECT_STREQ(buf, "hello");
    EXPECT_EQ(file.Seek(-3, CFile::end), 8u);
    EXPECT_EQ(file.Read(buf, sizeof buf), 3u);
    EXPECT_EQ(file.Read(buf, sizeof buf), 0u);
    EXPECT_EQ(file.Seek(1, CFile::current), 12u); // past the end is allowed
    EXPECT_EQ(CauseOf([&] { file.Seek(-1, CFile::begin); }), CFileException::badSeek);
    file.SetLength(5);
    EXPECT_EQ(file.SeekToEnd(), 5u);
    file.Flush();
    file.Close();
    EXPECT_EQ(ReadBytes(tmp.File("Data.bin").Str()), "hello");
    EXPECT_EQ(CauseOf([&] { file.Read(buf, 1); }), CFileException::invalidFile);

    // Relative names are made absolute with the working folder.
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    CFile relative;
    ASSERT_TRUE(relative.Open("relative.tmp", CFile::modeCreate | CFile::modeWrite));
    EXPECT_EQ(relative.GetFilePath().Str(), std::string(cwd) + "/relative.tmp");
    relative.Close();
    CFile::Remove("relative.tmp");
}

TEST(CFile, ErrorsWhileReadingAndWritingAreThrown)
{
    TempFolder tmp;
    WriteBytes(tmp.File("w").Str(), "");
    CFile writeOnly(tmp.File("w").Str().c_str(), CFile::modeWrite);
    char c;
    EXPECT_EQ(CauseOf([&] { writeOnly.Read(&c, 1); }), CFileException::accessDenied);

    CFile full("/dev/full", CFile::modeWrite);
    EXPECT_EQ(CauseOf([&] { full.Write("x", 1); }), CFileException::diskFull);
    full.Abort();

    // The buffered file reports the failure when its buffer goes out, at the latest on Close.
    CStdioFile stdioFull("/dev/full", CFile::modeWrite | CFile::typeBinary);
    stdioFull.WriteString("x");
    EXPECT_EQ(CauseOf([&] { stdioFull.Close(); }), CFileException::diskFull);
}

TEST(CFile, RemoveRenameAndStatus)
{
    TempFolder tmp;
    WriteBytes(tmp.File("a.txt").Str(), "12345");
    WriteBytes(tmp.File("b.txt").Str(), "b");
    ASSERT_TRUE(AfxSetFileWriteTime(tmp.File("a.txt").Str().c_str(), 1000000000));

    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus((tmp.Path().Str() + "\\A.TXT").c_str(), status));
    EXPECT_EQ(status.m_size, 5);
    EXPECT_EQ(status.m_mtime.GetTime(), (time_t)1000000000);
    EXPECT_EQ(status.m_attribute & CFile::directory, 0);
    EXPECT_STREQ(status.m_szFullName, (tmp.Path().Str() + "\\A.TXT").c_str());
    ASSERT_TRUE(CFile::GetStatus(tmp.Path().Str().c_str(), status));
    EXPECT_NE(status.m_attribute & CFile::directory, 0);
    EXPECT_FALSE(CFile::GetStatus(tmp.File("none").Str().c_str(), status));

    // Rename does not replace a file, as on Windows.
    EXPECT_EQ(CauseOf([&] { CFile::Rename(tmp.File("a.txt").Str().c_str(), tmp.File("b.txt").Str().c_str()); }), CFileException::accessDenied);
    EXPECT_EQ(CauseOf([&] { CFile::Rename(tmp.File("none").Str().c_str(), tmp.File("c.txt").Str().c_str()); }), CFileException::fileNotFound);
    EXPECT_EQ(CauseOf([&] { CFile::Rename(tmp.File("a.txt").Str().c_str(), tmp.File("c.txt").Str().c_str()); }), -1);
    EXPECT_EQ(ReadBytes(tmp.File("c.txt").Str()), "12345");
    EXPECT_EQ(CauseOf([&] { CFile::Remove(tmp.File("none").Str().c_str()); }), CFileException::fileNotFound);
    EXPECT_EQ(CauseOf([&] { CFile::Remove(tmp.File("c.txt").Str().c_str()); }), -1);
    EXPECT_FALSE(AfxFileExists(tmp.File("c.txt").Str().c_str()));
}

TEST(CFile, AHeldFileIsNotWrittenRemovedOrRenamed)
{
    TempFolder tmp;
    std::string held = tmp.File("model.mdb").Str();
    WriteBytes(held, "model");
    HeldFile guard(held);
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(held.c_str(), CFile::modeReadWrite, &error));
    EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
    EXPECT_FALSE(file.Open(held.c_str(), CFile::modeCreate | CFile::modeRead, &error));
    EXPECT_EQ(CauseOf([&] { CFile::Remove(held.c_str()); }), CFileException::sharingViolation);
    EXPECT_EQ(CauseOf([&] { CFile::Rename(held.c_str(), tmp.File("x").Str().c_str()); }), CFileException::sharingViolation);
    EXPECT_TRUE(file.Open(held.c_str(), CFile::modeRead));
    file.Close();
    EXPECT_EQ(ReadBytes(held), "model");
}

TEST(CFileException, MessageNamesTheFile)
{
    CFileException e(CFileException::fileNotFound, 2, "C:\\x.txt");
    char buf[128];
    EXPECT_TRUE(e.GetErrorMessage(buf, sizeof buf));
    EXPECT_STREQ(buf, "C:\\x.txt was not found.");
    EXPECT_TRUE(e.IsKindOf(RUNTIME_CLASS(CException)));
}
