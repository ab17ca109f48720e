#include "platform/db/StatementCache.h"

#include "platform/db/DbTestSupport_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What one open of a set gives: its rows (key, tag and name, in the order read), or the failure.
struct Reading
{
    std::vector<std::string> rows;
    CString error;
    CString state;

    bool operator==(const Reading& other) const
    {
        return rows == other.rows && error == other.error && state == other.state;
    }
};

std::ostream& operator<<(std::ostream& out, const Reading& r)
{
    for (const std::string& row : r.rows)
        out << "[" << row << "] ";
    return out << "error '" << r.error.Str() << "' state '" << r.state.Str() << "'";
}

Reading Read(CDatabase& db, const CString& filter, const CString& sort = CString())
{
    Reading reading;
    CSampleSet set(&db);
    set.m_strFilter = filter;
    set.m_strSort = sort;
    try {
        set.Open();
        while (!set.IsEOF()) {
            reading.rows.push_back(std::to_string(set.m_Sample_ID) + "|" + std::to_string(set.m_Tag) + "|" +
                                   set.m_Name.Str() + "|" + set.m_Memo.Str());
            set.MoveNext();
        }
    } catch (CDBException* e) {
        reading.error = e->m_strError;
        reading.state = e->m_strSqlState;
        e->Delete();
    }
    return reading;
}

// The same filter in parentheses is no simple filter, so it runs as written, unprepared.
Reading ReadUnprepared(CDatabase& db, const CString& filter, const CString& sort = CString())
{
    return Read(db, filter.IsEmpty() ? filter : "(" + filter + ")", sort);
}

class StatementCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_db.Open(nullptr, FALSE, FALSE, ConnectToFile(NewDatabase(m_folder, "cache.mdb")));
        CreateSampleTable(m_db);
        const char* names[] = {"alpha", "O'Brien", "beta", "12", "o'brien", "Alpha", "gamma"};
        long tags[] = {1, 2, 2, 3, 2, 1, -1};
        for (int i = 0; i < 7; ++i)
            AddSample(m_db, names[i], tags[i]);
        m_db.ExecuteSQL("INSERT INTO Sample (Name, Tag, Memo) VALUES (NULL, 2, '" + CString(std::string(3000, 'm')) +
                        "')");
    }

    TempFolder m_folder;
    CDatabase m_db;
};

} // namespace

TEST(ParameterizeFilterTest, OnlyColumnsComparedWithLiteralsJoinedByAndAreTakenApart)
{
    struct Case
    {
        const char* filter;
        const char* shape; // null: the filter runs as written
        const char* values;
    };
    const Case cases[] = {
        {"Matter_ID = 12", "Matter_ID = ?", "12;"},
        {"  [Long Value]=-7  and Name = 'It''s'", "[Long Value] = ? AND Name = ?", "-7;It's;"},
        {"Name = ''", "Name = ?", ";"},
        {"Name = 'a' AND Tag = 9223372036854775807", "Name = ? AND Tag = ?", "a;9223372036854775807;"},
        {"Tag = 9223372036854775808", nullptr, ""},
        {"Tag = 1.5", nullptr, ""},
        {"Tag = 5e3", nullptr, ""},
        {"Tag = 1 OR Tag = 2", nullptr, ""},
        {"Tag IN (1, 2)", nullptr, ""},
        {"Name LIKE 'a%'", nullptr, ""},
        {"Name IS NULL", nullptr, ""},
        {"Name = NULL", nullptr, ""},
        {"\"Order\" = 'a' AND \"Gr\"\"oup\"=2", "\"Order\" = ? AND \"Gr\"\"oup\" = ?", "a;2;"},
        {"\"\" = 1", nullptr, ""},
        {"\"Name = 1", nullptr, ""},
        {"Name = 'unclosed", nullptr, ""},
        {"(Tag = 1)", nullptr, ""},
        {"Tag = 1 AND", nullptr, ""},
        {"Tag = 1 ANDName = 'a'", nullptr, ""},
        {"Tag == 1", nullptr, ""},
        {"Tag = - 1", nullptr, ""},
        {"1 = 0", "1 = ?", "0;"},
        {"1 = 0 AND Tag = 2", "1 = ? AND Tag = ?", "0;2;"},
        {"-1 = '-1'", "-1 = ?", "-1;"},
        {"'1' = 1", nullptr, ""},
        {"1.0 = 1", nullptr, ""},
        {"1 = 0 = 0", nullptr, ""},
    };
    for (const Case& c : cases) {
        std::string shape = "unchanged";
        std::vector<AfxOdbc::Kind> kinds;
        std::vector<AfxOdbc::Value> values;
        bool simple = AfxOdbc::ParameterizeFilter(c.filter, &shape, &kinds, &values);
        ASSERT_EQ(simple, c.shape != nullptr) << c.filter;
        if (!simple) {
            EXPECT_EQ(shape, "unchanged") << c.filter;
            continue;
        }
        EXPECT_EQ(shape, c.shape) << c.filter;
        std::string texts;
        for (size_t i = 0; i < values.size(); ++i)
            texts += (kinds[i] == AfxOdbc::Kind::Integer ? std::to_string(values[i].integer) : values[i].text) + ";";
        EXPECT_EQ(texts, c.values) << c.filter;
    }
}

