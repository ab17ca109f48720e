#include "platform/db/Recordset.h"

#include "platform/core/CLocale.h"
#include "platform/core/NullValues.h"
#include "platform/db/DbTestSupport_test.h"
#include "platform/db/InsertedKey.h"
#include "platform/db/SqlQuote.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <cstring>
#include <iterator>
#include <string>
#include <type_traits>
#include <vector>

namespace {

class RecordsetTest : public SampleTableTest
{
protected:
    // A row of that name added through the set.
    static void AddNamed(CSampleSet& set, LPCTSTR name)
    {
        set.AddNew();
        set.m_Name = name;
        set.Update();
    }

    // The tags of the rows a set reads with a filter and a sort, in the order read.
    std::vector<long> Tags(LPCTSTR filter = "", LPCTSTR sort = "")
    {
        std::vector<long> tags;
        CSampleSet set(&m_db);
        set.m_strFilter = filter;
        set.m_strSort = sort;
        set.Open();
        while (!set.IsEOF()) {
            tags.push_back(set.m_Tag);
            set.MoveNext();
        }
        return tags;
    }

    // A value counted with plain SQL, to see what the table holds beside what the set says.
    long Count(LPCTSTR where)
    {
        CSampleSet set(&m_db);
        set.m_strFilter = where;
        set.Open();
        return set.GetRecordCount();
    }
};

} // namespace

TEST_F(RecordsetTest, BofAndEofAreNotKnownUntilTheFirstFetchAndBothTrueForNoRows)
{
    CSampleSet set(&m_db);
    EXPECT_EQ(set.IsBOF(), AFX_RECORDSET_NOT_KNOWN);
    EXPECT_EQ(set.IsEOF(), AFX_RECORDSET_NOT_KNOWN);
    ASSERT_TRUE(set.Open());
    EXPECT_TRUE(set.IsOpen());
    EXPECT_EQ(set.IsBOF(), TRUE);
    EXPECT_EQ(set.IsEOF(), TRUE);
    EXPECT_EQ(set.GetRecordCount(), 0);
    set.Close();
    EXPECT_FALSE(set.IsOpen());
    EXPECT_EQ(set.IsBOF(), TRUE);
    EXPECT_EQ(set.IsEOF(), TRUE);
}

TEST_F(RecordsetTest, AddNewGivesTheConstructorsValuesAndTheDatabaseNumbersTheKey)
{
    CSampleSet set(&m_db);
    set.Open();
    for (int i = 0; i < 2; ++i) {
        set.AddNew();
        // A numbered key is never written, whatever the member holds.
        set.m_Sample_ID = 77;
        set.Update();
    }
    set.Close();
    set.Open();
    ASSERT_EQ(set.GetRecordCount(), 2);
    EXPECT_EQ(set.m_Sample_ID, 1);
    EXPECT_EQ(set.m_Long_Value, -1);
    EXPECT_EQ(set.m_Small, 7);
    EXPECT_EQ(set.m_Flag, TRUE);
    EXPECT_EQ(set.m_Amount, 0.0);
    EXPECT_EQ(set.m_Stamp.GetTime(), 0);
    EXPECT_EQ(set.m_Name, "");
    set.MoveNext();
    EXPECT_EQ(set.m_Sample_ID, 2);

    // AddNew starts from the constructor's values even on a row read with others, and Update
    // gives the members back the current row.
    set.m_Long_Value = 5;
    set.Edit();
    set.m_Long_Value = 9;
    set.Update();
    set.AddNew();
    EXPECT_EQ(set.m_Long_Value, -1);
    set.m_Name = "third";
    set.Update();
    EXPECT_EQ(set.m_Long_Value, 9);
    EXPECT_EQ(set.m_Name, "");
    EXPECT_EQ(Count("Name = 'third' AND Sample_ID = 3"), 1);
}

TEST_F(RecordsetTest, TheSetGivesTheKeyOfTheRowItInsertedLast)
{
    AddSample(m_db, "first", 1);
    AddSample(m_db, "second", 2);
    // The last row goes, so a new row's key is no count of the rows.
    m_db.ExecuteSQL("DELETE FROM Sample WHERE Sample_ID = 2");

    CSampleSet set(&m_db);
    set.m_strFilter = "Sample_ID = 1";
    set.Open();
    EXPECT_EQ(set.GetLastInsertedKey(), -1);
    // A form's key box keeps its value while the set has inserted nothing, then takes the row's.
    long shown = 7;
    int shownAsInt = 7;
    AfxTakeInsertedKey(set, shown);
    EXPECT_EQ(shown, 7);
    set.AddNew();
    set.m_Name = "third";
    set.Update();
    EXPECT_EQ(set.GetLastInsertedKey(), 3);
    AfxTakeInsertedKey(set, shown);
    AfxTakeInsertedKey(set, shownAsInt);
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(shownAsInt, 3);

    // Editing a row, or another set inserting on the connection, leaves the answer alone.
    set.Edit();
    set.m_Tag = 8;
    set.Update();
    AddSample(m_db, "fourth", 4);
    EXPECT_EQ(set.GetLastInsertedKey(), 3);
    EXPECT_EQ(Count("Name = 'third' AND Sample_ID = 3"), 1);
}

