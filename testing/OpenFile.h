#pragma once
// A file opened with AfxFopen for the length of a test's block and closed when the object goes;
// `file` is null when the file could not be opened.

#include "platform/core/Path.h"

#include <cstdio>

struct OpenFile
{
    explicit OpenFile(const CString& path, const char* mode = "rb") : file(AfxFopen(path, mode)) {}
    ~OpenFile()
    {
        if (file)
            std::fclose(file);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    FILE* file;
};
