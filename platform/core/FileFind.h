#pragma once
// CFileFind: the files and folders of one folder that match a pattern ("folder\*",
// "folder\*.txt", "*.*"). Names match without regard to ASCII case, as on Windows, and come in
// bytewise order of their names, so a walk never depends on the order the file system keeps.
// "." and ".." are found like any other name (IsDots tells them).
//     CFileFind finder;
//     for (BOOL more = finder.FindFile("dir\\*.txt"); more;) { more = finder.FindNextFile(); ... }

#include "platform/core/Object.h"
#include "platform/core/String.h"
#include "platform/core/Time.h"

#include <vector>

class CFileFind : public CObject
{
    DECLARE_DYNAMIC(CFileFind)

public:
    CFileFind() = default;

    // Lists the matches of the pattern (NULL means "*.*" in the working folder). TRUE when there
    // is one; the first FindNextFile makes it current.
    BOOL FindFile(LPCTSTR pstrName = nullptr, DWORD dwUnused = 0);
    // Moves to the next match; FALSE when that match is the last one (it is still current).
    BOOL FindNextFile();
    void Close();

    // The current match: its name, the pattern's folder joined with the name, the name without
    // its extension.
    CString GetFileName() const;
    CString GetFilePath() const;
    CString GetFileTitle() const;
    // The folder of the pattern with its separator, as the paths of the matches begin.
    CString GetRoot() const { return m_strRoot; }
    ULONGLONG GetLength() const;
    BOOL GetLastWriteTime(CTime& refTime) const;
    BOOL IsDirectory() const;
    BOOL IsDots() const;

private:
    struct Entry
    {
        CString name;
        BOOL isDirectory;
        ULONGLONG size;
        time_t writeTime;
    };
    const Entry* Current() const;

    std::vector<Entry> m_entries;
    int m_nNext = 0;
    int m_nCurrent = -1;
    CString m_strRoot;
};

// TRUE when a name matches a pattern of "*" and "?" without regard to ASCII case; a pattern
// ending in ".*" also matches a name without an extension ("*.*" matches every name).
BOOL AfxMatchFileName(LPCTSTR pszName, LPCTSTR pszPattern);
