// The Definitions commands that open the definition-table dialogs: each runs its dialog with its
// title and view in its phase, and System Symbol Naming reads the settings again afterwards,
// whether the dialog ended with Accept or with Cancel.

#include "dialogs/DefinedNameDlgs.h"
#include "dialogs/UserDataTypeDlg.h"
#include "app/WebServerDlg.h"

#include "dialogs/DialogTestSupport_test.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

namespace {

using DefinitionCommandsTest = DialogTest;

CString Caption(CWnd& dlg)
{
    CString text;
    dlg.GetWindowText(text);
    return text;
}

TEST_F(DefinitionCommandsTest, EachCommandRunsItsDialogWithItsTitle)
{
    ModelFixture model;
    theApp.m_nWorkingPhase = 32;
    std::vector<CString> captions;
    MessageBoxScript boxes;
    DialogScript dialogs;
    dialogs.Add<CUserDefinedNameDlg>([&](CUserDefinedNameDlg& dlg) {
        captions.push_back(Caption(dlg));
        dlg.EndDialog(IDCANCEL);
    });
    dialogs.Add<CUserDataTypeDlg>([&](CUserDataTypeDlg& dlg) {
        captions.push_back(Caption(dlg));
        // The class resource command shows the class part only; the type command the type view.
        EXPECT_EQ(dlg.m_bClassOnly, captions.size() == 2);
        EXPECT_EQ(Shown(dlg, IDC_UT_DATA_TYPE), !dlg.m_bClassOnly);
        EXPECT_EQ(Shown(dlg, IDC_UT_ACCEPT), (bool)dlg.m_bClassOnly);
        dlg.EndDialog(IDCANCEL);
    });
    dialogs.Add<CUserDataTypeDlg>([&](CUserDataTypeDlg& dlg) {
        captions.push_back(Caption(dlg));
        // The class resource command shows the class part only; the type command the type view.
        EXPECT_EQ(dlg.m_bClassOnly, captions.size() == 2);
        EXPECT_EQ(Shown(dlg, IDC_UT_DATA_TYPE), !dlg.m_bClassOnly);
        EXPECT_EQ(Shown(dlg, IDC_UT_ACCEPT), (bool)dlg.m_bClassOnly);
        dlg.EndDialog(IDCANCEL);
    });
    dialogs.Add<CWebServerDlg>([&](CWebServerDlg& dlg) {
        captions.push_back(Caption(dlg));
        dlg.EndDialog(IDCANCEL);
    });
    for (UINT id : {ID_USER_DEFINED_CATEGORY, ID_CLASS_SOURCE, ID_USER_DATA_TYPE, ID_ODBC_DATABASE_DRIVER})
        theApp.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr);
    EXPECT_EQ(captions, (std::vector<CString>{
                            "User Defined Category-List And Its Elements", "Class Resource Definition",
                            "User designedData Type",
                            "Web  Server  Definition  And  Its  Database  DSN  Setting  ( Only  these  * item  must  be  "
                            "filled )"}));
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(DefinitionCommandsTest, SystemSymbolNamingReloadsTheSettingsAfterAcceptAndAfterCancel)
{
    ModelFixture model;
    theApp.m_nWorkingPhase = 32;
    SavedValue<CString> global(GlobalObjectStorageType);
    SavedValue<CString> stat(StaticObjectStorageType);
    ExecuteModelSql("DELETE FROM System_Defined_Name");
    ExecuteModelSql("INSERT INTO System_Defined_Name (List_Name, Item_Name) VALUES ('Access Type', 'public')");
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        DialogScript dialogs;
        dialogs.Add<CSystemDefinedNameDlg>([&](CSystemDefinedNameDlg& dlg) {
            EXPECT_EQ(Caption(dlg), "System Symbol Defition\xEF\xBC\x9A");
            UserType(IDC_DN_CATEGORY, "Global Object Storage Type");
            UserType(IDC_DN_ITEM, "shared");
            UserClick(IDOK);
        });
        theApp.OnCmdMsg(ID_SYSTEM_SYMBOL_NAMING, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(boxes.Texts(), (std::vector<CString>{"Are You Sure To Add It In ?"}));
    }
    EXPECT_EQ(GlobalObjectStorageType, "shared");
    {
        MessageBoxScript boxes;
        boxes.Answer(IDYES);
        DialogScript dialogs;
        dialogs.Add<CSystemDefinedNameDlg>([&](CSystemDefinedNameDlg&) {
            ExecuteModelSql(
                "INSERT INTO System_Defined_Name (List_Name, Item_Name) VALUES ('Static Object Storage Type', 'fixed')");
            UserClick(IDCANCEL);
        });
        theApp.OnCmdMsg(ID_SYSTEM_SYMBOL_NAMING, CN_COMMAND, nullptr, nullptr);
    }
    EXPECT_EQ(StaticObjectStorageType, "fixed");
}

} // namespace