// The connection is asked for a key only when it is wanted: whatever wrote on the connection
// between an insert and the question, each set answers for its own last insert.
TEST_F(RecordsetTest, EachSetAnswersForItsOwnLastInsertWhateverWroteSince)
{
    CSampleSet first(&m_db), second(&m_db);
    first.m_strFilter = second.m_strFilter = "1 = 0";
    first.Open();
    second.Open();
    AddNamed(first, "a");  // 1
    AddNamed(first, "b");  // 2
    AddNamed(second, "c"); // 3
    m_db.ExecuteSQL("INSERT INTO Sample (Name, Tag) VALUES ('d', 4)");
    AddNamed(first, "e"); // 5
    {
        CSampleSet other(&m_db);
        other.m_strFilter = "Name = 'a'";
        other.Open();
        other.Delete();
    }
    EXPECT_EQ(second.GetLastInsertedKey(), 3);
    AddNamed(second, "f"); // 6
    first.Close();
    EXPECT_EQ(first.GetLastInsertedKey(), 5);
    {
        // A set that goes with its key unasked leaves nothing for the next writer to settle.
        CSampleSet gone(&m_db);
        gone.m_strFilter = "1 = 0";
        gone.Open();
        AddNamed(gone, "g"); // 7
    }
    EXPECT_EQ(second.GetLastInsertedKey(), 6);
    AddNamed(second, "h"); // 8
    EXPECT_EQ(second.GetLastInsertedKey(), 8);
    EXPECT_EQ(Count("Name = 'e' AND Sample_ID = 5"), 1);
}

// A closed set's key is read only when asked, or before the connection's next insert or its
// close: never a later row's key.
TEST_F(RecordsetTest, AClosedSetStillAnswersForItsInsertAfterLaterWrites)
{
    CSampleSet closed(&m_db), dropped(&m_db);
    closed.m_strFilter = dropped.m_strFilter = "1 = 0";
    closed.Open();
    AddNamed(closed, "a"); // 1
    closed.Close();
    {
        CSampleSet other(&m_db);
        other.m_strFilter = "1 = 0";
        other.Open();
        AddNamed(other, "b"); // 2
    }
    m_db.ExecuteSQL("INSERT INTO Sample (Name, Tag) VALUES ('c', 3)");
    EXPECT_EQ(closed.GetLastInsertedKey(), 1);

    dropped.Open();
    AddNamed(dropped, "d"); // 4
    dropped.DropInsertedKey();
    EXPECT_EQ(dropped.GetLastInsertedKey(), -1);
    AddNamed(dropped, "e"); // 5
    EXPECT_EQ(dropped.GetLastInsertedKey(), 5);

    // Closed with its key unasked, then the connection closed: the key was read before it went.
    closed.Open();
    AddNamed(closed, "f"); // 6
    closed.Close();
    m_db.Close();
    EXPECT_EQ(closed.GetLastInsertedKey(), 6);
}

TEST_F(RecordsetTest, EveryKindIsStoredAndReadBack)
{
    std::string memo;
    for (int i = 0; i < 700; ++i)
        memo += i % 7 ? "文" : "x"; // 3-byte characters: well past the read buffer
    const CTime stamp(2023, 11, 5, 14, 30, 9);
    {
        CSampleSet set(&m_db);
        set.Open();
        set.AddNew();
        set.m_Long_Value = -2147483647L - 1;
        set.m_Small = 123456;
        set.m_Flag = 5; // any nonzero value is TRUE and stored as 1
        set.m_Amount = -12.625;
        set.m_Stamp = stamp;
        set.m_Name = "中文名字abcdefghij"; // 14 characters in a column bound with 10
        set.m_Memo = memo.c_str();
        set.Update();
    }
    CSampleSet set(&m_db);
    set.Open();
    ASSERT_EQ(set.GetRecordCount(), 1);
    EXPECT_EQ(set.m_Long_Value, -2147483647L - 1);
    EXPECT_EQ(set.m_Small, 123456);
    EXPECT_EQ(set.m_Flag, TRUE);
    EXPECT_EQ(Count("Flag = 1"), 1);
    EXPECT_EQ(set.m_Amount, -12.625);
    EXPECT_EQ(set.m_Stamp, stamp);
    EXPECT_EQ(set.m_Name, "中文名字abcdef");
    EXPECT_EQ(set.m_Memo, memo.c_str());
    // A notifier hears of every text a write cuts, and of nothing else.
    std::vector<std::string> cuts;
    AfxSetTextCutNotifier([&cuts](const CString& table, const CString& column, const CString& text, int width) {
        cuts.push_back((table + " " + column + " " + text).Str() + " " + std::to_string(width));
    });
    set.Edit();
    set.m_Name = "中文名字abcdefghijk";
    set.m_Memo = "short";
    set.Update();
    set.Edit();
    set.m_Name = "fits";
    set.Update();
    AfxSetTextCutNotifier(nullptr);
    EXPECT_EQ(cuts, std::vector<std::string>{"Sample Name 中文名字abcdefghijk 10"});

    // A time of 0 is stored as NULL.
    set.Edit();
    set.m_Stamp = CTime(0);
    set.Update();
    EXPECT_EQ(Count("Stamp IS NULL"), 1);
}

// A column marked NULL is written as NULL on insert and on edit, whatever its member holds, and
// reads back as NULL; a mark taken back, or one of an earlier write, writes the member's value.
TEST_F(RecordsetTest, AColumnMarkedNullIsWrittenAsNullAndReadsBackAsNull)
{
    CSampleSet set(&m_db);
    set.Open();
    set.AddNew();
    set.m_Long_Value = 7;
    set.m_Amount = 1.5;
    set.m_Name = "kept";
    for (const void* member : {(const void*)&set.m_Long_Value, (const void*)&set.m_Amount, (const void*)&set.m_Name})
        set.SetFieldNull(member);
    set.SetFieldNull(&set.m_Name, FALSE);
    EXPECT_TRUE(set.IsFieldNull(&set.m_Long_Value));
    set.Update();
    EXPECT_EQ(Count("[Long Value] IS NULL AND Amount IS NULL AND Name = 'kept'"), 1);
    {
        CSampleSet read(&m_db);
        read.Open();
        EXPECT_TRUE(read.IsFieldNull(&read.m_Long_Value));
        EXPECT_TRUE(read.IsFieldNull(&read.m_Amount));
        EXPECT_FALSE(read.IsFieldNull(&read.m_Name));
        EXPECT_EQ(read.m_Long_Value, 0);
        // An edit writes the values again; then a column made NULL by an edit.
        read.Edit();
        read.m_Long_Value = 9;
        read.Update();
        EXPECT_FALSE(read.IsFieldNull(&read.m_Long_Value));
        read.Edit();
        read.SetFieldNull(&read.m_Name);
        read.Update();
    }
    EXPECT_EQ(Count("[Long Value] = 9 AND Amount IS NULL AND Name IS NULL"), 1);
    // A mark is for one write only.
    set.AddNew();
    set.m_Long_Value = 3;
    set.Update();
    EXPECT_EQ(Count("[Long Value] = 3"), 1);
}

