#pragma once
// The claim of one program on one model file. Two programs working on the same model each copy
// their working copy over it when they save, and the later save drops the other's work without a
// word; so a model is open in one program at a time. The claim is two locks (flock), which the
// system gives back however the program ends, so that a killed program leaves no model locked:
// - on a lock file beside the model file ("<model>.lock", beside the file a link points to),
//   which names its holder ("user@host, process n") for the box of a second program; a save
//   puts a new file in the model's place, and the lock file keeps the claim on the name;
// - on the model file itself, so that every name of it (a hard link) is the one model.
// The lock file is written whole beside its name and only then takes it, so that no program ever
// reads it without its holder's line; everyone may read it whatever the umask, since a program of
// another user that may write the model must see the lock, and a lock file this user may not
// open is taken for one that another holds.
//
// Where no lock file can be made (a folder the user may not write, a read-only file system) the
// model opens without one: no program of this user saves there either.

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
    // of it can be read, or the program holds the model under another name).
    BOOL Take(const CString& modelPath, CString& holder);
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
