#include "platform/net/SocketFile.h"

#include <algorithm>
#include <climits>

IMPLEMENT_DYNAMIC(CSocketFile, CFile)

CSocketFile::CSocketFile(CSocket* pSocket, BOOL bArchiveCompatible)
    : m_pSocket(pSocket), m_bArchiveCompatible(bArchiveCompatible)
{
}

CSocketFile::~CSocketFile()
{
    m_pSocket = nullptr;
}

UINT CSocketFile::Read(void* lpBuf, UINT nCount)
{
    if (!m_pSocket || nCount == 0)
        return 0;
    int n = m_pSocket->Receive(lpBuf, (int)std::min<UINT>(nCount, INT_MAX));
    if (n >= 0)
        return (UINT)n;
    int error = CAsyncSocket::GetLastError();
    if (error == WSAEWOULDBLOCK)
        return 0;
    AfxThrowFileException(CFileException::ErrnoToException(error), error, "socket");
}

void CSocketFile::Write(const void* lpBuf, UINT nCount)
{
    if (!m_pSocket)
        AfxThrowFileException(CFileException::generic, -1, "socket");
    if (nCount == 0)
        return;
    if (m_pSocket->Send(lpBuf, (int)std::min<UINT>(nCount, INT_MAX)) != (int)nCount) {
        int error = CAsyncSocket::GetLastError();
        AfxThrowFileException(CFileException::ErrnoToException(error), error, "socket");
    }
}

ULONGLONG CSocketFile::Seek(LONGLONG, UINT)
{
    AfxThrowFileException(CFileException::badSeek, -1, "socket");
}

ULONGLONG CSocketFile::GetLength() const
{
    AfxThrowFileException(CFileException::badSeek, -1, "socket");
}

void CSocketFile::SetLength(ULONGLONG)
{
    AfxThrowFileException(CFileException::badSeek, -1, "socket");
}

ULONGLONG CSocketFile::GetPosition() const
{
    AfxThrowFileException(CFileException::badSeek, -1, "socket");
}

void CSocketFile::Close()
{
    m_pSocket = nullptr;
}

void CSocketFile::Abort()
{
    m_pSocket = nullptr;
}
