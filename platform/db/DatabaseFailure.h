#pragma once
// What a failure of the database says about its file.

#include "platform/db/DBException.h"

// Whether the database file failed, not the statement: it could not be written or read (a full
// disk, a read-only file system, an input/output error) or not be opened. The SQLite driver gives
// SQLite's result code as its native error number, which the failure carries in its state text.
BOOL IsDatabaseFileFailure(const CDBException& e);

// Whether the statement was refused because a unique index (a table's key) holds its values
// already: another writer stored a row of the same key first.
BOOL IsKeyHeldFailure(const CDBException& e);
