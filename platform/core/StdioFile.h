#pragma once
// CStdioFile, a buffered file for text. Opened in text mode (the default, or typeText), it keeps
// the line ends Windows programs wrote: every LF written is stored as CR LF, and CR LF read comes
// back as LF. With typeBinary the bytes pass unchanged.

#include "platform/core/File.h"

#include <cstdio>

class CStdioFile : public CFile
{
    DECLARE_DYNAMIC(CStdioFile)

public:
    CStdioFile() = default;
    // Opens the file or throws CFileException.
    CStdioFile(LPCTSTR lpszFileName, UINT nOpenFlags);
    ~CStdioFile() override;

    BOOL Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError = nullptr) override;

    // One line without its line end (LF or CR LF, in either mode); a NUL byte ends the text of
    // the line. FALSE at the end of the file when nothing was read. In text mode "a" CR CR LF
    // reads as "a" CR, as it did on Windows.
    BOOL ReadString(CString& rString);
    // Up to nMax - 1 bytes of one line, with its LF, NUL-terminated, as fgets; NULL at the end.
    LPTSTR ReadString(LPTSTR lpsz, UINT nMax);
    // Writes the text; throws on an error.
    void WriteString(LPCTSTR lpsz);

    UINT Read(void* lpBuf, UINT nCount) override;
    void Write(const void* lpBuf, UINT nCount) override;
    ULONGLONG Seek(LONGLONG lOff, UINT nFrom) override;
    ULONGLONG GetLength() const override;
    void SetLength(ULONGLONG dwNewLen) override;
    ULONGLONG GetPosition() const override;
    // Hands the buffered data to the system.
    void Flush() override;
    void Close() override;
    void Abort() override;

    FILE* m_pStream = nullptr;

private:
    // The next byte with text-mode translation applied, or EOF.
    int GetByte();
    void CheckStream() const;

    BOOL m_bTextMode = TRUE;
};
