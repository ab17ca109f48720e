#pragma once
// A copy of the empty model for a benchmark, filled through the SQLite C API: a failure ends the
// benchmark program with a message.

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "platform/core/Path.h"
#include "platform/core/String.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>

inline void BenchmarkExec(sqlite3* db, const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql.c_str(), error ? error : "");
        std::exit(1);
    }
}

// Copies the empty model beside the program to the path and opens the copy.
inline sqlite3* OpenEmptyModelCopy(const CString& path)
{
    if (!AfxCopyFile(ProgramDirectory + "/res/empty.mdb", path, FALSE)) {
        std::fprintf(stderr, "no empty model beside the program\n");
        std::exit(1);
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path, &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "cannot open %s\n", path.GetString());
        std::exit(1);
    }
    return db;
}

// Opens a record set of the model (or of the database db) under a filter and reads every row; the
// number of rows. The plain work that benchmarks set beside the code they measure.
template <class TSet>
long BenchmarkReadRows(const CString& filter = CString(), CDatabase* db = nullptr)
{
    TSet set(db ? db : theModelDatabase.m_pDatabase);
    set.m_strFilter = filter;
    set.Open();
    long rows = 0;
    for (; !set.IsEOF(); set.MoveNext())
        ++rows;
    set.Close();
    return rows;
}
