#include "common/ListText.h"

#include "common/BracketScan.h"
#include "common/LabelText.h"
#include "common/NameTidy.h"

#include "platform/ui/ListBox.h"
#include "platform/ui/WindowStyles.h"

#include <gtest/gtest.h>

#include <functional>

TEST(ListText, SetListItem)
{
    struct Case { const char* list; const char* item; int index; const char* separator; const char* result; };
    const Case cases[] = {
        {"a;b;c", "X", 1, ";", "a;X;c"},
        {"a;b;c", "X", 4, ";", "a;b;c;;X;"},  // missing positions become empty items
        {"a;b;c", "X", -1, ";", "a;b;c;X"},
        {"a;b;c;  ", "X", -1, ";", "a;b;c;X"},
        {"", "X", -1, ";", "X"},
        {"", "X", 0, ";", "X;"},
        {"a;b;c", "X", 0, ";", "X;b;c"},
        {"a, b", "X", -1, ", ", "a, b, X"},
        {"a, b, c", "X", 1, ", ", "a, X, c"},
    };
    for (const Case& c : cases) {
        CString list = c.list;
        SetListItem(list, c.item, c.index, c.separator);
        EXPECT_STREQ(list, c.result) << c.list << " @ " << c.index;
    }
}

TEST(ListText, BlankAndRemoveItems)
{
    struct Blank { const char* list; const char* partners; const char* result; };
    const Blank blanks[] = {
        {"a;b;c", "1;;3", "a;;c"},
        {"a;b;c", "1", "a;"},        // items beyond the partner's last are dropped
        {"a:1;b:2;c", "x; ;y", "a1;;c"},
        {"a:1;b:2", "x; ;y", "a1;;"},
        {"a;b", "", ""},
        {"", "1", ""},
    };
    for (const Blank& c : blanks)
        EXPECT_STREQ(BlankItemsWithoutPartner(c.list, c.partners), c.result) << c.list << " / " << c.partners;

    EXPECT_STREQ(RemoveListItems("a;b;c", "b;c"), ";a;");
    EXPECT_STREQ(RemoveListItems("a : 1;b;a:1", " a1 "), ";b;");
    EXPECT_STREQ(RemoveListItems("", "x"), ";;");

    struct Remove { const char* list; const char* items; const char* separator; const char* result; };
    const Remove removes[] = {
        {"a,b", "a,b", ",", ""},
        {"a,b,c", " ,b", ",", ",a,c,"},
        {",a,a,b", "a", ",", ",b,"},
        {"", "a", ",", ""},  // an empty list gains no empty item
        {"x|y", "y", "|", "|x|"},
    };
    for (const Remove& c : removes) {
        CString list = c.list;
        EXPECT_STREQ(RemoveListItemsBySeparator(list, c.items, c.separator), c.result) << c.list;
        EXPECT_STREQ(list, c.result);
    }
}

TEST(ListText, SplitParallelLists)
{
    struct Case { const char* a; const char* b; const char* pairs; };
    const Case cases[] = {
        {"a;b;c", "1;;3", "a=1,c=3,"},
        {"a;;c", "1;2;3", "a=1,"},  // an empty first item ends the split
        {" a ; b ", " 1 ; 2 ", "a=1,b=2,"},
        {"a;b;c", "1;2", "a=1,b=2,"},
        {"", "1", ""},
    };
    for (const Case& c : cases) {
        CString itemsA[PARALLEL_LIST_CAPACITY], itemsB[PARALLEL_LIST_CAPACITY];
        int count = -1;
        SplitParallelLists(c.a, c.b, itemsA, itemsB, &count);
        CString pairs;
        for (int i = 0; i < count; ++i)
            pairs += itemsA[i] + "=" + itemsB[i] + ",";
        EXPECT_STREQ(pairs, c.pairs) << c.a << " / " << c.b;
    }

    // One pair more than the arrays hold: the split stops when they are full.
    CString a, b;
    for (int i = 0; i <= PARALLEL_LIST_CAPACITY; ++i) {
        a += "a;";
        b += "1;";
    }
    CString itemsA[PARALLEL_LIST_CAPACITY + 1], itemsB[PARALLEL_LIST_CAPACITY + 1];
    itemsA[PARALLEL_LIST_CAPACITY] = "untouched";
    int count = 0;
    SplitParallelLists(a, b, itemsA, itemsB, &count);
    EXPECT_EQ(count, PARALLEL_LIST_CAPACITY);
    EXPECT_STREQ(itemsA[PARALLEL_LIST_CAPACITY], "untouched");

    // The growing form keeps every pair.
    std::vector<CString> allA{"stale"}, allB;
    SplitParallelLists(a, b, allA, allB);
    EXPECT_EQ(allA.size(), size_t(PARALLEL_LIST_CAPACITY + 1));
    EXPECT_EQ(allB.size(), allA.size());
    EXPECT_STREQ(allA.front(), "a");
}

