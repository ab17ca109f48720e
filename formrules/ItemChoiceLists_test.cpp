#include "model/ModelService.h"

#include "common/ListText.h"
#include "model/ModelItem.h"
#include "testing/Golden.h"
#include "testing/SystemModelFixture.h"
#include "testing/FormRuleRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ItemChoiceLists : public ::testing::Test
{
protected:
    ModelFixture m_model;
};

void AddBoundItemRow(long form, long item, long webItem, long table, LPCTSTR itemType)
{
    CString sql;
    sql.Format("INSERT INTO FORM_SUBMATTER (FormingMatter_ID, SubMatter_ID, Web_SubMatter_ID, Database_TableID, "
               "Item_Type) VALUES (%ld, %ld, %ld, %ld, '%s')",
               form, item, webItem, table, itemType);
    ExecuteModelSql(sql);
}

} // namespace

TEST_F(ItemChoiceLists, ClassTypedObjectsTakeTheFirstTypeWithAClass)
{
    AddDataTypeRow("Money unit", "");
    AddDataTypeRow("Money unit", "CMoney");
    AddDataTypeRow("Money unit", "CMoney2");
    AddDataTypeRow("Moment", "CMoment");
    AddObjectRow(1, "Price", "Money unit");
    AddObjectRow(2, "Name", "Free text");
    AddObjectRow(3, "When", "Moment");
    AddObjectRow(4, "Cost", "money unit"); // types compare exactly

    // The empty model's prefix symbol is "*".
    CObList list;
    CModelItem* pKept = new CModelItem; // the list is not emptied first
    pKept->m_strName = "kept";
    list.AddTail(pKept);
    theModelService.CollectClassTypedObjects(&list);
    EXPECT_EQ(ModelItemEntries(list),
              (std::vector<CString>{"kept||-1", "  <<CMoney*>>|  <<CMoney*>>|1", "  <<CMoment*>>|  <<CMoment*>>|3"}));
    DeleteAllObjects(&list);

    ExecuteModelSql("DELETE FROM System_Defined_Name WHERE List_Name = 'Object Defined In Class Needs Prefix Symbol'");
    theModelService.CollectClassTypedObjects(&list);
    EXPECT_EQ(ModelItemEntries(list), (std::vector<CString>{"  <<CMoney>>|  <<CMoney>>|1", "  <<CMoment>>|  <<CMoment>>|3"}));
    DeleteAllObjects(&list);
}

TEST_F(ItemChoiceLists, FormDataItemsBringEveryFieldOfTheirTablesOnce)
{
    AddObjectRow(10, "Memo", "Text");
    AddObjectRow(20, "Orders", "Database Table");
    AddObjectRow(21, "Order no", "Database Key");
    AddObjectRow(22, "Amount", "Number");
    AddObjectRow(23, "Due", "Date");
    AddObjectRow(30, "Page", "Web Page");
    AddObjectRow(31, "Coupon", "Text");
    AddObjectRow(32, "Code", "Text");
    AddObjectRow(40, "Notes", "Folder");
    AddObjectRow(41, "Remark", "Text");
    AddObjectRow(50, "Save", "Button Save");
    for (long member : {21, 22, 23})
        AddMemberRow(20, member);
    AddMemberRow(30, 31);
    AddMemberRow(30, 32);
    AddMemberRow(40, 10);
    AddMemberRow(40, 41);
    AddBoundItemRow(100, 22, -1, 20, "EditBox");  // a column of Orders
    AddBoundItemRow(100, 21, -1, 20, "EditBox");  // a second column of it
    AddBoundItemRow(100, 31, 33, -1, "EditBox");  // stands for another element of the page
    AddBoundItemRow(100, 10, -1, -1, "EditBox");  // unbound: itself only, not the rest of Notes
    AddBoundItemRow(100, 50, -1, 20, "Button Save");
    AddBoundItemRow(200, 50, -1, -1, "Button Save");
    AddBoundItemRow(200, 51, -1, -1, "Button Close");

    EXPECT_EQ(theModelService.ListFormDataItems(100), "Memo:10;Order no:21;Amount:22;Due:23;Coupon:31;Code:32");
    EXPECT_EQ(theModelService.ListFormDataItems(200), "");
    EXPECT_EQ(theModelService.ListFormDataItems(300), "");
}

TEST(DataFlowArrowLine, LinesOfBothDirections)
{
    struct Case { const char* items; const char* direction; const char* partners; };
    const Case cases[] = {
        {"Total;Count;Sum", "<--", "Amount:12;;Price:13"},
        {"Total;Count;Sum", "-->", "Amount:12;;Price:13"},
        {"Total;Count", "<--", ""},   // headings only
        {"Total;Count", "<->", "Amount:12;Price:13"}, // nothing at all
    };
    CString text1, text2;
    for (const Case& c : cases)
        theModelService.FormatDataFlowArrowLine(c.items, c.direction, c.partners, &text1, &text2,
                                                "[Set returned data]:",
                                                "  *[Set returned data]:  (by EditBox Total)", "(on save)");
    EXPECT_GOLDEN((text1 + "=====\r\n" + text2).Str(), "DataFlowArrowLines.txt");
}
