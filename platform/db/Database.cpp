#include "platform/db/Database.h"

#include "platform/core/AsciiChars.h"
#include "platform/core/Path.h"
#include "platform/db/DataSource.h"
#include "platform/db/OdbcApi.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlTypeTranslation.h"
#include "platform/db/StatementCache.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

// The SQLite driver's key for results read by stepping through them (see CDatabase::Open).
const char kStepThroughResults[] = "StepAPI=1;";

// The SQLite library that the ODBC driver loads is the one this program links, so it can be set
// up before the driver's first connection. The program reaches the model from one thread only,
// and it never reads SQLite's memory statistics: without the locks that both of those cost, the
// driver's copying of every cell of a result runs about a third faster. The set-up must come
// before SQLite's first use, hence a static object.
struct SqliteSetUp
{
    SqliteSetUp()
    {
        sqlite3_config(SQLITE_CONFIG_MULTITHREAD);
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    }
};
const SqliteSetUp g_sqliteSetUp;

// Every connection that is open, for the file-operation guard. The list is never destroyed:
// global connection objects close theirs during the program's exit, in any order.
std::vector<CDatabase*>& OpenDatabases()
{
    static auto* list = new std::vector<CDatabase*>;
    return *list;
}

// The absolute form of an on-disk path with links resolved, so that two names of one file
// compare equal; a file that does not exist keeps its resolved folder and its own name.
CString CanonicalPath(const CString& diskPath)
{
    char resolved[PATH_MAX];
    if (::realpath(diskPath, resolved))
        return CString(resolved);
    int slash = diskPath.ReverseFind('/');
    CString folder = slash > 0 ? diskPath.Left(slash) : CString(slash == 0 ? "/" : ".");
    if (::realpath(folder, resolved))
        return CString(resolved) + "/" + diskPath.Mid(slash + 1);
    return diskPath;
}

// Whether a path names the file of an open connection. The guard runs before every file a run
// writes, so it compares the files themselves (device and inode: links and other spellings of
// one file are equal) with one status look-up each, instead of resolving every folder of the
// path; a path that names no file holds nothing.
BOOL IsHeldByOpenDatabase(const CString& diskPath)
{
    if (OpenDatabases().empty())
        return FALSE;
    struct stat target;
    if (::stat(diskPath, &target) != 0)
        return FALSE;
    for (CDatabase* pdb : OpenDatabases()) {
        struct stat held;
        if (!pdb->GetDatabaseFile().IsEmpty() && ::stat(pdb->GetDatabaseFile(), &held) == 0 &&
            held.st_dev == target.st_dev && held.st_ino == target.st_ino)
            return TRUE;
    }
    return FALSE;
}

// The parts of a connect text: "key=value" entries separated by ";", where a value in braces
// may hold ";".
std::vector<CString> SplitConnect(const CString& text)
{
    std::vector<CString> parts;
    CString current;
    int depth = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        char c = text[i];
        if (c == '{')
            ++depth;
        else if (c == '}' && depth > 0)
            --depth;
        if (c == ';' && depth == 0) {
            parts.push_back(current);
            current.Empty();
        } else {
            current += c;
        }
    }
    parts.push_back(current);
    return parts;
}

// A database path as a connect text can carry it. The driver ends a value at the first ";" and
// knows no braces: a path holding one would name another file (and one it may create). Such a
// path goes as an SQLite file address, every byte but letters, digits and "/._-~" written as
// "%" and two hex digits; any other path goes as it is.
CString DatabaseValue(const CString& path)
{
    if (path.FindOneOf(";{}") < 0)
        return path;
    static const char hex[] = "0123456789ABCDEF";
    CString address = "file:";
    for (int i = 0; i < path.GetLength(); ++i) {
        const unsigned char c = (unsigned char)path[i];
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || (c != 0 && std::strchr("/._-~", c)))
            address += (char)c;
        else
            address += CString("%") + hex[c >> 4] + hex[c & 15];
    }
    return address;
}

} // namespace

