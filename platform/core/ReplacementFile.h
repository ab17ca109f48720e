#pragma once
// A file written in place of another. The new content goes into a temporary file beside the
// target, and only when every byte of it was written does it take the target's place, by a rename
// in the same folder. A failed write (a full disk, a read error half-way) therefore leaves the old
// file whole, and no reader ever sees a half-written one.

#include "platform/core/String.h"

#include <cstdio>

class CReplacementFile
{
public:
    CReplacementFile() = default;
    // An open replacement that was not committed is abandoned.
    ~CReplacementFile();
    CReplacementFile(const CReplacementFile&) = delete;
    CReplacementFile& operator=(const CReplacementFile&) = delete;

    // Creates the temporary file beside target, whose folder must exist. FALSE when the target is
    // a folder, is held by an open resource, or its folder takes no new file.
    BOOL Open(LPCTSTR target);
    // The stream to write the new content to (binary); NULL when not open.
    FILE* GetStream() const { return m_stream; }
    // Permission bits of the new file; by default those of the target it replaces, or the usual
    // ones of a new file.
    void SetPermissions(unsigned mode) { m_givenMode = (int)mode; }
    // Flushes and closes the temporary file; FALSE when any write to it failed.
    BOOL Finish();
    // Finishes and renames the temporary file over the target; FALSE, with the target untouched
    // and the temporary file removed, when anything failed.
    BOOL Commit();
    // Closes and removes the temporary file; the target stays as it was.
    void Abandon();

private:
    FILE* m_stream = nullptr;
    CString m_strTarget;   // on-disk form
    CString m_strTempPath; // on-disk form; empty when nothing is pending
    int m_givenMode = -1;
    int m_targetMode = -1;
    bool m_bFailed = false;
};
