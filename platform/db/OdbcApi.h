#pragma once
// The layer's one contact with the ODBC headers of the driver manager. Those headers declare
// Windows-style types (HWND, BOOL, ULONG) that clash with the layer's own, so only OdbcApi.cpp
// includes them; the rest of platform/db reaches the driver manager through this small interface
// of standard types. Handles are passed as opaque pointers.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace AfxOdbc {

// Return codes of the calls, with the driver manager's values.
constexpr short kSuccess = 0;
constexpr short kSuccessWithInfo = 1;
constexpr short kNoData = 100;
constexpr short kError = -1;
constexpr short kInvalidHandle = -2;

inline bool Succeeded(short rc) { return rc == kSuccess || rc == kSuccessWithInfo; }

// The first diagnostic record of a failed call.
struct Error
{
    std::string state;   // SQLSTATE, five characters
    long native = 0;     // the driver's own error number
    std::string message; // the driver's text
};

// Diagnostics of the last call on a statement (when hstmt is not null) or on a connection.
Error Diagnose(void* hdbc, void* hstmt);

// How a column or parameter is exchanged: 32-bit and 64-bit integers and yes/no values travel as
// integers, dates as calendar seconds of local time.
enum class Kind : unsigned char { Integer, Real, Timestamp, Text };

// One value of a column or parameter.
struct Value
{
    bool null = false;
    int64_t integer = 0; // Integer, and Timestamp as seconds since the epoch
    double real = 0;
    std::string text;
};

// ---- Connections ----
// Connects with a driver-manager connect text (no "ODBC;" prefix). On failure the handle is freed
// and error holds the diagnostics.
short Connect(const std::string& connect, void** phdbc, Error* error);
void Disconnect(void* hdbc);
short SetAutoCommit(void* hdbc, bool on);
short EndTransaction(void* hdbc, bool commit);

// ---- Statements ----
short AllocStatement(void* hdbc, void** phstmt);
void FreeStatement(void* hstmt);
short Prepare(void* hstmt, const std::string& sql);
// Prepares a write (INSERT, UPDATE or DELETE with at least one parameter) that is to run many
// times. The SQLite driver keeps the compiled form only of a statement it takes for a query (its
// text starts with SELECT or WITH) and runs it again at each Execute with the new parameters; any
// other statement it compiles anew at every Execute, which costs more than the write itself. An
// unused WITH clause in front of the write makes it one the driver keeps; what the write does, its
// errors and their texts are the same. A statement without parameters must not be prepared so:
// the driver would run it only at the first fetch.
short PrepareRepeatedWrite(void* hstmt, const std::string& sql);
// Binds the parameters and executes a prepared statement; count must be the number of the
// statement's parameters, every one given. The parameters stay bound to buffers of the call
// until the statement's next Execute binds them again (or ExecDirect or Prepare drops them), so
// that a failure keeps its diagnostics; nothing else reads them. A statement that returned rows
// must have its cursor closed first.
short Execute(void* hstmt, const Kind* kinds, const Value* const* values, int count);
short ExecDirect(void* hstmt, const std::string& sql);
void CloseCursor(void* hstmt);
short ColumnCount(void* hstmt, int* count);
// Reads the whole text of column nColumn (1-based) of the current row, however long.
short ReadText(void* hstmt, int nColumn, std::string* text, bool* isNull);
// Fetches the next row of a single-row fetch; kNoData at the end.
short Fetch(void* hstmt);
short GetInteger(void* hstmt, int nColumn, int64_t* value, bool* isNull);

// How a reader that leaves its columns bound last bound a statement's result columns. It travels
// with the statement (a connection keeps it beside the prepared statement), so that the next
// reading of the statement through the same reader, with the same layout, binds nothing again.
struct ColumnBinding
{
    uint64_t epoch = 0; // the reader's buffers the columns point into; 0 when not bound
    size_t nRows = 0;
    std::vector<Kind> kinds;
    std::vector<size_t> widths;
};

