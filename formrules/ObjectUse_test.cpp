// Object use: names found as identifiers in texts, the member tree removed with an object, and
// the removal of form items that were never placed.

#include "model/ModelService.h"

#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

namespace {

TEST(IsIdentifierUsedInText, ExaminesEveryOccurrence)
{
    struct Case
    {
        const char* name;
        const char* text;
        BOOL used;
    };
    const Case cases[] = {
        {"x", "x + 1", FALSE},                    // one character is never a name
        {" :", ": a", FALSE},                     // nor is one left after trimming
        {"单", "单 + 1", TRUE},                    // a Chinese character counts as two
        {":12", "a = Order:12)", TRUE},
        {":12", "Order:12", TRUE},                // nothing after the name
        {":12", "Order:123", FALSE},              // a digit after the name: another id
        {":12", "Item:123 + Order:12;", TRUE},    // a later occurrence that passes
        {":12", "Item:123 + Order:129", FALSE},
        {":12", "total", FALSE},
        {"Order", "xOrder_1 + 1", TRUE},          // only a digit after the name refuses
        {"g_Total", "a = g_Total;", TRUE},
        {"g_Total", "g_Total", TRUE},             // the text's ends count as separators
        {"g_Total", "g_TotalSum", FALSE},
        {"g_Total", "my_g_Total", FALSE},
        {"g_Total", "my_g_Total + g_Total2 + (g_Total)", TRUE},
        {"Sum_L", "Sum_L中", TRUE},                // non-ASCII neighbours are separators
        {"Sum_L", "中Sum_L", TRUE},
        {"Sum_L", "Sum_L9", FALSE},
        {"Sum_L", "aSum_L", FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(theModelService.IsIdentifierUsedInText(c.name, c.text), c.used) << c.name << " in " << c.text;
}

class MemberTreeTest : public ::testing::Test
{
protected:
    std::vector<long> Collect(long object, std::vector<long>* containers = nullptr)
    {
        std::vector<long> members{object}, owners{-1};
        int count = 1;
        EXPECT_TRUE(theModelService.CollectMemberTree(object, members, owners, &count));
        EXPECT_EQ((size_t)count, members.size());
        EXPECT_EQ(owners.size(), members.size());
        if (containers)
            *containers = owners;
        return members;
    }
    ModelFixture m_model;
};

TEST_F(MemberTreeTest, DirectMembersFirstThenDepthFirst)
{
    // 1 holds 2 and 3; 2 holds 4, which holds 6; 3 holds 5.
    for (auto [owner, member] : {std::pair{1, 2}, {1, 3}, {2, 4}, {3, 5}, {4, 6}, {9, 1}})
        AddMemberRow(owner, member);
    std::vector<long> containers;
    EXPECT_EQ(Collect(1, &containers), (std::vector<long>{1, 2, 3, 4, 6, 5}));
    EXPECT_EQ(containers, (std::vector<long>{-1, 1, 1, 2, 4, 3}));
    EXPECT_EQ(Collect(5), (std::vector<long>{5}));
}

TEST_F(MemberTreeTest, CycleEndsTheWalkAndTablesGrow)
{
    // A damaged model: 1 holds 2, 2 holds 3, 3 holds 1 and 2 again.
    for (auto [owner, member] : {std::pair{1, 2}, {2, 3}, {3, 1}, {3, 2}})
        AddMemberRow(owner, member);
    EXPECT_EQ(Collect(1), (std::vector<long>{1, 2, 3}));
    // More direct members than the old fixed table of 100 held.
    ExecuteModelSql("INSERT INTO Matter_SubMatter (Matter_ID, SubMatter_ID) WITH RECURSIVE n(x) AS "
                    "(SELECT 100 UNION ALL SELECT x + 1 FROM n WHERE x < 249) SELECT 50, x FROM n");
    std::vector<long> members = Collect(50);
    ASSERT_EQ(members.size(), 151u);
    EXPECT_EQ(members[101], 200);
    EXPECT_EQ(members.back(), 249);
}

TEST(DeleteZeroSizeFormItems, RemovesOnlyItemsWithoutPositionAndSize)
{
    ModelFixture model;
    struct Item
    {
        long id;
        int x1, x2, y1, y2;
    };
    const Item items[] = {{1, 0, 0, 0, 0}, {2, 0, 0, 0, 5}, {3, 7, 0, 0, 0}, {4, 0, 0, 0, 0}, {5, 10, 90, 20, 40}};
    for (const Item& item : items) {
        AddFormItemRow(100, item.id, "Edit");
        CString sql;
        sql.Format("UPDATE FORM_SUBMATTER SET X1 = %d, X2 = %d, Y1 = %d, Y2 = %d WHERE SubMatter_ID = %ld", item.x1,
                   item.x2, item.y1, item.y2, item.id);
        ExecuteModelSql(sql);
    }
    theModelService.DeleteZeroSizeFormItems();
    EXPECT_EQ(model.CountRows("FORM_SUBMATTER"), 3);
    EXPECT_EQ(model.CountRows("FORM_SUBMATTER", "SubMatter_ID IN (1, 4)"), 0);
    theModelService.DeleteZeroSizeFormItems(); // nothing left to remove
    EXPECT_EQ(model.CountRows("FORM_SUBMATTER"), 3);
}

} // namespace