TEST_F(RecordsetTest, UpdateWritesOnlyTheColumnsThatChanged)
{
    AddSample(m_db, "first", 1);
    CSampleSet a(&m_db), b(&m_db);
    a.Open();
    b.Open();
    a.Edit();
    a.m_Name = "renamed";
    EXPECT_TRUE(a.Update());
    // b still holds the old name; its edit of another column must not write the name back.
    b.Edit();
    b.m_Tag = 42;
    EXPECT_TRUE(b.Update());
    b.Edit();
    EXPECT_FALSE(b.Update()); // nothing changed, nothing written

    CSampleSet check(&m_db);
    check.Open();
    EXPECT_EQ(check.m_Name, "renamed");
    EXPECT_EQ(check.m_Tag, 42);
}

TEST_F(RecordsetTest, DeletingTheCurrentRowWhileWalkingGoesOnToTheNextRow)
{
    for (long tag = 1; tag <= 6; ++tag)
        AddSample(m_db, "row", tag);
    CSampleSet set(&m_db);
    set.Open();
    while (!set.IsEOF()) {
        if (set.m_Tag % 2 == 0 || set.m_Tag == 5)
            set.Delete();
        set.MoveNext();
    }
    EXPECT_EQ(set.GetRecordCount(), 2);
    EXPECT_EQ(Tags(), (std::vector<long> {1, 3}));
}

namespace {

// A set of the sample table that binds its numbered key in one of the ways a set may: first, after
// other columns, as a text, or not at all.
enum class KeyBinding { First, Later, AsText, None };

class CKeyLayoutSet : public CRecordset
{
public:
    CKeyLayoutSet(CDatabase* pdb, KeyBinding binding) : CRecordset(pdb), m_binding(binding) { m_nFields = 3; }

    long m_Sample_ID = 0;
    CString m_strKey;
    CString m_Name;
    long m_Tag = 0;

    CString GetDefaultSQL() override { return "[Sample]"; }
    void DoFieldExchange(CFieldExchange* pFX) override
    {
        pFX->SetFieldType(CFieldExchange::outputColumn);
        if (m_binding == KeyBinding::First)
            RFX_Long(pFX, "[Sample_ID]", m_Sample_ID);
        RFX_Text(pFX, "[Name]", m_Name, 10);
        if (m_binding == KeyBinding::Later)
            RFX_Long(pFX, "Sample_ID", m_Sample_ID);
        if (m_binding == KeyBinding::AsText)
            RFX_Text(pFX, "[Sample_ID]", m_strKey);
        RFX_Long(pFX, "[Tag]", m_Tag);
    }

private:
    KeyBinding m_binding;
};

} // namespace

TEST_F(RecordsetTest, EditsAndDeletionsReachTheRowReadHoweverTheKeyIsBound)
{
    // The rows are found again by their row number, which a numbered key is under another name:
    // the row a walk stands on is the row written, in whatever order the walk reads the rows.
    const struct
    {
        KeyBinding binding;
        const char* name;
    } layouts[] = {{KeyBinding::First, "key first"},
                   {KeyBinding::Later, "key after other columns"},
                   {KeyBinding::AsText, "key read as a text"},
                   {KeyBinding::None, "key not read"}};
    for (const auto& layout : layouts) {
        SCOPED_TRACE(layout.name);
        m_db.ExecuteSQL("DELETE FROM Sample");
        for (const char* name : {"a", "b", "c", "d", "e"})
            AddSample(m_db, name, 1);
        m_db.ExecuteSQL("DELETE FROM Sample WHERE Name = 'b'"); // the keys have a gap
        CSampleSet first(&m_db);
        first.m_strFilter = "Name = 'a'";
        first.Open();
        const long keyOfA = first.m_Sample_ID;
        first.Close();
        CKeyLayoutSet set(&m_db, layout.binding);
        set.m_strSort = "Name DESC";
        set.Open();
        ASSERT_EQ(set.m_Name, "e");
        set.MoveNext();
        set.Edit();
        set.m_Tag = 100;
        EXPECT_TRUE(set.Update());
        set.MoveNext();
        set.Delete();
        set.MoveNext();
        EXPECT_EQ(set.m_Name, "a");
        EXPECT_EQ(set.m_strKey, layout.binding == KeyBinding::AsText ? std::to_string(keyOfA).c_str() : "");
        EXPECT_EQ(set.m_Sample_ID, layout.binding == KeyBinding::First || layout.binding == KeyBinding::Later ? keyOfA : 0);
        set.Close();
        EXPECT_EQ(Tags("", "Name"), (std::vector<long> {1, 100, 1}));
        EXPECT_EQ(Count("Name = 'd' AND Tag = 100"), 1);
        EXPECT_EQ(Count("Name = 'c'"), 0);
    }
}

namespace {

// The numbers of the sample table, without its key.
class CNumbersSet : public CRecordset
{
public:
    explicit CNumbersSet(CDatabase* pdb) : CRecordset(pdb) { m_nFields = 2; }
    long m_Long_Value = 0;
    long m_Tag = 0;
    CString GetDefaultSQL() override { return "[Sample]"; }
    void DoFieldExchange(CFieldExchange* pFX) override
    {
        RFX_Long(pFX, "[Long Value]", m_Long_Value);
        RFX_Long(pFX, "[Tag]", m_Tag);
    }
};

} // namespace

