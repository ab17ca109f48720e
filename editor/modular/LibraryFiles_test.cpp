// The buttons that write and read outside the process: Compile Testing's test source, Create A
// Modular's sheet, the include line and net host from the model's lists, and the line that starts
// a program of the software library.

#include "editor/modular/ModularCodesTestSupport_test.h"

#include "dialogs/NewMultiExistedDlg.h"
#include "editor/sheets/FunctionSheet.h"
#include "platform/ui/FileDialog.h"
#include "testing/Golden.h"
#include "testing/TempFolder.h"

#include <vector>

namespace {

class LibraryFilesTest : public ModularCodesTest
{
protected:
    LibraryFilesTest() { theApp.m_strProjectFolder = m_project.Path(); }

    std::string TestFile() const { return ReadFileBytes(m_project.File("Code Testing/CodeGrammarTestedFile.cpp")); }
    void AddNameListRow(LPCTSTR list, LPCTSTR item)
    {
        m_model.AddRow<CUserDefinedNameSet>([&](CUserDefinedNameSet& s) {
            s.m_List_Name = list;
            s.m_Item_Name = item;
        });
    }
    static void AnswerFileDialog(DialogScript& dialogs, CString path)
    {
        dialogs.Add<CFileDialog>([path](CFileDialog&) {
            if (path.IsEmpty()) {
                UserClick(IDCANCEL);
                return;
            }
            UserType(edt1, path);
            UserClick(IDOK);
        });
    }

    TempFolder m_project;
    SavedValue<CString> m_savedProjectFolder{theApp.m_strProjectFolder};
};

} // namespace

TEST_F(LibraryFilesTest, CompileTestingWritesTheFunctionWithItsDeclarations)
{
    AddStep();
    AddDataType("Customer Type", "CCustomer");
    const long customer = AddObject("Cust", "Customer Type");
    AddVariable("CString", "title");
    AddVariable("CCustomer", "cust", customer);
    // A variable whose object is gone keeps its own class, with the object's id.
    AddVariable("CThing", "thing", 999);
    AddVariable("int", "counter", -1, TRUE, 10);
    AddVariable("int", "other", -1, TRUE, 11);
    {
        CSystemDefinedNameSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "List_Name = 'Process Parameter Name'";
        set.Open();
        set.Edit();
        set.m_Item_Name = "P";
        set.Update();
        set.Close();
    }
    Run(
        [](CProcessModularCodesDlg& dlg) {
            dlg.m_strCategory = "Modular Coding";
            dlg.m_strFunctionCall = "( UINT, CString,CString , int)";
            dlg.m_strIncludeFiles = " #include \"a.h\" ;;#include \"b.h\"";
            dlg.m_strProgramCodes = "\tif (P4 > 0)\r\n\t\treturn TRUE;\r\n\treturn FALSE;";
        },
        [&](CProcessModularCodesDlg&) {
            UserClick(IDC_PMC_COMPILE_TESTING);
            UserClick(IDCANCEL);
        });
    EXPECT_GOLDEN(TestFile(), "compile_test_four_parameters.txt");

    // An empty call declares no parameter; the file is written anew.
    Run(
        [](CProcessModularCodesDlg& dlg) {
            dlg.m_nStepTag = -1;
            dlg.m_strCategory = "Modular Coding";
            dlg.m_strFunctionCall = "()";
        },
        [&](CProcessModularCodesDlg&) {
            UserClick(IDC_PMC_COMPILE_TESTING);
            UserClick(IDCANCEL);
        });
    EXPECT_EQ(TestFile(), "\r\n    CString title;\r\n    CCustomer cust;\r\n    CThing:999 thing;\r\n\r\n");
}

TEST_F(LibraryFilesTest, CompileTestingWithoutAFolderToWriteIn)
{
    AddStep();
    WriteFileBytes(m_project.File("Code Testing"), "a file where the folder should be");
    Run([](CProcessModularCodesDlg& dlg) { dlg.m_strCategory = "Modular Coding"; },
        [&](CProcessModularCodesDlg&) {
            m_boxes.Answer(IDOK);
            UserClick(IDC_PMC_COMPILE_TESTING);
            EXPECT_EQ(m_boxes.LastText(), "Can't open that file");
            UserClick(IDCANCEL);
        });
    EXPECT_EQ(ReadFileBytes(m_project.File("Code Testing")), "a file where the folder should be");
}

