#include "platform/db/OdbcApi.h"

#include "platform/core/AsciiChars.h"

#include <sql.h>
#include <sqlext.h>
#include <odbcinst.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <type_traits>
#include <utility>

#include <sys/stat.h>

// The driver manager's own answer to where the user data-source file is (ODBCINI, else the
// user's .odbc.ini); declared in its installer's extension header.
extern "C" BOOL _odbcinst_UserINI(char* pszFileName, BOOL bVerify);

static_assert(std::is_same_v<SQLLEN, long>, "length indicators are kept as long");

namespace AfxOdbc {

namespace {

// The one environment of the process, made at first use and kept until exit.
SQLHENV Environment()
{
    static SQLHENV env = [] {
        SQLHENV h = SQL_NULL_HENV;
        if (SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h)))
            SQLSetEnvAttr(h, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        return h;
    }();
    return env;
}

Error DiagnoseHandle(SQLSMALLINT type, SQLHANDLE handle)
{
    Error error;
    SQLCHAR state[8] = {0};
    SQLCHAR message[1024] = {0};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    if (handle && SQL_SUCCEEDED(SQLGetDiagRec(type, handle, 1, state, &native, message,
                                              (SQLSMALLINT)sizeof message, &length))) {
        error.state = reinterpret_cast<const char*>(state);
        error.native = native;
        error.message = reinterpret_cast<const char*>(message);
    }
    return error;
}

SQL_TIMESTAMP_STRUCT ToTimestamp(int64_t seconds)
{
    time_t when = (time_t)seconds;
    struct tm local {};
    localtime_r(&when, &local);
    SQL_TIMESTAMP_STRUCT ts {};
    ts.year = (SQLSMALLINT)(local.tm_year + 1900);
    ts.month = (SQLUSMALLINT)(local.tm_mon + 1);
    ts.day = (SQLUSMALLINT)local.tm_mday;
    ts.hour = (SQLUSMALLINT)local.tm_hour;
    ts.minute = (SQLUSMALLINT)local.tm_min;
    ts.second = (SQLUSMALLINT)local.tm_sec;
    return ts;
}

int64_t FromTimestamp(const SQL_TIMESTAMP_STRUCT& ts)
{
    struct tm local {};
    local.tm_year = ts.year - 1900;
    local.tm_mon = ts.month - 1;
    local.tm_mday = ts.day;
    local.tm_hour = ts.hour;
    local.tm_min = ts.minute;
    local.tm_sec = ts.second;
    local.tm_isdst = -1;
    return (int64_t)mktime(&local);
}

size_t CellBytes(Kind kind, size_t textWidth)
{
    switch (kind) {
    case Kind::Integer: return sizeof(SQLBIGINT);
    case Kind::Real: return sizeof(SQLDOUBLE);
    case Kind::Timestamp: return sizeof(SQL_TIMESTAMP_STRUCT);
    case Kind::Text: return textWidth;
    }
    return 0;
}

SQLSMALLINT CType(Kind kind)
{
    switch (kind) {
    case Kind::Integer: return SQL_C_SBIGINT;
    case Kind::Real: return SQL_C_DOUBLE;
    case Kind::Timestamp: return SQL_C_TYPE_TIMESTAMP;
    case Kind::Text: return SQL_C_CHAR;
    }
    return SQL_C_CHAR;
}

} // namespace

Error Diagnose(void* hdbc, void* hstmt)
{
    if (hstmt)
        return DiagnoseHandle(SQL_HANDLE_STMT, hstmt);
    return DiagnoseHandle(SQL_HANDLE_DBC, hdbc);
}

