#pragma once
// CFile, an unbuffered binary file, and CFileException, the error of a file operation. Names go
// through NormalizePath ("\" or "/", case-blind fallback, drive letters), and a file held by an
// open database is not opened for writing, deleted or renamed over. Errors are thrown by pointer
// as the class library did: catch (CException* e) { ...; e->Delete(); }.

#include "platform/core/Exception.h"
#include "platform/core/Path.h"
#include "platform/core/String.h"
#include "platform/core/Time.h"

class CFileException : public CException
{
    DECLARE_DYNAMIC(CFileException)

public:
    enum
    {
        none,
        generic,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation, // also: the file is held by an open database
        lockViolation,
        diskFull,
        endOfFile
    };

    explicit CFileException(int cause = none, LONG lOsError = -1, LPCTSTR lpszFileName = nullptr)
        : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszFileName)
    {
    }

    // The cause for an errno value.
    static int ErrnoToException(int nErrno);
    // Throws the exception for an errno value.
    [[noreturn]] static void ThrowErrno(int nErrno, LPCTSTR lpszFileName = nullptr);

    int m_cause;
    LONG m_lOsError; // the errno value, -1 when there is none
    CString m_strFileName;

protected:
    CString GetErrorText() const override;
};

[[noreturn]] void AfxThrowFileException(int cause, LONG lOsError = -1, LPCTSTR lpszFileName = nullptr);

// What GetStatus tells about a file or folder.
struct CFileStatus
{
    CTime m_ctime; // status change time: Linux keeps no creation time
    CTime m_mtime;
    CTime m_atime;
    LONGLONG m_size;
    BYTE m_attribute; // CFile::Attribute bits
    char m_szFullName[_MAX_PATH];
};

class CFile : public CObject
{
    DECLARE_DYNAMIC(CFile)

public:
    enum OpenFlags
    {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        // Sharing was enforced by Windows; Linux has no such locks and the flags are accepted
        // as given. Database files are protected by the file-operation guard instead.
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000, // only CStdioFile translates line ends; CFile is always binary
        typeBinary = 0x8000
    };
    enum Attribute
    {
        normal = 0x00,
        readOnly = 0x01,
        hidden = 0x02,
        system = 0x04,
        volume = 0x08,
        directory = 0x10,
        archive = 0x20
    };
    enum SeekPosition
    {
        begin = 0,
        current = 1,
        end = 2
    };
    enum
    {
        hFileNull = -1
    };

    CFile() = default;
    // Opens the file or throws CFileException.
    CFile(LPCTSTR lpszFileName, UINT nOpenFlags);
    // Closes an open file; errors of that close are lost, so writers call Close themselves.
    ~CFile() override;

    // modeCreate makes the file or empties it (keeps it with modeNoTruncate). FALSE with the
    // cause in pError when the file cannot be opened: it is missing, a folder, or held.
    virtual BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr);

    // Reads up to nCount bytes; fewer only at the end of the file. Throws on an error.
    virtual UINT Read(void* lpBuf, UINT nCount);
    // Writes all bytes or throws (diskFull, accessDenied, ...).
    virtual void Write(const void* lpBuf, UINT nCount);
    // Returns the new position; a position before the start throws badSeek.
    virtual ULONGLONG Seek(LONGLONG lOff, UINT nFrom);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG dwNewLen);
    virtual ULONGLONG GetPosition() const;
    // Hands the written data to the disk.
    virtual void Flush();
    // Closes the file; throws when the system reports a failure of the last writes.
    virtual void Close();
    // Closes the file, ignoring every error.
    virtual void Abort();

    // The path as opened (relative paths made absolute with the working folder), its last
    // component, and that component without its extension.
    virtual CString GetFilePath() const { return m_strFileName; }
    virtual CString GetFileName() const;
    virtual CString GetFileTitle() const;

    // Delete and rename files; both throw CFileException on failure. Rename does not replace
    // an existing file, as on Windows.
    static void Remove(LPCTSTR lpszFileName);
    static void Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName);
    // FALSE when the file or folder does not exist.
    static BOOL GetStatus(LPCTSTR lpszFileName, CFileStatus& rStatus);

    int m_hFile = hFileNull;

protected:
    // The open(2) flags for the open flags.
    static int DescriptorFlags(UINT nOpenFlags);
    // Opens the descriptor and records the name; on failure fills pError and returns FALSE.
    BOOL OpenDescriptor(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError);
    // Throws the exception for errno (the file's name attached).
    [[noreturn]] void ThrowLastError() const;
    void CheckOpen() const;

    CString m_strFileName;
};
