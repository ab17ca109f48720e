// Makes the program's database: an SQLite file holding the empty table [Vaccination_Record].
//
// usage: halvane_make_database <database file>

#include <sqlite3.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: halvane_make_database <database file>\n");
        return 2;
    }
    std::remove(argv[1]);
    sqlite3* db = nullptr;
    if (sqlite3_open(argv[1], &db) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", argv[1], db ? sqlite3_errmsg(db) : "cannot be made");
        sqlite3_close(db);
        return 1;
    }
    const char* schema =
        "CREATE TABLE [Vaccination_Record] ("
        "[Object__6] INTEGER PRIMARY KEY AUTOINCREMENT, "
        "[Name_7] TEXT COLLATE NOCASE DEFAULT '', "
        "[Object__8] TEXT COLLATE NOCASE DEFAULT '', "
        "[Object__9] TEXT COLLATE NOCASE DEFAULT '', "
        "[Object__10] TIMESTAMP DEFAULT NULL);";
    char* error = nullptr;
    if (sqlite3_exec(db, schema, nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error ? error : "the table cannot be made");
        sqlite3_free(error);
        sqlite3_close(db);
        return 1;
    }
    sqlite3_close(db);
    return 0;
}
