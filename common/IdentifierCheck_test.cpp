#include "common/IdentifierCheck.h"

#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "testing/MessageBoxScript.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct Case
{
    const char* name;
    BOOL result;
    const char* warning;  // "-" when no warning is shown
};

class IdentifierChecks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedFree = NameIllegalFree;
        NameIllegalFree = 0;
        m_savedLanguage = NativeLanguageMode;
        NativeLanguageMode = 0; // the warnings speak the interface language: English unless a case says
    }
    void TearDown() override
    {
        NameIllegalFree = m_savedFree;
        NativeLanguageMode = m_savedLanguage;
    }

    // Runs one check, answering its warning when the case expects one.
    template <typename Check>
    void Expect(Check check, const Case& c)
    {
        MessageBoxScript boxes;
        BOOL warns = std::strcmp(c.warning, "-") != 0;
        if (warns)
            boxes.Answer(IDOK);
        EXPECT_EQ(check(c.name), c.result) << c.name;
        if (!warns)
            return;
        ASSERT_EQ(boxes.Boxes().size(), 1u) << c.name;
        EXPECT_STREQ(boxes.LastText(), c.warning) << c.name;
        EXPECT_EQ(boxes.Boxes()[0].type & MB_TYPEMASK, MB_OK);
    }

    int m_savedFree = 0;
    int m_savedLanguage = 0;
};

BOOL CheckIdentifier(const char* name)
{
    return theApp.CheckIdentifier(name);
}

BOOL CheckQualifiedName(const char* name)
{
    return theApp.CheckQualifiedName(name);
}

BOOL IsQualifiedName(const char* name)
{
    return theApp.IsQualifiedName(name);
}

} // namespace

TEST_F(IdentifierChecks, CheckIdentifier)
{
    const Case strict[] = {
        {"Order Date", TRUE, "-"},
        {"  _x1 ", TRUE, "-"},
        {"x = y;", TRUE, "-"},  // a statement, not a name
        {"what?", TRUE, "-"},
        {"2nd", FALSE, "Warning! An Illegal identifier '2nd'\nA name begins with a letter (A to Z, a to z) or '_', not with '2'."},
        {" a-b ", FALSE, "Warning! An Illegal identifier 'a-b'\nA name holds only letters, digits, '_' and blanks: '-' cannot stand in it."},
        {"", FALSE, "Warning! An Illegal identifier ''\nA name cannot be empty."},
        {"   ", FALSE, "Warning! An Illegal identifier ''\nA name cannot be empty."},
        {"客户", FALSE, "Warning! An Illegal identifier '客户'\nA name begins with a letter (A to Z, a to z) or '_', not with '客'."},
        {"a客", FALSE, "Warning! An Illegal identifier 'a客'\nA name holds only letters, digits, '_' and blanks: '客' cannot stand in it."},
    };
    for (const Case& c : strict)
        Expect(CheckIdentifier, c);

    // The native-language interface says it in its own language, with what is wrong.
    int savedLanguage = NativeLanguageMode;
    NativeLanguageMode = 1;
    const Case native[] = {
        {"O'Hara's Shop", FALSE, "警告！非法的标识符“O'Hara's Shop”\n名字只能由英文字母、数字、'_' 和空格组成, 不能含有 '''。"},
        {"电话", FALSE, "警告！非法的标识符“电话”\n名字必须以英文字母 (A 到 Z, a 到 z) 或 '_' 开头, 不能以 '电' 开头。"},
        {"", FALSE, "警告！非法的标识符“”\n名字不能是空的。"},
    };
    for (const Case& c : native)
        Expect(CheckIdentifier, c);
    NativeLanguageMode = savedLanguage;

    NameIllegalFree = 1;
    const Case free[] = {{"a-b", TRUE, "-"}, {"", TRUE, "-"}, {"客户", TRUE, "-"}, {"Order", TRUE, "-"}};
    for (const Case& c : free)
        Expect(CheckIdentifier, c);
}

// A name longer than the 255 characters of its column is refused with a message, free names
// too, instead of being cut when it is stored; characters count, not bytes.
TEST_F(IdentifierChecks, ANameLongerThanItsColumnIsRefused)
{
    std::string chinese;
    for (int i = 0; i < 255; ++i)
        chinese += "客";
    const std::string longest(255, 'a'), over(256, 'a');
    const int savedLanguage = NativeLanguageMode;
    NativeLanguageMode = 0;
    for (int free : {0, 1}) {
        NameIllegalFree = free;
        Expect(CheckIdentifier, {longest.c_str(), TRUE, "-"});
        Expect(CheckIdentifier,
               {over.c_str(), FALSE, "The name has 256 characters, more than the 255 its column holds: please shorten it."});
    }
    Expect(CheckIdentifier, {chinese.c_str(), TRUE, "-"});
    Expect(CheckIdentifier, {(chinese + "客").c_str(), FALSE,
                             "The name has 256 characters, more than the 255 its column holds: please shorten it."});
    NativeLanguageMode = 1;
    Expect(CheckIdentifier, {over.c_str(), FALSE, "名字有 256 个字符，超过了它的列能存放的 255 个字符，请缩短。"});
    NativeLanguageMode = savedLanguage;
}

TEST_F(IdentifierChecks, QualifiedNames)
{
    const Case strict[] = {
        {"Order.Total", TRUE, "-"},
        {"Total:12", TRUE, "-"},
        {"a b.c", TRUE, "-"},
        {".Total", FALSE, "Warning! An Illegal identifier '.Total'\nA name begins with a letter (A to Z, a to z) or '_', not with '.'."},
        {" a", FALSE, "Warning! An Illegal identifier ' a'\nA name begins with a letter (A to Z, a to z) or '_', not with ' '."},  // not trimmed
        {"a-b", FALSE, "Warning! An Illegal identifier 'a-b'\nA name holds only letters, digits, '_', '.' and blanks: '-' cannot stand in it."},
        {"a.客", FALSE, "Warning! An Illegal identifier 'a.客'\nA name holds only letters, digits, '_', '.' and blanks: '客' cannot stand in it."},
        {"", FALSE, "Warning! An Illegal identifier ''\nA name cannot be empty."},
    };
    for (const Case& c : strict) {
        Expect(CheckQualifiedName, c);
        Expect(IsQualifiedName, {c.name, c.result, "-"});  // never warns
    }

    // Free names silence the qualified checks but do not make them pass.
    NameIllegalFree = 1;
    const Case free[] = {{"a-b", FALSE, "-"}, {"", FALSE, "-"}, {"a.b", TRUE, "-"}};
    for (const Case& c : free) {
        Expect(CheckQualifiedName, c);
        Expect(IsQualifiedName, c);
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
