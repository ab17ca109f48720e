// The parameter and data handlers of the process modular-codes dialog as a designer uses them:
// inserting and deleting parameters (with the other steps' data cleared), adding and deleting
// data, editing a parameter type, the rows kept in step, the edits a category may type into, the
// program builder, and the help file of each category.

#include "editor/modular/ModularCodesTestSupport_test.h"

#include "dialogs/HelpEditDlg.h"
#include "dialogs/NameInputDlg.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "expression/builder/ProgramBuilderDlg.h"
#include "common/Globals.h"
#include "platform/core/Path.h"
#include "testing/TempFolder.h"

#include <vector>

namespace {

const char kDeleteQuestion[] = "Are You Sure To Delete (original) It ?";

class ParameterHandlersTest : public ModularCodesTest
{
protected:
    // Another step that calls the process, with data of its own, and this step's data.
    void AddSteps()
    {
        AddStep(kStepTag, 10, kProcess, "(int) mine");
        AddStep(301, 11, kProcess, "(int) other");
    }
    CString StepData(long tag)
    {
        return Column<CWorkflowSubProcessSet>("Tag = " + Id(tag), &CWorkflowSubProcessSet::m_Function_Parameter_Values);
    }
    void ChooseEntry(DialogScript& dialogs, CString text, BOOL bFirstChoice = FALSE)
    {
        ChooseListEntry(dialogs, text, bFirstChoice);
    }
};

} // namespace

TEST_F(ParameterHandlersTest, InsertParameterGoesBeforeTheSelectionAndClearsTheOtherSteps)
{
    AddSteps();
    AddVariable("int", "count");
    Run(
        [](CProcessModularCodesDlg& dlg) { dlg.m_strCategory = "Program Coding"; },
        [&](CProcessModularCodesDlg& dlg) {
            DialogScript dialogs;
            // Cancel changes nothing, in the dialog or in the other steps.
            ChooseEntry(dialogs, "");
            UserClick(IDC_PMC_INSERT_PARAMETER);
            EXPECT_TRUE(Lines(dlg, IDC_PMC_PARAMETER_TYPES).empty());
            EXPECT_EQ(StepData(301), "(int) other");

            ChooseEntry(dialogs, "(int)  count");
            UserClick(IDC_PMC_INSERT_PARAMETER);
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_TYPES), std::vector<CString>{"int"});
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_DATA), std::vector<CString>{"(int)  count"});
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_NUMBERS), std::vector<CString>{"1"});
            EXPECT_TRUE(dlg.m_bModified);
            EXPECT_EQ(StepData(301), "");
            EXPECT_EQ(StepData(kStepTag), "(int) mine");
            UserClick(IDCANCEL);
        });

    // With the third of three parameters selected the new one becomes the third.
    Run(
        [](CProcessModularCodesDlg& dlg) {
            dlg.m_strCategory = "Program Coding";
            dlg.m_strFunctionCall = "(UINT,CString,long)";
            dlg.m_strParameterData = "(UINT) s;(CString)  t;(long)  u";
        },
        [&](CProcessModularCodesDlg& dlg) {
            DialogScript dialogs;
            ChooseEntry(dialogs, "(int)  count");
            UserSelect(IDC_PMC_PARAMETER_TYPES, 2);
            UserClick(IDC_PMC_INSERT_PARAMETER);
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_TYPES), (std::vector<CString>{"UINT", "CString", "int", "long"}));
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_DATA),
                      (std::vector<CString>{"(UINT) s", "(CString)  t", "(int)  count", "(long)  u"}));
            UserClick(IDCANCEL);
        });
}

