// The process phases of the model preparation: process placement, web-form begin states, the
// start process, process variables, calls with their dimension check, and workflow links.

#include "generator/ObjectRecords.h"

#include "common/TextConversions.h"
#include "generator/CodeGenerator.h"
#include "generator/MatterRecords.h"
#include "testing/OrvoTest.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

namespace {

class ProcessPreparationTest : public OrvoTest
{
protected:
    void SetUp() override { m_model.EmptyAllTables(); }

    // The first record of the list whose process, read by the list's accessor, is the id.
    static CGenMatterRecord* Find(CObList* list, long (*processOf)(const CGenMatterRecord&), long id)
    {
        for (CGenMatterRecord* record : RecordsOf(list))
            if (processOf(*record) == id)
                return record;
        return nullptr;
    }
    // Two processes on one object: Main (1) calls Calc (8).
    void AddCallingModel(LPCTSTR parameters)
    {
        m_model.AddObject(10, "Shop", "Object", "Shop");
        m_model.AddProcess(1, "Main", "Program Process", "Main");
        m_model.AddProcess(8, "Calc", "Program Process", "Calc");
        m_model.SetProcessText(8, "Method_Function", CString("Calc(") + parameters + ")");
        m_model.AddProcessObject(1, 10);
        m_model.AddProcessObject(8, 10);
        m_model.AddSubProcess(1, 8);
    }

