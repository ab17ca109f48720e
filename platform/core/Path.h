#pragma once
// Paths and file operations. The system composes paths with "\" as Windows did; every function
// here accepts "\" and "/" and uses "/" on disk. A name that does not exist exactly falls back to
// a case-insensitive match in its folder, since Windows matched file names without regard to
// case. A drive-letter path maps to a folder under the user's data folder.

#include "platform/core/String.h"

#include <cstdio>
#include <ctime>

// The on-disk form of a path: "\" becomes "/", "C:\X" becomes
// "$XDG_DATA_HOME/orvo/drives/c/X" (default ~/.local/share), and each component that does not
// exist under its exact name is replaced by a case-insensitive match when its folder has one.
CString NormalizePath(LPCTSTR path);

// The absolute form of a path as the system wrote it: drive-letter and rooted paths stay as
// given, relative ones get the working folder and "/" in front.
CString AfxFullPath(LPCTSTR path);
// The last component of a path ("\" or "/"), and that component without its extension.
CString AfxPathFileName(LPCTSTR path);
CString AfxPathFileTitle(LPCTSTR path);

// The program's folder in the user's data: $XDG_DATA_HOME, default ~/.local/share, then "orvo".
CString AfxGetUserDataFolder();

// The user's data folder for drive-letter paths ("$XDG_DATA_HOME/orvo/drives").
CString AfxGetDrivesFolder();

// The user's configuration folder: $XDG_CONFIG_HOME, default ~/.config (the registry's files and
// the profile files live below it).
CString AfxGetConfigFolder();

// The temporary folder: TMP, else TMPDIR, else /tmp (no trailing separator).
CString AfxGetTempFolder();

// The folder of the running program (no trailing separator), on-disk form.
CString AfxGetProgramFolder();
// The full path of the running program.
CString AfxGetProgramPath();

// fopen through NormalizePath. Writing modes are refused (NULL, errno EBUSY) for a file that the
// file-operation guard reports as held. A folder is never opened (NULL, errno EISDIR), as on
// Windows. A mode holding "t" that writes ("wt", "at", "w+t") is text mode: every line feed
// written reaches the file as carriage return and line feed; other modes write bytes unchanged.
FILE* AfxFopen(LPCTSTR path, LPCTSTR mode);
// The text mode of AfxFopen for a stream opened otherwise: a stream writing to file (opened with
// mode, without "t"), on which every line feed written reaches file as carriage return and line
// feed. The new stream owns file: closing it closes both. NULL (file closed) on failure.
FILE* AfxOpenTextModeStream(FILE* file, LPCTSTR mode);
// open(2) through NormalizePath with the same refusal: a held file is not opened for writing or
// truncated. Returns the descriptor, or -1 with errno set.
int AfxOpenDescriptor(LPCTSTR path, int oflags, unsigned int permissions = 0666);

BOOL AfxFileExists(LPCTSTR path);      // a file or a folder
BOOL AfxIsDirectory(LPCTSTR path);
BOOL AfxIsRegularFile(LPCTSTR path);
// TRUE for a symbolic link itself, whatever it points to. Walks that change or list a folder tree
// do not descend through links, so they stay inside the tree and cannot loop.
BOOL AfxIsSymbolicLink(LPCTSTR path);
// The file operations below set errno when they fail; EBUSY means the guard refused.
// Deletes a file; FALSE when it does not exist, is held, or cannot be deleted.
BOOL AfxDeleteFile(LPCTSTR path);
// Renames (moves) a file; replaces an existing destination. FALSE when either is held.
BOOL AfxMoveFile(LPCTSTR from, LPCTSTR to);
// Copies a file's bytes and its last-write time, as Windows' CopyFile did; with bFailIfExists an
// existing destination makes it fail. The copy is written beside the destination and renamed
// over it, so a failed copy leaves the old file whole.
BOOL AfxCopyFile(LPCTSTR from, LPCTSTR to, BOOL bFailIfExists);
// Creates one folder (its parent must exist); FALSE when it cannot be made or already exists.
BOOL AfxCreateDirectory(LPCTSTR path);
// Removes an empty folder.
BOOL AfxRemoveDirectory(LPCTSTR path);
// Last-write and last-access times of a file; FALSE when it cannot be read.
BOOL AfxGetFileTimes(LPCTSTR path, time_t* pWrite, time_t* pAccess);
// Sets the last-write time (tests age files with it).
BOOL AfxSetFileWriteTime(LPCTSTR path, time_t when);

// A guard that says whether an on-disk path is held by an open resource (an open database
// connection). Held files are not deleted, moved, copied over or opened for writing.
typedef BOOL (*FileOperationGuard)(const CString& diskPath);
void AfxSetFileOperationGuard(FileOperationGuard guard);
// The guard in use, so that a caller can put one of its own in front of it and restore it after.
FileOperationGuard AfxGetFileOperationGuard();
BOOL AfxIsFileHeld(LPCTSTR path);
