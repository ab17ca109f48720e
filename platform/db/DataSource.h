#pragma once
// User data sources of the driver manager. unixODBC keeps them in the user's odbc.ini (or the
// file that ODBCINI names); they are written with SQLWritePrivateProfileString. The system was
// written for the Access driver: the values it writes for a data source go through
// AfxMapDataSourceValue, which turns them into the SQLite driver's (DBQ becomes Database, the
// driver becomes SQLite3). Every data source carries NoCreat=1, so a missing database file is an
// error and never a new empty database.

#include "platform/core/String.h"

// TRUE when the SQLite 3 ODBC driver is registered with the driver manager: the layer's answer to
// "the Access ODBC driver is installed".
BOOL AfxIsDatabaseDriverInstalled();

// Registers (or rewrites) a user data source for a database file, with a description.
BOOL AfxRegisterDataSource(LPCTSTR lpszName, LPCTSTR lpszDatabase, LPCTSTR lpszDescription);
// Points an existing data source at another database file (the Access driver's DBQ).
BOOL AfxSetDataSourceDatabase(LPCTSTR lpszName, LPCTSTR lpszDatabase);
// Removes a user data source; TRUE also when there was none.
BOOL AfxRemoveDataSource(LPCTSTR lpszName);
// TRUE when a user data source of that name exists.
BOOL AfxIsDataSourceRegistered(LPCTSTR lpszName);
// A value of a user data source (its file is under "Database"); empty when missing.
CString AfxGetDataSourceValue(LPCTSTR lpszName, LPCTSTR lpszKey);

// Writes one value that the system gives for a data source under the Access driver's names (the
// registry values under "SOFTWARE\ODBC\odbc.ini\<name>"): mapped by AfxMapDataSourceValue and
// written into the user data source. NoCreat=1 is kept.
BOOL AfxWriteDataSourceValue(LPCTSTR lpszName, LPCTSTR lpszKey, LPCTSTR lpszValue);

// The SQLite driver's key and value for a key and value written for the Access driver: DBQ
// becomes Database with the path in its on-disk form; Driver becomes SQLite3 whatever driver it
// named; other keys pass unchanged. Keys compare without regard to case.
void AfxMapDataSourceValue(CString& strKey, CString& strValue);
