// The name list dialogs on a model: the offered categories, adding, confirming and changing an
// item, deleting with the phase rule and the variable guards, and the removal of empty rows.

#include "dialogs/DefinedNameDlgs.h"

#include "dialogs/DialogTestSupport_test.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/MessageBoxScript.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

namespace {

// The dialogs on a model whose name lists and class sources start empty (the empty model brings
// rows of its own).
class DefinedNameDlgTest : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        for (const char* table : {"User_Name_List_Definition", "System_Defined_Name", "Class_Source"})
            ExecuteModelSql(CString("DELETE FROM ") + table);
    }
    ModelFixture model;
};

std::vector<CString> ComboLines(CWnd& dlg, int nID)
{
    auto* pBox = static_cast<CComboBox*>(dlg.GetDlgItem(nID));
    std::vector<CString> lines;
    for (int i = 0; i < pBox->GetCount(); ++i) {
        CString line;
        pBox->GetLBText(i, line);
        lines.push_back(line);
    }
    return lines;
}

TEST_F(DefinedNameDlgTest, TheCategoriesOffered)
{
    // An empty table offers nothing, not even the known categories.
    {
        DialogScript dialogs;
        dialogs.Add<CUserDefinedNameDlg>([&](CUserDefinedNameDlg& dlg) {
            EXPECT_TRUE(ComboLines(dlg, IDC_DN_CATEGORY).empty());
            dlg.EndDialog(IDCANCEL);
        });
        CUserDefinedNameDlg dlg;
        dlg.DoModal();
    }
    // Rows without a category and classes without a name are removed; the known categories join.
    ExecuteModelSql("INSERT INTO User_Name_List_Definition (List_Name, Item_Name) VALUES ('Colour', 'Red')");
    ExecuteModelSql("INSERT INTO User_Name_List_Definition (List_Name, Item_Name) VALUES ('  ', 'Lost')");
    ExecuteModelSql("INSERT INTO Class_Source (Class_Name) VALUES ('CString')");
    ExecuteModelSql("INSERT INTO Class_Source (Class_Name) VALUES (' ')");
    DialogScript dialogs;
    dialogs.Add<CUserDefinedNameDlg>([&](CUserDefinedNameDlg& dlg) {
        EXPECT_EQ(ComboLines(dlg, IDC_DN_CATEGORY),
                  (std::vector<CString>{"Colour", "Include File", "Initial Value", "Net Host"}));
        EXPECT_EQ(ComboLines(dlg, IDC_DN_CLASS), (std::vector<CString>{"CString"}));
        // A known category without rows is shown as given.
        EXPECT_EQ(ControlText(dlg, IDC_DN_CATEGORY), "Net Host");
        dlg.EndDialog(IDCANCEL);
    });
    CUserDefinedNameDlg dlg;
    dlg.m_strCategory = "Net Host";
    dlg.DoModal();
    EXPECT_EQ(model.CountRows("User_Name_List_Definition"), 1);
    EXPECT_EQ(model.CountRows("Class_Source"), 1);
}

