// The function sheet editor under scripts, as a user drives it: what Save writes, the lists and
// their choosers, loading, and the failures of both files.

#include "editor/sheets/ModularSheetDlg.h"

#include "dialogs/HelpEditDlg.h"
#include "common/FunctionLibrary.h"
#include "common/ModelTables.h"
#include "editor/sheets/FunctionSheet.h"
#include "editor/sheets/SheetTestSupport_test.h"
#include "platform/core/FileFind.h"
#include "platform/core/Path.h"
#include "platform/core/ReplacementFile.h"
#include "platform/ui/CmdTarget.h"
#include "testing/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

using SheetEditorTest = SheetDialogTest;

// Runs the editor as the commands do, with the script of the running dialog.
void RunEditor(DialogScript& dialogs, std::function<void(CModularSheetDlg&)> script, UINT nCommand = ID_MODULAR_SHEET)
{
    dialogs.Add<CModularSheetDlg>(std::move(script));
    theApp.OnCmdMsg(nCommand, CN_COMMAND, nullptr, nullptr);
}

} // namespace

// Both commands open the editor with its caption. Saving at once writes empty parameter types
// although the list shows "UINT"; after a change of the list the types are its rows.
TEST_F(SheetEditorTest, SaveWritesTheStoredValuesAndTheTypesOnlyAfterAChange)
{
    // A class named twice and a row without a name are offered once and not at all.
    m_model.AddRow<CClassSourceSet>([](CClassSourceSet& s) { s.m_Class_Name = "CString"; });
    m_model.AddRow<CClassSourceSet>([](CClassSourceSet& s) { s.m_Class_Name = ""; });
    const CString first = m_files.File("first.modular");
    const CString second = m_files.File("second.modular");
    for (UINT command : {ID_MODULAR_SHEET, ID_CREATE_MODULAR_SHEET}) {
        DialogScript dialogs;
        RunEditor(
            dialogs,
            [&](CModularSheetDlg& dlg) {
                CString title;
                dlg.GetWindowText(title);
                EXPECT_EQ(title, "Edit Program Modular (Function) Sheet");
                EXPECT_EQ(Lines(dlg, IDC_MS_TYPES), (std::vector<CString>{"UINT"}));
                EXPECT_EQ(ControlText(dlg, IDC_MS_RETURN_TYPE), "bool");
                AnswerFileDialog(dialogs, first, "Save Modular Into A File", "Library\\Modular Lib\\");
                UserKey(VK_RETURN); // the default button: Save
                UserClick(IDCANCEL);
            },
            command);
        FunctionSheet sheet;
        ASSERT_EQ(ReadFunctionSheet(first, sheet), SheetRead);
        EXPECT_EQ(sheet.ParameterTypes, "");
        EXPECT_EQ(sheet.ReturnType, "bool");
    }

    DialogScript dialogs;
    RunEditor(dialogs, [&](CModularSheetDlg& dlg) {
        // Text typed into an edit reaches the members only through Add of the types.
        UserType(IDC_MS_DESCRIPTION, "Count the orders.");
        std::vector<CString> offered;
        Choose(dialogs, "int", &offered);
        UserClick(IDC_MS_ADD_TYPE);
        // The class names of the model, each once.
        EXPECT_EQ(std::count(offered.begin(), offered.end(), CString("CString")), 1);
        EXPECT_EQ(std::count(offered.begin(), offered.end(), CString("")), 0);
        EXPECT_EQ(Lines(dlg, IDC_MS_TYPES), (std::vector<CString>{"UINT", "int"}));
        // A new type goes before the selected row.
        UserSelect(IDC_MS_TYPES, 0);
        Choose(dialogs, "CString");
        UserClick(IDC_MS_ADD_TYPE);
        EXPECT_EQ(Lines(dlg, IDC_MS_TYPES), (std::vector<CString>{"CString", "UINT", "int"}));
        EXPECT_EQ(dlg.m_strParameterTypes, "CString,UINT,int");
        AnswerFileDialog(dialogs, second);
        UserClick(IDC_MS_SAVE);
        UserClick(IDCANCEL);
    });
    FunctionSheet sheet;
    ASSERT_EQ(ReadFunctionSheet(second, sheet), SheetRead);
    EXPECT_EQ(sheet.ParameterTypes, "CString,UINT,int");
    EXPECT_EQ(sheet.Description, "Count the orders.");
}

