#pragma once
// CDatabase: one ODBC connection through the driver manager (unixODBC with the SQLite 3 driver).
// Open takes the connect texts the system composes: "ODBC;DSN=<data source>;" or
// "DRIVER=SQLite3;Database=<file>". Every connection is made with NoCreat=1, so a missing
// database file is an error and never a new empty database.
//
// While a connection is open, the database file it holds cannot be deleted, moved or copied over
// through the layer's file functions: Windows refused that for an open file, and the system relies
// on a forgotten Close showing up as a failed file operation rather than as lost edits.

#include "platform/core/String.h"
#include "platform/db/DBException.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CRecordset;
namespace AfxOdbc {
class RowReader;
class StatementCache;
} // namespace AfxOdbc

class CDatabase
{
public:
    CDatabase();
    virtual ~CDatabase();
    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;

    // Connects. lpszDSN, when given, names the data source; lpszConnect is the connect text
    // ("ODBC;" first is optional). Exclusive, read-only and cursor-library requests are accepted
    // and have no effect: every record set is a snapshot. Throws CDBException when the driver
    // refuses the connection; TRUE once connected.
    virtual BOOL Open(LPCTSTR lpszDSN, BOOL bExclusive = FALSE, BOOL bReadOnly = FALSE,
                      LPCTSTR lpszConnect = "ODBC;", BOOL bUseCursorLib = TRUE);
    // Closes every record set still open on the connection, rolls back an unfinished
    // transaction and disconnects. Nothing happens when the connection is closed.
    virtual void Close();
    BOOL IsOpen() const { return m_hdbc != nullptr; }

    // Runs one SQL statement; throws CDBException when it fails.
    void ExecuteSQL(LPCTSTR lpszSQL);
    // The database engine's own check of the whole file (SQLite's integrity_check): "ok" when the
    // file is whole, else the problems it found, one a line. Reading the file first rolls back what
    // a write that was killed left in a journal beside it. Throws CDBException when the check
    // cannot run (the file is no database, a journal cannot be rolled back).
    CString CheckIntegrity();

    // A transaction: the writes between BeginTrans and CommitTrans are kept together, or all
    // undone by Rollback. FALSE when the connection is closed or the driver refuses.
    // Transactions nest: BeginTrans inside an open one joins it, and only the outermost
    // CommitTrans commits. A Rollback at any depth undoes the whole transaction at once; the
    // commits that follow it answer FALSE and the outermost one undoes whatever was written
    // after the rollback, so an operation never keeps half of what it wrote.
    BOOL BeginTrans();
    BOOL CommitTrans();
    BOOL Rollback();
    // Why the last outermost CommitTrans answered FALSE, in the driver's words; empty after one
    // that committed.
    const CString& GetCommitError() const { return m_strCommitError; }

    // The tables of the database with their columns, one text a table ("name(column type, ...)"),
    // tables and columns in the order of their names, all in lower case; the database's own
    // bookkeeping tables ("sqlite_...") left out. Two databases with the same shapes serve the same
    // record sets. Empty when closed; throws CDBException when the schema cannot be read.
    std::vector<CString> GetTableShapes();

    // The connect text of the open connection, with the "ODBC;" prefix, as the driver took it.
    const CString& GetConnect() const { return m_strConnect; }
    // The database file the connection holds (absolute, on-disk form); empty when closed.
    const CString& GetDatabaseFile() const { return m_strFile; }

    // The driver manager's connection handle; null while closed.
    void* m_hdbc = nullptr;

    // ---- Used by CRecordset ----
    void RegisterRecordset(CRecordset* pSet);
    void UnregisterRecordset(CRecordset* pSet);
    // The columns of a table that the database numbers itself (its integer key); names in lower
    // case, without brackets. Read from the schema once per table and connection.
    const std::vector<std::string>& GetNumberedColumns(const CString& table);
    // The connection's prepared statements, dropped at Close and before a statement of
    // ExecuteSQL that may change the schema.
    AfxOdbc::StatementCache& GetStatementCache() { return *m_pStatements; }
    // The fetch buffers the connection's record sets read through, one open after another.
    AfxOdbc::RowReader& GetRowReader() { return *m_pRowReader; }
    // The set whose last insert's key is still to be asked of the connection (NULL for none).
    // Before any statement writes, the writer settles it: the connection answers for its latest
    // insert only. The set that inserted may insert again without it (its new key replaces the
    // old one).
    void NoteKeyPending(CRecordset* pSet) { m_pKeyPending = pSet; }
    void ForgetKeyPending(const CRecordset* pSet);
    void SettlePendingKey(const CRecordset* pWriter = nullptr);
    // Called when a statement on the connection failed. SQLite ends a transaction by itself on
    // some failures (a full disk, an I/O error, no memory) while the driver goes on believing in
    // it: the writes that follow would be kept one by one and no rollback could undo them. Inside
    // a transaction this finds out, gives SQLite a transaction again for the driver to end, and
    // marks the transaction undone, so that its commit answers FALSE and keeps nothing.
    void NoteStatementFailed();

protected:
    CString m_strConnect;
    CString m_strFile;
    // Open BeginTrans calls not yet ended; 0 outside a transaction.
    int m_nTransactionDepth = 0;
    // Set by a rollback inside a nested transaction, until the outermost end.
    BOOL m_bTransactionUndone = FALSE;
    CString m_strCommitError;

private:
    // Ends the driver's transaction (commit or rollback); TRUE when it did as asked. When it
    // fails the connection is still brought out of the transaction on both sides, with nothing
    // of it kept.
    BOOL EndTransaction(bool bCommit);
    // Runs a statement that returns no rows; TRUE when it succeeded. Reports nothing.
    BOOL TryStatement(const char* sql);

    std::vector<CRecordset*> m_recordsets;
    CRecordset* m_pKeyPending = nullptr;
    std::map<std::string, std::vector<std::string>> m_numberedColumns;
    std::unique_ptr<AfxOdbc::StatementCache> m_pStatements;
    std::unique_ptr<AfxOdbc::RowReader> m_pRowReader;
};

// The connect text the driver receives for a connect text of the system: the "ODBC;" prefix
// dropped, a data source name put first, the Access driver's keys turned into the SQLite
// driver's (DBQ becomes Database, with the path in its on-disk form; any Driver becomes SQLite3)
// and NoCreat=1 in place of any NoCreat the text carried.
CString AfxMakeDriverConnect(LPCTSTR lpszDSN, LPCTSTR lpszConnect);

// The name of the SQLite 3 driver in the driver manager's list of drivers.
#define AFX_SQLITE_DRIVER_NAME "SQLite3"
