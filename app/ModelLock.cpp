#include "app/ModelLock.h"

#include "platform/core/Path.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Who holds a lock this program takes: "user@host, process n".
std::string HolderText()
{
    std::string user;
    if (const passwd* entry = ::getpwuid(::geteuid()))
        user = entry->pw_name;
    else
        user = std::to_string(::geteuid());
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0)
        host[0] = '\0';
    return user + "@" + host + ", process " + std::to_string(::getpid());
}

// Whether the descriptor is the file the path names now.
bool IsFileAt(int fd, const CString& path)
{
    struct stat open = {}, named = {};
    return ::fstat(fd, &open) == 0 && ::stat(path, &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

// The holder's line of a lock file another program holds; empty unless the whole line is there.
CString HolderLine(int fd)
{
    char text[512];
    const ssize_t n = ::pread(fd, text, sizeof text, 0);
    const std::string read(text, n > 0 ? (size_t)n : 0);
    const size_t end = read.find('\n');
    if (end == std::string::npos)
        return CString();
    CString holder(read.substr(0, end).c_str());
    holder.Trim();
    return holder;
}

// A lock file of this program, made beside its name: this program's line written, readable by
// everyone whatever the umask, locked. Its descriptor, with its name in temporary; -1 when the
// folder takes no new file.
int NewLockFile(const CString& path, std::string& temporary)
{
    // A short name of its own in the lock file's folder: the model's name may leave no room for
    // more letters after "<model>.lock".
    const std::string lockFile(path.GetString());
    const size_t slash = lockFile.rfind('/');
    temporary = (slash == std::string::npos ? std::string() : lockFile.substr(0, slash + 1)) + ".orvo-lock-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return -1;
    // A line that cannot be written whole (a full disk) is left out: the lock holds all the same,
    // and a second program then speaks of another program.
    const std::string text = HolderText() + "\n";
    if (::pwrite(fd, text.data(), text.size(), 0) != (ssize_t)text.size())
        (void)!::ftruncate(fd, 0);
    if (::fchmod(fd, 0644) != 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return -1;
    }
    return fd;
}

// Gives the new file the name, unless a file has it: 0, else the errno (EEXIST when one has it).
int PlaceNewLockFile(const std::string& temporary, const CString& path)
{
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system that cannot rename without replacing (a network file system) links the name.
    if (::link(temporary.c_str(), path) != 0)
        return errno;
    ::unlink(temporary.c_str());
    return 0;
}

} // namespace

CModelLock::~CModelLock()
{
    Release();
}

CModelLock::CModelLock(CModelLock&& other) noexcept
{
    *this = std::move(other);
}

CModelLock& CModelLock::operator=(CModelLock&& other) noexcept
{
    if (this != &other) {
        Release();
        m_fd = other.m_fd;
        m_modelFd = other.m_modelFd;
        m_strPath = other.m_strPath;
        m_bRemove = other.m_bRemove;
        other.m_fd = -1;
        other.m_modelFd = -1;
        other.m_strPath.Empty();
        other.m_bRemove = false;
    }
    return *this;
}

CString CModelLock::LockFilePath(const CString& modelPath)
{
    // Beside the file itself: programs that reach the model through different links, or spell
    // its name in other letter cases, find the same lock.
    const CString path = NormalizePath(modelPath);
    char final[PATH_MAX];
    return CString(::realpath(path, final) ? final : path.GetString()) + ".lock";
}

BOOL CModelLock::Take(const CString& modelPath, CString& holder)
{
    Release();
    holder.Empty();
    const CString path = LockFilePath(modelPath);
    std::string temporary;
    int made = NewLockFile(path, temporary);
    auto dropMade = [&] {
        if (made >= 0) {
            ::unlink(temporary.c_str());
            ::close(made);
            made = -1;
        }
    };
    int fd = -1;
    bool bRemove = false;
    // A lock file its holder removed while this program opened it is no lock of the model any
    // more: the name is tried again.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        if (made >= 0) {
            const int placed = PlaceNewLockFile(temporary, path);
            if (placed == 0) {
                std::swap(fd, made);
                bRemove = true;
                break;
            }
            if (placed != EEXIST)
                dropMade();
        }
        // A link at the lock file's name is never followed.
        const int other = ::open(path, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (other < 0) {
            if (errno == ENOENT && made >= 0)
                continue;
            dropMade();
            // A lock file this user may not open is one another user holds.
            if (errno == EACCES || errno == EPERM)
                return FALSE;
            // No lock file here and none can be made: the model opens without one.
            return TRUE;
        }
        if (::flock(other, LOCK_EX | LOCK_NB) != 0) {
            const bool bHeld = errno == EWOULDBLOCK;
            if (bHeld)
                holder = HolderLine(other);
            const bool bMoved = !IsFileAt(other, path);
            ::close(other);
            // Its holder gave it back and another program's lock file took the name meanwhile.
            if (bMoved) {
                holder.Empty();
                continue;
            }
            dropMade();
            // A file system without locks opens the model as one without a lock file.
            return bHeld ? FALSE : TRUE;
        }
        if (!IsFileAt(other, path)) {
            ::close(other);
            continue;
        }
        // A lock file no program holds (a killed one left it): this program's own takes its name,
        // so that the next program reads this one's line. Where none can be made, it is held as it
        // is.
        if (made >= 0 && ::rename(temporary.c_str(), path) == 0) {
            ::close(other);
            std::swap(fd, made);
            bRemove = true;
            break;
        }
        dropMade();
        fd = other;
    }
    dropMade();
    // The model file itself: a second name of it (a hard link) has a lock file of its own.
    int model = ::open(NormalizePath(modelPath), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat st = {};
    if (model >= 0 && (::fstat(model, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(model);
        model = -1;
    }
    if (model >= 0 && ::flock(model, LOCK_EX | LOCK_NB) != 0) {
        const bool bHeld = errno == EWOULDBLOCK;
        ::close(model);
        model = -1;
        if (bHeld) {
            if (fd >= 0) {
                if (bRemove && IsFileAt(fd, path))
                    ::unlink(path);
                ::close(fd);
            }
            holder.Empty();
            return FALSE;
        }
    }
    m_fd = fd;
    m_modelFd = model;
    m_strPath = fd >= 0 ? path : CString();
    m_bRemove = bRemove;
    return TRUE;
}

BOOL CModelLock::IsFor(const CString& modelPath) const
{
    return (m_fd >= 0 && IsFileAt(m_fd, LockFilePath(modelPath))) ||
           (m_modelFd >= 0 && IsFileAt(m_modelFd, NormalizePath(modelPath)));
}

void CModelLock::Release()
{
    // The model file's lock goes first: a program that takes the name once it is free must find
    // the file free as well, or it would be refused without a holder to name.
    if (m_modelFd >= 0)
        ::close(m_modelFd);
    if (m_fd >= 0) {
        // Removed while still locked, so that no program takes the file in between and holds a
        // lock that the next one, making a new file, would not see.
        if (m_bRemove && IsFileAt(m_fd, m_strPath))
            ::unlink(m_strPath);
        ::close(m_fd);
    }
    m_fd = -1;
    m_modelFd = -1;
    m_strPath.Empty();
    m_bRemove = false;
}
