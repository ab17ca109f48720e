#include "formrules/FormStore.h"

#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <string>
#include <vector>

namespace {

// A form's data item that is a column of a table and takes its value from another item.
void AddColumn(long form, long table, long item, long equalTo = -1, LPCTSTR itemType = "EditBox")
{
    AddMemberRow(table, item);
    AddFormItemRow(form, item, itemType);
    CString sql;
    sql.Format("UPDATE FORM_SUBMATTER SET Equal_To_Data = %ld WHERE FormingMatter_ID = %ld AND SubMatter_ID = %ld",
               equalTo, form, item);
    ExecuteModelSql(sql);
}

struct Result
{
    BOOL ok = FALSE;
    int unboundCount = 0;
    int unbound[FORM_STORE_UNBOUND_ITEMS] = {};
    int orderCount = 0;
    // One entry past the ten places, to see that nothing is written there.
    int order[FORM_STORE_TABLE_ORDER + 1];
    int counts[FORM_STORE_TABLE_ORDER + 1] = {};
    CString texts[FORM_STORE_TABLE_ORDER + 1];

    Result()
    {
        for (int& entry : order)
            entry = -1;
    }
    std::vector<int> Order() const { return std::vector<int>(order, order + orderCount); }
    std::vector<int> Unbound() const { return std::vector<int>(unbound, unbound + unboundCount); }
};

Result Collect(long form)
{
    Result result;
    result.ok = theFormStore.CollectFormDataObjects(form, &result.unboundCount, result.unbound, &result.orderCount,
                                                    result.order, result.counts, result.texts);
    return result;
}

} // namespace

class FormDataObjects : public OrvoTest
{
protected:
    FormDataObjects()
    {
        AddObjectRow(10, "A", "Database Table");
        AddObjectRow(20, "B", "Database Table Keyed");
        AddObjectRow(30, "C", "Database Table");
        AddObjectRow(40, "Plain", "Object");
        for (long id = 1; id <= 9; ++id)
            AddObjectRow(100 + id, "Item", "Integer");
    }
    ModelFixture m_model;
    SavedValue<int> m_language{NativeLanguageMode};
};

TEST_F(FormDataObjects, FormsWithoutTablesGiveAnEmptyOrderAndTheirItemsUnbound)
{
    AddFormItemRow(500, 101, "EditBox");
    AddFormItemRow(500, 102, "Button Save");
    AddFormItemRow(500, 103, "Label 1");
    AddFormItemRow(500, 104, "GroupBox");
    AddFormItemRow(500, 105, "Picture");
    AddFormItemRow(500, 106, "Directory Tree");
    AddColumn(500, 40, 107); // a member of an object that is no table
    Result empty = Collect(600);
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(empty.Order().empty());
    EXPECT_TRUE(empty.Unbound().empty());
    Result plain = Collect(500);
    EXPECT_TRUE(plain.ok);
    EXPECT_TRUE(plain.Order().empty());
    EXPECT_EQ(plain.Unbound(), (std::vector<int>{101, 107}));
}

TEST_F(FormDataObjects, TablesFollowTheTablesTheirColumnsTakeValuesFrom)
{
    AddColumn(500, 20, 101, 102);          // B's column takes A's value
    AddColumn(500, 10, 102);
    AddColumn(500, 10, 103, 102);          // a column taking its own table's value adds nothing
    Result two = Collect(500);
    EXPECT_TRUE(two.ok);
    EXPECT_EQ(two.Order(), (std::vector<int>{10, 20}));
    EXPECT_EQ(two.counts[0], 1);
    EXPECT_EQ(two.texts[0], CString(",,20,"));
    EXPECT_EQ(two.counts[1], 0);
    EXPECT_EQ(two.texts[1], CString(","));

    AddColumn(600, 10, 104);
    AddColumn(600, 20, 105, 104);
    AddColumn(600, 30, 106);
    Result three = Collect(600);
    EXPECT_TRUE(three.ok);
    EXPECT_EQ(three.Order(), (std::vector<int>{10, 30, 20}));
    EXPECT_EQ(three.texts[0], CString(",,20,"));
    EXPECT_EQ(three.texts[1], CString(",,"));
    EXPECT_TRUE(m_boxes.Texts().empty());
}

TEST_F(FormDataObjects, CircularDependenciesAreReportedInBothLanguagesAndLogged)
{
    AddColumn(500, 10, 101, 102);
    AddColumn(500, 20, 102, 101);
    const CString english = "Error ! The form (id = 500 ) has two items, \n"
                            "their 'database Equale-To' and 'reset' values are pointing to each other or circle.5.\n";
    NativeLanguageMode = 0;
    m_boxes.Answer(IDOK);
    Result result = Collect(500);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.Order(), std::vector<int>{20});
    EXPECT_EQ(m_boxes.LastText(), english);
    CString logged = english;
    logged.Replace("\n", "\r\n");
    EXPECT_NE(ReadFileBytes(theApp.m_strModelPath + "_Log").find(std::string(logged.Str())), std::string::npos);

    NativeLanguageMode = 1;
    m_boxes.Answer(IDOK);
    EXPECT_FALSE(Collect(500).ok);
    EXPECT_EQ(m_boxes.LastText(), CString("错误 ! 窗体(编号 = 500 ) 有两个项, \n"
                                          "它们的' 指定值' 和 '重置值' 的定义是相互构成死循环的.5.\n"));
}

TEST_F(FormDataObjects, AnObjectWithoutProgrammingNameEndsTheCollectionWithArraysUntouched)
{
    AddColumn(500, 10, 101);
    AddObjectRow(50, "", "Integer");
    m_boxes.Answer(IDOK);
    Result result = Collect(500);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(m_boxes.LastText(), CString("Error! A matter name is empty in 'Matter Set'"));
    EXPECT_EQ(result.unboundCount, 0);
    EXPECT_EQ(result.orderCount, 0);
    EXPECT_EQ(result.order[0], -1);
    EXPECT_EQ(result.texts[0], CString());
}

TEST_F(FormDataObjects, ElevenTablesFailWithNothingWrittenPastTheOrder)
{
    for (long table = 0; table < 11; ++table) {
        AddObjectRow(1000 + table, "T", "Database Table");
        AddColumn(500, 1000 + table, 2000 + table);
    }
    Result result = Collect(500);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.orderCount, FORM_STORE_TABLE_ORDER);
    EXPECT_EQ(result.order[FORM_STORE_TABLE_ORDER], -1);
    EXPECT_EQ(result.texts[FORM_STORE_TABLE_ORDER], CString());
}

TEST_F(FormDataObjects, TheButtonChainCheckFillsTheStoresOrderAndAlwaysPasses)
{
    AddColumn(500, 20, 101, 102);
    AddColumn(500, 10, 102);
    AddFormItemRow(500, 103, "EditBox");
    theFormStore.m_nTableOrder = 7;
    EXPECT_TRUE(theFormStore.CheckAddMoveButtonChain(500, 101, -1)); // a negative target reads nothing
    EXPECT_EQ(theFormStore.m_nTableOrder, 7);
    EXPECT_TRUE(theFormStore.CheckAddMoveButtonChain(500, 101, 102));
    EXPECT_EQ(theFormStore.m_nTableOrder, 2);
    EXPECT_EQ(theFormStore.m_TableOrder[0], 10);
    EXPECT_EQ(theFormStore.m_TableOrder[1], 20);
    EXPECT_EQ(theFormStore.m_TableOrder[2], -1);
    EXPECT_EQ(theFormStore.m_nUnboundItems, 1);
    EXPECT_EQ(theFormStore.m_UnboundItemIds[0], 103);
}
