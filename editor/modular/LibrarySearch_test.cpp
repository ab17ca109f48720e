// Search and Auto-Collect over the program's sample library and sheets of the test: what each
// searches for, which sheets it offers in which order, and what it takes over.

#include "editor/modular/ModularCodesTestSupport_test.h"

#include "common/FunctionLibrary.h"
#include "editor/sheets/FunctionSheet.h"
#include "editor/sheets/ListNameDescriptionDlg.h"
#include "formrules/FormStore.h"
#include "platform/ui/FileDialog.h"
#include "testing/TempFolder.h"

#include <vector>

namespace {

const int kDesigning = 2;
const int kValidating = 8;

class LibrarySearchTest : public ModularCodesTest
{
protected:
    LibrarySearchTest()
    {
        // The sample library of the program, and a folder of sheets of the test beside it.
        const CString sample = ProgramDirectory + "/Library/Modular Lib/";
        for (const char* name : {"Show Message.modular", "Save Text File.modular", "Text/Format Date.modular"})
            WriteFileBytes(m_program.File((CString("Library/Modular Lib/") + name)),
                           ReadFileBytes(sample + name));
        ProgramDirectory = m_program.Path();
    }
    // A sheet of the test under "\Library\Modular Lib\Test"; returns its path.
    CString AddSheet(LPCTSTR name, LPCTSTR types, LPCTSTR description, LPCTSTR returnType = "bool")
    {
        FunctionSheet sheet;
        sheet.ParameterTypes = types;
        sheet.Description = description;
        sheet.ProgramCodes = "\treturn true;\r\n";
        sheet.ReturnType = returnType;
        sheet.IncludeSources = "#include \"afx.h\"";
        sheet.NetHost = "host";
        const CString path = ProgramDirectory + "\\Library\\Modular Lib\\Test\\" + name;
        WriteFileBytes(m_program.File("Library/Modular Lib/Test/x"), "");
        EXPECT_TRUE(WriteFunctionSheet(path, sheet));
        return path;
    }
    // The next name-and-description list: records its names and accepts the one given (none
    // cancels).
    static void Pick(DialogScript& dialogs, std::vector<CString>* pNames, CString name)
    {
        dialogs.Add<CListNameDescriptionDlg>([pNames, name](CListNameDescriptionDlg& dlg) {
            *pNames = Lines(dlg, IDC_LND_NAMES);
            auto found = std::find(pNames->begin(), pNames->end(), name);
            if (found == pNames->end()) {
                UserClick(IDCANCEL);
                return;
            }
            UserSelect(IDC_LND_NAMES, (int)(found - pNames->begin()));
            UserClick(IDC_LND_ACCEPT);
        });
    }

    TempFolder m_program;
    SavedValue<CString> m_savedProgramDirectory{ProgramDirectory};
};

} // namespace

TEST_F(LibrarySearchTest, SearchTakesAPickedSheetOfTheRequiredReturnType)
{
    AddStep();
    const CString empty = AddSheet("Beep.modular", "", "Beep once.");
    const CString counting = AddSheet("Count.modular", "CString", "Count the words.", "int");
    Run(
        [](CProcessModularCodesDlg& dlg) {
            dlg.m_strFunctionCall = "(int)";
            dlg.m_strParameterData = "(int)  n";
            dlg.m_strModularFileName = "\\Modular Lib\\Old.modular";
        },
        [&](CProcessModularCodesDlg& dlg) {
            DialogScript dialogs;
            dialogs.Add<CFileDialog>([&](CFileDialog& files) {
                EXPECT_EQ(CString(files.m_ofn.lpstrTitle), "Select  A  Modular  From  Our  Modular  Library");
                UserType(edt1, counting);
                UserClick(IDOK);
            });
            m_boxes.Answer(IDOK);
            UserClick(IDC_PMC_SEARCH);
            EXPECT_EQ(m_boxes.LastText(),
                      "Wrong!  The modular program type 'int' is different with required return type 'bool'");
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_TYPES), std::vector<CString>{"int"});

            dialogs.Add<CFileDialog>([&](CFileDialog&) {
                UserType(edt1, empty);
                UserClick(IDOK);
            });
            UserClick(IDC_PMC_SEARCH);
            EXPECT_EQ(dlg.m_strFunctionCall, "()");
            EXPECT_TRUE(Lines(dlg, IDC_PMC_PARAMETER_TYPES).empty());
            EXPECT_TRUE(Lines(dlg, IDC_PMC_PARAMETER_DATA).empty());
            EXPECT_EQ(Lines(dlg, IDC_PMC_INCLUDES), std::vector<CString>{"#include \"afx.h\""});
            EXPECT_EQ(ControlText(dlg, IDC_PMC_MODULAR_DESCRIPTION), "Beep once.");
            EXPECT_EQ(ControlText(dlg, IDC_PMC_NET_HOST), "host");
            EXPECT_EQ(dlg.m_strModularFileName, "\\Modular Lib\\Old.modular");
            // A described function is not searched again.
            EXPECT_FALSE(Shown(dlg, IDC_PMC_SEARCH));
            UserClick(IDCANCEL);
        });
}