short Connect(const std::string& connect, void** phdbc, Error* error)
{
    *phdbc = nullptr;
    SQLHENV env = Environment();
    if (!env) {
        if (error)
            error->message = "The ODBC driver manager could not be initialised.";
        return kError;
    }
    SQLHDBC hdbc = SQL_NULL_HDBC;
    SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_DBC, env, &hdbc);
    if (!SQL_SUCCEEDED(rc)) {
        if (error)
            *error = DiagnoseHandle(SQL_HANDLE_ENV, env);
        return rc;
    }
    std::string text = connect;
    SQLCHAR out[1024];
    SQLSMALLINT outLength = 0;
    rc = SQLDriverConnect(hdbc, nullptr, reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS, out,
                          (SQLSMALLINT)sizeof out, &outLength, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(rc)) {
        if (error)
            *error = DiagnoseHandle(SQL_HANDLE_DBC, hdbc);
        SQLFreeHandle(SQL_HANDLE_DBC, hdbc);
        return rc;
    }
    *phdbc = hdbc;
    return rc;
}

void Disconnect(void* hdbc)
{
    if (!hdbc)
        return;
    SQLDisconnect(hdbc);
    SQLFreeHandle(SQL_HANDLE_DBC, hdbc);
}

short SetAutoCommit(void* hdbc, bool on)
{
    return SQLSetConnectAttr(hdbc, SQL_ATTR_AUTOCOMMIT,
                             reinterpret_cast<SQLPOINTER>((uintptr_t)(on ? SQL_AUTOCOMMIT_ON : SQL_AUTOCOMMIT_OFF)), 0);
}

short EndTransaction(void* hdbc, bool commit)
{
    return SQLEndTran(SQL_HANDLE_DBC, hdbc, commit ? SQL_COMMIT : SQL_ROLLBACK);
}

short AllocStatement(void* hdbc, void** phstmt)
{
    SQLHSTMT hstmt = SQL_NULL_HSTMT;
    SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_STMT, hdbc, &hstmt);
    *phstmt = SQL_SUCCEEDED(rc) ? hstmt : nullptr;
    return rc;
}

void FreeStatement(void* hstmt)
{
    if (hstmt)
        SQLFreeHandle(SQL_HANDLE_STMT, hstmt);
}

short Prepare(void* hstmt, const std::string& sql)
{
    // Parameters bound for the statement the handle held before are dropped; from here on every
    // Execute binds each parameter of this one anew.
    SQLFreeStmt(hstmt, SQL_RESET_PARAMS);
    std::string text = sql;
    return SQLPrepare(hstmt, reinterpret_cast<SQLCHAR*>(text.data()), (SQLINTEGER)text.size());
}

short PrepareRepeatedWrite(void* hstmt, const std::string& sql)
{
    return Prepare(hstmt, "WITH orvo_kept_write(n) AS (SELECT 1) " + sql);
}

short Execute(void* hstmt, const Kind* kinds, const Value* const* values, int count)
{
    // The parameters of the statement's last execution were bound to buffers that are gone.
    // Every one of them is bound again here, before the next execution, and not dropped when
    // that one returned: any call on the statement clears its diagnostics, and a failure must
    // keep its message for the caller. Binding a parameter again replaces its binding, so they
    // need not be dropped first (which cost the driver more than binding them).
    // The buffers the driver reads at execution: indicators and converted values, one per parameter.
    std::vector<SQLLEN> indicators((size_t)count);
    std::vector<SQL_TIMESTAMP_STRUCT> stamps((size_t)count);
    for (int i = 0; i < count; ++i) {
        const Value& v = *values[i];
        SQLUSMALLINT n = (SQLUSMALLINT)(i + 1);
        SQLRETURN rc = SQL_SUCCESS;
        SQLLEN& ind = indicators[(size_t)i];
        switch (kinds[i]) {
        case Kind::Integer:
            ind = v.null ? SQL_NULL_DATA : 0;
            rc = SQLBindParameter(hstmt, n, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0,
                                  const_cast<int64_t*>(&v.integer), 0, &ind);
            break;
        case Kind::Real:
            ind = v.null ? SQL_NULL_DATA : 0;
            rc = SQLBindParameter(hstmt, n, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0,
                                  const_cast<double*>(&v.real), 0, &ind);
            break;
        case Kind::Timestamp:
            ind = v.null ? SQL_NULL_DATA : 0;
            stamps[(size_t)i] = ToTimestamp(v.integer);
            rc = SQLBindParameter(hstmt, n, SQL_PARAM_INPUT, SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 19, 0,
                                  &stamps[(size_t)i], 0, &ind);
            break;
        case Kind::Text:
            // A text with no NUL inside goes as a NUL-terminated text, which the driver reads in
            // place; a text given with its length the driver first copies into a buffer of its own.
            ind = v.null ? SQL_NULL_DATA
                  : std::memchr(v.text.data(), 0, v.text.size()) ? (SQLLEN)v.text.size()
                                                                  : (SQLLEN)SQL_NTS;
            rc = SQLBindParameter(hstmt, n, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                  v.text.empty() ? 1 : v.text.size(), 0,
                                  const_cast<char*>(v.text.data()), (SQLLEN)v.text.size(), &ind);
            break;
        }
        if (!SQL_SUCCEEDED(rc))
            return rc;
    }
    SQLRETURN rc = SQLExecute(hstmt);
    if (rc == SQL_NO_DATA)
        rc = SQL_SUCCESS; // a write that touched no row
    return rc;
}

