// The folder of a generated program: the program-directory dialog with its Browse, and the folder
// chooser's Accept rules.

#include "app/ProgramDirectoryDlg.h"

#include "common/Globals.h"
#include "platform/core/Path.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"
#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class ProgramDirectoryTest : public OrvoTest
{
protected:
    ProgramDirectoryTest() : m_language(NativeLanguageMode) { NativeLanguageMode = 0; }

    SavedValue<int> m_language;
    DialogScript m_dialogs;
    TempFolder m_folder;
};

TEST_F(ProgramDirectoryTest, AcceptRefusesWhatIsNoFolder)
{
    CString file = m_folder.Write("plain.txt", "x");
    struct Case
    {
        CString typed;
        CString message;
    };
    const Case cases[] = {
        {"\\\\", "\\\\\nThis is not a valid folder."},
        {"Q:", "Q:\nThe drive is invalid."},
        {"Q:\\", "Q:\\\nThe drive is invalid."},
        {"Q:\\Orders", "Q:\\Orders\nThe drive is invalid."},
        {"\\\\server", "\\\\server\nThis is not a valid folder."},
        {file, file + "\nThis is a file not a directory."},
    };
    for (const Case& c : cases) {
        MessageBoxScript boxes;
        boxes.Answer(IDOK);
        CString typed = c.typed;
        m_dialogs.Add<CSelectDirectoryDlg>([typed](CSelectDirectoryDlg&) {
            UserType(IDC_SELECT_DIRECTORY_EDIT, typed);
            UserClick(IDC_SELECT_DIRECTORY_ACCEPT);
            // Refused: the dialog is still open.
            UserClick(IDCANCEL);
        });
        CSelectDirectoryDlg dlg(m_folder.Path(), "");
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << c.typed;
        EXPECT_EQ(boxes.Texts(), (std::vector<CString>{c.message})) << c.typed;
    }
}

TEST_F(ProgramDirectoryTest, AMissingFolderIsOfferedForCreationAndAnExistingOneTaken)
{
    CString missing = m_folder.Path() + "/Made";
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        m_dialogs.Add<CSelectDirectoryDlg>([missing](CSelectDirectoryDlg&) {
            UserType(IDC_SELECT_DIRECTORY_EDIT, missing);
            UserClick(IDC_SELECT_DIRECTORY_ACCEPT);
        });
        CSelectDirectoryDlg dlg(m_folder.Path(), "");
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(boxes.Texts(),
                  (std::vector<CString>{missing + "\nThis folder does not exist.\n\nDo you want to create it?"}));
        EXPECT_EQ(dlg.GetDirectory(), missing + "\\");
        EXPECT_TRUE(AfxIsDirectory(missing));
    }
    {
        // No: nothing is made and the dialog stays open.
        MessageBoxScript boxes;
        boxes.Answer(IDNO);
        CString other = m_folder.Path() + "/NotMade";
        m_dialogs.Add<CSelectDirectoryDlg>([other](CSelectDirectoryDlg&) {
            UserType(IDC_SELECT_DIRECTORY_EDIT, other);
            UserClick(IDC_SELECT_DIRECTORY_ACCEPT);
            UserClick(IDCANCEL);
        });
        CSelectDirectoryDlg dlg(m_folder.Path(), "");
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_FALSE(AfxFileExists(other));
    }
}

TEST_F(ProgramDirectoryTest, TheProgramDirectoryDialogBrowsesConfirmsAndCancels)
{
    // OK takes the folder of the edit box; Browse fills it from the chooser without its last "\".
    CProgramDirectoryDlg dlg;
    dlg.m_strInitialDir = m_folder.Path();
    m_dialogs.Add<CProgramDirectoryDlg>([](CProgramDirectoryDlg&) {
        EXPECT_TRUE(IsWindowVisible(AfxFindUserControl(IDC_PROGRAM_DIRECTORY_BROWSE)));
        EXPECT_FALSE(IsWindowVisible(AfxFindUserControl(IDC_PROGRAM_DIRECTORY_BROWSE_AGAIN)));
        UserClick(IDC_PROGRAM_DIRECTORY_BROWSE);
        EXPECT_FALSE(IsWindowVisible(AfxFindUserControl(IDC_PROGRAM_DIRECTORY_BROWSE)));
        UserClick(IDC_PROGRAM_DIRECTORY_OK);
    });
    CString chosen = m_folder.Path();
    m_dialogs.Add<CSelectDirectoryDlg>([chosen](CSelectDirectoryDlg&) {
        UserType(IDC_SELECT_DIRECTORY_EDIT, chosen);
        UserClick(IDC_SELECT_DIRECTORY_ACCEPT);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strDirectory, m_folder.Path());

    // Cancel asks first: No keeps the dialog, Yes ends it.
    MessageBoxScript boxes;
    boxes.Answer(IDNO).Answer(IDYES);
    CProgramDirectoryDlg second;
    m_dialogs.Add<CProgramDirectoryDlg>([](CProgramDirectoryDlg&) {
        UserClick(IDCANCEL);
        UserClick(IDCANCEL);
    });
    EXPECT_EQ(second.DoModal(), IDCANCEL);
    EXPECT_EQ(boxes.Boxes().size(), 2u);
}

} // namespace