// "Show the message "Hello 'user'" on screen": the message wants a string of the string table
// (UINT) and the type of its variable; the technical description names the variable instead.
TEST_F(LibrarySearchTest, AutoCollectSearchesForWhatTheDescriptionAsks)
{
    AddStep();
    theApp.m_nWorkingPhase = kDesigning;
    const CString userType = theFormStore.GetWordCppType("user");
    AddSheet("Greet.modular", "UINT," + userType, "Greet the user with a message on screen.");
    AddSheet("Echo.modular", "CString", "Echo a text on screen.");
    struct Case
    {
        const char* label;
        int phase;
        const char* processDescription;
        std::vector<CString> offered;
        const char* technical;
    };
    const Case cases[] = {
        {"quoted message", kDesigning, "Show the message \"Hello 'user'\" on screen\r\n\r\nMore text.",
         {"\\Test\\Greet.modular"}, " Show the message  with one variable  on screen"},
        {"no quotes", kDesigning, "Show a text on screen\r\n//## not this line\r\n\"x 'y'\"", {"\\Test\\Echo.modular"},
         " Show a text on screen"},
        {"validating", kValidating, "Show the message \"Hello 'user'\" on screen",
         {"\\Show Message.modular", "\\Test\\Echo.modular", "\\Test\\Greet.modular"}, "screen message"},
    };
    for (const Case& c : cases) {
        theApp.m_nWorkingPhase = c.phase;
        std::vector<CString> offered;
        Run(
            [&](CProcessModularCodesDlg& dlg) {
                dlg.m_strProcessDescription = c.processDescription;
                dlg.m_strTechnicalDescription = "  screen message\n";
            },
            [&](CProcessModularCodesDlg& dlg) {
                DialogScript dialogs;
                Pick(dialogs, &offered, "");
                UserClick(IDC_PMC_AUTO_COLLECT);
                EXPECT_EQ(dlg.m_strTechnicalDescription, c.technical) << c.label;
                UserClick(IDCANCEL);
            });
        std::sort(offered.begin(), offered.end());
        EXPECT_EQ(offered, c.offered) << c.label;
    }
}

TEST_F(LibrarySearchTest, AutoCollectOffersTheBestFirstAndTakesTheChosenSheet)
{
    AddStep();
    theApp.m_nWorkingPhase = kValidating;
    AddSheet("Twin A.modular", "UINT,CString", "Print the report twice.");
    AddSheet("Twin B.modular", "UINT,CString", "Print the report twice.");
    AddSheet("Best.modular", "UINT,CString", "Print report printer.");
    // The search's own order of the two equal sheets.
    int count = 0;
    std::vector<CString> paths(LIBRARY_SEARCH_MAX_RESULTS);
    std::vector<double> scores(LIBRARY_SEARCH_MAX_RESULTS);
    FindMatchingAlgorithms(ModularLibraryFolder(), "?", nullptr, 0, "print report printer", &count, paths.data(),
                           scores.data());
    std::vector<CString> twins;
    for (int i = 0; i < count; ++i)
        if (paths[i].Find("Twin") >= 0)
            twins.push_back(paths[i].Mid(paths[i].Find("\\Test\\")));
    ASSERT_EQ(twins.size(), 2u);

    // Nothing in the library fits: no list, no message, nothing changes.
    Run([](CProcessModularCodesDlg& dlg) { dlg.m_strTechnicalDescription = "zebra"; },
        [&](CProcessModularCodesDlg& dlg) {
            UserClick(IDC_PMC_AUTO_COLLECT);
            EXPECT_TRUE(dlg.m_strModularFileName.IsEmpty());
            EXPECT_TRUE(dlg.m_strModularDescription.IsEmpty());
            UserClick(IDCANCEL);
        });

    Run(
        [](CProcessModularCodesDlg& dlg) {
            dlg.m_strTechnicalDescription = "print report printer";
            dlg.m_strParameterData = "(int)  n";
        },
        [&](CProcessModularCodesDlg& dlg) {
            DialogScript dialogs;
            std::vector<CString> offered;
            Pick(dialogs, &offered, "\\Test\\Best.modular");
            UserClick(IDC_PMC_AUTO_COLLECT);
            ASSERT_GE(offered.size(), 3u);
            EXPECT_EQ(offered[0], "\\Test\\Best.modular");
            auto first = std::find(offered.begin(), offered.end(), twins[0]);
            ASSERT_NE(first, offered.end());
            ASSERT_NE(first + 1, offered.end());
            EXPECT_EQ(*(first + 1), twins[1]);
            EXPECT_EQ(dlg.m_strModularFileName, "\\Modular Lib\\Test\\Best.modular");
            EXPECT_EQ(Lines(dlg, IDC_PMC_PARAMETER_TYPES), (std::vector<CString>{"UINT", "CString"}));
            EXPECT_TRUE(Lines(dlg, IDC_PMC_PARAMETER_DATA).empty());
            EXPECT_EQ(dlg.m_strFunctionCall, "(UINT,CString)");
            EXPECT_EQ(ControlText(dlg, IDC_PMC_MODULAR_DESCRIPTION), "Print report printer.");
            UserClick(IDCANCEL);
        });
}

// The search takes at most ten wanted types: the message's UINT and nine variables. A tenth
// variable is left out, and the designer is told which.
TEST_F(LibrarySearchTest, AMessageWithTooManyVariablesIsSearchedWithTheFirstNine)
{
    AddStep();
    theApp.m_nWorkingPhase = kDesigning;
    Run(
        [](CProcessModularCodesDlg& dlg) {
            dlg.m_strProcessDescription = "Say \"'a' 'b' 'c' 'd' 'e' 'f' 'g' 'h' 'i' 'j'\" now";
            dlg.m_strTechnicalDescription = "zebra";
        },
        [&](CProcessModularCodesDlg& dlg) {
            m_boxes.Answer(IDOK);
            UserClick(IDC_PMC_AUTO_COLLECT);
            EXPECT_EQ(m_boxes.Texts(),
                      std::vector<CString>{"The variable 'j' is left out of the library search: a message is searched "
                                           "with at most 9 variables."});
            EXPECT_EQ(dlg.m_strTechnicalDescription, " Say  with more variables  now");
            UserClick(IDCANCEL);
        });
}
