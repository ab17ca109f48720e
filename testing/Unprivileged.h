#pragma once
// What a user without the system's rights meets, for tests that run as root (as CI does): a
// folder the user may not write, a read-only file system, a nearly full folder. Root passes every
// permission bit, so these tests drop root's rights for a while, and make read-only and small file
// systems in a mount namespace of this thread's own, which nothing outside the test sees.
//
// Where the machine cannot do it, a test says so with ORVO_CANNOT_RUN_HERE: skipped with the
// reason on a developer's machine, failed under CI (CI runs as root, where it must run).

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

// While it lives, this thread is checked against permission bits as any user is: root's rights to
// pass them are out of its effective set, and come back at its end. For a user without them it
// changes nothing.
class WithoutRootsRights
{
public:
    WithoutRootsRights();
    ~WithoutRootsRights();
    WithoutRootsRights(const WithoutRootsRights&) = delete;
    WithoutRootsRights& operator=(const WithoutRootsRights&) = delete;

private:
    bool m_bDropped = false;
};

// Puts this thread into a mount namespace of its own whose mounts reach no other namespace (once;
// later calls only answer). False, with why, where the system refuses it.
bool EnterPrivateMounts(std::string& why);
// A read-only view of the folder over the folder itself, in the private mount namespace.
bool MountReadOnly(const std::string& folder, std::string& why);
// An empty file system of that many bytes over the folder, in the private mount namespace; with
// inodes, one that holds no more than that many files and folders (its own top folder among them).
bool MountSmallFileSystem(const std::string& folder, size_t bytes, std::string& why, size_t inodes = 0);
// Takes a mount of the private mount namespace away again.
void Unmount(const std::string& folder);

// Whether the test runs under CI (CI=true in its environment).
inline bool RunsUnderCi()
{
    const char* ci = std::getenv("CI");
    return ci && std::strcmp(ci, "true") == 0;
}

#define ORVO_CANNOT_RUN_HERE(why)                                                                  \
    do {                                                                                           \
        if (RunsUnderCi())                                                                         \
            FAIL() << "this machine cannot run the test: " << (why);                               \
        GTEST_SKIP() << "NOT RUN: this machine cannot run the test: " << (why);                     \
    } while (0)
