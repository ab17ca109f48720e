#include "platform/core/ReplacementFile.h"

#include "platform/core/Path.h"
#include "platform/core/PathSpelling.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileSyncFunction g_sync = nullptr;

// When this process began (taken as the program loads): a temporary file older than that cannot
// belong to a write of this run or of a program that is still writing.
struct timespec ProcessStart()
{
    static const struct timespec start = [] {
        struct timespec now = {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        return now;
    }();
    return start;
}
[[maybe_unused]] const struct timespec g_processStart = ProcessStart();

int SyncDescriptor(int fd)
{
    return g_sync ? g_sync(fd) : ::fsync(fd);
}

// The permission bits a newly created file gets under the process's file-creation mask.
unsigned NewFilePermissions()
{
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666u & ~(unsigned)mask;
}

std::string ReplacementFileFolderOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file that writing path reaches: path itself, or where its chain of symbolic links ends
// (which need not exist yet). FALSE, with errno ELOOP, for a chain that does not end.
bool FinalTarget(const std::string& path, std::string& final)
{
    final = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st;
        if (::lstat(final.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true;
        char buffer[PATH_MAX];
        ssize_t n = ::readlink(final.c_str(), buffer, sizeof buffer - 1);
        if (n < 0)
            return false;
        std::string link(buffer, (size_t)n);
        final = link[0] == '/' ? link : ReplacementFileFolderOf(final) + "/" + link;
    }
    errno = ELOOP;
    return false;
}

bool Older(const struct timespec& a, const struct timespec& b)
{
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

void RemoveStaleTemporariesOf(const std::string& final)
{
    const std::string folder = ReplacementFileFolderOf(final);
    const std::string prefix = final.substr(final.rfind('/') + 1) + kReplacementFileMark;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const struct timespec start = ProcessStart();
    while (dirent* e = ::readdir(dir)) {
        const size_t length = std::strlen(e->d_name);
        if (length != prefix.size() + kReplacementFileUniqueChars ||
            std::strncmp(e->d_name, prefix.c_str(), prefix.size()) != 0)
            continue;
        const std::string path = folder + "/" + e->d_name;
        struct stat st;
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && Older(st.st_mtim, start))
            ::unlink(path.c_str());
    }
    ::closedir(dir);
}

} // namespace

void AfxSetFileSyncFunction(FileSyncFunction pfnSync)
{
    g_sync = pfnSync;
}

void CReplacementFile::RemoveStaleTemporaries(LPCTSTR target)
{
    if (!target || !*target)
        return;
    std::string final;
    if (FinalTarget(NormalizePath(target).Str(), final))
        RemoveStaleTemporariesOf(final);
}

CReplacementFile::~CReplacementFile()
{
    Abandon();
}

BOOL CReplacementFile::Open(LPCTSTR target, BOOL bTextMode)
{
    return OpenOnDisk(target, target && *target ? NormalizePath(target) : CString(), bTextMode);
}

BOOL CReplacementFile::OpenExactly(LPCTSTR target, BOOL bTextMode)
{
    return OpenOnDisk(target, target && *target ? SpelledPath(target) : CString(), bTextMode);
}

BOOL CReplacementFile::OpenOnDisk(LPCTSTR target, const CString& diskPath, BOOL bTextMode)
{
    Abandon();
    if (!target || !*target) {
        errno = ENOENT;
        return FALSE;
    }
    if (AfxIsFileHeld(target)) {
        errno = EBUSY;
        return FALSE;
    }
    std::string final;
    if (!FinalTarget(diskPath.Str(), final))
        return FALSE;
    if (AfxIsFileHeld(CString(final))) {
        errno = EBUSY;
        return FALSE;
    }
    m_strTarget = CString(final);
    m_targetMode = -1;
    struct stat st;
    if (::stat(m_strTarget, &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            errno = EISDIR;
            return FALSE;
        }
        // A file that nobody may write is read-only by its owner's choice, also for a process
        // that the system would let write it. Any other refusal keeps the system's own reason (a
        // read-only file system says so, not "Permission denied").
        if ((st.st_mode & 0222) == 0) {
            errno = EACCES;
            return FALSE;
        }
        if (::access(m_strTarget, W_OK) != 0)
            return FALSE;
        m_targetMode = (int)(st.st_mode & 07777);
    }
    RemoveStaleTemporariesOf(final);
    std::string temp = final + kReplacementFileMark + "XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return FALSE;
    m_file = ::fdopen(fd, "wb");
    if (!m_file) {
        ::close(fd);
        ::unlink(temp.c_str());
        return FALSE;
    }
    m_stream = bTextMode ? AfxOpenTextModeStream(m_file, "wb") : m_file;
    if (!m_stream) {
        m_file = nullptr;
        ::unlink(temp.c_str());
        return FALSE;
    }
    m_strTempPath = CString(temp);
    m_bFailed = false;
    return TRUE;
}

BOOL CReplacementFile::Finish()
{
    if (!m_stream)
        return !m_bFailed && !m_strTempPath.IsEmpty();
    bool ok = std::fflush(m_stream) == 0 && !std::ferror(m_stream);
    // A text-mode stream hands its bytes to the file under it, which flushes them in its turn.
    ok = ok && std::fflush(m_file) == 0 && !std::ferror(m_file);
    unsigned mode = m_givenMode >= 0 ? (unsigned)m_givenMode
                    : m_targetMode >= 0 ? (unsigned)m_targetMode
                                        : NewFilePermissions();
    ok = ::fchmod(::fileno(m_file), (mode_t)mode) == 0 && ok;
    // The bytes reach the disk before the rename can.
    ok = ok && (!m_bSynced || SyncDescriptor(::fileno(m_file)) == 0);
    ok = std::fclose(m_stream) == 0 && ok;
    m_stream = m_file = nullptr;
    if (!ok)
        m_bFailed = true;
    return ok;
}

BOOL CReplacementFile::Commit()
{
    if (m_strTempPath.IsEmpty())
        return FALSE;
    // Both paths are on-disk already: the rename takes them as they are spelt, so that a file
    // whose name differs only in letter case never stands in for the target.
    bool ok = Finish();
    if (ok && AfxIsFileHeld(m_strTarget)) {
        errno = EBUSY;
        ok = false;
    }
    ok = ok && std::rename(m_strTempPath, m_strTarget) == 0;
    if (!ok) {
        int saved = errno;
        Abandon();
        errno = saved;
        return FALSE;
    }
    m_strTempPath.Empty();
    // The rename reaches the disk. Should the folder not sync, the new content stands whole all
    // the same and the old one is gone: there is nothing left to fall back to, so the write
    // counts as done.
    int folder = m_bSynced ? ::open(ReplacementFileFolderOf(m_strTarget.Str()).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (folder >= 0) {
        SyncDescriptor(folder);
        ::close(folder);
    }
    return TRUE;
}

void CReplacementFile::Abandon()
{
    if (m_stream) {
        std::fclose(m_stream);
        m_stream = m_file = nullptr;
    }
    if (!m_strTempPath.IsEmpty()) {
        ::unlink(m_strTempPath);
        m_strTempPath.Empty();
    }
    m_bFailed = false;
}
