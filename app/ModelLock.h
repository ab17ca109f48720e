#pragma once
// The claim of one program on one model file. Two programs working on the same model each copy
// their working copy over it when they save, and the later save drops the other's work without a
// word; so a model is open in one program at a time. The claim is a lock (flock) on a lock file
// beside the model file ("<model>.lock", beside the file a link points to), which the system
// gives back however the program ends: a killed program leaves no model locked. The lock file
// names its holder ("user@host, process n") for the box of a second program.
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
    // holds it; holder then names that program as its lock file does (empty when it does not).
    BOOL Take(const CString& modelPath, CString& holder);
    // Whether this is the lock of that model file.
    BOOL IsFor(const CString& modelPath) const;
    // Gives the lock back, and removes the lock file this lock made.
    void Release();

    // The lock file of a model file.
    static CString LockFilePath(const CString& modelPath);

private:
    int m_fd = -1;
    CString m_strPath; // on-disk form
    bool m_bRemove = false;
};
