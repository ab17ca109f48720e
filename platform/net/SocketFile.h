#pragma once
// CSocketFile: a connected socket as a CFile, so that an archive can read and write it. Read gives
// what has arrived (never waits for more: 0 when nothing waits or the peer has closed), so a
// reader on the user-interface thread takes what a notification announced and keeps an
// incomplete message for the next one. Write sends every byte or throws CFileException.

#include "platform/core/File.h"
#include "platform/net/AsyncSocket.h"

class CSocketFile : public CFile
{
    DECLARE_DYNAMIC(CSocketFile)

public:
    // The socket stays the caller's; the file never closes it.
    explicit CSocketFile(CSocket* pSocket, BOOL bArchiveCompatible = TRUE);
    ~CSocketFile() override;

    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    // A stream has no position: Seek throws badSeek, which a loading archive's Flush ignores.
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    ULONGLONG GetLength() const override;
    void SetLength(ULONGLONG dwNewLen) override;
    ULONGLONG GetPosition() const override;
    void Flush() override {}
    void Close() override;
    void Abort() override;
    CString GetFilePath() const override { return "socket"; }

    CSocket* m_pSocket;
    BOOL m_bArchiveCompatible;
};