TEST_F(ParameterHandlersTest, DeleteParameterAsksFirst)
{
    AddSteps();
    Run(
        [](CProcessModularCodesDlg& dlg) {
            dlg.m_strCategory = "Program Coding";
            dlg.m_strFunctionCall = "(int,long,char)";
            dlg.m_strParameterData = "a;b;c;d;e";
        },
        [&](CProcessModularCodesDlg& dlg) {
            m_boxes.Answer(IDNO);
            UserClick(IDC_PMC_DELETE_PARAMETER);
            EXPECT_EQ(m_boxes.LastText(), kDeleteQuestion);
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_DATA).size(), 5u);
            EXPECT_EQ(StepData(301), "(int) other");

            // Without a selection the data beyond the parameters go.
            m_boxes.Answer(IDYES);
            UserClick(IDC_PMC_DELETE_PARAMETER);
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_DATA), (std::vector<CString>{"a", "b", "c"}));
            EXPECT_EQ(StepData(301), "");
            EXPECT_EQ(StepData(kStepTag), "(int) mine");

            // A selected parameter goes with its datum.
            m_boxes.Answer(IDYES);
            UserSelect(IDC_PMC_PARAMETER_TYPES, 1);
            UserClick(IDC_PMC_DELETE_PARAMETER);
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_TYPES), (std::vector<CString>{"int", "char"}));
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_DATA), (std::vector<CString>{"a", "c"}));
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_NUMBERS), (std::vector<CString>{"1", "2"}));
            UserClick(IDCANCEL);
        });
}

TEST_F(ParameterHandlersTest, AddDataAppendsAParameterOfTheDatumsType)
{
    AddStep();
    AddVariable("int", "count");
    AddDataType("Customer Type", "CCustomer");
    const long customer = m_model.AddObject("Cust", "Customer Type");
    m_model.OpenDirectories();
    Run(
        [](CProcessModularCodesDlg& dlg) {
            dlg.m_strCategory = "Program Coding";
            dlg.m_strFunctionCall = "(UINT)";
        },
        [&](CProcessModularCodesDlg& dlg) {
            // No layout shows Add Data; its command still reaches the handler.
            auto addData = [&] {
                dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PMC_ADD_DATA, BN_CLICKED),
                                (LPARAM)dlg.GetDlgItem(IDC_PMC_ADD_DATA)->m_hWnd);
            };
            EXPECT_FALSE(Shown(dlg, IDC_PMC_ADD_DATA));
            DialogScript dialogs;
            // Cancel still marks the dialog changed.
            ChooseEntry(dialogs, "", TRUE);
            addData();
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_TYPES), std::vector<CString>{"UINT"});
            EXPECT_TRUE(dlg.m_bModified);

            ChooseEntry(dialogs, "(int)  count", TRUE);
            addData();
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_TYPES), (std::vector<CString>{"UINT", "int"}));
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_DATA), (std::vector<CString>{"", "(int)  count"}));
            EXPECT_EQ(dlg.m_strFunctionCall, "(UINT,int)");

            // An object of a class: the class with the prefix symbol is the parameter's type.
            dialogs.Add<CNewMultiExistedDlg>([&](CNewMultiExistedDlg& chooser) {
                UserClick(IDC_NME_EXISTING_RADIO);
                HTREEITEM hItem = TreeItemOf(chooser, IDC_NME_TREE, customer);
                ASSERT_NE(hItem, nullptr);
                UserSelect(IDC_NME_TREE, hItem);
                UserClick(IDC_NME_ACCEPT);
            });
            addData();
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_TYPES), (std::vector<CString>{"UINT", "int", "CCustomer*"}));
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_DATA).back(), "(CCustomer*)  Cust:" + Id(customer));
            UserClick(IDCANCEL);
        });
}