TEST_F(RecordsetTest, AReadOnlySetReadsItsRowsAndRefusesToWrite)
{
    for (long tag : {3, 1, 2})
        AddSample(m_db, "row", tag);
    m_db.ExecuteSQL(("UPDATE Sample SET Memo = '" + std::string(300, 'x') + "' || Tag").c_str());
    auto refused = [](const std::function<void()>& write) {
        try {
            write();
        } catch (CDBException* e) {
            const bool readOnly = e->m_nRetCode == AFX_SQL_ERROR_RECORDSET_READONLY;
            e->Delete();
            return readOnly;
        }
        return false;
    };
    // The same columns read only, then to be written, on one connection, and the other way round:
    // each open finds its rows again as its own kind of set.
    for (DWORD first : {(DWORD)CRecordset::readOnly, (DWORD)CRecordset::none}) {
        SCOPED_TRACE(first);
        for (DWORD options : {first, first ^ (DWORD)CRecordset::readOnly}) {
            CNumbersSet numbers(&m_db);
            numbers.m_strSort = "Tag";
            numbers.Open(AFX_DB_USE_DEFAULT_TYPE, nullptr, options);
            std::vector<long> tags;
            for (; !numbers.IsEOF(); numbers.MoveNext())
                tags.push_back(numbers.m_Tag);
            EXPECT_EQ(tags, (std::vector<long> {1, 2, 3}));
            EXPECT_EQ(numbers.GetRecordCount(), 3);
            numbers.MoveFirst();
            if (options == CRecordset::readOnly) {
                EXPECT_TRUE(refused([&] { numbers.AddNew(); }));
                EXPECT_TRUE(refused([&] { numbers.Edit(); }));
                EXPECT_TRUE(refused([&] { numbers.Delete(); }));
            } else {
                const long value = first == CRecordset::none ? 11 : 12;
                numbers.Edit();
                numbers.m_Long_Value = value;
                EXPECT_TRUE(numbers.Update());
                EXPECT_EQ(Count(CString("Tag = 1 AND [Long Value] = ") + std::to_string(value).c_str()), 1);
                EXPECT_EQ(Count("[Long Value] = -1"), 2);
            }
        }
    }

    // A read-only set with a text reads a text longer than its buffer whole.
    CSampleSet texts(&m_db);
    texts.m_strSort = "Tag";
    texts.Open(AFX_DB_USE_DEFAULT_TYPE, nullptr, CRecordset::readOnly);
    EXPECT_EQ(texts.m_Memo, CString(std::string(300, 'x').c_str()) + "1");
    EXPECT_TRUE(refused([&] { texts.Edit(); }));
}

TEST_F(RecordsetTest, RowsComeInInsertionOrderUnlessASortIsAsked)
{
    for (long tag : {30, 10, 20, 10})
        AddSample(m_db, "row", tag);
    EXPECT_EQ(Tags(), (std::vector<long> {30, 10, 20, 10}));
    EXPECT_EQ(Tags("", "Tag ASC"), (std::vector<long> {10, 10, 20, 30}));
    EXPECT_EQ(Tags("Tag > 10", "[Tag] DESC"), (std::vector<long> {30, 20}));
}

TEST_F(RecordsetTest, TextFiltersIgnoreCaseAndQuotedValuesStayValues)
{
    AddSample(m_db, "O'Brien", 1);
    AddSample(m_db, "obrien", 2);
    AddSample(m_db, "x'or'1'='1", 3);
    EXPECT_EQ(Tags(CString("Name = '") + SqlQuote("o'brien") + "'"), (std::vector<long> {1}));
    EXPECT_EQ(Tags("Name = 'OBRIEN'"), (std::vector<long> {2}));
    EXPECT_EQ(Tags(CString("Name = '") + SqlQuote("x'or'1'='1") + "'"), (std::vector<long> {3}));
    EXPECT_EQ(SqlQuote("a''b'"), "a''''b''");
    // A tab between the parts of a filter reads as a blank does.
    EXPECT_EQ(Tags("Name = 'obrien'\tAND Tag = 2"), (std::vector<long> {2}));
    EXPECT_EQ(Tags("Tag = 1\tOR\tTag = 3"), (std::vector<long> {1, 3}));
}

TEST_F(RecordsetTest, AFailingStatementClosesTheSetAndThrows)
{
    CSampleSet set(&m_db);
    set.m_strFilter = "No_Such_Column = 1";
    try {
        set.Open();
        ADD_FAILURE() << "a bad filter was accepted";
    } catch (CDBException* e) {
        EXPECT_NE(e->m_strError.Find("No_Such_Column"), -1);
        e->Delete();
    }
    EXPECT_FALSE(set.IsOpen());
    set.m_strFilter.Empty();
    EXPECT_TRUE(set.Open());
}

TEST_F(RecordsetTest, CancelUpdateGivesBackTheMembers)
{
    AddSample(m_db, "kept", 4);
    CSampleSet set(&m_db);
    set.Open();
    set.Edit();
    set.m_Name = "dropped";
    set.CancelUpdate();
    EXPECT_EQ(set.m_Name, "kept");
    set.AddNew();
    set.m_Name = "never";
    set.CancelUpdate();
    EXPECT_EQ(set.m_Name, "kept");
    EXPECT_EQ(set.m_Tag, 4);
    EXPECT_EQ(Count(""), 1);
    EXPECT_THROW(
        try { set.Update(); } catch (CDBException* e) {
            EXPECT_EQ(e->m_nRetCode, AFX_SQL_ERROR_ILLEGAL_MODE);
            e->Delete();
            throw 1;
        },
        int);
}

