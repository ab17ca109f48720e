#include "platform/core/ReplacementFile.h"

#include "platform/core/Path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

class ReplacementFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = fs::path(AfxGetTempFolder().Str()) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        Write("target", "old");
    }
    void TearDown() override { fs::remove_all(m_folder); }

    CString Path(const char* name) const { return CString((m_folder / name).string()); }
    void Write(const char* name, const std::string& bytes) const { std::ofstream((m_folder / name).string(), std::ios::binary) << bytes; }
    std::string Read(const char* name) const
    {
        std::ifstream in((m_folder / name).string(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    int Entries() const { return (int)std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()); }

    fs::path m_folder;
};

CString g_heldPath;
BOOL IsHeld(const CString& diskPath)
{
    return diskPath == g_heldPath;
}

} // namespace

TEST_F(ReplacementFileTest, CommitReplacesTheTargetKeepingItsPermissions)
{
    ::chmod(Path("target"), 0640);
    CReplacementFile file;
    ASSERT_TRUE(file.Open(Path("target")));
    std::fputs("new", file.GetStream());
    EXPECT_EQ(Read("target"), "old"); // nothing shows before the commit
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(Read("target"), "new");
    EXPECT_EQ(fs::status(m_folder / "target").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Entries(), 1);

    // A new target is made too, through the "\" form of its path.
    CReplacementFile fresh;
    ASSERT_TRUE(fresh.Open(CString(m_folder.string()) + "\\fresh"));
    ASSERT_TRUE(fresh.Commit());
    EXPECT_EQ(Read("fresh"), "");
}

TEST_F(ReplacementFileTest, AnAbandonedOrFailedFileLeavesTheTargetWhole)
{
    {
        CReplacementFile file;
        ASSERT_TRUE(file.Open(Path("target")));
        std::fputs("half", file.GetStream());
    } // abandoned
    EXPECT_EQ(Read("target"), "old");
    EXPECT_EQ(Entries(), 1);

    // Neither a folder nor a held file is replaced.
    fs::create_directory(m_folder / "folder");
    CReplacementFile file;
    EXPECT_FALSE(file.Open(Path("folder")));
    g_heldPath = NormalizePath(Path("target"));
    AfxSetFileOperationGuard(&IsHeld);
    EXPECT_FALSE(file.Open(Path("target")));
    EXPECT_FALSE(AfxCopyFile(Path("folder") + "/../target", Path("target"), FALSE));
    AfxSetFileOperationGuard(nullptr);
    EXPECT_EQ(Read("target"), "old");
    // A missing folder takes no file.
    EXPECT_FALSE(file.Open(Path("missing/target")));
}
