// The help-edit dialog and the help dialog: a read-only text cannot be changed by typing, an
// editable one comes back as typed, and Cancel leaves the caller's text alone.

#include "app/HelpDlg.h"
#include "app/HelpEditDlg.h"

#include "app/DialogTestSupport_test.h"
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

TEST_F(HelpDlgTest, IsReadOnlyByDefaultAndCancelKeepsTheText)
{
    DialogScript dialogs;
    dialogs.Add<CHelpDlg>([&](CHelpDlg& dlg) {
        CString caption;
        dlg.GetWindowText(caption);
        EXPECT_EQ(caption, "Help File");
        ASSERT_TRUE(dlg.m_pEditor);
        EXPECT_EQ(CWnd::GetFocus(), dlg.m_pEditor.get());
        CString shown;
        dlg.m_pEditor->GetWindowText(shown);
        EXPECT_EQ(shown, "one\r\ntwo");
        UserType(dlg.m_pEditor->m_hWnd, "changed");
        dlg.m_pEditor->GetWindowText(shown);
        EXPECT_EQ(shown, "one\r\ntwo");
        UserClick(IDCANCEL);
    });
    CHelpDlg dlg;
    dlg.m_strText = "one\ntwo";
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.m_strText, "one\ntwo");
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
        UserType(dlg.m_pEditor->m_hWnd, "a\nb");
        UserClick(IDOK);
    });
    CHelpDlg dlg;
    dlg.m_bReadOnly = 0;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strText, "a\nb");
}