// A double column gives back exactly the bits written, beyond the 15 digits a plain text of the
// value would keep, in any locale.
TEST_F(RecordsetTest, DoublesReadBackBitForBit)
{
    const double values[] = {0.1 + 0.2, 1.0 / 3.0, 1e-300, 123456789.123456789, -2.0 / 3.0, 0.0, 5e-324, 1.7976931348623157e308};
    for (double value : values) {
        CSampleSet set(&m_db);
        set.Open();
        set.AddNew();
        set.m_Amount = value;
        set.Update();
    }
    CSampleSet set(&m_db);
    set.Open();
    for (double value : values) {
        ASSERT_FALSE(set.IsEOF());
        EXPECT_EQ(std::memcmp(&set.m_Amount, &value, sizeof value), 0) << CLocaleFormat("%.17g read as %.17g", value, set.m_Amount);
        set.MoveNext();
    }
    // The sort and the filter still see the number, not a text of it.
    CSampleSet sorted(&m_db);
    sorted.m_strFilter = "Amount > -1";
    sorted.m_strSort = "Amount";
    sorted.Open();
    std::vector<double> order;
    for (; !sorted.IsEOF(); sorted.MoveNext())
        order.push_back(sorted.m_Amount);
    std::vector<double> expected(std::begin(values), std::end(values));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(order, expected);
}

// What the program assigned is written, whatever the member held at the first Open.
TEST_F(RecordsetTest, AValueAssignedBeforeTheFirstOpenIsWritten)
{
    CSampleSet set(&m_db);
    set.m_Small = 5; // the column's default is 7
    set.m_Name = "before";
    set.Open();
    set.AddNew();
    set.m_Small = 5;
    set.m_Name = "before";
    set.Update();
    EXPECT_EQ(Count("Small = 5 AND Name = 'before'"), 1);
}

TEST_F(RecordsetTest, ARunOfWritesByOneSetKeepsItsRowsAndItsErrors)
{
    // A set prepares each kind of write once and runs it again for every row: a failing write in
    // the middle of a run must fail as a single write would, and the run go on after it.
    m_db.ExecuteSQL("CREATE UNIQUE INDEX Sample_Tag ON Sample (Tag)");
    auto expectUniqueFailure = [](CSampleSet& set, const char* what) {
        try {
            set.Update();
            ADD_FAILURE() << what << " was accepted";
        } catch (CDBException* e) {
            EXPECT_NE(e->m_strError.Find("UNIQUE constraint failed: Sample.Tag"), -1) << what << ": " << e->m_strError.GetString();
            e->Delete();
            set.CancelUpdate();
        }
    };
    CSampleSet set(&m_db);
    set.Open();
    for (long tag = 1; tag <= 40; ++tag) {
        set.AddNew();
        set.m_Tag = tag;
        set.m_Name = tag % 2 ? "O'Brien" : "";
        set.Update();
        if (tag == 20) {
            set.AddNew();
            set.m_Tag = 20;
            expectUniqueFailure(set, "a second row of tag 20");
        }
    }
    EXPECT_EQ(set.GetLastInsertedKey(), 40);
    // A text with a NUL inside is written whole.
    set.AddNew();
    set.m_Tag = 41;
    set.m_Memo = CString(std::string("line\0rest", 9));
    set.Update();
    EXPECT_EQ(Count("length(CAST(Memo AS BLOB)) = 9"), 1);

    set.Close();
    set.Open();
    while (!set.IsEOF()) {
        set.Edit();
        set.m_Tag += 100;
        set.Update();
        if (set.m_Tag == 110) {
            set.Edit();
            set.m_Tag = 101;
            expectUniqueFailure(set, "a change to a tag in use");
        }
        if (set.m_Tag % 3 == 0)
            set.Delete();
        set.MoveNext();
    }
    std::vector<long> expected;
    for (long tag = 101; tag <= 141; ++tag)
        if (tag % 3 != 0)
            expected.push_back(tag);
    EXPECT_EQ(Tags(), expected);
    EXPECT_EQ(Count("Name = 'O''Brien'"), (long)std::count_if(expected.begin(), expected.end(), [](long t) { return t % 2 == 1; }));
}

TEST_F(RecordsetTest, SetsOpenedOneAfterAnotherShareTheConnectionsPreparedWrites)
{
    // Each set adds, changes or deletes one row and closes: the next set of the table takes the
    // statement the last one prepared. Every row and key must be as if each set prepared its own,
    // across a change of the schema (which drops what is kept) and a write that fails.
    auto addRow = [&](long tag, const char* name) {
        CSampleSet set(&m_db);
        set.m_strFilter = "1 = 0";
        set.Open();
        EXPECT_TRUE(set.IsEOF());
        set.AddNew();
        set.m_Tag = tag;
        set.m_Name = name;
        set.Update();
        const long key = set.GetLastInsertedKey();
        set.Close();
        return key;
    };
    auto editRow = [&](long tag, auto change) {
        CSampleSet set(&m_db);
        set.m_strFilter = "Tag = " + CString(std::to_string(tag).c_str());
        set.Open();
        ASSERT_FALSE(set.IsEOF()) << tag;
        change(set);
        set.Close();
    };
    long last = 0;
    for (long tag = 1; tag <= 6; ++tag) {
        const long key = addRow(tag, tag % 2 ? "odd" : "even");
        EXPECT_GT(key, last) << tag;
        last = key;
        if (tag == 3)
            m_db.ExecuteSQL("CREATE UNIQUE INDEX Sample_Tag ON Sample (Tag)");
    }
    try {
        addRow(2, "again");
        ADD_FAILURE() << "a second row of tag 2 was accepted";
    } catch (CDBException* e) {
        e->Delete();
    }
    EXPECT_GT(addRow(7, "odd"), last);
    // Changes of one column and of two, in turn, and deletes.
    for (long tag = 1; tag <= 7; ++tag)
        editRow(tag, [&](CSampleSet& set) {
            set.Edit();
            set.m_Tag = tag + 10;
            if (tag % 2 == 0)
                set.m_Name = "changed";
            set.Update();
        });
    editRow(14, [](CSampleSet& set) { set.Delete(); });
    editRow(15, [](CSampleSet& set) { set.Delete(); });
    EXPECT_EQ(Tags(), (std::vector<long>{11, 12, 13, 16, 17}));
    EXPECT_EQ(Tags("Name = 'changed'"), (std::vector<long>{12, 16}));
    EXPECT_EQ(Tags("Name = 'odd'"), (std::vector<long>{11, 13, 17}));
}

