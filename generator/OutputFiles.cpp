#include "generator/OutputFiles.h"

#include "common/FileUtilities.h"
#include "platform/core/AsciiChars.h"
#include "platform/core/Path.h"
#include "platform/core/PathSpelling.h"
#include "platform/core/ReplacementFile.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

struct FolderListing
{
    timespec modified = {};
    std::unordered_set<std::string> names; // in lower case
};

std::unordered_map<std::string, FolderListing>* g_pListings = nullptr;

bool OutputFilesSameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool ReadListing(const std::string& folder, FolderListing& listing)
{
    listing.names.clear();
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return false;
    while (dirent* entry = ::readdir(dir))
        listing.names.insert(AsciiLowerText(entry->d_name));
    ::closedir(dir);
    return true;
}

// The disk path of a new file that no entry of its folder matches without regard to case, with
// its folder and name; FALSE for every other path (relative ones, "." and ".."
// parts, a folder that is missing, a name the folder holds in any case), which then takes the
// usual road.
bool FindNewFilePath(const CString& path, std::string& disk, std::string& folder, std::string& name,
                     FolderListing*& listing)
{
    if (!g_pListings)
        return false;
    const std::string collapsed = SpelledPath(path).Str();
    if (collapsed.empty() || collapsed[0] != '/' || collapsed.back() == '/' ||
        collapsed.find("/./") != std::string::npos || collapsed.find("/../") != std::string::npos)
        return false;
    size_t cut = collapsed.rfind('/');
    folder = cut == 0 ? std::string("/") : collapsed.substr(0, cut);
    name = collapsed.substr(cut + 1);
    if (name == "." || name == "..")
        return false;
    struct stat folderStat;
    if (::stat(folder.c_str(), &folderStat) != 0 || !S_ISDIR(folderStat.st_mode))
        return false;
    auto found = g_pListings->find(folder);
    if (found == g_pListings->end() || !OutputFilesSameTime(found->second.modified, folderStat.st_mtim)) {
        FolderListing fresh;
        fresh.modified = folderStat.st_mtim;
        if (!ReadListing(folder, fresh))
            return false;
        found = g_pListings->insert_or_assign(folder, std::move(fresh)).first;
    }
    if (found->second.names.count(AsciiLowerText(name)))
        return false;
    listing = &found->second;
    disk = collapsed;
    return true;
}

// The run has made the file: its name joins the listing, and the folder's new modification time
// is the one the run last saw.
void NoteNewFile(const std::string& folder, const std::string& name, FolderListing& listing)
{
    listing.names.insert(AsciiLowerText(name));
    struct stat folderStat;
    if (::stat(folder.c_str(), &folderStat) == 0)
        listing.modified = folderStat.st_mtim;
    else
        g_pListings->erase(folder);
}

// The run has written a file of the folder over: the folder's new modification time is the
// one the run last saw, its names are those it had.
void NoteFileReplaced(const std::string& diskPath)
{
    if (!g_pListings)
        return;
    const size_t cut = diskPath.rfind('/');
    const std::string folder = cut == 0 ? std::string("/") : diskPath.substr(0, cut);
    auto found = g_pListings->find(folder);
    struct stat folderStat;
    if (found != g_pListings->end() && ::stat(folder.c_str(), &folderStat) == 0)
        found->second.modified = folderStat.st_mtim;
}

// Creates the temporary file a new file at disk is written into, beside it: its name is the
// file's with the replacement files' mark and six characters of this process and run, so that the
// next replacement of the file removes it should a killed run leave it. The permission bits are
// those a new file gets. NULL, with errno, when it cannot be made.
FILE* OpenTemporaryBeside(const std::string& disk, std::string& temporary)
{
    static unsigned counter = 0;
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned long long unique = ((unsigned long long)::getpid() << 20) ^ (unsigned long long)++counter;
        temporary = disk + kReplacementFileMark;
        for (size_t i = 0; i < kReplacementFileUniqueChars; ++i, unique /= 36)
            temporary += digits[unique % 36];
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return nullptr;
        }
        FILE* file = ::fdopen(fd, "wb");
        if (!file) {
            const int error = errno;
            ::close(fd);
            ::unlink(temporary.c_str());
            errno = error;
        }
        return file;
    }
    errno = EEXIST;
    return nullptr;
}

} // namespace

COutputFile::COutputFile() = default;

COutputFile::~COutputFile()
{
    Abandon();
}

