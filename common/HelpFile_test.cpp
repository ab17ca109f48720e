// The help-text files: shown in the help-edit dialog, editable only in the Technical Specification
// phase, and always written back; a failed write keeps the old file.

#include "dialogs/HelpEditDlg.h"
#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "platform/core/Path.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/FileSizeLimit.h"
#include "testing/OrvoTest.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A program folder of the test's own, so that the help files of the build stay untouched.
class HelpFileTest : public OrvoTest
{
protected:
    void SetUp() override
    {
        m_savedProgramDirectory = ProgramDirectory;
        m_savedPhase = theApp.m_nWorkingPhase;
        ProgramDirectory = m_program.Path();
        theApp.m_nWorkingPhase = 2;
    }
    void TearDown() override
    {
        ProgramDirectory = m_savedProgramDirectory;
        theApp.m_nWorkingPhase = m_savedPhase;
    }

    CString HelpPath() const { return m_program.File("System Data Files/_Workflow_Help_File.help"); }
    void WriteHelp(const std::string& bytes) const { m_program.Write("System Data Files/_Workflow_Help_File.help", bytes); }
    std::string ReadHelp() const { return ReadFileBytes(HelpPath()); }

    TempFolder m_program;

private:
    CString m_savedProgramDirectory;
    int m_savedPhase = 0;
};

} // namespace

TEST_F(HelpFileTest, TheTextIsShownAndWrittenBackWithEveryLineEndedByCrLf)
{
    struct Case
    {
        std::string stored;
        CString shown;
        std::string written;
    };
    const Case cases[] = {
        {"First\r\nSecond\r\n", "First\r\nSecond\r\n", "First\r\nSecond\r\n"},
        {"First\r\nLast", "First\r\nLast\r\n", "First\r\nLast\r\n"},
        {"Unix\nlines\n", "Unix\r\nlines\r\n", "Unix\r\nlines\r\n"},
        {"帮助\r\n", "帮助\r\n", "帮助\r\n"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        WriteHelp(c.stored);
        DialogScript dialogs;
        dialogs.Add<CHelpEditDlg>([&](CHelpEditDlg& dlg) {
            CString caption;
            dlg.GetWindowText(caption);
            EXPECT_EQ(caption, "Help Edit File");
            CString shown;
            dlg.GetDlgItemText(IDC_HELP_EDIT_TEXT, shown);
            EXPECT_EQ(shown, c.shown);
            UserClick(IDOK);
        });
        theApp.EditHelpFile("_Workflow_Help_File.help");
        EXPECT_EQ(ReadHelp(), c.written);
    }
}

TEST_F(HelpFileTest, OnlyTheTechnicalSpecificationPhaseMayChangeTheText)
{
    struct Case
    {
        int phase;
        std::string written;
    };
    const Case cases[] = {{2, "Old help\r\n"}, {8, "Old help\r\n"}, {32, "New help\r\nline"}, {2 | 32, "New help\r\nline"}};
    for (const Case& c : cases) {
        theApp.m_nWorkingPhase = c.phase;
        WriteHelp("Old help\r\n");
        DialogScript dialogs;
        dialogs.Add<CHelpEditDlg>([](CHelpEditDlg&) {
            UserType(IDC_HELP_EDIT_TEXT, "New help\nline");
            UserClick(IDOK);
        });
        theApp.EditHelpFile("_Workflow_Help_File.help");
        EXPECT_EQ(ReadHelp(), c.written) << "phase " << c.phase;
    }
}

TEST_F(HelpFileTest, CancelOnAMissingFileMakesAnEmptyOne)
{
    m_program.Write("System Data Files/other.txt", "x");
    theApp.m_nWorkingPhase = 32;
    DialogScript dialogs;
    dialogs.Add<CHelpEditDlg>([](CHelpEditDlg&) {
        UserType(IDC_HELP_EDIT_TEXT, "Typed, then cancelled");
        UserKey(VK_ESCAPE);
    });
    theApp.EditHelpFile("_Workflow_Help_File.help");
    EXPECT_TRUE(AfxIsRegularFile(HelpPath()));
    EXPECT_EQ(ReadHelp(), "");
    EXPECT_TRUE(m_boxes.Texts().empty());
}

TEST_F(HelpFileTest, FailuresAreReportedAndKeepTheOldFile)
{
    // Without the help folder nothing can be written.
    {
        DialogScript dialogs;
        dialogs.Add<CHelpEditDlg>([](CHelpEditDlg&) { UserClick(IDOK); });
        m_boxes.Answer(IDOK);
        theApp.EditHelpFile("_Workflow_Help_File.help");
        EXPECT_EQ(m_boxes.LastText(), "Can't open the help file for writting back");
        EXPECT_FALSE(AfxFileExists(HelpPath()));
    }
    // A folder where the file should be cannot be read: no dialog, nothing written.
    {
        m_program.Write("System Data Files/_Workflow_Help_File.help/inside.txt", "x");
        m_boxes.Answer(IDOK);
        theApp.EditHelpFile("_Workflow_Help_File.help");
        EXPECT_EQ(m_boxes.LastText(), "Can't open the help file");
        EXPECT_TRUE(AfxIsDirectory(HelpPath()));
    }
    // A write that fails half-way leaves the old text in place.
    {
        const std::string old = "Old help\r\n";
        m_program.Write("System Data Files/_Other_Help_File.help", old);
        theApp.m_nWorkingPhase = 32;
        DialogScript dialogs;
        dialogs.Add<CHelpEditDlg>([](CHelpEditDlg&) {
            UserType(IDC_HELP_EDIT_TEXT, CString('x', 5000));
            UserClick(IDOK);
        });
        m_boxes.Answer(IDOK);
        {
            FileSizeLimit limit(1000);
            theApp.EditHelpFile("_Other_Help_File.help");
        }
        EXPECT_EQ(m_boxes.LastText(), "Can't open the help file for writting back");
        EXPECT_EQ(ReadFileBytes(m_program.File("System Data Files/_Other_Help_File.help")), old);
    }
}
