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

// The record a writing run keeps of the sources its writers wrote tidy, so that
// TidyGeneratedSources need not read them again: a source whose writer hands over its whole text
// goes into its file with one line ending and each header once, and is passed by there while the
// file stays as written (the same file, size and times) and names every file it includes as the
// project spells it. The record lives as long as this object, one run at a time; without it every
// source is written as its writer gives it.
class CTidySourceRecord
{
public:
    explicit CTidySourceRecord(const CString& projectFolder);
    ~CTidySourceRecord();
    // A file the run is to write at the top of the folder later on, by its name: the sources
    // written before it name it as it is spelt. The folder's own files and those the run has
    // written keep their spellings; the tidying at the end mends a source that named a file
    // otherwise than the folder spells it at last.
    void ExpectFile(const CString& name);
    CTidySourceRecord(const CTidySourceRecord&) = delete;
    CTidySourceRecord& operator=(const CTidySourceRecord&) = delete;
};

// Whether a record is kept and `path` is one of the sources TidyGeneratedSources tidies (a C++
// source, header, resource script or project file at the top of the record's folder): its writer
// then writes the text RecordedSourceText gives for its whole text, and notes the file once it is
// closed.
BOOL IsRecordedSource(const CString& path);
// The text a recorded source is written with: `text` with one line ending, each header once and
// each file it includes in double quotes named as the project's files known so far are spelt
// (the folder's, those the run expects and those it has written), held in `room` when tidying
// changes it.
std::string_view RecordedSourceText(std::string_view text, std::string& room);
// The file at `path` holds, whole, the text RecordedSourceText gave (`written`) for the text its
// writer handed over, and is closed: TidyGeneratedSources passes it by while it stays so, unless an
// include line of it names a file otherwise than the project's files are spelt at last (a file
// written later than it may be the one, or a spelling known when it was written may not hold).
// `tidied` tells whether tidying changed the text; the handed text (moved in) is then kept for
// TakeRecordedSourceText, and for the tidying at the end.
void NoteRecordedSource(const CString& path, std::string_view written, std::string&& handed, BOOL tidied);
// For a writer that changes a source written before: the text its writer handed over, before it
// was tidied, and the note of the file forgotten (the file is tidied again with the change);
// FALSE when no note holds a text other than the file's.
BOOL TakeRecordedSourceText(const CString& path, std::string& text);