TEST_F(StatementCacheTest, PreparedFiltersGiveTheRowsOrderAndErrorsOfTheFilterAsWritten)
{
    struct Case
    {
        const char* filter;
        const char* sort;
        size_t rows; // to see that the case reads what it means to
    };
    const Case cases[] = {
        {"Tag = 2", "", 4},
        {"Tag = -1", "", 1},
        {"[Tag] = 2 AND Name = 'beta'", "", 1},
        {"Name = 'O''Brien'", "", 2}, // text compares without regard to case
        {"Name = '12'", "", 1},
        {"Tag = '2'", "", 4}, // a quoted number against an integer column
        {"Name = 12", "", 1}, // a number against a text column
        {"Tag = 2", "Name DESC", 4},
        {"Tag = 2", "Memo, Name", 4},
        {"", "", 8},
        {"", "Tag DESC", 8},
        {"Tag = 99", "", 0},
        {"Name = ''", "", 0},
        {"Name IS NULL", "", 1},
        {"Name = NULL", "", 0},
        {"Name LIKE 'a%'", "", 2},
        {"Tag = 1 OR Tag = 3", "", 3},
        {"Tag IN (1, 3)", "Name", 3},
        {"Tag = 9223372036854775808", "", 0},
        {"No_Such_Column = 5", "", 0},
        {"Name = 'a' AND No_Such_Column = 'b'", "", 0},
        {"Tag = 2", "No_Such_Column", 0},
        {"1 = 0", "", 0},
        {"1 = 1", "Name", 8},
        {"1 = '1'", "", 0}, // an integer and a text, neither of a column, are never equal
        {"1 = 0 = 0", "", 8},
        {"0 = 0 AND Tag = 2", "", 4},
    };
    for (const Case& c : cases) {
        Reading expected = ReadUnprepared(m_db, c.filter, c.sort);
        EXPECT_EQ(expected.rows.size(), c.rows) << c.filter << " / " << c.sort << ": " << expected;
        // The first open prepares the statement, the second runs the one kept.
        EXPECT_EQ(Read(m_db, c.filter, c.sort), expected) << c.filter << " / " << c.sort;
        EXPECT_EQ(Read(m_db, c.filter, c.sort), expected) << c.filter << " / " << c.sort;
    }
    EXPECT_GT(m_db.GetStatementCache().Size(), 0u);
}

