// The process modular-codes dialog's frame: what it shows of the caller's members, the states of
// the step's conditions, OK with its checks, the include list, the parameter numbers, and the
// layout by category and situation.

#include "editor/modular/ModularCodesTestSupport_test.h"

#include <map>

namespace {

class ModularFrameTest : public ModularCodesTest
{
protected:
    long AddState(LPCTSTR name)
    {
        return m_model.AddRow<CWorkflowStateSet>([&](CWorkflowStateSet& s) { s.m_Workflow_State_Name = name; });
    }
    void AddLink(long stateTag)
    {
        m_model.AddRow<CWorkflowLinkSet>([&](CWorkflowLinkSet& s) {
            s.m_PreviousProcessTag = kStepTag;
            s.m_WorkflowState_Tag = stateTag;
        });
    }
    void RemoveParameterNames() { DeleteRowsWhere<CSystemDefinedNameSet>("List_Name = 'Process Parameter Name'"); }
};

} // namespace

TEST_F(ModularFrameTest, TheListsShowTheMembers)
{
    AddStep();
    Run(
        [](CProcessModularCodesDlg& dlg) {
            dlg.m_strIncludeFiles = "#include \"a.h\";#include \"b.h\"";
            dlg.m_strFunctionCall = "ShowText(UINT,CString)";
            dlg.m_strParameterData = "(UINT)  IDS_HELLO;(CString)  name";
            dlg.m_strConditions = "count > 0;count = 0";
            dlg.m_strConditionStates = "Open:3;Closed:4";
            dlg.m_strTechnicalDescription = "Greet the user.";
        },
        [](CProcessModularCodesDlg& dlg) {
            CString title;
            dlg.GetWindowText(title);
            EXPECT_EQ(title, "Assign A Modular For A Process:");
            EXPECT_EQ(Lines(dlg, IDC_PMC_INCLUDES), (std::vector<CString>{"#include \"a.h\"", "#include \"b.h\""}));
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_TYPES), (std::vector<CString>{"UINT", "CString"}));
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_DATA),
                      (std::vector<CString>{"(UINT)  IDS_HELLO", "(CString)  name"}));
            EXPECT_EQ(Lines(dlg, IDC_PMC_CONDITIONS), (std::vector<CString>{"count > 0", "count = 0"}));
            // The step has no outgoing link: the states are cleared and padded.
            EXPECT_EQ(Lines(dlg, IDC_PMC_CONDITION_STATES), (std::vector<CString>{"", ""}));
            EXPECT_EQ(dlg.m_nWorkflowProcessId, 10);
            EXPECT_EQ(ControlText(dlg, IDC_PMC_TECHNICAL_DESCRIPTION), "Greet the user.");
            EXPECT_EQ(ControlText(dlg, IDC_PMC_RETURN_TYPE), "bool");
            // Typing into the displayed texts is undone.
            UserType(IDC_PMC_TECHNICAL_DESCRIPTION, "typed");
            EXPECT_EQ(ControlText(dlg, IDC_PMC_TECHNICAL_DESCRIPTION), "Greet the user.");
            UserClick(IDCANCEL);
        });

    // A call without "(" has no parameters; "()" neither.
    for (const char* call : {"ShowText", "ShowText()"}) {
        Run([&](CProcessModularCodesDlg& dlg) { dlg.m_strFunctionCall = call; },
            [&](CProcessModularCodesDlg& dlg) {
                EXPECT_TRUE(Lines(dlg, IDC_PMC_PARAMETER_TYPES).empty()) << call;
                UserClick(IDCANCEL);
            });
    }
}

