// The cover page, the project information dialog and the About box.

#include "app/StartupDialogs.h"

#include "dialogs/DialogTestSupport_test.h"
#include "dialogs/HelpEditDlg.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "platform/db/Database.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/VirtualKeys.h"
#include "resource.h"
#include "testing/MessageBoxScript.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelFixture.h"

#include <gtest/gtest.h>

namespace {

class StartupDialogsTest : public DialogTest
{
protected:
    ModelFixture m_model;
    SavedValue<int> m_phase{theApp.m_nWorkingPhase};
};

} // namespace

TEST_F(StartupDialogsTest, APhaseButtonSetsThePhaseAndEmptiesTheTemplateCache)
{
    theApp.m_nWorkingPhase = 0;
    theApp.GetWorkflowTemplate();
    ASSERT_NE(theApp.m_pWorkflowTemplate, nullptr);
    theModelDatabase.m_projectInfo.m_strProjectName.Empty();
    DialogScript dialogs;
    dialogs.Add<CWorkingPhaseDlg>([](CWorkingPhaseDlg& dlg) {
        EXPECT_EQ(ControlText(dlg, IDC_WP_PROJECT_NAME), "Default Project Name");
        for (int nID : {IDC_WP_TECH_SPEC, IDC_WP_ASSEMBLING, IDC_WP_VALIDATING, IDC_WP_ORGANIZING, IDC_WP_MANAGING})
            EXPECT_FALSE(dlg.GetDlgItem(nID)->IsWindowEnabled()) << nID;
        UserClick(IDC_WP_DESIGNING);
    });
    EXPECT_TRUE(theApp.ShowCoverPage());
    EXPECT_EQ(theApp.m_nWorkingPhase, 2);
    EXPECT_EQ(theApp.m_pWorkflowTemplate, nullptr);

    dialogs.Add<CWorkingPhaseDlg>([](CWorkingPhaseDlg&) { UserClick(IDC_WP_EXIT); });
    EXPECT_FALSE(theApp.ShowCoverPage());
}

TEST_F(StartupDialogsTest, TheStartStateTextNamesTheStateAndItsProcess)
{
    long process = m_model.AddRow<CProcessSet>([](CProcessSet& s) { s.m_Name = "Order"; });
    long lone = m_model.AddRow<CWorkflowStateSet>([](CWorkflowStateSet& s) { s.m_Workflow_State_Name = "Idle"; });
    long owned = m_model.AddRow<CWorkflowStateSet>([&](CWorkflowStateSet& s) {
        s.m_Workflow_State_Name = "Begin";
        s.m_WorkflowProcess_ID = process;
    });
    auto number = [](long n) {
        CString text;
        text.Format("%ld", n);
        return text;
    };
    EXPECT_EQ(CProjectInfoDlg::StartStateText(0), "");
    EXPECT_EQ(CProjectInfoDlg::StartStateText(owned + 100), "");
    EXPECT_EQ(CProjectInfoDlg::StartStateText(lone), "Idle:" + number(lone));
    EXPECT_EQ(CProjectInfoDlg::StartStateText(owned),
              "Begin:" + number(owned) + "  of  Order:" + number(process));
}

