// The Object Definition Form as the screen shows it (offscreen), in the main frame: the design form
// in English and on its native template, and the full form. The pictures go to build/screenshots/.

#include "app/MainFrameTestSupport_test.h"
#include "forms/object/ObjectForms.h"
#include "model/MatterObject.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/MDIFrameWnd.h"
#include "resource.h"
#include "testing/ObjectFormFixture.h"
#include "testing/SavedValue.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

class ObjectFormScreenTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        frontEnd = AttachTestFrontEnd(false);
        MainFrameTest::SetUp();
        model = std::make_unique<ObjectFormFixture>();
    }
    void TearDown() override
    {
        if (IsWindow(hFrame)) {
            if (auto* pForm = dynamic_cast<CMatterFormBase*>(frame->GetActiveView()))
                if (pForm->m_pMatter)
                    pForm->m_pMatter->m_bModified = FALSE;
            frame->CloseAllChildren();
        }
        model.reset();
        MainFrameTest::TearDown();
        frontEnd.reset();
        ResetDialogIdTable();
    }
    void Save(const char* file)
    {
        SaveScreenshot(*frontEnd, frame->MDIGetActive()->m_hWnd, file);
        if (auto* pForm = dynamic_cast<CMatterFormBase*>(frame->GetActiveView()))
            if (pForm->m_pMatter)
                pForm->m_pMatter->m_bModified = FALSE;
        frame->CloseAllChildren();
    }
    std::unique_ptr<CQtFrontEnd> frontEnd;
    std::unique_ptr<ObjectFormFixture> model;
};

} // namespace

TEST_F(ObjectFormScreenTest, DesignFormInBothLanguagesAndTheFullForm)
{
    SavedValue<int> native(NativeLanguageMode);
    struct Shot
    {
        int phase;
        int native;
        int templateId;
        const char* file;
    };
    const Shot shots[] = {{2, 0, 116, "object-form-design-en.png"},
                          {2, 1, 10116, "object-form-design-zh.png"},
                          {32, 0, 104, "object-form-en.png"}};
    for (const Shot& shot : shots) {
        theApp.m_nWorkingPhase = shot.phase;
        NativeLanguageMode = shot.native;
        long id = shot.phase == 2 ? model->ids.customer : model->ids.orders;
        if (shot.native) {
            // The native template is written into entry 1 by the caller that wants it.
            auto* pTemplate = new CMultiDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(COrvoDoc),
                                                    RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CMatterDesignView));
            auto* pDoc = static_cast<COrvoDoc*>(pTemplate->CreateNewDocument());
            pDoc->m_pOwnTemplate = pTemplate;
            pDoc->m_pElement = CMatterObject::LoadOrCreate(id);
            DialogIdTable[1] = 10116;
            CFrameWnd* pChild = pTemplate->CreateNewFrame(pDoc, nullptr);
            ::SetWindowPos(pChild->m_hWnd, HWND_TOP, 0, 0, 880, 600, SWP_FRAMECHANGED);
            pTemplate->InitialUpdateFrame(pChild, pDoc, TRUE);
        } else {
            frame->OpenObjectForm(id);
        }
        auto* pForm = dynamic_cast<CMatterFormBase*>(frame->GetActiveView());
        ASSERT_NE(pForm, nullptr);
        EXPECT_EQ(pForm->GetTemplateID(), (UINT)shot.templateId);
        Save(shot.file);
    }
}
