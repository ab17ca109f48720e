// The testing programs, generated from the start workflow of the object classes program with forms
// holding a button of every kind (AddFormsWithEveryButtonKind), built and run headless: Group Data
// Testing built in place by its command, Statement-Testing and Global State Testing, which build
// nothing themselves, with the make file their frame names.

#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/SqliteQuery.h"
#include "testing/SystemFormTesting.h"
#include "testing/SystemGeneratedProgram.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include "common/Globals.h"
#include "platform/core/Path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

class KindsTestingProgramTest : public OrvoTest
{
protected:
    // Runs a command that builds nothing into the folder of that name beside the model: it says
    // nothing after the run. The project folder, on disk.
    CString GenerateUnbuilt(GeneratorFixture& model, void (COrvoApp::*command)(), const CString& projectName,
                            const CString& folderName)
    {
        theApp.m_strProjectFolder = m_models.Path();
        const CString folder = m_models.Path() + "/" + folderName;
        GeneratedProgram program = RunGeneratorCommand(model, command, projectName, folder, FALSE, FALSE);
        EXPECT_FALSE(program.built);
        EXPECT_TRUE(program.boxes.empty()) << program.Explain();
        return NormalizePath(folder);
    }

    // Builds the project with the make file of its frame and runs the program without a display:
    // its exit code, or -1 when it was not built.
    static int BuildAndRun(const CString& project, const CString& makeFile, const CString& projectName)
    {
        std::string output;
        EXPECT_EQ(BuildWithOwnMakeFile(project, makeFile, output), 0) << output;
        const CString built = project + "/" + projectName;
        EXPECT_TRUE(AfxIsRegularFile(built)) << output;
        if (!AfxIsRegularFile(built))
            return -1;
        const int status = RunProgramUnscripted(built, output);
        EXPECT_EQ(status, 0) << output;
        return status;
    }

    TempFolder m_models;
    SavedValue<CString> m_projectFolder{theApp.m_strProjectFolder};
};

std::string FileText(const CString& path)
{
    std::ifstream in(NormalizePath(path).GetString(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(KindsTestingProgramTest, GroupDataTestingBuiltInPlaceRunsTheStartProcessAndRecordsIt)
{
    GeneratorFixture model;
    AddStartWorkflowFixture(model);
    AddFormsWithEveryButtonKind();
    theApp.m_strProjectFolder = m_models.Path();
    // The project is generated into the release folder itself: the build runs in place.
    GeneratedProgram program = RunGeneratorCommand(model, &COrvoApp::OnGenerateGroupDataTesting, "Auto_TestingGroupData",
                                                   "C:\\Product_Released\\Auto_TestingGroupData", FALSE, TRUE);
    ASSERT_TRUE(program.built) << program.Explain();
    ASSERT_FALSE(program.boxes.empty());
    EXPECT_EQ(program.boxes.back(), "Coding process has Completed!") << program.Explain();
    // The frame's make file, and the one the build wrote under the program's name; the sources
    // stay where they were built.
    for (const char* file : {"GeneralTesting.mak", "GeneralTesting.dsp", "GeneralTesting.dsw", "Auto_TestingGroupData.mak",
                             "CMakeLists.txt", "main_start_program.cpp", "Order.cpp"})
        EXPECT_TRUE(AfxIsRegularFile(program.releaseFolder + "/" + file)) << file;
    // The command does not start the program.
    EXPECT_FALSE(AfxIsRegularFile(program.releaseFolder + "/Testing_Record.txt"));

    std::string output;
    EXPECT_EQ(RunProgramUnscripted(program.program, output), 0) << output;
    EXPECT_EQ(QueryWithSqlite(program.releaseFolder + "/db/Depot.mdb", "SELECT User_Name, Hours FROM Staff ORDER BY rowid"),
              (std::vector<std::string>{"Ann|1", "Bob|2"}));
    EXPECT_EQ(FileText(program.releaseFolder + "/Testing_Record.txt"),
              "Auto_TestingGroupData;Sell;0 the start process ran to its end\n");
    EXPECT_FALSE(AfxIsRegularFile(program.releaseFolder + "/Error_Record.txt"));
}

TEST_F(KindsTestingProgramTest, StatementTestingBuildsWithItsFramesMakeFileAndRecordsTheStartProcess)
{
    GeneratorFixture model;
    AddStartWorkflowFixture(model);
    AddFormsWithEveryButtonKind();
    const CString project = GenerateUnbuilt(model, &COrvoApp::OnGenerateStatementTesting, "Auto_TestingStatement",
                                            "GeneralTesting Codes");
    ASSERT_EQ(BuildAndRun(project, "GeneralTesting.mak", "Auto_TestingStatement"), 0);
    EXPECT_EQ(FileText(project + "/Testing_Record.txt"), "Auto_TestingStatement;Sell;0 the start process ran to its end\n");
}

TEST_F(KindsTestingProgramTest, GlobalStateTestingEndsWhenItsTestHoldsAndRecordsThePath)
{
    GeneratorFixture model;
    AddStartWorkflowFixture(model);
    AddFormsWithEveryButtonKind();
    // Both sub-processes get a workflow of their own, so that they take part in the test; the
    // test, switched on by the call of Add_Ann, holds once Add_Bob begins.
    model.AddState(110, 2, "Begin");
    model.AddStateLink(310, 2, 110, -1);
    model.AddState(120, 3, "Begin");
    model.AddStateLink(320, 3, 120, -1);
    ExecuteModelSql("UPDATE WORKFLOW_PROCESS SET Formal_Spec = '(sID == \"3\") * 2 - 1', "
                    "Function_Monitoring_Variables = 'x' WHERE Tag = 200");
    model.SetProjectStart(100, 200);
    const CString project = GenerateUnbuilt(model, &COrvoApp::OnGenerateGlobalStateTesting, "Auto_TestingGlobalState",
                                            "GeneralStateControl Codes");
    std::string header = FileText(project + "/main_start_program.h");
    EXPECT_NE(header.find("Until_State"), std::string::npos);
    EXPECT_NE(header.find("GlobalStateTesting"), std::string::npos);
    // One class file defines the path tag: the one of the start state.
    int definitions = 0;
    for (const auto& entry : std::filesystem::directory_iterator(project.GetString()))
        if (entry.path().extension() == ".cpp" &&
            FileText(entry.path().c_str()).find("\nint AutoTestingGlobalState_Path_Tag;") != std::string::npos)
            ++definitions;
    EXPECT_EQ(definitions, 1);

    ASSERT_EQ(BuildAndRun(project, "GeneralStateControl.mak", "Auto_TestingGlobalState"), 0);
    EXPECT_EQ(FileText(project + "/Global__State_Testing_Record"), "2,2,3,");
    // The test ended the program: no line of a start process that ran out.
    EXPECT_FALSE(AfxIsRegularFile(project + "/Testing_Record.txt"));
}

} // namespace
