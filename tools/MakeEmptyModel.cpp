// Build-time tool: makes the empty model, the SQLite file every new project starts from, from the
// schema of the model tables (the table in code) and the seed rows of data/EmptyModelSeed.txt.
//
//     orvo_make_empty_model <seed file> <model file>
//
// A fault in the seed file (an unknown table or column, a row with the wrong number of cells, a
// cell that is not a number where one is needed) stops the build with the file and line.

#include "common/ModelSchema.h"
#include "platform/core/Embedded.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <string>
#include <strings.h>
#include <vector>

// The tool has no resources of its own (the library's resource table asks for them).
const AfxEmbeddedFile* AfxGetEmbeddedFiles(size_t* count)
{
    *count = 0;
    return nullptr;
}

namespace {

struct Failure
{
    std::string message;
};

std::string Trim(const std::string& s)
{
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos)
        return std::string();
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// The cells of a line: split at "|" that is not escaped, trimmed, escapes resolved.
std::vector<std::string> SplitCells(const std::string& line)
{
    std::vector<std::string> cells;
    std::string raw;
    std::vector<std::string> raws;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
            raw += line[i];
            raw += line[++i];
        } else if (line[i] == '|') {
            raws.push_back(raw);
            raw.clear();
        } else {
            raw += line[i];
        }
    }
    raws.push_back(raw);
    for (const std::string& r : raws) {
        std::string t = Trim(r);
        std::string cell;
        for (size_t i = 0; i < t.size(); ++i) {
            if (t[i] == '\\' && i + 1 < t.size()) {
                char c = t[++i];
                cell += c == 't' ? '\t' : c;
            } else {
                cell += t[i];
            }
        }
        cells.push_back(cell);
    }
    return cells;
}

std::string BuildTime()
{
    time_t now = std::time(nullptr);
    struct tm local {};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

class Seeder
{
public:
    explicit Seeder(sqlite3* db) : m_db(db) {}
    ~Seeder() { Finish(); }

    void BeginTable(const std::string& name)
    {
        Finish();
        m_table = FindModelTable(name.c_str());
        if (!m_table)
            throw Failure {"no model table \"" + name + "\""};
        m_columns.clear();
    }

    bool HasColumns() const { return !m_columns.empty(); }

    void SetColumns(const std::vector<std::string>& names)
    {
        if (!m_table)
            throw Failure {"columns before a [table] line"};
        std::string sql = std::string("INSERT INTO [") + m_table->name + "] (";
        std::string marks;
        for (const std::string& n : names) {
            const ModelColumnInfo* found = nullptr;
            for (int i = 0; i < m_table->columnCount; ++i)
                if (strcasecmp(m_table->columns[i].name, n.c_str()) == 0)
                    found = &m_table->columns[i];
            if (!found)
                throw Failure {"table " + std::string(m_table->name) + " has no column \"" + n + "\""};
            sql += std::string(m_columns.empty() ? "" : ", ") + "[" + found->name + "]";
            marks += m_columns.empty() ? "?" : ", ?";
            m_columns.push_back(found);
        }
        sql += ") VALUES (" + marks + ")";
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &m_insert, nullptr) != SQLITE_OK)
            throw Failure {sqlite3_errmsg(m_db)};
    }

    void AddRow(const std::vector<std::string>& cells)
    {
        if (cells.size() != m_columns.size())
            throw Failure {"a row of " + std::to_string(cells.size()) + " cells under " +
                           std::to_string(m_columns.size()) + " columns"};
        sqlite3_reset(m_insert);
        sqlite3_clear_bindings(m_insert);
        for (size_t i = 0; i < cells.size(); ++i)
            Bind((int)i + 1, *m_columns[i], cells[i]);
        if (sqlite3_step(m_insert) != SQLITE_DONE)
            throw Failure {sqlite3_errmsg(m_db)};
    }

