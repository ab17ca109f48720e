#pragma once
// The program file and the current directory, as the Windows calls give them.

#include "platform/core/Types.h"

// The full path of the program file (the module argument is the program's own; NULL names it)
// into the buffer, cut to nSize - 1 characters and ended with a zero. Returns the characters
// copied, 0 on failure.
DWORD GetModuleFileName(HMODULE hModule, LPTSTR lpFilename, DWORD nSize);

// The current directory. With a buffer large enough it is copied (ended with a zero) and the
// result is its length; otherwise nothing is copied and the result is the size needed, the zero
// included. 0 on failure.
DWORD GetCurrentDirectory(DWORD nBufferLength, LPTSTR lpBuffer);
// Makes the folder (either slash) the current directory.
BOOL SetCurrentDirectory(LPCTSTR lpPathName);

// The path GetModuleFileName reports from now on, in place of the running program's (a test that
// stands for a program installed elsewhere); NULL or empty restores the real one.
void AfxSetModuleFileName(LPCTSTR lpPath);