short ExecDirect(void* hstmt, const std::string& sql)
{
    SQLFreeStmt(hstmt, SQL_RESET_PARAMS); // see Execute
    std::string text = sql;
    SQLRETURN rc = SQLExecDirect(hstmt, reinterpret_cast<SQLCHAR*>(text.data()), (SQLINTEGER)text.size());
    return rc == SQL_NO_DATA ? (short)SQL_SUCCESS : rc;
}

void CloseCursor(void* hstmt)
{
    if (hstmt)
        SQLFreeStmt(hstmt, SQL_CLOSE);
}

short ColumnCount(void* hstmt, int* count)
{
    SQLSMALLINT n = 0;
    SQLRETURN rc = SQLNumResultCols(hstmt, &n);
    *count = n;
    return rc;
}

short Fetch(void* hstmt)
{
    return SQLFetch(hstmt);
}

short GetInteger(void* hstmt, int nColumn, int64_t* value, bool* isNull)
{
    SQLBIGINT v = 0;
    SQLLEN ind = 0;
    SQLRETURN rc = SQLGetData(hstmt, (SQLUSMALLINT)nColumn, SQL_C_SBIGINT, &v, sizeof v, &ind);
    *isNull = ind == SQL_NULL_DATA;
    *value = *isNull ? 0 : v;
    return rc;
}

short ReadText(void* hstmt, int nColumn, std::string* text, bool* isNull)
{
    text->clear();
    *isNull = false;
    char chunk[4096];
    for (;;) {
        SQLLEN ind = 0;
        SQLRETURN rc = SQLGetData(hstmt, (SQLUSMALLINT)nColumn, SQL_C_CHAR, chunk, sizeof chunk, &ind);
        if (rc == SQL_NO_DATA)
            return SQL_SUCCESS;
        if (!SQL_SUCCEEDED(rc))
            return rc;
        if (ind == SQL_NULL_DATA) {
            *isNull = true;
            return SQL_SUCCESS;
        }
        // A chunk that did not hold the rest carries sizeof chunk - 1 bytes and its NUL.
        size_t got = (ind == SQL_NO_TOTAL || ind >= (SQLLEN)sizeof chunk) ? sizeof chunk - 1 : (size_t)ind;
        text->append(chunk, got);
        if (rc == SQL_SUCCESS)
            return SQL_SUCCESS;
    }
}

namespace {

// Epochs of every reader's buffers, never the same twice in the process.
uint64_t NextEpoch()
{
    static std::atomic<uint64_t> last {0};
    return ++last;
}

} // namespace

