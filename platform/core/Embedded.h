#pragma once
// Files embedded into a program at build time (resource scripts and their id header). Each
// program that uses resources links one generated table and the platform reads it through here.

#include <cstddef>

struct AfxEmbeddedFile
{
    const char* name; // file name without folder, as "resource.h" or "Strings.rc"
    const char* data;
    size_t size;
};

// Defined by the build-generated table of the program.
const AfxEmbeddedFile* AfxGetEmbeddedFiles(size_t* count);
