#pragma once
// The last touch on a generated project's sources: one line ending per file, each header
// included once and named as its file is spelled. The patterns and the generator's own texts meet
// in one file with their own line endings, include lists that the forms and processes gather
// repeat what a pattern includes already, and the fixed include lines (and those a designer
// types) spell a file's name in letter cases of their own ("stdafx.h" for StdAfx.h), which a
// compiler on a file system that tells the cases apart does not find.

#include "platform/core/String.h"

#include <map>
#include <string>
#include <string_view>

// The file an include line names ("..." or <...>), in small letters; empty for any other line.
std::string IncludedFile(std::string_view line);

// The project's files by their names in small letters: the name as each file spells it. A name
// that two files share (letter case aside) is left out: an include line cannot tell them apart.
using FileSpellings = std::map<std::string, std::string>;

// The text with one line ending throughout, the one most of its lines end with (CR LF on a tie),
// and every #include line whose file (letter case aside) an earlier line of the text includes
// already taken out; an include line in double quotes that names a file of the spellings in other
// letter cases names it as the file is spelled. A text without line breaks gets none.
std::string TidyGeneratedSource(const std::string& text, const FileSpellings& spellings = {});

// Tidies the C++ sources, headers, resource script and project files (.dsp, .dsw) at the top of
// the project folder, with the spellings of the files there; a file that cannot be read or written
// stays as it was (the build reports what follows).
void TidyGeneratedSources(const CString& projectFolder);
