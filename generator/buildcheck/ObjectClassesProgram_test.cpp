// The object classes in a generated program: the fixture model without forms, given a start state
// whose workflow calls two sub-processes, generates, builds and runs headless; Main_Start_Program
// runs the start process, and each sub-process adds one row through the generated table class.

#include "testing/OrvoTest.h"
#include "testing/SqliteQuery.h"
#include "testing/SystemGeneratedProgram.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"

#include "common/Globals.h"
#include "platform/core/Path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ObjectClassesProgramTest : public OrvoTest
{
};

// A sub-process that adds the staff member through the table class of Staff (object 20 of the
// database Depot).
CString AddStaffCode(const char* name, int hours)
{
    return CString("CStaff__20 staff;\r\n*staff.User_Name = \"") + name + "\";\r\n*staff.Hours = " +
           std::to_string(hours).c_str() + ";\r\nstaff.Save(true, false);";
}

TEST_F(ObjectClassesProgramTest, TheStartProcessAddsRowsThroughTheTableClassInWorkflowOrder)
{
    GeneratorFixture model;
    AddFixtureWithoutForms(model);
    // Sell (on Order) starts at Start and calls Add_Ann, then Add_Bob.
    model.SetProcessText(1, "Include_Source", "#include \"Depot.h\"");
    model.AddProcess(2, "Add_Ann", "Process", "Add_Ann");
    model.AddProcess(3, "Add_Bob", "Process", "Add_Bob");
    model.SetProcessText(2, "Program_Codes", AddStaffCode("Ann", 1));
    model.SetProcessText(3, "Program_Codes", AddStaffCode("Bob", 2));
    model.AddSubProcess(1, 2);
    model.AddSubProcess(1, 3);
    model.AddState(100, 1, "Start");
    model.AddState(101, 1, "Mid");
    model.AddState(102, 1, "End");
    model.AddWorkflowCall(200, 1, 2);
    model.AddWorkflowCall(201, 1, 3);
    model.AddStateLink(300, 1, 100, 200);
    model.AddStateLink(301, 1, 101, 201);
    model.AddStateLink(302, 1, 102, -1);
    ExecuteModelSql("UPDATE WORKFLOW_PROCESS_LINK_BY_STATE SET NextProcessBeginState_Tag = WorkflowState_Tag");
    ExecuteModelSql("UPDATE WORKFLOW_PROCESS_LINK_BY_STATE SET PreviousProcessTag = 200 WHERE Tag = 301");
    ExecuteModelSql("UPDATE WORKFLOW_PROCESS_LINK_BY_STATE SET PreviousProcessTag = 201 WHERE Tag = 302");
    model.SetProjectStart(100, -1);

    GeneratedProgram program =
        GenerateAndBuild(model, "Crew", NormalizePath(AfxGetTempFolder() + "/object classes program"));
    ASSERT_TRUE(program.built) << program.Explain();
    EXPECT_EQ(program.nFlagged, 0) << program.Explain();
    std::string output;
    EXPECT_EQ(RunProgramHeadless(program.program, "", output), 0) << output;

    // The command ran the program once already: the second run finds both rows and adds none.
    EXPECT_EQ(QueryWithSqlite(program.releaseFolder + "/db/Depot.mdb", "SELECT User_Name, Hours FROM Staff ORDER BY rowid"),
              (std::vector<std::string>{"Ann|1", "Bob|2"}));
}

} // namespace
