#include "platform/db/DatabaseFailure.h"

#include <cstdlib>
#include <sqlite3.h>

BOOL IsDatabaseFileFailure(const CDBException& e)
{
    // "State:<SQLSTATE>,Native:<number>,Origin:[ODBC]"; the layer's own failures have none.
    const int at = e.m_strStateNativeOrigin.Find(",Native:");
    if (at < 0)
        return FALSE;
    const long native = std::strtol(e.m_strStateNativeOrigin.GetString() + at + 8, nullptr, 10);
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
