#include "platform/db/DatabaseFailure.h"

#include <cstdlib>
#include <sqlite3.h>

namespace {

// The native error number of the failure: the SQLite driver gives SQLite's result code, which the
// failure carries in its state text ("State:<SQLSTATE>,Native:<number>,Origin:[ODBC]"); -1 for
// the layer's own failures, which have none.
long NativeError(const CDBException& e)
{
    const int at = e.m_strStateNativeOrigin.Find(",Native:");
    return at < 0 ? -1 : std::strtol(e.m_strStateNativeOrigin.GetString() + at + 8, nullptr, 10);
}

} // namespace

BOOL IsDatabaseFileFailure(const CDBException& e)
{
    const long native = NativeError(e);
    if (native < 0)
        return FALSE;
    // The primary result code: the low byte of an extended one.
    switch (native & 0xff) {
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL IsKeyHeldFailure(const CDBException& e)
{
    const long native = NativeError(e);
    if (native == SQLITE_CONSTRAINT_UNIQUE || native == SQLITE_CONSTRAINT_PRIMARYKEY)
        return TRUE;
    // The SQLite driver gives the primary code alone, shared by every constraint; its message says
    // which one refused the row (a key that is a primary key has a unique index too).
    return native == SQLITE_CONSTRAINT && e.m_strError.Find("UNIQUE constraint failed") >= 0;
}
