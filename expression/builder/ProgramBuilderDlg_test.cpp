// The Program Builder: start and OK, the section, rule and expression lists, the variable lists and
// the type of a name, the edit modes and text commands, and the item at the caret with Send,
// choosing and Insert. The builder reads the shipped grammar.

#include "expression/builder/ProgramBuilderDlg.h"

#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "platform/ui/ListBox.h"
#include "dialogs/DefinedNameDlgs.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "platform/ui/CommonDialogs.h"
#include "platform/ui/FileDialog.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"
#include "testing/SqliteQuery.h"
#include "testing/SystemEnglishTest.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

const long kProcess = 301;
const long kStepProcess = 302;
const long kStepTag = 900;

std::vector<CString> Rows(CProgramBuilderDlg& dlg, int id)
{
    auto* pList = (CListBox*)dlg.GetDlgItem(id);
    std::vector<CString> rows;
    for (int i = 0; i < pList->GetCount(); ++i) {
        CString text;
        pList->GetText(i, text);
        rows.push_back(text);
    }
    return rows;
}

int RowOf(CProgramBuilderDlg& dlg, int id, const CString& text)
{
    const std::vector<CString> rows = Rows(dlg, id);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == text)
            return (int)i;
    ADD_FAILURE() << "no row '" << (LPCTSTR)text << "' in list " << id;
    return -1;
}

CString Text(CProgramBuilderDlg& dlg)
{
    CString text;
    dlg.m_pEditor->GetText(text);
    return text;
}

CString Selected(CProgramBuilderDlg& dlg)
{
    CPoint start, end;
    CString text;
    dlg.m_pEditor->GetSelection(start, end, text);
    return text;
}

bool Visible(CProgramBuilderDlg& dlg, int id)
{
    return dlg.GetDlgItem(id)->IsWindowVisible() != FALSE;
}

void AddVariable(long process, const char* cls, long objectId, const char* name, bool local, bool constant, long tag)
{
    CString sql;
    sql.Format("INSERT INTO PROCESS_VARIABLE_DEFINITION (Process_ID, Class_Name, Class_ObjectID, Variable_Name, "
               "Variable_Programming_Name, Is_Local_Variable, Is_Defined_Constant, Tag, Initial_Value) VALUES "
               "(%ld, '%s', %ld, '%s', '%s', %d, %d, %ld, '7')",
               process, cls, objectId, name, name, local ? 1 : 0, constant ? 1 : 0, tag);
    ExecuteModelSql(sql);
}

} // namespace

class ProgramBuilderTest : public EnglishTest
{
protected:
    void SetUp() override
    {
        EnglishTest::SetUp();
        m_modelPath = theApp.m_strModelPath;
        theApp.m_strModelPath = m_model.ModelPath();
        // A process with a local, a global and two object-typed variables; another process's local
        // variable; a defined constant; the workflow step (Tag 900) of process 302.
        AddVariable(kProcess, "long", 0, "Count_L", true, false, 11);
        AddVariable(-1, "CString", 0, "g_Name", false, false, 12);
        AddObjectRow(70, "Customer", "Customer Type");
        AddDataTypeRow("Customer Type", "CCustomer");
        AddObjectRow(71, "Order", "Order Type");
        AddDataTypeRow("Order Type", "");
        AddVariable(kProcess, "Customer", 70, "Buyer_L", true, false, 13);
        AddVariable(kProcess, "Order", 71, "Order_L", true, false, 14);
        AddVariable(kStepProcess, "double", 0, "Rate_L", true, false, 15);
        AddVariable(-1, "int", 0, "MAX_ROWS", false, true, 20);
        ExecuteModelSql("INSERT INTO WORKFLOW_PROCESS (WorkflowProcess_ID, Sub_Process_ID, Tag) VALUES (302, 302, 900)");
        ExecuteModelSql("INSERT INTO User_Name_List_Definition (List_Name, Class_Name, Item_Name) VALUES "
                        "('Initial Value', 'int', '100')");
    }
    void TearDown() override
    {
        theApp.m_strModelPath = m_modelPath;
        EnglishTest::TearDown();
    }