// One outgoing link to a state gives every condition that state; no link clears the states; two
// links keep them.
TEST_F(ModularFrameTest, ConditionStatesFollowTheStepsLinks)
{
    AddStep();
    const long done = AddState("Done");
    const CString doneText = "Done:" + CString(std::to_string(done).c_str());
    struct Case
    {
        int links;
        std::vector<CString> rows;
        int selected;
    };
    const Case cases[] = {
        {0, {"", "", ""}, 2},
        {1, {doneText, doneText, doneText}, 2},
        {2, {"Open:3", "", ""}, 2},
    };
    int links = 0;
    for (const Case& c : cases) {
        while (links < c.links) {
            AddLink(done);
            ++links;
        }
        Run(
            [](CProcessModularCodesDlg& dlg) {
                dlg.m_strConditions = "a;b;c";
                dlg.m_strConditionStates = "Open:3";
            },
            [&](CProcessModularCodesDlg& dlg) {
                EXPECT_EQ(Lines(dlg, IDC_PMC_CONDITION_STATES), c.rows) << c.links;
                EXPECT_EQ(static_cast<CListBox*>(dlg.GetDlgItem(IDC_PMC_CONDITION_STATES))->GetCurSel(), c.selected);
                EXPECT_FALSE(Shown(dlg, IDC_PMC_CONDITIONS));
                EXPECT_FALSE(Shown(dlg, IDC_PMC_CONDITION_STATES));
                UserClick(IDCANCEL);
            });
    }
}

TEST_F(ModularFrameTest, OkAsksThenChecksThatEveryParameterHasADatum)
{
    AddStep();
    auto fill = [](LPCTSTR data) {
        return [data](CProcessModularCodesDlg& dlg) {
            dlg.m_strFunctionCall = "(UINT,CString)";
            dlg.m_strParameterData = data;
            dlg.m_strIncludeFiles = "#include \"a.h\"";
            dlg.m_strConditions = "x";
        };
    };
    CProcessModularCodesDlg* pDlg = nullptr;
    // No: the dialog stays open and nothing changes.
    EXPECT_EQ(Run(fill("(UINT)  IDS_HELLO"),
                  [&](CProcessModularCodesDlg& dlg) {
                      m_boxes.Answer(IDNO);
                      UserClick(IDOK);
                      EXPECT_EQ(m_boxes.LastText(), "Do you want to save your work on form ?");
                      EXPECT_EQ(dlg.m_strFunctionCall, "(UINT,CString)");
                      EXPECT_FALSE(dlg.m_bModified);
                      // Two parameters, one datum: the caution, and the dialog stays open.
                      m_boxes.Answer(IDYES).Answer(IDOK);
                      UserKey(VK_RETURN);
                      EXPECT_EQ(m_boxes.LastText(), "Caution! some parameter did not assign its object variable.\n");
                      EXPECT_FALSE(dlg.m_bModified);
                      UserClick(IDCANCEL);
                  },
                  &pDlg),
              IDCANCEL);

    // An empty second datum counts as a datum: the dialog closes with the lists joined.
    EXPECT_EQ(Run(fill("(UINT)  IDS_HELLO;"),
                  [&](CProcessModularCodesDlg&) {
                      m_boxes.Answer(IDYES);
                      UserClick(IDOK);
                  },
                  &pDlg),
              IDOK);
    EXPECT_EQ(pDlg->m_strParameterData, "(UINT)  IDS_HELLO;");
    EXPECT_EQ(pDlg->m_strFunctionCall, "(UINT,CString)");
    EXPECT_EQ(pDlg->m_strIncludeFiles, "#include \"a.h\"");
    EXPECT_EQ(pDlg->m_strConditions, "x");
    EXPECT_EQ(pDlg->m_strConditionStates, "");
    EXPECT_TRUE(pDlg->m_bModified);
}

