// The server services and the remote-controlled program, each generated from the start workflow
// of the object classes program with forms holding a button of every kind
// (AddFormsWithEveryButtonKind), built by its command and run headless: the server services into
// the model's own folder, the remote-controlled program against the tool's trace link.

#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/SqliteQuery.h"
#include "testing/SystemFormTesting.h"
#include "testing/SystemGeneratedProgram.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/TempFolder.h"

#include "common/TraceLink.h"
#include "common/Globals.h"
#include "platform/core/Path.h"
#include "platform/ui/WinThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

class KindsServicesProgramTest : public OrvoTest
{
protected:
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

TEST_F(KindsServicesProgramTest, ServerServicesIntoTheModelsFolderBuildTheWindowProgramAndKeepTheModel)
{
    GeneratorFixture model;
    AddStartWorkflowFixture(model);
    AddFormsWithEveryButtonKind();
    const CString modelPath = model.Model().ModelPath();
    const CString modelFolder = modelPath.Left(std::max(modelPath.ReverseFind('/'), modelPath.ReverseFind('\\')));
    const std::vector<std::string> objects = QueryWithSqlite(modelPath, "SELECT Matter_ID, Name FROM Matter ORDER BY Matter_ID");
    ASSERT_FALSE(objects.empty());
    // The command suggests the model's folder, which holds files the generator did not write: it
    // is not cleared and nothing is asked about it.
    theApp.m_strProjectFolder = modelFolder;
    GeneratedProgram program =
        RunGeneratorCommand(model, &COrvoApp::OnGenerateServerServices, "Auto_Server_Service", modelFolder, FALSE, TRUE, IDYES);
    ASSERT_TRUE(program.built) << program.Explain();
    ASSERT_FALSE(program.boxes.empty());
    for (const CString& box : program.boxes)
        EXPECT_EQ(box.Find("'" + modelFolder + "'"), -1) << program.Explain();
    EXPECT_EQ(program.boxes.back(), "Coding process has Completed!") << program.Explain();
    // The window program under the fixed name: its main program and project files.
    for (const char* file : {"Auto_Server_Service.dsp", "Auto_Server_Service.dsw", "Auto_Server_Service.mak",
                             "main_start_program.cpp", "Auto_Server_Service.cpp"})
        EXPECT_TRUE(AfxIsRegularFile(modelFolder + "/" + file)) << file;
    // The model and its log stayed, and the model opens with its rows.
    EXPECT_TRUE(AfxIsRegularFile(modelPath + "_Log"));
    EXPECT_EQ(QueryWithSqlite(modelPath, "SELECT Matter_ID, Name FROM Matter ORDER BY Matter_ID"), objects);

    std::string output;
    EXPECT_EQ(RunProgramHeadless(program.program, "", output), 0) << output;
    EXPECT_EQ(QueryWithSqlite(program.releaseFolder + "/db/Depot.mdb", "SELECT User_Name, Hours FROM Staff ORDER BY rowid"),
              (std::vector<std::string>{"Ann|1", "Bob|2"}));
}

// Runs the program headless while the tool's messages are handled: the trace link is served on
// this thread.
int RunServingTheLink(const CString& program, const std::vector<std::string>& environment, std::string& output)
{
    std::atomic<bool> done{false};
    int status = -1;
    std::thread run([&] {
        status = RunProgramHeadless(program, "", output, environment);
        done = true;
    });
    while (!done) {
        AfxWaitForSocketEvents(20);
        AfxPumpPendingMessages();
    }
    run.join();
    return status;
}

TEST_F(KindsServicesProgramTest, RemoteControlAnswersTheTraceLinkAndRunsOnWithoutIt)
{
    GeneratorFixture model;
    AddStartWorkflowFixture(model);
    AddFormsWithEveryButtonKind();
    // Add_Bob gets a workflow of its own: its method announces itself to the link.
    model.AddState(120, 3, "Begin");
    model.AddStateLink(320, 3, 120, -1);
    theApp.m_strProjectFolder = m_models.Path();
    const CString folder = m_models.Path() + "/GeneralCommunication Codes";
    GeneratedProgram program =
        RunGeneratorCommand(model, &COrvoApp::OnGenerateRemoteControl, "Auto_RemoteControl", folder, FALSE, TRUE);
    ASSERT_TRUE(program.built) << program.Explain();
    EXPECT_EQ(program.boxes.back(), "Coding process has Completed!") << program.Explain();
    const CString project = NormalizePath(folder);
    for (const char* file : {"GeneralCommunication.dsp", "GeneralCommunication.mak", "ClientSocket.h", "ClientSocket.cpp"})
        EXPECT_TRUE(AfxIsRegularFile(project + "/" + file)) << file;
    std::string classes = FileText(project + "/Order.cpp");
    EXPECT_NE(classes.find("#include \"ClientSocket.h\""), std::string::npos);
    EXPECT_NE(classes.find("MatchDebugProcessID(\"3\");"), std::string::npos);

    // The tool listens on a free port of the loopback address and traces Add_Bob.
    SavedValue<CString> traced(DebugTraceId);
    SavedValue<int> highlight(TraceHighlightFlag);
    DebugTraceId = "3";
    TraceHighlightFlag = 0;
    UINT port = 0;
    {
        CDebugListenSocket listener;
        ASSERT_TRUE(listener.Create(0, SOCK_STREAM, FD_ALL_EVENTS, "127.0.0.1"));
        ASSERT_TRUE(listener.Listen(5));
        CString address;
        ASSERT_TRUE(listener.GetSockName(address, port));
        std::string output;
        EXPECT_EQ(RunServingTheLink(program.program, {"ORVO_TRACE_LINK_PORT=" + std::to_string(port)}, output), 0)
            << output;
        EXPECT_EQ(TraceHighlightFlag, 1);
        EXPECT_FALSE(AfxIsRegularFile(program.releaseFolder + "/Error_Record.txt"));
    }

    // Without a listener the program records that it runs untraced, and runs on.
    std::string output;
    EXPECT_EQ(RunProgramHeadless(program.program, "", output, {"ORVO_TRACE_LINK_PORT=" + std::to_string(port)}), 0)
        << output;
    EXPECT_EQ(FileText(program.releaseFolder + "/Error_Record.txt"),
              "No trace link on 127.0.0.1 at the port " + std::to_string(port) + ": the program runs untraced.\n");
}

} // namespace
