#pragma once
// CFileCopier: copies one file in blocks of 10240 bytes for the project commands, which make one
// on the stack for each copy. The copy is written beside the destination and takes its place only
// when complete, so a copy that fails half-way leaves the old destination whole.

#include "platform/core/String.h"

class CFileCopier
{
public:
    CFileCopier() = default;
    virtual ~CFileCopier() = default;

    // Copies source to destination, the way CommitDatabaseCopy and CopyDatabaseJournal
    // (common/FileUtilities.h) put a database file in place. FALSE, after a message, when the
    // source cannot be opened (string 1613, with retries as OnSourceOpenError decides), the copy
    // cannot be written whole (string 1614), or the destination cannot be created or replaced
    // (the file and the system's reason, ReportFileNotWritten, also logged).
    BOOL Copy(const CString& source, const CString& destination);

    // Called when the source cannot be opened: nonzero tries again, 0 gives up. This version
    // shows "Cannot open source file." and gives up.
    virtual BOOL OnSourceOpenError();

    CString m_strSourcePath;
    CString m_strDestinationPath;
};
