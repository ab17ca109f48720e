#include "platform/db/Database.h"

#include "platform/core/Path.h"
#include "platform/db/DatabaseFailure.h"
#include "platform/db/DbTestSupport_test.h"
#include "platform/db/OdbcApi.h"
#include "testing/FileSizeLimit.h"
#include "testing/SqliteQuery.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

TEST(Database, OpeningAMissingFileFailsAndCreatesNothing)
{
    TempFolder folder;
    CString missing = folder.File("missing.mdb");
    CDatabase db;
    try {
        db.Open(nullptr, FALSE, FALSE, ConnectToFile(missing));
        ADD_FAILURE() << "a missing database file was opened";
    } catch (CDBException* e) {
        EXPECT_FALSE(e->m_strError.IsEmpty());
        e->Delete();
    }
    EXPECT_FALSE(db.IsOpen());
    EXPECT_FALSE(AfxFileExists(missing));
}

TEST(Database, ConnectTextsReachTheDriverWithNoCreat)
{
    struct Case { LPCTSTR dsn; LPCTSTR connect; LPCTSTR expected; };
    const Case cases[] = {
        {nullptr, "ODBC;DSN=New Vumo;", "DSN=New Vumo;NoCreat=1;"},
        {"Orvo", "ODBC;", "DSN=Orvo;NoCreat=1;"},
        {nullptr, "DRIVER=SQLite3;Database=/tmp/a.mdb", "Driver=SQLite3;Database=/tmp/a.mdb;NoCreat=1;"},
        {nullptr, "ODBC;DSN=x;NoCreat=0;nocreat=0", "DSN=x;NoCreat=1;"},
        {nullptr, "DRIVER={Microsoft Access Driver (*.mdb)};DBQ=/tmp/b.mdb", "Driver=SQLite3;Database=/tmp/b.mdb;NoCreat=1;"},
        {"Named", "ODBC;DSN=Other;UID=u", "DSN=Named;UID=u;NoCreat=1;"},
        // The driver ends a value at its first ";": such a path goes as a file address.
        {nullptr, "DRIVER=SQLite3;Database={/tmp/x y;%.mdb}", "Driver=SQLite3;Database=file:/tmp/x%20y%3B%25.mdb;NoCreat=1;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AfxMakeDriverConnect(c.dsn, c.connect), c.expected) << c.connect;
}

// A file whose path holds a ";" is the file opened, and a missing one is neither created nor
// taken for the file its path begins with.
TEST(Database, APathWithASemicolonNamesItsOwnFile)
{
    TempFolder folder;
    const CString path = NewDatabase(folder, "shop;'s model.mdb");
    {
        CDatabase db;
        ASSERT_TRUE(db.Open(nullptr, FALSE, FALSE, "DRIVER=SQLite3;Database={" + path + "}"));
        CreateSampleTable(db);
        EXPECT_EQ(db.GetDatabaseFile(), CString(std::filesystem::canonical(NormalizePath(path).Str()).string()));
    }
    EXPECT_GT(ReadFileBytes(path).size(), 0u);
    CDatabase db;
    try {
        db.Open(nullptr, FALSE, FALSE, "DRIVER=SQLite3;Database={" + folder.File("gone;x.mdb") + "}");
        ADD_FAILURE() << "a missing database file was opened";
    } catch (CDBException* e) {
        e->Delete();
    }
    EXPECT_FALSE(AfxFileExists(folder.File("gone")));
    EXPECT_FALSE(AfxFileExists(folder.File("gone;x.mdb")));
}

// The engine's check of a whole file says "ok"; damage is named; a file that is no database
// cannot be checked.
TEST(Database, TheIntegrityCheckNamesDamage)
{
    TempFolder folder;
    const CString path = NewDatabase(folder, "t.mdb");
    {
        CDatabase db;
        db.Open(nullptr, FALSE, FALSE, ConnectToFile(path));
        CreateSampleTable(db);
        db.ExecuteSQL("CREATE INDEX SampleName ON Sample (Name)");
        db.ExecuteSQL("INSERT INTO Sample (Name) WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                      "WHERE i < 2000) SELECT 'row ' || i FROM n");
        EXPECT_EQ(db.CheckIntegrity(), "ok");
    }
    // The index's root made an empty leaf: the rows are no longer in the index.
    const std::vector<std::string> root = QueryWithSqlite(path, "SELECT rootpage FROM sqlite_master WHERE name = 'SampleName'");
    ASSERT_EQ(root.size(), 1u);
    std::string bytes = ReadFileBytes(path);
    const size_t page = (size_t)(std::stoi(root[0]) - 1) * 4096;
    ASSERT_LE(page + 4096, bytes.size());
    std::string emptyLeaf(4096, '\0');
    emptyLeaf[0] = '\x0A';
    emptyLeaf[5] = '\x10';
    bytes.replace(page, 4096, emptyLeaf);
    // The file's change counter moves on, as with any write, so that no reader takes its pages
    // from before.
    bytes[27] = (char)(bytes[27] + 1);
    ASSERT_TRUE(WriteFileBytes(path, bytes));
    {
        CDatabase db;
        db.Open(nullptr, FALSE, FALSE, ConnectToFile(path));
        const CString verdict = db.CheckIntegrity();
        EXPECT_NE(verdict, "ok");
        EXPECT_FALSE(verdict.IsEmpty());
    }
    ASSERT_TRUE(WriteFileBytes(path, std::string(5000, 'x')));
    CDatabase db;
    try {
        db.Open(nullptr, FALSE, FALSE, ConnectToFile(path));
        db.CheckIntegrity();
        ADD_FAILURE() << "a file that is no database was checked";
    } catch (CDBException* e) {
        EXPECT_FALSE(e->m_strError.IsEmpty());
        e->Delete();
    }
}

TEST(Database, AnOpenConnectionHoldsItsFileAgainstDeleteMoveAndCopy)
{
    TempFolder folder;
    CString path = NewDatabase(folder, "Model.mdb");
    CString other = NewDatabase(folder, "Other.mdb");
    CDatabase db;
    ASSERT_TRUE(db.Open(nullptr, FALSE, FALSE, ConnectToFile(path)));
    EXPECT_TRUE(AfxIsFileHeld(path));
    // Other names of the same file are held too; a name of no file holds nothing.
    ASSERT_EQ(::symlink(path, folder.File("Link.mdb")), 0);
    ASSERT_EQ(::link(path, folder.File("Hard.mdb")), 0);
    EXPECT_TRUE(AfxIsFileHeld(folder.File("Link.mdb")));
    EXPECT_TRUE(AfxIsFileHeld(folder.File("Hard.mdb")));
    EXPECT_FALSE(AfxIsFileHeld(folder.File("Missing.mdb")));
    EXPECT_FALSE(AfxDeleteFile(path));
    EXPECT_FALSE(AfxMoveFile(path, folder.File("Moved.mdb")));
    EXPECT_FALSE(AfxMoveFile(other, path));
    EXPECT_FALSE(AfxCopyFile(other, path, FALSE));
    EXPECT_EQ(AfxFopen(path, "wb"), nullptr);
    // Reading and copying away stay allowed, and other files are not held.
    EXPECT_TRUE(AfxCopyFile(path, folder.File("Copy.mdb"), FALSE));
    EXPECT_TRUE(AfxDeleteFile(other));

    db.Close();
    EXPECT_FALSE(AfxIsFileHeld(path));
    EXPECT_TRUE(AfxMoveFile(path, folder.File("Moved.mdb")));
}

TEST(Database, RollbackUndoesAndCommitKeepsTheWritesOfATransaction)
{
    TempFolder folder;
    CDatabase db;
    db.Open(nullptr, FALSE, FALSE, ConnectToFile(NewDatabase(folder, "t.mdb")));
    CreateSampleTable(db);

    ASSERT_TRUE(db.BeginTrans());
    AddSample(db, "gone", 1);
    EXPECT_TRUE(db.Rollback());
    ASSERT_TRUE(db.BeginTrans());
    AddSample(db, "kept", 2);
    EXPECT_TRUE(db.CommitTrans());
    EXPECT_FALSE(db.CommitTrans()); // no transaction left to commit

    CSampleSet set(&db);
    set.Open();
    ASSERT_EQ(set.GetRecordCount(), 1);
    EXPECT_EQ(set.m_Name, "kept");
}

TEST(Database, NestedTransactionsCommitAtTheOutermostEndAndAnInnerRollbackUndoesAll)
{
    TempFolder folder;
    CDatabase db;
    db.Open(nullptr, FALSE, FALSE, ConnectToFile(NewDatabase(folder, "t.mdb")));
    CreateSampleTable(db);
    auto count = [&db] {
        CSampleSet set(&db);
        set.Open();
        return set.GetRecordCount();
    };

    // Inner commit keeps nothing yet on its own; the outer commit keeps both.
    ASSERT_TRUE(db.BeginTrans());
    AddSample(db, "outer", 1);
    ASSERT_TRUE(db.BeginTrans());
    AddSample(db, "inner", 2);
    EXPECT_TRUE(db.CommitTrans());
    EXPECT_TRUE(db.CommitTrans());
    EXPECT_EQ(count(), 2);

    // An inner rollback takes the outer rows with it, and the outer commit reports the failure
    // and undoes what was written after the rollback.
    ASSERT_TRUE(db.BeginTrans());
    AddSample(db, "outer row", 3);
    ASSERT_TRUE(db.BeginTrans());
    AddSample(db, "inner row", 4);
    EXPECT_TRUE(db.Rollback());
    EXPECT_EQ(count(), 2);
    AddSample(db, "after the rollback", 5);
    EXPECT_FALSE(db.CommitTrans());
    EXPECT_EQ(count(), 2);

    // The connection is back to plain writes.
    EXPECT_FALSE(db.Rollback());
    AddSample(db, "plain", 6);
    EXPECT_EQ(count(), 3);
}

// Sets how many pages the database file may have: with no more than it has now, the disk is
// full for it. The driver runs a statement that answers with a row only as the row is fetched.
static void LimitPages(CDatabase& db, int pages)
{
    void* hstmt = nullptr;
    ASSERT_TRUE(AfxOdbc::Succeeded(AfxOdbc::AllocStatement(db.m_hdbc, &hstmt)));
    EXPECT_TRUE(AfxOdbc::Succeeded(AfxOdbc::ExecDirect(hstmt, "PRAGMA max_page_count = " + std::to_string(pages))));
    EXPECT_TRUE(AfxOdbc::Succeeded(AfxOdbc::Fetch(hstmt)));
    AfxOdbc::FreeStatement(hstmt);
}

// A full disk inside a transaction (SQLite then ends the transaction on its own): the write
// fails, what the transaction wrote before and after it is undone, and once there is room again
// the connection commits and rolls back as before. The disk fills under a record set's insert
// and under a statement.
TEST(Database, AFullDiskUndoesTheTransactionAndTheNextOneCommitsOnceThereIsRoom)
{
    TempFolder folder;
    CDatabase db;
    db.Open(nullptr, FALSE, FALSE, ConnectToFile(NewDatabase(folder, "t.mdb")));
    CreateSampleTable(db);
    AddSample(db, "first", 1);
    auto rows = [&db] {
        CSampleSet set(&db);
        set.Open();
        CString all;
        for (; !set.IsEOF(); set.MoveNext())
            all.AppendFormat("%s %ld;", set.m_Name.GetString(), set.m_Tag);
        return all;
    };
    const CString big(std::string(30000, 'x').c_str());
    const std::function<void()> fillingWrites[] = {
        [&] {
            CSampleSet set(&db);
            set.m_strFilter = "1 = 0";
            set.Open();
            set.AddNew();
            set.m_Memo = big;
            set.Update();
        },
        [&] { db.ExecuteSQL("INSERT INTO Sample (Memo) VALUES ('" + big + "')"); },
    };
    long tag = 10;
    for (const auto& fill : fillingWrites) {
        LimitPages(db, 1); // no page beyond those the file has
        ASSERT_TRUE(db.BeginTrans());
        db.ExecuteSQL("UPDATE Sample SET Tag = 2");
        try {
            fill();
            ADD_FAILURE() << "a write went beyond the full disk";
        } catch (CDBException* e) {
            EXPECT_NE(e->m_strError.Find("database or disk is full"), -1) << e->m_strError.GetString();
            e->Delete();
        }
        db.ExecuteSQL("UPDATE Sample SET Name = 'after'");
        EXPECT_FALSE(db.CommitTrans());
        EXPECT_EQ(rows(), "first 1;");

        LimitPages(db, 1000000);
        for (int i = 0; i < 2; ++i, ++tag) {
            ASSERT_TRUE(db.BeginTrans());
            db.ExecuteSQL("UPDATE Sample SET Tag = " + CString(std::to_string(tag).c_str()));
            EXPECT_TRUE(db.CommitTrans());
        }
        ASSERT_TRUE(db.BeginTrans());
        db.ExecuteSQL("UPDATE Sample SET Tag = 99");
        EXPECT_TRUE(db.Rollback());
        CString expected;
        expected.Format("first %ld;", tag - 1);
        EXPECT_EQ(rows(), expected);
        db.ExecuteSQL("UPDATE Sample SET Tag = 1");
    }
}

// A failure is the file's when the disk is full (no page left, or no byte more the file may
// take) or the journal cannot be made; a statement the database refuses and the layer's own
// failures are not. A row refused by a unique index (a key held already) is told from the other
// refusals, a required column left empty among them.
TEST(Database, AFailureOfTheFileIsToldFromAFailureOfTheStatement)
{
    TempFolder folder;
    CDatabase db;
    db.Open(nullptr, FALSE, FALSE, ConnectToFile(NewDatabase(folder, "t.mdb")));
    CreateSampleTable(db);
    db.ExecuteSQL("CREATE TABLE Keyed (Name TEXT NOT NULL, Note TEXT NOT NULL)");
    db.ExecuteSQL("CREATE UNIQUE INDEX Keyed_Name ON Keyed (Name)");
    db.ExecuteSQL("INSERT INTO Keyed (Name, Note) VALUES ('Ann', 'x')");
    const CString big(std::string(30000, 'x').c_str());
    struct Case
    {
        const char* what;
        std::function<void()> fail;
        BOOL file;
        BOOL keyHeld = FALSE;
    };
    const Case cases[] = {
        {"no page left", [&] { LimitPages(db, 1); db.ExecuteSQL("INSERT INTO Sample (Memo) VALUES ('" + big + "')"); },
         TRUE},
        {"no byte more", [&] {
             FileSizeLimit limit(4096);
             db.ExecuteSQL("INSERT INTO Sample (Memo) VALUES ('" + big + "')");
         },
         TRUE},
        {"a folder where the journal goes", [&] {
             folder.Write("t.mdb-journal/x", "");
             db.ExecuteSQL("INSERT INTO Sample (Name) VALUES ('a')");
         },
         TRUE},
        {"a refused statement", [&] { db.ExecuteSQL("SELECT Missing_Column FROM Sample"); }, FALSE},
        {"a key held already", [&] { db.ExecuteSQL("INSERT INTO Keyed (Name, Note) VALUES ('Ann', 'y')"); }, FALSE, TRUE},
        {"a required column left empty", [&] { db.ExecuteSQL("INSERT INTO Keyed (Name) VALUES ('Bo')"); }, FALSE},
        {"a connection that is closed", [&] {
             CDatabase closed;
             closed.ExecuteSQL("SELECT 1");
         },
         FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.fail();
            ADD_FAILURE() << c.what << ": nothing failed";
        } catch (CDBException* e) {
            EXPECT_EQ(IsDatabaseFileFailure(*e), c.file) << c.what << ": " << e->m_strError.GetString();
            EXPECT_EQ(IsKeyHeldFailure(*e), c.keyHeld) << c.what << ": " << e->m_strStateNativeOrigin.GetString() << " "
                                                      << e->m_strError.GetString();
            e->Delete();
        }
        std::filesystem::remove_all((folder.Path() + "/t.mdb-journal").GetString());
        LimitPages(db, 1000000);
    }
}

TEST(Database, ClosingTheConnectionClosesItsSetsAndAFailedStatementThrows)
{
    TempFolder folder;
    CDatabase db;
    db.Open(nullptr, FALSE, FALSE, ConnectToFile(NewDatabase(folder, "t.mdb")));
    CreateSampleTable(db);
    CSampleSet set(&db);
    set.Open();
    db.Close();
    EXPECT_FALSE(set.IsOpen());
    EXPECT_EQ(set.IsEOF(), TRUE);

    db.Open(nullptr, FALSE, FALSE, ConnectToFile(folder.File("t.mdb")));
    try {
        db.ExecuteSQL("SELECT Missing_Column FROM Sample");
        ADD_FAILURE() << "a bad statement ran";
    } catch (CDBException* e) {
        EXPECT_EQ(e->m_nRetCode, -1);
        EXPECT_EQ(e->m_strSqlState.GetLength(), 5);
        EXPECT_NE(e->m_strError.Find("Missing_Column"), -1) << e->m_strError.GetString();
        e->Delete();
    }
}