CString AfxMakeDriverConnect(LPCTSTR lpszDSN, LPCTSTR lpszConnect)
{
    std::vector<CString> entries;
    if (lpszDSN && *lpszDSN)
        entries.push_back(CString("DSN=") + lpszDSN);
    std::vector<CString> parts = SplitConnect(CString(lpszConnect));
    for (size_t i = 0; i < parts.size(); ++i) {
        CString part = parts[i];
        part.Trim();
        if (part.IsEmpty() || (i == 0 && part.CompareNoCase("ODBC") == 0))
            continue;
        int eq = part.Find('=');
        CString key = eq < 0 ? part : part.Left(eq);
        CString value = eq < 0 ? CString() : part.Mid(eq + 1);
        key.Trim();
        if (key.CompareNoCase("NoCreat") == 0)
            continue;
        if (lpszDSN && *lpszDSN && key.CompareNoCase("DSN") == 0)
            continue;
        AfxMapDataSourceValue(key, value);
        if (key == "Database")
            value = DatabaseValue(value);
        entries.push_back(key + "=" + value);
    }
    entries.push_back("NoCreat=1");
    CString out;
    for (const CString& e : entries)
        out += e + ";";
    return out;
}

CDatabase::CDatabase()
    : m_pStatements(std::make_unique<AfxOdbc::StatementCache>()), m_pRowReader(std::make_unique<AfxOdbc::RowReader>(true))
{
}

CDatabase::~CDatabase()
{
    Close();
}

BOOL CDatabase::Open(LPCTSTR lpszDSN, BOOL /*bExclusive*/, BOOL /*bReadOnly*/, LPCTSTR lpszConnect,
                     BOOL /*bUseCursorLib*/)
{
    if (IsOpen())
        return TRUE;
    CString connect = AfxMakeDriverConnect(lpszDSN, lpszConnect);
    AfxOdbc::Error error;
    // The driver is asked to step through a result as it is fetched: by default it copies every
    // cell of the whole result into texts of its own at execution and frees them at the end,
    // which costs about as much again as reading the rows. The layer reads a result whole before
    // it runs another statement on the connection, so the stepping cursor is always finished
    // first. The key is the driver's own; the connect text the program sees is unchanged.
    short rc = AfxOdbc::Connect((connect + kStepThroughResults).Str(), &m_hdbc, &error);
    if (!AfxOdbc::Succeeded(rc)) {
        m_hdbc = nullptr;
        throw new CDBException(rc, error.state.c_str(), error.message.c_str(), error.native);
    }
    m_strConnect = CString("ODBC;") + connect;

    // Learn which file the driver opened, for the file-operation guard.
    void* hstmt = nullptr;
    rc = AfxOdbc::AllocStatement(m_hdbc, &hstmt);
    if (AfxOdbc::Succeeded(rc))
        rc = AfxOdbc::ExecDirect(hstmt, "PRAGMA database_list");
    while (AfxOdbc::Succeeded(rc) && AfxOdbc::Fetch(hstmt) == AfxOdbc::kSuccess) {
        std::string name, file;
        bool isNull = false;
        AfxOdbc::ReadText(hstmt, 2, &name, &isNull);
        AfxOdbc::ReadText(hstmt, 3, &file, &isNull);
        if (name == "main") {
            m_strFile = file.empty() ? CString() : CanonicalPath(CString(file));
            break;
        }
    }
    AfxOdbc::Error failure;
    if (!AfxOdbc::Succeeded(rc)) {
        failure = AfxOdbc::Diagnose(m_hdbc, hstmt);
    } else if (m_strFile.IsEmpty()) {
        // A data source without a file (one removed while the driver manager still knew its
        // driver) gives the driver an empty name, and it would open a database in memory.
        rc = AfxOdbc::kError;
        failure.state = "IM002";
        failure.message = "The data source names no database file.";
    }
    AfxOdbc::FreeStatement(hstmt);
    if (!AfxOdbc::Succeeded(rc)) {
        AfxOdbc::Disconnect(m_hdbc);
        m_hdbc = nullptr;
        m_strConnect.Empty();
        m_strFile.Empty();
        throw new CDBException(rc, failure.state.c_str(), failure.message.c_str(), failure.native);
    }

    static bool guardInstalled = false;
    if (!guardInstalled) {
        AfxSetFileOperationGuard(&IsHeldByOpenDatabase);
        guardInstalled = true;
    }
    OpenDatabases().push_back(this);
    return TRUE;
}

