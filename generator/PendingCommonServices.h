#pragma once
// STUB: stand-ins for the common text and file functions until they land on integration.

#include "platform/core/String.h"

#include <cstdio>

CString IntToText(int value);                                   // STUB: common number conversions
CString& AssignIntText(int value, CString& out);                // STUB: common number conversions
BOOL IsNumberText(CString text);                                // STUB: common number conversions
long TextToLong(CString text);                                  // STUB: common number conversions
int TextToInt(CString text);                                    // STUB: common number conversions
int FindFirstOfChars(CString text, CString set, int start);     // STUB: bracket-aware scanning
int FindOutsideQuotes(CString text, CString sought);            // STUB: label texts
BOOL MakeProgrammingName(CString name, CString& out);           // STUB: name tidying
BOOL IsIdentifierText(CString text);                            // STUB: name tidying
BOOL ReadTextFromFile(CString& out, int length, FILE* file);    // STUB: text files
BOOL WriteTextToFile(CString text, FILE* file);                 // STUB: text files
FILE* OpenFileCreatingDirectories(CString path, const char* mode); // STUB: file utilities
