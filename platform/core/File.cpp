#include "platform/core/File.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {

bool ParentFolderExists(LPCTSTR lpszFileName)
{
    CString disk = NormalizePath(lpszFileName);
    int slash = disk.ReverseFind('/');
    if (slash < 0)
        return true; // the working folder
    return slash == 0 || AfxIsDirectory(disk.Left(slash));
}

} // namespace

int CFileException::ErrnoToException(int nErrno)
{
    switch (nErrno) {
    case 0:
        return none;
    case ENOENT:
        return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return badPath;
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case EEXIST:
    case EBADF:
        return accessDenied;
    case EBUSY:
        return sharingViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return diskFull;
    case EIO:
        return hardIO;
    case ESPIPE:
    case EINVAL:
        return badSeek;
    default:
        return generic;
    }
}

void CFileException::ThrowErrno(int nErrno, LPCTSTR lpszFileName)
{
    throw new CFileException(ErrnoToException(nErrno), nErrno, lpszFileName);
}

void AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName)
{
    throw new CFileException(cause, lOsError, lpszFileName);
}

CString CFileException::GetErrorText() const
{
    static const char* const texts[] = {
        "No error occurred.",
        "An unexpected error occurred while using %1.",
        "%1 was not found.",
        "%1 has a path that does not exist or is not valid.",
        "%1 could not be opened: too many files are open.",
        "Access to %1 was denied.",
        "%1 is not an open file.",
        "%1 is the current folder and cannot be removed.",
        "%1 could not be created: the folder is full.",
        "Seeking in %1 failed.",
        "A device error occurred while using %1.",
        "%1 is in use.",
        "A region of %1 is locked.",
        "The disk is full while writing %1.",
        "An attempt was made to read %1 past its end.",
    };
    int cause = (m_cause >= none && m_cause <= endOfFile) ? m_cause : generic;
    CString text(texts[cause]);
    text.Replace("%1", m_strFileName.IsEmpty() ? "the file" : m_strFileName.GetString());
    return text;
}

CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags)
{
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CFile::~CFile()
{
    if (m_hFile != hFileNull)
        ::close(m_hFile);
}

int CFile::DescriptorFlags(UINT nOpenFlags)
{
    int flags = O_CLOEXEC;
    switch (nOpenFlags & 3) {
    case modeWrite:
        flags |= O_WRONLY;
        break;
    case modeReadWrite:
        flags |= O_RDWR;
        break;
    default:
        flags |= O_RDONLY;
        break;
    }
    if (nOpenFlags & modeCreate) {
        flags |= O_CREAT;
        if (!(nOpenFlags & modeNoTruncate))
            flags |= O_TRUNC;
    }
    return flags;
}

BOOL CFile::OpenDescriptor(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    if (m_hFile != hFileNull)
        Abort();
    int fd = AfxOpenDescriptor(lpszFileName, DescriptorFlags(nOpenFlags));
    if (fd < 0) {
        if (pError) {
            int err = errno;
            pError->m_cause = CFileException::ErrnoToException(err);
            // Windows told a missing folder (a bad path) from a missing file.
            if (err == ENOENT && !ParentFolderExists(lpszFileName))
                pError->m_cause = CFileException::badPath;
            pError->m_lOsError = err;
            pError->m_strFileName = lpszFileName;
        }
        return FALSE;
    }
    m_hFile = fd;
    m_strFileName = AfxFullPath(lpszFileName);
    return TRUE;
}

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    return OpenDescriptor(lpszFileName, nOpenFlags, pError);
}

void CFile::ThrowLastError() const
{
    CFileException::ThrowErrno(errno, m_strFileName);
}

void CFile::CheckOpen() const
{
    if (m_hFile == hFileNull)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
}

