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
    // (common/FileUtilities.h) put a database file in place. FALSE when the source cannot be
    // opened (string 1613, with retries as OnSourceOpenError decides, unless the caller tells the
    // failure itself) or read, or the destination
    // cannot be created, written whole or replaced. Every failure leaves its report in
    // m_strFailure, the file and the system's reason ("No space left on device", "Read-only file
    // system"); with m_bReportFailure set it is also told and logged (ReportAndLog).
    BOOL Copy(const CString& source, const CString& destination);

    // Called when the source cannot be opened: nonzero tries again, 0 gives up. This version
    // shows "Cannot open source file." and gives up.
    virtual BOOL OnSourceOpenError();

    CString m_strSourcePath;
    CString m_strDestinationPath;
    // Cleared by a caller that tells the user of several copies' failures in one box of its own.
    BOOL m_bReportFailure = TRUE;
    // The report of the last copy's failure; empty after a copy that succeeded.
    CString m_strFailure;
    // Set by a caller whose new copies must be as open to others as the source (a model's
    // backups, which every user who may write the model rotates): a destination that does not
    // exist yet takes the source's permission bits in place of the ones the file-creation mask
    // leaves. A destination that exists keeps its own.
    BOOL m_bSourcePermissions = FALSE;

private:
    // Keeps the report (and tells it, as m_bReportFailure says); FALSE.
    BOOL Failed(const CString& report);
};
