#pragma once
// The program's registry writer: one string value, written under a key that is created when it
// does not exist yet. A failure is shown in a message box and the program goes on.

#include "platform/core/String.h"
#include "platform/sys/Registry.h"

// Creates or opens keyPath under hRoot and writes valueName as a string of exactly the text's
// characters (no terminating zero). A key that cannot be created shows "SetRegString::
// RegCreateKeyEX failed!", a value that cannot be written "SetRegString::RegSetValueEX failed!".
void SetRegString(HKEY hRoot, CString keyPath, CString valueName, CString text);
