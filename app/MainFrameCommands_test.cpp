// The main frame's own commands: Cut, Copy and Paste on the focused window, the family tools with
// their enabling and the merge of a REMAINED file through a stand-in merge tool, the RTF export
// and Debug.

#include "app/MainFrameTestSupport_test.h"
#include "dialogs/HelpEditDlg.h"
#include "dialogs/NameInputDlg.h"
#include "common/ModelTables.h"
#include "platform/core/Path.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/UserActions.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelFixture.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Records what an update handler decides.
class CEnableRecorder : public CCmdUI
{
public:
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        m_bEnabled = bOn;
    }
    BOOL m_bEnabled = -1;
};

class MainFrameCommandsTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        theApp.m_strProgramFolder = program.Path() + "/";
        theApp.m_strModelPath = program.File("Model.mdb");
    }
    void TearDown() override
    {
        AfxSetFileDialogPresenter(nullptr);
        MainFrameTest::TearDown();
    }

    BOOL Enabled(UINT nID)
    {
        CEnableRecorder state;
        state.m_nID = nID;
        state.DoUpdate(frame, FALSE);
        return state.m_bEnabled;
    }
    // Writes a stand-in tool into the program folder: a shell script.
    void WriteTool(LPCTSTR name, const std::string& body)
    {
        CString path = program.Write(name, "#!/bin/sh\n" + body);
        chmod(path, 0755);
    }
    // The file dialog answers with the path; the name dialog with the name.
    void AnswerImport(const CString& ppf, const CString& name)
    {
        AfxSetFileDialogPresenter([ppf](CFileDialog&, CString& chosen) {
            chosen = ppf;
            return TRUE;
        });
        dialogs.Add<CNameInputDlg>([name](CNameInputDlg& dlg) {
            EXPECT_EQ(dlg.m_strTitle, "New form name after importing");
            EXPECT_EQ(dlg.m_strPrompt, "New Form Name");
            dlg.m_bNoNameCheck = 1;
            dlg.m_strName = name;
            dlg.EndDialog(IDOK);
        });
    }
    TempFolder program;
    SavedValue<CString> programFolder{theApp.m_strProgramFolder};
    SavedValue<CString> modelPath{theApp.m_strModelPath};
    SavedValue<CString> workingCopy{theApp.m_strWorkingCopyPath};
    DialogScript dialogs;
};

} // namespace

TEST_F(MainFrameCommandsTest, CopyAndCutActOnlyOnTextAndPasteMarksTheEditModified)
{
    CTestFormView* view = OpenForm("A");
    ASSERT_NE(view, nullptr);
    auto* pEdit = static_cast<CEdit*>(view->GetDlgItem(IDC_AUTO_SAVE_MINUTES));
    pEdit->SetFocus();

    AfxSetClipboardText("kept");
    pEdit->SetWindowText("");
    EXPECT_TRUE(UserCommand(ID_EDIT_COPY));
    EXPECT_TRUE(UserCommand(ID_EDIT_CUT));
    EXPECT_EQ(AfxGetClipboardText(), "kept");

    pEdit->SetWindowText("42");
    pEdit->SetSel(0, -1);
    EXPECT_TRUE(UserCommand(ID_EDIT_COPY));
    EXPECT_EQ(AfxGetClipboardText(), "42");
    AfxSetClipboardText("9");
    EXPECT_TRUE(UserCommand(ID_EDIT_CUT));
    EXPECT_EQ(AfxGetClipboardText(), "42");
    CString text;
    pEdit->GetWindowText(text);
    EXPECT_EQ(text, "");

    pEdit->SetModify(FALSE);
    EXPECT_TRUE(UserCommand(ID_EDIT_PASTE));
    pEdit->GetWindowText(text);
    EXPECT_EQ(text, "42");
    EXPECT_TRUE(pEdit->GetModify());
}

TEST_F(MainFrameCommandsTest, TheFamilyToolsAreEnabledByTheirProgramAndTheOpenModel)
{
    struct Case
    {
        bool tools;
        bool model;
        BOOL merge, exportProject, import, debug;
    };
    const Case cases[] = {
        {false, false, FALSE, FALSE, FALSE, FALSE},
        {false, true, FALSE, FALSE, FALSE, TRUE},
        {true, false, TRUE, TRUE, FALSE, FALSE},
        {true, true, FALSE, FALSE, TRUE, TRUE},
    };
    for (const Case& c : cases) {
        if (c.tools) {
            // Named in another case: the program folder is searched without regard to case.
            WriteTool("qelmerge.exe", "exit 0\n");
            WriteTool("QELEXPORT.EXE", "exit 0\n");
        }
        std::unique_ptr<ModelFixture> model;
        if (c.model)
            model = std::make_unique<ModelFixture>();
        EXPECT_EQ(Enabled(ID_MERGE_PROJECT), c.merge) << c.tools << c.model;
        EXPECT_EQ(Enabled(ID_EXPORT_PROJECT), c.exportProject) << c.tools << c.model;
        EXPECT_EQ(Enabled(ID_IMPORT_REMAINED_FILE), c.import) << c.tools << c.model;
        EXPECT_EQ(Enabled(ID_TOOLS_DEBUG), c.debug) << c.tools << c.model;
    }
}

