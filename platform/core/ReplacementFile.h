#pragma once
// A file written in place of another. The new content goes into a temporary file beside the
// target, and only when every byte of it was written does it take the target's place, by a rename
// in the same folder. A failed write (a full disk, a read error half-way) therefore leaves the old
// file whole, and no reader ever sees a half-written one.
//
// The new file reaches the disk before the rename and the rename reaches it after (the file and
// then its folder are synced), so that after a power cut the target holds the old bytes or the
// new ones, never a renamed file whose bytes were lost. A target that is a symbolic link is
// written where the link points; the link stays. A target without write permission (no write bit
// in its mode, or one the process may not write) is refused: a read-only file keeps its content
// also for a user whom the system would let replace it.
//
// A write killed between creating its temporary file and the rename leaves that file behind
// ("<target>.orvo-new-XXXXXX"). The next write of the same target removes such files when they
// are older than this process.

#include "platform/core/String.h"

#include <cstdio>

// The temporary file's name is the target's with this mark and six characters that make it
// unique: a target's name must leave room for them within the longest name a file may have.
inline constexpr char kReplacementFileMark[] = ".orvo-new-";
inline constexpr size_t kReplacementFileUniqueChars = 6; // the XXXXXX that mkstemp fills
inline constexpr int kReplacementFileNameGrowth = (int)(sizeof(kReplacementFileMark) - 1 + kReplacementFileUniqueChars);

class CReplacementFile
{
public:
    CReplacementFile() = default;
    // An open replacement that was not committed is abandoned.
    ~CReplacementFile();
    CReplacementFile(const CReplacementFile&) = delete;
    CReplacementFile& operator=(const CReplacementFile&) = delete;

    // Creates the temporary file beside the target (beside the file a link points to), whose
    // folder must exist. FALSE when the target is a folder, is held by an open resource, may not
    // be written (errno EACCES for a file without a write bit, else the system's own reason, as
    // EROFS on a read-only file system), or its folder takes no new file. In text mode every line
    // feed written to the stream reaches the file as carriage return and line feed (AfxFopen's
    // "wt").
    BOOL Open(LPCTSTR target, BOOL bTextMode = FALSE);
    // As Open, for the file of exactly the name given: where no file is spelt so, a file whose
    // name differs only in letter case is not taken for it (Open would replace that file).
    BOOL OpenExactly(LPCTSTR target, BOOL bTextMode = FALSE);
    // The stream to write the new content to (binary); NULL when not open.
    FILE* GetStream() const { return m_stream; }
    // The on-disk path of the temporary file, for a writer that fills it by its name (a database)
    // after Finish; empty when nothing is pending.
    const CString& GetTemporaryPath() const { return m_strTempPath; }
    // Permission bits of the new file; by default those of the target it replaces, or the usual
    // ones of a new file.
    void SetPermissions(unsigned mode) { m_givenMode = (int)mode; }
    // Whether the open replacement takes the place of a file that exists (whose permission bits it
    // keeps unless given others), as Open found the target.
    BOOL ReplacesAFile() const { return m_targetMode >= 0; }
    // Whether the new file and its rename are synced to the disk; by default they are. A writer of
    // many files that the user can make again (a generated project) leaves the syncs out: the
    // rename still puts the whole new file in the old one's place, for every reader and against a
    // killed program; only a power cut may then lose the new content.
    void SetSynced(BOOL bSynced) { m_bSynced = bSynced != FALSE; }
    // Flushes, syncs and closes the temporary file; FALSE when any write to it failed.
    BOOL Finish();
    // Finishes and renames the temporary file over the target, then syncs the folder; FALSE, with
    // the target untouched and the temporary file removed, when anything before the rename failed.
    BOOL Commit();
    // Closes and removes the temporary file; the target stays as it was.
    void Abandon();

    // Removes the temporary files that writes of target killed before their rename left beside
    // it, those older than this process (a write of another running program is newer). Open does
    // this for its own target; a program that reads a file it later writes calls it at the read.
    static void RemoveStaleTemporaries(LPCTSTR target);

private:
    // Open's work once the target's on-disk path is known.
    BOOL OpenOnDisk(LPCTSTR target, const CString& diskPath, BOOL bTextMode);

    FILE* m_stream = nullptr; // what the caller writes to
    FILE* m_file = nullptr;   // the temporary file itself (m_stream, or the file under it in text mode)
    CString m_strTarget;   // on-disk form, the final file a link points to
    CString m_strTempPath; // on-disk form; empty when nothing is pending
    int m_givenMode = -1;
    int m_targetMode = -1;
    bool m_bFailed = false;
    bool m_bSynced = true;
};

// AfxCopyFile's copy (overwriting, platform/core/Path.h) to the destination spelt exactly as
// given: where no file has that name, a file whose name differs only in letter case is left alone
// and a new one is made (CReplacementFile::OpenExactly).
BOOL AfxCopyFileExactly(LPCTSTR from, LPCTSTR to);
// Writes the bytes of the file from into the open replacement, which takes that file's permission
// bits; FALSE, with errno, when the file cannot be read or a byte not written.
BOOL AfxCopyFileInto(LPCTSTR from, CReplacementFile& out);

// How written bytes are made to reach the disk: fsync(2) unless a test installs its own function
// (NULL restores fsync). The replacement file calls it with the new file's descriptor before the
// rename and with its folder's descriptor after it.
typedef int (*FileSyncFunction)(int fd);
void AfxSetFileSyncFunction(FileSyncFunction pfnSync);