TEST_F(ParameterHandlersTest, DeleteDataPutsThePlaceholderBack)
{
    AddStep();
    Run(
        [](CProcessModularCodesDlg& dlg) {
            dlg.m_strCategory = "Modular Coding";
            dlg.m_strFunctionCall = "(int,int)";
            dlg.m_strParameterData = "(int)  a;(int)  b";
            dlg.m_strModularDescription = "Add (int)  b to (int)  b2 and (int)  a.";
        },
        [&](CProcessModularCodesDlg& dlg) {
            UserClick(IDC_PMC_DELETE_DATA);
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_DATA), (std::vector<CString>{"(int)  a", "(int)  b"}));
            UserSelect(IDC_PMC_PARAMETER_DATA, 1);
            UserClick(IDC_PMC_DELETE_DATA);
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_DATA), (std::vector<CString>{"(int)  a", ""}));
            EXPECT_EQ(ControlText(dlg, IDC_PMC_MODULAR_DESCRIPTION), "Add _Var2 to (int)  b2 and (int)  a.");
            // The data list now lacks a datum: Assign Data shows again.
            EXPECT_TRUE(Shown(dlg, IDC_PMC_ASSIGN_DATA));
            UserClick(IDCANCEL);
        });
}

TEST_F(ParameterHandlersTest, EditingATypeKeepsItsDatumOnlyWhenUnchanged)
{
    AddStep();
    auto retype = [](DialogScript& dialogs, CString text) {
        dialogs.Add<CNameInputDlg>([text](CNameInputDlg&) {
            UserType(IDC_NAME_EDIT, text);
            UserClick(IDC_NAME_OK);
        });
    };
    Run(
        [](CProcessModularCodesDlg& dlg) {
            dlg.m_strCategory = "Modular Coding";
            dlg.m_strFunctionCall = "(int,long)";
            dlg.m_strParameterData = "(int)  a;(long)  b";
        },
        [&](CProcessModularCodesDlg& dlg) {
            DialogScript dialogs;
            retype(dialogs, "int");
            UserDoubleClick(IDC_PMC_PARAMETER_TYPES, 0);
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_DATA), (std::vector<CString>{"(int)  a", "(long)  b"}));
            retype(dialogs, "double");
            UserDoubleClick(IDC_PMC_PARAMETER_TYPES, 1);
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_TYPES), (std::vector<CString>{"int", "double"}));
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_DATA), (std::vector<CString>{"(int)  a", ""}));
            EXPECT_EQ(dlg.m_strFunctionCall, "(int,double)");
            UserClick(IDCANCEL);
        });

    // A library function's types are the sheet's: a double click changes nothing.
    Run(
        [](CProcessModularCodesDlg& dlg) {
            dlg.m_strCategory = "Library Modular";
            dlg.m_strFunctionCall = "(int)";
        },
        [&](CProcessModularCodesDlg& dlg) {
            UserDoubleClick(IDC_PMC_PARAMETER_TYPES, 0);
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_TYPES), std::vector<CString>{"int"});
            UserClick(IDCANCEL);
        });
}

TEST_F(ParameterHandlersTest, RowsStayInStepAndTypingFollowsTheCategory)
{
    AddStep();
    for (const char* category : {"Library Modular", "Modular Coding"}) {
        const bool coding = CString(category) == "Modular Coding";
        Run(
            [&](CProcessModularCodesDlg& dlg) {
                dlg.m_strCategory = category;
                dlg.m_strFunctionCall = "(int,long)";
                dlg.m_strParameterData = "(int)  a";
                dlg.m_strNetHost = "host";
            },
            [&](CProcessModularCodesDlg& dlg) {
                auto selected = [&](int id) { return static_cast<CListBox*>(dlg.GetDlgItem(id))->GetCurSel(); };
                UserSelect(IDC_PMC_PARAMETER_TYPES, 1);
                EXPECT_EQ(selected(IDC_PMC_PARAMETER_NUMBERS), 1);
                EXPECT_EQ(selected(IDC_PMC_PARAMETER_DATA), -1);
                UserSelect(IDC_PMC_PARAMETER_DATA, 0);
                EXPECT_EQ(selected(IDC_PMC_PARAMETER_TYPES), 0);

                UserType(IDC_PMC_NET_HOST, "typed");
                EXPECT_EQ(ControlText(dlg, IDC_PMC_NET_HOST), coding ? "typed" : "host") << category;
                UserType(IDC_PMC_MODULAR_DESCRIPTION, "described");
                EXPECT_EQ(dlg.m_strModularDescription, coding ? "described" : "") << category;
                EXPECT_EQ(ControlText(dlg, IDC_PMC_MODULAR_DESCRIPTION), coding ? "described" : "") << category;
                UserClick(IDCANCEL);
            });
    }
}

