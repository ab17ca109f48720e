#include "common/NameTidy.h"

#include "common/Globals.h"
#include "testing/SystemEnglishTest.h"

#include <gtest/gtest.h>

namespace {

// English texts are checked unless a test switches to the native language.
using NameTidyMessages = EnglishTest;

} // namespace

TEST(NameTidy, ReplaceAllRepeatsUntilNothingIsLeft)
{
    struct Case { const char* text; const char* searched; const char* replacement; const char* result; };
    const Case cases[] = {
        {"aaaa", "aa", "a", "a"},
        {"a;;;;b", ";;", ";", "a;b"},
        {"a  =  b", " =", "=", "a=  b"},
        {"abc", "", "x", "abc"},
        {"ab", "b", "bb", "abb"},  // a replacement holding the searched text is done once, not for ever
    };
    for (const Case& c : cases) {
        CString text = c.text;
        EXPECT_STREQ(ReplaceAll(text, c.searched, c.replacement), c.result) << c.text;
        EXPECT_STREQ(text, c.result);
    }
    CString text = "a  =  b == c";
    EXPECT_STREQ(RemoveBlanksAroundEquals(text), "a=b==c");
    EXPECT_STREQ(text, "a=b==c");
}

TEST(NameTidy, CharacterTests)
{
    struct Case { const char* text; BOOL identifier; BOOL quoted; };
    const Case cases[] = {
        {"Order Date", TRUE, FALSE}, {"客户 1", TRUE, FALSE}, {"a\tb", TRUE, FALSE}, {"a-b", FALSE, FALSE},
        {"a.b", FALSE, FALSE},      {"", FALSE, FALSE},      {" \"a\" ", FALSE, TRUE}, {"\"\"", FALSE, TRUE},
        {"\"", FALSE, FALSE},       {"a\"", FALSE, FALSE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsIdentifierText(c.text), c.identifier) << c.text;
        EXPECT_EQ(IsQuotedText(c.text), c.quoted) << c.text;
    }
    EXPECT_TRUE(IsIdentifierChar('_'));
    EXPECT_FALSE(IsIdentifierChar('\xE5'));
    EXPECT_TRUE(IsNotIdentifierChar('-'));
}

TEST(NameTidy, TidyingFunctions)
{
    EXPECT_STREQ(KeepIdentifierChars(" a-b_c 1客 "), "ab_c1");

    struct Quotes { const char* text; const char* stripped; };
    const Quotes quotes[] = {
        {"\"\"\"", ""}, {" \"abc\" ", "abc"}, {"\"a\\\"", "a\\\""}, {"\"a\\\"\"", "a\\\""}, {"a", "a"},
    };
    for (const Quotes& c : quotes)
        EXPECT_STREQ(StripQuotes(c.text), c.stripped) << c.text;

    struct Compact { const char* text; const char* compacted; };
    const Compact compacts[] = {
        {"  Total   Amount ", "Total Amount"}, {"a , b", "a,b"}, {"客户", ""}, {"a\t\tb", "a b"},
        {"a 客 b", "a b"},                      {"x( y )", "x(y)"},
    };
    for (const Compact& c : compacts)
        EXPECT_STREQ(CompactBlanks(c.text), c.compacted) << c.text;

    EXPECT_STREQ(RemoveBlanks("a b c"), "abc");
    EXPECT_STREQ(RemoveBlanks(" a\t b \t"), "a\tb");  // only the part after the last blank is trimmed
    EXPECT_STREQ(RemoveBlanks("\tx\n"), "x");

    EXPECT_STREQ(WithoutBlanks(" a b\tc "), "ab\tc");

    struct Colon { const char* text; const char* before; const char* after; };
    const Colon colons[] = {
        {"  abc  ", "  abc  ", "abc"}, {"x : y", "x", "y"}, {"Tree: 12 : 3", "Tree", "12 : 3"}, {":", "", ""},
    };
    for (const Colon& c : colons) {
        EXPECT_STREQ(TextBeforeColon(c.text), c.before) << c.text;
        EXPECT_STREQ(TextAfterColon(c.text), c.after) << c.text;
    }
    EXPECT_STREQ(TrimmedRight(" a \t\r\n\v\f"), " a");
    EXPECT_STREQ(NormalizeLineEnds("a\nb\r\nc\rd\n"), "a\r\nb\r\nc\rd\r\n");
}