TEST_F(ModularFrameTest, DeleteOfAnIncludeLineAndTheParameterNumbers)
{
    AddStep();
    Run(
        [](CProcessModularCodesDlg& dlg) {
            dlg.m_strCategory = "Program Coding";
            dlg.m_strIncludeFiles = "#include \"a.h\";#include \"b.h\"";
            dlg.m_strFunctionCall = "(UINT,CString)";
        },
        [](CProcessModularCodesDlg& dlg) {
            UserClick(IDC_PMC_DELETE_INCLUDE);
            EXPECT_EQ(Lines(dlg, IDC_PMC_INCLUDES).size(), 2u);
            UserSelect(IDC_PMC_INCLUDES, 0);
            UserClick(IDC_PMC_DELETE_INCLUDE);
            EXPECT_EQ(Lines(dlg, IDC_PMC_INCLUDES), (std::vector<CString>{"#include \"b.h\""}));
            EXPECT_EQ(dlg.m_strIncludeFiles, "#include \"b.h\"");
            // The model names its parameters: they are numbered.
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_NUMBERS), (std::vector<CString>{"1", "2"}));
            UserClick(IDCANCEL);
        });

    RemoveParameterNames();
    Run([](CProcessModularCodesDlg& dlg) { dlg.m_strFunctionCall = "(UINT,CString)"; },
        [](CProcessModularCodesDlg& dlg) {
            EXPECT_TRUE(Lines(dlg, IDC_PMC_PARAMETER_NUMBERS).empty());
            UserClick(IDCANCEL);
        });
}

