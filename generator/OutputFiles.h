#pragma once
// The opening of the generated files. Paths are case-folded as everywhere (a file whose name
// differs only in case is opened instead of a second one beside it), which costs a listing of
// the folder for every new file. While a COutputFolderListings lives (a writing run), the
// listing of each folder the run writes into is read once and kept: a new name that no entry
// of the folder matches without regard to case is then created at once (it names no file, so
// no open database holds it and the held-file guard is not asked), and any other name takes the
// usual road. The listing is read again when the folder has changed in a way the run
// did not make (its modification time is not the one the run last saw; the file systems of
// current kernels give a folder that was looked at a fresh time at its next change).

#include "platform/core/String.h"

#include <cstdio>
#include <memory>
#include <string>

class CReplacementFile;

// A generated file being written. A file that could not be written whole never stands in for
// it: a new file is removed again, and a file that was there before is written beside itself and
// replaced only once the new one is whole (CReplacementFile), so that the earlier file stays. What
// is no file (a device) is written as it is and never removed.
class COutputFile
{
public:
    COutputFile();
    // An open file that was not closed is abandoned.
    ~COutputFile();
    COutputFile(const COutputFile&) = delete;
    COutputFile& operator=(const COutputFile&) = delete;

    // Opens the file at path for writing (binary). With bMakeFolders the folders above it are
    // made as OpenFileCreatingDirectories makes them; without, the path is taken as
    // std::fopen(NormalizePath(path)) takes it, without asking the held-file guard about a new
    // file. FALSE, with errno, when it cannot be opened.
    BOOL Open(const CString& path, BOOL bMakeFolders);
    // The stream to write to; NULL when not open.
    FILE* GetStream() const { return m_pStream; }
    // Ends the write. FALSE, with errno, when a byte written did not reach the file: a new file is
    // then removed, and a file that was there stays as it was.
    BOOL Close();
    // Ends the write without keeping it, as a failed Close does.
    void Abandon();

private:
    FILE* m_pStream = nullptr;
    // The on-disk path of a file this write made, removed when the write fails.
    std::string m_strNewFile;
    // The replacement of a file that was there, and that file's on-disk path.
    std::unique_ptr<CReplacementFile> m_pReplacement;
    std::string m_strReplaced;
};

class COutputFolderListings
{
public:
    COutputFolderListings();
    ~COutputFolderListings();
    COutputFolderListings(const COutputFolderListings&) = delete;
    COutputFolderListings& operator=(const COutputFolderListings&) = delete;
};
