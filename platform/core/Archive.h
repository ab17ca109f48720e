#pragma once
// CArchive: the class library's binary archive over a CFile, used to store and load object
// graphs (the diagrams) and to talk over sockets. The layout is the library's, little-endian:
// numbers at their width, texts with a length prefix (one byte; 0xFF and a 16-bit length;
// 0xFF, 0xFFFF and a 32-bit length), counts as 16 bits (0xFFFF and 32 bits when larger), and
// objects in the class-tag form: a new class record (0xFFFF, schema, name) the first time a
// class appears, a class index after that, and an object index for an object written before, so
// shared objects and cycles come back as they were. Index 0 is the NULL object.
//
// Bad data read from a file ends the load with a CArchiveException (thrown by pointer); it never
// makes the archive use an object that was not read.

#include "platform/core/Exception.h"
#include "platform/core/File.h"
#include "platform/core/String.h"

#include <unordered_map>
#include <vector>

class CArchiveException : public CException
{
    DECLARE_DYNAMIC(CArchiveException)

public:
    enum
    {
        none,
        generic,
        readOnly,  // written to a loading archive
        endOfFile, // read past the end of the data
        writeOnly, // read from a storing archive
        badIndex,  // an object or class index that was never read
        badClass,  // an unknown class, one that cannot be archived, or an object of the wrong class
        badSchema  // the class's schema differs from the stored one
    };

    explicit CArchiveException(int cause = none, LPCTSTR lpszArchiveName = nullptr)
        : m_cause(cause), m_strFileName(lpszArchiveName)
    {
    }

    int m_cause;
    CString m_strFileName;

protected:
    CString GetErrorText() const override;
};

[[noreturn]] void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName = nullptr);

class CArchive
{
public:
    enum Mode
    {
        store = 0,
        load = 1,
        bNoFlushOnDelete = 2
    };

    // The archive buffers nBufSize bytes between itself and the file; the caller's buffer of the
    // class library is not needed and lpBuf is ignored.
    CArchive(CFile* pFile, UINT nMode, int nBufSize = 4096, void* lpBuf = nullptr);
    // Closes the archive unless bNoFlushOnDelete; an error of that last write is lost, so
    // storing code calls Close itself.
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return (m_nMode & load) != 0; }
    BOOL IsStoring() const { return (m_nMode & load) == 0; }
    // TRUE when a loading archive has no bytes left in its buffer (a socket reader checks it to
    // know whether a message has been read whole).
    BOOL IsBufferEmpty() const { return m_nBufPos >= m_nBufEnd; }
    CFile* GetFile() const { return m_pFile; }

    // Reads up to nMax bytes; fewer only at the end of the data.
    UINT Read(void* lpBuf, UINT nMax);
    void Write(const void* lpBuf, UINT nMax);
    // Storing: writes the buffer to the file. Loading: gives the unread bytes back to the file
    // (seeks back), so the file stands just after what was read.
    void Flush();
    // Flushes and detaches from the file (the file stays open).
    void Close();
    // Detaches without writing the buffer.
    void Abort();

    // Objects in the class-tag form. ReadObject with a class checks that the object is of it.
    void WriteObject(const CObject* pOb);
    CObject* ReadObject(const CRuntimeClass* pClassRefRequested);
    // Element counts of the collections.
    void WriteCount(DWORD dwCount);
    DWORD ReadCount();

    CArchive& operator<<(BYTE by);
    CArchive& operator<<(WORD w);
    CArchive& operator<<(short s);
    CArchive& operator<<(int i); // also LONG: 32 bits
    CArchive& operator<<(DWORD dw); // also UINT
    // The system keeps ids in long; they are 32-bit values in every stored form.
    CArchive& operator<<(long l) { return *this << (int)l; }
    CArchive& operator<<(unsigned long ul) { return *this << (DWORD)ul; }
    CArchive& operator<<(float f);
    CArchive& operator<<(double d);

    CArchive& operator>>(BYTE& by);
    CArchive& operator>>(WORD& w);
    CArchive& operator>>(short& s);
    CArchive& operator>>(int& i);
    CArchive& operator>>(DWORD& dw);
    CArchive& operator>>(long& l);
    CArchive& operator>>(unsigned long& ul);
    CArchive& operator>>(float& f);
    CArchive& operator>>(double& d);

private:
    struct LoadEntry
    {
        const CRuntimeClass* pClass; // set for a class record
        CObject* pObject;            // set for an object
    };

    void CheckStoring();
    void CheckLoading();
    void ReadExact(void* lpBuf, UINT nCount);
    void WriteLittleEndian(uint64_t value, int nBytes);
    uint64_t ReadLittleEndian(int nBytes);
    void WriteClass(const CRuntimeClass* pClassRef);
    const CRuntimeClass* ReadClass(const CRuntimeClass* pClassRefRequested, DWORD* pObTag);
    DWORD NextMapIndex();
    [[noreturn]] void Throw(int cause) const;

    CFile* m_pFile;
    UINT m_nMode;
    std::vector<BYTE> m_buffer;
    size_t m_nBufPos = 0; // loading: next unread byte; storing: bytes held
    size_t m_nBufEnd = 0; // loading: end of the bytes read from the file
    // Indexes of the objects and classes written (storing) and what each index read stands for
    // (loading). Classes and objects share one numbering, starting at 1.
    std::unordered_map<const void*, DWORD> m_storeMap;
    std::vector<LoadEntry> m_loadArray;
    DWORD m_nMapCount = 1;
};

CArchive& operator<<(CArchive& ar, const CObject* pOb);
CArchive& operator>>(CArchive& ar, CObject*& pOb);
CArchive& operator>>(CArchive& ar, const CObject*& pOb);
CArchive& operator<<(CArchive& ar, const CString& string);
CArchive& operator>>(CArchive& ar, CString& string);
