// The name input dialog as a user meets it: OK appears with the first typed character, the name
// comes back trimmed, Enter without a name says it is missing, the identifier check runs in the
// English interface only, and Cancel asks while Esc does not.

#include "dialogs/NameInputDlg.h"

#include "dialogs/DialogTestSupport_test.h"
#include "platform/gdi/SysColor.h"
#include "platform/ui/UserActions.h"
#include "resource.h"

#include <gtest/gtest.h>

using NameInputDlgTest = DialogTest;

TEST_F(NameInputDlgTest, OkAppearsWithTheFirstTypedTextAndStays)
{
    DialogScript dialogs;
    dialogs.Add<CNameInputDlg>([&](CNameInputDlg& dlg) {
        // The caller's texts replace the template's, even when empty.
        EXPECT_EQ(ControlText(dlg, IDC_NAME_PROMPT), "Project Name:");
        CString caption;
        dlg.GetWindowText(caption);
        EXPECT_EQ(caption, "");
        EXPECT_FALSE(Shown(dlg, IDC_NAME_OK));
        UserType(IDC_NAME_EDIT, "x");
        EXPECT_TRUE(Shown(dlg, IDC_NAME_OK));
        UserType(IDC_NAME_EDIT, "");
        EXPECT_TRUE(Shown(dlg, IDC_NAME_OK));
        // The box takes at most 255 characters.
        UserType(IDC_NAME_EDIT, CString('n', 300));
        EXPECT_EQ(ControlText(dlg, IDC_NAME_EDIT).GetLength(), 255);
        // The shared colours: the tooltip colour behind the box, light green behind the rest.
        const COLORREF tooltip = GetSysColor(COLOR_INFOBK);
        EXPECT_EQ(PaintColors(dlg, IDC_NAME_EDIT), std::make_pair(tooltip, true));
        EXPECT_EQ(PaintColors(dlg, IDC_NAME_PROMPT), std::make_pair(RGB(152, 255, 204), true));
        EXPECT_EQ(PaintColors(dlg, IDC_NAME_OK), std::make_pair(RGB(152, 255, 204), true));
        UserType(IDC_NAME_EDIT, "  Order  Item \t");
        UserClick(IDC_NAME_OK);
    });
    CNameInputDlg dlg;
    dlg.m_strPrompt = "Project Name:";
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Inner blanks stay; the ends are trimmed.
    EXPECT_EQ(dlg.m_strName, "Order  Item");
    EXPECT_TRUE(m_boxes.Texts().empty());
}

TEST_F(NameInputDlgTest, OpensWithTheCallersNameAndPlace)
{
    DialogScript dialogs;
    dialogs.Add<CNameInputDlg>([&](CNameInputDlg& dlg) {
        EXPECT_EQ(dlg.GetTemplateID(), 10125u);
        EXPECT_TRUE(Shown(dlg, IDC_NAME_OK));
        CRect r;
        dlg.GetWindowRect(&r);
        EXPECT_EQ(r.TopLeft(), CPoint(10, 20));
        // The prompt is written once more on the first tick after opening.
        dlg.SetDlgItemText(IDC_NAME_PROMPT, "changed");
        AdvanceClock(100);
        EXPECT_EQ(ControlText(dlg, IDC_NAME_PROMPT), "Search Name");
        UserKey(VK_RETURN);
    });
    DialogIdTable[14] = 10125;
    CNameInputDlg dlg;
    EXPECT_EQ(DialogIdTable[14], 125);
    dlg.m_strName = "Order";
    dlg.m_strPrompt = "Search Name";
    dlg.m_nLeft = 10;
    dlg.m_nTop = -20;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strName, "Order");
}

