#pragma once
// Private profile (INI) files. A file name without a folder names a file in the user's
// configuration folder ($XDG_CONFIG_HOME/orvo/profiles), as Windows resolved such names in its own
// folder; a path is used as it is. Sections and keys compare without regard to ASCII case. A write
// goes into a file beside the old one that is renamed over it.

#include "platform/core/String.h"

// The integer of a key; nDefault when the file, section or key is missing or the value does not
// begin with a number.
UINT GetPrivateProfileInt(LPCTSTR lpAppName, LPCTSTR lpKeyName, int nDefault, LPCTSTR lpFileName);
// The text of a key, or the default.
CString AfxGetPrivateProfileString(LPCTSTR lpAppName, LPCTSTR lpKeyName, LPCTSTR lpDefault, LPCTSTR lpFileName);
// Writes a key (creating file and section); a NULL string deletes the key. FALSE when the file
// cannot be written.
BOOL WritePrivateProfileString(LPCTSTR lpAppName, LPCTSTR lpKeyName, LPCTSTR lpString, LPCTSTR lpFileName);
// The file a profile name stands for.
CString AfxGetProfilePath(LPCTSTR lpFileName);
