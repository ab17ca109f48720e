#include "platform/core/ReplacementFile.h"

#include "platform/core/Path.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The permission bits a newly created file gets under the process's file-creation mask.
unsigned NewFilePermissions()
{
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666u & ~(unsigned)mask;
}

} // namespace

CReplacementFile::~CReplacementFile()
{
    Abandon();
}

BOOL CReplacementFile::Open(LPCTSTR target)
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
    m_strTarget = NormalizePath(target);
    m_targetMode = -1;
    struct stat st;
    if (::stat(m_strTarget, &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            errno = EISDIR;
            return FALSE;
        }
        m_targetMode = (int)(st.st_mode & 07777);
    }
    std::string temp = m_strTarget.Str() + ".orvo-new-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return FALSE;
    m_stream = ::fdopen(fd, "wb");
    if (!m_stream) {
        ::close(fd);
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
    unsigned mode = m_givenMode >= 0 ? (unsigned)m_givenMode
                    : m_targetMode >= 0 ? (unsigned)m_targetMode
                                        : NewFilePermissions();
    ok = ::fchmod(::fileno(m_stream), (mode_t)mode) == 0 && ok;
    ok = std::fclose(m_stream) == 0 && ok;
    m_stream = nullptr;
    if (!ok)
        m_bFailed = true;
    return ok;
}

BOOL CReplacementFile::Commit()
{
    if (m_strTempPath.IsEmpty())
        return FALSE;
    bool ok = Finish() && AfxMoveFile(m_strTempPath, m_strTarget);
    if (ok) {
        m_strTempPath.Empty();
    } else {
        int saved = errno;
        Abandon();
        errno = saved;
    }
    return ok;
}

void CReplacementFile::Abandon()
{
    if (m_stream) {
        std::fclose(m_stream);
        m_stream = nullptr;
    }
    if (!m_strTempPath.IsEmpty()) {
        ::unlink(m_strTempPath);
        m_strTempPath.Empty();
    }
    m_bFailed = false;
}
