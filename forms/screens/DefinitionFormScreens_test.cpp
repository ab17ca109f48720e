// The actor and relation definition forms as the screen shows them (offscreen), in the main frame,
// in English and in the native templates. Built into the front end's test program; the pictures
// go to build/screenshots/.

#include "app/MainFrameTestSupport_test.h"
#include "forms/actor/ActorForms.h"
#include "forms/relation/InheritTypeView.h"
#include "model/ActorObject.h"
#include "model/RelationObject.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/ui/MDIFrameWnd.h"
#include "platform/ui/UserActions.h"
#include "testing/SystemDirectoryFixture.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

class DefinitionFormScreenTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        frontEnd = AttachTestFrontEnd(false);
        MainFrameTest::SetUp();
        model = std::make_unique<DirectoryModelFixture>();
        boss = model->AddActor("Boss");
        clerk = model->AddActor("Clerk", boss);
        model->AddActor("Cashier", clerk);
        model->AddProcess("Approve Order");
        relation = model->AddRelationType("Owns", 1);
        model->OpenDirectories();
    }
    void TearDown() override
    {
        if (IsWindow(hFrame))
            frame->CloseAllChildren();
        model.reset();
        MainFrameTest::TearDown();
        frontEnd.reset();
        ResetDialogIdTable();
    }
    void Save(const char* file)
    {
        SaveScreenshot(*frontEnd, frame->MDIGetActive()->m_hWnd, file);
        frame->CloseAllChildren();
    }
    // Opens a form as the main frame does, but on the native template written into its entry of
    // the dialog-template table (the program's openers always take the English one).
    CView* OpenOnTemplate(CRuntimeClass* pView, CObject* pElement, int entry, int templateId)
    {
        auto* pTemplate = new CMultiDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(COrvoDoc), RUNTIME_CLASS(CMDIChildWnd), pView);
        auto* pDoc = static_cast<COrvoDoc*>(pTemplate->CreateNewDocument());
        pDoc->m_pOwnTemplate = pTemplate;
        pDoc->m_pElement = pElement;
        DialogIdTable[entry] = templateId;
        CFrameWnd* pChild = pTemplate->CreateNewFrame(pDoc, nullptr);
        ::SetWindowPos(pChild->m_hWnd, HWND_TOP, 0, 0, 724, 770, SWP_FRAMECHANGED);
        pTemplate->InitialUpdateFrame(pChild, pDoc, TRUE);
        return pChild->GetActiveView();
    }
    std::unique_ptr<CQtFrontEnd> frontEnd;
    std::unique_ptr<DirectoryModelFixture> model;
    long boss = 0, clerk = 0, relation = 0;
};

} // namespace

TEST_F(DefinitionFormScreenTest, ActorFormsInBothLanguagesAndPhases)
{
    struct Shot
    {
        int phase;
        int templateId; // written into entry 0 first; 0 keeps the table
        int native;
        const char* file;
    };
    const Shot shots[] = {{2, 0, 0, "actor-form-en.png"}, {2, 10117, 1, "actor-form-zh.png"}, {4, 0, 0, "actor-view-en.png"}};
    for (const Shot& shot : shots) {
        theApp.m_nWorkingPhase = shot.phase;
        NativeLanguageMode = shot.native;
        long id = clerk;
        if (shot.templateId)
            OpenOnTemplate(RUNTIME_CLASS(CActorDesignView), CActorObject::LoadOrCreate(id), 0, shot.templateId);
        else
            frame->OpenActorForm(id);
        auto* pForm = dynamic_cast<CActorFormBase*>(frame->GetActiveView());
        ASSERT_NE(pForm, nullptr);
        EXPECT_EQ(pForm->GetTemplateID(), shot.phase == 2 ? (shot.templateId ? 10117u : 117u) : 107u);
        Save(shot.file);
    }
    NativeLanguageMode = 0;
}

TEST_F(DefinitionFormScreenTest, RelationFormInBothLanguages)
{
    theApp.m_nWorkingPhase = 2;
    for (int native : {0, 1}) {
        NativeLanguageMode = native;
        long id = relation;
        if (native)
            OpenOnTemplate(RUNTIME_CLASS(CInheritTypeView), CRelationObject::LoadOrCreate(id), 5, 10106);
        else
            frame->OpenRelationForm(id);
        ASSERT_NE(dynamic_cast<CInheritTypeView*>(frame->GetActiveView()), nullptr);
        Save(native ? "relation-form-zh.png" : "relation-form-en.png");
    }
    NativeLanguageMode = 0;
}
