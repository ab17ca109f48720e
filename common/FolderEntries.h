#pragma once
// The entries of one folder, for the folder walks of the common file functions.

#include "platform/core/String.h"

#include <vector>

struct FolderEntry
{
    CString name;
    // A folder to descend into. A symbolic link is never one: walks stay inside the tree they were
    // given and cannot loop.
    BOOL isFolder = FALSE;
};

// The entries of the folder except "." and "..", sorted by name so that every walk visits them
// in the same order. FALSE when the folder cannot be listed.
BOOL ListFolderEntries(const CString& folder, std::vector<FolderEntry>& entries);
