#pragma once
// The last touch on a generated project's sources: one line ending per file and each header
// included once. The patterns and the generator's own texts meet in one file with their own
// line endings, and include lists that the forms and processes gather repeat what a pattern
// includes already.

#include "platform/core/String.h"

#include <string>
#include <string_view>

// The file an include line names ("..." or <...>), in small letters; empty for any other line.
std::string IncludedFile(std::string_view line);

// The text with one line ending throughout, the one most of its lines end with (CR LF on a tie),
// and every #include line whose file (letter case aside) an earlier line of the text includes
// already taken out. A text without line breaks is given back as it is.
std::string TidyGeneratedSource(const std::string& text);

// Tidies the C++ sources, headers and resource script at the top of the project folder; a file
// that cannot be read or written stays as it was (the build reports what follows).
void TidyGeneratedSources(const CString& projectFolder);
