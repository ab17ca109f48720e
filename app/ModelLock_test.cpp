// The lock of a model file between two programs: here two locks of one process, which the system
// keeps apart as it keeps two programs apart (each lock is a file opened of its own).

#include "app/ModelLock.h"

#include "platform/core/Path.h"
#include "testing/TempFolder.h"
#include "testing/Unprivileged.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <filesystem>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The line this program's lock names it by.
CString ThisProgram()
{
    const passwd* entry = ::getpwuid(::geteuid());
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    return CString((std::string(entry ? entry->pw_name : std::to_string(::geteuid())) + "@" + host +
                    ", process " + std::to_string(::getpid()))
                       .c_str());
}

} // namespace

// A second program that meets the lock while its holder takes and gives it back again and again
// reads the holder's whole line every time: the lock file has its line before it can be seen.
TEST(ModelLock, TheHolderIsNamedWholeWhileItTakesTheLockAgainAndAgain)
{
    TempFolder folder;
    const CString model = folder.Write("shop.mdb", "model");
    std::atomic<bool> stop{false};
    std::thread holder([&] {
        CModelLock lock;
        CString ignored;
        while (!stop)
            if (lock.Take(model, ignored))
                lock.Release();
    });
    int refusals = 0;
    CString wrong;
    for (int attempt = 0; attempt < 5000; ++attempt) {
        CModelLock second;
        CString named;
        if (second.Take(model, named))
            continue;
        ++refusals;
        if (named != ThisProgram())
            wrong = named.IsEmpty() ? CString("(nothing)") : named;
    }
    stop = true;
    holder.join();
    EXPECT_GT(refusals, 0);
    EXPECT_EQ(wrong, "") << "a refusal named the holder wrongly";
}

// A lock file that a killed program left (read-only, with its old line) is taken over: the next
// program reads the new holder's line. On a folder too full for the line, the lock holds all the
// same, and names nobody.
TEST(ModelLock, ALeftLockFileNamesTheNewHolderAndAFullFolderNamesNobody)
{
    TempFolder folder;
    {
        const CString model = folder.Write("shop.mdb", "model");
        const CString left = folder.Write("shop.mdb.lock", "old@elsewhere, process 1\n");
        ASSERT_EQ(::chmod(left, 0444), 0);
        WithoutRootsRights user; // for whom the read-only file cannot be written
        CModelLock first, second;
        CString named;
        ASSERT_TRUE(first.Take(model, named));
        EXPECT_FALSE(second.Take(model, named));
        EXPECT_EQ(named, ThisProgram());
        first.Release();
        EXPECT_FALSE(AfxFileExists(left));
        EXPECT_TRUE(second.Take(model, named));
    }
    const std::string full = NormalizePath(folder.Path()).Str() + "/full";
    std::filesystem::create_directory(full);
    std::string why;
    if (!MountSmallFileSystem(full, 64 * 1024, why))
        ORVO_CANNOT_RUN_HERE(why);
    const CString model = CString((full + "/shop.mdb").c_str());
    ASSERT_TRUE(WriteFileBytes(model, "model"));
    {
        FILE* filler = std::fopen((full + "/filler").c_str(), "wb");
        ASSERT_NE(filler, nullptr);
        const std::string block(4096, 'x');
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() && std::fflush(filler) == 0) {
        }
        std::fclose(filler);
    }
    CModelLock first, second;
    CString named = "unset";
    EXPECT_TRUE(first.Take(model, named));
    EXPECT_FALSE(second.Take(model, named));
    EXPECT_EQ(named, "");
    first.Release();
    second.Release();
    Unmount(full);
}

// A model whose name leaves no room for more letters than "<model>.lock" is locked all the same.
TEST(ModelLock, AModelWithTheLongestNameIsLocked)
{
    TempFolder folder;
    std::string name(NAME_MAX - 9, 'm');
    name.append(".mdb"); // and ".lock" after it fills the entry
    const CString model = folder.Write(name.c_str(), "model");
    CModelLock first, second;
    CString named;
    ASSERT_TRUE(first.Take(model, named));
    EXPECT_TRUE(AfxFileExists(CModelLock::LockFilePath(model)));
    EXPECT_FALSE(second.Take(model, named));
    EXPECT_EQ(named, ThisProgram());
}
