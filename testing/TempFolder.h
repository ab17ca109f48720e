#pragma once
// A temporary folder for one test: made fresh under the temporary folder (TMP, which CTest sets
// for each test program), removed with everything in it when the object goes.

#include "platform/core/String.h"

#include <map>
#include <string>

class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder, without a trailing separator.
    const CString& Path() const { return m_path; }
    // The path of a name below the folder ("a/b.txt").
    CString File(LPCTSTR name) const;
    // Writes a file below the folder, making its sub folders; returns its path.
    CString Write(LPCTSTR name, const std::string& bytes) const;

private:
    CString m_path;
};

// The bytes of a file; empty when it cannot be read.
std::string ReadFileBytes(LPCTSTR path);
// Writes the bytes to a file, making its folder; FALSE when it cannot be written.
BOOL WriteFileBytes(LPCTSTR path, const std::string& bytes);
// The files below a folder (its path as the program writes it), by their path below it, with
// their bytes.
std::map<std::string, std::string> ReadFilesBelow(const CString& folder);
