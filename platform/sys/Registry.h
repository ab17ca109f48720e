#pragma once
// The registry, file-backed. Each root key is one text file under the user's configuration folder
// ($XDG_CONFIG_HOME/orvo/registry/HKEY_CURRENT_USER and so on). Key paths and value names compare
// without regard to ASCII case and keep the case they were first written with; values are typed
// (REG_SZ, REG_DWORD). Keys made or deleted are written at once; the values set or deleted
// through an open key are written together when that key is closed (RegCloseKey answers
// ERROR_CANTWRITE when that write fails), and those of keys still open when the program ends as
// it ends. Each write goes into a file beside the old one that is renamed over it, so a failed
// write leaves the registry as it was; a file that cannot be read as a registry is never
// overwritten (ERROR_BADDB). A root's file is read once and kept; it is read again when another
// program changed it (another inode, size or modification time, or a file written in the last
// moments), and this process's values not yet written are set again on what it then holds.
//
// The data sources of the driver manager stand in the registry under
// HKEY_CURRENT_USER\SOFTWARE\ODBC\odbc.ini\<name>: the key itself is kept in the file like any
// other, but its values go to the user data source <name> (platform/db/DataSource.h), where the
// driver manager reads them; the Access driver's DBQ becomes the SQLite driver's Database there.
//
// File format, one entry a line, fields separated by a tab:
//     ORVO REGISTRY 1
//     key     <path>                       a key (its parents have lines of their own)
//     value   <type>  <name>  <data>       a value of the key above it; type "sz" or "dword"
// Names and string data escape "\" tab, line feed and carriage return with a backslash ("\\",
// "\t", "\n", "\r"); the default value has an empty name. DWORD data is decimal. Key paths hold
// no control characters (such a path is refused).

#include "platform/core/String.h"

#include <cstdint>

typedef struct HKEY__* HKEY;
typedef HKEY* PHKEY;
typedef DWORD REGSAM;
typedef DWORD* LPDWORD;

#define HKEY_CLASSES_ROOT ((HKEY)(uintptr_t)0x80000000u)
#define HKEY_CURRENT_USER ((HKEY)(uintptr_t)0x80000001u)
#define HKEY_LOCAL_MACHINE ((HKEY)(uintptr_t)0x80000002u)
#define HKEY_USERS ((HKEY)(uintptr_t)0x80000003u)

#define REG_NONE 0u
#define REG_SZ 1u
#define REG_DWORD 4u

#define REG_OPTION_NON_VOLATILE 0u
#define REG_CREATED_NEW_KEY 1u
#define REG_OPENED_EXISTING_KEY 2u

#define KEY_QUERY_VALUE 0x0001u
#define KEY_SET_VALUE 0x0002u
#define KEY_CREATE_SUB_KEY 0x0004u
#define KEY_READ 0x20019u
#define KEY_WRITE 0x20006u
#define KEY_ALL_ACCESS 0xF003Fu

#define ERROR_SUCCESS 0L
#define ERROR_FILE_NOT_FOUND 2L
#define ERROR_INVALID_HANDLE 6L
#define ERROR_INVALID_PARAMETER 87L
#define ERROR_BADDB 1009L
#define ERROR_CANTWRITE 1013L
#define ERROR_KEY_DELETED 1018L
#define ERROR_MORE_DATA 234L

// Creates the key (and the keys above it) or opens it when it exists; the class, options, access
// and security arguments are accepted and ignored. lpdwDisposition (may be NULL) tells which.
LONG RegCreateKeyEx(HKEY hKey, LPCTSTR lpSubKey, DWORD Reserved, LPTSTR lpClass, DWORD dwOptions, REGSAM samDesired,
                    void* lpSecurityAttributes, PHKEY phkResult, LPDWORD lpdwDisposition);
// Writes a value of an open key. REG_SZ data ends at cbData or at its first NUL; REG_DWORD takes
// exactly four bytes. Other types: ERROR_INVALID_PARAMETER.
LONG RegSetValueEx(HKEY hKey, LPCTSTR lpValueName, DWORD Reserved, DWORD dwType, const BYTE* lpData, DWORD cbData);
LONG RegCloseKey(HKEY hKey);
// Opens an existing key (ERROR_FILE_NOT_FOUND when it does not exist). The key of the SQLite
// driver's stand-in, HKEY_LOCAL_MACHINE\SOFTWARE\ODBC\ODBCINST.INI\<any driver>, exists when
// that driver is registered with the driver manager; a data source key exists when the data
// source does.
LONG RegOpenKeyEx(HKEY hKey, LPCTSTR lpSubKey, DWORD ulOptions, REGSAM samDesired, PHKEY phkResult);
// Reads a value. lpcbData holds the buffer size and receives the value's size (a string without
// a terminating zero; one is added when the buffer has room); ERROR_MORE_DATA when the buffer is
// too small. lpType and lpData may be NULL. Values of a data source key come from the data source
// (DBQ is read from the SQLite driver's Database); "Driver" of a driver key is the driver's name.
LONG RegQueryValueEx(HKEY hKey, LPCTSTR lpValueName, LPDWORD lpReserved, LPDWORD lpType, BYTE* lpData,
                     LPDWORD lpcbData);
// Deletes a key with the keys below it; a data source key also removes the data source.
LONG RegDeleteKey(HKEY hKey, LPCTSTR lpSubKey);
// Deletes one value of an open key (ERROR_FILE_NOT_FOUND when there is none).
LONG RegDeleteValue(HKEY hKey, LPCTSTR lpValueName);

// The file of a root key ("" for a handle that is no root).
CString AfxGetRegistryFile(HKEY hRoot);