short RowReader::Bind(void* hstmt, const std::vector<Kind>& kinds, const std::vector<size_t>* textWidths,
                      ColumnBinding* binding)
{
    m_hstmt = hstmt;
    m_kinds = kinds;
    m_nFetched = 0;
    m_bEnded = false;
    m_widths.assign(kinds.size(), 0);
    m_offsets.assign(kinds.size(), 0);
    for (size_t c = 0; c < kinds.size(); ++c) {
        size_t width = textWidths && c < textWidths->size() ? (*textWidths)[c] : 0;
        // Cells stay 8-byte aligned for the integers, doubles and timestamps after a text.
        width = (CellBytes(kinds[c], width ? width : kDefaultTextWidth) + 7) & ~size_t(7);
        m_widths[c] = width;
    }
    // A reader that unbinds at Finish leaves no binding for the record to trust.
    if (binding && !m_bKeepsBindings)
        binding->epoch = 0;
    m_pBinding = m_bKeepsBindings ? binding : nullptr;
    // The statement's attributes point at this reader's count of rows fetched; still bound by
    // this reader, the statement has them already.
    SQLRETURN rc = SQL_SUCCESS;
    if (!m_pBinding || m_nEpoch == 0 || m_pBinding->epoch != m_nEpoch) {
        if (m_pBinding)
            m_pBinding->epoch = 0;
        rc = SQLSetStmtAttr(hstmt, SQL_ATTR_ROW_BIND_TYPE, reinterpret_cast<SQLPOINTER>(SQL_BIND_BY_COLUMN), 0);
        if (SQL_SUCCEEDED(rc))
            rc = SQLSetStmtAttr(hstmt, SQL_ATTR_ROWS_FETCHED_PTR, &m_nFetched, 0);
    }
    // A statement still bound by this reader starts with the block it was bound with last: a set
    // of a dozen rows would otherwise be bound for four rows and then again for more at every open.
    size_t nFirstRows = kFirstBlockRows;
    if (m_pBinding && m_nEpoch != 0 && m_pBinding->epoch == m_nEpoch && m_pBinding->kinds == m_kinds &&
        m_pBinding->widths == m_widths)
        nFirstRows = m_pBinding->nRows;
    if (SQL_SUCCEEDED(rc))
        rc = BindBlock(nFirstRows);
    return rc;
}

short RowReader::BindBlock(size_t nRows)
{
    size_t bytes = 0;
    for (size_t c = 0; c < m_kinds.size(); ++c) {
        m_offsets[c] = bytes;
        bytes += m_widths[c] * nRows;
    }
    if (bytes > m_nBufferBytes || m_nEpoch == 0) {
        if (bytes > m_nBufferBytes) {
            m_buffer.reset(new unsigned char[bytes]);
            m_nBufferBytes = bytes;
        }
        m_nEpoch = NextEpoch();
    }
    if (m_lengths.size() < m_kinds.size() * nRows) {
        m_lengths.resize(m_kinds.size() * nRows);
        m_nEpoch = NextEpoch();
    }
    m_nBlockRows = nRows;
    // The same layout over the same buffers gives the same addresses: a statement this reader
    // bound so is bound already.
    if (m_pBinding && m_pBinding->epoch == m_nEpoch && m_pBinding->nRows == nRows && m_pBinding->kinds == m_kinds &&
        m_pBinding->widths == m_widths)
        return SQL_SUCCESS;
    if (m_pBinding)
        m_pBinding->epoch = 0;
    SQLRETURN rc = SQLSetStmtAttr(m_hstmt, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(nRows), 0);
    for (size_t c = 0; SQL_SUCCEEDED(rc) && c < m_kinds.size(); ++c)
        rc = SQLBindCol(m_hstmt, (SQLUSMALLINT)(c + 1), CType(m_kinds[c]), m_buffer.get() + m_offsets[c],
                        (SQLLEN)m_widths[c], &m_lengths[c * nRows]);
    if (m_pBinding && SQL_SUCCEEDED(rc)) {
        m_pBinding->epoch = m_nEpoch;
        m_pBinding->nRows = nRows;
        m_pBinding->kinds = m_kinds;
        m_pBinding->widths = m_widths;
    }
    return rc;
}

