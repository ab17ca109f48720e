// The string table dialog on a model: value numbering, placeholder counting, new names, the
// Accept check and the delete refusals.

#include "dialogs/StringTableDlg.h"

#include "dialogs/DialogTestSupport_test.h"
#include "dialogs/NameInputDlg.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/MessageBoxScript.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

namespace {

// On a model whose string table starts empty (the empty model brings strings of its own).
class StringTableDlgTest : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        ExecuteModelSql("DELETE FROM STRING_TABLE");
    }
    void AddString(LPCTSTR name, long value, LPCTSTR caption, LPCTSTR category = "")
    {
        CString sql;
        sql.Format("INSERT INTO STRING_TABLE (String_Name, String_Value, String_Caption, StringTable_Category) VALUES "
                   "('%s', %ld, '%s', '%s')",
                   name, value, caption, category);
        ExecuteModelSql(sql);
    }
    ModelFixture model;
};

TEST_F(StringTableDlgTest, ValuesAndDimensions)
{
    EXPECT_EQ(CStringTableDlg::NextStringValue(), 128);
    AddString("A", 5, "a");
    EXPECT_EQ(CStringTableDlg::NextStringValue(), 128);
    AddString("B", 140, "b");
    AddString("C", 128, "c");
    AddString("D", 129, "d");
    EXPECT_EQ(CStringTableDlg::NextStringValue(), 141);

    struct Case
    {
        const char* caption;
        long dimension;
    };
    const Case cases[] = {{"%1 of %2", 2}, {"only %2", 0}, {"%1 and %3", 1}, {"none", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(CStringTableDlg::CountPlaceholders(c.caption), c.dimension) << c.caption;
}

TEST_F(StringTableDlgTest, AnEmptyTableHidesAcceptAndSaveUntilTheUserTypes)
{
    DialogScript dialogs;
    dialogs.Add<CStringTableDlg>([&](CStringTableDlg& dlg) {
        EXPECT_EQ(static_cast<CComboBox*>(dlg.GetDlgItem(IDC_ST_NAME))->GetCount(), 0);
        EXPECT_FALSE(Shown(dlg, IDOK));
        EXPECT_FALSE(Shown(dlg, IDC_ST_SAVE));
        UserType(IDC_ST_NAME, "x");
        EXPECT_TRUE(Shown(dlg, IDC_ST_SAVE));
        EXPECT_TRUE(Shown(dlg, IDC_ST_NEW_NAME));
        UserClick(IDC_ST_CANCEL);
    });
    CStringTableDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(StringTableDlgTest, ANewStringIsNamedInUpperCaseSavedAndAccepted)
{
    AddString("FIRST", 128, "First");
    MessageBoxScript boxes;
    boxes.Answer(IDYES);
    DialogScript dialogs;
    dialogs.Add<CStringTableDlg>([&](CStringTableDlg& dlg) {
        // A name not in the table opens on the first row.
        EXPECT_EQ(ControlText(dlg, IDC_ST_CAPTION), "First");
        UserType(IDC_ST_NAME, "n");
        dialogs.Add<CNameInputDlg>([](CNameInputDlg&) {
            UserType(IDC_NAME_EDIT, "order total");
            UserClick(IDC_NAME_OK);
        });
        UserClick(IDC_ST_NEW_NAME);
        EXPECT_EQ(ControlText(dlg, IDC_ST_NAME), "ORDER_TOTAL");
        UserType(IDC_ST_CAPTION, "Total %1 of %2");
        EXPECT_EQ(ControlText(dlg, IDC_ST_DIMENSION), "2");
        UserClick(IDC_ST_SAVE);
        EXPECT_EQ(model.CountRows("STRING_TABLE",
                                  "String_Name = 'ORDER_TOTAL' AND String_Value = 129 AND String_Dimention = 2"),
                  1);
        // A caption changed without saving is refused by Accept.
        boxes.Answer(IDOK);
        UserType(IDC_ST_CAPTION, "Changed");
        UserClick(IDOK);
        EXPECT_EQ(boxes.LastText(), "Caution! Current string definition data should be saved first before use button OK");
        UserType(IDC_ST_CAPTION, "Total %1 of %2");
        UserClick(IDOK);
    });
    CStringTableDlg dlg;
    dlg.m_strName = "MISSING";
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST_F(StringTableDlgTest, DeleteRefusesReservedAndUsedNames)
{
    AddString("TITLE", 128, "One");
    AddString("TITLE", 129, "Two", "Reserved");
    AddString("USED", 130, "Used");
    AddString("FREE", 131, "Free");
    AddString("FREE", 132, "Free again");
    ExecuteModelSql("INSERT INTO WORKFLOW_PROCESS (Sub_Process_ID, WorkflowProcess_ID, Function_May_Use_Variables) "
                    "VALUES (7, 3, 'count USED)')");
    struct Case
    {
        const char* name;
        const char* message;
        long rowsLeft;
    };
    const Case cases[] = {
        {"TITLE", "Caution! this 'reserved' string has been wide used. Please do not delete it.\n", 2},
        {"USED",
         "Delete Failure! This string name has used as parameter of process function (id = 7)\nin workflow process "
         "(id = 3). So, it can not be deleted.\nSo, you should delete the process first!",
         1},
        {"FREE", "A string was deleted in 'String Table' ! ", 0},
    };
    for (const Case& c : cases) {
        MessageBoxScript boxes;
        boxes.Answer(IDYES).Answer(IDYES).Answer(IDOK);
        DialogScript dialogs;
        dialogs.Add<CStringTableDlg>([&](CStringTableDlg&) {
            UserClick(IDC_ST_DELETE);
            UserClick(IDC_ST_CANCEL);
        });
        CStringTableDlg dlg;
        dlg.m_strName = c.name;
        dlg.DoModal();
        EXPECT_EQ(boxes.LastText(), c.message) << c.name;
        EXPECT_EQ(model.CountRows("STRING_TABLE", CString("String_Name = '") + c.name + "'"), c.rowsLeft) << c.name;
    }
}

} // namespace
