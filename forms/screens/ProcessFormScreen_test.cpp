// The process definition form as the screen shows it (offscreen), in the main frame, on the
// English template and on the native one: names, description, workflow, class, actors, the
// coloured diary, planning, category and technical description. Built into the front end's test
// program; the pictures go to build/screenshots/.

#include "app/MainFrameTestSupport_test.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "forms/process/ProcessDesignView.h"
#include "model/ProcessObject.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/MDIFrameWnd.h"
#include "testing/SavedValue.h"
#include "testing/SystemDirectoryFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ProcessFormScreenTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        frontEnd = AttachTestFrontEnd(false);
        MainFrameTest::SetUp();
        model = std::make_unique<DirectoryModelFixture>();
        shop = model->AddShopDirectoryModel();
        const long packGoods = shop.packGoods;
        {
            CProcessSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter.Format("Process_ID = %ld", packGoods);
            set.Open();
            set.Edit();
            set.m_ProcessShow_Name = "Pakete packen";
            set.m_Description = "Packs the goods of an order into parcels,\r\none parcel per warehouse.";
            set.m_Planning_Date = "3/14/2027";
            set.m_Plan_Days_To_Complete = 4;
            set.m_Have_Done_Rate = 2.5;
            set.m_Day_Staff_Amount = 2;
            set.m_Staff_Equipment = "2 packers, 1 scale";
            set.Update();
            set.Close();
        }
        model->AddRow<CWorkflowSubProcessSet>([&](CWorkflowSubProcessSet& s) {
            s.m_Sub_Process_ID = packGoods;
            s.m_WorkflowProcess_ID = shop.delivery;
            s.m_Tag = 900;
            s.m_Technical_Specification = "Weigh every parcel before it leaves.";
        });
        model->AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
            s.m_Process_ID = packGoods;
            s.m_Process_Tag = 900;
            s.m_Matter_ID = shop.table;
            s.m_Tag = 1;
        });
        // The workflow's owner works under the same class, so the step shows it as its own.
        model->AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
            s.m_Process_ID = shop.delivery;
            s.m_Matter_ID = shop.table;
            s.m_Tag = 2;
        });
        for (long actor : {shop.clerk, shop.manager})
            model->AddRow<CProcessActorSet>([&](CProcessActorSet& s) {
                s.m_Process_ID = packGoods;
                s.m_Actor_ID = actor;
            });
        model->AddRow<CProcessUpdateCommentsSet>([&](CProcessUpdateCommentsSet& s) {
            s.m_Process_ID = packGoods;
            s.m_Comments = "Tape runs short on Mondays.\r\n____ Ann, Monday, March 01, 2027\r\n"
                           "        ____ Order more tape ____ responded by Bo, Tuesday, March 02, 2027.";
        });
        model->OpenDirectories();
        saved.push_back(std::make_unique<SavedValue<CString>>(theApp.m_strProjectFolder));
        saved.push_back(std::make_unique<SavedValue<CString>>(theApp.m_strModelPath));
        theApp.m_strProjectFolder = model->Folder().Path();
        theApp.m_strModelPath = model->ModelPath();
        savedTag = std::make_unique<SavedValue<long>>(CurrentWorkflowStepTag);
    }
    void TearDown() override
    {
        if (IsWindow(hFrame))
            frame->CloseAllChildren();
        saved.clear();
        savedTag.reset();
        model.reset();
        MainFrameTest::TearDown();
        frontEnd.reset();
        ResetDialogIdTable();
    }
    void Save(const char* file)
    {
        frontEnd->Flush();
        QCoreApplication::processEvents();
        frontEnd->Flush();
        QWidget* peer = frontEnd->PeerWidget(frame->MDIGetActive()->m_hWnd);
        ASSERT_NE(peer, nullptr);
        QDir().mkpath(ORVO_SCREENSHOT_DIR);
        EXPECT_TRUE(peer->grab().toImage().save(QString("%1/%2").arg(ORVO_SCREENSHOT_DIR).arg(file)));
        frame->CloseAllChildren();
    }
    std::unique_ptr<CQtFrontEnd> frontEnd;
    std::unique_ptr<DirectoryModelFixture> model;
    DirectoryModelFixture::ShopIds shop{};
    std::vector<std::unique_ptr<SavedValue<CString>>> saved;
    std::unique_ptr<SavedValue<long>> savedTag;
};

} // namespace

TEST_F(ProcessFormScreenTest, ProcessFormInBothLanguages)
{
    theApp.m_nWorkingPhase = 2;
    for (int native : {0, 1}) {
        NativeLanguageMode = native;
        CurrentWorkflowStepTag = 900;
        long id = shop.packGoods;
        if (native) {
            // The native template, written into the form's entry of the dialog-template table.
            auto* pTemplate = new CMultiDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(COrvoDoc), RUNTIME_CLASS(CMDIChildWnd),
                                                    RUNTIME_CLASS(CProcessDesignView));
            auto* pDoc = static_cast<COrvoDoc*>(pTemplate->CreateNewDocument());
            pDoc->m_pOwnTemplate = pTemplate;
            pDoc->m_pElement = CProcessObject::LoadOrCreate(id);
            DialogIdTable[2] = 10114;
            CFrameWnd* pChild = pTemplate->CreateNewFrame(pDoc, nullptr);
            ::SetWindowPos(pChild->m_hWnd, HWND_TOP, 0, 0, 850, 770, SWP_FRAMECHANGED);
            pTemplate->InitialUpdateFrame(pChild, pDoc, TRUE);
        } else {
            frame->OpenProcessForm(id);
        }
        auto* pForm = dynamic_cast<CProcessDesignView*>(frame->GetActiveView());
        ASSERT_NE(pForm, nullptr);
        EXPECT_EQ(pForm->GetTemplateID(), native ? 10114u : 114u);
        EXPECT_EQ(pForm->m_strName, "Pack Goods");
        EXPECT_EQ(pForm->m_strTechnicalDescription, "Weigh every parcel before it leaves.");
        Save(native ? "process-form-zh.png" : "process-form-en.png");
    }
    NativeLanguageMode = 0;
}
