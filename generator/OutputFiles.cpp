#include "generator/OutputFiles.h"

#include "common/FileUtilities.h"
#include "platform/core/Path.h"
#include "platform/core/PathSpelling.h"

#include <dirent.h>
#include <string>
#include <sys/stat.h>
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

} // namespace

FILE* OpenOutputFile(const CString& path, LPCTSTR mode)
{
    std::string disk, folder, name;
    FolderListing* listing = nullptr;
    if (!FindNewFilePath(path, disk, folder, name, listing))
        return OpenFileCreatingDirectories(path, mode);
    // A held file is never opened for writing; a new one (no entry of its folder's fresh listing)
    // names no file, which no guard holds, and is made without asking.
    FILE* file = std::fopen(disk.c_str(), mode);
    if (file)
        NoteNewFile(folder, name, *listing);
    return file;
}

FILE* OpenOutputFileAsIs(const CString& path, LPCTSTR mode)
{
    std::string disk, folder, name;
    FolderListing* listing = nullptr;
    if (!FindNewFilePath(path, disk, folder, name, listing))
        return std::fopen(NormalizePath(path).GetString(), mode);
    FILE* file = std::fopen(disk.c_str(), mode);
    if (file)
        NoteNewFile(folder, name, *listing);
    return file;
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
