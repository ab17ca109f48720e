#include "platform/db/FilterTerms.h"

#include "platform/core/NullValues.h"
#include "platform/db/DbTestSupport_test.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

class FilterTermsTest : public SampleTableTest
{
protected:
    // One row per value, in order, each tagged with its place, stored through the record set.
    template <class T> void Store(T CSampleSet::*member, const std::vector<T>& values)
    {
        m_db.ExecuteSQL("DELETE FROM Sample");
        CSampleSet set(&m_db);
        set.Open();
        for (size_t i = 0; i < values.size(); ++i) {
            set.AddNew();
            set.*member = values[i];
            set.m_Tag = (long)i;
            set.Update();
        }
    }

    // The tags of the rows the filter finds.
    std::vector<long> Found(const CString& filter)
    {
        std::vector<long> tags;
        CSampleSet set(&m_db);
        set.m_strFilter = filter;
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            tags.push_back(set.m_Tag);
        return tags;
    }

    // Each value, stored beside the others, finds its own row and no other.
    template <class T> void ExpectEachFindsItsOwnRow(T CSampleSet::*member, LPCTSTR column, const std::vector<T>& values)
    {
        Store(member, values);
        for (size_t i = 0; i < values.size(); ++i) {
            CString filter;
            AfxAddFilterTerm(filter, column, values[i]);
            EXPECT_EQ(Found(filter), std::vector<long>{(long)i}) << column << " " << i << ": " << filter;
        }
    }
};

} // namespace

// Values that lie next to one another (the neighbouring doubles, a second apart, a time of day at
// midnight beside one in the evening, an apostrophe) each find the one row that holds them.
TEST_F(FilterTermsTest, EachValueFindsTheRowThatHoldsItAndNoOther)
{
    ExpectEachFindsItsOwnRow(&CSampleSet::m_Name, "Name", std::vector<CString>{"O'Neil", "ONeil", "O''Neil", "O"});
    ExpectEachFindsItsOwnRow(&CSampleSet::m_Long_Value, "Long Value",
                             std::vector<long>{0, -1, 2147483647, -2147483647 - 1});
    ExpectEachFindsItsOwnRow(&CSampleSet::m_Small, "Small", std::vector<int>{1, 2, -7});
    const double big = 1e300;
    ExpectEachFindsItsOwnRow(&CSampleSet::m_Amount, "Amount",
                             // SQLite reads the shortest decimal texts of 55.128857 and
                             // 767.95118291, and every decimal text of 2.9061845183745607e-300,
                             // as the neighbours of these doubles.
                             std::vector<double>{0.1 + 0.2, 0.3, 1500.5, 55.128857, 767.95118291,
                                                 2.9061845183745607e-300, -2.0 / 3.0, 5e-324, 1e-323, -1e-300, big,
                                                 std::nextafter(big, 2 * big), 1.7976931348623157e308,
                                                 123456789.123456789, 9007199254740993.0, 0.0});
    ExpectEachFindsItsOwnRow(&CSampleSet::m_Stamp, "Stamp",
                             std::vector<CTime>{CTime(2002, 2, 2, 14, 30, 0), CTime(2002, 2, 2, 14, 30, 1),
                                                CTime(1969, 7, 20, 20, 17, 40), CTime(2040, 12, 31, 23, 59, 0),
                                                CTime(1899, 12, 30, 0, 0, 0), CTime(1899, 12, 30, 18, 30, 0)});
    // A character matches a text column of that one character.
    Store(&CSampleSet::m_Name, std::vector<CString>{"Q", "R", "'", "QQ"});
    for (const auto& [c, tag] : {std::pair{'Q', 0L}, std::pair{'R', 1L}, std::pair{'\'', 2L}}) {
        CString filter;
        AfxAddFilterTerm(filter, "Name", c);
        EXPECT_EQ(Found(filter), std::vector<long>{tag}) << c;
    }
    // Yes finds the rows of yes.
    Store(&CSampleSet::m_Flag, std::vector<BOOL>{FALSE, TRUE, FALSE});
    CString yes;
    AfxAddFilterTerm(yes, "Flag", TRUE);
    EXPECT_EQ(Found(yes), std::vector<long>{1});
}

// A moment at midnight is a day: every moment of that day matches it, and only those.
TEST_F(FilterTermsTest, AMidnightFindsEveryMomentOfItsDay)
{
    Store(&CSampleSet::m_Stamp, std::vector<CTime>{CTime(2002, 2, 1, 23, 59, 59), CTime(2002, 2, 2, 0, 0, 0),
                                                   CTime(2002, 2, 2, 14, 30, 0), CTime(2002, 2, 2, 23, 59, 59),
                                                   CTime(2002, 2, 3, 0, 0, 0), CTime(1960, 2, 29, 8, 0, 0)});
    struct Case
    {
        CTime day;
        std::vector<long> found;
    };
    const Case cases[] = {
        {CTime(2002, 2, 2, 0, 0, 0), {1, 2, 3}},
        {CTime(2002, 2, 3, 0, 0, 0), {4}},
        {CTime(1960, 2, 29, 0, 0, 0), {5}},
        {CTime(2002, 2, 4, 0, 0, 0), {}},
    };
    for (const Case& c : cases) {
        CString filter;
        AfxAddFilterTerm(filter, "Stamp", c.day);
        EXPECT_EQ(Found(filter), c.found) << filter;
    }
}

// A value that is none adds nothing; the terms of the values that are join with AND, so a row must
// match each of them.
TEST_F(FilterTermsTest, NoValueTakesNoPartAndEveryValueMustMatch)
{
    CString filter;
    AfxAddFilterTerm(filter, "Name", CString());
    AfxAddFilterTerm(filter, "Long Value", AFX_NULL_LONG);
    AfxAddFilterTerm(filter, "Flag", FALSE);
    AfxAddFilterTerm(filter, "Amount", AFX_NULL_DOUBLE);
    AfxAddFilterTerm(filter, "Amount", std::numeric_limits<double>::infinity());
    AfxAddFilterTerm(filter, "Name", AFX_NULL_CHAR);
    AfxAddFilterTerm(filter, "Stamp", AfxNullTime());
    EXPECT_EQ(filter, "");

    m_db.ExecuteSQL("DELETE FROM Sample");
    CSampleSet set(&m_db);
    set.Open();
    const struct
    {
        const char* name;
        double amount;
        CTime stamp;
    } rows[] = {{"same", 1.5, CTime(2001, 1, 1, 0, 0, 0)}, {"same", 2.5, CTime(2002, 2, 2, 0, 0, 0)}, {"other", 2.5, CTime(2002, 2, 2, 0, 0, 0)}};
    for (long i = 0; i < 3; ++i) {
        set.AddNew();
        set.m_Name = rows[i].name;
        set.m_Amount = rows[i].amount;
        set.m_Stamp = rows[i].stamp;
        set.m_Tag = i;
        set.Update();
    }
    AfxAddFilterTerm(filter, "Name", CString("same"));
    AfxAddFilterTerm(filter, "Stamp", CTime(2002, 2, 2, 0, 0, 0));
    AfxAddFilterTerm(filter, "Long Value", AFX_NULL_LONG);
    AfxAddFilterTerm(filter, "Amount", 2.5);
    EXPECT_EQ(Found(filter), std::vector<long>{1}) << filter;
}
