#pragma once
// Reads a database file with SQLite itself, past the layer under test, so that a test sees what
// was really stored.

#include "platform/core/Path.h"

#include <sqlite3.h>

#include <cstdio>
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

// Copies a file byte for byte; false when either file fails.
inline bool CopyBytesWithStdio(const CString& from, const CString& to)
{
    FILE* in = std::fopen(NormalizePath(from).Str().c_str(), "rb");
    FILE* out = in ? std::fopen(NormalizePath(to).Str().c_str(), "wb") : nullptr;
    bool ok = in && out;
    char block[65536];
    for (size_t n; ok && (n = std::fread(block, 1, sizeof block, in)) > 0;)
        ok = std::fwrite(block, 1, n, out) == n;
    ok = ok && !std::ferror(in);
    if (in)
        std::fclose(in);
    if (out)
        ok = std::fclose(out) == 0 && ok;
    return ok;
}

// Leaves at target what a run killed inside a large write leaves of the database at source: the
// file with pages of the unfinished write in it, and beside it ("<target>-journal") the journal
// that undoes them. The write is sql, run in one transaction with a cache of two pages, so that
// its pages reach the file before it ends; the source stays as it was. False when the write left
// no journal.
inline bool CopyCaughtInsideAWrite(const CString& source, const CString& target, const char* sql)
{
    sqlite3* db = nullptr;
    bool caught = false;
    if (sqlite3_open_v2(NormalizePath(source).Str().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, "PRAGMA cache_size = 2; BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK &&
        sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
        caught = CopyBytesWithStdio(source, target) && CopyBytesWithStdio(source + "-journal", target + "-journal");
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return caught;
}

// Leaves at target what a run killed inside a large edit of the plain model database plain
// leaves: the file with the object committedName committed (plain gets it too) and pages of an
// unfinished edit in it, and beside it the journal that undoes them. The edit runs moreSql, then
// inserts 2000 objects ("Unfinished <n>"): the insert pushes the pages moreSql changed out of the
// cache into the file, so that what moreSql did shows in the file without its journal.
inline bool LeaveModelCaughtInsideALargeEdit(const CString& plain, const char* committedName, const CString& target,
                                            const std::string& moreSql = std::string())
{
    sqlite3* db = nullptr;
    bool added = sqlite3_open_v2(NormalizePath(plain).Str().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    const std::string insert = "INSERT INTO Matter (Name, Data_Type) VALUES ('" + std::string(committedName) + "', 'Folder')";
    added = added && sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    const std::string edit = moreSql + "; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                                       "INSERT INTO Matter (Name, Data_Type, Description) "
                                       "SELECT 'Unfinished ' || i, 'Folder', hex(randomblob(200)) FROM n";
    return added && CopyCaughtInsideAWrite(plain, target, edit.c_str());
}