TEST_F(LibraryFilesTest, CreateAModularSavesTheFunctionAsASheet)
{
    AddStep();
    const CString path = m_project.File("Greet.modular");
    Run(
        [](CProcessModularCodesDlg& dlg) {
            dlg.m_strCategory = "Modular Coding";
            dlg.m_strFunctionCall = "(UINT,CString)";
            dlg.m_strModularDescription = "Greet _Var2.";
            dlg.m_strIncludeFiles = "#include \"a.h\"";
            dlg.m_strModularFileName = "\\Modular Lib\\Old.modular";
        },
        [&](CProcessModularCodesDlg& dlg) {
            DialogScript dialogs;
            AnswerFileDialog(dialogs, path);
            UserClick(IDC_PMC_CREATE_MODULAR);
            EXPECT_EQ(dlg.m_strModularFileName, "\\Modular Lib\\Old.modular");
            UserClick(IDCANCEL);
        });
    FunctionSheet sheet;
    ASSERT_EQ(ReadFunctionSheet(path, sheet), SheetRead);
    EXPECT_EQ(sheet.ParameterTypes, "UINT,CString");
    EXPECT_EQ(sheet.Description, "Greet _Var2.");
    EXPECT_EQ(sheet.IncludeSources, "#include \"a.h\"");
    EXPECT_NE(ReadFileBytes(path).find("[%String Table And Parameter Type List]\r\nUINT,CString\r\n"), std::string::npos);
}

TEST_F(LibraryFilesTest, IncludeLinesAndNetHostsComeFromTheModelsLists)
{
    AddStep();
    AddNameListRow("Include File", "afx.h");
    AddNameListRow("Include File", "stdio.h");
    AddNameListRow("Net Host", "server.example");
    auto choose = [this](DialogScript& dialogs, CString text) {
        ChooseListEntry(dialogs, text, FALSE, nullptr, [](CNewMultiExistedDlg& dlg) {
            CString title;
            dlg.GetWindowText(title);
            EXPECT_EQ(title, "Choose An Include File");
        });
    };
    Run(
        [](CProcessModularCodesDlg& dlg) {
            dlg.m_strCategory = "Program Coding";
            dlg.m_strIncludeFiles = "#include \"afx.h\"";
        },
        [&](CProcessModularCodesDlg& dlg) {
            DialogScript dialogs;
            choose(dialogs, "stdio.h");
            UserClick(IDC_PMC_ADD_INCLUDE);
            EXPECT_EQ(dlg.m_strIncludeFiles, "#include \"afx.h\";#include \"stdio.h\"");
            choose(dialogs, "afx.h");
            m_boxes.Answer(IDOK);
            UserClick(IDC_PMC_ADD_INCLUDE);
            EXPECT_EQ(m_boxes.LastText(), "Warning! The name '#include \"afx.h\"' is already in use. Use a different "
                                          "name or remove the already use.");
            EXPECT_EQ(Lines(dlg, IDC_PMC_INCLUDES).size(), 2u);

            choose(dialogs, "server.example");
            UserClick(IDC_PMC_ADD_NET_HOST);
            EXPECT_EQ(ControlText(dlg, IDC_PMC_NET_HOST), "server.example");
            UserClick(IDCANCEL);
        });
}

// Only the program's name reaches the codes, started from the application's "Software Lib".
TEST_F(LibraryFilesTest, ASoftwareProductIsStartedFromTheSoftwareLibrary)
{
    AddStep();
    Run(
        [](CProcessModularCodesDlg& dlg) {
            dlg.m_strCategory = "Modular Coding";
            dlg.m_strProgramCodes = "\treturn TRUE;";
        },
        [&](CProcessModularCodesDlg& dlg) {
            DialogScript dialogs;
            AnswerFileDialog(dialogs, "");
            UserClick(IDC_PMC_ADD_SOFTWARE);
            EXPECT_EQ(dlg.m_strProgramCodes, "\treturn TRUE;");

            dialogs.Add<CFileDialog>([](CFileDialog& files) {
                EXPECT_EQ(CString(files.m_ofn.lpstrTitle), "Select an executable software name!");
                UserType(edt1, "C:\\Tools\\Viewer.exe");
                UserClick(IDOK);
            });
            UserClick(IDC_PMC_ADD_SOFTWARE);
            EXPECT_EQ(dlg.m_strProgramCodes, "\treturn TRUE;\r\n\tWinExec(\"Software Lib\\\\Viewer.exe\", SW_NORMAL);");
            EXPECT_EQ(ControlText(dlg, IDC_PMC_PROGRAM_CODES), dlg.m_strProgramCodes);

            dialogs.Add<CFileDialog>([](CFileDialog&) {
                UserType(edt1, "C:\\Tools\\Say\"Hi\".exe");
                UserClick(IDOK);
            });
            m_boxes.Answer(IDOK);
            UserClick(IDC_PMC_ADD_SOFTWARE);
            EXPECT_NE(m_boxes.LastText().Find("double quote"), -1);
            EXPECT_EQ(dlg.m_strProgramCodes.Find("Say"), -1);
            UserClick(IDCANCEL);
        });
}
