// The workflow list form as the screen shows it (offscreen): the owners of a step's workflows,
// one per line, with Open and Close beside them. Built into the front end's test program, which
// runs with the offscreen platform; the picture goes to build/screenshots/.

#include "app/screens/ScreenTestSupport_test.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UserActions.h"
#include "testing/SystemWorkflowFixture.h"
#include "workflow/WorkflowListView.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

class WorkflowListScreenTest : public ModelScreenTest<WorkflowFixture>
{
protected:
    std::unique_ptr<WorkflowFixture> MakeModel() override { return std::make_unique<WorkflowFixture>(true); }
};

} // namespace

TEST_F(WorkflowListScreenTest, TheOwnersStandOneALineBesideOpenAndClose)
{
    model->AddProcessRow(50, "Pack");
    const struct
    {
        long id;
        LPCTSTR name;
    } owners[] = {{7, "Handle Order"}, {3, "Ship Goods"}, {12, "\xE5\xA4\x84\xE7\x90\x86\xE9\x80\x80\xE8\xB4\xA7"}};
    long tag = 0;
    for (const auto& owner : owners) {
        model->AddProcessRow(owner.id, owner.name);
        model->AddBox(++tag, owner.id, 50);
    }
    long id = 50;
    frame->OpenSubProcessUsageList(id);
    Settle();
    auto* pList = static_cast<CListBox*>(CWnd::FromHandle(AfxFindUserControl(IDC_WORKFLOW_LIST)));
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->GetCount(), 3);
    QWidget* peer = frontEnd->PeerWidget(frame->MDIGetActive()->m_hWnd);
    ASSERT_NE(peer, nullptr);
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    EXPECT_TRUE(peer->grab().toImage().save(QString("%1/workflow-list.png").arg(ORVO_SCREENSHOT_DIR)));
}