TEST_F(StatementCacheTest, AKeptStatementSeesRowsChangedAndSchemaChangedSinceTheLastOpen)
{
    // Rows added between opens of the same statement, with and without values bound.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Read(m_db, "").rows.size(), 8u + (size_t)i);
        EXPECT_EQ(Read(m_db, "Tag = 7").rows.size(), (size_t)i);
        EXPECT_EQ(Read(m_db, "", "Name").rows.size(), 8u + (size_t)i);
        AddSample(m_db, "added", 7);
    }
    m_db.ExecuteSQL("DELETE FROM Sample WHERE Tag = 7");

    Reading before = Read(m_db, "Tag = 1");
    ASSERT_EQ(before.rows.size(), 2u);
    // A row deleted and a row added between two opens of the same shape.
    m_db.ExecuteSQL("DELETE FROM Sample WHERE Sample_ID = 1");
    AddSample(m_db, "delta", 1);
    Reading after = Read(m_db, "Tag = 1");
    EXPECT_EQ(after, ReadUnprepared(m_db, "Tag = 1"));
    ASSERT_EQ(after.rows.size(), 2u);
    EXPECT_NE(after.rows[0].find("|Alpha|"), std::string::npos);
    EXPECT_NE(after.rows[1].find("|delta|"), std::string::npos);

    // A schema change drops the kept statements; the table made again is read as it is now.
    ASSERT_GT(m_db.GetStatementCache().Size(), 0u);
    m_db.ExecuteSQL("ALTER TABLE Sample ADD COLUMN Extra INTEGER DEFAULT 0");
    EXPECT_EQ(m_db.GetStatementCache().Size(), 0u);
    EXPECT_EQ(Read(m_db, "Tag = 1"), after);
    m_db.ExecuteSQL("DROP TABLE Sample");
    EXPECT_EQ(m_db.GetStatementCache().Size(), 0u);
    Reading gone = Read(m_db, "Tag = 1");
    EXPECT_EQ(gone, ReadUnprepared(m_db, "Tag = 1"));
    EXPECT_FALSE(gone.error.IsEmpty());
    CreateSampleTable(m_db);
    AddSample(m_db, "epsilon", 1);
    Reading remade = Read(m_db, "Tag = 1");
    ASSERT_EQ(remade.rows.size(), 1u);
    EXPECT_EQ(remade.rows[0], "1|1|epsilon|");

    // A set open across the schema change gives its statement back to no cache.
    CSampleSet open(&m_db);
    open.m_strFilter = "Tag = 1";
    open.Open();
    m_db.ExecuteSQL("CREATE INDEX Sample_Tag ON Sample (Tag)");
    open.Close();
    EXPECT_EQ(m_db.GetStatementCache().Size(), 0u);
    EXPECT_EQ(Read(m_db, "Tag = 1"), remade);

    // Closing the connection frees them all.
    m_db.Close();
    EXPECT_EQ(m_db.GetStatementCache().Size(), 0u);
}

TEST_F(StatementCacheTest, TwoSetsOfOneShapeOpenAtOnceEachReadTheirOwnRows)
{
    CSampleSet outer(&m_db);
    outer.m_strFilter = "Tag = 2";
    outer.Open();
    std::vector<std::string> pairs;
    while (!outer.IsEOF()) {
        // The same shape with another value, read while the outer set walks.
        Reading inner = Read(m_db, "Tag = 1");
        pairs.push_back(outer.m_Name.Str() + ":" + std::to_string(inner.rows.size()));
        outer.MoveNext();
    }
    EXPECT_EQ(pairs, (std::vector<std::string> {"O'Brien:2", "beta:2", "o'brien:2", ":2"}));
}

TEST_F(StatementCacheTest, WalksOfManyRowsAndLongTextsReadEveryRowWhole)
{
    // Enough rows for the growing blocks, and texts longer than a first bound cell.
    m_db.BeginTrans();
    for (int i = 0; i < 700; ++i)
        m_db.ExecuteSQL("INSERT INTO Sample (Name, Tag, Memo) VALUES ('n" + CString(std::to_string(i)) + "', 5, '" +
                        CString(std::string((size_t)(i % 7) * 150, 'x')) + "')");
    m_db.CommitTrans();
    for (int pass = 0; pass < 2; ++pass) {
        Reading walk = Read(m_db, "Tag = 5");
        ASSERT_EQ(walk.rows.size(), 700u);
        for (int i = 0; i < 700; ++i)
            EXPECT_EQ(walk.rows[(size_t)i].substr(walk.rows[(size_t)i].find('|') + 1),
                      "5|n" + std::to_string(i) + "|" + std::string((size_t)(i % 7) * 150, 'x'));
        EXPECT_EQ(walk, ReadUnprepared(m_db, "Tag = 5"));
    }
}