TEST_F(MainFrameCommandsTest, ProgramStartFailuresAreReportedByTheirCode)
{
    struct Case
    {
        UINT code;
        const char* text;
    };
    const Case cases[] = {
        {0, "WinExec failed; error code = 0 \nThe system is out of memory or resources."},
        {2, "WinExec failed; error code = 2 \nThe specified file was not found."},
        {3, "WinExec failed; error code = 3 \nThe specified path was not found."},
        {11, "WinExec failed; error code = 11 \nThe .EXE file is invalid (non-Win32 .EXE or error in .EXE image)."},
        {5, "WinExec failed; error code = 5"},
        {33, nullptr},
    };
    for (const Case& c : cases) {
        MessageBoxScript boxes;
        if (c.text)
            boxes.Answer(IDOK);
        ReportWinExecError(c.code);
        if (c.text)
            EXPECT_EQ(boxes.LastText(), c.text);
        else
            EXPECT_TRUE(boxes.Boxes().empty());
    }
}

// The import hands a copy of the working copy to the merge tool and takes the merged model back.
class ImportTest : public MainFrameCommandsTest
{
protected:
    void SetUp() override
    {
        MainFrameCommandsTest::SetUp();
        theApp.m_strWorkingCopyPath = model.ModelPath();
        ppf = program.Write("work.PPF", "remained");
        // The tool's merged result: the working copy with one more object.
        model.AddRow<CMatterSet>([](CMatterSet& s) { s.m_Name = "Merged"; });
        theModelDatabase.Close();
        AfxCopyFile(model.ModelPath(), program.File("merged.mdb"), FALSE);
        theModelDatabase.OpenIfClosed();
        theModelDatabase.m_pDatabase->ExecuteSQL("DELETE FROM Matter WHERE Name = 'Merged'");
        before = Objects();
    }
    // A tool that copies the merged model over the exchange file named first in its argument,
    // with the busy marker standing meanwhile; what it writes can be replaced.
    void WriteMergeTool(const std::string& result = "cp \"$folder/merged.mdb\" \"$exchange\"\n")
    {
        WriteTool("QelMerge.EXE", "folder=$(dirname \"$0\")\nexchange=${1%%;*}\n"
                                  "touch \"$folder/_QelMerge.qel\"\n" +
                                      result + "echo \"$1\" > \"$folder/arguments\"\nrm -f \"$folder/_QelMerge.qel\"\n");
    }
    long Objects() { return model.CountRows("Matter"); }
    void RunImport()
    {
        frame->SendMessage(WM_COMMAND, ID_IMPORT_REMAINED_FILE);
        theModelDatabase.OpenIfClosed();
    }

    ModelFixture model;
    CString ppf;
    long before = 0;
};

TEST_F(ImportTest, ANormalMergeBringsTheToolsChangeIntoTheWorkingCopy)
{
    WriteMergeTool();
    AnswerImport(ppf, "Imported");
    RunImport();
    EXPECT_EQ(Objects(), before + 1);
    EXPECT_EQ(model.CountRows("Matter", "Name = 'Merged'"), 1);
    CString arguments = ReadFileBytes(program.File("arguments")).c_str();
    EXPECT_EQ(arguments, NormalizePath(program.File("_QelTmp.qel")) + ";" + NormalizePath(ppf) + ";(Imported)\n")
        << "the tool gets one argument";
}

TEST_F(ImportTest, AnEmptyOrIllegalNameCopiesNothing)
{
    WriteMergeTool();
    AnswerImport(ppf, "");
    RunImport();
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    AnswerImport(ppf, "1st form");
    RunImport();
    EXPECT_EQ(boxes.Boxes().size(), 1u) << "the name check reports itself";
    EXPECT_FALSE(AfxFileExists(program.File("_QelTmp.qel")));
    EXPECT_EQ(Objects(), before);
}