    GeneratorFixture m_model;
};

TEST_F(ProcessPreparationTest, ProcessesArePlacedOnTheirObjectsAndCallers)
{
    m_model.AddObject(10, "Shop", "Object", "Shop");
    m_model.AddObject(20, "Desk", "Object", "Desk");
    m_model.AddObject(30, "Page", "Web Form", "Page");
    AddMemberRow(10, 20);
    m_model.AddProcess(1, "Run", "Program Process", "Run");
    m_model.AddProcess(2, "Serve", "Program Process", "Serve");
    m_model.AddProcess(3, "Tally", "Program Process", "Tally");
    m_model.AddProcess(4, "Same", "Program Process", "Same");
    m_model.AddProcess(5, "Web", "Program Process", "Web");
    m_model.AddProcess(6, "Lone", "Program Process", "Lone");
    m_model.AddProcessObject(1, 10);
    m_model.AddProcessObject(2, 20);
    m_model.AddProcessObject(3, 10);
    m_model.AddProcessObject(4, 10);
    m_model.AddProcessObject(5, 30);
    m_model.AddSubProcess(1, 2);
    m_model.AddSubProcess(2, 3);
    m_model.AddSubProcess(1, 4);
    m_model.AddSubProcess(1, 99);
    // Web's workflow starts in state 500; Tally's holds the project's start state.
    m_model.AddState(500, 5, "Start");
    m_model.AddStateLink(700, 5, 500, 600);
    m_model.AddState(200, 3, "Begin");
    m_model.SetProjectStart(200, -1);
    auto generator = m_model.Prepare();
    EXPECT_EQ(m_model.BoxTexts(), std::vector<CString>{});

    struct Row {
        long process;
        long ownObject;
        long callingObj;
        long entry;
        long root;
        const char* objectName;
        const char* callingName;
        const char* className;
        const char* instanceName;
    } rows[] = {
        {1, 10, -1, -1, 1, "Shop", "", "Shop", "OShop__10"},
        {2, 20, 10, 1, 1, "Desk", "Shop", "CDesk__20", "ODesk__20"},
        {3, 10, 20, 1, 1, "Shop", "Desk", "Shop", "OShop__10"},
        {4, 10, 10, 1, 1, "", "Shop", "Shop", "OShop__10"},
        {5, 30, -1, -1, 5, "Page", "", "Page", "OPage__30"},
        {6, -1, -1, -1, 6, "", "", "", ""},
    };
    for (const Row& row : rows) {
        CGenMatterRecord* r = Find(generator->m_pProcessPlacementList, ProcessClassIdOf, row.process);
        ASSERT_NE(r, nullptr) << row.process;
        EXPECT_EQ(ProcessClassObjectIdOf(*r), row.ownObject) << row.process;
        EXPECT_EQ(ProcessClassCallingObjectOf(*r), row.callingObj) << row.process;
        EXPECT_EQ(ProcessClassEntryOf(*r), row.entry) << row.process;
        EXPECT_EQ(ProcessClassRootIdOf(*r), row.root) << row.process;
        EXPECT_EQ(ProcessClassObjectNameOf(*r), row.objectName) << row.process;
        EXPECT_EQ(ProcessClassCallingObjectNameOf(*r), row.callingName) << row.process;
        EXPECT_EQ(ProcessClassNameOf(*r), row.className) << row.process;
        EXPECT_EQ(ProcessClassInstanceNameOf(*r), row.instanceName) << row.process;
        EXPECT_EQ(ProcessRootIdOf(*Find(generator->m_pProcessList, ProcessIdOf, row.process)), row.root)
            << row.process;
    }
    // No pair for the missing process 99, but the caller's link is named.
    EXPECT_EQ(RecordsOf(generator->m_pSubProcessPairList).size(), 3u);
    CGenMatterRecord* runLink = Find(generator->m_pProcessObjectList, ProcessLinkProcessOf, 1);
    EXPECT_EQ(ProcessLinkCallTextOf(*runLink), "Run");
    EXPECT_EQ(ProcessLinkCategoryOf(*runLink), "Program Process");
    EXPECT_EQ(ProcessLinkIsTopOnObject(*Find(generator->m_pProcessObjectList, ProcessLinkProcessOf, 4)), 0)
        << "a sub-process of its own object";
    EXPECT_EQ(ProcessLinkIsTopOnObject(*Find(generator->m_pProcessObjectList, ProcessLinkProcessOf, 2)), 1);
    CGenMatterRecord* pair = RecordsOf(generator->m_pSubProcessPairList)[1];
    EXPECT_EQ(SubProcessLinkCallingObjectNameOf(*pair), "Desk");
    EXPECT_EQ(SubProcessLinkClassObjectNameOf(*pair), "Shop");
    // The web form process with its begin state.
    CGenMatterRecord* webLink = Find(generator->m_pProcessObjectList, ProcessLinkProcessOf, 5);
    EXPECT_EQ(ProcessLinkWebFormNameOf(*webLink), "Page_30_WebForm");
    EXPECT_EQ(ProcessLinkBeginStateOf(*webLink), 500);
    EXPECT_EQ(ProcessLinkBeginStateNameOf(*webLink), "Start");
    // The start process.
    EXPECT_EQ(generator->m_strStartProcessName, "Tally");
    EXPECT_EQ(generator->m_strStartProcessClass, "Shop");
    EXPECT_EQ(generator->m_nStartRootObjectId, 10);
    EXPECT_EQ(generator->m_strStartProcessInclude, "Shop.h");
}

TEST_F(ProcessPreparationTest, AWebFormProcessWithoutBeginStateKeepsNone)
{
    m_model.AddObject(30, "Page", "Web Form", "Page");
    m_model.AddProcess(5, "Web", "Program Process", "Web");
    m_model.AddProcessObject(5, 30);
    m_model.AddState(500, 5, "Middle");
    m_model.AddStateLink(700, 5, 500, 600);
    ExecuteModelSql("UPDATE WORKFLOW_PROCESS_LINK_BY_STATE SET PreviousProcessTag = 601");
    auto generator = m_model.Prepare();
    CGenMatterRecord* link = Find(generator->m_pProcessObjectList, ProcessLinkProcessOf, 5);
    EXPECT_EQ(ProcessLinkWebFormNameOf(*link), "Page_30_WebForm");
    EXPECT_EQ(ProcessLinkBeginStateOf(*link), -1);
    EXPECT_EQ(ProcessLinkBeginStateNameOf(*link), "");
}

TEST_F(ProcessPreparationTest, ACycleOfSubProcessesEndsWithOneError)
{
    m_model.AddObject(10, "Shop", "Object", "Shop");
    m_model.AddProcess(1, "Run", "Program Process", "Run");
    m_model.AddProcess(2, "Serve", "Program Process", "Serve");
    m_model.AddProcess(3, "Tally", "Program Process", "Tally");
    m_model.AddProcessObject(1, 10);
    m_model.AddSubProcess(1, 2);
    m_model.AddSubProcess(2, 1);
    m_model.AddSubProcess(2, 3);
    auto generator = m_model.Prepare();
    std::vector<CString> errors;
    for (const CString& text : m_model.BoxTexts())
        if (text.Find("cycle") >= 0)
            errors.push_back(text);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(generator->m_bDataError, 1);
}

TEST_F(ProcessPreparationTest, TheValuesOfACallAreCountedAgainstItsParameters)
{
    struct Case {
        const char* parameters;
        const char* values;
        int answer;
        bool question;
        int error;
    } cases[] = {
        {"int a, int b", "x", IDNO, true, 1},       {"int a, int b", "x", IDYES, true, 1},
        {"int a, int b", "x;y;z", IDYES, true, 1},  {"int a, int b", "x;y;z", IDNO, true, 0},
        {"int a, int b", "x;y;", IDYES, false, 0},  {"int a, int b", "x;y", IDYES, false, 0},
        {"", "", IDYES, false, 0},                  {"", "x", IDNO, true, 0},
        {"int a, int b, int c", "x;;z", IDYES, false, 0},
    };
    for (const Case& c : cases) {
        m_model.EmptyAllTables();
        m_model.ClearBoxes();
        AddCallingModel(c.parameters);
        m_model.AddCall(100, 1, 8, "Function_Parameter_Values", c.values);
        m_model.m_nYesNoAnswer = c.answer;
        auto generator = m_model.Prepare();
        CString text = CString("Error: a process function (its ID=8, its Tag=100),\n its parameters: \"") +
                       c.parameters + "\"\nwith its values: \"" + c.values + "\"\n have different dimention "
                       "nummbers.\nDo you want to return to fix the above problem ?";
        EXPECT_EQ(m_model.BoxTexts(), c.question ? std::vector<CString>{text} : std::vector<CString>{})
            << c.parameters << " / " << c.values;
        EXPECT_EQ(generator->m_bDataError, c.error) << c.parameters << " / " << c.values;
        if (c.question) {
            EXPECT_GE(m_model.LogText().Find("have different dimention"), 0);
        }
    }
}

TEST_F(ProcessPreparationTest, VariablesTakeTheirRootProcessAndObject)
{
    AddCallingModel("");
    ExecuteModelSql("INSERT INTO PROCESS_VARIABLE_DEFINITION (Tag, Process_ID, Class_Name, Variable_Name, "
                    "Variable_ShowName) VALUES (1, 8, 'Cstring', 'Grand Total', 'Total'), "
                    "(2, 77, 'int', 'lost', 'Lost')");
    auto generator = m_model.Prepare();
    CRecordView variables = RecordsOf(generator->m_pProcessVariableList);
    ASSERT_EQ(variables.size(), 2u);
    EXPECT_EQ(ProcessVariableClassNameOf(*variables[0]), "CString");
    EXPECT_EQ(ProcessVariableNameOf(*variables[0]), "Grand_Total");
    EXPECT_EQ(ProcessVariableRootProcessOf(*variables[0]), 1);
    EXPECT_EQ(ProcessVariableRootObjectOf(*variables[0]), 10);
    EXPECT_EQ(ProcessVariableRootProcessOf(*variables[1]), -1);
    EXPECT_EQ(ProcessVariableRootObjectOf(*variables[1]), -1);
    EXPECT_EQ(m_model.BoxTexts(),
              (std::vector<CString>{"Wrong! the varible: Lost is not defined in any process. Please check "
                                    "Process_Variable Set.",
                                    "Wrong! the root process (ID= -1 ) must belong to a root object."}));
}

TEST_F(ProcessPreparationTest, CallsAndWorkflowLinksCarryTheirConditions)
{
    AddCallingModel("");
    m_model.AddCall(100, 1, 8, "End_Conditions", "a > 1; b < 2; c == 3");
    ExecuteModelSql("UPDATE WORKFLOW_PROCESS SET Link_To_End_States = 'Done:12; Late:13', "
                    "Function_May_Use_Variables = '(in) x; y ', Function_Return_Value_Variables = 'z' WHERE Tag = 100");
    m_model.AddState(12, 1, "Done");
    m_model.AddState(13, 1, "Late");
    m_model.AddState(14, 8, "Over");
    m_model.AddStateLink(400, 1, 12, -1);
    m_model.AddStateLink(401, 1, 13, -1);
    m_model.AddStateLink(402, 1, 99, -1);
    ExecuteModelSql("UPDATE WORKFLOW_PROCESS_LINK_BY_STATE SET PreviousProcessTag = 100, "
                    "PreviousProcessEndState_Tags = ',14,' WHERE Tag IN (400, 401)");
    // A variable without process makes the run fail; the repair of the links stays.
    ExecuteModelSql("INSERT INTO PROCESS_VARIABLE_DEFINITION (Process_ID, Variable_Name) VALUES (77, 'lost')");
    auto generator = m_model.Prepare();
    EXPECT_EQ(generator->m_bDataError, 1);

    CRecordView calls = RecordsOf(generator->m_pProcessCallList);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(WorkflowBoxCallTextOf(*calls[0]), "Calc");
    EXPECT_EQ(WorkflowBoxVariablesOf(*calls[0]), "x; y,z,");
    EXPECT_EQ(BoxLinkCalledHasBoxes(*RecordsOf(generator->m_pProcessCallEndList)[0]), 0);
    EXPECT_EQ(ProcessClassHasBoxes(*Find(generator->m_pProcessPlacementList, ProcessClassIdOf, 1)), 1);
    EXPECT_EQ(ProcessHasBoxes(*Find(generator->m_pProcessList, ProcessIdOf, 1)), 1);
    EXPECT_EQ(ProcessHasLinks(*Find(generator->m_pProcessList, ProcessIdOf, 1)), 1);
    EXPECT_EQ(ProcessHasBoxes(*Find(generator->m_pProcessList, ProcessIdOf, 8)), 0);

    CRecordView links = RecordsOf(generator->m_pWorkflowLinkList);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(WorkflowLinkPreviousEndNamesOf(*links[0]), ";a>1;Over");
    EXPECT_EQ(WorkflowLinkPreviousEndsOf(*links[0]), ";a>1;Over_14");
    EXPECT_EQ(WorkflowLinkStateCodeNameOf(*links[0]), "Done_12");
    EXPECT_EQ(WorkflowLinkPreviousEndNamesOf(*links[1]), ";b<2;c==3;Over");
    EXPECT_EQ(m_model.Model().CountRows("WORKFLOW_PROCESS_LINK_BY_STATE", "Tag = 402"), 0);
    EXPECT_EQ(m_model.Model().CountRows("WORKFLOW_PROCESS_LINK_BY_STATE"), 2);
}

TEST_F(ProcessPreparationTest, OnlyTheFirstGlobalTestCallGivesTheSpecification)
{
    AddCallingModel("");
    ExecuteModelSql("INSERT INTO WORKFLOW_PROCESS (Tag, WorkflowProcess_ID, Sub_Process_ID, Formal_Spec, "
                    "Function_Monitoring_Variables) VALUES "
                    "(100, 1, 8, 'Until_State(1,2) && Until_State(3,4) || Until_State(5,6)', 'x'), "
                    "(100, 1, 8, 'Until_State(9,9)', 'x')");
    m_model.SetProjectStart(-1, 100);
    auto generator = m_model.Prepare();
    EXPECT_EQ(generator->m_strGlobalTestSpec, "Until_State(1,2) && Until_State(3,4) || Until_State(5,6)");
    EXPECT_EQ(generator->m_strUntilStateCount, "3");
    CRecordView ends = RecordsOf(generator->m_pProcessCallEndList);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(BoxLinkGlobalTestOf(*ends[1]), "Until_State(9,9)");
    EXPECT_EQ(BoxLinkMonitoringVariablesOf(*ends[1]), "x");
}

} // namespace
