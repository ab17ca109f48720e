// The project management page: only its four buttons and the note are in sight, it carries the
// current member's duties and the project's password setting, and it leads to the design strategy.

#include "dialogs/DesignStrategyDlg.h"
#include "dialogs/ProjectManagementDlg.h"
#include "app/StartupDialogs.h"

#include "dialogs/DialogTestSupport_test.h"
#include "common/ModelTables.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/UserActions.h"
#include "resource.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelFixture.h"

#include <gtest/gtest.h>

namespace {

class ProjectManagementDlgTest : public DialogTest
{
protected:
    // The controls a user sees, in template order.
    static std::vector<int> VisibleControls(CWnd& dlg)
    {
        std::vector<int> ids;
        for (CWnd* pChild = dlg.GetWindow(GW_CHILD); pChild; pChild = pChild->GetWindow(GW_HWNDNEXT)) {
            if (pChild->IsWindowVisible())
                ids.push_back(pChild->GetDlgCtrlID());
        }
        return ids;
    }

    ModelFixture m_model;

private:
    SavedValue<CString> m_member{theApp.m_strMemberName};
};

} // namespace

TEST_F(ProjectManagementDlgTest, OpensWithTheMembersDutiesAndOnlyItsButtonsInSight)
{
    m_model.AddRow<CProjectWorkingGroupSet>([](CProjectWorkingGroupSet& s) {
        s.m_ID = 2;
        s.m_Member_Name = "Chen";
        s.m_Model_Designer = TRUE;
        s.m_Technical_Leader = TRUE;
    });
    const std::vector<int> buttons = {IDOK, IDCANCEL, IDC_PM_PROJECT_INFORMATION, IDC_PM_MAIN_PROGRAM, IDC_PM_NOTE};
    theApp.m_strMemberName = "Chen";
    DialogScript dialogs;
    dialogs.Add<CProjectManagementDlg>([&](CProjectManagementDlg& dlg) {
        EXPECT_EQ(VisibleControls(dlg), buttons);
        EXPECT_EQ(dlg.m_nDuties, 2 | 32);
        EXPECT_EQ(dlg.m_strMemberName, "Chen");
        CComboBox* pMembers = static_cast<CComboBox*>(dlg.GetDlgItem(IDC_PM_MEMBER_NAME));
        EXPECT_EQ(pMembers->GetCount(), 2);
        // The design strategy opens over the page, which stays as it was.
        UserClick(IDC_PM_MAIN_PROGRAM);
        UserClick(IDC_PM_PROJECT_INFORMATION);
        EXPECT_EQ(VisibleControls(dlg), buttons);
        UserClick(IDOK);
    });
    dialogs.Add<CDesignStrategyDlg>([](CDesignStrategyDlg& dlg) {
        CString caption;
        dlg.GetWindowText(caption);
        EXPECT_EQ(caption, "Designing  Strategy");
        UserKey(VK_ESCAPE);
    });
    dialogs.Add<CProjectInfoDlg>([](CProjectInfoDlg&) { UserClick(IDCANCEL); });
    CProjectManagementDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nDuties, 2 | 32);
    EXPECT_TRUE(dlg.m_bModelDesigner && dlg.m_bTechnicalLeader);
    EXPECT_FALSE(dlg.m_bManager || dlg.m_bDevelopingWorker || dlg.m_bQualityExaminer || dlg.m_bDocumentOfficer);
    EXPECT_FALSE(dlg.m_bNeedCheckPassword);
}

TEST_F(ProjectManagementDlgTest, AMemberWithoutRowHasNoDutiesAndEscGoesBack)
{
    {
        CProjectInfoSet info(theModelDatabase.m_pDatabase);
        info.Open();
        info.Edit();
        info.m_RequirePassword = TRUE;
        info.Update();
    }
    theApp.m_strMemberName = "Nobody";
    DialogScript dialogs;
    dialogs.Add<CProjectManagementDlg>([](CProjectManagementDlg&) { UserClick(IDOK); });
    CProjectManagementDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nDuties, 0);
    EXPECT_EQ(dlg.m_strMemberName, "");
    EXPECT_TRUE(dlg.m_bNeedCheckPassword);

    dialogs.Add<CProjectManagementDlg>([](CProjectManagementDlg&) { UserKey(VK_ESCAPE); });
    CProjectManagementDlg again;
    EXPECT_EQ(again.DoModal(), IDCANCEL);
}
