// The file dialog answered by scripts, as the system's file choices are in tests.

#include "platform/core/Path.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/UiChecks.h"
#include "testing/DialogScript.h"
#include "testing/MessageBoxScript.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

namespace {

const char kFilter[] = "Choose A Web Page!(*.html) |*.html;.htm| All Files (*.*) |*.*||";

TEST(FileDialog, TypedNameBecomesAPathInTheInitialFolderWithTheDefaultExtension)
{
    TempFolder tmp;
    CString folder = tmp.Path() + "\\WWW";
    struct Case
    {
        const char* typed;
        CString expected;
    };
    const Case cases[] = {
        {"page", tmp.Path() + "/WWW/page.MODEL"},            // no extension: the default one is added
        {"page.html", tmp.Path() + "/WWW/page.html"},        // an extension of its own stays
        {" \"Sub\\a.htm\" ", tmp.Path() + "/WWW/Sub/a.htm"}, // quotes and blanks go, "\" is a separator
        {"/elsewhere/b.txt", "/elsewhere/b.txt"},            // an absolute name is taken as it is
    };
    for (const Case& c : cases) {
        DialogScript dialogs;
        dialogs.Add<CFileDialog>([&](CFileDialog&) {
            UserType(edt1, c.typed);
            UserClick(IDOK);
        });
        CFileDialog dlg(TRUE, "MODEL", "*.html;*.htm", OFN_HIDEREADONLY, kFilter);
        dlg.m_ofn.lpstrInitialDir = folder;
        ASSERT_EQ(dlg.DoModal(), IDOK) << c.typed;
        EXPECT_EQ(dlg.GetPathName(), c.expected) << c.typed;
        EXPECT_STREQ(dlg.m_ofn.lpstrFile, c.expected.GetString()) << c.typed;
    }
}

TEST(FileDialog, ShowsItsSettingsAndStaysOpenForAPatternOrNoName)
{
    TempFolder tmp;
    DialogScript dialogs;
    dialogs.Add<CFileDialog>([&](CFileDialog& dlg) {
        CString text;
        dlg.GetWindowText(text);
        EXPECT_EQ(text, "Choose A Web Page Name");
        dlg.GetDlgItemText(edt1, text);
        EXPECT_EQ(text, "*.html;*.htm");
        dlg.GetDlgItemText(stc1, text);
        EXPECT_EQ(text, tmp.Path());
        CComboBox* pTypes = static_cast<CComboBox*>(dlg.GetDlgItem(cmb1));
        ASSERT_EQ(pTypes->GetCount(), 2);
        pTypes->GetLBText(pTypes->GetCurSel(), text);
        EXPECT_EQ(text, "Choose A Web Page!(*.html) ");
        EXPECT_EQ(dlg.GetDlgItem(chx1), nullptr); // OFN_HIDEREADONLY
        UserClick(IDOK);                          // a pattern filters on Windows: still open
        EXPECT_TRUE(dlg.ContinueModal());
        UserType(edt1, "");
        UserClick(IDOK);
        EXPECT_TRUE(dlg.ContinueModal());
        UserSelect(cmb1, 1);
        UserType(edt1, "index.htm");
        UserClick(IDOK);
    });
    CFileDialog dlg(TRUE, "MODEL", "*.html;*.htm", OFN_HIDEREADONLY, kFilter);
    dlg.m_ofn.lpstrTitle = "Choose A Web Page Name";
    dlg.m_ofn.lpstrInitialDir = tmp.Path();
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetFileName(), "index.htm");
    EXPECT_EQ(dlg.GetFileTitle(), "index");
    EXPECT_EQ(dlg.GetFileExt(), "htm");
    EXPECT_EQ(dlg.m_ofn.nFilterIndex, 2u);
}

TEST(FileDialog, KeysTypedAsItShowsReplaceTheInitialName)
{
    TempFolder tmp;
    DialogScript dialogs;
    dialogs.Add<CFileDialog>([&](CFileDialog& dlg) {
        EXPECT_EQ(GetFocus(), dlg.GetDlgItem(edt1)->m_hWnd);
        UserKey('A', MK_SHIFT);
        CString text;
        dlg.GetDlgItemText(edt1, text);
        EXPECT_EQ(text, "A");
        UserClick(IDCANCEL);
    });
    CFileDialog dlg(TRUE, "MODEL", "*.html;*.htm", OFN_HIDEREADONLY, kFilter);
    dlg.m_ofn.lpstrInitialDir = tmp.Path();
    dlg.DoModal();
}