TEST_F(StatementCacheTest, AKeptStatementServesOnlyItsOwnTextAndConnection)
{
    // Two filters of one length on different columns, and one filter under two sorts: each open
    // reads what its own text asks for.
    m_db.ExecuteSQL("UPDATE Sample SET Small = Tag");
    m_db.ExecuteSQL("UPDATE Sample SET Small = 9 WHERE Name = 'beta'");
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(Read(m_db, "[Tag] = 2").rows.size(), 4u);
        EXPECT_EQ(Read(m_db, "Small = 2").rows.size(), 3u);
        EXPECT_EQ(Read(m_db, "Tag = 2", "Name").rows, ReadUnprepared(m_db, "Tag = 2", "Name").rows);
        EXPECT_EQ(Read(m_db, "Tag = 2", "Name DESC").rows, ReadUnprepared(m_db, "Tag = 2", "Name DESC").rows);
        EXPECT_NE(Read(m_db, "Tag = 2", "Name").rows, Read(m_db, "Tag = 2", "Name DESC").rows);
    }

    // Closed and opened again on another file, the connection reads the other file's rows, not
    // through the statements it kept for the first.
    Reading first = Read(m_db, "Tag = 1");
    ASSERT_EQ(first.rows.size(), 2u);
    m_db.Close();
    m_db.Open(nullptr, FALSE, FALSE, ConnectToFile(NewDatabase(m_folder, "other.mdb")));
    CreateSampleTable(m_db);
    AddSample(m_db, "other", 1);
    Reading other = Read(m_db, "Tag = 1");
    ASSERT_EQ(other.rows.size(), 1u);
    EXPECT_EQ(other.rows[0], "1|1|other|");
}

TEST_F(StatementCacheTest, ATableAlteredOrDroppedThroughAnotherConnectionIsReadAsItIsNow)
{
    // The other connection's schema changes pass by this connection's ExecuteSQL, so its kept
    // statements are not dropped: they must still read the table as it is now, or fail as the
    // statement written out fails.
    CDatabase other;
    other.Open(nullptr, FALSE, FALSE, m_db.GetConnect());
    for (int pass = 0; pass < 2; ++pass)
        ASSERT_EQ(Read(m_db, "Tag = 2").rows.size(), 4u);
    const size_t kept = m_db.GetStatementCache().Size();
    ASSERT_GT(kept, 0u);

    other.ExecuteSQL("ALTER TABLE Sample ADD COLUMN Extra INTEGER DEFAULT 5");
    other.ExecuteSQL("UPDATE Sample SET Tag = 3 WHERE Name = 'beta'");
    EXPECT_EQ(Read(m_db, "Tag = 2"), ReadUnprepared(m_db, "Tag = 2"));
    EXPECT_EQ(Read(m_db, "Tag = 2").rows.size(), 3u);

    // Dropped and made again with the columns in another order and other rows.
    other.ExecuteSQL("DROP TABLE Sample");
    Reading gone = Read(m_db, "Tag = 2");
    EXPECT_FALSE(gone.error.IsEmpty());
    EXPECT_EQ(gone, ReadUnprepared(m_db, "Tag = 2"));
    other.ExecuteSQL("CREATE TABLE Sample (Tag INTEGER DEFAULT 0, Memo TEXT COLLATE NOCASE DEFAULT '', "
                     "Name TEXT COLLATE NOCASE DEFAULT '', Stamp DATETIME DEFAULT NULL, Amount DOUBLE DEFAULT 0, "
                     "Flag INTEGER DEFAULT 1, Small INTEGER DEFAULT 7, [Long Value] INTEGER DEFAULT -1, "
                     "Sample_ID INTEGER PRIMARY KEY AUTOINCREMENT)");
    other.ExecuteSQL("INSERT INTO Sample (Tag, Name, Memo) VALUES (2, 'remade', 'm')");
    Reading remade = Read(m_db, "Tag = 2");
    ASSERT_EQ(remade.rows.size(), 1u);
    EXPECT_EQ(remade.rows[0], "1|2|remade|m");
    EXPECT_EQ(remade, ReadUnprepared(m_db, "Tag = 2"));

    // A column the set reads is gone: the failure of the statement as written.
    other.ExecuteSQL("DROP TABLE Sample");
    other.ExecuteSQL("CREATE TABLE Sample (Sample_ID INTEGER PRIMARY KEY AUTOINCREMENT, Tag INTEGER)");
    Reading missing = Read(m_db, "Tag = 2");
    EXPECT_FALSE(missing.error.IsEmpty());
    EXPECT_EQ(missing, ReadUnprepared(m_db, "Tag = 2"));
}