TEST_F(DefinedNameDlgTest, AcceptAddsConfirmsOrChangesAnItem)
{
    ExecuteModelSql(
        "INSERT INTO User_Name_List_Definition (List_Name, Class_Name, Item_Name) VALUES ('Colour', 'CString', 'Red')");
    ExecuteModelSql("INSERT INTO Class_Source (Class_Name) VALUES ('CString')");
    ExecuteModelSql("INSERT INTO Class_Source (Class_Name) VALUES ('CColor')");
    struct Case
    {
        const char* category;
        const char* item;
        const char* itemClass;
        std::vector<int> answers;
        int result;
        std::vector<CString> texts;
        const char* filter; // a row that must exist afterwards
    };
    const Case cases[] = {
        {"", "Red", "", {IDOK, IDYES}, IDCANCEL, {"Wrong! The item name is nothing.", "Are You Sure To Cancel  ?"}, ""},
        {"Size", "Large", "", {IDYES}, IDOK, {"Are You Sure To Add It In ?"}, "List_Name = 'Size' AND Item_Name = 'Large'"},
        {"Colour", "Red", "CString", {}, IDOK, {}, "Item_Name = 'Red' AND Class_Name = 'CString'"},
        {"Colour", "Red", "CColor", {IDYES}, IDOK, {"Warning ! Do  you  really  want  change it ?"},
         "Item_Name = 'Red' AND Class_Name = 'CColor'"},
    };
    for (const Case& c : cases) {
        MessageBoxScript boxes;
        for (int answer : c.answers)
            boxes.Answer(answer);
        DialogScript dialogs;
        dialogs.Add<CUserDefinedNameDlg>([&](CUserDefinedNameDlg& dlg) {
            if (*c.category)
                UserType(IDC_DN_CATEGORY, c.category);
            if (*c.itemClass) {
                auto* pClasses = static_cast<CComboBox*>(dlg.GetDlgItem(IDC_DN_CLASS));
                UserSelect(IDC_DN_CLASS, pClasses->FindStringExact(-1, c.itemClass));
            }
            if (Enabled(dlg, IDC_DN_ITEM))
                UserType(IDC_DN_ITEM, c.item);
            dlg.SendMessage(WM_COMMAND, IDOK);
            if (dlg.ContinueModal())
                UserKey(VK_ESCAPE);
        });
        CUserDefinedNameDlg dlg;
        EXPECT_EQ(dlg.DoModal(), c.result) << c.category << c.itemClass;
        EXPECT_EQ(boxes.Texts(), c.texts) << c.category << c.itemClass;
        if (*c.filter) {
            EXPECT_EQ(model.CountRows("User_Name_List_Definition", c.filter), 1) << c.filter;
        }
    }
}

TEST_F(DefinedNameDlgTest, SystemDeleteNeedsTheTechnicalPhaseAndNoVariablesOfThePrefix)
{
    ExecuteModelSql("INSERT INTO System_Defined_Name (List_Name, Class_Name, Item_Name) VALUES "
                    "('Process Global Variable Prefix', 'CString', 'g_')");
    ExecuteModelSql("INSERT INTO Class_Source (Class_Name) VALUES ('CString')");
    ExecuteModelSql("INSERT INTO PROCESS_VARIABLE_DEFINITION (Variable_Name, Is_Local_Variable, Is_Defined_Constant) "
                    "VALUES ('g_Total', 0, 0)");
    const CString phase = "Warning! It can be done only in 'Technique Spesify' phase, and mostly by the technical leader. ";
    const CString guard = "Warning! Must first delete all existed global variables before to delete the prefix "
                          "definition of global variable.";
    struct Case
    {
        int workingPhase;
        bool variables;
        std::vector<int> answers;
        std::vector<CString> texts;
        long rowsLeft;
    };
    const Case cases[] = {
        {2, true, {IDOK}, {phase}, 1},
        {32, true, {IDOK}, {guard}, 1},
        {32, false, {IDYES}, {"Are You Sure To Delete (original) It ?"}, 0},
    };
    for (const Case& c : cases) {
        theApp.m_nWorkingPhase = c.workingPhase;
        if (!c.variables)
            ExecuteModelSql("DELETE FROM PROCESS_VARIABLE_DEFINITION");
        MessageBoxScript boxes;
        for (int answer : c.answers)
            boxes.Answer(answer);
        DialogScript dialogs;
        dialogs.Add<CSystemDefinedNameDlg>([&](CSystemDefinedNameDlg& dlg) {
            auto* pCategories = static_cast<CComboBox*>(dlg.GetDlgItem(IDC_DN_CATEGORY));
            UserSelect(IDC_DN_CATEGORY, pCategories->FindStringExact(-1, "Process Global Variable Prefix"));
            EXPECT_EQ(ControlText(dlg, IDC_DN_ITEM), "g_");
            EXPECT_EQ(ControlText(dlg, IDC_DN_CLASS), "CString");
            UserClick(IDC_DN_DELETE);
            if (dlg.ContinueModal())
                dlg.EndDialog(IDCANCEL);
        });
        CSystemDefinedNameDlg dlg;
        dlg.DoModal();
        EXPECT_EQ(boxes.Texts(), c.texts) << c.workingPhase << c.variables;
        EXPECT_EQ(model.CountRows("System_Defined_Name"), c.rowsLeft);
    }
}

} // namespace
