#include "model/ModelService.h"

#include "model/ProcessModel_test.h"
#include "platform/core/StdioFile.h"

#include <vector>

namespace {

// The eighteen outputs of one call.
struct AssignmentLists
{
    int plainCount = -5;
    std::vector<long> plainIds;
    std::vector<CString> plainNames, plainProgramNames, plainDataTypes, plainClasses, plainResets;
    int tableCount = 0;
    std::vector<long> tableIds;
    std::vector<CString> tableNames, tableProgramNames, tableDataTypes, tableClasses;
    std::vector<long> tableEqualTo;
    std::vector<CString> tableResets;
    std::vector<long> tableOwners;
    int orderCount = 0;
    std::vector<long> order;

    BOOL Run(long process)
    {
        return theModelService.CheckEqualToResetLoop(process, plainCount, plainIds, plainNames, plainProgramNames,
                                                     plainDataTypes, plainClasses, plainResets, tableCount, tableIds,
                                                     tableNames, tableProgramNames, tableDataTypes, tableClasses,
                                                     tableEqualTo, tableResets, tableOwners, orderCount, order);
    }
};

} // namespace

class DataAssignmentItemsTest : public ProcessModelTest
{
protected:
    long AddTable(LPCTSTR name) { return AddObject(name, "Database Table"); }
    long AddItem(LPCTSTR name, long owner, LPCTSTR dataType = "Database Text")
    {
        long id = AddObject(name, dataType, owner);
        ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = '" + CString(name) + "_p' WHERE Matter_ID = " + Id(id));
        return id;
    }
    void Assign(long item, long equalTo = -1, LPCTSTR reset = "")
    {
        m_model.AddRow<CProcessSubMatterSet>([&](CProcessSubMatterSet& s) {
            s.m_Process_ID = m_process;
            s.m_SubMatter_ID = item;
            s.m_Equal_To_Data = equalTo;
            s.m_ResetData = reset;
        });
    }

    long m_process = 77;
};

TEST_F(DataAssignmentItemsTest, AProcessWithoutItemsHasNoListsAndAnEmptyOrder)
{
    AssignmentLists lists;
    EXPECT_TRUE(lists.Run(m_process));
    EXPECT_EQ(lists.plainCount, 0);
    EXPECT_EQ(lists.tableCount, 0);
    EXPECT_EQ(lists.orderCount, 0);
    EXPECT_TRUE(lists.order.empty());
}

TEST_F(DataAssignmentItemsTest, ItemsAreSplitWithTheirTextsAndTablesComeAfterTheTablesTheyTakeValuesFrom)
{
    AddDataTypeRow("Counter", "CCounter");
    long folder = AddObject("Screen", "Folder");
    long plain = AddItem("Total", folder, "Counter");
    long loose = AddItem("Loose", -1);
    long a = AddTable("A");
    long b = AddTable("B");
    long aItem = AddItem("AItem", a);
    long aOwn = AddItem("AOwn", a);
    long bItem = AddItem("BItem", b);
    Assign(aItem, bItem, ("Total:" + Id(plain) + " + 1").GetString());
    Assign(aOwn, aItem); // equal to an item of its own table: no dependency
    Assign(plain);
    Assign(bItem);
    Assign(loose);

    AssignmentLists lists;
    lists.plainClasses = {"Kept", "Kept"};
    EXPECT_TRUE(lists.Run(m_process));
    ASSERT_EQ(lists.plainCount, 2);
    EXPECT_EQ(lists.plainIds, (std::vector<long>{plain, loose}));
    EXPECT_EQ(lists.plainNames[0], "Total:" + Id(plain));
    EXPECT_EQ(lists.plainProgramNames[0], "Total_p_" + Id(plain));
    EXPECT_EQ(lists.plainDataTypes[0], "Counter");
    EXPECT_EQ(lists.plainClasses[0], "CCounter");
    EXPECT_EQ(lists.plainClasses[1], "CString"); // "Database Text" of the empty model
    ASSERT_EQ(lists.tableCount, 3);
    EXPECT_EQ(lists.tableIds, (std::vector<long>{aItem, aOwn, bItem}));
    EXPECT_EQ(lists.tableOwners, (std::vector<long>{a, a, b}));
    EXPECT_EQ(lists.tableEqualTo, (std::vector<long>{bItem, aItem, -1}));
    EXPECT_EQ(lists.tableResets[0], "Total:" + Id(plain) + " + 1");
    EXPECT_EQ(lists.order, (std::vector<long>{b, a}));
    EXPECT_EQ(lists.orderCount, 2);
}

TEST_F(DataAssignmentItemsTest, TablesThatTakeValuesFromEachOtherAreReported)
{
    long a = AddTable("A");
    long b = AddTable("B");
    long free = AddTable("Free");
    long aItem = AddItem("AItem", a);
    long bItem = AddItem("BItem", b);
    Assign(AddItem("FreeItem", free));
    Assign(aItem, bItem);
    Assign(bItem, aItem);

    for (int native : {0, 1}) {
        NativeLanguageMode = native;
        m_boxes.Answer(IDOK);
        AssignmentLists lists;
        EXPECT_FALSE(lists.Run(m_process));
        EXPECT_EQ(lists.order, (std::vector<long>{free, b})); // placed, then where it stuck
        EXPECT_EQ(lists.orderCount, 2);
        EXPECT_NE(m_boxes.LastText().Find("(id = 77 )"), -1) << m_boxes.LastText().GetString();
    }
    EXPECT_NE(m_boxes.Texts()[0].Find("'database Equale-To' and 'reset' values are pointing"), -1);
    CString log;
    {
        CStdioFile file;
        ASSERT_TRUE(file.Open(m_model.ModelPath() + "_Log", CFile::modeRead));
        for (CString line; file.ReadString(line);)
            log += line + "\n";
    }
    EXPECT_NE(log.Find("circle.6."), -1);
}

TEST_F(DataAssignmentItemsTest, IndependentTablesComeFirstTheLastOfThemFirst)
{
    long first = AddTable("First");
    long needer = AddTable("Needer");
    long giver = AddTable("Giver");
    long second = AddTable("Second");
    long giverItem = AddItem("GiverItem", giver);
    Assign(AddItem("FirstItem", first));
    Assign(AddItem("NeederItem", needer), giverItem);
    Assign(giverItem);
    Assign(AddItem("SecondItem", second));

    AssignmentLists lists;
    EXPECT_TRUE(lists.Run(m_process));
    EXPECT_EQ(lists.order, (std::vector<long>{second, first, giver, needer}));
}

TEST_F(DataAssignmentItemsTest, ElevenTablesAndAHundredAndOneItemsAreAllListed)
{
    std::vector<long> tables;
    for (int i = 0; i < 11; ++i)
        tables.push_back(AddTable(("T" + Id(i)).GetString()));
    // Each table takes values from the one before it.
    long previous = -1;
    for (long table : tables) {
        long item = AddItem("Item", table);
        Assign(item, previous);
        previous = item;
    }
    long folder = AddObject("Screen", "Folder");
    for (int i = 0; i < 101; ++i)
        Assign(AddItem("Plain", folder));

    AssignmentLists lists;
    EXPECT_TRUE(lists.Run(m_process));
    EXPECT_EQ(lists.plainCount, 101);
    EXPECT_EQ(lists.plainIds.size(), 101u);
    EXPECT_EQ(lists.tableCount, 11);
    EXPECT_EQ(lists.order, tables);
}
