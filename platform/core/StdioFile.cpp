#include "platform/core/StdioFile.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CStdioFile, CFile)

CStdioFile::CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags)
{
    CFileException error;
    if (!Open(lpszFileName, nOpenFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CStdioFile::~CStdioFile()
{
    Abort();
}

BOOL CStdioFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError)
{
    Abort();
    if (!OpenDescriptor(lpszFileName, nOpenFlags, pError))
        return FALSE;
    const char* mode = "rb";
    if ((nOpenFlags & 3) == modeWrite)
        mode = "wb"; // fdopen never truncates: that was decided by the open flags
    else if ((nOpenFlags & 3) == modeReadWrite)
        mode = "r+b";
    m_pStream = ::fdopen(m_hFile, mode);
    if (!m_pStream) {
        int err = errno;
        CFile::Abort();
        if (pError) {
            pError->m_cause = CFileException::ErrnoToException(err);
            pError->m_lOsError = err;
            pError->m_strFileName = lpszFileName;
        }
        return FALSE;
    }
    m_bTextMode = !(nOpenFlags & typeBinary);
    return TRUE;
}

void CStdioFile::CheckStream() const
{
    if (!m_pStream)
        AfxThrowFileException(CFileException::invalidFile, -1, m_strFileName);
}

int CStdioFile::GetByte()
{
    int c = std::getc(m_pStream);
    if (c == '\r' && m_bTextMode) {
        int next = std::getc(m_pStream);
        if (next == '\n')
            return '\n';
        if (next != EOF)
            std::ungetc(next, m_pStream);
    }
    if (c == EOF && std::ferror(m_pStream))
        ThrowLastError();
    return c;
}

BOOL CStdioFile::ReadString(CString& rString)
{
    CheckStream();
    rString.Empty();
    std::string line;
    int c = GetByte();
    if (c == EOF)
        return FALSE;
    for (; c != EOF && c != '\n'; c = GetByte())
        line += (char)c;
    // Text mode has already turned CR LF into LF; a CR left before it belongs to the line, as
    // it did on Windows. In binary mode CR LF is taken as the line end too.
    if (!m_bTextMode && !line.empty() && line.back() == '\r')
        line.pop_back();
    size_t nul = line.find('\0');
    if (nul != std::string::npos)
        line.resize(nul);
    rString = CString(std::move(line));
    return TRUE;
}

LPTSTR CStdioFile::ReadString(LPTSTR lpsz, UINT nMax)
{
    CheckStream();
    if (!lpsz || nMax == 0)
        return nullptr;
    UINT n = 0;
    while (n + 1 < nMax) {
        int c = GetByte();
        if (c == EOF)
            break;
        lpsz[n++] = (char)c;
        if (c == '\n')
            break;
    }
    lpsz[n] = '\0';
    return n == 0 && nMax > 1 ? nullptr : lpsz;
}

void CStdioFile::WriteString(LPCTSTR lpsz)
{
    CString text(lpsz);
    Write(text.GetString(), (UINT)text.GetLength());
}

UINT CStdioFile::Read(void* lpBuf, UINT nCount)
{
    CheckStream();
    char* out = static_cast<char*>(lpBuf);
    if (!m_bTextMode) {
        size_t n = std::fread(out, 1, nCount, m_pStream);
        if (n < nCount && std::ferror(m_pStream))
            ThrowLastError();
        return (UINT)n;
    }
    UINT n = 0;
    for (int c; n < nCount && (c = GetByte()) != EOF;)
        out[n++] = (char)c;
    return n;
}

void CStdioFile::Write(const void* lpBuf, UINT nCount)
{
    CheckStream();
    const char* in = static_cast<const char*>(lpBuf);
    UINT start = 0;
    // Runs without LF go out as they are; each LF becomes CR LF in text mode.
    for (UINT i = 0; i <= nCount; ++i) {
        bool lineEnd = i < nCount && in[i] == '\n' && m_bTextMode;
        if (i < nCount && !lineEnd)
            continue;
        size_t run = i - start;
        if (run && std::fwrite(in + start, 1, run, m_pStream) != run)
            ThrowLastError();
        if (lineEnd && std::fwrite("\r\n", 1, 2, m_pStream) != 2)
            ThrowLastError();
        start = i + 1;
    }
}

ULONGLONG CStdioFile::Seek(LONGLONG lOff, UINT nFrom)
{
    CheckStream();
    int whence = nFrom == current ? SEEK_CUR : (nFrom == end ? SEEK_END : SEEK_SET);
    if (::fseeko(m_pStream, (off_t)lOff, whence) != 0)
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return GetPosition();
}

ULONGLONG CStdioFile::GetLength() const
{
    CheckStream();
    // Buffered writes count too.
    if (std::fflush(m_pStream) != 0)
        ThrowLastError();
    return CFile::GetLength();
}

void CStdioFile::SetLength(ULONGLONG dwNewLen)
{
    CheckStream();
    if (std::fflush(m_pStream) != 0)
        ThrowLastError();
    CFile::SetLength(dwNewLen);
}

ULONGLONG CStdioFile::GetPosition() const
{
    CheckStream();
    off_t pos = ::ftello(m_pStream);
    if (pos < 0)
        AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return (ULONGLONG)pos;
}

void CStdioFile::Flush()
{
    if (m_pStream && std::fflush(m_pStream) != 0)
        ThrowLastError();
}

void CStdioFile::Close()
{
    if (!m_pStream) {
        CFile::Close();
        return;
    }
    FILE* stream = m_pStream;
    m_pStream = nullptr;
    m_hFile = hFileNull; // fclose closes the descriptor
    if (std::fclose(stream) != 0)
        ThrowLastError();
}

void CStdioFile::Abort()
{
    if (m_pStream) {
        std::fclose(m_pStream);
        m_pStream = nullptr;
        m_hFile = hFileNull;
    }
    CFile::Abort();
}
