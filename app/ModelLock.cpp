#include "app/ModelLock.h"

#include "platform/core/Path.h"

#include <cerrno>
#include <climits>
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
        m_strPath = other.m_strPath;
        m_bRemove = other.m_bRemove;
        other.m_fd = -1;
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
    // A lock file its holder removed while this program opened it is no lock of the model any
    // more: the one at the name now is taken instead.
    for (int attempt = 0; attempt < 100; ++attempt) {
        // A link at the lock file's name is never followed: it could make the holder's line
        // overwrite another file.
        int fd = ::open(path, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        const bool bMade = fd >= 0;
        // Another user's lock file, or one in a folder this user may only read, still locks.
        if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
            fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            return TRUE;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool bHeld = errno == EWOULDBLOCK;
            if (bHeld) {
                char text[512];
                const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
                holder = CString(std::string(text, n > 0 ? (size_t)n : 0).c_str());
                holder.Trim();
            }
            ::close(fd);
            // A file system without locks opens the model as one without a lock file.
            return bHeld ? FALSE : TRUE;
        }
        if (!IsFileAt(fd, path)) {
            ::close(fd);
            continue;
        }
        if (bMade) {
            const std::string text = HolderText() + "\n";
            if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, text.data(), text.size(), 0) != (ssize_t)text.size())
                holder.Empty(); // the lock holds all the same; only its holder's name is missing
        }
        m_fd = fd;
        m_strPath = path;
        m_bRemove = bMade;
        return TRUE;
    }
    return TRUE;
}

BOOL CModelLock::IsFor(const CString& modelPath) const
{
    return m_fd >= 0 && IsFileAt(m_fd, LockFilePath(modelPath));
}

void CModelLock::Release()
{
    if (m_fd < 0)
        return;
    // Removed while still locked, so that no program takes the file in between and holds a lock
    // that the next one, making a new file, would not see.
    if (m_bRemove && IsFileAt(m_fd, m_strPath))
        ::unlink(m_strPath);
    ::close(m_fd);
    m_fd = -1;
    m_strPath.Empty();
    m_bRemove = false;
}
