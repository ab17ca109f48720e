#pragma once
// The prepared statements of a connection's record sets, kept for the next open of the same shape.
//
// A record set's SELECT is the same text at every open of its class but for the literals of its
// filter: "Matter_ID = 12" and "Matter_ID = 13". A filter made only of comparisons of a column
// with an integer or a quoted text, joined by AND, is turned into a shape with "?" in place of the
// literals and the literals as bound values; the statement of that shape is prepared once per
// connection and executed with the values, which SQLite compares exactly as it compares the
// literals. Any other filter runs as written, unprepared.

#include "platform/db/OdbcApi.h"

#include <string>
#include <vector>

namespace AfxOdbc {

// The shape of a simple filter ("Column = <integer>" or "Column = '<text>'", joined by AND,
// column names plain or in brackets, or an integer in place of the column as in "1 = 0") and the
// values taken out of it, in order. FALSE, with nothing changed, for any other filter.
bool ParameterizeFilter(const std::string& filter, std::string* shape, std::vector<Kind>* kinds,
                        std::vector<Value>* values);

// TRUE when a statement may change the schema (anything but SELECT, INSERT, UPDATE, DELETE and
// a transaction's BEGIN, COMMIT, END and ROLLBACK): the prepared statements are dropped before
// it runs.
bool MayChangeSchema(const char* sql);

// The SELECT (and the INSERT) a record set composed for its table, columns and sort, kept so
// that the next set of the same table, columns and sort takes the texts instead of composing
// them again (a model object's set names some forty columns).
struct ComposedSelect
{
    std::string table;
    std::string sort;
    std::vector<std::string> columns; // as the set names them
    std::vector<unsigned char> kinds; // the set's kind of each column
    std::vector<unsigned char> numbered; // 1 for a key the database numbers
    // Where each row's number comes from: the column that is the row number itself (the first key
    // the database numbers that the set reads as an integer); else kRowNumberFirst, the select
    // reads it first; or kRowNumberNotRead for a set opened read-only without a text column, which
    // never finds a row again (a text longer than its buffer is read again by its row's number).
    static constexpr int kRowNumberFirst = -1;
    static constexpr int kRowNumberNotRead = -2;
    int rowidColumn = kRowNumberFirst;
    bool readOnly = false; // composed for a set opened read-only
    std::string select; // "SELECT [rowid, ]<columns> FROM <table>"
    std::string order;  // " ORDER BY <sort, rowid>"
    std::string insert; // the INSERT of a new row, once a set of this shape has added one
};

class StatementCache
{
public:
    static constexpr size_t kMaxStatements = 64;

    StatementCache() = default;
    StatementCache(const StatementCache&) = delete;
    StatementCache& operator=(const StatementCache&) = delete;
    ~StatementCache() { Clear(); }

    // The statement prepared for that text, now the caller's, or null when none is kept. binding,
    // when given, receives the record of how its columns are bound (not bound when none was kept).
    void* Take(const std::string& sql, ColumnBinding* binding = nullptr);
    // Gives a statement prepared for that text back, its cursor closed, with the record of its
    // columns' binding when they are left bound. A statement prepared before the last Clear
    // (generation differs), or one of a text already kept, is freed.
    void Keep(const std::string& sql, void* hstmt, unsigned generation, ColumnBinding* binding = nullptr);
    // A statement handle kept for the next open, or null: one not prepared, its cursor closed. An
    // open whose shape is kept gives the handle it allocated back here instead of freeing it.
    void* TakeSpare();
    void KeepSpare(void* hstmt);
    // The selects composed on the connection, the one kept last at the end. At most
    // kMaxComposed are kept.
    static constexpr size_t kMaxComposed = 128;
    std::vector<ComposedSelect>& Composed() { return m_composed; }
    void KeepComposed(ComposedSelect composed);
    // Frees every statement kept, and forgets the composed selects (a schema change may change
    // a table's numbered key); statements taken before it are freed when given back.
    void Clear();
    unsigned Generation() const { return m_nGeneration; }
    size_t Size() const { return m_entries.size(); }

private:
    struct Entry
    {
        std::string sql;
        void* hstmt;
        ColumnBinding binding;
    };
    std::vector<Entry> m_entries; // the one given back last is last
    std::vector<void*> m_spares;
    std::vector<ComposedSelect> m_composed;
    unsigned m_nGeneration = 0;
};

} // namespace AfxOdbc
