#include "platform/core/ReplacementFile.h"

#include "platform/core/CoreTestSupport_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

int Entries(const TempFolder& folder)
{
    return (int)std::distance(fs::directory_iterator(folder.Path().Str()), fs::directory_iterator());
}

} // namespace

TEST(ReplacementFile, CommitReplacesTheTargetKeepingItsPermissions)
{
    TempFolder folder;
    CString target = folder.Write("target", "old");
    ::chmod(target, 0640);
    CReplacementFile file;
    ASSERT_TRUE(file.Open(target));
    std::fputs("new", file.GetStream());
    EXPECT_EQ(ReadBytes(target.Str()), "old"); // nothing shows before the commit
    ASSERT_TRUE(file.Commit());
    EXPECT_EQ(ReadBytes(target.Str()), "new");
    EXPECT_EQ(fs::status(target.Str()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Entries(folder), 1);

    // A new target is made too, through the "\" form of its path.
    CReplacementFile fresh;
    ASSERT_TRUE(fresh.Open(folder.Path() + "\\fresh"));
    ASSERT_TRUE(fresh.Commit());
    EXPECT_TRUE(fs::exists(folder.File("fresh").Str()));
}

TEST(ReplacementFile, AnAbandonedOrRefusedFileLeavesTheTargetWhole)
{
    TempFolder folder;
    CString target = folder.Write("target", "old");
    {
        CReplacementFile file;
        ASSERT_TRUE(file.Open(target));
        std::fputs("half", file.GetStream());
    } // abandoned
    EXPECT_EQ(ReadBytes(target.Str()), "old");
    EXPECT_EQ(Entries(folder), 1);

    CReplacementFile file;
    // Neither a folder nor a held file is replaced, and a missing folder takes no file.
    MakeFolder(folder.File("folder").Str());
    EXPECT_FALSE(file.Open(folder.File("folder")));
    EXPECT_EQ(errno, EISDIR);
    EXPECT_FALSE(file.Open(folder.File("missing/target")));
    {
        HeldFile held(target.Str());
        EXPECT_FALSE(file.Open(target));
        EXPECT_EQ(errno, EBUSY);
    }
    // Held between opening and committing: the commit fails and the target stays.
    ASSERT_TRUE(file.Open(target));
    {
        HeldFile held(target.Str());
        EXPECT_FALSE(file.Commit());
    }
    EXPECT_EQ(ReadBytes(target.Str()), "old");
    EXPECT_EQ(Entries(folder), 2);
}
