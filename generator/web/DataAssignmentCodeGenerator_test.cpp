// The function of a 'Data Assignment' process: its item lists and table load order, the rows of
// its reset values beside the form generators' rows, and the whole function through the
// recording hook, with what it writes into the model.

#include "generator/web/DataAssignmentCodeGenerator.h"

#include "common/Globals.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "generator/PatternRecording.h"
#include "testing/Golden.h"
#include "testing/SystemEnglishTest.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char kPattern[] = "\\Data_Calcularion\\Data_Assignment";

} // namespace

class DataAssignmentTest : public EnglishTest
{
protected:
    void SetUp() override
    {
        EnglishTest::SetUp();
        m_model.EmptyAllTables();
        ExecuteModelSql("DELETE FROM USER_FUNCTION_TYPE_DEFINITION");
        ExecuteModelSql("DELETE FROM PROCESS_SUBMATTER");
        for (const char* row : {"'Text', 'CString'", "'Number', 'double'", "'Database Key', 'long'"})
            ExecuteModelSql(CString("INSERT INTO User_Data_Type_Definition (Data_Type, Class_Name) VALUES (") + row +
                            ")");
        m_model.AddProcess(300, "Recalc", "Data Assignment", "Recalc");
    }

    // The shop (90) holds the tables Order (100: Order_ID key, Amount, Paid, Customer_ID) and
    // Customer (110: Customer_ID key, Rate); Limit (120) and Note (121) belong to no table.
    void AddShop()
    {
        m_model.AddObject(90, "Shop", "Object", "Shop");
        m_model.AddObject(100, "Order", "Database Table", "Order");
        m_model.AddObject(101, "Order_ID", "Database Key", "Order_ID");
        m_model.AddObject(102, "Amount", "Number", "Amount");
        m_model.AddObject(103, "Paid", "Text", "Paid");
        m_model.AddObject(104, "Order_Customer", "Number", "Order_Customer");
        m_model.AddObject(110, "Customer", "Database Table", "Customer");
        m_model.AddObject(111, "Customer_ID", "Database Key", "Customer_ID");
        m_model.AddObject(112, "Rate", "Number", "Rate");
        m_model.AddObject(120, "Limit", "Number", "Limit");
        m_model.AddObject(121, "Note", "Text", "Note");
        for (auto pair : std::vector<std::pair<long, long>>{
                 {90, 100}, {90, 110}, {100, 101}, {100, 102}, {100, 103}, {100, 104}, {110, 111}, {110, 112}})
            AddMemberRow(pair.first, pair.second);
    }

    void AddItem(long item, long group = 0, LPCTSTR reset = "", long equalTo = -1, LPCTSTR filter = "")
    {
        CString quotedFilter = filter, quotedReset = reset;
        quotedFilter.Replace("'", "''");
        quotedReset.Replace("'", "''");
        CString sql;
        sql.Format("INSERT INTO PROCESS_SUBMATTER (Process_ID, SubMatter_ID, Preset_Reset_Ob_Group, Equal_To_Data, "
                   "Filter_Rule, ResetData) VALUES (300, %ld, %ld, %ld, '%s', '%s')",
                   item, group, equalTo, quotedFilter.GetString(), quotedReset.GetString());
        ExecuteModelSql(sql);
    }

    static CString Labels(const std::vector<DataAssignmentItem>& list)
    {
        CString text;
        for (const DataAssignmentItem& item : list)
            text += item.label + "|" + item.className + "|" + IntToText((int)item.table) + ";";
        return text;
    }
    static CString Order(const DataAssignmentLists& lists)
    {
        CString text;
        for (long table : lists.order)
            text += IntToText((int)table) + ";";
        return text;
    }

    CString ProcessText(LPCTSTR column)
    {
        CProcessSet process(theModelDatabase.m_pDatabase);
        process.m_strFilter = "Process_ID = 300";
        process.Open();
        CString text;
        if (!process.IsEOF())
            text = CString(column) == "Method_Function"  ? process.m_Method_Function
                   : CString(column) == "Include_Source" ? process.m_Include_Source
                                                         : process.m_Program_Codes;
        process.Close();
        return text;
    }

