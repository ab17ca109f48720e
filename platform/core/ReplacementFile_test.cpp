#include "platform/core/ReplacementFile.h"

#include "platform/core/CoreTestSupport_test.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

    // In text mode every line feed reaches the file as CR LF.
    CReplacementFile text;
    ASSERT_TRUE(text.Open(target, TRUE));
    std::fputs("a\nb\r\n", text.GetStream());
    ASSERT_TRUE(text.Commit());
    EXPECT_EQ(ReadBytes(target.Str()), "a\r\nb\r\r\n");
    EXPECT_EQ(Entries(folder), 2);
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

namespace {

// Records the sync calls of the writer: which file each descriptor stands for and what the
// target held at that moment.
struct SyncRecord
{
    std::string file;
    std::string targetBytes;
};
std::vector<SyncRecord>& SyncCalls()
{
    static std::vector<SyncRecord> calls;
    return calls;
}
std::string& SyncTarget()
{
    static std::string target;
    return target;
}

int RecordSync(int fd)
{
    std::error_code error;
    fs::path file = fs::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
    SyncCalls().push_back({file.string(), ReadBytes(SyncTarget())});
    return 0;
}

class SyncRecorder
{
public:
    explicit SyncRecorder(const std::string& target)
    {
        SyncCalls().clear();
        SyncTarget() = target;
        AfxSetFileSyncFunction(RecordSync);
    }
    ~SyncRecorder() { AfxSetFileSyncFunction(nullptr); }
};

} // namespace

// The new bytes reach the disk before the rename, and the rename after it: the new file is synced
// while the target still holds the old bytes, its folder once the target holds the new ones.
TEST(ReplacementFile, SyncsTheFileBeforeTheRenameAndTheFolderAfterIt)
{
    TempFolder folder;
    CString target = folder.Write("target", "old");
    SyncRecorder recorder(target.Str());
    CReplacementFile file;
    ASSERT_TRUE(file.Open(target));
    std::fputs("new", file.GetStream());
    ASSERT_TRUE(file.Commit());
    ASSERT_EQ(SyncCalls().size(), 2u);
    EXPECT_EQ(SyncCalls()[0].file.rfind(target.Str() + ".orvo-new-", 0), 0u) << SyncCalls()[0].file;
    EXPECT_EQ(SyncCalls()[0].targetBytes, "old");
    EXPECT_EQ(SyncCalls()[1].file, fs::canonical(folder.Path().Str()).string());
    EXPECT_EQ(SyncCalls()[1].targetBytes, "new");

    // Without syncs (a generated file) the target is replaced all the same.
    SyncCalls().clear();
    CReplacementFile unsynced;
    unsynced.SetSynced(FALSE);
    ASSERT_TRUE(unsynced.Open(target));
    std::fputs("newer", unsynced.GetStream());
    ASSERT_TRUE(unsynced.Commit());
    EXPECT_TRUE(SyncCalls().empty());
    EXPECT_EQ(ReadBytes(target.Str()), "newer");
}

// A link is written through: the file it points to gets the new bytes, through chains of links
// and relative ones, and the link itself stays a link.
TEST(ReplacementFile, WritesWhereALinkPoints)
{
    TempFolder folder;
    CString real = folder.Write("elsewhere/real", "old");
    MakeFolder(folder.File("here").Str());
    ASSERT_EQ(::symlink("../elsewhere/real", folder.File("here/relative").GetString()), 0);
    ASSERT_EQ(::symlink(folder.File("here/relative").GetString(), folder.File("chain").GetString()), 0);
    for (const char* link : {"here/relative", "chain"}) {
        SCOPED_TRACE(link);
        CReplacementFile file;
        ASSERT_TRUE(file.Open(folder.File(link)));
        std::fputs(link, file.GetStream());
        ASSERT_TRUE(file.Commit());
        EXPECT_TRUE(fs::is_symlink(folder.File(link).Str()));
        EXPECT_EQ(ReadBytes(real.Str()), link);
    }
    // A link to a file not made yet makes that file.
    ASSERT_EQ(::symlink("fresh", folder.File("elsewhere/to-fresh").GetString()), 0);
    CReplacementFile fresh;
    ASSERT_TRUE(fresh.Open(folder.File("elsewhere/to-fresh")));
    ASSERT_TRUE(fresh.Commit());
    EXPECT_TRUE(fs::is_symlink(folder.File("elsewhere/to-fresh").Str()));
    EXPECT_TRUE(fs::is_regular_file(folder.File("elsewhere/fresh").Str()));
    // A loop of links is refused.
    ASSERT_EQ(::symlink("loop-b", folder.File("loop-a").GetString()), 0);
    ASSERT_EQ(::symlink("loop-a", folder.File("loop-b").GetString()), 0);
    EXPECT_FALSE(fresh.Open(folder.File("loop-a")));
}

// A file whose mode lets nobody write it is refused, whoever runs the program, and stays whole.
TEST(ReplacementFile, RefusesAReadOnlyTarget)
{
    TempFolder folder;
    CString target = folder.Write("target", "old");
    for (mode_t mode : {0444, 0400, 0}) {
        ::chmod(target, mode);
        CReplacementFile file;
        EXPECT_FALSE(file.Open(target)) << mode;
        EXPECT_EQ(errno, EACCES);
        EXPECT_EQ(ReadBytes(target.Str()), "old");
    }
    ::chmod(target, 0644);
    CReplacementFile file;
    EXPECT_TRUE(file.Open(target));
    EXPECT_EQ(Entries(folder), 2);
}

// What a write killed before its rename leaves beside the target goes with the next write of that
// target, when it is older than this run; a newer one may belong to a program writing now, and
// the temporaries of other names stay.
TEST(ReplacementFile, TheNextWriteRemovesTheTemporariesAKilledWriteLeft)
{
    TempFolder folder;
    CString target = folder.Write("shop.mdb", "old");
    const time_t hourAgo = std::time(nullptr) - 3600;
    CString stale = folder.Write("shop.mdb.orvo-new-a1B2c3", "half");
    CString staleLink = folder.Path() + "/shop.mdb.orvo-new-linked";
    ASSERT_EQ(::symlink("shop.mdb", staleLink.GetString()), 0);
    CString fresh = folder.Write("shop.mdb.orvo-new-x9Y8z7", "writing now");
    CString other = folder.Write("shop.mdb_KeepLast1.orvo-new-q1W2e3", "half");
    CString longer = folder.Write("shop.mdb.orvo-new-a1B2c3x", "not ours");
    for (const CString& path : {stale, other, longer})
        ASSERT_TRUE(AfxSetFileWriteTime(path, hourAgo));
    CReplacementFile file;
    ASSERT_TRUE(file.Open(target));
    ASSERT_TRUE(file.Commit());
    EXPECT_FALSE(fs::exists(stale.Str()));
    for (const CString& path : {fresh, other, longer})
        EXPECT_TRUE(fs::exists(path.Str())) << path.GetString();
    EXPECT_TRUE(fs::is_symlink(staleLink.Str()));

    // Reading the target for a later write cleans the same way.
    ASSERT_TRUE(WriteFileBytes(stale, "half"));
    ASSERT_TRUE(AfxSetFileWriteTime(stale, hourAgo));
    CReplacementFile::RemoveStaleTemporaries(folder.Path() + "\\shop.mdb");
    EXPECT_FALSE(fs::exists(stale.Str()));
}