TEST_F(ParameterHandlersTest, TheProgramBuilderGetsTheCallAndItsOkGivesTheCodesBackTrimmed)
{
    AddStep();
    Run(
        [](CProcessModularCodesDlg& dlg) {
            dlg.m_strCategory = "Modular Coding";
            dlg.m_strFunctionCall = "(int,long)";
            dlg.m_strParameterData = "(int)  a;(long)  b";
            dlg.m_strProgramCodes = "return TRUE;\r\n";
        },
        [&](CProcessModularCodesDlg& dlg) {
            DialogScript dialogs;
            dialogs.Add<CProgramBuilderDlg>([](CProgramBuilderDlg& builder) {
                EXPECT_EQ(builder.m_strParameterTypes, "(int,long)");
                EXPECT_EQ(builder.m_strCallerText1, "(int)  a,(long)  b");
                EXPECT_EQ(builder.m_strSection, "[Statement]");
                EXPECT_EQ(builder.m_strProgram, "return TRUE;\r\n");
                EXPECT_EQ(builder.m_nSourceFlags, BUILDER_SOURCE_PROCESS | BUILDER_SOURCE_PARAMETERS);
                UserClick(IDOK);
            });
            UserClick(IDC_PMC_EDIT_CODES);
            EXPECT_EQ(dlg.m_strProgramCodes, "return TRUE;");
            UserClick(IDCANCEL);
        });
}

// Each kind of process has its help text; program categories have none.
TEST_F(ParameterHandlersTest, HelpOpensTheFileOfTheCategory)
{
    // The dialog writes its text back when it closes: it is given copies of the program folder's
    // help files, so that the folder every test program shares stays as the build made it.
    TempFolder program;
    for (const char* name : {"_Library_Function_Specification_Help_File.help",
                             "_Manual_Coding_Specification_Help_File.help", "_Process_SpecificationDlg_Help_File.help"}) {
        const CString file = CString("System Data Files/") + name;
        const std::string installed = ReadFileBytes(NormalizePath(ProgramDirectory + "/" + file));
        ASSERT_FALSE(installed.empty()) << "the program folder has no " << name;
        program.Write(file, installed);
    }
    SavedValue<CString> programDirectory(ProgramDirectory);
    ProgramDirectory = program.Path();
    AddStep();
    AddStep(302, kProcess + 1, 77);
    struct Case
    {
        long process;
        const char* category;
        const char* firstLine;
    };
    const Case cases[] = {
        {kProcess, "Library Modular", "Library Function Specification"},
        {kProcess, "Modular Coding", "Manual Coding Specification (category Modular Coding)"},
        {kProcess + 1, "Modular Coding", "Process Specification (a process that owns a workflow)"},
        {kProcess, "Program Dialog Waiting", nullptr},
        {kProcess, "Program Command", nullptr},
    };
    for (const Case& c : cases) {
        Run(
            [&](CProcessModularCodesDlg& dlg) {
                dlg.m_nProcessId = c.process;
                dlg.m_strCategory = c.category;
            },
            [&](CProcessModularCodesDlg&) {
                DialogScript dialogs;
                if (c.firstLine) {
                    dialogs.Add<CHelpEditDlg>([&](CHelpEditDlg& help) {
                        EXPECT_EQ(help.m_strText.Left(help.m_strText.Find("\r\n")), c.firstLine) << c.category;
                        UserClick(IDCANCEL);
                    });
                }
                UserClick(IDC_PMC_HELP);
                UserClick(IDCANCEL);
            });
    }
}
