// The designer's Save killed inside its writes: a child process of the test opens the designer on
// a form of twenty items and renames the form in its definition dialog, whose OK saves the form
// (its items and its own row); the child is killed (SIGKILL) at the row of that save that
// ORVO_KILL_AT counts to. The model then holds the whole save or none of it: the form's items
// never stand written under the form's old name.
//
// The children are this test program again, running the disabled test DesignerSaveKillChild.Run
// (see app/KillChildren_test.h).

#include "app/KillChildren_test.h"
#include "designer/DesignerViewTestSupport_test.h"
#include "dialogs/FormItemDefinitionDlg.h"
#include "testing/DialogScript.h"
#include "testing/SystemModelRows.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace killchild;

namespace {

// The form's name and its items' places, as one text.
const char kFormState[] = "SELECT (SELECT Name FROM Matter WHERE Matter_ID = 100) || ' ' || "
                          "(SELECT group_concat(X1 || ',' || Y1, ' ') FROM (SELECT X1, Y1 FROM FORM_SUBMATTER "
                          "WHERE FormingMatter_ID = 100 ORDER BY Tag))";

// What a placement of three buttons (Add + Change + Delete) on a dialog of its own writes: the
// buttons' objects, their memberships of the form, their items and the form's return list.
const char kPlacementState[] =
    "SELECT (SELECT count(*) FROM Matter WHERE Data_Type LIKE 'Button%') || ' ' || "
    "(SELECT count(*) FROM Matter_SubMatter WHERE Matter_ID = 700) || ' ' || "
    "(SELECT count(*) FROM FORM_SUBMATTER WHERE FormingMatter_ID = 700) || ' ' || "
    "ifnull((SELECT Dialog_Return_Variables FROM Form_And_Transfer WHERE FormingMatter_ID = 700), '-')";

} // namespace

class DesignerSaveKillChild : public DesignerViewTest
{
};

// Says "model <path>" and "before <state>", "begun" before the save and "done <rows>" after it,
// or "inside" where it is killed.
TEST_F(DesignerSaveKillChild, DISABLED_Run)
{
    const char* killAt = std::getenv("ORVO_KILL_AT");
    ASSERT_TRUE(killAt);
    // The connection is made again, so that it counts the rows written into it.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(WatchRowWrites));
    theModelDatabase.Close();
    theModelDatabase.OpenIfClosed();
    Report("model " + model.ModelPath().Str());
    Report("before " + Rows(kFormState).at(0));
    CFormingMatterView* pView = OpenDesigner(DesignerFixture::kOrderEntry);
    ASSERT_NE(pView, nullptr);
    RealFormViewMode = 0;
    DialogScript dialogs;
    dialogs.Add<CFormItemDefinitionDlg>([](CFormItemDefinitionDlg&) {
        UserType(CFormItemDefinitionDlg::IDC_ITEM_NAME, "Order_Form");
        UserClick(IDOK);
    });
    g_rowWritesBeforeKill = std::atoi(killAt);
    Report("begun");
    const CPoint p = ClientPoint(pView, 600, -560);
    UserMouse(pView->m_hWnd, WM_LBUTTONDOWN, p);
    UserMouse(pView->m_hWnd, WM_LBUTTONUP, p);
    UserMouse(pView->m_hWnd, WM_LBUTTONDBLCLK, p);
    UserMouse(pView->m_hWnd, WM_LBUTTONUP, p);
    Report("done " + std::to_string(g_rowWritesCounted));
    for (;;)
        ::pause();
}

// The placement of what an Add command left pending, made as a person makes it (Add + Change +
// Delete, then a click on the dialog), killed at its row ORVO_KILL_AT counts to. Says what the
// designer's child says.
TEST_F(DesignerSaveKillChild, DISABLED_Place)
{
    const char* killAt = std::getenv("ORVO_KILL_AT");
    ASSERT_TRUE(killAt);
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(WatchRowWrites));
    theModelDatabase.Close();
    theModelDatabase.OpenIfClosed();
    // A dialog of its own with one label, so that it opens without default buttons.
    AddObjectRow(700, "Form_700", "Dialog");
    ExecuteModelSql("UPDATE Matter SET X = 800, Y = -600 WHERE Matter_ID = 700");
    AddObjectRow(701, "Caption_700", "Label");
    AddMemberRow(700, 701);
    model.AddItem(700, 701, "Label", 600, -600, 700, -636);
    Report("model " + model.ModelPath().Str());
    Report("before " + Rows(kPlacementState).at(0));
    CFormingMatterView* pView = OpenDesigner(700, 1);
    ASSERT_NE(pView, nullptr);
    pView->UpdateWindow();
    ASSERT_TRUE(UserCommand(3105)); // Add + Change + Delete
    g_rowWritesBeforeKill = std::atoi(killAt);
    Report("begun");
    Click(pView, 100, -100);
    Report("done " + std::to_string(g_rowWritesCounted));
    for (;;)
        ::pause();
}

TEST(DesignerSaveKill, APlacementKilledAtAnyOfItsRowsKeepsAllOfItOrNone)
{
    KillAtEachRow("designer", "DesignerSaveKillChild.DISABLED_Place", kPlacementState,
                  [](const std::string& before, const std::string& whole) {
                      // Three buttons more, each a member and an item of the form, all three in its
                      // return list.
                      const int buttons = std::atoi(before.c_str());
                      EXPECT_EQ(before.substr(before.find(' ')), " 1 1 -");
                      EXPECT_EQ(whole.rfind(std::to_string(buttons + 3) + " 4 4 :", 0), 0u) << whole;
                      EXPECT_EQ(std::count(whole.begin(), whole.end(), ';'), 2) << whole;
                  });
}

TEST(DesignerSaveKill, ASaveKilledAtAnyOfItsRowsKeepsAllOfItOrNone)
{
    KillAtEachRow("designer", "DesignerSaveKillChild.DISABLED_Run", kFormState,
                  [](const std::string&, const std::string& whole) {
                      EXPECT_EQ(whole.rfind("Order_Form ", 0), 0u) << whole;
                  });
}
