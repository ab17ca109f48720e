#include "platform/core/FileFind.h"

#include "platform/core/CoreTestSupport_test.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <vector>

namespace {

struct Found
{
    std::vector<std::string> names;
    std::vector<std::string> paths;
};

Found FindAll(const std::string& pattern)
{
    Found found;
    CFileFind finder;
    for (BOOL more = finder.FindFile(pattern.c_str()); more;) {
        more = finder.FindNextFile();
        found.names.push_back(finder.GetFileName().Str());
        found.paths.push_back(finder.GetFilePath().Str());
    }
    return found;
}

class WorkingFolder
{
public:
    explicit WorkingFolder(const std::string& path)
    {
        char cwd[4096];
        m_old = ::getcwd(cwd, sizeof cwd) ? cwd : ".";
        EXPECT_EQ(::chdir(path.c_str()), 0);
    }
    ~WorkingFolder() { (void)::chdir(m_old.c_str()); }

private:
    std::string m_old;
};

} // namespace

TEST(CFileFind, PatternsMatchCaseBlindAndNamesComeSorted)
{
    TempFolder tmp;
    MakeFolder(tmp.File("Dir/sub").Str());
    for (const char* name : {"b.txt", "A.TXT", "c.dat", "noext", "x.txt.bak", "_u.txt"})
        WriteBytes(tmp.File((std::string("Dir/") + name).c_str()).Str(), "data");
    std::string dir = tmp.Path().Str() + "\\dir\\";
    using V = std::vector<std::string>;
    struct Case { std::string pattern; V names; };
    const Case cases[] = {
        {dir + "*", V{".", "..", "A.TXT", "_u.txt", "b.txt", "c.dat", "noext", "sub", "x.txt.bak"}},
        {dir + "*.*", V{".", "..", "A.TXT", "_u.txt", "b.txt", "c.dat", "noext", "sub", "x.txt.bak"}},
        {dir + "*.txt", V{"A.TXT", "_u.txt", "b.txt"}},
        {dir + "?.DAT", V{"c.dat"}},
        {dir + "*.txt*", V{"A.TXT", "_u.txt", "b.txt", "x.txt.bak"}},
        {dir + "B.TXT", V{"b.txt"}},
        {dir + "sub", V{"sub"}},
        {dir + "missing*", V{}},
        {dir + "missing.txt", V{}},
        {tmp.File("none/*").Str(), V{}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindAll(c.pattern).names, c.names) << c.pattern;
    EXPECT_EQ(FindAll(dir + "b*").paths, std::vector<std::string>{dir + "b.txt"});
}

TEST(CFileFind, WalkProtocolAndEntryDetails)
{
    TempFolder tmp;
    MakeFolder(tmp.File("sub").Str());
    WriteBytes(tmp.File("Report.final.txt").Str(), "12345");
    ASSERT_TRUE(AfxSetFileWriteTime(tmp.File("Report.final.txt").Str().c_str(), 1000000000));
    CFileFind finder;
    ASSERT_TRUE(finder.FindFile((tmp.Path().Str() + "/*").c_str()));
    EXPECT_EQ(finder.GetFileName(), ""); // nothing is current before the first FindNextFile
    struct Step { const char* name; BOOL more; BOOL dir; BOOL dots; };
    const Step steps[] = {{".", TRUE, TRUE, TRUE}, {"..", TRUE, TRUE, TRUE}, {"Report.final.txt", TRUE, FALSE, FALSE},
                          {"sub", FALSE, TRUE, FALSE}};
    for (const Step& s : steps) {
        EXPECT_EQ(finder.FindNextFile(), s.more) << s.name;
        EXPECT_EQ(finder.GetFileName(), s.name);
        EXPECT_EQ(finder.IsDirectory(), s.dir) << s.name;
        EXPECT_EQ(finder.IsDots(), s.dots) << s.name;
        if (std::string(s.name) == "Report.final.txt") {
            EXPECT_EQ(finder.GetFileTitle(), "Report.final");
            EXPECT_EQ(finder.GetFilePath().Str(), tmp.Path().Str() + "/Report.final.txt");
            EXPECT_EQ(finder.GetLength(), 5u);
            CTime written;
            EXPECT_TRUE(finder.GetLastWriteTime(written));
            EXPECT_EQ(written.GetTime(), (time_t)1000000000);
        }
    }
    EXPECT_FALSE(finder.FindNextFile());
    finder.Close();
    EXPECT_EQ(finder.GetFileName(), "");
    CTime unused;
    EXPECT_FALSE(finder.GetLastWriteTime(unused));
}

TEST(CFileFind, APatternWithoutAFolderSearchesTheWorkingFolder)
{
    TempFolder tmp;
    WriteBytes(tmp.File("one.txt").Str(), "1");
    WorkingFolder here(tmp.Path().Str());
    CFileFind finder;
    ASSERT_TRUE(finder.FindFile("*.txt"));
    finder.FindNextFile();
    EXPECT_EQ(finder.GetFilePath().Str(), tmp.File("one.txt").Str());
    EXPECT_EQ(finder.GetRoot().Str(), tmp.Path().Str() + "/");
    ASSERT_TRUE(finder.FindFile());
    EXPECT_FALSE(finder.FindNextFile() && finder.FindNextFile() && finder.FindNextFile()); // ".", "..", "one.txt"
}

TEST(CFileFind, DriveLetterPatterns)
{
    TempFolder tmp;
    EnvGuard data("XDG_DATA_HOME", tmp.Path().Str().c_str());
    MakeFolder(tmp.File("orvo/drives/c/ORVO").Str());
    WriteBytes(tmp.File("orvo/drives/c/ORVO/m.mdb").Str(), "m");
    Found found = FindAll("C:\\orvo\\*.MDB");
    EXPECT_EQ(found.names, std::vector<std::string>{"m.mdb"});
    EXPECT_EQ(found.paths, std::vector<std::string>{"C:\\orvo\\m.mdb"});
}

TEST(AfxMatchFileName, WildcardsAndDots)
{
    struct Case { const char* name; const char* pattern; BOOL match; };
    const Case cases[] = {{"abc", "*", TRUE},      {"abc", "*.*", TRUE},   {"a.b", "*.*", TRUE},
                          {"abc", "a?c", TRUE},    {"ac", "a?c", FALSE},   {"ABC.Txt", "*.tXT", TRUE},
                          {"abc", "*.txt", FALSE}, {"a.txt", "*.txt", TRUE}, {"abc", "ab*.*", TRUE},
                          {"aXbXc", "a*b*c", TRUE}, {"aXbX", "a*b*c", FALSE}, {"", "*", TRUE}};
    for (const Case& c : cases)
        EXPECT_EQ(AfxMatchFileName(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}
