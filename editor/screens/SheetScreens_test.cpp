// The function sheet editor and the process modular-codes dialog on screen (offscreen), as a user
// sees them: the editor with a sample sheet of the library loaded, and the modular-codes dialog
// of a "Library Modular" process not yet described (its library buttons shown) in English and in
// the native interface, and after a designer collected a sample sheet and assigned data to its
// parameters. Each is saved as a picture. Built into the front end's test program, which runs with the offscreen platform.

#include "dialogs/DialogTestSupport_test.h"
#include "dialogs/NewMultiExistedDlg.h"
#include "common/ModelTables.h"
#include "editor/modular/ProcessModularCodesDlg.h"
#include "editor/sheets/FunctionSheet.h"
#include "editor/sheets/ListNameDescriptionDlg.h"
#include "editor/sheets/ModularSheetDlg.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageQueue.h"
#include "resource.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelFixture.h"

#include <QDir>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

using QtSheetScreens = DialogTest;

TEST_F(QtSheetScreens, TheSheetEditorWithALoadedSampleSheet)
{
    ModelFixture model;
    auto frontEnd = AttachTestFrontEnd(false);
    {
        DialogScript dialogs;
        dialogs.Add<CModularSheetDlg>([&](CModularSheetDlg& dlg) {
            dialogs.Add<CFileDialog>([](CFileDialog&) {
                UserType(edt1, ModularLibraryFolder() + "\\Show Message.modular");
                UserClick(IDOK);
            });
            UserClick(IDC_MS_LOAD);
            EXPECT_EQ(Lines(dlg, IDC_MS_TYPES), (std::vector<CString>{"UINT"}));
            EXPECT_EQ(Lines(dlg, IDC_MS_INCLUDES), (std::vector<CString>{"#include \"afxwin.h\""}));
            EXPECT_TRUE(SaveDialogPicture(*frontEnd, dlg, "modular-sheet-editor.png"));
            UserClick(IDCANCEL);
        });
        theApp.OnModularSheet();
    }
    AfxResetMessageQueue();
    AfxAttachFrontEnd(nullptr);
}

TEST_F(QtSheetScreens, TheModularCodesDialogOfALibraryModularProcess)
{
    ModelFixture model;
    model.AddRow<CWorkflowSubProcessSet>([](CWorkflowSubProcessSet& s) {
        s.m_Sub_Process_ID = 40;
        s.m_WorkflowProcess_ID = 10;
        s.m_Tag = 300;
    });
    auto frontEnd = AttachTestFrontEnd(false);
    for (int native : {0, 1}) {
        NativeLanguageMode = native;
        DialogScript dialogs;
        dialogs.Add<CProcessModularCodesDlg>([&](CProcessModularCodesDlg& dlg) {
            EXPECT_TRUE(SaveDialogPicture(*frontEnd, dlg,
                                    native ? "modular-codes-dialog-native.png" : "modular-codes-dialog.png"));
            UserClick(IDCANCEL);
        });
        DialogIdTable[9] = native ? IDD_PROCESS_MODULAR_CODES + 10000 : IDD_PROCESS_MODULAR_CODES;
        CProcessModularCodesDlg dlg;
        dlg.m_strCaption = "Assign A Modular For A Process:";
        dlg.m_nProcessId = 40;
        dlg.m_nStepTag = 300;
        dlg.m_strCategory = "Library Modular";
        dlg.m_strTechnicalDescription = "Show the greeting of the string table to the user.";
        dlg.m_strFunctionCall = "(UINT)";
        dlg.m_strParameterData = "(UINT)  IDS_GREETING";
        dlg.m_strIncludeFiles = "#include \"afxwin.h\"";
        dlg.m_strProgramCodes = "\tCString message;\r\n\tmessage.LoadString(_Var1);\r\n\tAfxMessageBox(message, MB_OK);";
        dlg.DoModal();
    }
    AfxResetMessageQueue();
    AfxAttachFrontEnd(nullptr);
}

TEST_F(QtSheetScreens, TheNameListWithTheDescriptionOfALibrarySheet)
{
    auto frontEnd = AttachTestFrontEnd(false);
    CString entries[] = {ModularLibraryFolder() + "\\Show Message.modular",
                         ModularLibraryFolder() + "\\Save Text File.modular"};
    {
        DialogScript dialogs;
        dialogs.Add<CListNameDescriptionDlg>([&](CListNameDescriptionDlg& dlg) {
            EXPECT_TRUE(SaveDialogPicture(*frontEnd, dlg, "name-description-list.png"));
            UserClick(IDCANCEL);
        });
        CListNameDescriptionDlg dlg("\\Show Message.modular;\\Save Text File.modular", 2, entries);
        dlg.DoModal();
    }
    AfxResetMessageQueue();
    AfxAttachFrontEnd(nullptr);
}

