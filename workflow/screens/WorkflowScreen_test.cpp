// The workflow window as the screen shows it (offscreen): "Handle Order" open in the main frame,
// its boxes, state ellipses, connectors and self-loop, in English and with the native-language
// interface (the diagram shows model names in both). Built into the front end's test program,
// which runs with the offscreen platform; the pictures go to build/screenshots/.

#include "app/MainFrameTestSupport_test.h"
#include "common/Globals.h"
#include "model/HtmlBookPages.h"
#include "model/ProcessObject.h"
#include "platform/core/Path.h"
#include "testing/SystemModelRows.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/ui/MDIFrameWnd.h"
#include "testing/SystemWorkflowFixture.h"
#include "workflow/WorkflowView.h"
#include "workflow/WorkflowRecords.h"
#include "platform/gdi/DC.h"
#include "platform/ui/PaintDC.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WindowApi.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

class WorkflowScreenTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        frontEnd = AttachTestFrontEnd(false);
        MainFrameTest::SetUp();
        model = std::make_unique<WorkflowFixture>();
        theApp.m_nWorkingPhase = 2;
        theApp.m_strProjectFolder = model->Folder().Path() + "/projects";
    }
    void TearDown() override
    {
        if (IsWindow(hFrame))
            frame->CloseAllChildren();
        WorkflowNavigationFrame = WorkflowForwardFrame = nullptr;
        model.reset();
        MainFrameTest::TearDown();
        frontEnd.reset();
        NativeLanguageMode = 0;
    }
    void Settle()
    {
        frontEnd->Flush();
        QCoreApplication::processEvents();
        frontEnd->Flush();
    }
    void Shoot(const char* file)
    {
        long id = WorkflowFixture::kHandleOrder;
        frame->OpenProcessWorkflow(CProcessObject::LoadOrCreate(id), -1);
        CMDIChildWnd* pChild = frame->MDIGetActive();
        ASSERT_NE(pChild, nullptr);
        pChild->SetWindowPos(nullptr, 0, 0, 1000, 520, SWP_NOZORDER);
        Settle();
        ASSERT_NE(dynamic_cast<CWorkflowView*>(frame->GetActiveView()), nullptr);
        QWidget* peer = frontEnd->PeerWidget(frame->m_hWnd);
        ASSERT_NE(peer, nullptr);
        QDir().mkpath(ORVO_SCREENSHOT_DIR);
        EXPECT_TRUE(peer->grab().toImage().save(QString("%1/%2").arg(ORVO_SCREENSHOT_DIR, file)));
    }
    std::unique_ptr<CQtFrontEnd> frontEnd;
    std::unique_ptr<WorkflowFixture> model;
};

} // namespace

// The window's picture goes to the project's book at every paint that changed the drawing.
CString PicturePath(LPCTSTR file)
{
    return BookProjectFolder() + "\\Window_JPEG_Book\\WorkflowJPEGs\\" + file;
}

TEST_F(WorkflowScreenTest, HandleOrderOpenInTheMainFrame)
{
    Shoot("workflow-en.png");
    EXPECT_TRUE(AfxFileExists(PicturePath("Handle Order_7.jpg")));
}

TEST_F(WorkflowScreenTest, HandleOrderOpenInTheNativeLanguage)
{
    // A separator in the process name stays inside the picture folder.
    ExecuteModelSql("UPDATE PROCESS SET Name = 'Handle/Order' WHERE Process_ID = 7");
    NativeLanguageMode = 1;
    Shoot("workflow-zh.png");
    EXPECT_TRUE(AfxFileExists(PicturePath("Handle_Order_7.jpg")));
}

// A state link being drawn: the rubber line from "Check Order" to "Ship_Goods" while "Check Order"
// is highlighted.
TEST_F(WorkflowScreenTest, LinkingTwoBoxesShowsTheRubberLine)
{
    long id = WorkflowFixture::kHandleOrder;
    frame->OpenProcessWorkflow(CProcessObject::LoadOrCreate(id), -1);
    CMDIChildWnd* pChild = frame->MDIGetActive();
    ASSERT_NE(pChild, nullptr);
    pChild->SetWindowPos(nullptr, 0, 0, 1000, 520, SWP_NOZORDER);
    Settle();
    auto* view = dynamic_cast<CWorkflowView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto device = [view](const CRect& r) {
        CClientDC dc(view);
        view->OnPrepareDC(&dc);
        CPoint p((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        dc.LPtoDP(&p);
        return p;
    };
    CRect check, ship;
    for (POSITION pos = view->GetDocument()->m_processList.GetHeadPosition(); pos;) {
        auto* pBox = static_cast<CWorkflowProcessObject*>(view->GetDocument()->m_processList.GetNext(pos));
        if (pBox->m_nTag == WorkflowFixture::kBoxCheck)
            check = pBox->m_rcBox;
        if (pBox->m_nTag == WorkflowFixture::kBoxShip)
            ship = pBox->m_rcBox;
    }
    const CPoint from = device(check), to = device(ship);
    // Pressing the box highlights it; Add State-Link then picks it as the first end.
    UserMouse(view->m_hWnd, WM_LBUTTONDOWN, from, MK_LBUTTON);
    UserMouse(view->m_hWnd, WM_LBUTTONUP, from);
    Settle();
    EXPECT_TRUE(UserCommand(ID_WORKFLOW_ADD_STATE_LINK));
    UserMouse(view->m_hWnd, WM_LBUTTONDOWN, from, MK_LBUTTON);
    UserMouse(view->m_hWnd, WM_MOUSEMOVE, from);
    UserMouse(view->m_hWnd, WM_MOUSEMOVE, CPoint((from.x + to.x) / 2, (from.y + to.y) / 2));
    UserMouse(view->m_hWnd, WM_MOUSEMOVE, to);
    EXPECT_EQ(WorkflowLinkMode, 1);
    Settle();
    QWidget* peer = frontEnd->PeerWidget(frame->m_hWnd);
    ASSERT_NE(peer, nullptr);
    QDir().mkpath(ORVO_SCREENSHOT_DIR);
    EXPECT_TRUE(peer->grab().toImage().save(QString("%1/%2").arg(ORVO_SCREENSHOT_DIR, "workflow-linking.png")));
    WorkflowLinkMode = 0;
    ReleaseCapture();
}