    // Runs the builder; the script acts in it and must end it.
    int Run(const std::function<void(CProgramBuilderDlg&)>& setup, const std::function<void(CProgramBuilderDlg&)>& script)
    {
        DialogScript dialogs;
        dialogs.Add<CProgramBuilderDlg>([&](CProgramBuilderDlg& dlg) { script(dlg); });
        CProgramBuilderDlg dlg;
        dlg.m_nProcessId = kProcess;
        dlg.m_nStepTag = kStepTag;
        setup(dlg);
        const int result = dlg.DoModal();
        m_strResult = dlg.m_strProgram;
        return result;
    }

    ModelFixture m_model;
    CString m_modelPath;
    CString m_strResult;
};

// ---- Start, OK and Cancel ----

TEST_F(ProgramBuilderTest, TheStartListsTheSectionsAndRulesAndOkGivesTheTextWithCrLf)
{
    struct Case
    {
        const char* section;
        std::vector<CString> sections;
        std::vector<CString> rules;
    };
    const Case cases[] = {
        {"", {"[All]", "[Statement]", "[Condition]", "[State Checking]", "[Constants]", "[Classes]"},
         {"<<statement>>", "<<expression>>"}},
        {"[Condition]", {"[Condition]"}, {"<<condition>>"}},
        {"[Nothing]", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        Run([&](CProgramBuilderDlg& dlg) { dlg.m_strSection = c.section; },
            [&](CProgramBuilderDlg& dlg) {
                EXPECT_EQ(Rows(dlg, 927), c.sections);
                EXPECT_EQ(Rows(dlg, 913), c.rules);
                EXPECT_EQ(dlg.m_nWorkflowProcessId, kStepProcess);
                EXPECT_TRUE(dlg.m_pEditor->m_bReadOnly);
                for (int id : {642, 916, 917, 918, 919, 961, 1028, 1030})
                    EXPECT_FALSE(Visible(dlg, id)) << id;
                UserClick(IDCANCEL);
            });
    }

    const struct
    {
        const char* given;
        const char* returned;
    } texts[] = {{"a = 1;", "a = 1;"}, {"a = 1;\r\nb = 2;\nc = 3;", "a = 1;\r\nb = 2;\r\nc = 3;\r\n"}};
    for (const auto& t : texts) {
        EXPECT_EQ(Run([&](CProgramBuilderDlg& dlg) { dlg.m_strProgram = t.given; },
                      [](CProgramBuilderDlg&) { UserClick(IDOK); }),
                  IDOK);
        EXPECT_EQ(m_strResult, t.returned);
    }

    // Cancel after editing keeps the caller's text.
    EXPECT_EQ(Run([](CProgramBuilderDlg& dlg) { dlg.m_strProgram = "x"; },
                  [](CProgramBuilderDlg& dlg) {
                      UserClick(920);
                      UserClick(961);
                      EXPECT_EQ(Text(dlg), "+x");
                      UserClick(IDCANCEL);
                  }),
              IDCANCEL);
    EXPECT_EQ(m_strResult, "x");
}

TEST_F(ProgramBuilderTest, AMissingGrammarFileIsShownAndLoggedAndTheBuilderEndsAsCancelled)
{
    TempFolder folder;
    SavedValue<CString> program(ProgramDirectory);
    ProgramDirectory = folder.Path();
    CMessageBoxService::Instance().SetPresenter([](const MessageBoxRecord&) { return IDOK; });
    CProgramBuilderDlg dlg;
    dlg.m_strProgram = "kept";
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    CMessageBoxService::Instance().SetPresenter(nullptr);
    EXPECT_EQ(dlg.m_strProgram, "kept");
    const CString expected = "Wrong !   There  is  no  such  file 'Language_Grammar'  in  the  current  directory  '" +
                             folder.Path() + "\\Language\\Builder'.";
    EXPECT_EQ(m_boxes.LastText(), expected);
    EXPECT_NE(ReadFileBytes(theApp.m_strModelPath + "_Log").find("no  such  file"), std::string::npos);
}

// ---- Sections, rules and expressions ----

TEST_F(ProgramBuilderTest, PickingARuleListsItsAlternativesItsReplacingRuleAndTheButtonsThatFit)
{
    // A second replacing rule row for <<identifier>>: the first row in table order acts.
    ExecuteModelSql("INSERT INTO System_Defined_Name (List_Name, Class_Name, Item_Name) VALUES "
                    "('Replacing Rule <<identifier>>', 'int', 'Constant')");
    Run([](CProgramBuilderDlg& dlg) { dlg.m_nSourceFlags = BUILDER_SOURCE_PROCESS; },
        [](CProgramBuilderDlg& dlg) {
            // "[All]" lists the rules of every section; a rule picked in an empty editor is put in
            // and selected whole.
            UserSelect(927, 0);
            EXPECT_EQ(Rows(dlg, 913).size(), 15u);
            UserSelect(913, RowOf(dlg, 913, "<<condition>>"));
            EXPECT_EQ(Text(dlg), "<<condition>>");
            EXPECT_EQ(Selected(dlg), "<<condition>>");
            std::vector<CString> shown = Rows(dlg, 914);
            EXPECT_EQ(shown.size(), 11u);
            // Sorted: FALSE before TRUE, whatever the file's order.
            EXPECT_LT(RowOf(dlg, 914, "FALSE"), RowOf(dlg, 914, "TRUE"));

            // The buttons, by rule: Variable for identifiers, Constant for constants, the other
            // three when no alternative was listed.
            struct Case
            {
                const char* rule;
                bool variable, constant, defined;
                size_t entries;
            };
            const Case cases[] = {
                {"<<statement>>", false, false, false, 11},
                {"<<identifier>>", true, false, true, 4}, // the process's variables, not the int values
                {"<<integer_constant>>", false, true, true, 4}, // the seed's int values and ours
                {"<<long_constant>>", false, true, true, 3},
            };
            for (const Case& c : cases) {
                SCOPED_TRACE(c.rule);
                UserSelect(913, RowOf(dlg, 913, c.rule));
                EXPECT_EQ(Visible(dlg, 642), c.variable);
                EXPECT_EQ(Visible(dlg, 917), c.constant);
                for (int id : {916, 918, 919})
                    EXPECT_EQ(Visible(dlg, id), c.defined) << id;
                EXPECT_EQ(Rows(dlg, 914).size(), c.entries);
            }
            UserSelect(913, RowOf(dlg, 913, "<<integer_constant>>"));
            const std::vector<CString> values = Rows(dlg, 914);
            EXPECT_NE(std::find(values.begin(), values.end(), CString("(int)  100")), values.end());
            // A rule named after a class shows nothing new.
            UserSelect(913, RowOf(dlg, 913, "CString"));
            EXPECT_EQ(Rows(dlg, 914), values);
            UserClick(IDCANCEL);
        });
}

// ---- Variables and the type of a name ----

TEST_F(ProgramBuilderTest, TheVariableListFollowsTheSourceFlagsAndTheTypeOfANameTheirOrder)
{
    struct Case
    {
        int flags;
        bool parameterName;
        std::vector<CString> rows;
    };
    const Case cases[] = {
        {0, false, {}},
        {1, false, {"(CCustomer)  Buyer_L", "(CString)  g_Name", "(long)  Count_L", "(Order:71)  Order_L"}},
        {2, false, {"(int)  _Var1", "(long)  _Var2"}},
        {2, true, {"(int)  P1", "(long)  P2"}},
        {4, false, {"(double) Rate", "Plain"}},
        {8, false, {"(CString)  g_Name", "(double)  Rate_L"}},
        {16, false, {"(char) Mark"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        if (c.parameterName)
            ExecuteModelSql("UPDATE System_Defined_Name SET Item_Name = 'P' WHERE List_Name = 'Process Parameter Name'");
        Run(
            [&](CProgramBuilderDlg& dlg) {
                dlg.m_nSourceFlags = (BYTE)c.flags;
                dlg.m_strParameterTypes = " ( int, long ) ";
                dlg.m_strNamedVariables = "(double) Rate;Plain";
                dlg.m_strSecondNamedVariables = "(char) Mark";
            },
            [&](CProgramBuilderDlg& dlg) {
                dlg.ListVariables("");
                EXPECT_EQ(Rows(dlg, 914), c.rows);
                UserClick(IDCANCEL);
            });
        if (c.parameterName)
            ExecuteModelSql("UPDATE System_Defined_Name SET Item_Name = '_Var' WHERE List_Name = 'Process Parameter Name'");
    }

    Run(
        [](CProgramBuilderDlg& dlg) {
            dlg.m_nSourceFlags = 1 | 2 | 4 | 8;
            dlg.m_strParameterTypes = "(int,long)";
            dlg.m_strNamedVariables = "(CTime) _Var2;(double) Rate_L";
        },
        [](CProgramBuilderDlg& dlg) {
            const struct
            {
                const char* name;
                const char* type;
            } names[] = {{"Count_L", "long"},   {"Order_L", "Order:71"}, {"_Var1", "int"},
                         {"_Var2", "CTime"},    {"Rate_L", "double"},    {"Nobody", "kept"}};
            for (const auto& n : names) {
                CString type = "kept";
                dlg.FindNameType(type, n.name);
                EXPECT_EQ(type, n.type) << n.name;
            }
            UserClick(IDCANCEL);
        });
}

TEST_F(ProgramBuilderTest, TheNameButtonsActInManualEditOnlyOverAnEmptyExpressionsList)
{
    Run([](CProgramBuilderDlg&) {},
        [](CProgramBuilderDlg& dlg) {
            UserClick(920);
            // Manual Edit: rules listed, alternatives listed: the buttons do nothing (no dialog opens).
            UserSelect(913, 0);
            ASSERT_GT(Rows(dlg, 914).size(), 0u);
            dlg.OnIncludeFile();
            dlg.OnDefined();
            // Automatic Edit: always.
            UserClick(920);
            {
                DialogScript names;
                names.Add<CUserDefinedNameDlg>([](CUserDefinedNameDlg& name) {
                    EXPECT_EQ(name.m_strCategory, "Include File");
                    name.m_strItem = "<stdio.h>";
                    name.EndDialog(IDOK);
                });
                dlg.OnIncludeFile();
            }
            EXPECT_EQ(Rows(dlg, 914), std::vector<CString>{"<stdio.h>"});
            UserClick(IDCANCEL);
        });
}

TEST_F(ProgramBuilderTest, DefinedListsTheChosenConstantAndRecordsItOnceForTheProcess)
{
    const CString used = "Process_ID = 301 AND Is_Defined_Constant = 1 AND Variable_Name = 'MAX_ROWS'";
    for (long process : {kProcess, kProcess, -1L}) {
        SCOPED_TRACE(process);
        Run([&](CProgramBuilderDlg& dlg) { dlg.m_nProcessId = process; },
            [](CProgramBuilderDlg& dlg) {
                DialogScript choosers;
                choosers.Add<CNewMultiExistedDlg>([](CNewMultiExistedDlg& chooser) {
                    EXPECT_EQ(chooser.m_strSearchText, "KSdhlkSGlskg");
                    EXPECT_GE(chooser.m_pItemList->GetCount(), 1);
                    chooser.m_strResultName = "(int)  MAX_ROWS";
                    chooser.m_nResultID = 20;
                    chooser.EndDialog(IDOK);
                });
                dlg.OnDefined();
                EXPECT_EQ(Rows(dlg, 914), std::vector<CString>{"MAX_ROWS"});
                UserClick(IDCANCEL);
            });
        EXPECT_EQ(CountModelRows("PROCESS_VARIABLE_DEFINITION", used), 1);
    }
    // Without a process no row is added: the constant's own row stays the only one of process -1.
    EXPECT_EQ(CountModelRows("PROCESS_VARIABLE_DEFINITION", "Process_ID = -1 AND Variable_Name = 'MAX_ROWS'"), 1);
}

// ---- Edit modes, the pad and the text commands ----

TEST_F(ProgramBuilderTest, TheModesThePadNewLineTabAndResetChangeTheTextInOneStepEach)
{
    Run([](CProgramBuilderDlg& dlg) { dlg.m_strProgram = "a b"; },
        [](CProgramBuilderDlg& dlg) {
            UserClick(920);
            EXPECT_EQ(dlg.m_strEditMode, "Manual Edit");
            EXPECT_FALSE(dlg.m_pEditor->m_bReadOnly);
            CString caption;
            dlg.GetDlgItemText(920, caption);
            EXPECT_EQ(caption, "Return To Automatic Edit");
            for (int id : dlg.m_nPadControlIds)
                EXPECT_TRUE(Visible(dlg, id)) << id;

            // Each group's button replaces the selection; Undo brings it back in one step.
            const struct
            {
                int id;
                const char* text;
            } pads[] = {{963, "a*b"}, {994, "a<<=b"}, {978, "a&&b"}, {985, "a}b"}, {997, "a b"}, {1006, "a\\b"}};
            for (const auto& pad : pads) {
                dlg.m_pEditor->SetSel(1, 0, 2, 0);
                UserClick(pad.id);
                EXPECT_EQ(Text(dlg), pad.text) << pad.id;
                UserClick(925);
                EXPECT_EQ(Text(dlg), "a b") << pad.id;
            }
            // New Line splits at the caret; with a selection it does nothing.
            dlg.m_pEditor->SetSel(1, 0, 1, 0);
            UserClick(996);
            EXPECT_EQ(Text(dlg), "a\n b\n");
            UserClick(925);
            dlg.m_pEditor->SetSel(0, 0, 1, 0);
            UserClick(996);
            EXPECT_EQ(Text(dlg), "a b");
            // Tab fills to the next stop.
            dlg.m_pEditor->SetSel(1, 0, 1, 0);
            UserClick(1028);
            EXPECT_EQ(Text(dlg), "a    b");
            // Reset: No keeps everything, Yes empties the text.
            MessageBoxScript boxes;
            boxes.Answer(IDNO).Answer(IDYES);
            UserClick(929);
            EXPECT_EQ(Text(dlg), "a    b");
            UserClick(929);
            EXPECT_EQ(Text(dlg), "");
            EXPECT_EQ(dlg.m_strProgram, "");
            UserClick(920);
            EXPECT_TRUE(dlg.m_pEditor->m_bReadOnly);
            EXPECT_FALSE(Visible(dlg, 961));
            UserClick(IDCANCEL);
        });
}

TEST_F(ProgramBuilderTest, LoadFromAndSaveToReadAndWriteTextFilesSafely)
{
    TempFolder folder;
    const struct
    {
        const char* what;
        std::string bytes;
        bool read;
        const char* text;
    } loads[] = {
        {"three lines", "a\r\nb\nc\r\n", true, "a\nb\nc"},
        {"an empty file", "", true, ""},
        {"a NUL byte", std::string("a\0b", 3), false, ""},
    };
    for (const auto& l : loads) {
        CString text;
        EXPECT_EQ(CProgramBuilderDlg::ReadTextFile(folder.Write("In", l.bytes), text) != FALSE, l.read) << l.what;
        if (l.read) {
            EXPECT_EQ(text, l.text) << l.what;
        }
    }
    CString text;
    EXPECT_FALSE(CProgramBuilderDlg::ReadTextFile(folder.File("Missing"), text));

    const CString target = folder.Write("Out", "old");
    EXPECT_TRUE(CProgramBuilderDlg::WriteTextFile(target, "a\nb\nc\n"));
    EXPECT_EQ(ReadFileBytes(target), "a\r\nb\r\nc\r\n");
    folder.Write("Dir/x", "");
    EXPECT_FALSE(CProgramBuilderDlg::WriteTextFile(folder.File("Dir"), "a"));
    EXPECT_FALSE(CProgramBuilderDlg::WriteTextFile("/dev/full", "a"));
    EXPECT_FALSE(CProgramBuilderDlg::WriteTextFile(folder.File("NoFolder/Out"), "a"));
    EXPECT_EQ(ReadFileBytes(target), "a\r\nb\r\nc\r\n");

    // Through the buttons: a loaded file shows its lines, a failed load says so.
    const CString three = folder.Write("Three", "x = 1;\r\ny = 2;\r\nz = 3;\r\n");
    const CString nul = folder.Write("Nul", std::string("x\0", 2));
    Run([](CProgramBuilderDlg&) {},
        [&](CProgramBuilderDlg& dlg) {
            DialogScript files;
            files.Add<CFileDialog>([&](CFileDialog&) {
                UserType(edt1, three);
                UserClick(IDOK);
            });
            UserClick(1032);
            EXPECT_EQ(dlg.m_pEditor->GetLineCount(), 3);
            files.Add<CFileDialog>([&](CFileDialog&) {
                UserType(edt1, nul);
                UserClick(IDOK);
            });
            MessageBoxScript boxes;
            boxes.Answer(IDOK);
            UserClick(1032);
            EXPECT_EQ(boxes.LastText(), "Can't open that file");
            EXPECT_EQ(dlg.m_pEditor->GetLineCount(), 3);
            const CString saved = folder.File("Saved");
            files.Add<CFileDialog>([&](CFileDialog&) {
                UserType(edt1, saved);
                UserClick(IDOK);
            });
            UserClick(1033);
            EXPECT_EQ(ReadFileBytes(saved), "x = 1;\r\ny = 2;\r\nz = 3;\r\n");
            UserClick(IDCANCEL);
        });
}

// ---- The item at the caret, Send, choosing and Insert ----

TEST_F(ProgramBuilderTest, TheFocusedItemIsThePlaceholderOrTheSelectedName)
{
    Run([](CProgramBuilderDlg& dlg) {
            dlg.m_nSourceFlags = BUILDER_SOURCE_PROCESS;
            dlg.m_strProgram = "x = <<expression>> + Count_L;";
        },
        [](CProgramBuilderDlg& dlg) {
            const struct
            {
                BOOL clicked;
                int anchor, caret;
                BOOL found;
                const char* name;
                const char* type;
            } cases[] = {
                {FALSE, 0, 0, TRUE, "<<expression>>", ""},   // the first placeholder closing after the caret
                {FALSE, 8, 8, TRUE, "<<expression>>", ""},
                {TRUE, 8, 8, TRUE, "<<expression>>", ""},    // inside it
                {TRUE, 0, 0, TRUE, "", ""},                  // on "x", nothing selected
                {TRUE, 21, 28, TRUE, "Count_L", "long"},     // a selected variable
                {FALSE, 21, 28, TRUE, "long", "long"},       // after the last placeholder: its type
            };
            for (const auto& c : cases) {
                SCOPED_TRACE(c.anchor);
                dlg.m_pEditor->m_bClicked = c.clicked;
                dlg.m_pEditor->SetSel(c.anchor, 0, c.caret, 0);
                CPoint start, end;
                CString name, type, selected;
                EXPECT_EQ(dlg.FindFocusedItem(start, end, name, type, selected), c.found);
                EXPECT_EQ(name, c.name);
                EXPECT_EQ(type, c.type);
            }
            dlg.m_pEditor->SetText("");
            CPoint start, end;
            CString name, type, selected;
            EXPECT_FALSE(dlg.FindFocusedItem(start, end, name, type, selected));
            UserClick(IDCANCEL);
        });
}

TEST_F(ProgramBuilderTest, SendAndChoosingBuildAStatementPlaceholderByPlaceholder)
{
    Run([](CProgramBuilderDlg& dlg) {
            dlg.m_nSourceFlags = BUILDER_SOURCE_PROCESS;
            dlg.m_strSection = "[Statement]";
        },
        [](CProgramBuilderDlg& dlg) {
            UserSelect(913, RowOf(dlg, 913, "<<statement>>"));
            UserSelect(914, RowOf(dlg, 914, "<<identifier>> = <<expression>> ;"));
            EXPECT_EQ(Text(dlg), "<<identifier>> = <<expression>> ;");
            // The caret's placeholder was sent: its variables are listed.
            EXPECT_EQ(Rows(dlg, 913), std::vector<CString>{"<<identifier>>"});
            UserSelect(914, RowOf(dlg, 914, "(long)  Count_L"));
            EXPECT_EQ(Text(dlg), "Count_L = <<expression>> ;");
            EXPECT_EQ(Rows(dlg, 913), std::vector<CString>{"<<expression>>"});
            UserSelect(914, RowOf(dlg, 914, "( <<expression>> )"));
            EXPECT_EQ(Text(dlg), "Count_L = ( <<expression>> ) ;");
            UserClick(925);
            EXPECT_EQ(Text(dlg), "Count_L = <<expression>> ;");

            // A three-line alternative in place of a placeholder at column 4 is indented by four.
            dlg.m_pEditor->SetText("    <<statement>>");
            dlg.m_pEditor->SetSel(6, 0, 6, 0);
            UserClick(932);
            // The alternative's lines, each without its final mark, make one entry.
            UserSelect(914, RowOf(dlg, 914, CString("if ( <<condition>> ) ") + "    <<statement>> " + "else " +
                                                "    <<statement>>"));
            EXPECT_EQ(Text(dlg), "    if ( <<condition>> )\n        <<statement>>\n    else\n        <<statement>>\n");

            // A selected variable: its class's rule, each line behind the name.
            dlg.m_pEditor->SetText("x = g_Name;");
            dlg.m_pEditor->m_bClicked = TRUE;
            dlg.m_pEditor->SetSel(4, 0, 10, 0);
            UserClick(932);
            EXPECT_EQ(Rows(dlg, 913), std::vector<CString>{"g_Name"});
            UserSelect(914, RowOf(dlg, 914, "(CString) g_Name.GetLength()"));
            EXPECT_EQ(Text(dlg), "x = g_Name.GetLength() ;");

            // An item that is not of the selected rule: the message, and no change.
            dlg.m_pEditor->SetText("a = <<condition>>;");
            UserSelect(927, 0);
            UserSelect(913, RowOf(dlg, 913, "<<statement>>"));
            dlg.m_pEditor->SetSel(6, 0, 6, 0);
            MessageBoxScript boxes;
            boxes.Answer(IDOK);
            UserSelect(914, 0);
            EXPECT_EQ(boxes.LastText().Find("Caution! You did not focus on an item name"), 0);
            EXPECT_EQ(Text(dlg), "a = <<condition>>;");
            UserClick(IDOK);
        });
    EXPECT_EQ(m_strResult, "a = <<condition>>;");
}

TEST_F(ProgramBuilderTest, InsertPutsTheChosenEntryAtTheSelectionWithoutTheRuleCheck)
{
    Run([](CProgramBuilderDlg& dlg) { dlg.m_strProgram = "x=;"; },
        [](CProgramBuilderDlg& dlg) {
            UserClick(920);
            UserSelect(913, RowOf(dlg, 913, "<<expression>>"));
            dlg.m_pEditor->SetSel(2, 0, 2, 0);
            // Selecting an entry checks the rule; Insert does not, and the blanks follow the marks.
            MessageBoxScript boxes;
            boxes.Answer(IDOK);
            UserSelect(914, RowOf(dlg, 914, "( <<expression>> )"));
            dlg.m_pEditor->SetSel(2, 0, 2, 0);
            UserClick(1030);
            EXPECT_EQ(Text(dlg), "x= ( <<expression>> ) ;");
            // A single entry goes in as it stands.
            UserClick(920);
            {
                DialogScript names;
                names.Add<CUserDefinedNameDlg>([](CUserDefinedNameDlg& name) {
                    name.m_strItem = "Host_A";
                    name.EndDialog(IDOK);
                });
                // Its button shows only beside a rule without alternatives.
                EXPECT_FALSE(Visible(dlg, 919));
                dlg.OnNetHost();
            }
            dlg.m_pEditor->SetSel(0, 0, 1, 0);
            UserSelect(914, 0);
            EXPECT_EQ(Text(dlg), "Host_A = ( <<expression>> ) ;");
            // Into an emptied editor the entry goes as the only line.
            boxes.Answer(IDYES);
            UserClick(929);
            UserSelect(914, 0);
            EXPECT_EQ(Text(dlg), "Host_A");
            EXPECT_EQ(dlg.m_pEditor->GetLineCount(), 1);
            UserClick(IDCANCEL);
        });
}
