#include "platform/core/Path.h"
#include "platform/core/PathSpelling.h"

#include "platform/core/ReplacementFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>
#include <vector>

namespace {

FileOperationGuard g_guard = nullptr;

bool PathExists(const std::string& p)
{
    struct stat st;
    return ::stat(p.c_str(), &st) == 0;
}

bool EqualNoCase(const char* a, const char* b)
{
    for (;; ++a, ++b) {
        char ca = (*a >= 'A' && *a <= 'Z') ? char(*a - 'A' + 'a') : *a;
        char cb = (*b >= 'A' && *b <= 'Z') ? char(*b - 'A' + 'a') : *b;
        if (ca != cb)
            return false;
        if (!ca)
            return true;
    }
}

// Finds an entry of folder whose name equals name without regard to ASCII case. When several
// do ("A.txt" and "a.TXT"), the bytewise smallest wins, so the choice never depends on the order
// in which the file system lists the folder.
bool FindNoCase(const std::string& folder, const std::string& name, std::string& found)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return false;
    bool ok = false;
    while (dirent* e = ::readdir(dir)) {
        if (EqualNoCase(e->d_name, name.c_str()) && (!ok || found > e->d_name)) {
            found = e->d_name;
            ok = true;
        }
    }
    ::closedir(dir);
    return ok;
}

std::string EnvOr(const char* name, const std::string& fallback)
{
    const char* v = std::getenv(name);
    return (v && *v) ? std::string(v) : fallback;
}

std::string HomeFolder()
{
    return EnvOr("HOME", "/");
}

bool IsWriteMode(LPCTSTR mode)
{
    return mode && (std::strchr(mode, 'w') || std::strchr(mode, 'a') || std::strchr(mode, '+'));
}

// A stream opened in text mode ("wt", "at"): every line feed written reaches the file as carriage
// return and line feed, as the C library of Windows wrote it. Reads and seeks pass through.
struct TextModeStream
{
    FILE* file;
};

ssize_t TextModeRead(void* cookie, char* buffer, size_t size)
{
    FILE* file = static_cast<TextModeStream*>(cookie)->file;
    size_t n = std::fread(buffer, 1, size, file);
    return (n == 0 && std::ferror(file)) ? -1 : (ssize_t)n;
}

ssize_t TextModeWrite(void* cookie, const char* buffer, size_t size)
{
    FILE* file = static_cast<TextModeStream*>(cookie)->file;
    size_t start = 0;
    for (size_t i = 0; i < size; ++i) {
        if (buffer[i] != '\n')
            continue;
        if (std::fwrite(buffer + start, 1, i - start, file) != i - start || std::fwrite("\r\n", 1, 2, file) != 2)
            return -1;
        start = i + 1;
    }
    if (std::fwrite(buffer + start, 1, size - start, file) != size - start)
        return -1;
    return (ssize_t)size;
}

int TextModeSeek(void* cookie, off64_t* offset, int whence)
{
    FILE* file = static_cast<TextModeStream*>(cookie)->file;
    if (std::fflush(file) != 0 || ::fseeko64(file, *offset, whence) != 0)
        return -1;
    *offset = ::ftello64(file);
    return 0;
}

int TextModeClose(void* cookie)
{
    auto* stream = static_cast<TextModeStream*>(cookie);
    int result = std::fclose(stream->file);
    delete stream;
    return result;
}

// Linux opens a folder for reading; Windows refused, and callers take a successful open to mean
// a file they can read.
bool IsFolderDescriptor(int fd)
{
    struct stat st;
    return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
}

// The one rule of the guard: a held file is not changed. Sets errno to EBUSY when it refuses.
bool RefusedAsHeld(const CString& disk)
{
    if (g_guard && g_guard(disk)) {
        errno = EBUSY;
        return true;
    }
    return false;
}

} // namespace

CString AfxGetUserDataFolder()
{
    return CString(EnvOr("XDG_DATA_HOME", HomeFolder() + "/.local/share") + "/orvo");
}

CString AfxGetDrivesFolder()
{
    return AfxGetUserDataFolder() + "/drives";
}

CString AfxGetConfigFolder()
{
    return CString(EnvOr("XDG_CONFIG_HOME", HomeFolder() + "/.config"));
}

CString SpelledPath(LPCTSTR path)
{
    std::string p(path ? path : "");
    for (char& c : p)
        if (c == '\\')
            c = '/';
    if (p.size() >= 2 && p[1] == ':' && ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z'))) {
        char drive = (p[0] >= 'A' && p[0] <= 'Z') ? char(p[0] - 'A' + 'a') : p[0];
        std::string rest = p.substr(2);
        if (!rest.empty() && rest[0] == '/')
            rest.erase(0, 1);
        p = std::string(AfxGetDrivesFolder().GetString()) + "/" + drive + (rest.empty() ? "" : "/" + rest);
    }
    // Collapse runs of separators.
    std::string collapsed;
    collapsed.reserve(p.size());
    for (char c : p)
        if (!(c == '/' && !collapsed.empty() && collapsed.back() == '/'))
            collapsed += c;
    return CString(collapsed);
}