// A designer's text inside the strings of a resource script and of C++ code reads as typed there.
TEST(NameTidy, TextsAsStringsOfGeneratedCode)
{
    struct Case { const char* text; const char* script; const char* cpp; };
    const Case cases[] = {
        {"Say \"Hi\"", "Say \"\"Hi\"\"", "Say \\\"Hi\\\""},
        {"C:\\Temp\\", "C:\\\\Temp\\\\", "C:\\\\Temp\\\\"},
        {"Owner's 名字", "Owner's 名字", "Owner's 名字"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(ResourceScriptString(c.text), c.script) << c.text;
        EXPECT_STREQ(CppStringContent(c.text), c.cpp) << c.text;
    }
}

TEST(NameTidy, FullWidthToAscii)
{
    EXPECT_STREQ(FullWidthToAscii("：；，。“”‘’！——×～·、（）【】『』"), ":;,.\"\"''!_*~`\\()[]{}");
    EXPECT_STREQ(FullWidthToAscii("a—b"), "a—b");  // a single em dash stays
    EXPECT_STREQ(FullWidthToAscii("———"), "_—");
    EXPECT_STREQ(FullWidthToAscii("客户：名称"), "客户:名称");
}

TEST_F(NameTidyMessages, MakeProgrammingName)
{
    struct Case { const char* name; const char* programming; BOOL made; };
    const Case cases[] = {
        {"Order Date", "Order_Date", TRUE}, {"Price (USD)", "Price_USD_", TRUE}, {"a - b", "a_b", TRUE},
        {"Name：", "Name_", TRUE},          {"（x）", "_x_", TRUE},              {"2nd  Item", "2nd_Item", TRUE},
        {" ", "", FALSE},                   {"", "", FALSE},
    };
    for (const Case& c : cases) {
        CString out = "old";
        EXPECT_EQ(MakeProgrammingName(c.name, out), c.made) << c.name;
        EXPECT_STREQ(out, c.programming) << c.name;
    }
    EXPECT_TRUE(m_boxes.Boxes().empty());

    CString out;
    m_boxes.Answer(IDOK);
    EXPECT_FALSE(MakeProgrammingName(" 客户：Name ", out));
    EXPECT_STREQ(out, "客户:Name");
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_STREQ(m_boxes.Boxes()[0].text,
                 "Error In Convert ! the name '客户:Name' is not English word, and can not to get its programming name.");
    EXPECT_EQ(m_boxes.Boxes()[0].type & MB_TYPEMASK, MB_OK);

    // The message has an English text only, shown in the native interface as well.
    NativeLanguageMode = 1;
    m_boxes.Answer(IDOK);
    EXPECT_FALSE(MakeProgrammingName("客户", out));
    ASSERT_EQ(m_boxes.Boxes().size(), 2u);
    EXPECT_STREQ(m_boxes.Boxes()[1].text,
                 "Error In Convert ! the name '客户' is not English word, and can not to get its programming name.");
}

// An object's programming name never takes the form of the generated code's own parameters and
// variables ("_" and a small letter) nor begins with "__": such a name gets a "U" before it. Other
// names, and every name's plain programming name, stay as they are; Chinese is kept without a word
// where the generator makes an identifier of it.
TEST_F(NameTidyMessages, AnObjectsProgrammingNameMeetsNoNameOfTheGeneratedCode)
{
    struct Case { const char* name; const char* plain; const char* object; };
    const Case cases[] = {
        {"_www", "_www", "U_www"},      {"__VIEWSTATE", "__VIEWSTATE", "U__VIEWSTATE"}, {"_token", "_token", "U_token"},
        {"(note)", "_note_", "U_note_"}, {"_WWW", "_WWW", "_WWW"},                      {"(Note)", "_Note_", "_Note_"},
        {"www", "www", "www"},          {"_1st", "_1st", "_1st"},                      {"_", "_", "_"},
        {"U_www", "U_www", "U_www"},    {"_Set", "_Set", "U_Set"},                      {"_Var12", "_Var12", "U_Var12"},
        {"_Settle", "_Settle", "_Settle"}, {"_Var1a", "_Var1a", "_Var1a"},
    };
    for (const Case& c : cases) {
        CString plain, object;
        EXPECT_TRUE(MakeProgrammingName(c.name, plain)) << c.name;
        EXPECT_TRUE(MakeObjectProgrammingName(c.name, object)) << c.name;
        EXPECT_STREQ(plain, c.plain) << c.name;
        EXPECT_STREQ(object, c.object) << c.name;
    }
    CString quiet;
    EXPECT_FALSE(MakeProgrammingNameQuietly("IDC_DESK_Form_备注_800", quiet));
    EXPECT_STREQ(quiet, "IDC_DESK_Form_备注_800");
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(NameTidyMessages, IsSameProgrammingName)
{
    struct Case { const char* a; const char* b; BOOL same; };
    const Case cases[] = {
        {"Order Date", "Order_Date", TRUE},
        {"Order Date", "Order  Date", TRUE},
        {"Order-Date", "Order Date", TRUE},
        {"Order", "order", FALSE},
        // Names of Chinese characters compact to nothing; they are the same only when their
        // characters are, and no message is shown for them.
        {"客户", "供应商", FALSE},
        {"客户", "客户", TRUE},
        {"客户 ", "客 户", TRUE},
        {"", "", TRUE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSameProgrammingName(c.a, c.b), c.same) << c.a << " / " << c.b;
    EXPECT_TRUE(m_boxes.Boxes().empty());

    // A Chinese name against an English one: the Chinese name has no programming name.
    m_boxes.Answer(IDOK);
    EXPECT_FALSE(IsSameProgrammingName("客户", "Order"));
    EXPECT_EQ(m_boxes.Boxes().size(), 1u);
}

TEST(NameTidy, CleanItemName)
{
    struct Case { const char* name; const char* cleaned; BOOL made; };
    const Case cases[] = {
        {"  First  Name: ", "First Name_", TRUE},
        {"a\xC2\xA0" "b", "ab", TRUE},   // the no-break space goes
        {"Price ($) ", "Price _", TRUE},  // a run of punctuation and blanks is one "_"
        {"a. b", "a_b", TRUE},
        {"客户。", "客户。", TRUE},
        {"丠", "丠", TRUE},               // a character whose last byte is A0 stays whole
        {"--", "_", TRUE},
        {"", "", FALSE},
    };
    for (const Case& c : cases) {
        CString out = "old";
        EXPECT_EQ(CleanItemName(c.name, out), c.made) << c.name;
        EXPECT_STREQ(out, c.cleaned) << c.name;
    }
}