void CDatabase::Close()
{
    if (!IsOpen())
        return;
    // A set's key not yet asked is read while the connection can still answer.
    SettlePendingKey();
    // Closing a set unregisters it, so walk a copy.
    std::vector<CRecordset*> sets = m_recordsets;
    for (CRecordset* pSet : sets)
        pSet->Close();
    m_recordsets.clear();
    if (m_nTransactionDepth > 0) {
        AfxOdbc::EndTransaction(m_hdbc, false);
        AfxOdbc::SetAutoCommit(m_hdbc, true);
        m_nTransactionDepth = 0;
        m_bTransactionUndone = FALSE;
    }
    m_pStatements->Clear();
    AfxOdbc::Disconnect(m_hdbc);
    m_hdbc = nullptr;
    m_strConnect.Empty();
    m_strFile.Empty();
    m_numberedColumns.clear();
    auto& open = OpenDatabases();
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
}

void CDatabase::ForgetKeyPending(const CRecordset* pSet)
{
    if (m_pKeyPending == pSet)
        m_pKeyPending = nullptr;
}

void CDatabase::SettlePendingKey(const CRecordset* pWriter)
{
    if (m_pKeyPending && m_pKeyPending != pWriter)
        m_pKeyPending->SettleInsertedKey();
}

void CDatabase::ExecuteSQL(LPCTSTR lpszSQL)
{
    if (!IsOpen())
        AfxThrowDBLayerException(AFX_SQL_ERROR_NOT_CONNECTED, "The database connection is not open.");
    SettlePendingKey();
    if (AfxOdbc::MayChangeSchema(lpszSQL)) {
        m_pStatements->Clear();
        // A table made again may number another key, or one made now a key it did not have.
        m_numberedColumns.clear();
    }
    // A CREATE TABLE in the Access engine's column types runs with SQLite's.
    CString statement, error;
    if (!TranslateCreateTableForSqlite(lpszSQL ? lpszSQL : "", &statement, &error))
        AfxThrowDBLayerException(AFX_SQL_ERROR, error);
    void* hstmt = nullptr;
    short rc = AfxOdbc::AllocStatement(m_hdbc, &hstmt);
    if (!AfxOdbc::Succeeded(rc))
        AfxThrowDBException(rc, this, nullptr);
    rc = AfxOdbc::ExecDirect(hstmt, statement.Str());
    if (!AfxOdbc::Succeeded(rc)) {
        AfxOdbc::Error error = AfxOdbc::Diagnose(m_hdbc, hstmt);
        AfxOdbc::FreeStatement(hstmt);
        NoteStatementFailed();
        throw new CDBException(rc, error.state.c_str(), error.message.c_str(), error.native);
    }
    AfxOdbc::FreeStatement(hstmt);
}

CString CDatabase::CheckIntegrity()
{
    if (!IsOpen())
        AfxThrowDBLayerException(AFX_SQL_ERROR_NOT_CONNECTED, "The database connection is not open.");
    SettlePendingKey();
    void* hstmt = nullptr;
    short rc = AfxOdbc::AllocStatement(m_hdbc, &hstmt);
    if (!AfxOdbc::Succeeded(rc))
        AfxThrowDBException(rc, this, nullptr);
    CString verdict;
    rc = AfxOdbc::ExecDirect(hstmt, "PRAGMA integrity_check");
    while (AfxOdbc::Succeeded(rc) && AfxOdbc::Succeeded(rc = AfxOdbc::Fetch(hstmt))) {
        std::string line;
        bool isNull = false;
        rc = AfxOdbc::ReadText(hstmt, 1, &line, &isNull);
        verdict += (verdict.IsEmpty() ? "" : "\n") + CString(line);
    }
    if (rc != AfxOdbc::kNoData || verdict.IsEmpty()) {
        AfxOdbc::Error error = AfxOdbc::Diagnose(m_hdbc, hstmt);
        AfxOdbc::FreeStatement(hstmt);
        throw new CDBException(AfxOdbc::Succeeded(rc) ? AfxOdbc::kError : rc, error.state.c_str(),
                               error.message.c_str(), error.native);
    }
    AfxOdbc::FreeStatement(hstmt);
    return verdict;
}