// A designer's round: Auto-Collect finds the sample sheet that saves a text file, each of its two
// parameters gets a variable, and OK hands the call, the data and the variables to the caller.
TEST_F(QtSheetScreens, TheModularCodesDialogAfterCollectingAndAssigning)
{
    ModelFixture model;
    SavedValue<CString> savedModelPath(theApp.m_strModelPath);
    theApp.m_strModelPath = model.ModelPath();
    model.AddRow<CWorkflowSubProcessSet>([](CWorkflowSubProcessSet& s) {
        s.m_Sub_Process_ID = 40;
        s.m_WorkflowProcess_ID = 10;
        s.m_Tag = 300;
    });
    for (const char* name : {"path", "text"}) {
        model.AddRow<CProcessVariableSet>([&](CProcessVariableSet& s) {
            s.m_Class_Name = "CString";
            s.m_Variable_Name = name;
        });
    }
    auto frontEnd = AttachTestFrontEnd(false);
    auto choose = [](DialogScript& dialogs, CString text) {
        dialogs.Add<CNewMultiExistedDlg>([text](CNewMultiExistedDlg& chooser) {
            UserClick(IDC_NME_NEW_RADIO);
            const std::vector<CString> lines = Lines(chooser, IDC_NME_LIST);
            auto found = std::find(lines.begin(), lines.end(), text);
            ASSERT_NE(found, lines.end()) << text;
            UserSelect(IDC_NME_LIST, (int)(found - lines.begin()));
            UserClick(IDC_NME_ACCEPT);
        });
    };
    MessageBoxScript boxes;
    DialogScript dialogs;
    dialogs.Add<CProcessModularCodesDlg>([&](CProcessModularCodesDlg& dlg) {
        dialogs.Add<CListNameDescriptionDlg>([](CListNameDescriptionDlg& list) {
            const std::vector<CString> names = Lines(list, IDC_LND_NAMES);
            auto found = std::find(names.begin(), names.end(), "\\Save Text File.modular");
            ASSERT_NE(found, names.end());
            UserSelect(IDC_LND_NAMES, (int)(found - names.begin()));
            UserClick(IDC_LND_ACCEPT);
        });
        UserClick(IDC_PMC_AUTO_COLLECT);
        EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_TYPES), (std::vector<CString>{"CString", "CString"}));
        choose(dialogs, "(CString)  path");
        UserSelect(IDC_PMC_PARAMETER_TYPES, 0);
        UserClick(IDC_PMC_ASSIGN_DATA);
        choose(dialogs, "(CString)  text");
        UserSelect(IDC_PMC_PARAMETER_TYPES, 1);
        UserClick(IDC_PMC_ASSIGN_DATA);
        EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_DATA), (std::vector<CString>{"(CString)  path", "(CString)  text"}));
        EXPECT_EQ(ControlText(dlg, IDC_PMC_MODULAR_DESCRIPTION).Left(60),
                  CString("Save the text (CString)  text into the file (CString)  path; the older").Left(60));
        EXPECT_TRUE(SaveDialogPicture(*frontEnd, dlg, "modular-codes-assigned.png"));
        boxes.Answer(IDYES);
        UserClick(IDOK);
    });
    DialogIdTable[9] = IDD_PROCESS_MODULAR_CODES;
    CProcessModularCodesDlg dlg;
    dlg.m_strCaption = "Assign A Modular For A Process:";
    dlg.m_nProcessId = 40;
    dlg.m_nStepTag = 300;
    dlg.m_strCategory = "Library Modular";
    dlg.m_strTechnicalDescription = "Save the text into a file.";
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strModularFileName, "\\Modular Lib\\Save Text File.modular");
    EXPECT_EQ(dlg.m_strFunctionCall, "(CString,CString)");
    EXPECT_EQ(dlg.m_strParameterData, "(CString)  path;(CString)  text");
    EXPECT_EQ(dlg.m_strUsedVariables, "path;text");
    EXPECT_EQ(dlg.m_strResultVariables, "");
    EXPECT_EQ(dlg.m_strIncludeFiles, "#include \"afx.h\";#include \"stdio.h\"");
    AfxResetMessageQueue();
    AfxAttachFrontEnd(nullptr);
}
