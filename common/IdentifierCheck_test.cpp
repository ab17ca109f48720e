#include "common/IdentifierCheck.h"

#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "platform/ui/MessageBox.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class IdentifierChecks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedFree = NameIllegalFree;
        NameIllegalFree = 0;
        CMessageBoxService::Instance().ClearRecords();
        CMessageBoxService::Instance().ClearAnswers();
    }
    void TearDown() override { NameIllegalFree = m_savedFree; }

    // Runs one check with an OK answer ready for its warning; returns its result and the
    // warning's text ("-" when no box was shown).
    template <typename Check>
    std::pair<BOOL, CString> Run(Check check, const char* name)
    {
        CMessageBoxService& boxes = CMessageBoxService::Instance();
        boxes.ClearRecords();
        boxes.ClearAnswers();
        boxes.QueueAnswer(IDOK);
        BOOL result = check(name);
        boxes.ClearAnswers();
        if (boxes.Records().empty())
            return {result, "-"};
        EXPECT_EQ(boxes.Records().size(), 1u) << name;
        EXPECT_EQ(boxes.Records()[0].type & MB_TYPEMASK, MB_OK);
        return {result, boxes.Records()[0].text};
    }

    int m_savedFree = 0;
};

struct Case
{
    const char* name;
    BOOL result;
    const char* warning;
};

} // namespace

TEST_F(IdentifierChecks, CheckIdentifier)
{
    auto check = [](const char* name) { return theApp.CheckIdentifier(name); };
    const Case strict[] = {
        {"Order Date", TRUE, "-"},
        {"  _x1 ", TRUE, "-"},
        {"x = y;", TRUE, "-"},  // a statement, not a name
        {"what?", TRUE, "-"},
        {"2nd", FALSE, "Warning! An Illegal identifier '2nd'"},
        {" a-b ", FALSE, "Warning! An Illegal identifier 'a-b'"},
        {"", FALSE, "Warning! An Illegal identifier ''"},
        {"   ", FALSE, "Warning! An Illegal identifier ''"},
        {"客户", FALSE, "Warning! An Illegal identifier '客户'"},
        {"a客", FALSE, "Warning! An Illegal identifier 'a客'"},
    };
    for (const Case& c : strict) {
        auto [result, warning] = Run(check, c.name);
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_STREQ(warning, c.warning) << c.name;
    }

    // The English text is used in the native-language interface too.
    int savedLanguage = NativeLanguageMode;
    NativeLanguageMode = 1;
    EXPECT_STREQ(Run(check, "a-b").second, "Warning! An Illegal identifier 'a-b'");
    NativeLanguageMode = savedLanguage;

    NameIllegalFree = 1;
    const Case free[] = {{"a-b", TRUE, "-"}, {"", TRUE, "-"}, {"客户", TRUE, "-"}, {"Order", TRUE, "-"}};
    for (const Case& c : free) {
        auto [result, warning] = Run(check, c.name);
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_STREQ(warning, c.warning) << c.name;
    }
}

TEST_F(IdentifierChecks, QualifiedNames)
{
    auto check = [](const char* name) { return theApp.CheckQualifiedName(name); };
    auto test = [](const char* name) { return theApp.IsQualifiedName(name); };
    const Case strict[] = {
        {"Order.Total", TRUE, "-"},
        {"Total:12", TRUE, "-"},
        {"a b.c", TRUE, "-"},
        {".Total", FALSE, "Warning! An Illegal identifier '.Total'"},
        {" a", FALSE, "Warning! An Illegal identifier ' a'"},  // not trimmed
        {"a-b", FALSE, "Warning! An Illegal identifier 'a-b'"},
        {"a.客", FALSE, "Warning! An Illegal identifier 'a.客'"},
        {"", FALSE, "Warning! An Illegal identifier ''"},
    };
    for (const Case& c : strict) {
        auto [result, warning] = Run(check, c.name);
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_STREQ(warning, c.warning) << c.name;
        auto [silent, none] = Run(test, c.name);
        EXPECT_EQ(silent, c.result) << c.name;
        EXPECT_STREQ(none, "-") << c.name;
    }

    // Free names silence the qualified checks but do not make them pass.
    NameIllegalFree = 1;
    const Case free[] = {{"a-b", FALSE, "-"}, {"", FALSE, "-"}, {"a.b", TRUE, "-"}};
    for (const Case& c : free) {
        for (auto* run : {+check, +test}) {
            auto [result, warning] = Run(run, c.name);
            EXPECT_EQ(result, c.result) << c.name;
            EXPECT_STREQ(warning, c.warning) << c.name;
        }
    }
}

TEST(NameScanner, ScansInPlaceAndCounts)
{
    CString longName('a', 1100);
    CNameScanner scanner(longName);
    EXPECT_TRUE(scanner.ScanName());
    EXPECT_EQ(std::strlen(scanner.m_szToken), (size_t)NAME_TOKEN_LENGTH);
    EXPECT_EQ(scanner.m_nColumn, NAME_TOKEN_LENGTH + 1);

    CNameScanner call("ab(c)");
    EXPECT_FALSE(call.ScanName());
    EXPECT_EQ(call.m_nParenDepth, 1);
    EXPECT_EQ(call.m_nColumn, 3);
    EXPECT_STREQ(call.m_strConsumed, "ab(");
    EXPECT_EQ(call.m_pCurrent - call.m_pStart, 2);

    CNameScanner none(nullptr);
    EXPECT_EQ(none.m_nColumn, 0);
    EXPECT_FALSE(none.ScanName());
    EXPECT_FALSE(none.ScanQualifiedName());

    CNameScanner typed("Order.Total:Long");
    EXPECT_TRUE(typed.ScanQualifiedName());
    EXPECT_STREQ(typed.m_szToken, "Order.Total");
}