BOOL CDatabase::TryStatement(const char* sql)
{
    void* hstmt = nullptr;
    if (!AfxOdbc::Succeeded(AfxOdbc::AllocStatement(m_hdbc, &hstmt)))
        return FALSE;
    const BOOL ok = AfxOdbc::Succeeded(AfxOdbc::ExecDirect(hstmt, sql));
    AfxOdbc::FreeStatement(hstmt);
    return ok;
}

void CDatabase::NoteStatementFailed()
{
    if (!IsOpen() || m_nTransactionDepth == 0)
        return;
    // With automatic commits off the driver has begun the transaction before the first
    // statement, so a BEGIN succeeds only when SQLite has ended it on its own. The new one
    // matches what the driver believes, and holds the writes that follow until the end, where
    // they are undone with the rest.
    if (TryStatement("BEGIN"))
        m_bTransactionUndone = TRUE;
}

BOOL CDatabase::EndTransaction(bool bCommit)
{
    if (AfxOdbc::Succeeded(AfxOdbc::EndTransaction(m_hdbc, bCommit)))
        return TRUE;
    if (bCommit)
        m_strCommitError = AfxOdbc::Diagnose(m_hdbc, nullptr).message.c_str();
    // A failed commit keeps nothing. When SQLite has no transaction left (it rolled it back
    // itself), the driver's ROLLBACK fails as well and the driver would stay in its transaction
    // for good: every later one would join it and never commit. A BEGIN gives SQLite a
    // transaction again that the driver's ROLLBACK then ends.
    if (AfxOdbc::Succeeded(AfxOdbc::EndTransaction(m_hdbc, false)))
        return !bCommit;
    TryStatement("BEGIN");
    return AfxOdbc::Succeeded(AfxOdbc::EndTransaction(m_hdbc, false)) && !bCommit;
}

BOOL CDatabase::BeginTrans()
{
    if (!IsOpen())
        return FALSE;
    // Inside an open transaction the caller joins it: its writes stay whole with the outer ones.
    if (m_nTransactionDepth > 0) {
        ++m_nTransactionDepth;
        return TRUE;
    }
    if (!AfxOdbc::Succeeded(AfxOdbc::SetAutoCommit(m_hdbc, false)))
        return FALSE;
    m_nTransactionDepth = 1;
    m_bTransactionUndone = FALSE;
    return TRUE;
}

BOOL CDatabase::CommitTrans()
{
    if (!IsOpen() || m_nTransactionDepth == 0)
        return FALSE;
    if (--m_nTransactionDepth > 0)
        return !m_bTransactionUndone;
    // The outermost commit: after an inner rollback nothing of the transaction may be kept, not
    // even what the outer operation wrote after it.
    m_strCommitError.Empty();
    if (m_bTransactionUndone)
        m_strCommitError = "The transaction was undone by a failure inside it.";
    const BOOL ok = EndTransaction(!m_bTransactionUndone) && !m_bTransactionUndone;
    AfxOdbc::SetAutoCommit(m_hdbc, true);
    m_bTransactionUndone = FALSE;
    return ok;
}

BOOL CDatabase::Rollback()
{
    if (!IsOpen() || m_nTransactionDepth == 0)
        return FALSE;
    const BOOL ok = EndTransaction(false);
    if (--m_nTransactionDepth > 0) {
        // An inner rollback undoes the whole transaction; the connection stays out of
        // automatic commits so that the outer operation's further writes are undone at its end.
        m_bTransactionUndone = TRUE;
        return ok;
    }
    AfxOdbc::SetAutoCommit(m_hdbc, true);
    m_bTransactionUndone = FALSE;
    return ok;
}

void CDatabase::RegisterRecordset(CRecordset* pSet)
{
    if (std::find(m_recordsets.begin(), m_recordsets.end(), pSet) == m_recordsets.end())
        m_recordsets.push_back(pSet);
}

void CDatabase::UnregisterRecordset(CRecordset* pSet)
{
    m_recordsets.erase(std::remove(m_recordsets.begin(), m_recordsets.end(), pSet), m_recordsets.end());
}

