#include "app/ModelLock.h"

#include "platform/core/Path.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// The name a lock file is made under before it takes its own (see NewLockFile).
const char kMadePrefix[] = ".orvo-lock-";
const char kMadeTemplate[] = ".orvo-lock-XXXXXX";

std::string HostName()
{
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0)
        host[0] = '\0';
    return host;
}

// Who holds a lock this program takes: "user@host, process n".
std::string HolderText()
{
    std::string user;
    if (const passwd* entry = ::getpwuid(::geteuid()))
        user = entry->pw_name;
    else
        user = std::to_string(::geteuid());
    return user + "@" + HostName() + ", process " + std::to_string(::getpid());
}

// Whether a holder's line names a program of this machine that has ended. Such a line is that of
// a killed program's lock file, read in the moment another program holds the file to put its own
// in its place.
bool NamesEndedProgram(const CString& holder)
{
    const std::string line(holder.GetString());
    const std::string mark = ", process ";
    const size_t at = line.rfind('@');
    const size_t process = line.rfind(mark);
    if (at == std::string::npos || process == std::string::npos || process < at)
        return false;
    if (line.substr(at + 1, process - at - 1) != HostName())
        return false;
    char* end = nullptr;
    const long pid = std::strtol(line.c_str() + process + mark.size(), &end, 10);
    return pid > 0 && *end == '\0' && ::kill((pid_t)pid, 0) != 0 && errno == ESRCH;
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

// The folder part of a path, with its last "/"; empty without one.
std::string FolderOf(const CString& path)
{
    const std::string text(path.GetString());
    const size_t slash = text.rfind('/');
    return slash == std::string::npos ? std::string() : text.substr(0, slash + 1);
}

// Removes what programs killed while they made a lock file left in the folder under the name it
// was made under. Its maker holds such a file from its first moment on (NewLockFile), so one that
// can be locked is nobody's.
void RemoveLeftMadeFiles(const std::string& folder)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() != sizeof kMadeTemplate - 1 || name.rfind(kMadePrefix, 0) != 0)
            continue;
        const CString path((folder + name).c_str());
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat st = {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && IsFileAt(fd, path))
            ::unlink(path);
        ::close(fd);
    }
    ::closedir(dir);
}

// A lock file of this program, made beside its name: locked, this program's line written,
// readable by everyone whatever the umask. Its descriptor, with its name in made; -1 when the
// folder takes no new file.
int NewLockFile(const CString& path, std::string& made)
{
    // A short name of its own in the lock file's folder: the model's name may leave no room for
    // more letters after "<model>.lock".
    for (int attempt = 0; attempt < 10; ++attempt) {
        made = FolderOf(path) + kMadeTemplate;
        const int fd = ::mkostemp(made.data(), O_CLOEXEC);
        if (fd < 0)
            return -1;
        // Locked before anything else: another program that removes what killed ones left takes
        // an unlocked file for one of theirs. It may have taken this one in the moment between;
        // another is made then.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool bTaken = errno == EWOULDBLOCK;
            if (!bTaken)
                ::unlink(made.c_str());
            ::close(fd);
            if (bTaken)
                continue;
            return -1;
        }
        if (!IsFileAt(fd, made.c_str())) {
            ::close(fd);
            continue;
        }
        // A line that cannot be written whole (a full disk) is left out: the lock holds all the
        // same, and a second program then speaks of another program.
        const std::string text = HolderText() + "\n";
        if (::pwrite(fd, text.data(), text.size(), 0) != (ssize_t)text.size())
            (void)!::ftruncate(fd, 0);
        if (::fchmod(fd, 0644) != 0) {
            ::unlink(made.c_str());
            ::close(fd);
            return -1;
        }
        return fd;
    }
    return -1;
}

