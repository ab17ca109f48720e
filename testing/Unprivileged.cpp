#include "testing/Unprivileged.h"

#include <cerrno>
#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The rights that let root pass permission bits: to read, write and search anything, and to act
// as the owner of every file.
const int kRootsFileRights[] = {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER};

bool ReadRights(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
}

bool WriteRights(__user_cap_data_struct (&data)[2])
{
    __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
}

std::string Reason(const char* what)
{
    return std::string(what) + ": " + std::strerror(errno);
}

} // namespace

WithoutRootsRights::WithoutRootsRights()
{
    __user_cap_data_struct data[2] = {};
    if (!ReadRights(data))
        return;
    for (int right : kRootsFileRights)
        data[right / 32].effective &= ~(1u << (right % 32));
    m_bDropped = WriteRights(data);
}

WithoutRootsRights::~WithoutRootsRights()
{
    if (!m_bDropped)
        return;
    __user_cap_data_struct data[2] = {};
    if (!ReadRights(data))
        return;
    for (int right : kRootsFileRights)
        data[right / 32].effective |= data[right / 32].permitted & (1u << (right % 32));
    WriteRights(data);
}

bool EnterPrivateMounts(std::string& why)
{
    static int entered = -1;
    static std::string refusal;
    if (entered < 0) {
        entered = 0;
        if (::unshare(CLONE_NEWNS) != 0) {
            // A user without the right makes a user namespace first, where it has it (only a
            // process of one thread may).
            const uid_t uid = ::geteuid();
            const gid_t gid = ::getegid();
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
                refusal = Reason("no mount namespace of its own can be made (unshare)");
            } else {
                auto write = [](const char* file, const std::string& text) {
                    const int fd = ::open(file, O_WRONLY | O_CLOEXEC);
                    const bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == (ssize_t)text.size();
                    if (fd >= 0)
                        ::close(fd);
                    return ok;
                };
                if (!write("/proc/self/setgroups", "deny") ||
                    !write("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1") ||
                    !write("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1"))
                    refusal = Reason("the user namespace's ids cannot be mapped");
            }
        }
        // Nothing mounted here may reach the namespace this one was copied from.
        if (refusal.empty() && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            refusal = Reason("the mounts cannot be made private");
        entered = refusal.empty() ? 1 : 0;
    }
    why = refusal;
    return entered == 1;
}

bool MountReadOnly(const std::string& folder, std::string& why)
{
    if (!EnterPrivateMounts(why))
        return false;
    if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        why = Reason("the folder cannot be bound over itself");
        return false;
    }
    if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        why = Reason("the folder cannot be made read-only");
        ::umount2(folder.c_str(), MNT_DETACH);
        return false;
    }
    return true;
}

bool MountSmallFileSystem(const std::string& folder, size_t bytes, std::string& why, size_t inodes)
{
    if (!EnterPrivateMounts(why))
        return false;
    std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    if (inodes > 0)
        options += ",nr_inodes=" + std::to_string(inodes);
    if (::mount("orvo-test", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        why = Reason("no small file system can be mounted");
        return false;
    }
    return true;
}

void Unmount(const std::string& folder)
{
    ::umount2(folder.c_str(), MNT_DETACH);
}
