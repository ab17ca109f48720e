// The folder of a generated program: the program-directory dialog with its Browse, and the folder
// chooser's Accept rules.

#include "dialogs/ProgramDirectoryDlg.h"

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

// The edit box's text and selection.
struct EditState
{
    CString text;
    int start, end;
};

EditState ReadEdit()
{
    HWND edit = AfxFindUserControl(IDC_SELECT_DIRECTORY_EDIT);
    char buffer[1024] = {};
    GetWindowText(edit, buffer, sizeof buffer);
    DWORD selection = (DWORD)SendMessage(edit, EM_GETSEL);
    return {buffer, (int)LOWORD(selection), (int)HIWORD(selection)};
}

TEST_F(ProgramDirectoryTest, TypingCompletesTheOneMatchingFolderAndKeysSettleTheEntry)
{
    m_folder.Write("Orders/x.txt", "x");
    m_folder.Write("Ordinal.txt", "x");
    m_folder.Write("OLD/x.txt", "x");
    m_folder.Write("Pa/x.txt", "x");
    m_folder.Write("Pb/x.txt", "x");
    const CString base = m_folder.Path() + "/";
    MessageBoxScript boxes;
    boxes.Answer(IDYES);
    m_dialogs.Add<CSelectDirectoryDlg>([base](CSelectDirectoryDlg& dlg) {
        HWND edit = AfxFindUserControl(IDC_SELECT_DIRECTORY_EDIT);
        // The box is one line high, like the file-name box it replaces (not the file types' list).
        CRect box, name;
        GetWindowRect(edit, &box);
        dlg.GetDlgItem(0x480)->GetWindowRect(&name);
        EXPECT_EQ(box.Height(), name.Height());
        // One folder begins with "Or" (the file does not count): its name is completed and the
        // added part selected, so that typing on replaces it.
        UserType(edit, base + "Or");
        EditState state = ReadEdit();
        EXPECT_EQ(state.text, base + "Orders");
        EXPECT_EQ(state.start, base.GetLength() + 2);
        EXPECT_EQ(state.end, base.GetLength() + 6);
        SendMessage(edit, WM_CHAR, 'd', 1);
        EXPECT_EQ(ReadEdit().text, base + "Orders");
        EXPECT_EQ(ReadEdit().start, base.GetLength() + 3);
        // A name in capitals is completed with small letters, or in capitals when the last typed
        // letter is a capital where the name has a small one.
        UserType(edit, base + "ol");
        EXPECT_EQ(ReadEdit().text, base + "old");
        UserType(edit, base + "oL");
        EXPECT_EQ(ReadEdit().text, base + "oLD");
        // Two folders begin with "P": nothing is added.
        UserType(edit, base + "P");
        EXPECT_EQ(ReadEdit().text, base + "P");
        // Tab goes on to Accept and adds nothing.
        UserType(edit, base + "Orders");
        UserKey(VK_TAB);
        EXPECT_EQ(GetFocus(), AfxFindUserControl(IDC_SELECT_DIRECTORY_ACCEPT));
        EXPECT_EQ(ReadEdit().text, base + "Orders");
        // Enter settles an existing folder: the separator is added and the dialog stays open.
        SetFocus(edit);
        UserKey(VK_RETURN);
        EXPECT_EQ(ReadEdit().text, base + "Orders\\");
        EXPECT_EQ(dlg.GetDirectory(), base + "Orders\\");
        EXPECT_EQ(GetFocus(), edit);
        // Enter on a missing folder asks; Yes makes it and settles it.
        UserType(edit, base + "New");
        UserKey(VK_RETURN);
        EXPECT_EQ(dlg.GetDirectory(), base + "New\\");
        // Accept ends the dialog with the settled folder.
        UserClick(IDC_SELECT_DIRECTORY_ACCEPT);
    });
    CSelectDirectoryDlg dlg(m_folder.Path(), "");
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{base + "New\nThis folder does not exist.\n\nDo you want to create it?"}));
    EXPECT_TRUE(AfxIsDirectory(base + "New"));
    EXPECT_EQ(dlg.GetDirectory(), base + "New\\");
}

TEST_F(ProgramDirectoryTest, AFolderIsTakenByOpeningItNotBySelectingInIt)
{
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    const CString folder = NormalizePath(m_folder.Path());
    m_dialogs.Add<CSelectDirectoryDlg>([folder](CSelectDirectoryDlg& dlg) {
        dlg.OnFolderChange();
        EditState state = ReadEdit();
        EXPECT_EQ(state.text, folder + "\\");
        EXPECT_EQ(state.start, 0);
        EXPECT_EQ(state.end, state.text.GetLength());
        // The first selection change keeps the folder, the second empties it.
        dlg.OnFileNameChange();
        EXPECT_EQ(ReadEdit().text, folder + "\\");
        dlg.OnFileNameChange();
        EXPECT_EQ(ReadEdit().text, "");
        EXPECT_EQ(GetFocus(), AfxFindUserControl(IDC_SELECT_DIRECTORY_EDIT));
        UserClick(IDC_SELECT_DIRECTORY_ACCEPT);
        UserClick(IDCANCEL);
    });
    CSelectDirectoryDlg dlg(m_folder.Path(), "");
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{"Wrong! the directory name is a NULL string.\n"
                                                   "You should 'Double Click' a directory name to get a correct name.\n"}));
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
