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

// The record a writing run keeps of the sources its writers wrote tidy, so that
// TidyGeneratedSources need not read them again: a source whose writer hands over its whole text
// goes into its file as TidyGeneratedSources would leave it, and is passed by there while the
// file stays as written (the same file, size and times). The record lives as long as this object,
// one run at a time; without it every source is written as its writer gives it.
class CTidySourceRecord
{
public:
    explicit CTidySourceRecord(const CString& projectFolder);
    ~CTidySourceRecord();
    CTidySourceRecord(const CTidySourceRecord&) = delete;
    CTidySourceRecord& operator=(const CTidySourceRecord&) = delete;
};

// Whether a record is kept and `path` is one of the sources TidyGeneratedSources tidies (a C++
// source, header or resource script at the top of the record's folder): its writer then writes
// the text RecordedSourceText gives for its whole text, and notes the file once it is closed.
BOOL IsRecordedSource(const CString& path);
// The text a recorded source is written with: `text` tidy, held in `room` when tidying changes it.
std::string_view RecordedSourceText(std::string_view text, std::string& room);
// The file at `path` holds, whole, the text RecordedSourceText gave for the text its writer handed
// over, and is closed: TidyGeneratedSources passes it by while it stays so. `tidied` tells whether
// tidying changed the text; the handed text (moved in) is then kept for TakeRecordedSourceText.
void NoteRecordedSource(const CString& path, std::string&& handed, BOOL tidied);
// For a writer that changes a source written before: the text its writer handed over, before it
// was tidied, and the note of the file forgotten (the file is tidied again with the change);
// FALSE when no note holds a text other than the file's.
BOOL TakeRecordedSourceText(const CString& path, std::string& text);
