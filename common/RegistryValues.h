#pragma once
// The program's registry writer: one string value, written under a key that is created when it
// does not exist yet. A failure is shown in a message box and the program goes on.

#include "platform/core/String.h"
#include "platform/sys/Registry.h"

// Creates or opens keyPath under hRoot and writes valueName as a string of exactly the text's
// characters (no terminating zero). A key that cannot be created shows "SetRegString::
// RegCreateKeyEX failed!", a value that cannot be written "SetRegString::RegSetValueEX failed!".
void SetRegString(HKEY hRoot, CString keyPath, CString valueName, CString text);

// Reads a string value: empty without a message when the key cannot be opened; "GetRegString::
// RegQueryValueEX failed!" and empty when the value cannot be read; a value of one byte or less
// is empty, a longer one comes back without trailing blanks.
CString GetRegString(HKEY hRoot, CString keyPath, CString valueName);
// As SetRegString, for a 32-bit number.
void SetRegDWord(HKEY hRoot, CString keyPath, CString valueName, DWORD value);
// Deletes one value; the open or delete result (ERROR_SUCCESS when deleted).
LONG DeleteRegValue(HKEY hRoot, CString keyPath, CString valueName);
