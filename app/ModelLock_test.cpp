// The lock of a model file between two programs: here two locks of one process, which the system
// keeps apart as it keeps two programs apart (each lock is a file opened of its own).

#include "app/ModelLock.h"

#include "platform/core/Path.h"
#include "testing/TempFolder.h"
#include "testing/Unprivileged.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <pwd.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

// Where no lock file can be made or opened (a file system without a free inode, a link at the
// lock file's name, which is never followed) the model file's own lock holds the model: a second
// program is refused, naming nobody, until the first gives it back.
TEST(ModelLock, WhereNoLockFileCanBeUsedTheModelFileItselfRefusesTheSecondProgram)
{
    TempFolder folder;
    const std::string top = NormalizePath(folder.Path()).Str();
    const std::string linked = top + "/linked", full = top + "/full";
    std::filesystem::create_directory(linked);
    std::filesystem::create_directory(full);
    ASSERT_TRUE(WriteFileBytes(CString((linked + "/shop.mdb").c_str()), "model"));
    ASSERT_TRUE(WriteFileBytes(CString((top + "/target").c_str()), "target"));
    std::filesystem::create_symlink(top + "/target", linked + "/shop.mdb.lock");
    auto refusesTheSecond = [](const std::string& model) {
        SCOPED_TRACE(model);
        CModelLock first, second;
        CString named = "unset", blocking = "unset";
        ASSERT_TRUE(first.Take(model.c_str(), named, &blocking));
        EXPECT_TRUE(first.IsFor(model.c_str()));
        EXPECT_FALSE(second.Take(model.c_str(), named, &blocking));
        EXPECT_EQ(named, "");
        EXPECT_EQ(blocking, "");
        first.Release();
        EXPECT_TRUE(second.Take(model.c_str(), named, &blocking));
    };
    refusesTheSecond(linked + "/shop.mdb");
    EXPECT_EQ(ReadFileBytes(CString((top + "/target").c_str())), "target");
    std::string why;
    // The top folder and the model take the file system's two inodes.
    if (!MountSmallFileSystem(full, 64 * 1024, why, 2))
        ORVO_CANNOT_RUN_HERE(why);
    ASSERT_TRUE(WriteFileBytes(CString((full + "/shop.mdb").c_str()), "model"));
    refusesTheSecond(full + "/shop.mdb");
    Unmount(full);
}

// Anything at the lock file's name that this program cannot use (a named pipe, a folder, a lock
// file this user may not open, such as one a killed program of another user left) refuses the
// model at once: naming that file as the one to remove while no program has the model open, or
// as open in another program while one holds it (here by a second name, whose lock file is
// another).
TEST(ModelLock, AFileInTheWayOfTheLockFileRefusesTheModelAtOnceAndIsNamed)
{
    TempFolder folder;
    const std::string top = NormalizePath(folder.Path()).Str();
    struct Case
    {
        const char* what;
        bool (*make)(const std::string& lock);
    };
    const Case cases[] = {
        {"a pipe", [](const std::string& lock) { return ::mkfifo(lock.c_str(), 0644) == 0; }},
        {"a folder", [](const std::string& lock) { return std::filesystem::create_directory(lock); }},
        {"a lock file this user may not open",
         [](const std::string& lock) {
             return WriteFileBytes(CString(lock.c_str()), "other@elsewhere, process 1\n") && ::chmod(lock.c_str(), 0) == 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string model = top + "/" + std::to_string(&c - cases) + ".mdb";
        const std::string lock = model + ".lock", hard = model + ".hard.mdb";
        ASSERT_TRUE(WriteFileBytes(CString(model.c_str()), "model"));
        std::filesystem::create_hard_link(model, hard);
        ASSERT_TRUE(c.make(lock));
        WithoutRootsRights user; // for whom a file without permissions cannot be opened
        for (const bool bHeldElsewhere : {false, true}) {
            CModelLock holder;
            CString named = "unset", blocking = "unset";
            if (bHeldElsewhere) {
                ASSERT_TRUE(holder.Take(hard.c_str(), named));
            }
            CModelLock second;
            std::future<BOOL> taken = std::async(std::launch::async, [&] { return second.Take(model.c_str(), named, &blocking); });
            if (taken.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
                // A reader waiting on the pipe for a writer is let go before the test fails.
                const int writer = ::open(lock.c_str(), O_WRONLY | O_NONBLOCK);
                taken.wait();
                if (writer >= 0)
                    ::close(writer);
                FAIL() << "the lock waited on what stands at its name";
            }
            EXPECT_FALSE(taken.get());
            EXPECT_EQ(named, "");
            EXPECT_EQ(blocking, bHeldElsewhere ? CString() : CString(lock.c_str())) << bHeldElsewhere;
        }
    }
}

// The files programs killed while they made their lock files left under the names they made them
// under are removed by the next lock of a model in that folder; one its maker still holds stays.
TEST(ModelLock, MadeFilesThatKilledProgramsLeftAreRemoved)
{
    TempFolder folder;
    const CString model = folder.Write("shop.mdb", "model");
    const CString left = folder.Write(".orvo-lock-a1B2c3", "");
    const CString making = folder.Write(".orvo-lock-d4E5f6", "");
    const CString other = folder.Write(".orvo-lock-notes", "");
    const int maker = ::open(making, O_RDONLY | O_CLOEXEC);
    ASSERT_GE(maker, 0);
    ASSERT_EQ(::flock(maker, LOCK_EX), 0);
    CModelLock lock;
    CString named;
    ASSERT_TRUE(lock.Take(model, named));
    EXPECT_FALSE(AfxFileExists(left));
    EXPECT_TRUE(AfxFileExists(making));
    EXPECT_TRUE(AfxFileExists(other));
    ::close(maker);
}

// Two programs that meet the lock file of a killed program at once: one takes it over, and the
// other, refused, names the one that took it, never the killed one.
TEST(ModelLock, ARefusalAfterAKilledHolderNamesTheNewHolder)
{
    const pid_t ended = ::fork();
    ASSERT_GE(ended, 0);
    if (ended == 0)
        ::_exit(0);
    ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    const std::string endedLine = std::string("someone@") + host + ", process " + std::to_string(ended) + "\n";
    TempFolder folder;
    const CString model = folder.Write("shop.mdb", "model");
    int refusals = 0;
    for (int round = 0; round < 40; ++round) {
        ASSERT_TRUE(WriteFileBytes(CModelLock::LockFilePath(model), endedLine.c_str()));
        CModelLock first, second;
        CString firstNamed, secondNamed;
        std::thread racing([&] { first.Take(model, firstNamed); });
        second.Take(model, secondNamed);
        racing.join();
        for (const CString& named : {firstNamed, secondNamed}) {
            if (named.IsEmpty())
                continue;
            ++refusals;
            EXPECT_EQ(named, ThisProgram()) << round;
        }
    }
    EXPECT_GT(refusals, 0);
}