TEST_F(RecordsetTest, ATableMadeAgainIsReadWithItsNewNumberedKeyAndColumns)
{
    // The connection learns a table's numbered key and composes its sets' selects once; a table
    // made (or made again) by ExecuteSQL afterwards is taken as it is now.
    auto add = [&](const char* name) { return AddNamedSample(m_db, name); };
    m_db.ExecuteSQL("DROP TABLE Sample");
    try {
        add("none");
        ADD_FAILURE() << "a set opened on a missing table";
    } catch (CDBException* e) {
        e->Delete();
    }
    CreateSampleTable(m_db);
    EXPECT_EQ(add("a"), 1);
    EXPECT_EQ(add("b"), 2);
    EXPECT_EQ(Tags(), (std::vector<long> {0, 0}));

    // Made again with the key written by the program: a new row takes the member's value.
    m_db.ExecuteSQL("DROP TABLE Sample");
    m_db.ExecuteSQL("CREATE TABLE Sample (Sample_ID INTEGER DEFAULT 0, [Long Value] INTEGER, Small INTEGER, "
                    "Flag INTEGER, Amount DOUBLE, Stamp DATETIME, Name TEXT, Memo TEXT, Tag INTEGER)");
    {
        CSampleSet set(&m_db);
        set.m_strFilter = "1 = 0";
        set.Open();
        set.AddNew();
        set.m_Sample_ID = 42;
        set.m_Name = "written";
        set.Update();
    }
    EXPECT_EQ(Count("Sample_ID = 42 AND Name = 'written'"), 1);
}

namespace {

// A set over a table whose names are words of SQL, one with a quote in it, named in brackets as
// the generated programs name them or bare: "Order" with the key "Select", "Group", a double
// "Values" and a long text "Default".
class CKeywordSet : public CRecordset
{
public:
    CKeywordSet(CDatabase* pdb, LPCTSTR table, LPCTSTR group) : CRecordset(pdb), m_strTable(table), m_strGroup(group)
    {
        m_nFields = 4;
    }

    CString m_Select;
    CString m_Group;
    double m_Values = 0;
    CString m_Default;

    CString GetDefaultSQL() override { return m_strTable; }
    void DoFieldExchange(CFieldExchange* pFX) override
    {
        pFX->SetFieldType(CFieldExchange::outputColumn);
        RFX_Text(pFX, "[Select]", m_Select);
        RFX_Text(pFX, m_strGroup, m_Group);
        RFX_Double(pFX, "Values", m_Values);
        RFX_Text(pFX, "[Default]", m_Default, 32000);
    }

private:
    CString m_strTable;
    CString m_strGroup;
};

} // namespace

TEST_F(RecordsetTest, TablesAndColumnsNamedWithWordsOfSqlAreStoredReadChangedAndDeleted)
{
    EXPECT_EQ(SqlQuoteName("[Or\"der]"), "\"Or\"\"der\"");
    m_db.ExecuteSQL("CREATE TABLE " + SqlQuoteName("Order") + " (" + SqlQuoteName("Select") + " TEXT, " +
                    SqlQuoteName("Group") + " TEXT, \"Values\" DOUBLE, \"Default\" TEXT, \"Or\"\"der\" TEXT)");
    const CString longText('x', 5000);
    struct Case
    {
        const char* table;
        const char* group;
    };
    for (const Case& c : {Case {"[Order]", "[Group]"}, Case {"Order", "Group"}, Case {"[Order]", "[Or\"der]"}}) {
        SCOPED_TRACE(std::string(c.table) + " " + c.group);
        m_db.ExecuteSQL("DELETE FROM \"Order\"");
        auto rows = [&](const CString& filter) {
            std::vector<std::string> read;
            CKeywordSet set(&m_db, c.table, c.group);
            set.m_strFilter = filter;
            set.Open();
            for (; !set.IsEOF(); set.MoveNext())
                read.push_back(set.m_Select.Str() + "|" + set.m_Group.Str() + "|" + std::to_string(set.m_Values) +
                               "|" + std::to_string(set.m_Default.GetLength()));
            return read;
        };
        {
            CKeywordSet set(&m_db, c.table, c.group);
            set.m_strFilter = "1 = 0";
            set.Open();
            for (const char* key : {"A", "B"}) {
                set.AddNew();
                set.m_Select = key;
                set.m_Group = CString("g") + key;
                set.m_Values = 0.1;
                set.m_Default = longText;
                set.Update();
            }
        }
        EXPECT_EQ(rows(""), (std::vector<std::string> {"A|gA|0.100000|5000", "B|gB|0.100000|5000"}));
        {
            CKeywordSet set(&m_db, c.table, c.group);
            set.m_strFilter = SqlQuoteName("Select") + " = 'B'";
            set.Open();
            ASSERT_FALSE(set.IsEOF());
            set.Edit();
            set.m_Group = "changed";
            set.Update();
            set.Close();
            set.m_strFilter = "[Select] = 'A'";
            set.Open();
            ASSERT_FALSE(set.IsEOF());
            set.Delete();
        }
        EXPECT_EQ(rows(""), (std::vector<std::string> {"B|changed|0.100000|5000"}));
    }

    // A column the table does not have is an error, not a text of its name.
    CKeywordSet missing(&m_db, "[Order]", "[Nope]");
    try {
        missing.Open();
        ADD_FAILURE() << "a set opened with a column its table does not have, read " << missing.m_Group.Str();
    } catch (CDBException* e) {
        e->Delete();
    }
}