BOOL COutputFile::Open(const CString& path, BOOL bMakeFolders)
{
    Abandon();
    std::string disk, folder, name;
    FolderListing* listing = nullptr;
    if (FindNewFilePath(path, disk, folder, name, listing)) {
        // A new one (no entry of its folder's fresh listing) names no file, which no guard holds,
        // and is made without asking.
        m_pStream = OpenTemporaryBeside(disk, m_strTemporary);
        if (!m_pStream)
            return FALSE;
        NoteNewFile(folder, name, *listing);
        m_strNewFile = disk;
        return TRUE;
    }
    CString onDisk = NormalizePath(path);
    struct stat target;
    const bool exists = ::stat(onDisk.GetString(), &target) == 0;
    if (!exists) {
        if (bMakeFolders) {
            const int folderError = CreateMissingFolders(path);
            onDisk = NormalizePath(path);
            m_pStream = OpenTemporaryBeside(onDisk.Str(), m_strTemporary);
            // A file in a folder that could not be made is missing its folder: the folder's own
            // reason says why.
            if (!m_pStream && folderError && errno == ENOENT)
                errno = folderError;
        } else {
            m_pStream = OpenTemporaryBeside(onDisk.Str(), m_strTemporary);
        }
        if (!m_pStream)
            return FALSE;
        m_strNewFile = onDisk.Str();
        return TRUE;
    }
    if (S_ISREG(target.st_mode)) {
        m_pReplacement = std::make_unique<CReplacementFile>();
        // The project can be generated again: its files are not synced one by one, which would
        // make a run over an earlier project many times slower than one into an empty folder.
        m_pReplacement->SetSynced(FALSE);
        if (!m_pReplacement->Open(path)) {
            const int error = errno;
            m_pReplacement.reset();
            errno = error;
            return FALSE;
        }
        m_pStream = m_pReplacement->GetStream();
        m_strReplaced = onDisk.Str();
        return TRUE;
    }
    // A device or a pipe is written to as it is, and stays when the write fails.
    m_pStream = bMakeFolders ? OpenFileCreatingDirectories(path, "wb") : std::fopen(onDisk.GetString(), "wb");
    return m_pStream != nullptr;
}

BOOL COutputFile::Close()
{
    if (m_pReplacement) {
        m_pStream = nullptr;
        const BOOL committed = m_pReplacement->Commit();
        const int error = errno;
        m_pReplacement.reset();
        if (committed) {
            NoteFileReplaced(m_strReplaced);
            NoteRunFile(m_strReplaced.c_str());
        }
        errno = error;
        return committed;
    }
    if (!m_pStream)
        return FALSE;
    // A full disk shows at the write, the flush or the close: none of them may pass for a whole
    // file.
    BOOL ok = std::fflush(m_pStream) == 0 && !std::ferror(m_pStream);
    int error = ok ? 0 : errno;
    if (std::fclose(m_pStream) != 0 && ok) {
        ok = FALSE;
        error = errno;
    }
    m_pStream = nullptr;
    if (!m_strTemporary.empty()) {
        // The new file takes its name only once whole.
        if (ok && std::rename(m_strTemporary.c_str(), m_strNewFile.c_str()) != 0) {
            ok = FALSE;
            error = errno;
        }
        if (ok) {
            NoteFileReplaced(m_strNewFile);
            NoteRunFile(m_strNewFile.c_str());
        } else
            ::unlink(m_strTemporary.c_str());
    }
    m_strTemporary.clear();
    m_strNewFile.clear();
    errno = error;
    return ok;
}

void COutputFile::Abandon()
{
    if (m_pReplacement) {
        m_pStream = nullptr;
        m_pReplacement.reset();
    }
    if (m_pStream) {
        std::fclose(m_pStream);
        m_pStream = nullptr;
        if (!m_strTemporary.empty())
            ::unlink(m_strTemporary.c_str());
    }
    m_strTemporary.clear();
    m_strNewFile.clear();
}

COutputFolderListings::COutputFolderListings()
{
    delete g_pListings;
    g_pListings = new std::unordered_map<std::string, FolderListing>();
}

COutputFolderListings::~COutputFolderListings()
{
    delete g_pListings;
    g_pListings = nullptr;
}

void (*OutputSyncObserver)(const CString& diskPath) = nullptr;

CString SyncRunFiles(const CString& folder)
{
    namespace fs = std::filesystem;
    const std::string top = NormalizePath(folder).Str();
    // A file written twice is synced once; one the run removed again, or that is no regular file
    // any more, is not.
    std::vector<std::string> files;
    std::unordered_set<std::string> listed;
    for (const std::string& path : COutputRunFiles::Listed()) {
        struct stat status;
        if (listed.insert(path).second && ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode))
            files.push_back(path);
    }
    std::vector<std::string> folders;
    std::error_code error;
    for (fs::recursive_directory_iterator it(top, error), end; !error && it != end; it.increment(error)) {
        struct stat status;
        const std::string path = it->path().string();
        if (::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
            folders.push_back(path);
    }
    folders.push_back(top);
    const size_t cut = top.find_last_of('/');
    if (cut != std::string::npos)
        folders.push_back(cut == 0 ? std::string("/") : top.substr(0, cut));

    CString failures;
    auto fail = [&failures](const std::string& path, int code) {
        failures += CString(path.c_str()) + ": " + std::strerror(code) + "\n";
    };
    for (const std::string& path : files) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) {
            fail(path, errno);
            continue;
        }
        if (OutputSyncObserver)
            OutputSyncObserver(path.c_str());
        if (::fsync(fd) != 0)
            fail(path, errno);
        ::close(fd);
    }
    for (const std::string& path : folders) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            fail(path, errno);
            continue;
        }
        if (OutputSyncObserver)
            OutputSyncObserver(path.c_str());
        // A folder that cannot be synced (some file systems refuse) has its entries where the
        // files' syncs put them.
        if (::fsync(fd) != 0 && errno != EINVAL)
            fail(path, errno);
        ::close(fd);
    }
    return failures;
}

char FolderSeparator(const CString& folder)
{
    return folder.ReverseFind('/') > folder.ReverseFind('\\') ? '/' : '\\';
}