TEST(ListText, PairsSegmentsAndTails)
{
    struct Pair { const char* a; const char* b; const char* item; const char* resultA; const char* resultB; };
    const Pair pairs[] = {
        {"a;b;c", "1;2;3", "b", "a;c", "1;3"},
        {"a;b;c", "1;;3", "x", "a;c", "1;3"},  // a pair with an empty item goes too
        {" a ;b", "1 ;2", "b", "a", "1"},
        {"a;b;c", "1;2", "x", "a;b", "1;2"},
    };
    for (const Pair& c : pairs) {
        CString a = c.a, b = c.b;
        RemovePairFromParallelLists(a, b, c.item, ';');
        EXPECT_STREQ(a, c.resultA) << c.a;
        EXPECT_STREQ(b, c.resultB) << c.b;
    }

    struct Text { const char* text; const char* result; };
    const Text bars[] = {{"x.cpp;y|z.h;w|tail", "x.z.tail"}, {"a;b|c", "a;c"}, {"abc|d", "d"}, {"plain", "plain"}};
    for (const Text& c : bars) {
        CString text = c.text;
        TrimBarSegments(text);
        EXPECT_STREQ(text, c.result) << c.text;
    }

    const Text tails[] = {{"a;b;;", "a;b"}, {";;", ""}, {"a; ; ", "a"}, {"a;b", "a;b"}, {"a", "a"}, {"a ;", "a"}};
    for (const Text& c : tails) {
        CString list = c.text;
        TrimEmptyTailItems(list);
        EXPECT_STREQ(list, c.result) << c.text;
    }
}

TEST(ListText, BuildBoolConditions)
{
    CString conditions[BOOL_CONDITION_CAPACITY + 1];
    int count = 0;
    BuildBoolConditions("a; b ;c", "TRUE;FALSE ;MAYBE", "", conditions, &count);
    ASSERT_EQ(count, 2);
    EXPECT_STREQ(conditions[0], "a");
    EXPECT_STREQ(conditions[1], "!b");

    // Conditions are added after those already there; names running out leave them empty.
    BuildBoolConditions("x", "FALSE;TRUE", "", conditions, &count);
    ASSERT_EQ(count, 4);
    EXPECT_STREQ(conditions[2], "!x");
    EXPECT_STREQ(conditions[3], "");

    CString names, flags;
    for (int i = 0; i <= BOOL_CONDITION_CAPACITY; ++i) {
        names += "n;";
        flags += "TRUE;";
    }
    conditions[BOOL_CONDITION_CAPACITY] = "untouched";
    count = 0;
    BuildBoolConditions(names, flags, "", conditions, &count);
    EXPECT_EQ(count, BOOL_CONDITION_CAPACITY);
    EXPECT_STREQ(conditions[BOOL_CONDITION_CAPACITY], "untouched");

    std::vector<CString> all{"kept"};
    BuildBoolConditions(names, flags, all);
    EXPECT_EQ(all.size(), size_t(BOOL_CONDITION_CAPACITY + 2));
    EXPECT_STREQ(all.front(), "kept");
}

namespace {

class CCountedObject : public CObject
{
public:
    explicit CCountedObject(int& alive) : m_alive(alive) { ++m_alive; }
    ~CCountedObject() override { --m_alive; }

private:
    int& m_alive;
};

} // namespace

TEST(ListText, DeleteAllObjects)
{
    int alive = 0;
    CObList list;
    list.AddTail(new CCountedObject(alive));
    list.AddTail(static_cast<CObject*>(nullptr));
    list.AddTail(new CCountedObject(alive));
    ASSERT_EQ(alive, 2);
    DeleteAllObjects(&list);
    EXPECT_EQ(alive, 0);
    EXPECT_TRUE(list.IsEmpty());
    DeleteAllObjects(nullptr);
}

namespace {

// A list box on a parent window of its own, for the fillers.
class ListBoxFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.CreateEx(0, "ListTextParent", "Parent", WS_OVERLAPPED, 0, 0, 300, 300, nullptr, nullptr));
    }
    void TearDown() override
    {
        m_box.DestroyWindow();
        m_parent.DestroyWindow();
    }
    void MakeBox(DWORD style = 0) { ASSERT_TRUE(m_box.Create(WS_CHILD | WS_VISIBLE | style, CRect(0, 0, 100, 100), &m_parent, 40)); }

    // The items of the box, each followed by "|".
    CString Items()
    {
        CString items;
        for (int i = 0; i < m_box.GetCount(); ++i) {
            CString item;
            m_box.GetText(i, item);
            items += item + "|";
        }
        return items;
    }

    CWnd m_parent;
    CListBox m_box;
};

} // namespace