TEST_F(ImportTest, FailuresLeaveTheWorkingCopyAsItWasWithAMessage)
{
    SavedValue<DWORD> limit{CMainFrame::s_nMergeWaitLimit};
    struct Case
    {
        const char* what;
        const char* tool; // the tool's work
        bool folderInTheWay;
        const char* message;
    };
    const Case cases[] = {
        {"copy fails", "cp \"$folder/merged.mdb\" \"$exchange\"\n", true, "Error while mirroring back: On Import."},
        {"tool cannot start", "", false,
         "WinExec failed; error code = 11 \nThe .EXE file is invalid (non-Win32 .EXE or error in .EXE image)."},
        {"no model left", "echo broken > \"$exchange\"\n", false,
         "The merge tool left no model; the model is left as it was before the import."},
        {"marker stays", "cp \"$folder/merged.mdb\" \"$exchange\"\ntouch \"$folder/stay\"\n", false,
         "The merge tool has not finished; the model is left as it was before the import."},
    };
    for (const Case& c : cases) {
        AfxDeleteFile(program.File("QelMerge.EXE"));
        AfxDeleteFile(program.File("_QelTmp.qel"));
        AfxRemoveDirectory(program.File("_QelTmp.qel"));
        AfxDeleteFile(program.File("_QelMerge.qel"));
        std::string work = c.tool, what = c.what;
        if (what == "marker stays")
            // The tool ends with its marker still there.
            WriteTool("QelMerge.EXE", "folder=$(dirname \"$0\")\nexchange=${1%%;*}\n" + work +
                                          "touch \"$folder/_QelMerge.qel\"\n");
        else
            WriteMergeTool(work);
        if (what == "tool cannot start")
            chmod(program.File("QelMerge.EXE"), 0644);
        if (c.folderInTheWay)
            AfxCreateDirectory(program.File("_QelTmp.qel"));
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        AnswerImport(ppf, "Imported");
        RunImport();
        EXPECT_EQ(boxes.LastText(), c.message) << c.what;
        EXPECT_EQ(Objects(), before) << c.what;
    }
}

TEST_F(MainFrameCommandsTest, RtfExportWritesAnEmptyFileOnlyForAFormAndReportsAFolderInTheWay)
{
    int asked = 0;
    CString answer = program.File("form.RTF");
    AfxSetFileDialogPresenter([&](CFileDialog& dlg, CString& chosen) {
        ++asked;
        EXPECT_STREQ(dlg.m_ofn.lpstrTitle, "Export to Rich Text Format");
        chosen = answer;
        return TRUE;
    });
    frame->SendMessage(WM_COMMAND, ID_EXPORT_RTF);
    EXPECT_EQ(asked, 0) << "no form is active";

    OpenForm("A");
    frame->SendMessage(WM_COMMAND, ID_EXPORT_RTF);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(AfxIsRegularFile(answer));
    EXPECT_EQ(ReadFileBytes(answer), "");

    answer = program.Path() + "/folder.RTF";
    AfxCreateDirectory(answer);
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    frame->SendMessage(WM_COMMAND, ID_EXPORT_RTF);
    EXPECT_EQ(boxes.LastText(), "Warning! Cannot create file '" + answer + "', that is possibly a permission problem.");
    EXPECT_NE(ReadFileBytes(theApp.m_strModelPath + "_Log").find("Cannot create file"), std::string::npos);
}

// Help > Help File shows the main window's help text that the program folder holds, read-only
// outside the Technical Specification phase.
TEST_F(MainFrameCommandsTest, HelpFileShowsTheMainWindowsHelpTextFromTheProgramFolder)
{
    const std::string installed =
        ReadFileBytes(NormalizePath(ProgramDirectory + "/System Data Files/_MainFrame_Help_File.help"));
    ASSERT_FALSE(installed.empty()) << "the program folder has no help text for the main window";
    // A copy of the program folder's help files: the dialog writes its text back when it closes.
    TempFolder folder;
    ASSERT_TRUE(AfxCreateDirectory(folder.Path() + "/System Data Files"));
    ASSERT_TRUE(WriteFileBytes(folder.Path() + "/System Data Files/_MainFrame_Help_File.help", installed));
    SavedValue<CString> programDirectory(ProgramDirectory);
    ProgramDirectory = folder.Path();
    SavedValue<int> phase(theApp.m_nWorkingPhase);
    theApp.m_nWorkingPhase = 2;

    DialogScript dialogs;
    CString shown;
    BOOL bReadOnly = FALSE;
    dialogs.Add<CHelpEditDlg>([&](CHelpEditDlg& dlg) {
        shown = dlg.m_strText;
        bReadOnly = dlg.m_bReadOnly;
        UserClick(IDOK);
    });
    EXPECT_TRUE(UserCommand(ID_HELP_FILE));
    EXPECT_NE(shown.Find("Working phases"), -1) << shown;
    EXPECT_NE(shown.Find("File > Check Project > Definition Forms"), -1) << shown;
    EXPECT_TRUE(bReadOnly);
}