// A set that keeps NULLs writes the null values and an empty text as NULL and reads NULL into
// them; a time of 0 is then a moment like another. A plain set reads the same NULLs as 0 and "".
TEST_F(RecordsetTest, ASetThatKeepsNullsWritesAndReadsTheNullValues)
{
    {
        CSampleSet set(&m_db);
        set.m_bNullMembers = TRUE;
        set.Open();
        set.AddNew();
        set.m_Long_Value = AFX_NULL_LONG;
        set.m_Amount = AFX_NULL_DOUBLE;
        set.m_Stamp = AfxNullTime();
        set.m_Name = "";
        set.m_Tag = 1;
        set.Update();
        set.AddNew();
        set.m_Long_Value = 0;
        set.m_Amount = 0.0;
        set.m_Stamp = CTime(0);
        set.m_Name = "x";
        set.m_Tag = 2;
        set.Update();
    }
    EXPECT_EQ(Count("Tag = 1 AND [Long Value] IS NULL AND Amount IS NULL AND Stamp IS NULL AND Name IS NULL"), 1);
    EXPECT_EQ(Count("Tag = 2 AND [Long Value] = 0 AND Amount = 0 AND Stamp IS NOT NULL AND Name = 'x'"), 1);
    CSampleSet keeping(&m_db);
    keeping.m_bNullMembers = TRUE;
    keeping.m_strSort = "Tag";
    keeping.Open();
    EXPECT_TRUE(AfxIsNull(keeping.m_Long_Value));
    EXPECT_TRUE(AfxIsNull(keeping.m_Amount));
    EXPECT_TRUE(AfxIsNull(keeping.m_Stamp));
    keeping.MoveNext();
    EXPECT_EQ(keeping.m_Long_Value, 0);
    EXPECT_EQ(keeping.m_Stamp, CTime(0));
    CSampleSet plain(&m_db);
    plain.m_strSort = "Tag";
    plain.Open();
    EXPECT_EQ(plain.m_Long_Value, 0);
    EXPECT_EQ(plain.m_Amount, 0.0);
    EXPECT_EQ(plain.m_Stamp, CTime(0));
}

namespace {

// A row of every exchange kind, read by a set that keeps NULLs or by one of the plain rules.
class CKindsSet : public CRecordset
{
public:
    CKindsSet(CDatabase* pdb, BOOL bKeepsNull) : CRecordset(pdb)
    {
        m_bNullMembers = bKeepsNull;
        m_nFields = 8;
    }

    long m_Id = 0;
    long m_L = 0;
    int m_I = 0;
    BOOL m_B = FALSE;
    double m_D = 0;
    CTime m_T;
    CString m_S;
    char m_C = 0;

    CString GetDefaultSQL() override { return "[Kinds]"; }
    void DoFieldExchange(CFieldExchange* pFX) override
    {
        RFX_Long(pFX, "[Id]", m_Id);
        RFX_Long(pFX, "[L]", m_L);
        RFX_Int(pFX, "[I]", m_I);
        RFX_Bool(pFX, "[B]", m_B);
        RFX_Double(pFX, "[D]", m_D);
        RFX_Date(pFX, "[T]", m_T);
        RFX_Text(pFX, "[S]", m_S, 255);
        RFX_Char(pFX, "[C]", m_C);
    }
};

// What a column holds, as SQLite quotes it: the stored value itself, its storage class and all.
class CQuotedSet : public CRecordset
{
public:
    CQuotedSet(CDatabase* pdb, const CString& column) : CRecordset(pdb), m_column("quote(" + column + ")")
    {
        m_nFields = 1;
    }
    CString m_quoted;
    CString GetDefaultSQL() override { return "[Kinds]"; }
    void DoFieldExchange(CFieldExchange* pFX) override { RFX_Text(pFX, m_column, m_quoted, 255); }

private:
    CString m_column;
};

CString Quoted(CDatabase& db, const CString& column)
{
    CQuotedSet set(&db, column);
    set.Open();
    return set.IsEOF() ? CString("no row") : set.m_quoted;
}

// One kind: its column, the values other programs store in it (some its member cannot hold),
// and what a program gives the member: 0 (the number, No, a time of 0, an empty text or char), a
// value, and the member's "no value" of NullValues.h.
struct KindCase
{
    const char* column;
    std::vector<const char*> stored;
    void* (*member)(CKindsSet&);
    void (*give)(CKindsSet&, int what);
    bool (*same)(const CKindsSet&, const CKindsSet&);
};
enum { kZero, kValue, kNoValue };

template <class T> bool SameMember(const T& a, const T& b)
{
    if constexpr (std::is_same_v<T, double>)
        return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
    else
        return a == b;
}

#define KIND_CASE(col, member, zero, value, none, ...)                                                          \
    KindCase                                                                                                    \
    {                                                                                                           \
        #col, {__VA_ARGS__}, [](CKindsSet& s) -> void* { return &s.member; },                                   \
            [](CKindsSet& s, int what) { s.member = what == kZero ? zero : what == kValue ? value : none; },     \
            [](const CKindsSet& a, const CKindsSet& b) { return SameMember(a.member, b.member); }                \
    }

const KindCase kKindCases[] = {
    KIND_CASE(L, m_L, 0L, 42L, AFX_NULL_LONG, "7", "3000000000", "-1", "'12'"),
    KIND_CASE(I, m_I, 0, 42, 0 /* none */, "-9223372036854775808", "5"),
    KIND_CASE(B, m_B, FALSE, TRUE, AFX_NULL_BOOL, "1", "0", "2", "-1"),
    KIND_CASE(D, m_D, 0.0, 2.5, AFX_NULL_DOUBLE, "0.1", "-0.0", "1e300", "'abc'"),
    KIND_CASE(T, m_T, CTime((time_t)0), CTime(2024, 1, 2, 3, 4, 5), AfxNullTime(), "'2024-01-02 03:04:05'",
              "'1899-12-30 18:30:00'"),
    KIND_CASE(S, m_S, CString(), CString("typed"), CString(), "'text'", "''", "12"),
    KIND_CASE(C, m_C, '\0', 'Q', AFX_NULL_CHAR, "'A'", "'AB'", "65", "''"),
};
#undef KIND_CASE

} // namespace

