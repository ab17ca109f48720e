#include "model/ModelService.h"

#include "testing/OrvoTest.h"
#include "testing/SystemModelFixture.h"
#include "testing/FormRuleRows.h"

#include <gtest/gtest.h>

#include <vector>

TEST(DataReferenceSplit, FindsTheFirstSingleColon)
{
    struct Case { const char* text; const char* prefix; int call; const char* name; const char* idText; long id;
                  const char* rest; };
    const Case cases[] = {
        {"x::y + b:5 > 1", "x::y + ", 0, "b", "5", 5, " > 1"},
        {"a + Amount:57", "a + ", 0, "Amount", "57", 57, ""},
        {"(Total Price :12)", "(", 0, "Total Price", "12", 12, ")"},
        {"Orders::Price:12*2", "", 0, "Orders::Price", "12", 12, "*2"},
        {"f:(x)", "", 1, "f", "", -1, "(x)"},
        {"a+g: ( 1 )", "a+", 1, "g", "", -1, " ( 1 )"},
        {"Amount > 10", "", 0, "", "", -1, ""},
        {"x::y", "", 0, "", "", -1, ""},
        {"\xE6\x95\xB0\xE9\x87\x8F:57*2", "", 0, "\xE6\x95\xB0\xE9\x87\x8F", "57", 57, "*2"},
        {"1-\xE9\x87\x91 \xE9\xA2\x9D:8", "1-", 0, "\xE9\x87\x91 \xE9\xA2\x9D", "8", 8, ""},
        {"a:123456789012345", "", 0, "a", "123456789012345", -1, ""}, // digits beyond an id
    };
    for (const Case& c : cases) {
        CString prefix = "old", name = "old", idText = "old", rest = "old";
        int call = 7;
        long id = 7;
        theModelService.SplitDataReference(c.text, prefix, call, name, idText, id, rest);
        EXPECT_EQ(prefix, c.prefix) << c.text;
        EXPECT_EQ(call, c.call) << c.text;
        EXPECT_EQ(name, c.name) << c.text;
        EXPECT_EQ(idText, c.idText) << c.text;
        EXPECT_EQ(id, c.id) << c.text;
        EXPECT_EQ(rest, c.rest) << c.text;
    }
}

namespace {

// Page form 100 shows Amount (63), Price total (64) and O'Neil (66); another Amount (57) is on no
// form. Table Orders (50) has the column Price (12); another object's Price (13) is no column of
// it. The model knows the user functions SUM and MAXIMUM.
class DataReferences : public OrvoTest
{
protected:
    void SetUp() override
    {
        AddObjectRow(57, "Amount", "Number");
        AddObjectRow(63, "Amount", "Number");
        AddObjectRow(64, "Price total", "Number");
        AddObjectRow(66, "O''Neil", "Text");
        AddObjectRow(50, "Orders", "Database Table");
        AddObjectRow(13, "Price", "Number");
        AddObjectRow(12, "Price", "Number");
        AddObjectRow(14, "Cost", "Number");
        AddMemberRow(50, 12);
        AddMemberRow(70, 13);
        AddWebItemRow(100, 63, 63);
        AddWebItemRow(100, 64, -1);
        AddWebItemRow(100, 66, -1);
        AddWebItemRow(200, 900, -1); // an item without its object
        ExecuteModelSql("INSERT INTO USER_FUNCTION_TYPE_DEFINITION (Function_Name) VALUES ('MAXIMUM')");
        ExecuteModelSql("INSERT INTO USER_FUNCTION_TYPE_DEFINITION (Function_Name) VALUES ('SUM')");
    }

    ModelFixture m_model;
};

} // namespace

TEST_F(DataReferences, RuleReferencesAreBoundToThePagesItems)
{
    struct Case { const char* text; long form; int result; const char* bound; };
    const Case cases[] = {
        {"Amount:57 > 10", 100, 1, "Amount:63 > 10"},
        {"Price totl:99 + 1", 100, 1, "Price total:64 + 1"},     // the closest item
        {"a + O'Neil:5 = 1", 100, 1, "a + O'Neil:66 = 1"},
        {"Orders::Price:7 * 2", 100, 1, "Price:12 * 2"},           // bound: the table part goes
        {"Amount:1 + Orders::Cost:7", 100, 0, ""},                 // no such column of Orders
        {"Nowhere::Price:7", 100, 0, ""},                          // no such table
        {"sum:(Amount:1)", 100, 1, "SUM(Amount:63)"},
        {"maxi:(1)", 100, 1, "MAXIMUM(1)"},
        {"Amount > 10", 100, 1, "Amount > 10"},
    };
    for (const Case& c : cases) {
        CString text = c.text;
        EXPECT_EQ(theModelService.CheckRuleDataOnWebPage(text, c.form), c.result) << c.text;
        EXPECT_EQ(text, c.bound) << c.text;
    }
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(DataReferences, AFormWithoutKnownItemsIsReported)
{
    m_boxes.Answer(IDOK);
    CString text = "Ghost:5 > 1";
    EXPECT_EQ(theModelService.CheckRuleDataOnWebPage(text, 200), 1);
    EXPECT_EQ(text, "Ghost:-1 > 1");
    EXPECT_EQ(m_boxes.Texts(), std::vector<CString>{"The data (name = 'Ghost') in left side of rule/reset_value does "
                                                    "not exist in current loading web page!\n"
                                                    "Please add this data in web form or delete this rule/reset_value."});
}

TEST_F(DataReferences, FunctionsKeepTheirNameWithoutUserFunctions)
{
    ExecuteModelSql("DELETE FROM USER_FUNCTION_TYPE_DEFINITION");
    CString text = "sum:(Amount:1)";
    EXPECT_EQ(theModelService.CheckRuleDataOnWebPage(text, 100), 1);
    EXPECT_EQ(text, "sum(Amount:63)");
}

TEST_F(DataReferences, PathNamesPutTheOwnerBeforeItemsThatAreNotNative)
{
    AddWebItemRow(300, 57, 57); // native to the page
    AddWebItemRow(300, 12, -1);
    AddObjectRow(58, "Total", "Number");
    AddMemberRow(300, 58); // a member of the form itself
    struct Case { const char* text; const char* path; };
    const Case cases[] = {
        {"Amount:57 > Price:12", "Amount: > Orders::Price:"},
        {"Amount:57 > f:(x) + Price:12", "Amount: > f:(x) + Price:12"}, // a call ends the rewriting
        {"Total:58 + Cost:14", "Total: + Cost:"},                       // no owner of Cost
        {"Amount > 10", "Amount > 10"},
    };
    for (const Case& c : cases) {
        CString text = c.text;
        theModelService.GetItemPathName(text, 300);
        EXPECT_EQ(text, c.path) << c.text;
    }
}
