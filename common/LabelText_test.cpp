#include "common/LabelText.h"

#include "common/Globals.h"
#include "common/TextConversions.h"
#include "testing/MessageBoxScript.h"

#include <gtest/gtest.h>

TEST(LabelText, FindOutsideQuotes)
{
    struct Case { const char* text; const char* name; int position; };
    const Case cases[] = {
        {"a:1", ":", 1},
        {"abc", "x", -1},
        {"abc", "", 0},
        {"'x':1", ":", 3},                        // single quotes delimit nothing
        {"\"a:b\" c:1", ":", 7},                  // first colon inside a string
        {"\"a:b\" \"c:d\"", ":", -1},             // every occurrence inside strings
        {"x:1 \"a:b\"", ":", 1},                  // occurrence before the first string
        {"\"a\\\":b\" c:1", ":", 9},             // an escaped quote does not close the string
        {"\\\"a:1", ":", 3},                      // an escaped quote does not open one either
        {"\"ab\" \"cd:", ":", 8},                 // a string left open still yields the occurrence
        {"\"ab\" cd", "cd", 5},
        {"\"cd\"cd", "cd", 4},
        {"\"a.b\".c", ".", 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindOutsideQuotes(c.text, c.name), c.position) << c.text << " / " << c.name;
}

TEST(LabelText, SplitLabelAt)
{
    struct Case { const char* text; const char* colonAfter; const char* head; const char* name; const char* id; const char* rest; };
    const Case cases[] = {
        {"Total:12 more", nullptr, "Total:12 more", "", "-1", ""},
        {"  x + Total Amount:12;y  ", "Amount", "x +", " Total Amount", "12", ";y"},
        {"a:b", "a", "", "a", "", "b"},
        {"客户:5", "户", "客户", "", "5", ""},  // Chinese characters are no name characters here
    };
    for (const Case& c : cases) {
        CString text = c.text;
        int colon = c.colonAfter ? text.Find(':', text.Find(c.colonAfter)) : -1;
        CString head, name, id, rest;
        SplitLabelAt(text, colon, head, name, id, rest);
        EXPECT_STREQ(head, c.head) << c.text;
        EXPECT_STREQ(name, c.name) << c.text;
        EXPECT_STREQ(id, c.id) << c.text;
        EXPECT_STREQ(rest, c.rest) << c.text;
    }
}

TEST(LabelText, CollectLabelIds)
{
    struct Case { const char* text; const char* list; };
    const Case cases[] = {
        {"LongName:12;B:3", "12;3"}, {"a::b:5", "5"},     {"x: 7 ,y:8", "7;8"}, {"12::Name", ""},
        {"a:x", ""},                 {"", ""},            {"客户:4", "4"},
    };
    for (const Case& c : cases) {
        CString list = "old";
        CollectLabelIdList(c.text, list);
        EXPECT_STREQ(list, c.list) << c.text;
    }

    // The array is filled from the count on and never beyond its capacity.
    long ids[5] = {-9, -9, -9, -9, -9};
    int count = 1;
    CollectLabelIdArray("a:1;b:2;c:3;d:4", ids, count, 4);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(ids[0], -9);
    EXPECT_EQ(ids[1], 1);
    EXPECT_EQ(ids[3], 3);
    EXPECT_EQ(ids[4], -9);
}

TEST(LabelText, StripLabelNames)
{
    struct Case { int start; const char* text; const char* stored; };
    const Case cases[] = {
        {0, "Manager:3;Clerk:7", ":3;:7"},
        {0, "a:b c:", "a:b c:"},  // a colon before a letter and a colon at the end stay
        {0, "x = 客户 名:12 + \"s:1\" + B:2", "x =:12 + \"s:1\" +:2"},
        {4, "a:1;b:2", "a:1;:2"},
        {0, "12::Name", "12::Name"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(StripLabelNames(c.start, c.text), c.stored) << c.text;
        CString text = c.text;
        StripLabelNamesInPlace(c.start, text);
        EXPECT_STREQ(text, c.stored);
    }
}

TEST(LabelText, FindNextLabel)
{
    struct Case { const char* text; BOOL found; int pos; const char* name; const char* id; const char* before; const char* after; };
    const Case cases[] = {
        {":12", TRUE, 1, "", "12", "", ""},
        {"x: y + Total Amount:5;z", TRUE, 20, "Total Amount", "5", "x: y + ", ";z"},
        {"a;客户:5", TRUE, 9, "客户", "5", "a;", ""},
        {"a:b", FALSE, 0, "", "", "", ""},
        {"a:", FALSE, 0, "", "", "", ""},
    };
    for (const Case& c : cases) {
        int pos = 0;
        CString name = "x", id = "x", before = "x", after = "x";
        EXPECT_EQ(FindNextLabel(pos, c.text, name, id, before, after), c.found) << c.text;
        EXPECT_EQ(pos, c.pos) << c.text;
        EXPECT_STREQ(name, c.name) << c.text;
        EXPECT_STREQ(id, c.id) << c.text;
        EXPECT_STREQ(before, c.before) << c.text;
        EXPECT_STREQ(after, c.after) << c.text;
    }
}

TEST(LabelText, SplitLabelList)
{
    struct Case { const char* text; int count; const char* literals; const char* names; const char* ids; };
    const Case cases[] = {
        {"abc  ", 0, "abc", "", "-1"},
        {"a:1;b:2", 2, "|;|", "a|b|", "1|2|-1"},
        {"Total Amount:5 ", 1, "|", "Total Amount|", "5|-1"},
        {"经理：3；职员：7", 2, "|;|", "经理|职员|", "3|7|-1"},  // full-width colon and semicolon
        {"x a:1 + ;", 1, "| + ;", "x a|", "1|-1"},  // blanks belong to names
        {"x+a:1 + ;", 1, "x+| + ;", "a|", "1|-1"},
    };
    auto join = [](auto* items, int n) {
        CString text;
        for (int i = 0; i <= n; ++i) {
            if (i)
                text += '|';
            text += CString(items[i]);
        }
        return text;
    };
    for (const Case& c : cases) {
        CString literals[10], names[10], idTexts[10];
        long ids[10];
        int scratch = 0, count = 0;
        SplitLabelList(scratch, c.text, literals, names, ids, count, 10);
        ASSERT_EQ(count, c.count) << c.text;
        for (int i = 0; i <= count; ++i)
            idTexts[i].Format("%ld", ids[i]);
        EXPECT_STREQ(join(literals, count), c.literals) << c.text;
        EXPECT_STREQ(join(names, count), c.names) << c.text;
        EXPECT_STREQ(join(idTexts, count), c.ids) << c.text;
    }

    // A full table: the last entry keeps the rest of the text, nothing is written beyond it.
    CString literals[4], names[4];
    long ids[4] = {0, 0, 0, 77};
    literals[3] = "untouched";
    int scratch = 0, count = 0;
    SplitLabelList(scratch, "a:1;b:2;c:3;d:4", literals, names, ids, count, 3);
    EXPECT_EQ(count, 2);
    EXPECT_STREQ(literals[2], ";c:3;d:4");
    EXPECT_STREQ(names[2], "");
    EXPECT_EQ(ids[2], -1);
    EXPECT_EQ(ids[1], 2);
    EXPECT_STREQ(literals[3], "untouched");
    EXPECT_EQ(ids[3], 77);

    EXPECT_TRUE(LabelListsShareId("a:1;b:2", "x:3;y:2"));
    EXPECT_FALSE(LabelListsShareId("a:1", "b:2"));
    EXPECT_FALSE(LabelListsShareId("", ""));
}

TEST(LabelText, ReplaceWholeName)
{
    struct Case { const char* text; const char* oldName; const char* newName; const char* result; };
    const Case cases[] = {
        {"ab12 b12", "b12", "X", "ab12 X"},
        {"x:12", ":12", ":7", "x:7"},
        {"Total客户Total", "Total", "Sum", "Sum客户Sum"},  // Chinese characters are no letters
        {"客户b12客户", "b12", "c7", "客户c7客户"},
        {"a_b a", "a", "c", "a_b c"},
        {"x x", "x", "xx", "xx xx"},
        {"aa", "a", "b", "aa"},
        {"abc", "", "x", "abc"},
    };
    for (const Case& c : cases) {
        CString text = c.text;
        ReplaceWholeName(text, c.oldName, c.newName);
        EXPECT_STREQ(text, c.result) << c.text;
    }
}

TEST(LabelText, RemapLabelIds)
{
    CString oldIds[] = {"1", "2"};
    CString newIds[] = {"2", "3"};
    CString text = "a:1;b:2;c:12;客户:1";
    RemapLabelIds(text, oldIds, newIds, 2);
    EXPECT_STREQ(text, "a:2;b:3;c:12;客户:2");  // each label at most once
}

TEST(LabelText, RemapActorLabels)
{
    MessageBoxScript boxes;
    CString names[] = {"Manager", "Clerk"};
    CString replacements[] = {"Manager", "Clerk"};
    CString newIds[] = {"30", "70"};
    CString text = "Manager:3;Clerk :7;Boss:9;经理:1";
    RemapActorLabels(0, text, names, replacements, 2, 1, newIds);
    EXPECT_STREQ(text, "Manager:30;Clerk:70;Boss:9;经理:1");

    CString shortNames[] = {"Mgr", "Clk"};
    text = "Manager:3;Clerk:7";
    RemapActorLabels(0, text, names, shortNames, 2, 0, newIds);
    EXPECT_STREQ(text, "Mgr:3;Clk:7");

    // The name does not reach before the start position.
    text = "Clerk:7;Manager:3";
    RemapActorLabels(3, text, names, shortNames, 2, 1, newIds);
    EXPECT_STREQ(text, "Clerk:7;Mgr:30");
    EXPECT_TRUE(boxes.Boxes().empty());

    int savedLanguage = NativeLanguageMode;
    NativeLanguageMode = 0;
    CString twice[] = {"Clerk", "Clerk"};
    text = "Clerk:7";
    boxes.Answer(IDOK);
    RemapActorLabels(0, text, twice, twice, 2, 1, newIds);
    NativeLanguageMode = savedLanguage;
    EXPECT_STREQ(text, "Clerk:70");  // the last match is taken
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_STREQ(boxes.LastText(),
                 "Error! more than one have matched the actor (position) name: Clerk:.\n"
                 "So the field 'Button Used By' for dialog forms in the new set 'CFormSubMatterSet' are not correct.\n"
                 "You should chang actor (position) name in actor tree or rewite the 'Button Used By' for each dialog forms.");
}

TEST(LabelText, CheckLabelNamesInList)
{
    CString missing = "x";
    EXPECT_TRUE(CheckLabelNamesInList("Manager:3; Clerk :7", "Manager; Clerk ;", missing));
    EXPECT_TRUE(CheckLabelNamesInList("no colon", "", missing));
    EXPECT_FALSE(CheckLabelNamesInList("Manager:3;Boss:1", "Manager;Clerk", missing));
    EXPECT_STREQ(missing, "Boss");
    EXPECT_FALSE(CheckLabelNamesInList(":3", "Manager", missing));
    EXPECT_STREQ(missing, "");

    CString many;
    for (int i = 1; i <= 101; ++i)
        many += "Actor" + IntToText(i) + ";";
    EXPECT_TRUE(CheckLabelNamesInList("Actor100:1;Actor1:2", many, missing));
    EXPECT_TRUE(CheckLabelNamesInList("Actor101:1", many, missing));
}

TEST(LabelText, RemapScopedReferences)
{
    long ids[] = {12, 30};
    CString names[] = {"New", "Other"};
    struct Case { int start; const char* text; const char* result; };
    const Case cases[] = {
        {0, "12::Old Name;13::Keep;\"12::Quoted\"", "12::New;13::Keep;\"12::Quoted\""},
        {0, "x:1 30::A+12::B", "x:1 30::Other+12::New"},
        {0, "客户12::Old;", "客户12::New;"},
        {5, "12::A;12::B", "12::A;12::New"},
        {0, "::A", "::A"},
    };
    for (const Case& c : cases) {
        CString text = c.text;
        RemapScopedReferences(c.start, text, ids, names, 2);
        EXPECT_STREQ(text, c.result) << c.text;
    }
}

TEST(LabelText, RenameLabelsById)
{
    long ids[] = {3, 7};
    CString names[] = {"Manager", "经理"};
    struct Case { int start; int mode; const char* text; const char* result; };
    const Case cases[] = {
        {0, 0, "x = Old:3 + y:5 + \"s:3\"", "x =Manager:3 + y:5 + \"s:3\""},
        {0, 0, "a+b:7", "a+经理:7"},
        {0, 1, "Boss:3;Clerk:7;Old:;x:9", "Manager:3;经理:7;;x:9"},
        {0, 1, "老板:3", "Manager:3"},
        {6, 0, "a:3 + b:3", "a:3 + Manager:3"},
        {0, 0, "x::y", "x::y"},
    };
    for (const Case& c : cases) {
        CString text = c.text;
        RenameLabelsById(c.start, text, ids, names, 2, c.mode);
        EXPECT_STREQ(text, c.result) << c.text;
    }
}

TEST(LabelText, ReplaceReferences)
{
    EXPECT_STREQ(ReplaceColonReference(":12;:123", "12", "7"), ":7;:123");
    EXPECT_STREQ(ReplaceColonReference(" a:12+b:12_x", " 12 ", "7"), " a:7+b:12_x");
    EXPECT_STREQ(ReplaceColonReference(":12", "12", "12"), ":12");

    struct Case { const char* list; const char* result; };
    const Case cases[] = {
        {":5;:5", ":6;:6"},  // equal entries side by side are both moved
        {":5;:15;:5", ":6;:15;:6"},
        {":55", ":55"},
        {"a;:5;", "a;:6;"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(ReplaceListReference(c.list, "5", "6"), c.result) << c.list;
}
