#include "platform/db/SqlTypeTranslation.h"

#include "platform/db/DbTestSupport_test.h"

#include <gtest/gtest.h>

TEST(SqlTypeTranslation, AccessColumnTypesBecomeSqlitesAndOtherStatementsStay)
{
    struct Case { LPCTSTR statement; LPCTSTR expected; };
    const Case cases[] = {
        {"CREATE TABLE _FormFile_UsedBy_Actor([Tag] COUNTER CONSTRAINT FldConst UNIQUE,[FormID] LONG NULL,"
         "[FormFile Name] Text(255) NULL,[Use By] Memo NULL,[Wide Rate] Numeric NULL)",
         "CREATE TABLE _FormFile_UsedBy_Actor([Tag] INTEGER PRIMARY KEY AUTOINCREMENT, [FormID] INTEGER NULL, "
         "[FormFile Name] TEXT NULL, [Use By] TEXT NULL, [Wide Rate] REAL NULL)"},
        {"CREATE TABLE Orders([Key] COUNTER, [Flag] BIT, [Amount] DOUBLE NOT NULL, [Day] DATETIME NULL, "
         "[Code] Text(1) NULL, [Plain] text)",
         "CREATE TABLE Orders([Key] INTEGER PRIMARY KEY AUTOINCREMENT, [Flag] INTEGER, [Amount] REAL NOT NULL, "
         "[Day] DATETIME NULL, [Code] TEXT NULL, [Plain] TEXT)"},
        // SQLite's own words, and statements other than CREATE TABLE, run as written.
        {"CREATE TABLE Marker (Name TEXT)", "CREATE TABLE Marker (Name TEXT)"},
        {"INSERT INTO T([Memo]) VALUES ('COUNTER')", "INSERT INTO T([Memo]) VALUES ('COUNTER')"},
        {"create   table T([a,b] long)", "create   table T([a,b] INTEGER)"},
        // Names in double quotes, as SqlQuoteName writes them, a doubled quote and a parenthesis in them.
        {"CREATE TABLE \"Or(der\"(\"Select\" Text(255) NOT NULL,\"Gr\"\"o,up\" LONG NULL, [Key] COUNTER)",
         "CREATE TABLE \"Or(der\"(\"Select\" TEXT NOT NULL, \"Gr\"\"o,up\" INTEGER NULL, "
         "[Key] INTEGER PRIMARY KEY AUTOINCREMENT)"},
    };
    for (const Case& c : cases) {
        CString translated, error;
        EXPECT_TRUE(TranslateCreateTableForSqlite(c.statement, &translated, &error)) << c.statement;
        EXPECT_EQ(translated, c.expected);
        EXPECT_TRUE(error.IsEmpty());
    }
}

TEST(SqlTypeTranslation, ColumnsOutsideTheFormAreRefusedNamingTheStatement)
{
    const LPCTSTR refused[] = {
        "CREATE TABLE T([a] VARCHAR(10) NULL)",           // a type of neither engine's list here
        "CREATE TABLE T([a] LONG NULL DEFAULT 1)",        // more than NULL after the type
        "CREATE TABLE T([a] Text(255) NULL, [b] )",       // a column without type
        "CREATE TABLE T([] Text(255) NULL)",              // an empty name
        "CREATE TABLE T(\"\" Text(255) NULL)",            // an empty name in double quotes
        "CREATE TABLE T(\"a LONG)",                       // a name not closed
        "CREATE TABLE T([a] LONG(4))",                    // a size where none belongs
        "CREATE TABLE T([a] Text(x))",                    // a size that is no number
        "CREATE TABLE T([a] LONG; DROP TABLE U)",         // the list not closed
        "CREATE TABLE T([a] LONG) ; DROP TABLE U",        // text after the list
    };
    for (LPCTSTR statement : refused) {
        CString translated, error;
        EXPECT_FALSE(TranslateCreateTableForSqlite(statement, &translated, &error)) << statement;
        EXPECT_NE(error.Find(statement), -1) << error;
    }
}

namespace {

class KindsRowSet : public CRecordset
{
public:
    explicit KindsRowSet(CDatabase* pdb) : CRecordset(pdb) { m_nFields = 2; }
    long m_Key = 0;
    CString m_Row;
    void DoFieldExchange(CFieldExchange* pFX) override
    {
        pFX->SetFieldType(CFieldExchange::outputColumn);
        RFX_Long(pFX, "[Key]", m_Key);
        RFX_Text(pFX, "[Row]", m_Row);
    }
    CString GetDefaultSQL() override { return "[KindsView]"; }
};

} // namespace

TEST(SqlTypeTranslation, TheConnectionRunsTheTranslatedTableAndKeepsTextsAsText)
{
    TempFolder folder;
    CDatabase db;
    try {
    db.Open(nullptr, FALSE, FALSE, ConnectToFile(NewDatabase(folder, "types.mdb")));
    db.ExecuteSQL("CREATE TABLE Kinds([Key] COUNTER CONSTRAINT FldConst UNIQUE,[Code] Text(20) NULL,"
                  "[Count] LONG NULL,[Rate] Numeric NULL)");
    db.ExecuteSQL("INSERT INTO Kinds([Code],[Count],[Rate]) VALUES ('00123','7','1.0')");
    db.ExecuteSQL("INSERT INTO Kinds([Code],[Count],[Rate]) VALUES ('x',8,2.5)");
    db.ExecuteSQL("CREATE VIEW KindsView AS SELECT [Key], typeof([Code]) || ',' || [Code] || ',' || typeof([Count]) "
                  "|| ',' || typeof([Rate]) AS [Row] FROM Kinds ORDER BY [Key]");
    KindsRowSet set(&db);
    set.Open();
    EXPECT_EQ(set.m_Key, 1);
    EXPECT_EQ(set.m_Row, "text,00123,integer,real");
    set.MoveNext();
    EXPECT_EQ(set.m_Key, 2);
    set.Close();
    try {
        db.ExecuteSQL("CREATE TABLE Bad([a] VARCHAR(3))");
        ADD_FAILURE() << "a column type outside the form was run";
    } catch (CDBException* e) {
        EXPECT_NE(e->m_strError.Find("CREATE TABLE Bad"), -1);
        e->Delete();
    }
    } catch (CDBException* e) {
        ADD_FAILURE() << e->m_strError;
        e->Delete();
    }
    db.Close();
}