// The one rule of what an edit writes, swept over every kind, a NULL or a value stored by another
// program, what the program gives the member, and both kinds of set: a column whose member still
// holds what the row loaded into it stays byte for byte (unless SetFieldNull(FALSE) asks for a
// value over a NULL); any other is written, and a fresh set reads back what the member held (NULL
// where the member held no value or SetFieldNull marked it).
TEST_F(RecordsetTest, AnEditWritesWhatItsMembersWereGivenAndLeavesTheRestAsStored)
{
    m_db.ExecuteSQL("CREATE TABLE Kinds (Id INTEGER PRIMARY KEY AUTOINCREMENT, L INTEGER, I INTEGER, B INTEGER, "
                    "D DOUBLE, T DATETIME, S TEXT, C TEXT)");
    enum Action { kUntouched, kGiveZero, kGiveValue, kGiveZeroMarkedValue, kMarkNull, kGiveNoValue };
    for (const KindCase& k : kKindCases) {
        std::vector<const char*> stored = k.stored;
        stored.insert(stored.begin(), "NULL");
        for (const char* literal : stored) {
            for (BOOL keepsNull : {FALSE, TRUE}) {
                for (int action = kUntouched; action <= kGiveNoValue; ++action) {
                    // An int member has no "no value"; a plain set has none but a time of 0.
                    if (action == kGiveNoValue && (!keepsNull || std::string(k.column) == "I"))
                        continue;
                    const std::string what = std::string(k.column) + " = " + literal +
                                             (keepsNull ? ", keeping NULLs" : ", plain") + ", action " +
                                             std::to_string(action);
                    m_db.ExecuteSQL("DELETE FROM Kinds");
                    m_db.ExecuteSQL(CString("INSERT INTO Kinds (") + k.column + ") VALUES (" + literal + ")");
                    const CString before = Quoted(m_db, k.column);

                    CKindsSet loaded(&m_db, keepsNull);
                    loaded.Open();
                    CKindsSet set(&m_db, keepsNull);
                    set.Open();
                    set.Edit();
                    if (action == kGiveZero || action == kGiveZeroMarkedValue)
                        k.give(set, kZero);
                    else if (action == kGiveValue)
                        k.give(set, kValue);
                    else if (action == kGiveNoValue)
                        k.give(set, kNoValue);
                    if (action == kGiveZeroMarkedValue)
                        set.SetFieldNull(k.member(set), FALSE);
                    if (action == kMarkNull)
                        set.SetFieldNull(k.member(set));
                    const bool kept = action != kMarkNull && (action != kGiveZeroMarkedValue || before != "NULL") &&
                                      k.same(set, loaded);
                    const bool written = !kept;
                    const BOOL nullBefore = set.IsFieldNull(k.member(set));
                    set.Update();

                    const CString after = Quoted(m_db, k.column);
                    if (!written) {
                        EXPECT_EQ(after, before) << what;
                        continue;
                    }
                    CKindsSet read(&m_db, keepsNull);
                    read.Open();
                    const bool noValue = action == kMarkNull || action == kGiveNoValue ||
                                         (k.member(set) == &set.m_T && !keepsNull && set.m_T.GetTime() == 0) ||
                                         (k.member(set) == &set.m_S && keepsNull && set.m_S.IsEmpty()) ||
                                         (k.member(set) == &set.m_C && set.m_C == AFX_NULL_CHAR);
                    EXPECT_EQ(after == "NULL", noValue) << what << ": " << after.Str();
                    EXPECT_EQ(nullBefore, noValue) << what;
                    if (action != kMarkNull) {
                        EXPECT_TRUE(k.same(read, set)) << what << ": " << after.Str();
                    }
                }
            }
        }
    }
}

// A 0 or a No given over a NULL is a value in a set that keeps NULLs, and a 0 over a NULL in a plain
// set is one once SetFieldNull(FALSE) says so; both are stored as 0.
TEST_F(RecordsetTest, AZeroGivenOverANullIsStoredAsZero)
{
    m_db.ExecuteSQL("CREATE TABLE Kinds (Id INTEGER PRIMARY KEY AUTOINCREMENT, L INTEGER, I INTEGER, B INTEGER, "
                    "D DOUBLE, T DATETIME, S TEXT, C TEXT)");
    m_db.ExecuteSQL("INSERT INTO Kinds (L) VALUES (NULL)");
    {
        CKindsSet set(&m_db, TRUE);
        set.Open();
        EXPECT_TRUE(AfxIsNull(set.m_L) && AfxIsNull(set.m_D) && AfxIsNull(set.m_B));
        set.Edit();
        set.m_L = 0;
        set.m_D = 0.0;
        set.m_B = FALSE;
        set.Update();
    }
    EXPECT_EQ(Quoted(m_db, "L") + " " + Quoted(m_db, "D") + " " + Quoted(m_db, "B") + " " + Quoted(m_db, "I"),
              "0 0.0 0 NULL");
    CKindsSet plain(&m_db, FALSE);
    plain.Open();
    plain.Edit();
    plain.m_I = 0;
    plain.SetFieldNull(&plain.m_I, FALSE);
    plain.Update();
    EXPECT_EQ(Quoted(m_db, "I"), "0");
}