TEST_F(SheetEditorTest, TheEditsShowTheStoredValues)
{
    DialogScript dialogs;
    RunEditor(dialogs, [&](CModularSheetDlg& dlg) {
        // Typing into the return type is undone at once.
        UserType(IDC_MS_RETURN_TYPE, "int");
        EXPECT_EQ(ControlText(dlg, IDC_MS_RETURN_TYPE), "bool");
        // The text window edits the stored description and stores it with CR LF line ends.
        UserType(IDC_MS_DESCRIPTION, "typed");
        dialogs.Add<CHelpEditDlg>([](CHelpEditDlg& edit) {
            EXPECT_EQ(edit.m_strText, "");
            CString title;
            edit.GetWindowText(title);
            EXPECT_EQ(title, "Object Definition Edit");
            UserType(IDC_HELP_EDIT_TEXT, "First line\nSecond line");
            UserClick(IDOK);
        });
        UserClick(IDC_MS_EDIT_DESCRIPTION);
        EXPECT_EQ(dlg.m_strDescription, "First line\r\nSecond line");
        EXPECT_EQ(ControlText(dlg, IDC_MS_DESCRIPTION), "First line\r\nSecond line");
        // Cancelling the load puts the stored values back over typed text.
        UserType(IDC_MS_NET_HOST, "typed host");
        UserType(IDC_MS_CODES, "typed codes");
        AnswerFileDialog(dialogs, "", "Select  A  Modular  From  Our  Modular  Library", "Library\\Modular Lib");
        UserClick(IDC_MS_LOAD);
        EXPECT_EQ(ControlText(dlg, IDC_MS_NET_HOST), "");
        EXPECT_EQ(ControlText(dlg, IDC_MS_CODES), "");
        // The net host comes from the model's list.
        std::vector<CString> offered;
        Choose(dialogs, "127.0.0.1", &offered);
        UserClick(IDC_MS_CHOOSE_NET_HOST);
        EXPECT_EQ(offered, (std::vector<CString>{"127.0.0.1", "localhost"}));
        EXPECT_EQ(ControlText(dlg, IDC_MS_NET_HOST), "127.0.0.1");
        EXPECT_EQ(dlg.m_strNetHost, "127.0.0.1");
        UserClick(IDCANCEL);
    });
}

