#pragma once
// Small file functions (folders created on demand, lines read with characters kept whole, file
// times, removal of stale backup copies) and the scrambled storage of model and component files.
//
// A model file and a component file are stored behind the three-byte marker "???" with every byte
// scrambled by a chained XOR: stored byte 0 is plain byte 0 XOR a fixed start byte, stored byte i
// is plain byte i XOR plain byte i-1. Files beginning with "MDL" are read as scrambled too; any
// other file is plain from its first byte.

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
// keep a database with its journal (CopyDatabaseJournal).
BOOL CopyToModelFile(const CString& sourcePath, const CString& destinationPath);
// Copies the model file to the working database, unscrambling a scrambled file and copying any
// other unchanged; the destination is replaced only when complete. FALSE on any failure.
BOOL CopyFromModelFile(const CString& sourcePath, const CString& destinationPath);

// A database file whose write was cut off is whole only with its rollback journal
// ("<file>-journal"), so a copy of one brings its journal: after a copy byte for byte
// (bByteCopy) the source's journal is copied beside the destination; otherwise, or without one, a
// journal beside the destination goes, since it belonged to the bytes just replaced. FALSE when
// the journal could not be copied or removed.
BOOL CopyDatabaseJournal(const CString& sourcePath, const CString& destinationPath, BOOL bByteCopy);

// The folder of the running program, with a last folder Debug or Release (any case) cut off.
CString GetProgramDirectory();
// The folder with a last folder named Debug or Release (compared in upper case) cut off.
CString CutBuildFolder(const CString& folder);
