#include "common/ModelSchema.h"

#include <cstdio>
#include <strings.h>

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

#define MODEL_NUMBERED true
#define MODEL_PLAIN false
#define MODEL_CONNECT_FIXED ModelConnectKind::Fixed
#define MODEL_CONNECT_CURRENT ModelConnectKind::Current
#define MODEL_CONNECT_INITIAL ModelConnectKind::Initial

namespace {

// One array of columns per table.
#define MODEL_TABLE(cls, table, sql, connect, bracketed, own) const ModelColumnInfo cls##_columns[] = {
#define MODEL_LONG(member, column, init, numbered) {#member, column, ModelColumnKind::Long, 0, (double)(init), nullptr, numbered},
#define MODEL_INT(member, column, init) {#member, column, ModelColumnKind::Int, 0, (double)(init), nullptr, false},
#define MODEL_BOOL(member, column, init) {#member, column, ModelColumnKind::Bool, 0, (double)(init), nullptr, false},
#define MODEL_DOUBLE(member, column, init) {#member, column, ModelColumnKind::Double, 0, (double)(init), nullptr, false},
#define MODEL_DATE(member, column) {#member, column, ModelColumnKind::Date, 0, 0.0, nullptr, false},
#define MODEL_TEXT(member, column, width, init) {#member, column, ModelColumnKind::Text, width, 0.0, init, false},
#define MODEL_TABLE_END(cls) };
#include "common/ModelTables.inc"

// Then the tables; this pass leaves the column macros out, so the columns expand to nothing.
#define MODEL_TABLE(cls, table, sql, connect, bracketed, own) \
    {#cls, table, sql, connect, (bracketed) != 0, cls##_columns, (int)(sizeof cls##_columns / sizeof cls##_columns[0])},
const ModelTableInfo g_tables[] = {
#include "common/ModelTables.inc"
};

std::string SqlText(const char* text)
{
    std::string out = "'";
    for (const char* p = text; *p; ++p) {
        out += *p;
        if (*p == '\'')
            out += '\'';
    }
    return out + "'";
}

std::string ModelSchemaNumber(double value, bool integral)
{
    char buffer[64];
    if (integral)
        std::snprintf(buffer, sizeof buffer, "%lld", (long long)value);
    else
        std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

std::string ColumnSql(const ModelColumnInfo& c)
{
    std::string sql = std::string("[") + c.name + "] ";
    if (c.numbered)
        return sql + "INTEGER PRIMARY KEY AUTOINCREMENT";
    switch (c.kind) {
    case ModelColumnKind::Long:
    case ModelColumnKind::Int:
        return sql + "INTEGER DEFAULT " + ModelSchemaNumber(c.number, true);
    case ModelColumnKind::Bool:
        return sql + "INTEGER DEFAULT " + (c.number != 0 ? "1" : "0");
    case ModelColumnKind::Double:
        return sql + "DOUBLE DEFAULT " + ModelSchemaNumber(c.number, false);
    case ModelColumnKind::Date:
        return sql + "DATETIME DEFAULT NULL";
    case ModelColumnKind::Text:
        return sql + (c.width > 255 ? "TEXT" : "VARCHAR(" + std::to_string(c.width) + ")") +
               " COLLATE NOCASE DEFAULT " + SqlText(c.text);
    }
    return sql;
}

// The columns the model's record sets filter by as a key ("Process_ID = 12", "Name = '...'"),
// gathered from their filters. Wherever a table has one of them, it is indexed, unless it is the
// table's numbered key, which is the row number itself. Columns that only sort out a few kinds of
// row (Target_Type, Verb) are left out: an index on them would cost every write and spare no
// reads. Data_Type and Process_Category are indexed: the deletion guard of every Object looks for
// the few form-like Objects and the few processes of the form categories among all the Objects
// and processes of the model, which without the indexes it reads one by one.
const char* const kKeyColumns[] = {
    "Matter_ID",        "FormingMatter_ID",      "FormingMatterID",    "SubMatter_ID",          "SubMatterID",
    "Submit_Sub_Matter_ID", "Submit_Form_Matter_ID", "Database_TableID", "Process_ID",         "Sub_Process_ID",
    "WorkflowProcess_ID", "Actor_ID",            "Rela_ID",            "Sub_ID",                "Tag",
    "WorkflowState_Tag", "PreviousProcessTag",   "NextProcessTag",     "Name",                  "List_Name",
    "Function_Name",    "Member_Name",           "Variable_Name",      "String_Name",
    "Data_Type",        "Process_Category",
};

// Look-ups by two columns whose first alone leaves many rows to read one by one. A web form's
// box row is found by its form and its page element ("FormingMatter_ID = 12 AND
// Web_SubMatter_ID = 40"): every box of a captured page asks for its own, and the form's index
// alone has the database read every row of the form for each of them.
struct PairIndex
{
    const char* table;
    const char* first;
    const char* second;
};
const PairIndex kPairIndexes[] = {
    {"FORM_SUBMATTER", "FormingMatter_ID", "Web_SubMatter_ID"},
};

} // namespace

const ModelTableInfo* GetModelTables(int* pCount)
{
    *pCount = (int)(sizeof g_tables / sizeof g_tables[0]);
    return g_tables;
}

const ModelTableInfo* FindModelTable(const char* name)
{
    for (const ModelTableInfo& t : g_tables)
        if (strcasecmp(t.name, name) == 0)
            return &t;
    return nullptr;
}

std::string MakeModelSchemaSql()
{
    std::string sql;
    for (const ModelTableInfo& t : g_tables) {
        sql += std::string("CREATE TABLE [") + t.name + "] (\n";
        for (int i = 0; i < t.columnCount; ++i)
            sql += "    " + ColumnSql(t.columns[i]) + (i + 1 < t.columnCount ? ",\n" : "\n");
        sql += ");\n";
    }
    return sql;
}

std::string MakeModelIndexSql()
{
    std::string sql;
    for (const ModelTableInfo& t : g_tables) {
        for (int i = 0; i < t.columnCount; ++i) {
            const ModelColumnInfo& c = t.columns[i];
            if (c.numbered)
                continue;
            for (const char* key : kKeyColumns) {
                if (strcasecmp(key, c.name) != 0)
                    continue;
                sql += std::string("CREATE INDEX IF NOT EXISTS [IX_") + t.name + "_" + c.name + "] ON [" + t.name + "] ([" +
                       c.name + "]);\n";
                break;
            }
        }
    }
    for (const PairIndex& p : kPairIndexes)
        sql += std::string("CREATE INDEX IF NOT EXISTS [IX_") + p.table + "_" + p.first + "_" + p.second + "] ON [" +
               p.table + "] ([" + p.first + "], [" + p.second + "]);\n";
    return sql;
}

// The macros above are this source's own.
#undef MODEL_NUMBERED
#undef MODEL_PLAIN
#undef MODEL_CONNECT_FIXED
#undef MODEL_CONNECT_CURRENT
#undef MODEL_CONNECT_INITIAL