// Include lines come from the model's list once, compared without blanks; libraries from a file
// dialog; Delete asks first and, without a selected row, only refreshes.
TEST_F(SheetEditorTest, IncludeLinesLibrariesAndDeletion)
{
    DialogScript dialogs;
    dialogs.Add<CModularSheetDlg>([&](CModularSheetDlg& dlg) {
        EXPECT_EQ(Lines(dlg, IDC_MS_INCLUDES), (std::vector<CString>{"#include  \"afx.h\""}));
        Choose(dialogs, "afx.h");
        m_boxes.Answer(IDOK);
        UserClick(IDC_MS_ADD_INCLUDE);
        EXPECT_EQ(m_boxes.LastText(), "Warning! The name '#include \"afx.h\"' is already in use. Use a different name "
                                      "or remove the already use.");
        EXPECT_EQ(Lines(dlg, IDC_MS_INCLUDES).size(), 1u);

        Choose(dialogs, "math.h");
        UserClick(IDC_MS_ADD_INCLUDE);
        const CString library = m_files.Write("Lib/orders.lib", "");
        AnswerFileDialog(dialogs, library, "Select  A  Modular  From  Our  Modular  Library", "Library\\Modular Lib");
        UserSelect(IDC_MS_INCLUDES, 1);
        UserClick(IDC_MS_ADD_LIBRARY);
        EXPECT_EQ(Lines(dlg, IDC_MS_INCLUDES),
                  (std::vector<CString>{"#include  \"afx.h\"", NormalizePath(library), "#include \"math.h\""}));
        EXPECT_EQ(dlg.m_strIncludeSources, "#include  \"afx.h\";" + NormalizePath(library) + ";#include \"math.h\"");

        // No: nothing happens. Yes with a selection: the row goes. Yes without: a refresh only.
        m_boxes.Answer(IDNO);
        UserClick(IDC_MS_DELETE_INCLUDE);
        EXPECT_EQ(Lines(dlg, IDC_MS_INCLUDES).size(), 3u);
        UserSelect(IDC_MS_INCLUDES, 1);
        m_boxes.Answer(IDYES);
        UserClick(IDC_MS_DELETE_INCLUDE);
        EXPECT_EQ(m_boxes.LastText(), "Are You Sure To Delete (original) It ?");
        EXPECT_EQ(dlg.m_strIncludeSources, "#include  \"afx.h\";#include \"math.h\"");

        UserType(IDC_MS_DESCRIPTION, "typed");
        m_boxes.Answer(IDYES);
        UserClick(IDC_MS_DELETE_TYPE);
        EXPECT_EQ(Lines(dlg, IDC_MS_TYPES), (std::vector<CString>{"UINT"}));
        EXPECT_EQ(ControlText(dlg, IDC_MS_DESCRIPTION), "");
        UserSelect(IDC_MS_TYPES, 0);
        m_boxes.Answer(IDYES);
        UserClick(IDC_MS_DELETE_TYPE);
        EXPECT_TRUE(Lines(dlg, IDC_MS_TYPES).empty());
        EXPECT_EQ(dlg.m_strParameterTypes, "");
        UserClick(IDCANCEL);
    });
    CModularSheetDlg dlg;
    dlg.m_strIncludeSources = "#include  \"afx.h\"";
    dlg.DoModal();
}

// A loaded sheet fills the editor; saved under another name it gives the same bytes. A name in
// capitals loads here but is not offered by the library search.
TEST_F(SheetEditorTest, LoadThenSaveUnderAnotherName)
{
    FunctionSheet written;
    written.ParameterTypes = "UINT,CString";
    written.Description = "Show the message _Var1.";
    written.ProgramCodes = "\r\n\tAfxMessageBox(_Var2);\r\n";
    written.ReturnType = "int";
    written.IncludeSources = "#include \"afxwin.h\";#include \"math.h\"";
    written.NetHost = "localhost";
    const CString library = m_files.File("Lib");
    ASSERT_TRUE(AfxCreateDirectory(library));
    const CString capitals = library + "/Show.MODULAR";
    ASSERT_TRUE(WriteFunctionSheet(capitals, written));
    const CString copy = m_files.File("copy.modular");

    DialogScript dialogs;
    RunEditor(dialogs, [&](CModularSheetDlg& dlg) {
        AnswerFileDialog(dialogs, capitals);
        UserClick(IDC_MS_LOAD);
        EXPECT_EQ(Lines(dlg, IDC_MS_TYPES), (std::vector<CString>{"UINT", "CString"}));
        EXPECT_EQ(Lines(dlg, IDC_MS_INCLUDES), (std::vector<CString>{"#include \"afxwin.h\"", "#include \"math.h\""}));
        EXPECT_EQ(ControlText(dlg, IDC_MS_CODES), written.ProgramCodes);
        EXPECT_EQ(ControlText(dlg, IDC_MS_RETURN_TYPE), "int");
        EXPECT_EQ(ControlText(dlg, IDC_MS_NET_HOST), "localhost");
        AnswerFileDialog(dialogs, copy);
        UserClick(IDC_MS_SAVE);
        UserClick(IDCANCEL);
    });
    EXPECT_EQ(ReadFileBytes(copy), ReadFileBytes(capitals));

    int count = 0;
    CString paths[LIBRARY_SEARCH_MAX_RESULTS];
    double scores[LIBRARY_SEARCH_MAX_RESULTS];
    // The layer matches names without regard to case, so the lower-case sheet gets a name of its own.
    ASSERT_TRUE(AfxMoveFile(copy, library + "/Shown.modular"));
    FindMatchingAlgorithms(library, "?", nullptr, 0, "show the message", &count, paths, scores);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(AfxPathFileName(paths[0]), "Shown.modular");
}

