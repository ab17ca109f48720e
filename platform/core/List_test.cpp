#include "platform/core/List.h"

#include "platform/core/ObList.h"
#include "platform/core/PtrList.h"
#include "platform/core/StringList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The list's texts from head to tail, checked against the walk from tail to head so that a
// broken back link shows too.
std::string ListContents(const CStringList& list)
{
    std::string forward, backward;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        forward += std::string(list.GetNext(pos).GetString()) + ",";
    for (POSITION pos = list.GetTailPosition(); pos;)
        backward.insert(0, std::string(list.GetPrev(pos).GetString()) + ",");
    EXPECT_EQ(forward, backward);
    int n = 0;
    for (char c : forward)
        n += c == ',';
    EXPECT_EQ(list.GetCount(), n);
    return forward;
}

class CCounted : public CObject
{
public:
    explicit CCounted(int& alive) : m_alive(alive) { ++m_alive; }
    ~CCounted() override { --m_alive; }

private:
    int& m_alive;
};

} // namespace

TEST(CList, EditingOperationsKeepBothLinks)
{
    CStringList list;
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    list.AddTail("b");
    list.AddHead("a");
    list.AddTail(CString("d"));
    POSITION d = list.Find("d");
    POSITION c = list.InsertBefore(d, "c");
    list.InsertAfter(d, "e");
    EXPECT_EQ(ListContents(list), "a,b,c,d,e,");
    EXPECT_EQ(list.GetHead(), "a");
    EXPECT_EQ(list.GetTail(), "e");
    EXPECT_EQ(list.GetAt(c), "c");

    list.SetAt(c, "C");
    list.RemoveAt(list.FindIndex(1));
    EXPECT_EQ(ListContents(list), "a,C,d,e,");
    EXPECT_EQ(list.RemoveHead(), "a");
    EXPECT_EQ(list.RemoveTail(), "e");
    EXPECT_EQ(ListContents(list), "C,d,");
    // A NULL position inserts at the head (before) or the tail (after).
    list.InsertBefore(nullptr, "0");
    list.InsertAfter(nullptr, "9");
    EXPECT_EQ(ListContents(list), "0,C,d,9,");
    list.RemoveAt(list.GetHeadPosition());
    list.RemoveAt(list.GetTailPosition());
    list.RemoveAt(list.GetHeadPosition());
    list.RemoveAt(list.GetHeadPosition());
    EXPECT_EQ(ListContents(list), "");
    EXPECT_EQ(list.GetTailPosition(), nullptr);
    list.AddHead("x");
    EXPECT_EQ(ListContents(list), "x,");
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetSize(), 0);
}

TEST(CList, FindAndFindIndex)
{
    CStringList list;
    for (const char* s : {"a", "b", "a", "c"})
        list.AddTail(s);
    POSITION first = list.Find("a");
    POSITION second = list.Find("a", first);
    EXPECT_EQ(first, list.FindIndex(0));
    EXPECT_EQ(second, list.FindIndex(2));
    EXPECT_EQ(list.Find("a", second), nullptr);
    EXPECT_EQ(list.Find("A"), nullptr); // bytewise
    struct Case { int index; const char* text; };
    const Case cases[] = {{-1, nullptr}, {0, "a"}, {3, "c"}, {4, nullptr}};
    for (const Case& c : cases) {
        POSITION pos = list.FindIndex(c.index);
        if (c.text)
            EXPECT_EQ(list.GetAt(pos), c.text) << c.index;
        else
            EXPECT_EQ(pos, nullptr) << c.index;
    }
}

TEST(CList, AddingAWholeListKeepsItsOrderEvenToItself)
{
    CStringList list, other;
    list.AddTail("m");
    other.AddTail("1");
    other.AddTail("2");
    list.AddHead(&other);
    list.AddTail(&other);
    EXPECT_EQ(ListContents(list), "1,2,m,1,2,");
    EXPECT_EQ(ListContents(other), "1,2,");
    other.AddTail(&other);
    EXPECT_EQ(ListContents(other), "1,2,1,2,");
    other.AddHead(&other);
    EXPECT_EQ(ListContents(other), "1,2,1,2,1,2,1,2,");
}

TEST(CList, ObjectAndPointerListsNeverDeleteTheirElements)
{
    int alive = 0;
    CCounted a(alive), b(alive);
    {
        CObList list;
        list.AddTail(&a);
        list.AddTail(&b);
        EXPECT_EQ(list.Find(&b), list.GetTailPosition());
        list.RemoveHead();
        list.RemoveAll();
        list.AddTail(&a);
    }
    EXPECT_EQ(alive, 2);

    // A list argument appends the list, a plain pointer appends one element.
    CPtrList ptrs, more;
    more.AddTail(&a);
    more.AddTail(&b);
    ptrs.AddTail(&more);
    ptrs.AddTail(static_cast<void*>(&more));
    ASSERT_EQ(ptrs.GetCount(), 3);
    EXPECT_EQ(ptrs.GetTail(), static_cast<void*>(&more));

    CObList objects, moreObjects;
    moreObjects.AddTail(&a);
    objects.AddTail(&moreObjects);
    ASSERT_EQ(objects.GetCount(), 1);
    EXPECT_EQ(objects.GetHead(), &a);
}

TEST(CList, TemplateListOfNumbers)
{
    CList<int, int> list;
    for (int i = 1; i <= 4; ++i)
        list.AddTail(i * 10);
    EXPECT_EQ(list.GetAt(list.Find(30)), 30);
    list.GetHead() = 5;
    int sum = 0;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        sum += list.GetNext(pos);
    EXPECT_EQ(sum, 5 + 20 + 30 + 40);
    EXPECT_TRUE(list.IsKindOf(RUNTIME_CLASS(CObject)));
}