// Gives the new file the name, unless a file has it: 0, else the errno (EEXIST when one has it).
int PlaceNewLockFile(const std::string& made, const CString& path)
{
    if (::renameat2(AT_FDCWD, made.c_str(), AT_FDCWD, path, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system that cannot rename without replacing (a network file system) links the name.
    if (::link(made.c_str(), path) != 0)
        return errno;
    ::unlink(made.c_str());
    return 0;
}

// What stands at a lock file's name, opened for reading.
enum class LockFileAt {
    Opened,  // a regular file, open
    Missing, // nothing
    Blocked, // a file this user may not open, or no regular file: a folder, a pipe, a device
    Unusable // a link, which is never followed, or a file the system cannot open now
};

LockFileAt OpenLockFileAt(const CString& path, int& fd)
{
    // Without waiting: a pipe at the name would keep an open for reading waiting for a writer.
    fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    struct stat st = {};
    if (fd >= 0) {
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
            return LockFileAt::Opened;
        ::close(fd);
        fd = -1;
        return LockFileAt::Blocked;
    }
    const int error = errno;
    if (error == ENOENT)
        return LockFileAt::Missing;
    if (error == EACCES || error == EPERM)
        return LockFileAt::Blocked;
    // A socket cannot be opened at all.
    if (::lstat(path, &st) == 0 && !S_ISLNK(st.st_mode) && !S_ISREG(st.st_mode))
        return LockFileAt::Blocked;
    return LockFileAt::Unusable;
}

// How far the claim on a model's lock file went.
struct LockFileClaim
{
    enum State {
        Taken,   // held by this program: fd
        Held,    // held by another program
        Blocked, // a file this program cannot use stands at the name
        None     // no lock file can be used here
    } state = None;
    int fd = -1;
    bool bMade = false; // the lock file is one this program made, removed when given back
};

// Takes the lock file of a model: this program's own takes the name, or a left one nobody holds is
// taken over. holder names the program that holds it, where it is held and its line can be read.
LockFileClaim ClaimLockFile(const CString& path, CString& holder)
{
    LockFileClaim claim;
    std::string made;
    int fd = NewLockFile(path, made);
    auto dropMade = [&] {
        if (fd >= 0) {
            ::unlink(made.c_str());
            ::close(fd);
            fd = -1;
        }
    };
    auto taken = [&](int lockFd, bool bMade) {
        claim.state = LockFileClaim::Taken;
        claim.fd = lockFd;
        claim.bMade = bMade;
        return claim;
    };
    // A lock file its holder removed while this program opened it is no lock of the model any
    // more, nor is a killed program's that another program is taking over: the name is tried again.
    const int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (fd >= 0) {
            const int placed = PlaceNewLockFile(made, path);
            if (placed == 0)
                return taken(std::exchange(fd, -1), true);
            if (placed != EEXIST)
                dropMade();
        }
        int other = -1;
        switch (OpenLockFileAt(path, other)) {
        case LockFileAt::Opened:
            break;
        case LockFileAt::Missing:
            if (fd >= 0)
                continue;
            dropMade();
            return claim;
        case LockFileAt::Blocked:
            dropMade();
            claim.state = LockFileClaim::Blocked;
            return claim;
        case LockFileAt::Unusable:
            dropMade();
            return claim;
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
            // A program that takes over a killed one's lock file holds it for a moment with the
            // killed one's line, before its own file takes the name. A holder that never puts its
            // own there (a full folder) is named by nobody.
            if (bHeld && NamesEndedProgram(holder)) {
                holder.Empty();
                if (attempt + 1 < kAttempts) {
                    ::usleep(1000);
                    continue;
                }
            }
            dropMade();
            // A file system without locks opens the model as one without a lock file.
            if (bHeld)
                claim.state = LockFileClaim::Held;
            return claim;
        }
        if (!IsFileAt(other, path)) {
            ::close(other);
            continue;
        }
        // A lock file no program holds (a killed one left it): this program's own takes its name,
        // so that the next program reads this one's line. Where none can be made, it is held as it
        // is.
        if (fd >= 0 && ::rename(made.c_str(), path) == 0) {
            ::close(other);
            return taken(std::exchange(fd, -1), true);
        }
        dropMade();
        return taken(other, false);
    }
    dropMade();
    return claim;
}

// Gives back a lock file's claim that the model file's lock then refused.
void GiveBack(const LockFileClaim& claim, const CString& path)
{
    if (claim.fd < 0)
        return;
    if (claim.bMade && IsFileAt(claim.fd, path))
        ::unlink(path);
    ::close(claim.fd);
}

// The lock of the model file itself: its descriptor, -1 where the file takes none (no regular
// file, a file system without locks) or bHeld says another program holds it.
int LockModelFile(const CString& modelPath, bool& bHeld)
{
    bHeld = false;
    const int fd = ::open(NormalizePath(modelPath), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return -1;
    struct stat st = {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return fd;
        bHeld = errno == EWOULDBLOCK;
    }
    ::close(fd);
    return -1;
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

BOOL CModelLock::Take(const CString& modelPath, CString& holder, CString* pBlockingFile)
{
    Release();
    holder.Empty();
    if (pBlockingFile)
        pBlockingFile->Empty();
    const CString path = LockFilePath(modelPath);
    RemoveLeftMadeFiles(FolderOf(path));
    const LockFileClaim claim = ClaimLockFile(path, holder);
    if (claim.state == LockFileClaim::Held)
        return FALSE;
    // The model file itself: a second name of it (a hard link) has a lock file of its own, and
    // where no lock file can be used this is the model's one lock.
    bool bHeld = false;
    const int model = LockModelFile(modelPath, bHeld);
    if (bHeld) {
        GiveBack(claim, path);
        holder.Empty();
        return FALSE;
    }
    if (claim.state == LockFileClaim::Blocked) {
        // With the model file free no program has the model open: only the file at the lock
        // file's name keeps it, and its removal frees it.
        if (model >= 0) {
            ::close(model);
            if (pBlockingFile)
                *pBlockingFile = path;
        }
        return FALSE;
    }
    m_fd = claim.fd;
    m_modelFd = model;
    m_strPath = claim.fd >= 0 ? path : CString();
    m_bRemove = claim.bMade;
    return TRUE;
}

void CModelLock::Renew(const CString& modelPath)
{
    if (m_fd < 0 && m_modelFd < 0)
        return;
    bool bHeld = false;
    const int model = LockModelFile(modelPath, bHeld);
    if (m_modelFd >= 0)
        ::close(m_modelFd);
    m_modelFd = model;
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
