#include "generator/OutputFiles.h"

#include "common/FileUtilities.h"
#include "platform/core/Path.h"
#include "platform/core/PathSpelling.h"
#include "platform/core/ReplacementFile.h"

#include <cerrno>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>

namespace {

struct FolderListing
{
    timespec modified = {};
    std::unordered_set<std::string> names; // in lower case
};

std::unordered_map<std::string, FolderListing>* g_pListings = nullptr;

std::string Lower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}

bool SameTime(const timespec& a, const timespec& b)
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
        listing.names.insert(Lower(entry->d_name));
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
    if (found == g_pListings->end() || !SameTime(found->second.modified, folderStat.st_mtim)) {
        FolderListing fresh;
        fresh.modified = folderStat.st_mtim;
        if (!ReadListing(folder, fresh))
            return false;
        found = g_pListings->insert_or_assign(folder, std::move(fresh)).first;
    }
    if (found->second.names.count(Lower(name)))
        return false;
    listing = &found->second;
    disk = collapsed;
    return true;
}

// The run has made the file: its name joins the listing, and the folder's new modification time
// is the one the run last saw.
void NoteNewFile(const std::string& folder, const std::string& name, FolderListing& listing)
{
    listing.names.insert(Lower(name));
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
        m_pStream = std::fopen(disk.c_str(), "wb");
        if (!m_pStream)
            return FALSE;
        NoteNewFile(folder, name, *listing);
        m_strNewFile = disk;
        return TRUE;
    }
    const CString onDisk = NormalizePath(path);
    struct stat target;
    const bool exists = ::stat(onDisk.GetString(), &target) == 0;
    if (exists && S_ISREG(target.st_mode)) {
        m_pReplacement = std::make_unique<CReplacementFile>();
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
    m_pStream = bMakeFolders ? OpenFileCreatingDirectories(path, "wb") : std::fopen(onDisk.GetString(), "wb");
    if (!m_pStream)
        return FALSE;
    // Only a file this write made goes again when the write fails; a device or a pipe written
    // to stays.
    if (!exists)
        m_strNewFile = onDisk.Str();
    return TRUE;
}

BOOL COutputFile::Close()
{
    if (m_pReplacement) {
        m_pStream = nullptr;
        const BOOL committed = m_pReplacement->Commit();
        const int error = errno;
        m_pReplacement.reset();
        if (committed)
            NoteFileReplaced(m_strReplaced);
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
    if (!ok && !m_strNewFile.empty())
        ::unlink(m_strNewFile.c_str());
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
        if (!m_strNewFile.empty())
            ::unlink(m_strNewFile.c_str());
    }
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
