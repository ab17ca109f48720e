#include "common/TextScan.h"

#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "testing/SystemEnglishTest.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// English texts are checked unless a test switches to the native language.
using TextScanMessages = EnglishTest;

} // namespace

TEST(TextScan, NamesLookAlikeScores)
{
    struct Case { const char* a; const char* b; int score; };
    const Case cases[] = {
        {"Name", "Name", 80},
        {"Name", "name", 40},
        {"customer_id", "customerid", 28},  // 8 for "customer" in "customerid", 20 for the trailing id
        {"Name(first)", "Name:12", 80},      // what follows "(" or ":" is not compared
        {"Total:5", "total(x)", 50},
        {"Order_Date", "order date", 42},   // 2 * 5 for "order", 8 * 4 for the last words "date"
        {"abcdef", "xabcdy", 4},            // no common word: the common run "abcd"
        {"abXYcd", "abZcd", 4},             // the run "ab" and the run "cd" after it
        {"Price", "Amount", 0},
        {"", "x", 0},
        // Chinese names count their characters as two columns each, as the code page did.
        {"客户名称", "客户编号", 4},
        {"甲乙丙", "丙乙甲", 3},            // one point for each equal character pair
    };
    for (const Case& c : cases)
        EXPECT_EQ(NamesLookAlike(c.a, c.b), c.score) << c.a << " / " << c.b;
}

TEST(TextScan, LongestCommonRunKeepsCharactersWhole)
{
    int sa, ea, sb, eb;
    EXPECT_EQ(LongestCommonRun("xabcy", sa, ea, "zzabc", sb, eb), 3);
    EXPECT_EQ(sa, 1);
    EXPECT_EQ(ea, 4);
    EXPECT_EQ(sb, 2);
    EXPECT_EQ(eb, 5);
    // The first longest run wins.
    EXPECT_EQ(LongestCommonRun("ab-cd", sa, ea, "cd+ab", sb, eb), 2);
    EXPECT_EQ(sa, 0);
    EXPECT_EQ(sb, 3);
    // Two different characters that share their first two bytes have no common run.
    EXPECT_EQ(LongestCommonRun("中", sa, ea, "丫", sb, eb), 0);
    EXPECT_EQ(LongestCommonRun("客户", sa, ea, "宾客", sb, eb), 3);
    EXPECT_EQ(sa, 0);
    EXPECT_EQ(sb, 3);
    EXPECT_EQ(eb, 6);
}

TEST(TextScan, CollectStringTableIds)
{
    struct Case { const char* text; const char* list; };
    const Case cases[] = {
        {"n_L = g_Count + f(msg_x); s = IDS_MSG_1; t = IDS_Msg; u = IDS_LATER", "n_L;g_Count;IDS_MSG_1"},
        {"a_L + b_L + g_x + g_y", "a_L;b_L;g_x;g_y"},
        {"g_ + _L + x_Lz + my_g_a + xIDS_A + IDS_", ""},
        {"IDS_A IDS_A", "IDS_A;IDS_A"},
        {"", ""},
    };
    for (const Case& c : cases) {
        CString list = "old";
        CollectStringTableIds(c.text, list);
        EXPECT_STREQ(list, c.list) << c.text;
    }
    EXPECT_EQ(FindLastLSuffix("a_L b_L"), 5);
    EXPECT_EQ(FindLastLSuffix("a_l"), -1);
}

