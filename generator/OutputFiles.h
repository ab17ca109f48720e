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

#include "common/RunFiles.h"
#include "platform/core/String.h"

#include <cstdio>
#include <memory>
#include <string>

class CReplacementFile;

// A generated file being written. Every file is written beside its place under a temporary name
// and takes its name only once it is whole: a write that fails or a run that is killed never leaves
// a cut file, a new file is not made at all, and a file that was there before (an earlier
// generation's) stays as it was (CReplacementFile). What is no file (a device) is written as it
// is. The files are not synced one by one (see CReplacementFile::SetSynced).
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
    // The on-disk path of a new file, and the temporary file it is written into.
    std::string m_strNewFile;
    std::string m_strTemporary;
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

// Puts on the disk what the run wrote below the folder: every file of its list (COutputRunFiles), then the folders
// below the folder, the folder itself and the folder above it (which holds its entry), so that a
// power cut after the run has said it is done finds every file whole. One pass at the end of the
// run, none while the files are written. Links are not followed. The paths that could not be
// synced come back, one a line with the system's reason; empty when all were.
CString SyncRunFiles(const CString& folder);
// Told of each file and folder just before SyncRunFiles syncs it (a test's observer).
extern void (*OutputSyncObserver)(const CString& diskPath);

// The separator a folder's path is written with: "/" when its last separator is one, else "\".
// What is added to the path takes it, so that a path shown to the user has one kind.
char FolderSeparator(const CString& folder);