    struct Run
    {
        BOOL result = FALSE;
        BOOL error = FALSE;
        CString body, parameters;
        int expansions = 0;
    };
    Run Generate(bool failPattern = false)
    {
        PatternRecording recording;
        recording.result = [](const CString&) { return CString("\t[reset code]\r\n"); };
        if (failPattern)
            recording.fails = [](const CString&) { return true; };
        CDataAssignmentCodeGenerator generator;
        Run run;
        run.result = generator.GenerateDataAssignmentCode(300, run.body);
        run.error = generator.m_bError;
        run.expansions = (int)recording.calls.size();
        for (const RecordedExpansion& call : recording.calls)
            if (PatternRecording::KeyOf(call.patternName) == kPattern)
                run.parameters = call.parameterText;
        return run;
    }

    GeneratorFixture m_model;
};

TEST_F(DataAssignmentTest, ItemsAreSplitAndTablesOrderedByTheirEqualToValues)
{
    AddShop();
    m_model.AddObject(130, "Stock", "Database Table", "Stock");
    m_model.AddObject(131, "Stock_ID", "Database Key", "Stock_ID");
    AddMemberRow(130, 131);
    struct Case
    {
        const char* name;
        std::vector<std::vector<long>> rows; // item, equal-to
        const char* items;
        const char* fields;
        const char* order;
    };
    const std::vector<Case> cases = {
        {"no rows", {}, "", "", ""},
        {"only values outside tables", {{120, -1}, {121, -1}}, "Limit:120|double|-1;Note:121|CString|-1;", "", ""},
        {"a field of Order takes the key of Customer: Customer first",
         {{120, -1}, {104, 111}, {111, -1}},
         "Limit:120|double|-1;",
         "Order_Customer:104|double|100;Customer_ID:111|long|110;",
         "110;100;"},
        {"a chain of three: Stock, Customer, Order",
         {{104, 111}, {112, 131}, {131, -1}},
         "",
         "Order_Customer:104|double|100;Rate:112|double|110;Stock_ID:131|long|130;",
         "130;110;100;"},
        {"three tables without references: the last met goes first",
         {{102, -1}, {112, -1}, {131, -1}},
         "",
         "Amount:102|double|100;Rate:112|double|110;Stock_ID:131|long|130;",
         "130;110;100;"},
        {"an equal-to held by the field's own table makes no reference", {{102, 101}, {101, -1}}, "",
         "Amount:102|double|100;Order_ID:101|long|100;", "100;"},
    };
    for (const Case& c : cases) {
        ExecuteModelSql("DELETE FROM PROCESS_SUBMATTER");
        for (const std::vector<long>& row : c.rows)
            AddItem(row[0], 0, "", row[1]);
        CDataAssignmentCodeGenerator generator;
        DataAssignmentLists lists;
        EXPECT_TRUE(generator.CheckEqualToResetLoop(300, lists)) << c.name;
        EXPECT_EQ(Labels(lists.items), CString(c.items)) << c.name;
        EXPECT_EQ(Labels(lists.fields), CString(c.fields)) << c.name;
        EXPECT_EQ(Order(lists), CString(c.order)) << c.name;
    }
    EXPECT_TRUE(m_model.BoxTexts().empty());
}

TEST_F(DataAssignmentTest, ACircleOfTwoTablesIsToldOnceInTheInterfaceLanguageAndTheOrderStaysPartial)
{
    AddShop();
    // Order takes a value from Customer and Customer from Order.
    AddItem(104, 0, "", 111);
    AddItem(112, 0, "", 101);
    for (int language : {0, 1}) {
        NativeLanguageMode = language;
        m_model.ClearBoxes();
        CDataAssignmentCodeGenerator generator;
        DataAssignmentLists lists;
        EXPECT_FALSE(generator.CheckEqualToResetLoop(300, lists));
        EXPECT_EQ(Labels(lists.fields), "Order_Customer:104|double|100;Rate:112|double|110;");
        EXPECT_EQ(Order(lists), "110;");
        const CString expected =
            language ? "错误 ! 窗体 ( 编号 = 300 ) 有两个项, \n它们的' 指定值' 和 '重置值' 的定义是相互构成死循环的.4.\n"
                     : "Error ! The form (id = 300 ) has two items, \ntheir 'database Equale-To' and 'reset' values "
                       "are pointing to each other or circle.4.\n";
        EXPECT_EQ(m_model.BoxTexts(), std::vector<CString>{expected});
    }
    const CString log = m_model.LogText();
    EXPECT_GE(log.Find("circle.4."), 0);
    EXPECT_GE(log.Find("死循环"), 0);
}

