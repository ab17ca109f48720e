// The user data type and class source dialog on a model: saving types typed or picked, and the
// three class actions with their refusals.

#include "dialogs/UserDataTypeDlg.h"

#include "dialogs/DialogTestSupport_test.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/MessageBoxScript.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

namespace {

class UserDataTypeDlgTest : public DialogTest
{
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // The empty model brings types and classes of its own.
        ExecuteModelSql("DELETE FROM User_Data_Type_Definition");
        ExecuteModelSql("DELETE FROM Class_Source");
        AddDataTypeRow("Text30", "CString");
        ExecuteModelSql("INSERT INTO Class_Source (Class_Name, Include_Source, Inheritable) VALUES ('CString', 'afx.h', 1)");
        ExecuteModelSql("INSERT INTO Class_Source (Class_Name) VALUES ('CMoney')");
    }
    ModelFixture model;
};

TEST_F(UserDataTypeDlgTest, SaveRefusesATypedNameInUseAndUpdatesAPickedOne)
{
    struct Case
    {
        bool pick;
        const char* typed;
        std::vector<int> answers;
        std::vector<CString> texts;
        bool saveEnabledAfter;
    };
    const Case cases[] = {
        {false, "Text30", {IDOK},
         {"Warning! The name 'Text30' is already defined. You must choose the existing one or chose a new one  with a "
          "different name."},
         true},
        {true, "", {IDYES},
         {"Do you want to define a new data type, or update an existed data type 'Text30'  ?"}, false},
        {false, "", {}, {}, false},
    };
    for (const Case& c : cases) {
        MessageBoxScript boxes;
        for (int answer : c.answers)
            boxes.Answer(answer);
        DialogScript dialogs;
        dialogs.Add<CUserDataTypeDlg>([&](CUserDataTypeDlg& dlg) {
            if (c.pick) {
                UserSelect(IDC_UT_DATA_TYPE, 0);
                EXPECT_EQ(ControlText(dlg, IDC_UT_CLASS_NAME), "CString");
                EXPECT_EQ(ControlText(dlg, IDC_UT_INCLUDE), "afx.h");
                UserType(IDC_UT_DATA_SIZE, "40");
            } else {
                UserType(IDC_UT_DATA_TYPE, c.typed);
            }
            UserClick(IDOK);
            EXPECT_EQ(Enabled(dlg, IDOK), c.saveEnabledAfter);
            dlg.EndDialog(IDCANCEL);
        });
        CUserDataTypeDlg dlg;
        dlg.m_strDataType = "";
        dlg.DoModal();
        EXPECT_EQ(boxes.Texts(), c.texts) << c.typed << c.pick;
    }
    EXPECT_EQ(model.CountRows("User_Data_Type_Definition"), 1);
    EXPECT_EQ(model.CountRows("User_Data_Type_Definition", "Data_Type = 'Text30' AND Data_Size = '40'"), 1);
}

TEST_F(UserDataTypeDlgTest, ModifyingAClassRenamesItAndItsClassLevelVariables)
{
    ExecuteModelSql("INSERT INTO PROCESS_VARIABLE_DEFINITION (Variable_Name, Class_Name, Class_ObjectID) VALUES "
                    "('a', 'CMoney', 0), ('b', 'CMoney', 5)");
    MessageBoxScript boxes;
    boxes.Answer(IDYES);
    DialogScript dialogs;
    dialogs.Add<CUserDataTypeDlg>([&](CUserDataTypeDlg& dlg) {
        UserClick(IDC_UT_MODIFY);
        EXPECT_TRUE(Shown(dlg, IDC_UT_CLASS_MODIFIED));
        EXPECT_EQ(ControlText(dlg, IDC_UT_CLASS_MODIFIED), "CMoney");
        UserType(IDC_UT_CLASS_NAME, "CAmount");
        UserType(IDC_UT_INCLUDE, "amount.h");
        UserType(IDC_UT_CLASS_INITIAL, "0");
        UserClick(IDC_UT_ACCEPT);
    });
    CUserDataTypeDlg dlg;
    dlg.m_bDataTypeView = FALSE;
    dlg.m_bClassOnly = TRUE;
    dlg.m_strClassName = "CMoney";
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{"Do you want to change the class source for  'CMoney' ?"}));
    EXPECT_EQ(model.CountRows("Class_Source", "Class_Name = 'CAmount' AND Include_Source = 'amount.h'"), 1);
    EXPECT_EQ(model.CountRows("PROCESS_VARIABLE_DEFINITION",
                              "Class_Name = 'CAmount' AND Source_File = 'amount.h' AND Initial_Value = '0'"),
              1);
    EXPECT_EQ(model.CountRows("PROCESS_VARIABLE_DEFINITION", "Class_Name = 'CMoney'"), 1);
}

TEST_F(UserDataTypeDlgTest, TheClassOnlyViewAcceptsAndRefusesDeletions)
{
    AddObjectRow(21, "Title", "Text30");
    ExecuteModelSql("INSERT INTO WORKFLOW_PROCESS (Sub_Process_ID, Function_Parameter_Values) VALUES (9, 'x=Title:21')");
    struct Case
    {
        int action; // 0 none, 3 delete
        const char* className;
        std::vector<int> answers;
        int result;
        std::vector<CString> texts;
        long classRows;
    };
    const Case cases[] = {
        {0, "", {IDOK}, IDCANCEL, {"Wrong! Name is empty."}, 2},
        {0, "CString", {}, IDOK, {}, 2},
        {3, "CString", {IDOK}, IDOK,
         {"Warning! The object  Title:21  in the parameter data of a process (process' ID is  9) uses this class. "
          "Changing this class must delete all of these parameter data."},
         2},
        {3, "CMoney", {IDYES}, IDOK,
         {"Do  you  want  to  delete  the  class  source  definition  of  'CMoney' ?"}, 1},
    };
    for (const Case& c : cases) {
        MessageBoxScript boxes;
        for (int answer : c.answers)
            boxes.Answer(answer);
        DialogScript dialogs;
        dialogs.Add<CUserDataTypeDlg>([&](CUserDataTypeDlg& dlg) {
            if (c.action == 3)
                UserClick(IDC_UT_DELETE);
            UserClick(IDC_UT_ACCEPT);
            if (dlg.ContinueModal())
                dlg.EndDialog(IDCANCEL);
        });
        CUserDataTypeDlg dlg;
        dlg.m_bDataTypeView = FALSE;
        dlg.m_bClassOnly = TRUE;
        dlg.m_strClassName = c.className;
        EXPECT_EQ(dlg.DoModal(), c.result) << c.className;
        EXPECT_EQ(boxes.Texts(), c.texts) << c.className << c.action;
        EXPECT_EQ(model.CountRows("Class_Source"), c.classRows) << c.className;
    }
}

} // namespace
