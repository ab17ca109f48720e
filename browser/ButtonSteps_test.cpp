// The process sequence and step items of captured submit buttons.

#include "browser/CaptureFixture_test.h"
#include "browser/CaptureText.h"
#include "common/ModelDatabase.h"
#include "model/ModelRows.h"
#include "model/ModelService.h"

#include <gtest/gtest.h>

using capture::Id;

TEST_F(CaptureFixture, ButtonStepsFollowTheSequenceTableOrTheDefault)
{
    m_model.AddRow<CSubmit_Process_SequenceSet>([](CSubmit_Process_SequenceSet& s) {
        s.m_Web_Button_Name = "Button Select";
        s.m_Process_Button0 = "Button Select";
        s.m_Process_Button1 = "Button Run";
    });
    CWebCaptureSink& sink = Show("<p></p>");
    const long form = m_model.AddObject("Step Form", "Web Form", page);
    struct Case
    {
        const char* kind;
        BOOL single;
        int wordTransfer;
        std::vector<CString> steps;
        int doBusiness;
    } cases[] = {
        {"Button Save", FALSE, 0, {"Button Save", "Button Run", "Button Transfer", "Button Load", "Button Run"}, 1},
        {"Button Load", FALSE, 1, {"Button Load", "Button Run", "Button Transfer", "Button Save", "Button Create"}, 1},
        {"Button Transfer", TRUE, 1, {"Button Transfer"}, 0},
        {"Button Select", FALSE, 0, {"Button Select", "Button Run"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CPageScanBox button;
        button.strBoxName = "Go";
        button.strBoxValue = "Go";
        button.nBoxItemId = 4242;
        sink.m_scan.nFormObjectId = form;
        long process = -1;
        theModelService.CreateProcessRecord(-1, "Process_Go", &process, -1, "submit", form, FALSE);
        sink.m_scan.nButtonProcessId = process;
        for (CString& step : sink.m_scan.strButtonSequence)
            step.Empty();
        sink.m_scan.strButtonSequence[0] = c.kind;
        sink.m_scan.nButtonSteps = c.single ? 1 : 5;
        sink.m_bSingleStepButton = c.single;
        sink.m_scan.bWordTransfer = c.wordTransfer;
        sink.m_nButtonTop = -20;
        sink.BuildButtonSteps(button);
        ASSERT_EQ(sink.m_scan.nButtonSteps, (int)c.steps.size());
        for (size_t s = 0; s < c.steps.size(); ++s) {
            const CString name = sink.m_scan.strButtonSequence[s];
            EXPECT_EQ(name.Left(c.steps[s].GetLength()), c.steps[s]);
            // The step's command process, named after its item.
            const CString item = name.Mid(c.steps[s].GetLength());
            EXPECT_EQ(m_model.CountRows("PROCESS", "Name = '" + item + "::" + name + ";' AND Process_Category = 'Program Command'"), 1);
            EXPECT_EQ(m_model.CountRows("FORM_SUBMATTER", "FormingMatter_ID = " + Id(form) + " AND SubMatter_ID = " + item +
                                                              " AND Y1 = " + Id(-36 - 35 * (long)s) + " AND RowCharNo = 24"),
                      1);
        }
        EXPECT_EQ(m_model.CountRows("WORKFLOW_PROCESS", "WorkflowProcess_ID = " + Id(process) + " AND X1 = 378"),
                  c.doBusiness);
        EXPECT_EQ(sink.m_scan.nDoBusinessTag > -1, c.doBusiness == 1);
    }
}

TEST_F(CaptureFixture, ATransferStepTakesItsPageLink)
{
    SavedValue<CString> savedArrows{theOrderArrowLines};
    SavedValue<int> savedCount{theTransferCount};
    SavedValue<std::vector<CString>> savedPages{theTransferTargetPages};
    SavedValue<std::vector<long>> savedButtons{theTransferButtonIds};
    SavedValue<std::vector<long>> savedForms{theTransferFormIds};
    CWebCaptureSink& sink = Show("<p></p>");
    const long form = m_model.AddObject("Step Form", "Web Form", page);
    m_model.AddObject("Orders", "Web Page");
    CPageScanBox button;
    button.strBoxName = "Next Page";
    button.strBoxValue = "Next Page";
    button.nBoxItemId = 4242;
    sink.m_scan.nFormObjectId = form;
    sink.m_scan.strButtonSequence[0] = "Button Transfer";
    sink.m_scan.nButtonSteps = 1;
    sink.m_bSingleStepButton = TRUE;
    const int before = theTransferCount;
    theOrderArrowLines = ";next_page-->Orders{x > 1};";
    sink.BuildButtonSteps(button);
    EXPECT_EQ(theOrderArrowLines, ";");
    EXPECT_EQ(theTransferCount, before);
    theOrderArrowLines = ";next_page-->Orders;";
    sink.m_scan.strButtonSequence[0] = "Button Transfer";
    sink.BuildButtonSteps(button);
    EXPECT_EQ(theTransferCount, before + 1);
    EXPECT_EQ(theTransferTargetPages.back(), "Orders");
}

TEST_F(CaptureFixture, AButtonsWorkflowHasItsBoxesStatesAndLinks)
{
    CWebCaptureSink& sink = Show("<p></p>");
    struct Case
    {
        long flow;
        int steps;
        BOOL single;
        int boxes, links;
        std::vector<CString> states;
    } cases[] = {
        {701, 1, TRUE, 1, 1, {"Initial", "After Business"}},
        {702, 2, FALSE, 2, 4, {"Initial", "Before Store", "Before Business", "After Business"}},
        {703, 5, FALSE, 5, 5, {"Initial", "Before Store", "Before Business", "End", "After Business"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        sink.m_scan.nButtonProcessId = c.flow;
        for (int s = 0; s < 5; ++s)
            sink.m_scan.nStepIds[s] = s < c.steps ? 9000 + c.flow * 10 + s : -1;
        sink.m_scan.nDoBusinessTag = c.single ? -1 : 5555;
        sink.m_scan.nButtonSteps = c.steps;
        sink.m_bSingleStepButton = c.single;
        sink.DrawButtonWorkflow();
        const CString flow = "WorkflowProcess_ID = " + Id(c.flow);
        EXPECT_EQ(m_model.CountRows("WORKFLOW_PROCESS", flow), c.boxes);
        EXPECT_EQ(m_model.CountRows("WORKFLOW_PROCESS_LINK_BY_STATE", flow), c.links);
        EXPECT_EQ(m_model.CountRows("WORKFLOW_STATE", flow), (long)c.states.size());
        for (const CString& state : c.states)
            EXPECT_EQ(m_model.CountRows("WORKFLOW_STATE", flow + " AND Workflow_State_Name = '" + state + "'"), 1);
        EXPECT_EQ(m_model.CountRows("WORKFLOW_STATE", flow + " AND Programming_State_Name = 'End2'"), c.steps > 2);
        // The Initial link opens at the first box.
        EXPECT_EQ(m_model.CountRows("WORKFLOW_PROCESS_LINK_BY_STATE",
                                    flow + " AND PreviousProcessTag = -1 AND NextProcessTag = " +
                                        Id(sink.m_scan.nStepBoxTags[0])),
                  1);
    }
    EXPECT_EQ(m_model.CountRows("WORKFLOW_PROCESS_LINK_BY_STATE",
                                "WorkflowProcess_ID = 702 AND X1 = 85 AND NextProcessTag = -1"),
              1);
}