private:
    void Finish()
    {
        if (m_insert)
            sqlite3_finalize(m_insert);
        m_insert = nullptr;
    }

    long long Integer(const ModelColumnInfo& c, const std::string& cell)
    {
        if (cell == "TRUE" && c.kind == ModelColumnKind::Bool)
            return 1;
        if (cell == "FALSE" && c.kind == ModelColumnKind::Bool)
            return 0;
        char* end = nullptr;
        errno = 0;
        long long v = std::strtoll(cell.c_str(), &end, 10);
        if (cell.empty() || *end || errno)
            throw Failure {std::string("column ") + c.name + " needs a number, not \"" + cell + "\""};
        if (c.kind == ModelColumnKind::Bool && v != 0 && v != 1)
            throw Failure {std::string("column ") + c.name + " is TRUE or FALSE, not \"" + cell + "\""};
        return v;
    }

    void Bind(int n, const ModelColumnInfo& c, const std::string& cell)
    {
        switch (c.kind) {
        case ModelColumnKind::Long:
        case ModelColumnKind::Int:
        case ModelColumnKind::Bool:
            sqlite3_bind_int64(m_insert, n, Integer(c, cell));
            break;
        case ModelColumnKind::Double: {
            char* end = nullptr;
            double v = std::strtod(cell.c_str(), &end);
            if (cell.empty() || *end)
                throw Failure {std::string("column ") + c.name + " needs a number, not \"" + cell + "\""};
            sqlite3_bind_double(m_insert, n, v);
            break;
        }
        case ModelColumnKind::Date:
            if (cell.empty() || cell == "0")
                sqlite3_bind_null(m_insert, n);
            else if (cell == "(build time)")
                sqlite3_bind_text(m_insert, n, BuildTime().c_str(), -1, SQLITE_TRANSIENT);
            else
                sqlite3_bind_text(m_insert, n, cell.c_str(), -1, SQLITE_TRANSIENT);
            break;
        case ModelColumnKind::Text:
            sqlite3_bind_text(m_insert, n, cell.c_str(), -1, SQLITE_TRANSIENT);
            break;
        }
    }

    sqlite3* m_db;
    const ModelTableInfo* m_table = nullptr;
    std::vector<const ModelColumnInfo*> m_columns;
    sqlite3_stmt* m_insert = nullptr;
};

void Exec(sqlite3* db, const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        Failure f {error ? error : "SQLite failed"};
        sqlite3_free(error);
        throw f;
    }
}

void Seed(sqlite3* db, const char* seedPath)
{
    std::ifstream in(seedPath);
    if (!in)
        throw Failure {std::string("cannot read ") + seedPath};
    Seeder seeder(db);
    std::string line;
    int number = 0;
    bool inTable = false;
    try {
        while (std::getline(in, line)) {
            ++number;
            std::string t = Trim(line);
            if (t.empty() || t[0] == '#')
                continue;
            if (t.front() == '[' && t.back() == ']') {
                seeder.BeginTable(t.substr(1, t.size() - 2));
                inTable = true;
                continue;
            }
            if (!inTable)
                throw Failure {"a row before any [table] line"};
            if (!seeder.HasColumns())
                seeder.SetColumns(SplitCells(line));
            else
                seeder.AddRow(SplitCells(line));
        }
    } catch (Failure& f) {
        f.message = std::string(seedPath) + ":" + std::to_string(number) + ": " + f.message;
        throw;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: orvo_make_empty_model <seed file> <model file>\n";
        return 2;
    }
    // Made beside the target and renamed over it, so a failed run leaves no half-made model.
    std::string target = argv[2];
    std::string temporary = target + ".making";
    std::remove(temporary.c_str());
    sqlite3* db = nullptr;
    try {
        if (sqlite3_open(temporary.c_str(), &db) != SQLITE_OK)
            throw Failure {std::string("cannot create ") + temporary};
        Exec(db, "BEGIN");
        Exec(db, MakeModelSchemaSql());
        Exec(db, MakeModelIndexSql());
        Seed(db, argv[1]);
        Exec(db, "COMMIT");
        if (sqlite3_close(db) != SQLITE_OK)
            throw Failure {"cannot finish " + temporary};
        db = nullptr;
        if (std::rename(temporary.c_str(), target.c_str()) != 0)
            throw Failure {"cannot write " + target};
    } catch (const Failure& f) {
        if (db)
            sqlite3_close(db);
        std::remove(temporary.c_str());
        std::cerr << "orvo_make_empty_model: " << f.message << "\n";
        return 1;
    }
    return 0;
}