TEST(FileDialog, ReadOnlyBoxWithoutTheHideFlagAndTheDefaultTitles)
{
    DialogScript dialogs;
    dialogs.Add<CFileDialog>([](CFileDialog& dlg) {
        CString text;
        dlg.GetWindowText(text);
        EXPECT_EQ(text, "Save As");
        ASSERT_NE(dlg.GetDlgItem(chx1), nullptr);
        UserClick(chx1);
        UserType(edt1, "/x/y.rtf");
        UserClick(IDOK);
    });
    CFileDialog dlg(FALSE, "RTF", nullptr, 0);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(dlg.GetReadOnlyPref());
    EXPECT_EQ(dlg.GetPathName(), "/x/y.rtf");
}

TEST(FileDialog, CancelAndNoScriptLeaveNoPath)
{
    {
        DialogScript dialogs;
        dialogs.Add<CFileDialog>([](CFileDialog&) {
            UserType(edt1, "a.html");
            UserClick(IDCANCEL);
        });
        CFileDialog dlg(TRUE);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(dlg.GetPathName(), "");
    }
    std::vector<CString> faults;
    AfxSetUiFaultHandler([&](const CString& what) { faults.push_back(what); });
    CFileDialog unscripted(TRUE);
    EXPECT_EQ(unscripted.DoModal(), IDCANCEL);
    EXPECT_EQ(unscripted.GetPathName(), "");
    InstallStrictUserInterface();
    EXPECT_EQ(faults.size(), 1u);
}

TEST(FileDialog, PresenterTakesThePlaceOfTheWindow)
{
    struct Reset
    {
        ~Reset() { AfxSetFileDialogPresenter(nullptr); }
    } reset;
    CString seenTitle;
    BOOL answer = TRUE;
    AfxSetFileDialogPresenter([&](CFileDialog& dlg, CString& chosen) {
        seenTitle = dlg.m_ofn.lpstrTitle;
        chosen = "/srv/pages/index";
        return answer;
    });
    CFileDialog dlg(TRUE, "htm");
    dlg.m_ofn.lpstrTitle = "Pick";
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(seenTitle, "Pick");
    EXPECT_EQ(dlg.GetPathName(), "/srv/pages/index.htm");
    answer = FALSE;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.GetPathName(), "");
}

TEST(FileDialog, ASaveDialogWithTheOverwritePromptAsksBeforeTakingAnExistingFile)
{
    TempFolder tmp;
    CString existing = tmp.Write("old.RTF", "x");
    MessageBoxScript boxes;
    boxes.Answer(IDNO).Answer(IDYES);
    DialogScript dialogs;
    dialogs.Add<CFileDialog>([&](CFileDialog& dlg) {
        UserType(edt1, "old.RTF");
        UserClick(IDOK);
        EXPECT_TRUE(dlg.IsWindowVisible()) << "No keeps the dialog open";
        UserClick(IDOK);
    });
    CFileDialog dlg(FALSE, "RTF", "*.RTF", OFN_OVERWRITEPROMPT, "Rich Text Format (*.RTF) |*.RTF||");
    dlg.m_ofn.lpstrInitialDir = tmp.Path();
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetPathName(), existing);
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{existing + " already exists.\nDo you want to replace it?",
                                                   existing + " already exists.\nDo you want to replace it?"}));

    // Without the flag, or for a new name, nobody is asked.
    dialogs.Add<CFileDialog>([&](CFileDialog&) {
        UserType(edt1, "new.RTF");
        UserClick(IDOK);
    });
    CFileDialog fresh(FALSE, "RTF", "*.RTF", OFN_OVERWRITEPROMPT, "Rich Text Format (*.RTF) |*.RTF||");
    fresh.m_ofn.lpstrInitialDir = tmp.Path();
    ASSERT_EQ(fresh.DoModal(), IDOK);
    EXPECT_EQ(boxes.Boxes().size(), 2u);
}

} // namespace
