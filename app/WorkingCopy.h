#pragma once
// The program folder, the working copy of the model in the temporary folder and the user data
// source through which every record set reaches it.
//
// The temporary folder is shared by every user and every instance of the program: the working
// copies lie in its folder "recyclebin", which is private to its owner, and each running instance
// holds a lock on its working copy (a lock file beside it, "<copy>.lock") for its whole run. A
// working copy that some instance holds is never deleted, reused or registered over; one that no
// instance holds was left by a run that ended without its exit (killed, crashed), and a start
// deletes it with its journal and lock file. A copy that still holds a model's work (its note
// "<copy>.model" names the model) is first kept beside that model, and the start says where.

#include "common/FileUtilities.h"
#include "platform/core/String.h"

// The data source name of the working copy with a number: "Marlo Model  (" + n + ")".
CString WorkingCopyDataSourceName(int n);
// Removes a data source: its key with the keys below it and its entry in the list of data
// sources, both in the current user's registry.
void RemoveModelDataSource(const CString& name);
// Deletes what SQLite keeps beside a database file (its rollback journal, write-ahead log and
// shared-memory index). A journal left by a run that was killed while writing belongs to the
// database it was written for: a model copied to that path would have the journal's pages rolled
// into it on the first read, so every copy into a working-copy path is made without them.
void RemoveDatabaseCompanions(const CString& path);
// Makes a database file whole on its own: opened once, it rolls back what a killed write left in
// its journal; the database's own check must then find it whole, and the journal goes. FALSE,
// with the check's findings or the driver's words in problem, when it cannot be made whole: the
// file and its journal then stay as they are.
BOOL SettleDatabaseFile(const CString& path, CString& problem);
// Reads the 100-byte header of a database file; false when the file cannot be read or does not
// begin as every SQLite database does (also in the middle of a write).
bool ReadDatabaseHeader(const CString& path, unsigned char (&header)[100]);
// Takes the lock of a working copy: the descriptor of its lock file, or -1 when another
// instance holds it or the lock file cannot be made.
int LockWorkingCopy(const CString& path);
// Gives a lock back (and deletes the lock file when bRemove is set).
void UnlockWorkingCopy(int fd, const CString& path, BOOL bRemove);

// The note of a working copy: the model file whose work it holds. Written whenever the data
// source is pointed at the copy with a model in it; forgotten once the work was written back or
// given up.
void NoteWorkingCopyModel(const CString& path, const CString& modelPath);
void ForgetWorkingCopyModel(const CString& path);