TEST_F(NameInputDlgTest, TheIdentifierCheckRunsInTheEnglishInterfaceOnly)
{
    struct Case
    {
        int native;
        int noCheck;
        const char* typed;
        int answer; // to the confirm-cancel question; 0 when none comes
        INT_PTR result;
        std::vector<CString> boxes;
    };
    const CString warning = "Warning! An Illegal identifier '1st Order'\nA name begins with a letter (A to Z, a to z) or '_', not with '1'.";
    const CString confirm = "Are You Sure To Cancel  ?";
    const Case cases[] = {
        {0, 0, "Order_2", 0, IDOK, {}},
        {0, 0, "1st Order", IDYES, IDCANCEL, {warning, confirm}},
        // No keeps the dialog open with the text; the script then leaves with Esc, which asks nothing.
        {0, 0, "1st Order", IDNO, IDCANCEL, {warning, confirm}},
        {0, 1, "1st Order", 0, IDOK, {}},
        {1, 0, "1st Order", 0, IDOK, {}},
    };
    for (const Case& c : cases) {
        NativeLanguageMode = c.native;
        MessageBoxScript boxes;
        DialogScript dialogs;
        CString textAfterNo;
        dialogs.Add<CNameInputDlg>([&](CNameInputDlg& dlg) {
            UserType(IDC_NAME_EDIT, c.typed);
            if (c.answer)
                boxes.Answer(IDOK).Answer(c.answer);
            UserClick(IDC_NAME_OK);
            if (dlg.ContinueModal()) {
                textAfterNo = ControlText(dlg, IDC_NAME_EDIT);
                UserKey(VK_ESCAPE);
            }
        });
        CNameInputDlg dlg;
        dlg.m_bNoNameCheck = c.noCheck;
        EXPECT_EQ(dlg.DoModal(), c.result) << c.typed << " native " << c.native;
        EXPECT_EQ(boxes.Texts(), c.boxes) << c.typed << " native " << c.native;
        if (c.answer == IDNO) {
            EXPECT_EQ(textAfterNo, c.typed);
        }
    }
}

// Enter presses OK while OK is still hidden: an empty name (blanks only too) is told to be missing
// in the interface language, with the box and not the identifier warning, and the dialog stays
// with the keyboard in its box until a name comes. A dialog that asks for any text takes it empty.
TEST_F(NameInputDlgTest, EnterWithoutANameSaysItIsMissingAndTheDialogStays)
{
    struct Case
    {
        int native;
        int noCheck;
        const char* typed;
        std::vector<CString> boxes;
        INT_PTR result;
        const char* name;
    };
    const Case cases[] = {
        {0, 0, "", {"Wrong! Name is empty."}, IDOK, "Order"},
        {0, 0, "   ", {"Wrong! Name is empty."}, IDOK, "Order"},
        {1, 0, "", {"错误! 名字是空的."}, IDOK, "Order"},
        {0, 1, "", {}, IDOK, ""},
    };
    for (const Case& c : cases) {
        NativeLanguageMode = c.native;
        MessageBoxScript boxes;
        DialogScript dialogs;
        dialogs.Add<CNameInputDlg>([&](CNameInputDlg& dlg) {
            EXPECT_FALSE(Shown(dlg, IDC_NAME_OK));
            if (*c.typed)
                UserType(IDC_NAME_EDIT, c.typed);
            for (size_t i = 0; i < c.boxes.size(); ++i)
                boxes.Answer(IDOK);
            UserKey(VK_RETURN);
            if (!dlg.ContinueModal())
                return;
            EXPECT_EQ(::GetFocus(), dlg.GetDlgItem(IDC_NAME_EDIT)->m_hWnd) << c.native;
            UserType(IDC_NAME_EDIT, c.name);
            UserKey(VK_RETURN);
        });
        CNameInputDlg dlg;
        dlg.m_strTitle = "Setting A New Project Name:";
        dlg.m_strPrompt = "Project Name:";
        dlg.m_bNoNameCheck = c.noCheck;
        EXPECT_EQ(dlg.DoModal(), c.result) << c.native << " '" << c.typed << "'";
        EXPECT_EQ(dlg.m_strName, c.name) << c.native << " '" << c.typed << "'";
        EXPECT_EQ(boxes.Texts(), c.boxes) << c.native << " '" << c.typed << "'";
    }
}

TEST_F(NameInputDlgTest, CancelAsksInTheInterfaceLanguageAndEscDoesNot)
{
    struct Case
    {
        int native;
        std::vector<int> answers;
        CString question;
    };
    const Case cases[] = {
        {0, {IDNO, IDYES}, "Are You Sure To Cancel  ?"},
        {1, {IDYES}, "你确定要取消?"},
    };
    for (const Case& c : cases) {
        NativeLanguageMode = c.native;
        MessageBoxScript boxes;
        DialogScript dialogs;
        dialogs.Add<CNameInputDlg>([&](CNameInputDlg& dlg) {
            for (int answer : c.answers) {
                EXPECT_TRUE(dlg.ContinueModal());
                boxes.Answer(answer);
                UserClick(IDC_NAME_CANCEL);
            }
        });
        CNameInputDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(boxes.Texts(), std::vector<CString>(c.answers.size(), c.question));
        EXPECT_EQ(boxes.Boxes().back().type & MB_TYPEMASK, MB_YESNO);
    }
    MessageBoxScript boxes;
    DialogScript dialogs;
    dialogs.Add<CNameInputDlg>([](CNameInputDlg&) { UserKey(VK_ESCAPE); });
    CNameInputDlg dlg;
    dlg.m_strName = "Kept";
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(boxes.Texts().empty());
}
