#pragma once
// The description of the 36 model tables (ModelTables.inc) as data: the schema of the empty model
// is made from it at build time, and the tests walk it. Only standard headers are used here, so
// that the build-time tool that makes the empty model can compile it on its own.

#include <string>

enum class ModelColumnKind { Long, Int, Bool, Double, Date, Text };

// Which default connect text a record set returns.
enum class ModelConnectKind {
    Fixed,   // "ODBC;DSN=New Vumo;"
    Current, // the current value of ModelConnectString
    Initial, // "ODBC;DSN=" and the initial value of ModelDataSourceName
};

struct ModelColumnInfo
{
    const char* member; // the member's name without "m_"
    const char* name;   // the column name
    ModelColumnKind kind;
    int width;          // characters of a text column (255, or 32000 for a memo)
    double number;      // the initial value of a numeric, yes/no or date column
    const char* text;   // the initial value of a text column
    bool numbered;      // an integer key the database numbers itself
};

struct ModelTableInfo
{
    const char* recordSet;  // the record-set class
    const char* name;       // the table name
    const char* defaultSQL; // the class's default SQL
    ModelConnectKind connect;
    bool bracketed;         // the class binds its column names in brackets
    const ModelColumnInfo* columns;
    int columnCount;
};

// The tables in the order of the table in code.
const ModelTableInfo* GetModelTables(int* pCount);
// The table of that name (compared without regard to case), or null.
const ModelTableInfo* FindModelTable(const char* name);

// The statements that create the 36 tables: text columns compare without regard to case, yes/no
// columns hold 0 or 1, every column defaults to its record set's initial value, and the keys the
// database numbers are INTEGER PRIMARY KEY AUTOINCREMENT.
std::string MakeModelSchemaSql();

// The statements that give every column the model's readers look rows up by (a process's
// objects, a form's items, an object by its name, ...) an index of its own, named
// "IX_<table>_<column>", and the few look-ups by two columns an index of the pair,
// "IX_<table>_<column>_<column>". Each is CREATE INDEX IF NOT EXISTS, so a model file made before
// the indexes existed gains them when the statements run on its working copy.
std::string MakeModelIndexSql();