// Edits outside their phases are undone at once; the description is edited only while
// designing; OK needs a legal project name; the values are stored on OK.
TEST_F(StartupDialogsTest, ProjectInformationGuardsItsFieldsAndStoresOnOK)
{
    CProjectInfo& info = theModelDatabase.m_projectInfo;
    info.m_strProjectName = "Shop";
    info.m_strChiefDesigner = "Chen";
    info.m_strDescription = "Old";
    theApp.m_nWorkingPhase = 4;
    DialogScript dialogs;
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    dialogs.Add<CProjectInfoDlg>([](CProjectInfoDlg& dlg) {
        UserType(IDC_PI_DESIGNER, "Wang");
        EXPECT_EQ(ControlText(dlg, IDC_PI_DESIGNER), "Chen");
        UserType(IDC_PI_PROJECT_NAME, "Store");
        EXPECT_EQ(ControlText(dlg, IDC_PI_PROJECT_NAME), "Shop");
        UserClick(IDC_PI_EDIT_DESCRIPTION);
        UserClick(IDCANCEL);
    });
    EXPECT_FALSE(theApp.ShowProjectInformation());
    EXPECT_EQ(boxes.LastText(),
              "Warning ! It can be done only in 'Model Design' phase, and mostly by designer. ");

    theApp.m_nWorkingPhase = 2;
    boxes.Answer(IDOK);
    dialogs.Add<CProjectInfoDlg>([](CProjectInfoDlg& dlg) {
        UserType(IDC_PI_PROJECT_NAME, "1 bad");
        UserClick(IDC_PI_OK);
        EXPECT_TRUE(dlg.IsWindowVisible());
        UserType(IDC_PI_PROJECT_NAME, "Store");
        UserClick(IDC_PI_EDIT_DESCRIPTION);
        EXPECT_EQ(ControlText(dlg, IDC_PI_DESCRIPTION), "line one\r\nline two");
        UserClick(IDC_PI_OK);
    });
    dialogs.Add<CHelpEditDlg>([](CHelpEditDlg& dlg) {
        EXPECT_EQ(dlg.m_strTitle, "Object Definition Edit");
        dlg.m_strText = "line one\nline two";
        dlg.EndDialog(IDOK);
    });
    EXPECT_TRUE(theApp.ShowProjectInformation());
    EXPECT_EQ(boxes.LastText(), "Warning! An Illegal identifier '1 bad'");
    EXPECT_EQ(info.m_strProjectName, "Store");
    EXPECT_EQ(info.m_strDescription, "line one\r\nline two");
    CProjectInfo stored;
    ASSERT_TRUE(stored.Load());
    EXPECT_EQ(stored.m_strProjectName, "Store");

    // A store that fails says so.
    theModelDatabase.m_pDatabase->ExecuteSQL("DROP TABLE PROJECT_INFO");
    boxes.Answer(IDOK);
    dialogs.Add<CProjectInfoDlg>([](CProjectInfoDlg&) { UserClick(IDC_PI_OK); });
    EXPECT_TRUE(theApp.ShowProjectInformation());
    EXPECT_EQ(boxes.LastText(), "Cannot save Process Information, possibly Repository error.");
}

TEST_F(StartupDialogsTest, ARefusedEditPutsBackOnlyItsOwnFieldAndKeepsTheAllowedOnes)
{
    CProjectInfo& info = theModelDatabase.m_projectInfo;
    info.m_strProjectName = "";
    info.m_strChiefDesigner = "Chen";
    DialogScript dialogs;

    // Designing: the project name may change, the designer name may not.
    theApp.m_nWorkingPhase = 2;
    dialogs.Add<CProjectInfoDlg>([](CProjectInfoDlg& dlg) {
        UserType(IDC_PI_PROJECT_NAME, "ShopDemo");
        UserKey(VK_TAB);
        UserType(IDC_PI_DESIGNER, "Tester");
        EXPECT_EQ(ControlText(dlg, IDC_PI_PROJECT_NAME), "ShopDemo");
        EXPECT_EQ(ControlText(dlg, IDC_PI_DESIGNER), "Chen");
        UserClick(IDC_PI_OK);
    });
    EXPECT_TRUE(theApp.ShowProjectInformation());
    EXPECT_EQ(info.m_strProjectName, "ShopDemo");
    EXPECT_EQ(info.m_strChiefDesigner, "Chen");

    // Managing: both may change, and the refused description button leaves them as typed.
    theApp.m_nWorkingPhase = 1;
    MessageBoxScript boxes;
    boxes.Answer(IDOK);
    dialogs.Add<CProjectInfoDlg>([](CProjectInfoDlg& dlg) {
        UserType(IDC_PI_PROJECT_NAME, "Store");
        UserType(IDC_PI_DESIGNER, "Wang");
        UserType(IDC_PI_START_STATE, "Idle");
        UserClick(IDC_PI_EDIT_DESCRIPTION);
        EXPECT_EQ(ControlText(dlg, IDC_PI_PROJECT_NAME), "Store");
        EXPECT_EQ(ControlText(dlg, IDC_PI_DESIGNER), "Wang");
        EXPECT_EQ(ControlText(dlg, IDC_PI_START_STATE), "");
        UserClick(IDC_PI_OK);
    });
    EXPECT_TRUE(theApp.ShowProjectInformation());
    EXPECT_EQ(info.m_strProjectName, "Store");
    EXPECT_EQ(info.m_strChiefDesigner, "Wang");
}

TEST_F(StartupDialogsTest, AboutShowsTheProgramTitle)
{
    DialogScript dialogs;
    dialogs.Add<CAboutDlg>([](CAboutDlg& dlg) {
        EXPECT_EQ(ControlText(dlg, IDC_ABOUT_TITLE), "_ Marlo Language");
        UserClick(IDOK);
    });
    theApp.OnAppAbout();
}
