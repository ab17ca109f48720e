#pragma once
// Reads a database file with SQLite itself, past the layer under test, so that a test sees what
// was really stored.

#include "platform/core/Path.h"

#include <sqlite3.h>

#include <string>
#include <vector>

// The rows of a query, each as its cells joined by "|" (a NULL cell as "NULL"); no rows when the
// file cannot be opened or the query fails.
inline std::vector<std::string> QueryWithSqlite(const CString& file, const char* sql)
{
    std::vector<std::string> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(NormalizePath(file).Str().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK)
            while (sqlite3_step(statement) == SQLITE_ROW) {
                std::string row;
                for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                    const unsigned char* text = sqlite3_column_text(statement, i);
                    row += (i ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "NULL");
                }
                rows.push_back(row);
            }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return rows;
}
