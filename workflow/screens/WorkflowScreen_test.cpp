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
