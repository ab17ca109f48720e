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

// Opens a file for writing, creating the folders above it, as OpenFileCreatingDirectories does.
FILE* OpenOutputFile(const CString& path, LPCTSTR mode);

// Opens a file at its case-folded path without making folders or asking the held-file guard, as
// std::fopen(NormalizePath(path), mode) does.
FILE* OpenOutputFileAsIs(const CString& path, LPCTSTR mode);

class COutputFolderListings
{
public:
    COutputFolderListings();
    ~COutputFolderListings();
    COutputFolderListings(const COutputFolderListings&) = delete;
    COutputFolderListings& operator=(const COutputFolderListings&) = delete;
};