short RowReader::FetchBlock(size_t* rows)
{
    *rows = 0;
    // A block that came back short was the last one: the driver has met the end already.
    if (m_bEnded)
        return SQL_SUCCESS;
    // A full block means a walk: the next one is larger, so that a walk of thousands of rows
    // takes few calls while a keyed read binds no more than its row.
    if (m_nFetched == m_nBlockRows && m_nBlockRows < kMaxBlockRows) {
        SQLRETURN rc = BindBlock(std::min(m_nBlockRows * 8, kMaxBlockRows));
        if (!SQL_SUCCEEDED(rc))
            return rc;
    }
    m_nFetched = 0;
    SQLRETURN rc = SQLFetch(m_hstmt);
    if (rc == SQL_NO_DATA) {
        m_bEnded = true;
        return SQL_SUCCESS;
    }
    if (!SQL_SUCCEEDED(rc))
        return rc;
    *rows = (size_t)m_nFetched;
    if (m_nFetched < m_nBlockRows)
        m_bEnded = true;
    return rc;
}

RowReader::Cell RowReader::At(size_t nRow, size_t nColumn) const
{
    Cell cell {};
    long ind = m_lengths[nColumn * m_nBlockRows + nRow];
    if (ind == SQL_NULL_DATA) {
        cell.null = true;
        return cell;
    }
    const unsigned char* p = m_buffer.get() + m_offsets[nColumn] + nRow * m_widths[nColumn];
    switch (m_kinds[nColumn]) {
    case Kind::Integer:
        std::memcpy(&cell.integer, p, sizeof(SQLBIGINT));
        break;
    case Kind::Real:
        std::memcpy(&cell.real, p, sizeof(SQLDOUBLE));
        break;
    case Kind::Timestamp: {
        SQL_TIMESTAMP_STRUCT ts;
        std::memcpy(&ts, p, sizeof ts);
        cell.integer = FromTimestamp(ts);
        break;
    }
    case Kind::Text:
        cell.text = reinterpret_cast<const char*>(p);
        if (ind == SQL_NO_TOTAL || ind >= (long)m_widths[nColumn]) {
            cell.truncated = true;
            cell.length = ind == SQL_NO_TOTAL ? 0 : (size_t)ind;
        } else {
            cell.length = (size_t)ind;
        }
        break;
    }
    return cell;
}

void RowReader::Finish(bool leaveBound)
{
    if (!m_hstmt)
        return;
    SQLFreeStmt(m_hstmt, SQL_CLOSE);
    if (!leaveBound || !m_pBinding || m_pBinding->epoch != m_nEpoch) {
        SQLFreeStmt(m_hstmt, SQL_UNBIND);
        SQLSetStmtAttr(m_hstmt, SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0);
        SQLSetStmtAttr(m_hstmt, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(1), 0);
        if (m_pBinding)
            m_pBinding->epoch = 0;
    }
    m_hstmt = nullptr;
    m_pBinding = nullptr;
}