// The layout by category and situation: which controls show, which may be used, and the caption
// of the program codes.
TEST_F(ModularFrameTest, TheLayoutFollowsCategoryOwnerAndStep)
{
    // Process 50 owns a workflow; process 40 is a step of workflow 10.
    AddStep();
    AddStep(301, 50, 60);
    AddStep(302, 10, 50);
    enum State { Hidden, Usable, Disabled };
    struct Case
    {
        const char* label;
        long process;
        long stepTag;
        const char* category;
        BOOL stepOfOtherClass;
        const char* description;
        const char* call;
        const char* data;
        const char* codesLabel;
        std::map<int, State> controls;
    };
    const Case cases[] = {
        {"library function", kProcess, kStepTag, "Library Modular", FALSE, "", "(UINT,CString)", "(UINT)  a;",
         "Library Modular:",
         {{IDC_PMC_NET_HOST, Usable}, {IDC_PMC_ADD_NET_HOST, Hidden}, {IDC_PMC_INCLUDES, Disabled},
          {IDC_PMC_ADD_INCLUDE, Hidden}, {IDC_PMC_MODULAR_DESCRIPTION, Usable}, {IDC_PMC_FUNCTION_CALL, Hidden},
          {IDC_PMC_PARAMETER_TYPES, Usable}, {IDC_PMC_PARAMETER_NUMBERS, Usable}, {IDC_PMC_INSERT_PARAMETER, Hidden},
          {IDC_PMC_ASSIGN_DATA, Usable}, {IDC_PMC_ADD_DATA, Hidden}, {IDC_PMC_DELETE_DATA, Usable},
          {IDC_PMC_PARAMETER_DATA, Usable}, {IDC_PMC_PROGRAM_CODES, Usable}, {IDC_PMC_EDIT_CODES, Hidden},
          {IDC_PMC_ADD_SOFTWARE, Hidden}, {IDC_PMC_SEARCH, Usable}, {IDC_PMC_AUTO_COLLECT, Usable},
          {IDC_PMC_CREATE_MODULAR, Hidden}, {IDC_PMC_COMPILE_TESTING, Usable}, {IDC_PMC_GET_STATE, Hidden}}},
        {"hand-written function", kProcess, kStepTag, "Modular Coding", FALSE, "Described.", "(UINT,CString)",
         "(UINT)  a;(CString)  b", "Modular Coding:",
         {{IDC_PMC_CREATE_MODULAR, Usable}, {IDC_PMC_EDIT_CODES, Usable}, {IDC_PMC_ADD_SOFTWARE, Usable},
          {IDC_PMC_ASSIGN_DATA, Hidden}, {IDC_PMC_SEARCH, Hidden}, {IDC_PMC_AUTO_COLLECT, Hidden}}},
        {"waiting program form", kProcess, kStepTag, "Program Form Waiting", FALSE, "Described.", "", "",
         "Program Coding:",
         {{IDC_PMC_ADD_NET_HOST, Usable}, {IDC_PMC_INCLUDES, Usable}, {IDC_PMC_DELETE_INCLUDE, Usable},
          {IDC_PMC_INSERT_PARAMETER, Usable}, {IDC_PMC_DELETE_PARAMETER, Usable}, {IDC_PMC_ASSIGN_DATA, Hidden},
          {IDC_PMC_CREATE_MODULAR, Hidden}, {IDC_PMC_SEARCH, Hidden}}},
        {"step of another class", kProcess, kStepTag, "Program Command", TRUE, "Described.", "", "",
         "Program Coding:",
         {{IDC_PMC_INSERT_PARAMETER, Hidden}, {IDC_PMC_DELETE_PARAMETER, Hidden}, {IDC_PMC_EDIT_CODES, Hidden},
          {IDC_PMC_ADD_SOFTWARE, Hidden}, {IDC_PMC_PARAMETER_DATA, Usable}}},
        {"step of no workflow", kProcess, 999, "Program Coding", FALSE, "Described.", "", "", "Program Coding:",
         {{IDC_PMC_PARAMETER_DATA, Hidden}, {IDC_PMC_DATA_LABEL, Hidden}, {IDC_PMC_DELETE_DATA, Usable},
          {IDC_PMC_PARAMETER_TYPES, Usable}}},
        {"owner of a workflow", 50, 302, "Library Modular", FALSE, "Described.", "(int)", "(int)  n",
         "Process Modular Codes:",
         {{IDC_PMC_NET_HOST_LABEL, Hidden}, {IDC_PMC_NET_HOST, Hidden}, {IDC_PMC_INCLUDES, Hidden},
          {IDC_PMC_MODULAR_DESCRIPTION, Hidden}, {IDC_PMC_MODULAR_DESCRIPTION_LABEL, Hidden},
          {IDC_PMC_CODES_LABEL, Hidden}, {IDC_PMC_PROGRAM_CODES, Hidden}, {IDC_PMC_COMPILE_TESTING, Hidden},
          {IDC_PMC_TYPES_LABEL, Usable}, {IDC_PMC_PARAMETER_TYPES, Usable}, {IDC_PMC_PARAMETER_NUMBERS, Usable},
          {IDC_PMC_INSERT_PARAMETER, Usable}, {IDC_PMC_DELETE_PARAMETER, Usable}, {IDC_PMC_PARAMETER_DATA, Usable},
          {IDC_PMC_DELETE_DATA, Usable}, {IDC_PMC_ASSIGN_DATA, Hidden}, {IDC_PMC_SEARCH, Hidden}}},
    };
    for (const Case& c : cases) {
        Run(
            [&](CProcessModularCodesDlg& dlg) {
                dlg.m_nProcessId = c.process;
                dlg.m_nStepTag = c.stepTag;
                dlg.m_strCategory = c.category;
                dlg.m_bStepOfOtherClass = c.stepOfOtherClass;
                dlg.m_strModularDescription = c.description;
                dlg.m_strFunctionCall = c.call;
                dlg.m_strParameterData = c.data;
            },
            [&](CProcessModularCodesDlg& dlg) {
                EXPECT_EQ(ControlText(dlg, IDC_PMC_CODES_LABEL), c.codesLabel) << c.label;
                for (const auto& [id, state] : c.controls) {
                    EXPECT_EQ(Shown(dlg, id), state != Hidden) << c.label << ": control " << id;
                    if (state != Hidden) {
                        EXPECT_EQ(Enabled(dlg, id), state == Usable) << c.label << ": control " << id;
                    }
                }
                UserClick(IDCANCEL);
            });
    }
}

// The native template carries the Chinese texts.
TEST_F(ModularFrameTest, TheNativeTemplate)
{
    AddStep();
    NativeLanguageMode = 1;
    Run([](CProcessModularCodesDlg&) {},
        [](CProcessModularCodesDlg& dlg) {
            EXPECT_EQ(ControlText(dlg, IDOK), "确定 OK");
            EXPECT_EQ(ControlText(dlg, IDC_PMC_TYPES_LABEL), "参数类型:");
            UserClick(IDCANCEL);
        });
}
