// The data-assignment form as the screen shows it (offscreen): the workflow fixture's "Price
// Order" step with all five rows filled, two end conditions and an exit state. Built into the
// front end's test program; the picture goes to build/screenshots/data-assignment.png.

#include "app/screens/ScreenTestSupport_test.h"
#include "common/Globals.h"
#include "model/MatterObject.h"
#include "model/ProcessObject.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/WindowApi.h"
#include "testing/SystemModelRows.h"
#include "testing/SystemWorkflowFixture.h"
#include "workflow/DataAssignmentView.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

class DataAssignmentScreenTest : public ModelScreenTest<WorkflowFixture>
{
protected:
    void SetUp() override
    {
        ModelScreenTest::SetUp();
        theApp.m_nWorkingPhase = 2;
    }
    void AddRow(long item, long owner, long group, bool table, long equalTo, LPCTSTR reset)
    {
        CString sql;
        sql.Format("INSERT INTO PROCESS_SUBMATTER (Process_ID, SubMatter_ID, Matter_ID, Matter_Is_Table, "
                   "Preset_Reset_Ob_Group, Equal_To_Data, ResetData) VALUES (24, %ld, %ld, %d, %ld, %ld, %s)",
                   item, owner, table ? 1 : 0, group, equalTo, QuotedSqlText(reset).GetString());
        ExecuteModelSql(sql);
    }
};

} // namespace

TEST_F(DataAssignmentScreenTest, FiveRowsFilled)
{
    AddDataTypeRow("DA Long", "long");
    AddDataTypeRow("DA Text", "CString");
    const long customers = model->AddObject("Customers", "Database Table");
    const long name = model->AddObject("Name", "DA Text", customers);
    const long city = model->AddObject("City", "DA Text", customers);
    const long orders = model->AddObject("Orders", "Database Table");
    const long total = model->AddObject("Total", "DA Long", orders);
    const long count = model->AddObject("Count", "DA Long", model->m_nOrder);
    const long custName = model->AddObject("CustName", "DA Text", model->m_nOrder);
    const long sum = model->AddObject("Sum", "DA Long", model->m_nOrder);
    AddRow(name, customers, 0, true, custName, "");
    AddRow(total, orders, 1, true, name, "Total:" + CModelObject::KeyText(total) + " + 1");
    AddRow(count, model->m_nOrder, 0, false, -1, "0");
    AddRow(custName, model->m_nOrder, 0, false, -1, "");
    AddRow(sum, model->m_nOrder, 1, false, -1, "Count:" + CModelObject::KeyText(count) + " * 2");
    AddRow(city, customers, -1, true, -1, "'Paris'");
    model->SetColumn("WORKFLOW_PROCESS", "End_Conditions", "Count > 0;Count = 0", WorkflowFixture::kBoxPrice);
    model->SetColumn("WORKFLOW_PROCESS", "Link_To_End_States", "priced:7;", WorkflowFixture::kBoxPrice);

    long process = WorkflowFixture::kPriceOrder, owner = model->m_nOrder;
    CProcessObject* pProcess = CProcessObject::LoadOrCreate(process);
    pProcess->m_nStepTag = WorkflowFixture::kBoxPrice;
    frame->SetWindowPos(nullptr, 0, 0, 1400, 900, SWP_NOZORDER);
    frame->OpenCalculationView(pProcess, CMatterObject::LoadOrCreate(owner), 0);
    Settle();
    CMDIChildWnd* pChild = frame->MDIGetActive();
    ASSERT_NE(pChild, nullptr);
    auto* view = dynamic_cast<CDataAssignmentView*>(pChild->GetActiveView());
    ASSERT_NE(view, nullptr);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(view->m_strVariables[i].IsEmpty()) << i;
    Settle();
    QWidget* peer = frontEnd->PeerWidget(frame->m_hWnd);
    ASSERT_NE(peer, nullptr);
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    EXPECT_TRUE(peer->grab().toImage().save(QString("%1/data-assignment.png").arg(ORVO_SCREENSHOT_DIR)));
}
