#include "platform/core/FileFind.h"

#include "platform/core/Path.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

IMPLEMENT_DYNAMIC(CFileFind, CObject)

namespace {

char FileFindLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool Match(const char* name, const char* pattern)
{
    // Iterative wildcard match with one back-tracking point for the last "*".
    const char* star = nullptr;
    const char* resume = nullptr;
    while (*name) {
        if (*pattern == '*') {
            star = pattern++;
            resume = name;
        } else if (*pattern == '?' || (*pattern && FileFindLower(*pattern) == FileFindLower(*name))) {
            ++pattern;
            ++name;
        } else if (star) {
            pattern = star + 1;
            name = ++resume;
        } else {
            return false;
        }
    }
    while (*pattern == '*')
        ++pattern;
    return *pattern == '\0';
}

bool HasWildcard(const CString& s)
{
    return s.FindOneOf("*?") >= 0;
}

} // namespace

BOOL AfxMatchFileName(LPCTSTR pszName, LPCTSTR pszPattern)
{
    CString pattern(pszPattern);
    if (Match(pszName ? pszName : "", pattern))
        return TRUE;
    if (pattern.GetLength() >= 2 && pattern.Right(2) == ".*")
        return CString(pszName).Find('.') < 0 && Match(pszName ? pszName : "", pattern.Left(pattern.GetLength() - 2));
    return FALSE;
}

BOOL CFileFind::FindFile(LPCTSTR pstrName, DWORD)
{
    Close();
    CString pattern(pstrName && *pstrName ? pstrName : "*.*");
    int cut = std::max(pattern.ReverseFind('/'), pattern.ReverseFind('\\'));
    CString folder = pattern.Left(cut + 1); // with its separator
    CString wild = pattern.Mid(cut + 1);
    if (folder.IsEmpty() && pattern.GetLength() >= 2 && pattern[1] == ':') {
        folder = pattern.Left(2); // "C:name": the drive's folder
        wild = pattern.Mid(2);
    }
    m_strRoot = AfxFullPath(folder); // the working folder and "/" when the pattern has none
    CString disk = NormalizePath(folder.IsEmpty() ? "." : folder.GetString());

    std::vector<CString> names;
    if (HasWildcard(wild)) {
        if (DIR* dir = ::opendir(disk)) {
            while (dirent* e = ::readdir(dir))
                if (AfxMatchFileName(e->d_name, wild))
                    names.push_back(CString(e->d_name));
            ::closedir(dir);
        }
    } else if (!wild.IsEmpty()) {
        // A plain name finds that one entry, under the name it has on disk.
        CString found = NormalizePath(pattern);
        if (AfxFileExists(found))
            names.push_back(AfxPathFileName(found));
    }
    std::sort(names.begin(), names.end());

    for (const CString& name : names) {
        struct stat st;
        CString path = disk + "/" + name;
        if (::stat(path, &st) != 0)
            continue; // vanished, or a dangling link
        m_entries.push_back(Entry{name, S_ISDIR(st.st_mode) ? TRUE : FALSE, (ULONGLONG)st.st_size, st.st_mtime});
    }
    return !m_entries.empty();
}

BOOL CFileFind::FindNextFile()
{
    if (m_nNext >= (int)m_entries.size())
        return FALSE;
    m_nCurrent = m_nNext++;
    return m_nNext < (int)m_entries.size();
}

void CFileFind::Close()
{
    m_entries.clear();
    m_nNext = 0;
    m_nCurrent = -1;
    m_strRoot.Empty();
}

const CFileFind::Entry* CFileFind::Current() const
{
    return m_nCurrent >= 0 && m_nCurrent < (int)m_entries.size() ? &m_entries[m_nCurrent] : nullptr;
}

CString CFileFind::GetFileName() const
{
    const Entry* e = Current();
    return e ? e->name : CString();
}

CString CFileFind::GetFilePath() const
{
    const Entry* e = Current();
    return e ? m_strRoot + e->name : CString();
}

CString CFileFind::GetFileTitle() const
{
    const Entry* e = Current();
    return e ? AfxPathFileTitle(e->name) : CString();
}

ULONGLONG CFileFind::GetLength() const
{
    const Entry* e = Current();
    return e ? e->size : 0;
}

BOOL CFileFind::GetLastWriteTime(CTime& refTime) const
{
    const Entry* e = Current();
    if (!e)
        return FALSE;
    refTime = CTime(e->writeTime);
    return TRUE;
}

BOOL CFileFind::IsDirectory() const
{
    const Entry* e = Current();
    return e && e->isDirectory;
}

BOOL CFileFind::IsDots() const
{
    const Entry* e = Current();
    return e && e->isDirectory && (e->name == "." || e->name == "..");
}