// A sheet that cannot be read or written is named in message 1662, shown and logged; a rejected
// sheet changes nothing silently; a failed save keeps the older sheet byte for byte.
TEST_F(SheetEditorTest, FileFailuresAreReportedAndKeepTheOlderSheet)
{
    const CString rejected = m_files.Write("rejected.modular", "[%Description]\r\nno types\r\n");
    const CString missing = m_files.File("missing.modular");
    const CString large = m_files.Write("large.modular", std::string(FUNCTION_SHEET_MAX_BYTES + 1, 'x'));
    m_files.Write("plain", "a file, not a folder");
    const CString blocked = m_files.File("plain/new.modular");
    const CString older = m_files.File("older.modular");
    FunctionSheet old;
    old.Description = "The older sheet.";
    ASSERT_TRUE(WriteFunctionSheet(older, old));
    const std::string olderBytes = ReadFileBytes(older);

    DialogScript dialogs;
    RunEditor(dialogs, [&](CModularSheetDlg& dlg) {
        AnswerFileDialog(dialogs, rejected);
        UserClick(IDC_MS_LOAD);
        EXPECT_TRUE(m_boxes.Boxes().empty());
        EXPECT_EQ(Lines(dlg, IDC_MS_TYPES), (std::vector<CString>{"UINT"}));

        struct Case
        {
            CString path;
            UINT button;
            CString named;
        };
        const Case cases[] = {
            {missing, IDC_MS_LOAD, NormalizePath(missing)},
            {large, IDC_MS_LOAD, NormalizePath(large) + " (1048577 bytes, more than the 1048576 a sheet may have)"},
            {blocked, IDC_MS_SAVE, NormalizePath(blocked)},
        };
        for (const Case& c : cases) {
            AnswerFileDialog(dialogs, c.path);
            m_boxes.Answer(IDOK);
            UserClick(c.button);
            const CString text =
                "Warning! Cannot create file '" + c.named + "', that is possibly a permission problem.";
            EXPECT_EQ(m_boxes.LastText(), text);
            EXPECT_NE(Log().find(text.Str()), std::string::npos) << text;
        }

        // The disk fills up half-way.
        dlg.m_strDescription = CString('d', 5000);
        AnswerFileDialog(dialogs, older);
        m_boxes.Answer(IDOK);
        {
            FileSizeLimit limit(1000);
            UserClick(IDC_MS_SAVE);
        }
        EXPECT_EQ(ReadFileBytes(older), olderBytes);

        // The new sheet cannot take the older one's place: something holds it by then.
        static CString s_held;
        static FileOperationGuard s_guard;
        s_held = NormalizePath(older);
        s_guard = AfxGetFileOperationGuard();
        AfxSetFileSyncFunction([](int fd) {
            AfxSetFileOperationGuard(
                [](const CString& path) { return path == s_held || (s_guard && s_guard(path)) ? TRUE : FALSE; });
            return ::fsync(fd);
        });
        AnswerFileDialog(dialogs, older);
        m_boxes.Answer(IDOK);
        UserClick(IDC_MS_SAVE);
        AfxSetFileSyncFunction(nullptr);
        AfxSetFileOperationGuard(s_guard);
        EXPECT_EQ(ReadFileBytes(older), olderBytes);
        EXPECT_EQ(m_boxes.Boxes().size(), 5u);
        EXPECT_EQ(m_boxes.LastText(),
                  "Warning! Cannot create file '" + NormalizePath(older) + "', that is possibly a permission problem.");
        EXPECT_NE(Log().find(m_boxes.LastText().Str()), std::string::npos);
        UserClick(IDCANCEL);
    });

    // Nothing but the sheets is left in the folder: no temporary file.
    CFileFind finder;
    int files = 0;
    for (BOOL more = finder.FindFile(m_files.Path() + "/*"); more;) {
        more = finder.FindNextFile();
        if (!finder.IsDots() && !finder.IsDirectory())
            ++files;
    }
    EXPECT_EQ(files, 4); // rejected, large, plain, older
}
