#pragma once
// Texts read from and written to open files in pieces of 10000 bytes, as the bytes of the string
// type without any conversion; and the two folder walks over generated output and libraries.
// Reading stops at a NUL or 0xFF byte (how the end of a file shows) and never splits a character.

#include "platform/core/String.h"

#include <climits>
#include <cstdio>

// The size of the pieces in which texts are read and written.
#define TEXT_PIECE_SIZE 10000

// Reads one whole character of the stream into dest, which has room for room bytes.
// Returns the number of bytes stored; 0 when the character does not fit (nothing is consumed);
// -1 when a NUL, a 0xFF byte or the end of the file comes first (the byte stays unread, so that
// every later read stops there too). A character cut short by such a byte keeps the bytes read.
int ReadStreamCharacter(FILE* file, char* dest, int room);

// Reads up to size bytes into buffer (which holds size + 1) and terminates them with NUL; returns
// the number stored. A character that does not fit whole is left for the next piece. Without a
// file the buffer is cleared and 0 returned.
int ReadTextChunk(char* buffer, int size, FILE* file);
// Empties text and appends pieces of up to 10000 bytes while the requested length, less 10000
// for each piece read, is above 0 (the request is rounded up to whole pieces); stops at an empty
// piece. Without a file it returns TRUE at once.
BOOL ReadTextFromFile(CString& text, int length, FILE* file);
// Writes the text's bytes in pieces of 10000. Without a file nothing is written and the result is
// TRUE; otherwise FALSE when the stream refused a write.
BOOL WriteTextToFile(const CString& text, FILE* file);

// Empties an output folder tree: files are deleted except web pages, texts and programs (".htm",
// ".html", ".txt", ".exe" in their usual spellings); a file whose extension followed by "." occurs
// in extensions (as ".mdb.model.") is first copied to its name with "_Old" appended. Subfolders
// are emptied and removed, except those named, each wrapped in ";", in folders (as ";db;res;"),
// which are only removed when already empty. Files of the folder itself named, each wrapped in
// ";", in keptFiles (as ";Shop;", a program without an extension) are kept too.
void RemoveGeneratedFiles(const CString& folder, const CString& extensions, const CString& folders,
                          const CString& keptFiles = CString());

// Stores the full path of every file of the folder tree in files, from *pCount on, raising
// *pCount; at most nCapacity paths are stored in all. A folder without ":" lies under the program
// folder: with bUnderProgramFolder and a relative path, the program folder, "\" and the path;
// otherwise the program folder followed by the path.
void CollectFilesRecursive(const CString& folder, CString* files, int* pCount, BOOL bUnderProgramFolder,
                           int nCapacity = INT_MAX);

// A link target of the documentation books with its stem shortened: the part before the last "_"
// keeps at most 31 display columns after its last "/".
CString ShortenLinkTarget(const CString& name);
