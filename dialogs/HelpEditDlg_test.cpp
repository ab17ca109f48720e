// The help-edit dialog and the help dialog: a read-only text cannot be changed by typing, an
// editable one comes back as typed, and Cancel leaves the caller's text alone.

#include "dialogs/HelpDlg.h"
#include "dialogs/HelpEditDlg.h"

#include "dialogs/DialogTestSupport_test.h"
#include "platform/ui/UserActions.h"
#include "resource.h"

#include <gtest/gtest.h>

using HelpEditDlgTest = DialogTest;

TEST_F(HelpEditDlgTest, AReadOnlyTextIsRestoredOnEveryChange)
{
    const CString text = "First line\r\nSecond line\r\n";
    DialogScript dialogs;
    dialogs.Add<CHelpEditDlg>([&](CHelpEditDlg& dlg) {
        CString caption;
        dlg.GetWindowText(caption);
        EXPECT_EQ(caption, "Help Edit File");
        UserType(IDC_HELP_EDIT_TEXT, "typed over");
        EXPECT_EQ(ControlText(dlg, IDC_HELP_EDIT_TEXT), text);
        dlg.GetDlgItem(IDC_HELP_EDIT_TEXT)->SendMessage(WM_PASTE);
        dlg.GetDlgItem(IDC_HELP_EDIT_TEXT)->SendMessage(WM_CLEAR);
        EXPECT_EQ(ControlText(dlg, IDC_HELP_EDIT_TEXT), text);
        UserClick(IDOK);
    });
    CHelpEditDlg dlg;
    dlg.m_strText = text;
    dlg.m_bReadOnly = 1;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strText, text);
}

TEST_F(HelpEditDlgTest, AnEditableTextComesBackOnOkOnly)
{
    struct Case
    {
        int button;
        CString result;
    };
    const Case cases[] = {{IDOK, "New text"}, {IDCANCEL, "Old text"}};
    for (const Case& c : cases) {
        DialogScript dialogs;
        dialogs.Add<CHelpEditDlg>([&](CHelpEditDlg& dlg) {
            // An empty title keeps the template's caption.
            CString caption;
            dlg.GetWindowText(caption);
            EXPECT_EQ(caption, "Help & Edit");
            EXPECT_FALSE(Shown(dlg, IDCANCEL));
            UserType(IDC_HELP_EDIT_TEXT, "New text");
            if (c.button == IDOK)
                UserClick(IDOK);
            else
                UserKey(VK_ESCAPE);
        });
        CHelpEditDlg dlg;
        dlg.m_strText = "Old text";
        dlg.m_strTitle.Empty();
        dlg.m_bHideCancel = 1;
        EXPECT_EQ(dlg.DoModal(), c.button);
        EXPECT_EQ(dlg.m_strText, c.result);
    }
}

using HelpDlgTest = DialogTest;

TEST_F(HelpDlgTest, ShowsTheTextColouredAndReadOnlyAndCancelKeepsIt)
{
    DialogScript dialogs;
    dialogs.Add<CHelpDlg>([&](CHelpDlg& dlg) {
        CString caption;
        dlg.GetWindowText(caption);
        EXPECT_EQ(caption, "Help File");
        ASSERT_TRUE(dlg.m_pEditor);
        EXPECT_EQ(CWnd::GetFocus(), dlg.m_pEditor.get());
        EXPECT_EQ(dlg.m_pEditor->m_bReadOnly, 1);
        CString shown;
        dlg.m_pEditor->GetText(shown);
        EXPECT_EQ(shown, "if (x)\nplain\nreturn;\n");
        // The grammar's words are marked: dark blue on white.
        const CScriptText& text = dlg.m_pEditor->m_ScriptText;
        EXPECT_EQ(text.m_ForeColors[0][0], ColorMarkedWord);
        EXPECT_EQ(text.m_BackColors[0][0], ColorGrammarBack);
        EXPECT_EQ(text.m_ForeColors[1][0], ColorPlainText);
        EXPECT_EQ(text.m_ForeColors[2][5], ColorMarkedWord);
        UserClick(IDCANCEL);
    });
    CHelpDlg dlg;
    dlg.m_strText = "if (x)\r\nplain\r\nreturn;";
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_strText, "if (x)\r\nplain\r\nreturn;");
}

TEST_F(HelpDlgTest, OkHandsBackTheEditorsLinesJoinedByLineFeeds)
{
    NativeLanguageMode = 1;
    DialogScript dialogs;
    dialogs.Add<CHelpDlg>([&](CHelpDlg& dlg) {
        CString caption;
        dlg.GetWindowText(caption);
        EXPECT_EQ(caption, "数据显示");
        // The editor fills the frame, 2 pixels inside it.
        CRect frame, editor;
        dlg.GetDlgItem(IDC_HELP_EDITOR_FRAME)->GetWindowRect(&frame);
        dlg.m_pEditor->GetWindowRect(&editor);
        frame.DeflateRect(2, 2);
        EXPECT_EQ(editor, frame);
        EXPECT_EQ(dlg.m_pEditor->m_bReadOnly, 0);
        dlg.m_pEditor->SetText("a\nb");
        UserClick(IDOK);
    });
    CHelpDlg dlg;
    dlg.m_bReadOnly = 0;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strText, "a\nb\n");
}
