#pragma once
// The claim of one program on one model file. Two programs working on the same model each copy
// their working copy over it when they save, and the later save drops the other's work without a
// word; so a model is open in one program at a time. The claim is two locks (flock), which the
// system gives back however the program ends, so that a killed program leaves no model locked:
// - on a lock file beside the model file ("<model>.lock", beside the file a link points to),
//   which names its holder ("user@host, process n") for the box of a second program; a save
//   puts a new file in the model's place, and the lock file keeps the claim on the name;
// - on the model file itself, so that every name of it (a hard link) is the one model; taken
//   again on the new file after each save (Renew).
// The lock file is written whole beside its name and only then takes it, so that no program ever
// reads it without its holder's line; everyone may read it whatever the umask, since a program of
// another user that may write the model must see the lock.
//
// Where no lock file can be made or opened (a folder the user may not write, a file system without
// a free inode, a link at its name) the model file's own lock is the claim. Anything else at the
// lock file's name that this program cannot use (a lock file another user's program left and
// this user may not open, a folder, a pipe, a device) keeps the model from being opened: held by
// another program where the model file's lock is held, else in the way until it is removed.
//
// The lock files killed programs left while making them (".orvo-lock-" and six letters beside
// the lock file, which no program holds any more) are removed by the next program's lock.

#include "platform/core/String.h"

class CModelLock
{
public:
    CModelLock() = default;
    // A lock that is held is given back.
    ~CModelLock();
    CModelLock(CModelLock&& other) noexcept;
    CModelLock& operator=(CModelLock&& other) noexcept;
    CModelLock(const CModelLock&) = delete;
    CModelLock& operator=(const CModelLock&) = delete;

    // Takes the lock of the model file, giving back one held before. FALSE when another program
    // holds it; holder then names that program as its lock file does (empty when no whole line
    // of it can be read, or the program holds the model under another name). FALSE as well, with
    // the lock file's path in *pBlockingFile, when no program holds the model and only a file at
    // the lock file's name that this program cannot use keeps it.
    BOOL Take(const CString& modelPath, CString& holder, CString* pBlockingFile = nullptr);
    // Takes the model file's own lock again on the file now at the model's name: a save puts a
    // new file in the model's place, and the lock of the file it replaced no longer holds it.
    void Renew(const CString& modelPath);
    // Whether this is the lock of that model file (by that name, or the file itself).
    BOOL IsFor(const CString& modelPath) const;
    // Gives the lock back, and removes the lock file this lock made.
    void Release();

    // The lock file of a model file.
    static CString LockFilePath(const CString& modelPath);

private:
    int m_fd = -1;      // the lock file
    int m_modelFd = -1; // the model file itself
    CString m_strPath;  // on-disk form
    bool m_bRemove = false;
};
