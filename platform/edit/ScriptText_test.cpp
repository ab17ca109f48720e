// The line store: its lines, one colour entry per column of each line, and the longest line.

#include "platform/edit/ScriptText.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const CString Chinese = "\xE4\xB8\xAD"; // one Chinese character, two columns

} // namespace

TEST(ScriptText, LinesColoursAndTheLongestLine)
{
    struct Case
    {
        const char* what;
        std::function<void(CScriptText&)> act;
        int lines;
        int longest;
        std::function<void(CScriptText&)> check;
    };
    const Case cases[] = {
        {"a cleared store has one empty line", [](CScriptText& t) { t.Clear(); }, 1, 0,
         [](CScriptText& t) {
             EXPECT_EQ(t.GetLine(0), "");
             EXPECT_TRUE(t.GetForeColors(0).empty());
         }},
        {"lines outside the store", [](CScriptText& t) {
             t.Clear();
             t.SetLine("one", 0);
             t.InsertLine("two", 1, TRUE);
             t.InsertLine("three", 2, TRUE);
         }, 3, 5,
         [](CScriptText& t) {
             EXPECT_EQ(t.GetLine(-1), "");
             EXPECT_EQ(t.GetLine(7), "three");
             CScriptText empty;
             EXPECT_EQ(empty.GetLine(0), "");
         }},
        {"an uncoloured insertion keeps empty entries and the longest line", [](CScriptText& t) {
             t.Clear();
             t.InsertLine("abc", 0, FALSE);
         }, 2, 0,
         [](CScriptText& t) {
             EXPECT_TRUE(t.GetForeColors(0).empty());
             EXPECT_TRUE(t.GetBackColors(0).empty());
             t.RecolorAll();
             EXPECT_EQ(t.m_nLongestLine, 3);
             EXPECT_EQ(t.GetForeColors(0).size(), 3u);
         }},
        {"a leading NUL is not stored", [](CScriptText& t) {
             t.Clear();
             t.InsertLine(CString("\0ab", 3), 0, TRUE);
         }, 2, 2,
         [](CScriptText& t) {
             EXPECT_EQ(t.GetLine(0), "ab");
             EXPECT_EQ(t.GetForeColors(0).size(), 2u);
         }},
        {"deleting a middle line moves the colours up", [](CScriptText& t) {
             t.Clear();
             t.SetLine("a", 0);
             t.InsertLine("bb", 1, TRUE);
             t.InsertLine("cccc", 2, TRUE);
             t.DeleteLine(1);
         }, 2, 4,
         [](CScriptText& t) {
             EXPECT_EQ(t.GetLine(1), "cccc");
             EXPECT_EQ(t.m_ForeColors.size(), 2u);
             EXPECT_EQ(t.GetBackColors(1).size(), 4u);
         }},
        {"the longest line shrinks when it goes", [](CScriptText& t) {
             t.Clear();
             t.SetLine("long line", 0);
             t.InsertLine("ab", 1, TRUE);
             t.SetLine("x", 0);
         }, 2, 2, nullptr},
        {"a Chinese character and a letter take three columns", [](CScriptText& t) {
             t.Clear();
             t.SetLine(Chinese + "a", 0);
         }, 1, 3,
         [](CScriptText& t) { EXPECT_EQ(t.GetForeColors(0).size(), 3u); }},
        {"a line of one Chinese character takes two", [](CScriptText& t) {
             t.Clear();
             t.SetLine(Chinese, 0);
         }, 1, 2,
         [](CScriptText& t) {
             EXPECT_EQ(t.GetForeColors(0).size(), 2u);
             EXPECT_EQ(t.GetLineLength(0), 2);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CScriptText text;
        c.act(text);
        EXPECT_EQ(text.GetLineCount(), c.lines);
        EXPECT_EQ(text.m_nLongestLine, c.longest);
        EXPECT_EQ(text.m_ForeColors.size(), (size_t)c.lines);
        if (c.check)
            c.check(text);
    }
}

TEST(ScriptText, ColumnsNeverFallInsideACharacter)
{
    const CString line = "a" + Chinese + "b"; // columns: a 0, the character 1-2, b 3
    struct Case
    {
        int column;
        int byte;
        int snapped;
    };
    const Case cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 1, 1}, {3, 4, 3}, {4, 5, 4}, {9, 5, 4}, {-1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(ScriptColumnToByte(line, c.column), c.byte);
        EXPECT_EQ(ScriptSnapColumn(line, c.column), c.snapped);
    }
    EXPECT_EQ(ScriptByteToColumn(line, 4), 3);
}

TEST(ScriptText, AColorizerSetFromOutsideIsUsedAndNotOwned)
{
    CColorizer keywords;
    keywords.m_Keywords.insert("if");
    {
        CScriptText text;
        text.Clear();
        text.SetLine("if x", 0);
        EXPECT_EQ(text.GetForeColors(0)[0], ColorPlainText);
        text.SetColorizer(&keywords);
        text.RecolorAll();
        EXPECT_EQ(text.GetForeColors(0)[0], ColorMarkedWord);
    }
    EXPECT_TRUE(keywords.IsKeyword("if"));
}
