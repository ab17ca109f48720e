// The cover page, the project information dialog and the About box.

#include "app/StartupDialogs.h"

#include "dialogs/DialogTestSupport_test.h"
#include "dialogs/HelpEditDlg.h"
#include "dialogs/ProjectManagementDlg.h"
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

// Every phase can be chosen on the cover page: each button sets its phase and empties the
// template cache (the next windows get that phase's menus); Managing goes on through the project
// management dialog, whose way back to the cover page is a FALSE.
TEST_F(StartupDialogsTest, EveryPhaseButtonSetsItsPhaseAndEmptiesTheTemplateCache)
{
    theModelDatabase.m_projectInfo.m_strProjectName.Empty();
    struct Case
    {
        int nButton;
        int nPhase;
    };
    const Case cases[] = {{IDC_WP_DESIGNING, 2},  {IDC_WP_TECH_SPEC, 32},  {IDC_WP_ASSEMBLING, 4},
                          {IDC_WP_VALIDATING, 8}, {IDC_WP_ORGANIZING, 16}, {IDC_WP_MANAGING, 1}};
    for (const Case& c : cases) {
        theApp.m_nWorkingPhase = 0;
        theApp.GetWorkflowTemplate();
        ASSERT_NE(theApp.m_pWorkflowTemplate, nullptr);
        DialogScript dialogs;
        dialogs.Add<CWorkingPhaseDlg>([&](CWorkingPhaseDlg& dlg) {
            EXPECT_EQ(ControlText(dlg, IDC_WP_PROJECT_NAME), "Default Project Name");
            for (const Case& other : cases)
                EXPECT_TRUE(dlg.GetDlgItem(other.nButton)->IsWindowEnabled()) << other.nButton;
            UserClick(c.nButton);
        });
        if (c.nPhase == 1)
            dialogs.Add<CProjectManagementDlg>([](CProjectManagementDlg&) { UserClick(IDOK); });
        EXPECT_TRUE(theApp.ShowCoverPage()) << c.nButton;
        EXPECT_EQ(theApp.m_nWorkingPhase, c.nPhase);
        EXPECT_EQ(theApp.m_pWorkflowTemplate, nullptr) << c.nButton;
    }

    DialogScript dialogs;
    dialogs.Add<CWorkingPhaseDlg>([](CWorkingPhaseDlg&) { UserClick(IDC_WP_MANAGING); });
    dialogs.Add<CProjectManagementDlg>([](CProjectManagementDlg&) { UserClick(IDCANCEL); });
    EXPECT_FALSE(theApp.ShowCoverPage());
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
    EXPECT_EQ(boxes.LastText(), "Warning! An Illegal identifier '1 bad'\nA name begins with a letter (A to Z, a to z) or '_', not with '1'.");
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
