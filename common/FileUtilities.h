#pragma once
// Small file functions (folders created on demand, lines read with characters kept whole, file
// times, removal of stale backup copies) and the scrambled storage of model and component files.
//
// A model file and a component file are stored behind the three-byte marker "???" with every byte
// scrambled by a chained XOR: stored byte 0 is plain byte 0 XOR a fixed start byte, stored byte i
// is plain byte i XOR plain byte i-1. Files beginning with "MDL" are read as scrambled too; any
// other file is plain from its first byte.

#include "platform/core/ReplacementFile.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <cstdio>

// Creates the missing folders above the file of the path, outermost first (at most 100 levels).
// The errno of the first folder that could not be made (a read-only file system, a file standing
// in its place); 0 when every folder is there.
int CreateMissingFolders(const CString& path);

// Creates the missing folders of the path, outermost first, then opens the file with the mode
// (as fopen takes it). NULL for an empty path or when the file cannot be opened, errno then
// saying why (the reason a missing folder could not be made, where that is the cause).
FILE* OpenFileCreatingDirectories(const CString& path, LPCTSTR mode);

// Reads one line of at most nMaxLength bytes into buffer (which holds one more for the NUL). A
// line ends at a line feed (read, not stored), a NUL, a 0xFF byte or the end of the file; a
// carriage return before its end is dropped. Characters are kept whole: one that does not fit is
// left for the next line. Returns the length, or -1 when the line ended at a NUL, a 0xFF byte or
// the end of the file without a carriage return; 0 without a file.
int ReadLineBytes(char* buffer, int nMaxLength, FILE* file);
// Reads one line of at most nMaxLength (up to 10000) bytes into text. TRUE when a line feed ended
// it (or without a file); a last line without a line feed comes back with FALSE.
BOOL ReadTextLine(CString& text, int nMaxLength, FILE* file);

// The last-write time of a file, as the two 32-bit words of a Windows file time (100 ns steps
// since 1601) and as local calendar fields. FALSE when the file cannot be opened or dated.
BOOL GetFileWriteTime(const CString& path, DWORD& dwLowDateTime, DWORD& dwHighDateTime, int& nYear,
                      int& nMonth, int& nDay, int& nHour, int& nMinute, int& nSecond);

// Deletes the files of the folder (not its subfolders) whose extension, from the first "." outside
// double quotes, is longer than 3 characters and begins with prefix ("mdb_", "model_"), when they
// were last written two hours ago or earlier. Error logs ("..._Log") are never deleted. FALSE when
// the folder cannot be listed.
BOOL DeleteStaleFiles(const CString& folder, const CString& prefix);

// A model name as a file name: characters a file name cannot hold become "_", so that no name
// reaches outside the folder it is written into.
CString SafeFileName(const CString& name);

// The path of a file the code generators write: the path itself; the base folder is not used.
CString ReturnGivenPath(const CString& baseFolder, const CString& path);

// Copies the plain working database to the model file in scrambled form, or unchanged when the
// source is scrambled already. The model file is replaced only when the copy is complete, its
// missing folders are created; FALSE on any failure, with the old model file left whole. Both
// replace their destination as CommitDatabaseCopy does; neither takes a journal along.
BOOL CopyToModelFile(const CString& sourcePath, const CString& destinationPath);
// Copies the model file to the working database, unscrambling a scrambled file and copying any
// other unchanged; the destination is replaced only when complete. FALSE on any failure.
BOOL CopyFromModelFile(const CString& sourcePath, const CString& destinationPath);

// A database file's rollback journal ("<file>-journal") holds what a write that was cut off had
// changed, and SQLite rolls it back into whatever file it finds at that name: a journal names its
// database only by file name, so the journal of another database, or an older one of the same
// file, would put its pages into the file and the database check could still find it whole. A
// journal is therefore taken along with a database file only when it is known to be that file's:
// where the program keeps the two together (the work of a killed run that could not be made
// whole, a backup of a model opened with its journal), a record beside them
// ("<file>-journal.owner") names both by their sizes and fingerprints, and it holds only while
// neither has changed.

// Whether a journal lies beside the database file that SQLite would roll back: a file that begins
// with a journal's header. Anything else at that name (empty, or other bytes) changes nothing.
BOOL HasRollbackJournal(const CString& databasePath);
// Records that the journal beside the database file is that file's. FALSE when there is no
// journal or the record cannot be written.
BOOL RecordDatabaseJournal(const CString& databasePath);
// Whether the journal beside the database file is recorded as that file's, both as they are now.
BOOL IsRecordedDatabaseJournal(const CString& databasePath);
// The name the journal beside the database file is set aside under: "<file>-journal (set aside
// <date time>)", the first that names no file (a number follows the time when it does).
CString SetAsideJournalName(const CString& databasePath);
// Sets the journal beside the database file aside, renamed to target (SetAsideJournalName when
// empty), never deleted; its record goes, since the pair it named is no more. TRUE when there was
// no journal or it was renamed; FALSE, errno saying why, when it could not be renamed.
BOOL SetDatabaseJournalAside(const CString& databasePath, const CString& target = CString());
// Puts a finished copy in the place of a database file. A journal beside the destination belongs
// to the bytes being replaced, so it is set aside before the new file takes the name: no moment
// leaves the new file beside a journal that is not its own (a run killed between the two leaves
// the old file, the journal set aside beside it). FALSE, errno saying why, when either step
// failed; the old file then stays.
BOOL CommitDatabaseCopy(CReplacementFile& out, const CString& destinationPath);
// After a copy of a database file byte for byte: the source's journal comes along when it is
// recorded as the source's (a file whole only with it), recorded for the copy in its turn. FALSE,
// errno saying why, when it could not be copied.
BOOL CopyDatabaseJournal(const CString& sourcePath, const CString& destinationPath);

// A name for a file kept beside others: prefix + " (" + what + " <date time>)" + suffix, the first
// that names no file (" <n>" after the time when it does); empty when 99 are taken.
CString FreeDatedName(const CString& prefix, const CString& what, const CString& suffix);

// The folder of the running program, with a last folder Debug or Release (any case) cut off.
CString GetProgramDirectory();
// The folder with a last folder named Debug or Release (compared in upper case) cut off.
CString CutBuildFolder(const CString& folder);
