// The Object Definition Form as the screen shows it (offscreen), in the main frame: the design form
// in English and on its native template, and the full form. The pictures go to build/screenshots/.

#include "app/MainFrameTestSupport_test.h"
#include "forms/object/ObjectForms.h"
#include "model/MatterObject.h"
#include "common/ModelDatabase.h"
#include "platform/ui/UserActions.h"
#include "platform/qt/QtTestSupport_test.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/MDIFrameWnd.h"
#include "resource.h"
#include "testing/ObjectFormFixture.h"
#include "testing/SavedValue.h"

#include <QCoreApplication>
#include <QDir>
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
    // The main window of a 1280 by 900 screen.
    frame->MoveWindow(0, 0, 1280, 900);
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
        // The window shows the form's right edge: Edit Description, its rightmost button, lies
        // whole inside it.
        frontEnd->Flush();
        QCoreApplication::processEvents();
        CRect client, button;
        pForm->GetClientRect(&client);
        CWnd* pButton = pForm->GetDlgItem(652);
        ASSERT_NE(pButton, nullptr);
        pButton->GetWindowRect(&button);
        pForm->ScreenToClient(&button);
        EXPECT_TRUE(client.left <= button.left && button.right <= client.right && button.bottom <= client.bottom)
            << shot.file << ": the button " << button.left << ".." << button.right << " in " << client.right;
        Save(shot.file);
    }
}

TEST_F(ObjectFormScreenTest, OkWritesTheWindowPictureInsideThePictureFolder)
{
    SavedValue<CString> projectFolder(theApp.m_strProjectFolder);
    SavedValue<CString> projectName(theModelDatabase.m_projectInfo.m_strProjectName);
    theApp.m_strProjectFolder = model->Folder().Path();
    theModelDatabase.m_projectInfo.m_strProjectName = "Shop";
    const long caption = model->AddObject("Caption", "Label", model->ids.orderEntry);
    model->OpenDirectories();
    auto idText = [](long id) { return QString::number(id); };
    struct Case
    {
        long id;
        const char* typed; // a new name, typed on the full form in the Designing phase
        QString file;      // the picture written, empty for none
    };
    const Case cases[] = {
        {model->ids.orders, nullptr, "Orders_" + idText(model->ids.orders) + ".jpg"},
        // A name that skips the checks still lands inside the folder.
        {model->ids.customer, "x/../y:1", "x_.._y_1_" + idText(model->ids.customer) + ".jpg"},
        // A label has no picture.
        {caption, nullptr, ""},
    };
    const QString book = QString::fromUtf8((model->Folder().Path() + "/Shop/Window_JPEG_Book").GetString());
    QStringList expected;
    for (const Case& c : cases) {
        theApp.m_nWorkingPhase = 32;
        long id = c.id;
        frame->OpenObjectForm(id);
        ASSERT_NE(dynamic_cast<CMatterFormBase*>(frame->GetActiveView()), nullptr);
        if (c.typed) {
            theApp.m_nWorkingPhase = 2;
            UserType(363, c.typed);
        }
        UserClick(481);
        EXPECT_EQ(frame->GetActiveView(), nullptr) << c.id;
        if (!c.file.isEmpty())
            expected << c.file;
        expected.sort();
        EXPECT_EQ(QDir(book + "/ObjectFormJPEGs").entryList(QDir::Files), expected) << c.id;
    }
    // Nothing beside the folder of the pictures.
    EXPECT_EQ(QDir(book).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"ObjectFormJPEGs"});
    QImage picture(book + "/ObjectFormJPEGs/" + expected.first());
    EXPECT_FALSE(picture.isNull());
}
