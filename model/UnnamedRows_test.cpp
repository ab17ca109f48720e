#include "model/ModelService.h"

#include "testing/OrvoTest.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

namespace {

class UnnamedRowsTest : public OrvoTest
{
protected:
    ModelFixture m_model;
};

} // namespace

TEST_F(UnnamedRowsTest, OnlyAnUnnamedObjectGoesWithItsPairsAndSaysSo)
{
    AddObjectRow(5, "Order", "Folder");
    AddObjectRow(6, "", "Text");
    AddMemberRow(5, 6);
    AddMemberRow(6, 7);
    AddMemberRow(5, 8);
    theModelService.DeleteMatterIfUnnamed(5);
    theModelService.DeleteMatterIfUnnamed(9);
    theModelService.DeleteMatterIfUnnamed(-1);
    EXPECT_TRUE(m_boxes.Texts().empty());
    EXPECT_EQ(m_model.CountRows("Matter"), 2);

    m_boxes.Answer(IDOK);
    theModelService.DeleteMatterIfUnnamed(6);
    EXPECT_EQ(m_boxes.LastText(), "A redundant 'MatterSet' record without name.");
    EXPECT_EQ(m_model.CountRows("Matter"), 1);
    EXPECT_EQ(m_model.CountRows("Matter_SubMatter"), 1);
    EXPECT_EQ(m_model.CountRows("Matter_SubMatter", "Matter_ID = 5 AND SubMatter_ID = 8"), 1);
}

TEST_F(UnnamedRowsTest, SearchFieldsArePairedWithTheShortestItemEndingWithTheRestOfTheirName)
{
    struct Item { long id; LPCTSTR name; LPCTSTR dataType; };
    const Item items[] = {
        {1, "search_city", "Text"}, {2, "city", "Text"},     {3, "customer_city", "Text"}, {4, "Searching-City", "Text"},
        {5, "delete_order", "Text"}, {6, "order", "Text"},   {8, "find_x", "Text"},        {9, "x", "Text"},
        {10, "seek_y", "Submit"},   {11, "y", "Text"},       {21, "find_a", "Text"},       {22, "seek_b", "Text"},
        {25, "a", "Text"},          {26, "b", "Text"},       {50, "Customer", "Folder"},
    };
    for (const Item& item : items)
        AddObjectRow(item.id, item.name, item.dataType);
    // city reaches form 100 as a member of Customer, the owner of customer_city.
    AddMemberRow(50, 3);
    AddMemberRow(50, 2);
    for (long id : {1, 3, 10, 11})
        AddFormItemRow(100, id, "Edit");
    AddFormItemRow(100, 8, "Button OK");
    AddFormItemRow(100, 9, "Submit Text");
    for (long id : {4, 2})
        AddFormItemRow(101, id, "Edit");
    for (long id : {5, 6})
        AddFormItemRow(102, id, "Edit");
    for (long id : {21, 22, 25, 26})
        AddFormItemRow(103, id, "Edit");

    struct Case { long form; BOOL deleting; LPCTSTR condition; };
    const Case cases[] = {
        {100, FALSE, "search_city:1 == city:2"},
        {101, FALSE, "Searching-City:4 == city:2"},
        {102, FALSE, ""},
        {102, TRUE, "delete_order:5 == order:6"},
        {103, FALSE, "find_a:21 == a:25 || seek_b:22 == b:26"},
        {104, FALSE, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(theModelService.BuildSubmitCondition(c.form, c.deleting), c.condition) << c.form;
}