TEST_F(ListBoxFixture, FillersSplitAsTheirRulesSay)
{
    MakeBox();
    struct Case { const char* text; const char* separator; const char* fromText; const char* trimmed; const char* bySeparator; };
    const Case cases[] = {
        {"a;b;", ";", "a|b||", "a|b||", "a|b|"},
        {"", ";", "", "", ""},
        {"a;b\\&c", ";", "a;b|c|", "a;b|c|", "a|b\\&c|"},  // "\&" splits first, wherever it stands
        {" a ; b ", ";", " a | b|", "a|b|", " a | b|"},
        {"a\\&", ";", "a||", "a||", "a\\&|"},
        {"a；b", "；", "a|b|", "a|b|", "a|b|"},
        {"a, b", ", ", "a|b|", "a|b|", "a|b|"},
    };
    for (const Case& c : cases) {
        m_box.AddString("old");
        FillListBoxFromText(c.text, &m_box, c.separator);
        EXPECT_STREQ(Items(), c.fromText) << c.text;
        FillListBoxTrimmed(c.text, &m_box, c.separator, FALSE);
        EXPECT_STREQ(Items(), c.trimmed) << c.text;
        FillListBoxBySeparator(c.text, &m_box, c.separator);
        EXPECT_STREQ(Items(), c.bySeparator) << c.text;
    }
    FillListBoxTrimmed("", &m_box, ";", TRUE);
    EXPECT_STREQ(Items(), "|");
    FillListBoxTrimmed("  ", &m_box, ";", TRUE);
    EXPECT_STREQ(Items(), "|");
}

TEST_F(ListBoxFixture, FillersKeepTextOrderInASortedBox)
{
    MakeBox(LBS_SORT);
    FillListBoxFromText("pear;apple;fig", &m_box, ";");
    EXPECT_STREQ(Items(), "pear|apple|fig|");
}

TEST_F(ListBoxFixture, ListBoxToText)
{
    MakeBox();
    CString text = "old";
    ListBoxToText(text, &m_box, ";");
    EXPECT_STREQ(text, "");
    FillListBoxFromText("x;;y", &m_box, ";");
    ListBoxToText(text, &m_box, ";");
    EXPECT_STREQ(text, "x;;y");
    ListBoxToText(text, &m_box, "\\&");
    EXPECT_STREQ(text, "x\\&\\&y");
}

// Every function of common/ that splits at a separator or looks for a searched text, given an
// empty one: each must end and leave the text as it was (an empty text matches everywhere, so
// a loop that searches for it again never moves on).
TEST(ListText, AnEmptySeparatorOrSearchedTextLeavesTheTextAlone)
{
    struct Case { const char* function; std::function<CString(CString)> call; };
    const Case cases[] = {
        {"RemoveListItemsBySeparator", [](CString t) { return RemoveListItemsBySeparator(t, "b", ""); }},
        {"SetListItem", [](CString t) { SetListItem(t, "X", 1, ""); return t; }},
        {"RemovePairFromParallelLists", [](CString t) { CString b = t; RemovePairFromParallelLists(t, b, "b", '\0'); return t; }},
        {"ReplaceAll", [](CString t) { return ReplaceAll(t, "", "x"); }},
        {"ReplaceWholeName", [](CString t) { ReplaceWholeName(t, "", "x"); return t; }},
        {"ReplaceColonReference", [](CString t) { return ReplaceColonReference(t, "", "9"); }},
        {"ReplaceListReference", [](CString t) { return ReplaceListReference(t, "", "9"); }},
        {"RemapLabelIds", [](CString t) { CString from = "", to = "9"; RemapLabelIds(t, &from, &to, 1); return t; }},
    };
    for (const Case& c : cases) {
        for (const char* text : {"a;b;:1;c", ""})
            EXPECT_STREQ(c.call(text), text) << c.function << " on \"" << text << "\"";
    }
    // The searches find an empty text nowhere rather than everywhere, or at the start; none loops.
    int stop = 1;
    EXPECT_LE(FindOutsideBrackets("a(b)c", TWO_PAIR_BRACKETS, "", 0, &stop), 0);
    EXPECT_LE(FindOutsideQuotes("a\"b\"c", ""), 0);
    EXPECT_EQ(FindFirstOfChars("abc", "", 0), -1);
    CString noName = "";
    EXPECT_EQ(FindListedNameInText(0, "a::b", "", &noName, "", 1), -1);
}
