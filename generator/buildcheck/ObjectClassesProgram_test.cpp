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

TEST_F(ObjectClassesProgramTest, TheStartProcessAddsRowsThroughTheTableClassInWorkflowOrder)
{
    GeneratorFixture model;
    AddStartWorkflowFixture(model);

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