TEST(TextScan, StripNumberSuffixes)
{
    struct Case { const char* name; const char* stripped; };
    const Case cases[] = {
        {"Item_2", "Item"},   {"Item_2a", "Item_2a"}, {"Item_10", "Item0"}, {"Item__35", "Item"},
        {"Item_2B", "ItemB"}, {"a_2_3", "a_2"},       {"Item_", "Item_"},   {"_1", ""},
        {"客户_2", "客户"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(StripNumberSuffixes(c.name), c.stripped) << c.name;
}

TEST(TextScan, ElementProgramNamesAndDoubleByteText)
{
    EXPECT_STREQ(MakeElementProgramName("客户", 12, 1), "Object__12");
    EXPECT_STREQ(MakeElementProgramName(nullptr, 3, 2), "Process__3");
    EXPECT_STREQ(MakeElementProgramName("", 7, 3), "Actor__7");
    EXPECT_STREQ(MakeElementProgramName("客户", 7, 4), "");
    EXPECT_STREQ(MakeElementProgramName("Order", 7, 1), "Order");

    EXPECT_FALSE(HasDoubleByteChars("abc"));
    EXPECT_TRUE(HasDoubleByteChars("a客"));
    EXPECT_FALSE(HasDoubleByteChars(""));
    EXPECT_FALSE(HasDoubleByteChars(nullptr));
    EXPECT_FALSE(HasDoubleByteChars("a\xFF\xE5\xAE\xA2")); // 0xFF ends the text
}

TEST(TextScan, IsArgumentlessCall)
{
    struct Case { const char* text; BOOL call; };
    const Case cases[] = {
        {"Refresh( )", TRUE}, {"()", TRUE},     {"Run(\t)  ", TRUE}, {"f(  )", TRUE}, {"a()b()", FALSE},
        {"a.b()", FALSE},     {"f(x)", FALSE},  {"f", FALSE},        {"", FALSE},     {"f(   )", FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsArgumentlessCall(c.text), c.call) << c.text;
}

TEST_F(TextScanMessages, FindClosingParenthesis)
{
    CString text = "f(a(b)c)d";
    int close = -1;
    FindClosingParenthesis(text, 1, close);
    EXPECT_EQ(close, 7);
    FindClosingParenthesis(text, 3, close);
    EXPECT_EQ(close, 5);
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(TextScanMessages, FindClosingParenthesisRepairsAndReports)
{
    TempFolder folder;
    theApp.m_strModelPath = folder.File("paren.model");
    CString text = "f(a(b)";
    int close = -1;
    m_boxes.Answer(IDOK);
    FindClosingParenthesis(text, 1, close);
    EXPECT_STREQ(text, "f(a(b))");
    EXPECT_EQ(close, 6);
    const CString message =
        "Wrong ! The reset-expression has less one symbol ')' and we will add one at the end. See the expression\r\n f(a(b)";
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, message);
    EXPECT_NE(ReadFileBytes(theApp.m_strModelPath + "_Log").find(message.Str()), std::string::npos);

    NativeLanguageMode = 1;
    text = "(";
    m_boxes.Answer(IDOK);
    FindClosingParenthesis(text, 0, close);
    EXPECT_STREQ(text, "()");
    EXPECT_EQ(close, 1);
    ASSERT_EQ(m_boxes.Boxes().size(), 2u);
    EXPECT_EQ(m_boxes.Boxes()[1].text.Find("Wrong"), -1);
    EXPECT_GE(m_boxes.Boxes()[1].text.Find("\r\n ("), 0);
    theApp.m_strModelPath.Empty();
}

TEST(TextScan, SplitAtQuotes)
{
    struct Case { const char* text; const char* result; };
    const Case cases[] = {
        {"say \"hi\" now", "say \"hi\" now"},
        {"x = “a\"b” end", "x = \"a“b\" end"},  // inner double quotes become the full-width left quote
        {"'it‘s’'", "\"it's'\""},                // full-width single quotes become "'"
        {"a\"bc", "a\"bc\""},                    // no closing quote: the rest is the value
        {"abc", "abc"},
        {"", ""},
    };
    for (const Case& c : cases) {
        CString text = c.text;
        EXPECT_STREQ(SplitAtQuotes(text), c.result) << c.text;
        EXPECT_STREQ(text, c.result);
    }
}

TEST(TextScan, TabEscapesAndCommandLinePaths)
{
    EXPECT_STREQ(ExpandTabEscapes("a'\\t'b'\\t'"), "a\tb\t");
    EXPECT_STREQ(ExpandTabEscapes("a\tb \\t"), "a\tb \\t");

    struct Case { const char* path; const char* result; };
    const Case cases[] = {
        {"C:\\Program Files\\x.exe", "C:/\"Program Files\"/x.exe"},
        {"a/b c/d", "a/\"b c\"/d"},
        {"a\\ b \\c/d", "a/b/c/d"},
        {"x", "x"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(QuotePathForCommandLine(c.path), c.result) << c.path;
}