CString NormalizePath(LPCTSTR path)
{
    std::string p = SpelledPath(path).Str();
    if (p.empty() || PathExists(p))
        return CString(p);

    // Resolve component by component, falling back to a case-blind match where the exact name
    // does not exist.
    std::vector<std::string> parts;
    size_t start = 0;
    bool absolute = p[0] == '/';
    if (absolute)
        start = 1;
    while (start <= p.size()) {
        size_t slash = p.find('/', start);
        if (slash == std::string::npos)
            slash = p.size();
        parts.push_back(p.substr(start, slash - start));
        start = slash + 1;
    }
    std::string out = absolute ? "/" : "";
    bool resolving = true;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        std::string candidate = out + part;
        if (resolving && !part.empty() && part != "." && part != ".." && !PathExists(candidate)) {
            std::string found;
            if (FindNoCase(out.empty() ? std::string(".") : out, part, found))
                candidate = out + found;
            else
                resolving = false;
        }
        out = candidate;
        if (i + 1 < parts.size())
            out += "/";
    }
    return CString(out);
}

CString AfxFullPath(LPCTSTR path)
{
    std::string p(path ? path : "");
    bool drive = p.size() >= 2 && p[1] == ':' && ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z'));
    bool rooted = !p.empty() && (p[0] == '/' || p[0] == '\\');
    if (drive || rooted)
        return CString(p);
    char cwd[4096];
    if (!::getcwd(cwd, sizeof cwd))
        return CString(p);
    std::string out(cwd);
    if (out.empty() || out.back() != '/')
        out += '/';
    return CString(out + p);
}

CString AfxPathFileName(LPCTSTR path)
{
    CString p(path);
    int cut = std::max(p.ReverseFind('/'), p.ReverseFind('\\'));
    return p.Mid(cut + 1);
}

CString AfxPathFileTitle(LPCTSTR path)
{
    CString name = AfxPathFileName(path);
    int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Left(dot) : name;
}

CString AfxGetTempFolder()
{
    std::string t = EnvOr("TMP", EnvOr("TMPDIR", "/tmp"));
    while (t.size() > 1 && t.back() == '/')
        t.pop_back();
    return CString(t);
}

CString AfxGetProgramPath()
{
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return CString();
    return CString(buf, (int)n);
}

CString AfxGetProgramFolder()
{
    CString path = AfxGetProgramPath();
    int slash = path.ReverseFind('/');
    return slash > 0 ? path.Left(slash) : CString("/");
}

void AfxSetFileOperationGuard(FileOperationGuard guard)
{
    g_guard = guard;
}

FileOperationGuard AfxGetFileOperationGuard()
{
    return g_guard;
}

BOOL AfxIsFileHeld(LPCTSTR path)
{
    return g_guard && g_guard(NormalizePath(path));
}

FILE* AfxOpenTextModeStream(FILE* file, LPCTSTR mode)
{
    if (!file)
        return nullptr;
    auto* stream = new TextModeStream{file};
    cookie_io_functions_t functions{TextModeRead, TextModeWrite, TextModeSeek, TextModeClose};
    FILE* wrapped = ::fopencookie(stream, mode, functions);
    if (!wrapped) {
        std::fclose(file);
        delete stream;
    }
    return wrapped;
}

FILE* AfxFopen(LPCTSTR path, LPCTSTR mode)
{
    if (!path || !*path || !mode)
        return nullptr;
    CString disk = NormalizePath(path);
    if (IsWriteMode(mode) && RefusedAsHeld(disk))
        return nullptr;
    // The C library here knows no text mode; "t" is taken out and written line ends are
    // converted by a wrapping stream.
    std::string plain;
    for (const char* c = mode; *c; ++c)
        if (*c != 't')
            plain += *c;
    const bool textWrite = std::strchr(mode, 't') && IsWriteMode(mode);
    FILE* f = std::fopen(disk, plain.c_str());
    if (f && IsFolderDescriptor(::fileno(f))) {
        std::fclose(f);
        errno = EISDIR;
        return nullptr;
    }
    if (f && textWrite)
        return AfxOpenTextModeStream(f, plain.c_str());
    return f;
}

int AfxOpenDescriptor(LPCTSTR path, int oflags, unsigned int permissions)
{
    if (!path || !*path) {
        errno = ENOENT;
        return -1;
    }
    CString disk = NormalizePath(path);
    bool writing = (oflags & O_ACCMODE) != O_RDONLY || (oflags & O_TRUNC);
    if (writing && RefusedAsHeld(disk))
        return -1;
    int fd = ::open(disk, oflags, (mode_t)permissions);
    if (fd >= 0 && IsFolderDescriptor(fd)) {
        ::close(fd);
        errno = EISDIR;
        return -1;
    }
    return fd;
}

