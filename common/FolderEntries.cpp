#include "common/FolderEntries.h"

#include "platform/core/Path.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

BOOL ListFolderEntries(const CString& folder, std::vector<FolderEntry>& entries)
{
    entries.clear();
    CString disk = NormalizePath(folder);
    DIR* dir = ::opendir(disk.IsEmpty() ? "." : disk.GetString());
    if (!dir)
        return FALSE;
    while (dirent* e = ::readdir(dir)) {
        CString name(e->d_name);
        if (name == "." || name == "..")
            continue;
        struct stat st;
        FolderEntry entry;
        entry.name = name;
        entry.isFolder = ::lstat(disk + "/" + name, &st) == 0 && S_ISDIR(st.st_mode);
        entries.push_back(entry);
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(),
              [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
    return TRUE;
}
