#include "testing/Golden.h"

#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

// Sets or clears ORVO_UPDATE_GOLDEN for one scope, whatever the test run was started with.
class UpdateGolden
{
public:
    explicit UpdateGolden(bool update)
    {
        if (const char* old = std::getenv("ORVO_UPDATE_GOLDEN"))
            m_old = old;
        if (update)
            setenv("ORVO_UPDATE_GOLDEN", "1", 1);
        else
            unsetenv("ORVO_UPDATE_GOLDEN");
    }
    ~UpdateGolden()
    {
        if (m_old)
            setenv("ORVO_UPDATE_GOLDEN", m_old->c_str(), 1);
        else
            unsetenv("ORVO_UPDATE_GOLDEN");
    }

private:
    std::optional<std::string> m_old;
};

} // namespace

TEST(Golden, TheFirstDifferenceIsShownWithItsOffsetAndBytes)
{
    struct Case { std::string expected, actual, description; };
    const Case cases[] = {
        {"same", "same", ""},
        {"A\r\nB", "A\nB", "first difference at byte 1 (line 1): expected \"\\r\\nB\", actual \"\\nB\"; expected 4 bytes, actual 3"},
        {"ab\ncd", "ab\ncx", "first difference at byte 4 (line 2): expected \"d\", actual \"x\"; expected 5 bytes, actual 5"},
        {"abc", "abcdef", "first difference at byte 3 (line 1): expected <end>, actual \"def\"; expected 3 bytes, actual 6"},
        {std::string("a\0\xE4", 3), "a", "first difference at byte 1 (line 1): expected \"\\x00\\xE4\", actual <end>; expected 3 bytes, actual 1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DescribeFirstDifference(c.expected, c.actual), c.description);
}

TEST(Golden, FilesLieInTestdataBesideTheTestAndCanBeRewritten)
{
    TempFolder folder;
    const CString source = folder.File("Sample_test.cpp");
    EXPECT_EQ(GoldenFilePath(source, "out.txt"), (folder.Path() + "/testdata/out.txt").Str());
    {
        UpdateGolden off(false);
        ::testing::AssertionResult missing = MatchesGoldenFile(source, "out.txt", "one\n");
        EXPECT_FALSE(missing);
        EXPECT_NE(std::string(missing.message()).find("does not exist; run the test with ORVO_UPDATE_GOLDEN=1"), std::string::npos);
    }
    {
        UpdateGolden on(true);
        EXPECT_TRUE(MatchesGoldenFile(source, "out.txt", "one\n"));
    }
    EXPECT_EQ(ReadFileBytes(folder.File("testdata/out.txt")), "one\n");
    UpdateGolden off(false);
    EXPECT_TRUE(MatchesGoldenFile(source, "out.txt", "one\n"));
    ::testing::AssertionResult differs = MatchesGoldenFile(source, "out.txt", "onE\n");
    EXPECT_FALSE(differs);
    EXPECT_NE(std::string(differs.message()).find("first difference at byte 2"), std::string::npos) << differs.message();
    EXPECT_EQ(ReadFileBytes(folder.File("testdata/out.txt")), "one\n");
}