std::vector<CString> CDatabase::GetTableShapes()
{
    std::vector<CString> shapes;
    if (!IsOpen())
        return shapes;
    void* hstmt = nullptr;
    short rc = AfxOdbc::AllocStatement(m_hdbc, &hstmt);
    if (AfxOdbc::Succeeded(rc))
        rc = AfxOdbc::ExecDirect(hstmt, "SELECT lower(m.name), lower(p.name), lower(p.type) "
                                        "FROM sqlite_master AS m, pragma_table_info(m.name) AS p "
                                        "WHERE m.type = 'table' AND m.name NOT LIKE 'sqlite!_%' ESCAPE '!' "
                                        "ORDER BY lower(m.name), lower(p.name)");
    CString table, columns;
    auto finishTable = [&] {
        if (!table.IsEmpty())
            shapes.push_back(table + "(" + columns + ")");
    };
    short fetched = AfxOdbc::kNoData;
    while (AfxOdbc::Succeeded(rc) && AfxOdbc::Succeeded(fetched = AfxOdbc::Fetch(hstmt))) {
        std::string name, column, type;
        bool isNull = false;
        AfxOdbc::ReadText(hstmt, 1, &name, &isNull);
        AfxOdbc::ReadText(hstmt, 2, &column, &isNull);
        AfxOdbc::ReadText(hstmt, 3, &type, &isNull);
        if (CString(name) != table) {
            finishTable();
            table = CString(name);
            columns.Empty();
        }
        columns += (columns.IsEmpty() ? CString() : CString(", ")) + CString(column) + " " + CString(type);
    }
    if (AfxOdbc::Succeeded(rc) && fetched != AfxOdbc::kNoData)
        rc = fetched;
    if (!AfxOdbc::Succeeded(rc)) {
        const AfxOdbc::Error error = AfxOdbc::Diagnose(m_hdbc, hstmt);
        AfxOdbc::FreeStatement(hstmt);
        throw new CDBException(rc, error.state.c_str(), error.message.c_str(), error.native);
    }
    AfxOdbc::FreeStatement(hstmt);
    finishTable();
    return shapes;
}

const std::vector<std::string>& CDatabase::GetNumberedColumns(const CString& table)
{
    CString bare = table;
    bare.Trim();
    if (bare.GetLength() >= 2 && bare[0] == '[' && bare[bare.GetLength() - 1] == ']')
        bare = bare.Mid(1, bare.GetLength() - 2);
    std::string key = AsciiLowerText(bare.Str());
    auto found = m_numberedColumns.find(key);
    if (found != m_numberedColumns.end())
        return found->second;

    // A table's integer primary key is the row number itself: SQLite numbers it when a row is
    // added without it (with AUTOINCREMENT, never reusing a number).
    std::vector<std::string> numbered;
    void* hstmt = nullptr;
    if (IsOpen() && AfxOdbc::Succeeded(AfxOdbc::AllocStatement(m_hdbc, &hstmt))) {
        AfxOdbc::Value name;
        name.text = bare.Str();
        AfxOdbc::Kind kind = AfxOdbc::Kind::Text;
        const AfxOdbc::Value* params[] = {&name};
        short rc = AfxOdbc::Prepare(hstmt, "SELECT name, upper(type) FROM pragma_table_info(?) WHERE pk > 0");
        if (AfxOdbc::Succeeded(rc))
            rc = AfxOdbc::Execute(hstmt, &kind, params, 1);
        std::vector<std::pair<std::string, std::string>> keys;
        while (AfxOdbc::Succeeded(rc) && AfxOdbc::Fetch(hstmt) == AfxOdbc::kSuccess) {
            std::string column, type;
            bool isNull = false;
            AfxOdbc::ReadText(hstmt, 1, &column, &isNull);
            AfxOdbc::ReadText(hstmt, 2, &type, &isNull);
            keys.emplace_back(AsciiLowerText(column), type);
        }
        if (keys.size() == 1 && keys[0].second == "INTEGER")
            numbered.push_back(keys[0].first);
        AfxOdbc::FreeStatement(hstmt);
    }
    return m_numberedColumns.emplace(key, numbered).first->second;
}
