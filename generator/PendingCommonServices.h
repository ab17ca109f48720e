#pragma once
// STUB: stand-ins for the common text and file functions until they land on integration.

#include "common/LabelText.h"
#include "common/TextConversions.h"
#include "platform/core/String.h"

#include <cstdio>

int FindFirstOfChars(CString text, CString set, int start);     // STUB: bracket-aware scanning
BOOL MakeProgrammingName(CString name, CString& out);           // STUB: name tidying
BOOL IsIdentifierText(CString text);                            // STUB: name tidying
BOOL ReadTextFromFile(CString& out, int length, FILE* file);    // STUB: text files
BOOL WriteTextToFile(CString text, FILE* file);                 // STUB: text files
FILE* OpenFileCreatingDirectories(CString path, const char* mode); // STUB: file utilities