namespace {

// The user data-source file's values as read, kept while the file stays as it was, so that a
// look-up does not read and parse the whole file again. Other programs change the file in place:
// a change shows as another inode, size or modification time, and the file is read again. A file
// modified less than kOdbcApiSettledNs before it was read is read again at the next look-up as well, so
// that two writes within one tick of the file system's clock (whose times then agree) are not
// taken for one. The file is read as the driver manager reads it: "[section]" lines, "key=value"
// lines with the blanks around key and value dropped, ";" and "#" lines as comments, sections and
// keys without regard to case, the first of two alike.
struct DataSourceFile
{
    std::string envFile; // ODBCINI when the file was named
    bool named = false;
    std::string file;
    bool loaded = false;
    bool settled = false;
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    long long modifiedNs = 0;
    std::map<std::pair<std::string, std::string>, std::string> values; // lower-case names
};

const long long kOdbcApiSettledNs = 50000000LL; // 50 ms

std::mutex g_fileMutex;
DataSourceFile g_file;

std::string TrimBlanks(const std::string& text)
{
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return std::string();
    size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The file the driver manager reads; asked again only when ODBCINI changed (the driver manager
// sees no other change inside a running process).
const std::string& UserDataSourceFile()
{
    const char* env = std::getenv("ODBCINI");
    std::string envFile = env ? env : "";
    if (!g_file.named || envFile != g_file.envFile) {
        char path[FILENAME_MAX + 1] = {0};
        g_file.file = _odbcinst_UserINI(path, 0) ? path : "";
        g_file.envFile = envFile;
        g_file.named = true;
        g_file.loaded = false;
    }
    return g_file.file;
}

// The values of the user data-source file as it is now: read again when it changed or had not
// settled when it was read last.
void RefreshDataSourceFile()
{
    const std::string& file = UserDataSourceFile();
    struct stat st;
    bool exists = !file.empty() && ::stat(file.c_str(), &st) == 0;
    if (g_file.loaded && g_file.settled && exists == g_file.exists &&
        (!exists || (st.st_dev == g_file.device && st.st_ino == g_file.inode && st.st_size == g_file.size &&
                     (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec == g_file.modifiedNs)))
        return;
    g_file.values.clear();
    g_file.loaded = true;
    g_file.settled = true;
    g_file.exists = false;
    FILE* in = file.empty() ? nullptr : std::fopen(file.c_str(), "rb");
    if (!in)
        return;
    std::string text;
    if (::fstat(fileno(in), &st) == 0) {
        g_file.exists = true;
        g_file.device = st.st_dev;
        g_file.inode = st.st_ino;
        g_file.size = st.st_size;
        g_file.modifiedNs = (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
        struct timespec now;
        ::clock_gettime(CLOCK_REALTIME, &now);
        g_file.settled = (long long)now.tv_sec * 1000000000LL + now.tv_nsec - g_file.modifiedNs >= kOdbcApiSettledNs;
    } else {
        g_file.settled = false;
    }
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        text.append(buffer, n);
    std::fclose(in);
    std::string section;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        std::string line = TrimBlanks(text.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
        pos = end == std::string::npos ? text.size() : end + 1;
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line[0] == '[') {
            size_t close = line.find(']');
            section = AsciiLowerText(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
            continue;
        }
        size_t equal = line.find('=');
        std::string key = AsciiLowerText(TrimBlanks(line.substr(0, equal)));
        std::string value = equal == std::string::npos ? std::string() : TrimBlanks(line.substr(equal + 1));
        g_file.values.emplace(std::make_pair(section, key), value);
    }
}

} // namespace

bool WriteDataSourceEntry(const char* section, const char* key, const char* value)
{
    // A value the file holds already is not written again: the driver manager rewrites the whole
    // file for each entry, and a generation run registers the same data source every time.
    if (section && key && value && *value && ReadDataSourceEntry(section, key) == value)
        return true;
    std::lock_guard<std::mutex> lock(g_fileMutex);
    UWORD mode = ODBC_BOTH_DSN;
    SQLGetConfigMode(&mode);
    SQLSetConfigMode(ODBC_USER_DSN);
    bool ok = SQLWritePrivateProfileString(section, key, value, "odbc.ini");
    SQLSetConfigMode(mode);
    g_file.loaded = false;
    return ok;
}

std::string ReadDataSourceEntry(const char* section, const char* key)
{
    if (!section || !key)
        return std::string();
    std::lock_guard<std::mutex> lock(g_fileMutex);
    RefreshDataSourceFile();
    auto it = g_file.values.find(std::make_pair(AsciiLowerText(section), AsciiLowerText(key)));
    return it == g_file.values.end() ? std::string() : it->second.substr(0, 4095);
}

std::vector<std::string> InstalledDrivers()
{
    std::vector<std::string> names;
    std::vector<char> buffer(16384, 0);
    WORD used = 0;
    if (!SQLGetInstalledDrivers(buffer.data(), (WORD)buffer.size(), &used))
        return names;
    for (const char* p = buffer.data(); *p && p < buffer.data() + buffer.size(); p += std::strlen(p) + 1)
        names.emplace_back(p);
    return names;
}

} // namespace AfxOdbc