// Reads the rows of an executed SELECT a block at a time through bound buffers. The buffers belong
// to the reader and are kept from one statement to the next, grown only when a statement needs
// more: a connection reads through one reader, so opening a set allocates nothing once the
// reader has seen a set of its size. The first block holds a few rows, so that a one-row read binds
// and copies no more (a statement the reader left bound starts with the block it ended with); each
// full block makes the next one larger, up to kMaxBlockRows. Texts are
// bound with the width the caller asks for: a longer text is marked truncated (with its whole
// length when the driver knows it) and must be read again by the caller.
class RowReader
{
public:
    struct Cell
    {
        bool null;
        bool truncated;
        int64_t integer;
        double real;
        const char* text;
        size_t length; // for a truncated text, its whole length, or 0 when not known
    };

    static constexpr size_t kFirstBlockRows = 4;
    static constexpr size_t kMaxBlockRows = 128;
    static constexpr size_t kDefaultTextWidth = 256;

    // A reader that keeps bindings may leave a statement's columns bound to its buffers at
    // Finish; it must outlive every statement it left so (a connection's reader does: the
    // connection frees its statements first).
    explicit RowReader(bool keepsBindings = false) : m_bKeepsBindings(keepsBindings) {}
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    // Binds one buffer per result column, in column order. textWidths, when given, holds the
    // bytes of each text column's cell (a zero, or no entry, takes kDefaultTextWidth). binding,
    // when given, is the statement's record of how it is bound: a statement still bound by this
    // reader to the same layout is not bound again, and the record follows every binding.
    short Bind(void* hstmt, const std::vector<Kind>& kinds, const std::vector<size_t>* textWidths = nullptr,
               ColumnBinding* binding = nullptr);
    // Fetches the next block; *rows is 0 at the end.
    short FetchBlock(size_t* rows);
    // Column nColumn (0-based) of row nRow (0-based) of the block last fetched.
    Cell At(size_t nRow, size_t nColumn) const;
    // Closes the cursor and unbinds the buffers; the buffers stay for the next statement. With
    // leaveBound, a reader that keeps bindings leaves the columns of a statement given with its
    // record bound, for the statement's next reading: the driver writes into bound buffers only
    // when it fetches, and every fetch through the reader checks the binding first.
    void Finish(bool leaveBound = false);
    // TRUE between Bind and Finish.
    bool InUse() const { return m_hstmt != nullptr; }

private:
    short BindBlock(size_t nRows);

    void* m_hstmt = nullptr;
    const bool m_bKeepsBindings;
    ColumnBinding* m_pBinding = nullptr;
    // Changes whenever the cells or the indicators move: bindings made before point elsewhere.
    uint64_t m_nEpoch = 0;
    std::vector<Kind> m_kinds;
    std::vector<size_t> m_widths;  // bytes of one cell of each column
    std::vector<size_t> m_offsets; // where each column's cells start in m_buffer
    // The cells of every column, left uninitialised: the driver writes every cell it reports.
    std::unique_ptr<unsigned char[]> m_buffer;
    size_t m_nBufferBytes = 0;
    std::vector<long> m_lengths; // length or null indicators, column by column
    size_t m_nBlockRows = 0;
    size_t m_nFetched = 0;
    bool m_bEnded = false;
};

// ---- Data sources and drivers ----
// Writes key=value into a section of the user data-source file (odbc.ini); a null key removes
// the section, a null value removes the key.
bool WriteDataSourceEntry(const char* section, const char* key, const char* value);
// Reads a value of the user data-source file; empty when it is missing. The file's values are
// read once and kept until the file changes (another inode, size or modification time).
std::string ReadDataSourceEntry(const char* section, const char* key);
// The names of the drivers registered with the driver manager.
std::vector<std::string> InstalledDrivers();

} // namespace AfxOdbc
