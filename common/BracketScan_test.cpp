#include "common/BracketScan.h"

#include <gtest/gtest.h>

TEST(BracketScan, FindOutsideBrackets)
{
    struct Case { const char* text; const char* pairs; const char* target; int start; int position; int stopLength; };
    const Case cases[] = {
        {"f(a,b),c", THREE_PAIR_BRACKETS, ",", 0, 6, 1},
        {"f(a,b),c", THREE_PAIR_BRACKETS, ")", 0, -1, 1},     // the only ")" closes a level opened here
        {"f(a,(b)),c", THREE_PAIR_BRACKETS, ")", 2, 7, 1},    // the first unmatched ")" from the start
        {"\"a,b\",c", THREE_PAIR_BRACKETS, ",", 0, 5, 1},     // a comma inside a string is passed over
        {"\"a\\\",b\",c", THREE_PAIR_BRACKETS, ",", 0, 7, 1}, // an escaped quote does not end the string
        {"x\\&y,z", THREE_PAIR_BRACKETS, ",", 0, 1, 2},       // the item separator ends the search
        {"(x\\&y),z", THREE_PAIR_BRACKETS, ",", 0, 6, 1},     // but not inside brackets
        {"a[b,{c,d}],e", THREE_PAIR_BRACKETS, ",", 0, 10, 1},
        {"a{b,c},d", TWO_PAIR_BRACKETS, ",", 0, 3, 1},        // curly brackets do not count here
        {"f(a,b", THREE_PAIR_BRACKETS, ",", 0, -1, 1},        // an unmatched "(" hides the rest
        {"a)b,c", THREE_PAIR_BRACKETS, ",", 0, 3, 1},         // a ")" that closes nothing is passed over
        {"begin x, end, y", "begin\"end", ",", 0, 12, 1},     // items longer than one character
        {"abc", THREE_PAIR_BRACKETS, "c", 3, -1, 1},
        {"", THREE_PAIR_BRACKETS, ",", 0, -1, 1},
    };
    for (const Case& c : cases) {
        int stopLength = 1;
        EXPECT_EQ(FindOutsideBrackets(c.text, c.pairs, c.target, c.start, &stopLength), c.position) << c.text;
        EXPECT_EQ(stopLength, c.stopLength) << c.text;
    }
}

TEST(BracketScan, PairsWhoseItemsBeginAlike)
{
    // "|" opens a level and closes the one it opened; "<<" closes what "<" opened.
    int stop = 1;
    EXPECT_EQ(FindOutsideBrackets("|a,b|,c", "|\"|", ",", 0, &stop), 5);
    EXPECT_EQ(FindOutsideBrackets("(|a,|b),c", "(\")\"|\"|", ",", 0, &stop), 7);
    EXPECT_EQ(FindOutsideBrackets("<a,<<,b", "<\"<<", ",", 0, &stop), -1);
    EXPECT_EQ(FindOutsideBrackets("x,<a", "<\"<<", ",", 0, &stop), 1);
}

TEST(BracketScan, NestingBeyondTheStackEndsTheSearch)
{
    CString deep = CString('(', MAX_BRACKET_DEPTH) + "," + CString(')', MAX_BRACKET_DEPTH) + ",x";
    int stop = 1;
    EXPECT_EQ(FindOutsideBrackets(deep, THREE_PAIR_BRACKETS, ",", 0, &stop), 2 * MAX_BRACKET_DEPTH + 1);
    CString deeper = "(" + deep + ")";
    EXPECT_EQ(FindOutsideBrackets(deeper, THREE_PAIR_BRACKETS, ",", 0, &stop), -1);
}

TEST(BracketScan, FindFirstOf)
{
    EXPECT_EQ(FindFirstOfChars("a;b,c", ",;", 0), 1);
    EXPECT_EQ(FindFirstOfChars("a;b,c", ",;", 2), 3);
    EXPECT_EQ(FindFirstOfChars("a;b", "xy", 0), -1);
    EXPECT_EQ(FindFirstOfChars("客户：a;", "：;", 0), 6);  // a full-width colon is one character

    EXPECT_EQ(FindFirstOfOutsideBrackets("f(a,b);c,d", THREE_PAIR_BRACKETS, " ,; ", 0), 6);
    EXPECT_EQ(FindFirstOfOutsideBrackets("f(a,b) x\\&;c", THREE_PAIR_BRACKETS, ",;", 0), 8);
    EXPECT_EQ(FindFirstOfOutsideBrackets("f(a,b)", THREE_PAIR_BRACKETS, ",;", 0), -1);
}

TEST(BracketScan, CountCallArgumentsAndTopLevelComma)
{
    struct Count { const char* text; int count; };
    const Count counts[] = {
        {"(a, f(b, c), \"s,t\")", 3}, {"(x)", 1},    {"()", 1},         {"", 1},
        {"a,b,c", 3},                 {"(a,b)c,d", 2}, {"(a\\&b,c)", 1}, {"(a[1,2],{3,4})", 2},
    };
    for (const Count& c : counts)
        EXPECT_EQ(CountCallArguments(c.text), c.count) << c.text;

    struct Comma { const char* text; int position; };
    const Comma commas[] = {
        {"g(a,b),c", 6}, {"abc", -1}, {"a,b", 1}, {"f(a,(b,c)),d", 10}, {"f(a,b", -1},
        {"\"x,y\"", 2},  // before the first "(" quotes do not count
        {"f(\"a,)\",b),c", 10}, {"f(a[1,2]),b", 9},
    };
    for (const Comma& c : commas)
        EXPECT_EQ(FindTopLevelComma(c.text), c.position) << c.text;
}

TEST(BracketScan, FindUnescapedChar)
{
    EXPECT_EQ(FindUnescapedChar("\\xx", 'x'), 2);
    EXPECT_EQ(FindUnescapedChar("x\\x", 'x'), 0);
    EXPECT_EQ(FindUnescapedChar("a\\x", 'x'), -1);
    EXPECT_EQ(FindUnescapedChar("", 'x'), -1);
}

TEST(BracketScan, FindListedNameInText)
{
    CString names[] = {"12", "7"};
    struct Case { int start; const char* text; int index; };
    const Case cases[] = {
        {0, "Total :7", 1},
        {0, ":7 more", -1},       // a word follows the label
        {0, ":12;:7", 1},         // ":12" is followed by a label, ":7" ends the text
        {0, "a:7. ", 1},          // blanks and punctuation may follow
        {0, ":77", -1},
        {0, ":7x :7", 1},         // the second occurrence counts
        {3, ":7", -1},            // nothing from the start position on
        {0, "", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindListedNameInText(c.start, c.text, ":", names, "", 2), c.index) << c.text;
    EXPECT_EQ(FindListedNameInText(0, "x = 12::Name", "", names, "", 2), 0);
    EXPECT_EQ(FindListedNameInText(0, "x = a12::Name", "", names, "", 2), -1);
}