UINT CFile::Read(void* lpBuf, UINT nCount)
{
    CheckOpen();
    UINT done = 0;
    while (done < nCount) {
        ssize_t n = ::read(m_hFile, static_cast<char*>(lpBuf) + done, nCount - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ThrowLastError();
        if (n == 0)
            break;
        done += (UINT)n;
    }
    return done;
}

void CFile::Write(const void* lpBuf, UINT nCount)
{
    CheckOpen();
    UINT done = 0;
    while (done < nCount) {
        ssize_t n = ::write(m_hFile, static_cast<const char*>(lpBuf) + done, nCount - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ThrowLastError();
        done += (UINT)n;
    }
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom)
{
    CheckOpen();
    int whence = nFrom == current ? SEEK_CUR : (nFrom == end ? SEEK_END : SEEK_SET);
    off_t pos = ::lseek(m_hFile, (off_t)lOff, whence);
    if (pos < 0)
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return (ULONGLONG)pos;
}

ULONGLONG CFile::GetLength() const
{
    CheckOpen();
    struct stat st;
    if (::fstat(m_hFile, &st) != 0)
        ThrowLastError();
    return (ULONGLONG)st.st_size;
}

void CFile::SetLength(ULONGLONG dwNewLen)
{
    CheckOpen();
    if (::ftruncate(m_hFile, (off_t)dwNewLen) != 0)
        ThrowLastError();
}

ULONGLONG CFile::GetPosition() const
{
    CheckOpen();
    off_t pos = ::lseek(m_hFile, 0, SEEK_CUR);
    if (pos < 0)
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return (ULONGLONG)pos;
}

void CFile::Flush()
{
    CheckOpen();
    // Devices and pipes cannot be synchronised; what was written has reached them already.
    if (::fsync(m_hFile) != 0 && errno != EINVAL && errno != EROFS)
        ThrowLastError();
}

void CFile::Close()
{
    if (m_hFile == hFileNull)
        return;
    int fd = m_hFile;
    m_hFile = hFileNull;
    if (::close(fd) != 0 && errno != EINTR)
        ThrowLastError();
}

void CFile::Abort()
{
    if (m_hFile != hFileNull) {
        ::close(m_hFile);
        m_hFile = hFileNull;
    }
}

CString CFile::GetFileName() const
{
    return AfxPathFileName(m_strFileName);
}

CString CFile::GetFileTitle() const
{
    return AfxPathFileTitle(m_strFileName);
}

void CFile::Remove(LPCTSTR lpszFileName)
{
    if (!AfxDeleteFile(lpszFileName))
        CFileException::ThrowErrno(errno, lpszFileName);
}

void CFile::Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName)
{
    if (!AfxFileExists(lpszOldName))
        CFileException::ThrowErrno(ENOENT, lpszOldName);
    if (AfxFileExists(lpszNewName))
        CFileException::ThrowErrno(EEXIST, lpszNewName);
    if (!AfxMoveFile(lpszOldName, lpszNewName))
        CFileException::ThrowErrno(errno, lpszOldName);
}

BOOL CFile::GetStatus(LPCTSTR lpszFileName, CFileStatus& rStatus)
{
    if (!lpszFileName || !*lpszFileName)
        return FALSE;
    CString disk = NormalizePath(lpszFileName);
    struct stat st;
    if (::stat(disk, &st) != 0)
        return FALSE;
    rStatus.m_ctime = CTime(st.st_ctime);
    rStatus.m_mtime = CTime(st.st_mtime);
    rStatus.m_atime = CTime(st.st_atime);
    rStatus.m_size = (LONGLONG)st.st_size;
    rStatus.m_attribute = S_ISDIR(st.st_mode) ? (BYTE)directory : (BYTE)normal;
    if (::access(disk, W_OK) != 0 && errno == EACCES)
        rStatus.m_attribute |= readOnly;
    CString full = AfxFullPath(lpszFileName);
    int n = WholeCharPrefixLength(full, _MAX_PATH - 1);
    std::memcpy(rStatus.m_szFullName, full.GetString(), (size_t)n);
    rStatus.m_szFullName[n] = '\0';
    return TRUE;
}
