// A 'Data Assignment' process in a generated program: the fixture model without forms gets a sale
// table (key, amount, paid) and the process on the order, which doubles the amount of the sales
// not paid and saves them; the start workflow of Sell calls it. The process is named
// "AfxMessageBox" and the order has a member "AfxFormatString1": the functions that its code calls
// to tell a table that cannot be saved, which the code names as the global functions they are. The program is generated,
// built and run headless, and the rows are read back from its database with SQLite.

#include "testing/OrvoTest.h"
#include "testing/SqliteQuery.h"
#include "testing/SystemFormTesting.h"
#include "testing/SystemGeneratedProgram.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"

#include "common/Globals.h"
#include "platform/core/Path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class DataAssignmentProgramTest : public OrvoTest
{
protected:
    static const GeneratedProgram& Program()
    {
        static GeneratedProgram program = [] {
            GeneratorFixture model;
            AddFixtureWithoutForms(model);
            AddObjectRow(30, "Sale", "Database Table");
            AddObjectRow(31, "Sale_No", "Database Key Text");
            AddObjectRow(32, "Amount", "Long");
            AddObjectRow(33, "Paid", "Text");
            AddObjectRow(34, "AfxFormatString1", "Text");
            AddMemberRow(12, 34);
            AddMemberRow(40, 30);
            for (long field : {31L, 32L, 33L})
                AddMemberRow(30, field);
            ExecuteModelSql("UPDATE Matter SET Programming_Object_Name = REPLACE(Name, ' ', '_')");
            // A public table: the workflow that calls the process hands it on.
            ExecuteModelSql("UPDATE Matter SET Private_Type = 'public' WHERE Matter_ID = 30");
            // The process doubles the amount of a sale that is not paid.
            model.AddProcess(6, "AfxMessageBox", "Data Assignment", "AfxMessageBox");
            model.AddProcessObject(6, 12);
            ExecuteModelSql("INSERT INTO PROCESS_SUBMATTER (Process_ID, SubMatter_ID, Preset_Reset_Ob_Group, "
                            "Equal_To_Data, Filter_Rule, ResetData) VALUES (6, 32, 1, -1, '', 'Amount:32 * 2')");
            ExecuteModelSql("INSERT INTO PROCESS_SUBMATTER (Process_ID, SubMatter_ID, Preset_Reset_Ob_Group, "
                            "Equal_To_Data, Filter_Rule, ResetData) VALUES (6, 33, 0, -1, '\"[Paid] = ''No''\"', '')");
            // Sell starts at Start and calls the process.
            model.AddSubProcess(1, 6);
            model.AddState(100, 1, "Start");
            model.AddState(102, 1, "End");
            model.AddWorkflowCall(200, 1, 6);
            model.AddStateLink(300, 1, 100, 200);
            model.AddStateLink(302, 1, 102, -1);
            ExecuteModelSql("UPDATE WORKFLOW_PROCESS_LINK_BY_STATE SET NextProcessBeginState_Tag = WorkflowState_Tag");
            ExecuteModelSql("UPDATE WORKFLOW_PROCESS_LINK_BY_STATE SET PreviousProcessTag = 200 WHERE Tag = 302");
            model.SetProjectStart(100, -1);
            return GenerateAndBuild(model, "Till", NormalizePath(AfxGetTempFolder() + "/data assignment program"));
        }();
        return program;
    }

    static std::string Database() { return DepotDatabaseOf(Program()); }
    static std::vector<std::string> Sales()
    {
        return QueryWithSqlite(Database().c_str(), "SELECT Sale_No, Amount, Paid FROM Sale ORDER BY Sale_No");
    }
};

TEST_F(DataAssignmentProgramTest, TheStartProcessDoublesTheAmountOfTheSaleNotPaid)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    EXPECT_EQ(Program().nFlagged, 0) << Program().Explain();
    ExecuteOnDatabase(Database(), "DELETE FROM Sale");
    ExecuteOnDatabase(Database(), "INSERT INTO Sale (Sale_No, Amount, Paid) VALUES ('A', 10, 'Yes'), ('B', 7, 'No')");
    std::string output;
    EXPECT_EQ(RunProgramHeadless(Program().program, "", output), 0) << output;
    EXPECT_EQ(Sales(), (std::vector<std::string>{"A|10|Yes", "B|14|No"}));
}

// A table that refuses the update: the function shows that the table cannot be saved.
TEST_F(DataAssignmentProgramTest, ATableThatCannotBeSavedIsShown)
{
    ASSERT_TRUE(Program().built) << Program().Explain();
    ExecuteOnDatabase(Database(), "DELETE FROM Sale");
    ExecuteOnDatabase(Database(), "INSERT INTO Sale (Sale_No, Amount, Paid) VALUES ('B', 7, 'No')");
    ExecuteOnDatabase(Database(), "CREATE TRIGGER Sale_Locked BEFORE UPDATE ON Sale BEGIN SELECT RAISE(ABORT, 'locked'); END");
    std::string output;
    RunProgramHeadless(Program().program, "", output);
    ExecuteOnDatabase(Database(), "DROP TRIGGER Sale_Locked");
    EXPECT_NE(output.find("The data of the table CSaleSet can not be saved."), std::string::npos) << output;
    EXPECT_EQ(Sales(), (std::vector<std::string>{"B|7|No"}));
}

} // namespace
