#include "platform/core/Array.h"

#include "platform/core/DWordArray.h"
#include "platform/core/PtrArray.h"
#include "platform/core/StringArray.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

std::string ArrayContents(const CStringArray& array)
{
    std::string out;
    for (int i = 0; i < array.GetSize(); ++i)
        out += std::string(array[i].GetString()) + ",";
    return out;
}

} // namespace

TEST(CArray, GrowInsertRemove)
{
    CStringArray a;
    EXPECT_EQ(a.GetUpperBound(), -1);
    EXPECT_EQ(a.Add("a"), 0);
    EXPECT_EQ(a.Add(CString("c")), 1);
    a.InsertAt(1, "b");
    a.InsertAt(0, "-", 2);
    EXPECT_EQ(ArrayContents(a), "-,-,a,b,c,");
    a.RemoveAt(0, 2);
    EXPECT_EQ(ArrayContents(a), "a,b,c,");
    a.RemoveAt(2, 5); // a range past the end stops at the end
    a.RemoveAt(7);
    EXPECT_EQ(ArrayContents(a), "a,b,");
    a.SetAtGrow(4, "e");
    EXPECT_EQ(ArrayContents(a), "a,b,,,e,");
    EXPECT_EQ(a.GetUpperBound(), 4);
    a.InsertAt(7, "h"); // past the end: grows with empty texts first
    EXPECT_EQ(ArrayContents(a), "a,b,,,e,,,h,");
    a.SetSize(2);
    a.ElementAt(1) += "!";
    a.SetAt(0, "A");
    a[0] += "1";
    EXPECT_EQ(ArrayContents(a), "A1,b!,");
    EXPECT_EQ(a.GetAt(1), "b!");
    EXPECT_STREQ(a.GetData()[0], "A1");
    a.RemoveAll();
    EXPECT_TRUE(a.IsEmpty());
}

TEST(CArray, AppendCopyAndInsertArray)
{
    CStringArray a, b;
    a.Add("1");
    b.Add("x");
    b.Add("y");
    EXPECT_EQ(a.Append(b), 1);
    EXPECT_EQ(a.Append(a), 3);
    EXPECT_EQ(ArrayContents(a), "1,x,y,1,x,y,");
    a.InsertAt(1, &b);
    EXPECT_EQ(ArrayContents(a), "1,x,y,x,y,1,x,y,");
    a.Copy(b);
    EXPECT_EQ(ArrayContents(a), "x,y,");
    a.InsertAt(0, a[1]); // an element of the array itself
    EXPECT_EQ(ArrayContents(a), "y,x,y,");
}

TEST(CArray, NumbersStartAtZeroAndIndexesOutOfRangeThrow)
{
    CDWordArray d;
    d.SetSize(3);
    EXPECT_EQ(d[0] + d[1] + d[2], 0u);
    d[2] = 0xFFFFFFFF;
    EXPECT_EQ(d.GetAt(2), 0xFFFFFFFFu);
    CPtrArray p;
    p.SetSize(2);
    EXPECT_EQ(p[1], nullptr);
    EXPECT_THROW(d.GetAt(3), std::out_of_range);
    EXPECT_THROW(d.SetAt(-1, 1), std::out_of_range);
    EXPECT_THROW(p.ElementAt(2), std::out_of_range);
    EXPECT_TRUE(d.IsKindOf(RUNTIME_CLASS(CDWordArray)));
}