class DataAssignmentFunctionTest : public DataAssignmentTest
{
protected:
    // What one run gave and left in the model, as one text for a golden file.
    CString Outcome(bool failPattern = false)
    {
        const Run run = Generate(failPattern);
        CString text = "result: " + IntToText(run.result) + ", error flag: " + IntToText(run.error) +
                       ", expansions: " + IntToText(run.expansions) + "\n";
        text += "== Method_Function\n" + ProcessText("Method_Function") + "\n";
        text += "== Include_Source\n" + ProcessText("Include_Source") + "\n";
        text += "== Program_Codes\n" + ProcessText("Program_Codes") + "\n";
        CWorkflowSubProcessSet boxes(theModelDatabase.m_pDatabase);
        boxes.m_strFilter = "Sub_Process_ID = 300";
        boxes.Open();
        for (; !boxes.IsEOF(); boxes.MoveNext())
            text += "== box " + IntToText((int)boxes.m_Tag) + "\n" + boxes.m_Function_Parameter_Values + "\n" +
                    boxes.m_Function_Return_Value_Variables + "\n";
        boxes.Close();
        for (const CString& box : m_model.BoxTexts())
            text += "== message\n" + box + "\n";
        text += "== body\n" + run.body + "\n== parameter text\n" + run.parameters;
        return text;
    }

    // Order and Customer; a field of Order takes Customer's key, and two rules filter Order.
    void AddTwoTables(long customerKeyEqualTo)
    {
        AddShop();
        AddItem(120, 0, "100");
        AddItem(121);
        AddItem(111, 0, "", customerKeyEqualTo);
        AddItem(112, 1, "Rate:112 + 1");
        AddItem(104, 0, "", 111, "\"[Order_Customer] = \" + Customer_ID:111");
        AddItem(103, 0, "", -1, "\"[Paid] = '\" + Note:121 + \"'\"");
        AddItem(102, -1, "Amount:102 * Rate:112");
        m_model.AddWorkflowCall(7, 1, 300);
    }
};

TEST_F(DataAssignmentFunctionTest, AProcessWithoutItemsOrTables)
{
    m_model.AddWorkflowCall(7, 1, 300);
    m_model.SetProcessText(300, "Method_Function", "Old(int)");
    EXPECT_GOLDEN(TextBytes(Outcome()), "DataAssignment_without_items.txt");
}

TEST_F(DataAssignmentFunctionTest, OneTableWithAValueOutsideIt)
{
    AddShop();
    AddItem(120, 0, "100");
    AddItem(102, 1, "Amount:102 * 2");
    AddItem(103, 0, "", -1, "\"[Paid] = '\" + Note:121 + \"'\"");
    m_model.SetProcessText(300, "Program_Codes", "typed by hand();");
    EXPECT_GOLDEN(TextBytes(Outcome()), "DataAssignment_one_table.txt");
    // What was typed into the process is in the log before it is cleared.
    EXPECT_GE(m_model.LogText().Find("typed by hand();"), 0);
}

TEST_F(DataAssignmentFunctionTest, TwoTablesLoadedInOrderWithTheirRulesJoined)
{
    AddTwoTables(111);
    EXPECT_GOLDEN(TextBytes(Outcome()), "DataAssignment_two_tables.txt");
}

TEST_F(DataAssignmentFunctionTest, AKeyOfTheFirstTableWithoutAValueStopsBeforeAnyWrite)
{
    AddTwoTables(-1);
    m_model.SetProcessText(300, "Method_Function", "Old(int)");
    const Run run = Generate();
    EXPECT_FALSE(run.result);
    EXPECT_TRUE(run.body.IsEmpty());
    EXPECT_EQ(run.expansions, 0);
    const CString message = "Error ! the 'Database Key' object (ID=111) did not have a 'Initial Value' in the first "
                            "top table.\n Note: Any 'Database Key' object  must have a 'Initial Value' in the first "
                            "top table.\n ";
    EXPECT_EQ(m_model.BoxTexts(), std::vector<CString>{message});
    EXPECT_GE(m_model.LogText().Find("(ID=111) did not have a 'Initial Value' in the first top table."), 0);
    EXPECT_EQ(ProcessText("Method_Function"), "Old(int)");
    EXPECT_EQ(CountRows<CWorkflowSubProcessSet>("Function_Parameter_Values <> ''"), 0);
}