BOOL AfxFileExists(LPCTSTR path)
{
    return path && *path && PathExists(NormalizePath(path).Str());
}

BOOL AfxIsDirectory(LPCTSTR path)
{
    struct stat st;
    return path && *path && ::stat(NormalizePath(path), &st) == 0 && S_ISDIR(st.st_mode);
}

BOOL AfxIsRegularFile(LPCTSTR path)
{
    struct stat st;
    return path && *path && ::stat(NormalizePath(path), &st) == 0 && S_ISREG(st.st_mode);
}

BOOL AfxIsSymbolicLink(LPCTSTR path)
{
    struct stat st;
    return path && *path && ::lstat(NormalizePath(path), &st) == 0 && S_ISLNK(st.st_mode);
}

BOOL AfxDeleteFile(LPCTSTR path)
{
    if (!path || !*path)
        return FALSE;
    CString disk = NormalizePath(path);
    if (RefusedAsHeld(disk))
        return FALSE;
    return ::unlink(disk) == 0;
}

BOOL AfxMoveFile(LPCTSTR from, LPCTSTR to)
{
    if (!from || !*from || !to || !*to)
        return FALSE;
    CString src = NormalizePath(from);
    CString dst = NormalizePath(to);
    if (RefusedAsHeld(src) || RefusedAsHeld(dst))
        return FALSE;
    return std::rename(src, dst) == 0;
}

namespace {

// Writes the bytes of the on-disk source into the open replacement, which takes the source's
// permission bits; the source's status in *pSource.
BOOL CopyInto(const CString& src, CReplacementFile& out, struct stat* pSource)
{
    int in = ::open(src, O_RDONLY);
    if (in < 0)
        return FALSE;
    if (::fstat(in, pSource) != 0 || S_ISDIR(pSource->st_mode)) {
        ::close(in);
        errno = EISDIR;
        return FALSE;
    }
    out.SetPermissions(pSource->st_mode & 0777);
    bool ok = true;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(in, buf, sizeof buf);
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        if (std::fwrite(buf, 1, (size_t)n, out.GetStream()) != (size_t)n) {
            ok = false;
            break;
        }
    }
    int saved = errno;
    ::close(in);
    errno = saved;
    return ok;
}

// The copy of AfxCopyFile and AfxCopyFileExactly from the on-disk source to the on-disk
// destination, through a replacement file opened as the caller says.
BOOL CopyThroughReplacement(const CString& src, const CString& dst, BOOL (CReplacementFile::*open)(LPCTSTR, BOOL))
{
    CReplacementFile out;
    struct stat st;
    if (!(out.*open)(dst, FALSE) || !CopyInto(src, out, &st) || !out.Commit())
        return FALSE;
    // The copy keeps the source's last-write time, as Windows' CopyFile did.
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ::utimensat(AT_FDCWD, dst, times, 0);
    return TRUE;
}

} // namespace

BOOL AfxCopyFileInto(LPCTSTR from, CReplacementFile& out)
{
    struct stat st;
    return from && *from && out.GetStream() && CopyInto(NormalizePath(from), out, &st);
}

BOOL AfxCopyFile(LPCTSTR from, LPCTSTR to, BOOL bFailIfExists)
{
    if (!from || !*from || !to || !*to)
        return FALSE;
    CString src = NormalizePath(from);
    CString dst = NormalizePath(to);
    if (RefusedAsHeld(dst))
        return FALSE;
    if (bFailIfExists && PathExists(dst.Str())) {
        errno = EEXIST;
        return FALSE;
    }
    return CopyThroughReplacement(src, dst, &CReplacementFile::Open);
}

BOOL AfxCopyFileExactly(LPCTSTR from, LPCTSTR to)
{
    if (!from || !*from || !to || !*to)
        return FALSE;
    const CString dst = SpelledPath(to);
    if (RefusedAsHeld(dst))
        return FALSE;
    return CopyThroughReplacement(NormalizePath(from), dst, &CReplacementFile::OpenExactly);
}

BOOL AfxCreateDirectory(LPCTSTR path)
{
    if (!path || !*path)
        return FALSE;
    return ::mkdir(NormalizePath(path), 0777) == 0;
}

BOOL AfxRemoveDirectory(LPCTSTR path)
{
    if (!path || !*path)
        return FALSE;
    return ::rmdir(NormalizePath(path)) == 0;
}

BOOL AfxGetFileTimes(LPCTSTR path, time_t* pWrite, time_t* pAccess)
{
    struct stat st;
    if (!path || !*path || ::stat(NormalizePath(path), &st) != 0)
        return FALSE;
    if (pWrite)
        *pWrite = st.st_mtime;
    if (pAccess)
        *pAccess = st.st_atime;
    return TRUE;
}

BOOL AfxSetFileWriteTime(LPCTSTR path, time_t when)
{
    struct utimbuf times;
    times.actime = when;
    times.modtime = when;
    return path && *path && ::utime(NormalizePath(path), &times) == 0;
}
