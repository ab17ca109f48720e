// The name-and-description list: names in the caller's order, each described by its sheet when
// its entry is a sheet of the program's library and by the entry itself otherwise.

#include "editor/sheets/ListNameDescriptionDlg.h"

#include "editor/sheets/FunctionSheet.h"
#include "editor/sheets/SheetTestSupport_test.h"
#include "platform/core/Path.h"

#include <gtest/gtest.h>

namespace {

// A program folder of the test's own, with sheets in its library.
class NameDescriptionTest : public SheetDialogTest
{
protected:
    NameDescriptionTest() { ProgramDirectory = m_files.Path(); }

    CString LibrarySheet(LPCTSTR name, LPCTSTR description)
    {
        FunctionSheet sheet;
        sheet.Description = description;
        const CString path = ModularLibraryFolder() + "\\" + name;
        WriteFileBytes(NormalizePath(ModularLibraryFolder()) + "/.keep", "");
        EXPECT_TRUE(WriteFunctionSheet(path, sheet));
        return path;
    }

private:
    SavedValue<CString> m_savedProgramDirectory{ProgramDirectory};
};

CString Description(CWnd& dlg)
{
    CString text;
    dlg.GetDlgItemText(IDC_LND_DESCRIPTION, text);
    return text;
}

} // namespace

// Each row shows its entry's description: a library sheet its description section, plain text
// itself, a sheet outside the library its path; a library sheet without the two headings keeps
// the description shown before.
TEST_F(NameDescriptionTest, EachRowIsDescribedByItsEntry)
{
    CString entries[] = {
        LibrarySheet("Show Message.modular", "Show a message on screen."),
        "NULL",
        m_files.Write("elsewhere/Other.modular", "[%Description]\r\nNot ours.\r\n[%Program Codes]\r\n"),
        m_files.Write("Library/Modular Lib/Broken.modular", "[%Description]\r\nNo codes heading.\r\n"),
        m_files.Write("Library/../outside.modular", "[%Description]\r\nOutside.\r\n[%Program Codes]\r\n"),
    };
    entries[4] = m_files.Path() + "/Library/../outside.modular";
    DialogScript dialogs;
    dialogs.Add<CListNameDescriptionDlg>([&](CListNameDescriptionDlg& dlg) {
        EXPECT_EQ(Lines(dlg, IDC_LND_NAMES),
                  (std::vector<CString>{"\\Show Message.modular", "Initial", "Other", "Broken", "Outside"}));
        // Row 0 is selected at the start.
        EXPECT_EQ(Description(dlg), "Show a message on screen.");
        UserSelect(IDC_LND_NAMES, 1);
        EXPECT_EQ(Description(dlg), "NULL");
        UserSelect(IDC_LND_NAMES, 2);
        EXPECT_EQ(Description(dlg), entries[2]);
        UserSelect(IDC_LND_NAMES, 0);
        UserSelect(IDC_LND_NAMES, 3);
        EXPECT_EQ(Description(dlg), "Show a message on screen.");
        UserSelect(IDC_LND_NAMES, 4);
        EXPECT_EQ(Description(dlg), entries[4]);
        UserSelect(IDC_LND_NAMES, 0);
        UserType(IDC_LND_DESCRIPTION, "Edited.");
        UserClick(IDC_LND_ACCEPT);
    });
    CListNameDescriptionDlg dlg("\\Show Message.modular;Initial;Other;Broken;Outside", 5, entries);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nSelection, 0);
    EXPECT_EQ(dlg.m_strDescription, "Edited.");
}

TEST_F(NameDescriptionTest, NamesWithoutEntriesAndEmptyLists)
{
    struct Case
    {
        const char* names;
        int select; // -1: none
        std::vector<CString> rows;
        int selection;
    };
    // The sorting style of the list does not reorder the names; a trailing ";" gives an empty row.
    const Case cases[] = {
        {"", -1, {}, -1},
        {"zeta;alpha;", 1, {"zeta", "alpha", ""}, 1},
    };
    for (const Case& c : cases) {
        DialogScript dialogs;
        dialogs.Add<CListNameDescriptionDlg>([&](CListNameDescriptionDlg& dlg) {
            EXPECT_EQ(Lines(dlg, IDC_LND_NAMES), c.rows);
            if (c.select >= 0)
                UserSelect(IDC_LND_NAMES, c.select);
            EXPECT_EQ(Description(dlg), "");
            UserClick(IDC_LND_ACCEPT);
        });
        CListNameDescriptionDlg dlg(c.names, 0, nullptr);
        EXPECT_EQ(dlg.DoModal(), IDOK) << c.names;
        EXPECT_EQ(dlg.m_nSelection, c.selection) << c.names;
    }
}

// The caller's caption, label and button text; the native template when the caller asks for it.
TEST_F(NameDescriptionTest, CallerTextsAndTheNativeTemplate)
{
    CString values[] = {"0", "\"\""};
    {
        DialogScript dialogs;
        dialogs.Add<CListNameDescriptionDlg>([&](CListNameDescriptionDlg& dlg) {
            CString title;
            dlg.GetWindowText(title);
            EXPECT_EQ(title, "Show All Local Variables With Their Processes");
            EXPECT_EQ(ControlText(dlg, IDC_LND_DESCRIPTION_LABEL), "Initial Value:");
            EXPECT_EQ(ControlText(dlg, IDC_LND_ACCEPT), "Close");
            UserClick(IDCANCEL);
        });
        CListNameDescriptionDlg dlg("count;name", 2, values);
        dlg.m_strCaption = "Show All Local Variables With Their Processes";
        dlg.m_strLabel = "Initial Value:";
        dlg.m_strAcceptText = "Close";
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    {
        DialogIdTable[47] = IDD_LIST_NAME_DESCRIPTION + 10000;
        DialogScript dialogs;
        dialogs.Add<CListNameDescriptionDlg>([&](CListNameDescriptionDlg& dlg) {
            CString title;
            dlg.GetWindowText(title);
            EXPECT_EQ(title, "列出名字和它的说明:");
            EXPECT_EQ(ControlText(dlg, IDC_LND_ACCEPT), "选择");
            UserClick(IDCANCEL);
        });
        CListNameDescriptionDlg dlg("count;name", 2, values);
        EXPECT_EQ(DialogIdTable[47], IDD_LIST_NAME_DESCRIPTION);
        dlg.DoModal();
    }
}