TEST_F(DataAssignmentFunctionTest, AFailingExpansionLeavesTheResetCodeEmptyAndFailsTheRun)
{
    AddShop();
    AddItem(102, 1, "Amount:102 * 2");
    const Run run = Generate(true);
    EXPECT_TRUE(run.result);
    EXPECT_TRUE(run.error);
    EXPECT_EQ(run.body.Find("[reset code]"), -1);
    EXPECT_EQ(run.body.Left(39), "\r\n\t//Reset new values before saving\r\n\r\n");
    EXPECT_GE(run.body.Find("Save_COrderSet(1,1)"), 0);
    EXPECT_GE(m_model.LogText().Find("Data_Assignment' of process 300 failed"), 0);
}

// The rows of single reset values, over the lists of Order (second) and Customer (first) with
// Limit outside them.
TEST_F(DataAssignmentTest, TheRowsOfEachKindOfResetValue)
{
    AddShop();
    ExecuteModelSql("INSERT INTO USER_FUNCTION_TYPE_DEFINITION (Function_Name, Return_Value_Class, "
                    "Full_List_Parameter, Parameter_Number, String_To_Parameter_Classes, New_Function_Name) VALUES "
                    "('Total', 'Double', 1, 1, 'Double_List', 'Total_New')");
    ExecuteModelSql("INSERT INTO USER_FUNCTION_TYPE_DEFINITION (Function_Name, Return_Value_Class, "
                    "Full_List_Parameter, Parameter_Number, String_To_Parameter_Classes, New_Function_Name) VALUES "
                    "('Scale', 'Double', 0, 2, 'Double,Long', 'Scale_New')");
    AddItem(120);
    AddItem(104, 0, "", 111);
    AddItem(111);
    AddItem(102);
    CDataAssignmentCodeGenerator generator;
    generator.m_nProcessId = 300;
    DataAssignmentLists lists;
    ASSERT_TRUE(generator.CheckEqualToResetLoop(300, lists));
    ASSERT_EQ(Order(lists), "110;100;");
    struct Case
    {
        const char* name;
        int tableField;
        long item;
        long table;
        const char* itemName;
        const char* className;
        const char* reset;
    };
    const std::vector<Case> cases = {
        {"a constant", 0, 120, -1, "Limit", "double", "100"},
        {"a function of a list", 0, 120, -1, "Limit", "double", "Total(Amount:102)"},
        {"a field of the second table from the first", 1, 102, 100, "Amount", "double", "Customer_ID:111 * 2"},
        {"a field of the first table from the second", 1, 111, 110, "Customer_ID", "long", "Amount:102 + 1"},
        {"every comma splits", 0, 120, -1, "Limit", "double", "Scale(Amount:102, \"a,b\")"},
        {"a colon without digits and a label in no list", 0, 120, -1, "Limit", "double",
         "Scale(Unknown:999, Amount :: x)"},
    };
    CString text;
    for (const Case& c : cases) {
        m_model.ClearBoxes();
        DataAssignmentBlocks blocks;
        int calls = 1, references = 1;
        const CString translation =
            generator.TranslateFormResetValue("0", &calls, c.tableField, 0, c.item, c.table, c.itemName, c.className,
                                              c.itemName, c.reset, lists, blocks, &references);
        text += CString("==== ") + c.name + ": " + c.reset + "\n-> " + translation + "\n";
        text += "ResetValueAssignment\n" + blocks.assignments + "TakeAValueAssignment\n" + blocks.takeValues +
                "\nResetValueCalculation_NoListVar\n" + blocks.noListVar + "ResetValueCalculation\n" +
                blocks.calculations + "\nResetValueCalculation_Items\n" + blocks.items +
                "ResetValueCalculation_Items_VarName\n" + blocks.itemNames;
        for (const CString& box : m_model.BoxTexts())
            text += "message: " + box + "\n";
    }
    EXPECT_GOLDEN(TextBytes(text), "DataAssignment_reset_rows.txt");
}