TEST_F(StatementCacheTest, TheKeptQuestionForAnInsertedKeyAnswersForEveryInsert)
{
    // The key question's statement is kept by the connection from one insert to the next: its
    // answers must be those of each insert, in and out of a transaction, after a schema change
    // and after the connection was closed and opened again.
    auto add = [&](const char* name) { return AddNamedSample(m_db, name); };
    EXPECT_EQ(add("k9"), 9);
    EXPECT_EQ(add("k10"), 10);
    m_db.BeginTrans();
    EXPECT_EQ(add("k11"), 11);
    m_db.ExecuteSQL("INSERT INTO Sample (Name) VALUES ('plain')");
    EXPECT_EQ(add("k13"), 13);
    m_db.CommitTrans();
    m_db.ExecuteSQL("CREATE INDEX Sample_Name ON Sample (Name)");
    EXPECT_EQ(add("k14"), 14);
    const CString connect = m_db.GetConnect();
    m_db.Close();
    m_db.Open(nullptr, FALSE, FALSE, connect);
    EXPECT_EQ(add("k15"), 15);
    EXPECT_EQ(Read(m_db, "Name = 'k15'").rows.size(), 1u);
}

TEST_F(StatementCacheTest, KeptStatementsLeftBoundReadTheirOwnRowsAfterOtherReadsMovedTheBuffers)
{
    // A kept statement keeps its columns bound to the connection's fetch buffers between opens.
    // Two shapes of a few rows read in turn (each read finds the other's rows in the buffers), a
    // walk of another shape that moves the buffers must each leave every later read with its own
    // rows.
    const Reading one = ReadUnprepared(m_db, "Tag = 1");
    const Reading gamma = ReadUnprepared(m_db, "Name = 'gamma'");
    const Reading flagged = ReadUnprepared(m_db, "Flag = 1"); // more rows than a first block
    ASSERT_EQ(one.rows.size(), 2u);
    ASSERT_EQ(gamma.rows.size(), 1u);
    ASSERT_EQ(flagged.rows.size(), 8u);
    // Every row by name: a statement without parameters, which the driver steps through.
    Reading byName = ReadUnprepared(m_db, "Sample_ID > 0", "Name");
    auto readInTurn = [&] {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Read(m_db, "Tag = 1"), one);
            EXPECT_EQ(Read(m_db, "", "Name"), byName);
            EXPECT_EQ(Read(m_db, "Flag = 1"), flagged);
            EXPECT_EQ(Read(m_db, "Name = 'gamma'"), gamma);
        }
    };
    readInTurn();
    m_db.BeginTrans();
    for (int i = 0; i < 600; ++i)
        m_db.ExecuteSQL("INSERT INTO Sample (Name, Tag, Flag, Memo) VALUES ('w', 5, 0, '" + CString(std::string(300, 'y')) + "')");
    m_db.CommitTrans();
    byName = ReadUnprepared(m_db, "Sample_ID > 0", "Name");
    ASSERT_EQ(byName.rows.size(), 608u);
    EXPECT_EQ(Read(m_db, "Memo = '" + CString(std::string(300, 'y')) + "'").rows.size(), 600u);
    readInTurn();
}
